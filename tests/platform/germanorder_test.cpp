#include "platform/core/germanorder.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Names in German dictionary order, each strictly before the next, and
// pairs that the order holds equal.
const char16_t *const kInOrder[] = {
    u" Leerzeichen", // blanks and punctuation before digits
    u"_Unterstrich", u"1. Klasse", u"9 Wörter", u"Affe", u"Apfel",
    u"Äpfel", // beside Apfel, after it: only the accent differs
    u"Apfelsaft",    u"Eclair",    u"Éclair",   u"Ofen", u"Ohr",   u"Öl",
    u"Strasse",      u"Straßen",   u"U-Bahn",   u"Über", u"Uhr",   u"Zebra",
    u"Ωmega", // letters of other scripts after the Latin ones
};

const struct
{
    const char16_t *a;
    const char16_t *b;
} kEqual[] = {
    {u"apfel", u"APFEL"},
    {u"ÄRGER", u"ärger"},
    {u"Ärger", u"A\u0308rger"}, // composed and decomposed
};

int signOf(int order)
{
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

template <typename Compare>
void expectTheGermanOrder(Compare compare)
{
    for (std::size_t i = 0; i + 1 < std::size(kInOrder); ++i) {
        for (std::size_t j = i + 1; j < std::size(kInOrder); ++j) {
            const QString a = QString::fromUtf16(kInOrder[i]);
            const QString b = QString::fromUtf16(kInOrder[j]);
            EXPECT_EQ(signOf(compare(a, b)), -1)
                << a.toStdString() << " before " << b.toStdString();
            EXPECT_EQ(signOf(compare(b, a)), 1) << b.toStdString() << " after " << a.toStdString();
        }
    }
    for (const auto &pair : kEqual) {
        const QString a = QString::fromUtf16(pair.a);
        const QString b = QString::fromUtf16(pair.b);
        EXPECT_EQ(compare(a, b), 0) << a.toStdString() << " with " << b.toStdString();
    }
}

// The rules the browser build orders by, on every platform.
TEST(GermanOrder, TheRulesWithoutACollationLibraryOrderAsAGermanDictionary)
{
    expectTheGermanOrder(
        [](const QString &a, const QString &b) { return compareInGermanOrder(a, b); });
}

// What this platform's build uses: here the toolkit's collation.
TEST(GermanOrder, ThePlatformsOrderIsTheSame)
{
    const GermanOrder german;
    expectTheGermanOrder(
        [&german](const QString &a, const QString &b) { return german.compare(a, b); });
}

} // namespace
