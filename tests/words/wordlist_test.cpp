#include "words/wordlist.h"

#include <QStringList>

#include "support/qtprinting.h"

#include "support/wordlisttext.h"

#include <gtest/gtest.h>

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
