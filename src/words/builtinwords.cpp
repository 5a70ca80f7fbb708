/*
 * Supplies a fixed list of ten words, built on the first call and shared by later ones, so the
 * returned reference stays valid between calls.
 */
#include "words/builtinwords.h"

const QStringList &builtInWords()
{
    static const QStringList words = {
        QStringLiteral("Riviridovov"),           QStringLiteral("Lesebuch"),
        QStringLiteral("Schreibfüller"),         QStringLiteral("Klassenarbeit"),
        QStringLiteral("Sommerferien"),          QStringLiteral("Schellfischflosse"),
        QStringLiteral("Sauerkirschsaft"),       QStringLiteral("Autorennbahn"),
        QStringLiteral("Donaudampfschifffahrt"), QStringLiteral("Fantasie"),
    };
    return words;
}
