#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// File names shortened to fit a list's width so that each stays told apart
// from the others: what they all share goes first, the ".TXT" at their end,
// then as much of the start a name shares with another as it must, which
// an ellipsis stands for; what tells it apart is kept. A name that fits
// stays whole. width measures a text as the list draws it.
QStringList namesToldApart(const QStringList &names,
                           const std::function<qreal(const QString &)> &width, qreal room);
