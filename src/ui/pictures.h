#pragma once

#include <QPixmap>
#include <QString>

// One of the game's pictures by its resource path (":/pictures/ende.xpm"),
// in its double-size drawing when the screen has more than one device
// pixel to a logical pixel, so it stays crisp.
QPixmap loadPicture(const QString &path, qreal devicePixelRatio);
