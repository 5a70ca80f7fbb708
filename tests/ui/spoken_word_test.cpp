// What a screen reader hears of the masked word counts characters as a
// player sees them: an emoji or an accented letter is one.
#include "uitestsupport.h"

#include <QAccessible>

namespace {

QStringList accessibleNames(QWidget *widget)
{
    QStringList names;
    QAccessibleInterface *drawing = QAccessible::queryAccessibleInterface(widget);
    if (!drawing)
        return names;
    for (int i = 0; i < drawing->childCount(); ++i)
        names << drawing->child(i)->text(QAccessible::Name);
    return names;
}

} // namespace

using SpokenWord = WindowTest;

TEST_F(SpokenWord, CountsAndNamesEachCharacterWhole)
{
    const struct
    {
        QString word;
        QString spoken;
    } cases[] = {
        {QStringLiteral("Katze\U0001F408"),
         QStringLiteral("Gesuchtes Wort, 6 Zeichen, 5 Lücken, \U0001F408")},
        {QStringLiteral("Cafe\u0301 au"),
         QStringLiteral("Gesuchtes Wort, 7 Zeichen, 3 Lücken, é, Leerzeichen, 2 Lücken")},
    };
    for (const auto &c : cases) {
        open({c.word});
        const QStringList names = accessibleNames(w().canvas());
        EXPECT_TRUE(names.contains(c.spoken)) << names.join(u'|').toStdString();
    }
}
