// File names shortened so that each stays told apart from the others, by a
// width of one unit a character (the ellipsis too).
#include "ui/toldapart.h"

#include <gtest/gtest.h>

namespace {

qreal characterCount(const QString &text)
{
    return static_cast<qreal>(text.size());
}

} // namespace

TEST(ToldApart, WhatAllNamesShareGoesFirstAndWhatTellsOneApartStays)
{
    const struct
    {
        const char *why;
        QStringList names;
        qreal room;
        QStringList shown;
    } cases[] = {
        {"names that fit stay whole", {"TIERE.TXT", "ESSEN.TXT"}, 9, {"TIERE.TXT", "ESSEN.TXT"}},
        {"the .TXT all share goes first",
         {"PFLANZEN.TXT", "LAENDER.TXT", "STAEDTE.TXT", "SPORT.TXT"},
         9,
         {"PFLANZEN", "LAENDER", "STAEDTE", "SPORT.TXT"}},
        {"then the start a name shares with another, its end kept",
         {"KLASSE5A.TXT", "KLASSE5B.TXT", "KLASSE6A.TXT", "TIERE.TXT"},
         6,
         {"KLA…5A", "KLAS…B", "KLA…6A", "TIERE"}},
        {"the start as far as it fits",
         {"Meine Tiere.txt", "Meine Pflanzen.txt"},
         10,
         {"Mein…Tiere", "M…Pflanzen"}},
        {"a name whose own part is too long loses its middle",
         {"Spaß mit Tieren.TXT", "Spaß mit Zahlen und Buchstaben.TXT"},
         9,
         {"Sp…Tieren", "Spaß…aben"}},
        {"a name that shares nothing loses its middle",
         {"Donaudampfschifffahrt.TXT", "A.TXT"},
         9,
         {"Dona…ahrt", "A.TXT"}},
        {"an extension that tells two names apart stays",
         {"liste.TXT", "liste.txt", "lange_liste.TXT"},
         9,
         {"liste.TXT", "liste.txt", "lang…iste"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(namesToldApart(c.names, characterCount, c.room), c.shown) << c.why;
}
