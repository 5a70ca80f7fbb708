#pragma once

#include "words/wordlist.h"

#include <QStringList>

// The entries of a word list, in its order.
inline QStringList entriesOf(const WordList &list)
{
    QStringList result;
    for (int i = 0; i < list.count(); ++i)
        result << list.text(i);
    return result;
}
