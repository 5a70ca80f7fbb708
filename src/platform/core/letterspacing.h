#pragma once

#include <QString>
#include <QStringView>

// A title set with a blank between its letters for show ("T i p p") is one
// word to a listener: a screen reader should say "Tipp", not spell it.
// Returns the word for such a text (at least two letters, each alone
// between single blanks) and any other text unchanged.
inline QString withoutLetterSpacing(QStringView text)
{
    if (text.size() < 3 || text.size() % 2 == 0)
        return text.toString();
    QString word;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool blank = text.at(i) == u' ';
        if (blank != (i % 2 == 1) || (!blank && !text.at(i).isLetter()))
            return text.toString();
        if (!blank)
            word += text.at(i);
    }
    return word;
}
