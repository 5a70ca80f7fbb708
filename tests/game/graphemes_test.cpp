// One character of a word is what a player sees as one: an emoji, a letter
// with its accents. It is one pair of the masked word, shown open when it is
// no board letter, and the hint names it whole.
#include "gamefixture.h"

using Graphemes = GameTest;

TEST_F(Graphemes, EachCharacterAsSeenIsOnePairOfTheMaskedWord)
{
    const struct
    {
        const char *name;
        const char *line; // UTF-8, as a list file holds it
        const char16_t *word;
        const char16_t *masked;
    } cases[] = {
        {"an emoji", "Katze\xF0\x9F\x90\x88", u"Katze\U0001F408", u" _ _ _ _ _ \U0001F408"},
        {"a combining accent, composed", "Cafe\xCC\x81", u"Café", u" _ _ _ é"},
        {"an accent without a composed form", "q\xCC\x81x", u"q\u0301x", u" q\u0301 _"},
        {"a decomposed umlaut is a board letter", "Ba\xCC\x88r", u"Bär", u" _ _ _"},
        {"a family of emoji joined into one", "a\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9",
         u"a\U0001F468\u200D\U0001F469", u" _ \U0001F468\u200D\U0001F469"},
        {"a flag", "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA-Land", u"\U0001F1E9\U0001F1EA-Land",
         u" \U0001F1E9\U0001F1EA - _ _ _ _"},
        {"the capital sharp s is a board letter", "GRO\xE1\xBA\x9E", u"GROẞ", u" _ _ _ _"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(QStringLiteral("ZARMEK.TXT"), QByteArray(c.line) + "\r\n");
        startWithFolderAsItIs();
        EXPECT_EQ(game->currentWord(), QStringView(c.word).toString());
        EXPECT_EQ(game->maskedWord(), QStringView(c.masked).toString());
    }
}

TEST_F(Graphemes, AWordWithAnEmojiIsWonByItsLetters)
{
    start({QStringLiteral("Katze\U0001F408")});
    guess("KAT");
    EXPECT_EQ(game->maskedWord(), QStringLiteral(" K a t _ _ \U0001F408"));
    EXPECT_EQ(game->wonTally(), 0);
    guess("Z");
    EXPECT_EQ(game->maskedWord(), QStringLiteral(" K a t z _ \U0001F408"));
    guess("E");
    EXPECT_EQ(game->wonTally(), 1);
    EXPECT_EQ(game->missCount(), 0);
}

TEST_F(Graphemes, SharpSUncoversTheCapitalSharpSInItsOwnForm)
{
    start({QStringLiteral("GROẞ")});
    messages.onShow = [this](const FakeMessageBox::Shown &) {
        EXPECT_EQ(game->maskedWord(), QStringLiteral(" G R O ẞ"));
    };
    guess("ß");
    EXPECT_EQ(game->maskedWord(), QStringLiteral(" _ _ _ ẞ"));
    EXPECT_EQ(game->missCount(), 0);
    guess("GRO");
    EXPECT_EQ(game->wonTally(), 1);
    messages.onShow = nullptr;

    start({QStringLiteral("Straße")});
    guess("ß");
    EXPECT_EQ(game->maskedWord(), QStringLiteral(" _ _ _ _ ß _"));
}

TEST_F(Graphemes, TheHintNamesACharacterWholeAndEachWithTheSameChance)
{
    // Three characters in seven code units: a, the cat and the flag.
    const QString word = QStringLiteral("a\U0001F408\U0001F1E9\U0001F1EA");
    const QString named[] = {QStringLiteral("a"), QStringLiteral("\U0001F408"),
                             QStringLiteral("\U0001F1E9\U0001F1EA")};
    start({word});
    for (int i = 0; i < 3; ++i) {
        random.scriptIndex(i, 3);
        messages.shown.clear();
        game->giveHint();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].prompt,
                  QStringLiteral("Das Wort enthält ein:  ") + named[i] + QLatin1Char('\r'));
    }
}

TEST_F(Graphemes, ALetterWithAnAccentIsNoHitForItsPlainLetter)
{
    folder.write(QStringLiteral("ZARMEK.TXT"),
                 "q\xCC\x81x\r\n"); // q with an acute, no composed form
    startWithFolderAsItIs();
    guess("Q");
    EXPECT_EQ(game->missCount(), 1);
    EXPECT_EQ(game->maskedWord(), QStringLiteral(" q\u0301 _"));
    guess("X");
    EXPECT_EQ(game->wonTally(), 1);
}

// An invisible format character never takes a letter off the board: the
// letter is guessed with its key and shown in its place, the format
// character goes with it unseen, masked and open.
TEST_F(Graphemes, AnInvisibleFormatCharacterLeavesItsLetterOnTheBoard)
{
    const struct
    {
        const char *name;
        const char16_t *word;
        const char16_t *masked;
        const char *guesses;
        const char16_t *after;
    } cases[] = {
        {"a zero width non-joiner after a letter", u"Auf\u200Clage", u" _ _ _\u200C _ _ _ _", "F",
         u" _ _ f\u200C _ _ _ _"},
        {"a zero width joiner", u"B\u200Dus", u" _\u200D _ _", "B", u" B\u200D _ _"},
        {"a text variation selector", u"O\uFE0Eh", u" _\uFE0E _", "O", u" O\uFE0E _"},
        {"an emoji variation selector", u"aus\uFE0F", u" _ _ _\uFE0F", "SU", u" _ u s\uFE0F"},
        {"a variation selector beyond the basic plane", u"Ei\U000E0100", u" _ _\U000E0100", "I",
         u" _ i\U000E0100"},
        {"a soft hyphen", u"Donau\u00ADdampf", u" _ _ _ _ _\u00AD _ _ _ _ _", "UA",
         u" _ _ _ a u\u00AD _ a _ _ _"},
        {"a word joiner before the first letter", u"\u2060Tor", u" _\u2060 _ _", "T",
         u" \u2060T _ _"},
        {"several after one letter", u"ab\u200C\u200D\uFE0F", u" _ _\u200C\u200D\uFE0F", "B",
         u" _ b\u200C\u200D\uFE0F"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString word = QStringView(c.word).toString();
        start({word});
        ASSERT_EQ(game->currentWord(), word);
        EXPECT_EQ(game->maskedWord(), QStringView(c.masked).toString());
        guess(QString::fromLatin1(c.guesses));
        EXPECT_EQ(game->missCount(), 0);
        EXPECT_EQ(game->maskedWord(), QStringView(c.after).toString());
    }

    // Won letter by letter; lost, the solution is the word as it was read.
    start({QStringLiteral("Auf\u200Clage")});
    guess("AUFLGE");
    EXPECT_EQ(game->wonTally(), 1);
    EXPECT_EQ(game->missCount(), 0);
    messages.onShow = [this](const FakeMessageBox::Shown &shown) {
        if (shown.prompt == QStringLiteral("Du hast verloren!\r")) {
            EXPECT_EQ(game->solution(), QStringLiteral("Auf\u200Clage"));
        }
    };
    guess("BCDHIJKMNO");
    EXPECT_EQ(game->lostTally(), 1);
}
