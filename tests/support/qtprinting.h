#pragma once

// Readable GoogleTest output for Qt's text types.
#include <QChar>
#include <QString>

#include <ostream>

inline std::ostream &operator<<(std::ostream &os, const QString &text)
{
    return os << '"' << text.toStdString() << '"';
}

inline std::ostream &operator<<(std::ostream &os, QChar c)
{
    return os << QString(c);
}

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << text;
}
