#include "words/wordlist.h"

#include <QStringList>

#include "support/qtprinting.h"

#include "support/wordlisttext.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(WordList, KeepsEntriesSortedWithoutRegardToCaseAndKeepsDuplicates)
{
    WordList list;
    for (const char *w : {"birne", "Apfel", "apfel", "Zitrone", "Birne", "Apfel"})
        list.add(QString::fromLatin1(w));
    EXPECT_EQ(entriesOf(list),
              (QStringList{"Apfel", "apfel", "Apfel", "birne", "Birne", "Zitrone"}));

    WordList assigned;
    assigned.assign({"birne", "Apfel", "apfel", "Zitrone", "Birne", "Apfel"});
    EXPECT_EQ(entriesOf(assigned), entriesOf(list));
}

TEST(WordList, MarksBelongToEntriesAndAreCountedAfresh)
{
    WordList list;
    list.assign({"Haus", "Haus", "Maus"});
    EXPECT_EQ(list.markedCount(), 0);
    list.setMarked(0, true);
    list.setMarked(2, true);
    EXPECT_TRUE(list.isMarked(0));
    EXPECT_FALSE(list.isMarked(1));
    EXPECT_EQ(list.markedCount(), 2);
    list.clearMarks();
    EXPECT_EQ(list.markedCount(), 0);
    EXPECT_EQ(list.count(), 3);
    list.setMarked(1, true);
    list.assign({"Neu"});
    EXPECT_EQ(list.markedCount(), 0);
    list.clear();
    EXPECT_EQ(list.count(), 0);
}

TEST(WordList, HoldsAtMostTheMaximumNumberOfEntries)
{
    std::vector<QString> many(32767 + 5, QStringLiteral("w"));
    WordList list;
    list.assign(many);
    EXPECT_EQ(list.count(), 32767);
    list.add(QStringLiteral("noch eins"));
    EXPECT_EQ(list.count(), 32767);
}

TEST(WordList, AssignedWordsStandInTheOrderThatAddingThemOneByOneGives)
{
    // Words that agree in their first four or eight characters, end there,
    // differ only in case, or hold characters beyond ASCII that fold to
    // ASCII (the Kelvin sign, the long s), to another letter (the capital
    // sharp s) or not at all (an emoji); and a word with a NUL in it, which
    // looks like the end of a shorter one.
    const QStringList words = {"Wortschatz",
                               QStringLiteral("Wortschätze"),
                               "wortschatz",
                               "Wortschatzkiste",
                               "Wortscha",
                               "Wortsch",
                               "WORTSCH",
                               "Haus",
                               "haus",
                               "Hausboot",
                               "Hau",
                               "Apfel",
                               QStringLiteral("Äpfel"),
                               QStringLiteral("Straße"),
                               QStringLiteral("STRAẞE"),
                               "STRASSE",
                               QStringLiteral("\u212Aatze"),
                               "Katze",
                               "katze",
                               QStringLiteral("Wa\u017F\u017Fer"),
                               "Wasser",
                               QStringLiteral("\U0001F600Smile"),
                               "Smile",
                               "10",
                               "2",
                               QString::fromLatin1("ab\0c", 4),
                               QString::fromLatin1("ab\0", 3),
                               "ab"};
    // The same words in three orders, since equal entries keep theirs.
    std::vector<QStringList> orders = {words, words, words};
    std::reverse(orders[1].begin(), orders[1].end());
    std::rotate(orders[2].begin(), orders[2].begin() + 11, orders[2].end());
    for (const QStringList &order : orders) {
        WordList added;
        for (const QString &word : order)
            added.add(word);
        WordList assigned;
        assigned.assign(std::vector<QString>(order.begin(), order.end()));
        EXPECT_EQ(entriesOf(assigned), entriesOf(added)) << order.join(u'|');
    }
}
