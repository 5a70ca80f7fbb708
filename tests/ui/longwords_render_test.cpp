// Words of any length in the window: every pair of the masked word and
// every letter of the solution lies where the player sees it, checked on
// offscreen renders from the ink alone.
#include "uitestsupport.h"

#include "game/gametexts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {

// An area of the window in twips: [left, right) x [top, bottom).
struct Area
{
    int left;
    int top;
    int right;
    int bottom;
};

// Where a word may be drawn: the designed boxes grown into the empty
// background, the masked word field down to the gallows' beam and post
// (y 1200), the solution field to the right edge of the board (x 6855)
// and, at the smallest size, down to the board (y 4320).
constexpr Area kMaskedWordArea{960, 240, 6855, 1200};
constexpr Area kSolutionArea{1920, 3720, 6855, 4320};
// The empty background around them, while nothing of the drawing is shown.
constexpr Area kAroundTheWords[] = {
    {735, 0, 7005, 240}, {6855, 240, 7005, 1200}, {735, 1200, 7005, 3720}, {735, 3720, 1920, 4320}};
QRect devicePixels(const QImage &image, const Area &a)
{
    const qreal ratio = image.devicePixelRatio();
    const auto px = [ratio](int twips) { return qRound(twips / 15.0 * ratio); };
    return QRect(QPoint(px(a.left), px(a.top)), QPoint(px(a.right) - 1, px(a.bottom) - 1));
}

// The labels' text is black over the light cyan: a pixel it covers, even
// by a tenth, keeps the background's proportions, darkened. No colour of
// the drawing passes for it.
bool isInk(const QImage &image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.green() < 235 && qAbs(c.red() - c.green() * 192 / 255) <= 12
        && qAbs(c.green() - c.blue()) <= 12;
}

// The rows of an area that hold ink, in bands.
struct Band
{
    int top;
    int bottom;
    int height() const { return bottom - top + 1; }
};

bool rowHasInk(const QImage &image, int y, int fromX, int toX)
{
    for (int x = fromX; x <= toX; ++x) {
        if (isInk(image, x, y))
            return true;
    }
    return false;
}

// What a text shows in an area: its lines and its glyphs (runs of columns
// holding ink within a line; the blank of each pair keeps one glyph apart
// from the next), and where its ink lies, in device pixels.
struct SeenText
{
    qsizetype lines = 0;
    qsizetype glyphs = 0;
    QRect ink;
};

SeenText seenIn(const QImage &image, const Area &area)
{
    const QRect r = devicePixels(image, area);
    std::vector<Band> bands;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        if (!rowHasInk(image, y, r.left(), r.right()))
            continue;
        if (!bands.empty() && bands.back().bottom == y - 1)
            bands.back().bottom = y;
        else
            bands.push_back({y, y});
    }
    // A line of letters has its underscores just below it, a thin band of
    // their own; a thin band after another thin one, or far below the
    // letters, is a line of underscores alone.
    int tallest = 0;
    for (const Band &b : bands)
        tallest = std::max(tallest, b.height());
    const auto thin = [tallest](const Band &b) { return b.height() * 4 <= tallest; };
    std::vector<Band> lines;
    for (const Band &b : bands) {
        if (!lines.empty() && thin(b) && !thin(lines.back())
            && (b.top - lines.back().bottom) * 2 < tallest)
            lines.back().bottom = b.bottom;
        else
            lines.push_back(b);
    }
    SeenText seen;
    seen.lines = static_cast<qsizetype>(lines.size());
    for (const Band &line : lines) {
        bool inGlyph = false;
        for (int x = r.left(); x <= r.right(); ++x) {
            bool ink = false;
            for (int y = line.top; y <= line.bottom && !ink; ++y)
                ink = isInk(image, x, y);
            if (ink) {
                seen.ink |= QRect(x, line.top, 1, line.height());
                if (!inGlyph)
                    ++seen.glyphs;
            }
            inGlyph = ink;
        }
    }
    return seen;
}

// Each of the masked word's pairs is seen, on at most so many lines, and
// no ink reaches the area's bottom row, where a line would be cut. (Lines
// wrap at the pairs' blanks, so a line may well end at the right edge; a
// pair beyond it is not seen and so not counted.)
void expectMaskedWordSeenWhole(const QImage &image, qsizetype characters, int lines,
                               const QString &what)
{
    const SeenText seen = seenIn(image, kMaskedWordArea);
    EXPECT_EQ(seen.glyphs, characters) << what;
    if (lines > 0) {
        EXPECT_LE(seen.lines, lines) << what;
    }
    EXPECT_LT(seen.ink.bottom(), devicePixels(image, kMaskedWordArea).bottom())
        << what << ": a line cut at the bottom";
}

QFont face(int pixels)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

qsizetype inkPixels(const QImage &image, const Area &a)
{
    const QRect r = devicePixels(image, a);
    qsizetype count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            count += isInk(image, x, y);
    }
    return count;
}

// What a word shows drawn alone at a size of the face, as wide as the
// solution's area and as high as it needs, wrapped wherever a line is full.
struct Alone
{
    SeenText seen;
    qsizetype ink = 0;
};

Alone drawnAlone(const QString &word, int pixels, qreal ratio)
{
    const int width = (kSolutionArea.right - kSolutionArea.left) / 15;
    constexpr int kHeight = 200;
    QImage image(qRound(width * ratio), qRound(kHeight * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Colours::background);
    {
        QPainter painter(&image);
        painter.setFont(face(pixels));
        painter.setPen(Colours::black);
        painter.drawText(QRectF(0, 0, width, kHeight), Qt::TextWrapAnywhere, word);
    }
    const Area all{0, 0, width * 15, kHeight * 15};
    return {seenIn(image, all), inkPixels(image, all)};
}

// The solution's letters stand close, so they are not told apart: its
// ink must be that of the whole word drawn alone at some size of the face
// (on one line, or at the smallest size wrapped where the area's width
// ends), as wide, as high and as much of it, clear of the area's right and
// bottom edges.
void expectSolutionSeenWhole(const QImage &image, const QString &word, int lines)
{
    const SeenText seen = seenIn(image, kSolutionArea);
    const QRect area = devicePixels(image, kSolutionArea);
    if (lines > 0) {
        EXPECT_EQ(seen.lines, lines) << word;
    }
    EXPECT_LT(seen.ink.right(), area.right()) << word << ": cut at the right";
    EXPECT_LT(seen.ink.bottom(), area.bottom()) << word << ": cut at the bottom";
    const qreal ratio = image.devicePixelRatio();
    const qsizetype ink = inkPixels(image, kSolutionArea);
    bool whole = false;
    for (int pixels = 8; pixels <= 24 && !whole; ++pixels) {
        const Alone alone = drawnAlone(word, pixels, ratio);
        whole = alone.seen.lines == seen.lines
            && qAbs(alone.seen.ink.width() - seen.ink.width()) <= 2 * ratio
            && qAbs(alone.seen.ink.height() - seen.ink.height()) <= 2 * ratio
            && qAbs(alone.ink - ink) * 50 <= alone.ink;
    }
    EXPECT_TRUE(whole) << word << ": the ink is " << seen.ink.width() << " x " << seen.ink.height()
                       << " on " << seen.lines << " lines, " << ink << " pixels";
}

void expectNoInkAround(const QImage &image, const QString &what)
{
    for (const Area &a : kAroundTheWords)
        EXPECT_EQ(seenIn(image, a).glyphs, 0) << what << ": ink outside the word's area";
}

QChar boardLetter(QChar c)
{
    return c == u'ß' ? c : c.toUpper();
}

// The word's letters, widest first: guessed in this order the masked word
// passes through its widest form, the wide letters open and the narrow ones
// still "_".
QString lettersWidestFirst(const QString &word)
{
    const QFontMetricsF metrics(face(24));
    QString letters;
    for (const QChar c : word) {
        const bool onTheBoard =
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß").contains(boardLetter(c));
        if (onTheBoard && !letters.contains(boardLetter(c)))
            letters.append(boardLetter(c));
    }
    std::stable_sort(letters.begin(), letters.end(), [&](QChar a, QChar b) {
        return metrics.horizontalAdvance(a.toLower()) > metrics.horizontalAdvance(b.toLower());
    });
    return letters;
}

QString tenMisses(const QString &word)
{
    QString misses;
    for (const QChar c : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß")) {
        if (misses.size() < 10 && !word.contains(c, Qt::CaseInsensitive))
            misses.append(c);
    }
    return misses;
}

// The underscores of a masked word in one line: where each begins and how
// wide it is, and the row it lies on, in logical pixels.
struct Underscores
{
    QList<qreal> lefts;
    QList<qreal> widths;
    qreal row = -1;
};

Underscores underscoresIn(const QImage &image)
{
    const QRect area = devicePixels(image, kMaskedWordArea);
    const qreal ratio = image.devicePixelRatio();
    Underscores found;
    for (int y = area.top(); y <= area.bottom() && found.row < 0; ++y) {
        if (rowHasInk(image, y, area.left(), area.right()))
            found.row = y / ratio;
    }
    if (found.row < 0)
        return found;
    const int y = qRound(found.row * ratio);
    for (int x = area.left(); x <= area.right(); ++x) {
        if (isInk(image, x, y) && !isInk(image, x - 1, y)) {
            int end = x;
            while (isInk(image, end + 1, y))
                ++end;
            found.lefts << x / ratio;
            found.widths << (end - x + 1) / ratio;
        }
    }
    return found;
}

struct LongWord
{
    const char *name;
    const char16_t *word;
    int characters;
    int maskedLines;   // at most; 0 for as many as the word takes
    int solutionLines; // 0 for as many as the word drawn alone takes
};

// The longest word a list may hold, 80 characters, of the widest letters:
// the masked word takes three lines at the smallest size, the solution
// too, broken where each line is full.
constexpr char16_t k80W[] =
    u"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
static_assert(std::size(k80W) == 81);
// Wide letters of the board, an umlaut and an emoji by turns.
constexpr char16_t k80Mixed[] =
    u"WMÖ\U0001F408WMÖ\U0001F408WMÖ\U0001F408WMÖ\U0001F408WMÖ\U0001F408WMÖ\U0001F408WMÖ\U0001F408"
    u"WMÖ\U0001F408WMÖ\U0001F408WMÖ\U0001F408WMÖ\U0001F408WMÖ\U0001F408WMÖ\U0001F408WMÖ\U0001F408"
    u"WMÖ\U0001F408WMÖ\U0001F408WMÖ\U0001F408WMÖ\U0001F408WMÖ\U0001F408WMÖ\U0001F408";
static_assert(std::size(k80Mixed) == 101); // 80 characters, the cats of two code units

// On Windows the toolkit's offscreen platform draws text with FreeType's
// full hinting, where fontconfig's slight hinting draws it on Linux: each
// glyph is a pixel wider, and a few measures made to the pixel below hold
// on Linux only. The Windows game draws with Windows' own font engine,
// which its runs under Wine show.

// The ten built-in words each on one line, one of 36 characters on two,
// and longer ones at whatever size they take; 44 characters fill two
// lines masked, and would need a third once their wide letters are open.
constexpr LongWord kWords[] = {
    {"Riviridovov", u"Riviridovov", 11, 1, 1},
    {"Lesebuch", u"Lesebuch", 8, 1, 1},
    {"Schreibfueller", u"Schreibfüller", 13, 1, 1},
    {"Klassenarbeit", u"Klassenarbeit", 13, 1, 1},
    {"Sommerferien", u"Sommerferien", 12, 1, 1},
    {"Schellfischflosse", u"Schellfischflosse", 17, 1, 1},
    {"Sauerkirschsaft", u"Sauerkirschsaft", 15, 1, 1},
    {"Autorennbahn", u"Autorennbahn", 12, 1, 1},
#ifndef Q_OS_WIN
    {"Donaudampfschifffahrt", u"Donaudampfschifffahrt", 21, 1, 1},
#endif
    {"Fantasie", u"Fantasie", 8, 1, 1},
    {"Kraftfahrzeughaftpflichtversicherung", u"Kraftfahrzeughaftpflichtversicherung", 36, 2, 1},
    {"Donaudampfschifffahrtsgesellschaftskapitaen", u"Donaudampfschifffahrtsgesellschaftskapitän",
     42, 0, 1},
    {"Donaudampfschifffahrtsgesellschaftskapitaenin",
     u"Donaudampfschifffahrtsgesellschaftskapitänin", 44, 0, 1},
    {"EightyW", k80W, 80, 0, 3},
#ifndef Q_OS_WIN
    {"EightyWideLettersAndEmoji", k80Mixed, 80, 0, 0},
#endif
};

void PrintTo(const LongWord &row, std::ostream *os)
{
    *os << row.name;
}

class LongWords : public WindowTest, public ::testing::WithParamInterface<LongWord>
{};

} // namespace

TEST_P(LongWords, EveryPairIsSeenMaskedWhileUncoveredAndInTheSolution)
{
    const QString word = QString::fromUtf16(GetParam().word);
    const int characters = GetParam().characters;
    const int lines = GetParam().maskedLines;
    open({word});

    QImage image = render();
    expectMaskedWordSeenWhole(image, characters, lines, word + QStringLiteral(" masked"));
    expectNoInkAround(image, word + QStringLiteral(" masked"));

    QImage won;
    messages.onShow = [&](const FakeMessageBox::Shown &) { won = render(); };
    const QString letters = lettersWidestFirst(word);
    for (const QChar letter : letters) {
        clickLetter(letter);
        if (!won.isNull())
            break;
        image = render();
        const QString what = word + QStringLiteral(" after ") + letter;
        expectMaskedWordSeenWhole(image, characters, lines, what);
        expectNoInkAround(image, what);
    }
    ASSERT_FALSE(won.isNull());
    expectMaskedWordSeenWhole(won, characters, lines, word + QStringLiteral(" uncovered"));

    // The next game has the same word again; lost, it shows the solution.
    QImage lost;
    messages.onShow = [&](const FakeMessageBox::Shown &shown) {
        if (shown.prompt == QStringLiteral("Du hast verloren!\r"))
            lost = render();
    };
    const QString misses = tenMisses(word);
    ASSERT_EQ(misses.size(), 10);
    for (const QChar letter : misses)
        clickLetter(letter);
    ASSERT_FALSE(lost.isNull());
    expectSolutionSeenWhole(lost, word, GetParam().solutionLines);
    expectMaskedWordSeenWhole(lost, characters, lines, word + QStringLiteral(" masked, lost"));
}

INSTANTIATE_TEST_SUITE_P(Words, LongWords, ::testing::ValuesIn(kWords),
                         [](const ::testing::TestParamInfo<LongWord> &row) {
                             return std::string(row.param.name);
                         });

using ShortWords = WindowTest;

#ifndef Q_OS_WIN
TEST_F(ShortWords, StandWhereTheyAlwaysStood)
{
    open({"Lesebuch"});
    // At 18 pt, 24 pixels of the face, from the box's corner at (960, 240)
    // twips: a blank, then an underscore 14 pixels wide every 20 pixels,
    // all on one row.
    const Underscores u = underscoresIn(render());
    ASSERT_EQ(u.lefts.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(u.lefts[i], 70 + 20 * i, 0.5) << i;
        EXPECT_NEAR(u.widths[i], 14, 0.5) << i;
    }
    EXPECT_NEAR(u.row, 40, 0.5);

    // The solution at 12 pt, 16 pixels, from the corner at (1920, 3720).
    QImage lost;
    messages.onShow = [&](const FakeMessageBox::Shown &shown) {
        if (shown.prompt == QStringLiteral("Du hast verloren!\r"))
            lost = render();
    };
    for (const QChar letter : tenMisses(QStringLiteral("Lesebuch")))
        clickLetter(letter);
    ASSERT_FALSE(lost.isNull());
    const QRectF ink = QRectF(seenIn(lost, kSolutionArea).ink);
    const qreal ratio = lost.devicePixelRatio();
    EXPECT_NEAR(ink.left() / ratio, 129, 0.5);
    EXPECT_NEAR(ink.top() / ratio, 250, 0.5);
    EXPECT_NEAR(ink.width() / ratio, 73, 0.5);
    EXPECT_NEAR(ink.height() / ratio, 12, 0.5);
}
#endif

using LongWordsUpTo36Characters = WindowTest;

// They take the room around the field rather than a smaller size: the
// pairs of the first line stand as far apart as the longest built-in
// word's, however long the word.
TEST_F(LongWordsUpTo36Characters, AreDrawnAsLargeAsTheLongestBuiltInWord)
{
    const auto pitch = [this](const char *word) {
        open({word});
        const Underscores u = underscoresIn(render());
        const auto gaps = static_cast<qreal>(u.lefts.size() - 1);
        return gaps < 1 ? 0.0 : (u.lefts.back() - u.lefts.front()) / gaps;
    };
    const qreal builtIn = pitch("Donaudampfschifffahrt");
    EXPECT_GT(builtIn, 0);
    EXPECT_NEAR(pitch("Kraftfahrzeughaftpflichtversicherung"), builtIn, 0.1);
}

namespace {

// A glyph of the masked word's first line: the columns its ink takes and
// how high that ink stands, in device pixels.
struct Glyph
{
    int left;
    int right;
    int top;
    int bottom;
    bool operator==(const Glyph &) const = default;
};

std::vector<Glyph> glyphsOfTheFirstLine(const QImage &image)
{
    const QRect area = devicePixels(image, kMaskedWordArea);
    int top = area.top();
    while (top <= area.bottom() && !rowHasInk(image, top, area.left(), area.right()))
        ++top;
    // The line: from its first row of ink to the first empty row after its
    // letters' and underscores' ink.
    int bottom = top;
    while (bottom < area.bottom() && rowHasInk(image, bottom + 1, area.left(), area.right()))
        ++bottom;
    std::vector<Glyph> glyphs;
    for (int x = area.left(); x <= area.right(); ++x) {
        int inkTop = -1;
        int inkBottom = -1;
        for (int y = top; y <= bottom; ++y) {
            if (isInk(image, x, y)) {
                inkTop = inkTop < 0 ? y : inkTop;
                inkBottom = y;
            }
        }
        if (inkTop < 0)
            continue;
        if (!glyphs.empty() && glyphs.back().right == x - 1) {
            Glyph &g = glyphs.back();
            g.right = x;
            g.top = std::min(g.top, inkTop);
            g.bottom = std::max(g.bottom, inkBottom);
        } else {
            glyphs.push_back({x, x, inkTop, inkBottom});
        }
    }
    return glyphs;
}

} // namespace

using MixedDirections = WindowTest;

// "A", a Hebrew letter, "b", two Arabic letters, "c": the gaps and letters
// stand in the word's order, left to right; uncovering b changes its own
// pair alone and moves every pair after it by the same distance (b is
// wider than the gap), however the letters' writing directions would join
// them into runs.
#ifndef Q_OS_WIN
TEST_F(MixedDirections, GapsStayInTheWordsOrderWhenALetterIsUncovered)
{
    // The second has a RIGHT-TO-LEFT ISOLATE of its own after the Hebrew
    // letter, never closed: invisible, it travels with the letter.
    for (const QString &word :
         {QStringLiteral("A\u05E9b\u0639\u0631c"), QStringLiteral("A\u05E9\u2067b\u0639\u0631c")}) {
        SCOPED_TRACE(word.toStdString());
        open({word});
        const std::vector<Glyph> before = glyphsOfTheFirstLine(render());
        ASSERT_EQ(before.size(), 6u);
        int tallest = 0;
        for (const Glyph &g : before)
            tallest = std::max(tallest, g.bottom - g.top + 1);
        const auto isGap = [tallest](const Glyph &g) {
            return (g.bottom - g.top + 1) * 4 <= tallest;
        };
        const std::vector<bool> gaps = {true, false, true, false, false, true};
        for (std::size_t i = 0; i < gaps.size(); ++i)
            EXPECT_EQ(isGap(before[i]), gaps[i]) << "pair " << i;

        clickLetter(u'B');
        const std::vector<Glyph> after = glyphsOfTheFirstLine(render());
        ASSERT_EQ(after.size(), 6u);
        EXPECT_FALSE(isGap(after[2]));
        // The distance is a fraction of a pixel's, so each glyph's ink may
        // round a pixel either way.
        const int shift = after[3].left - before[3].left;
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (i == 2)
                continue;
            const int moved = i < 2 ? 0 : shift;
            EXPECT_NEAR(after[i].left - before[i].left, moved, 1) << "pair " << i;
            EXPECT_NEAR(after[i].right - after[i].left, before[i].right - before[i].left, 1)
                << "pair " << i;
            EXPECT_EQ(isGap(after[i]), gaps[i]) << "pair " << i;
        }
    }
}
#endif

// A word of left-to-right letters alone with a RIGHT-TO-LEFT OVERRIDE of its
// own after the A: invisible, the override turns nothing around, so p,
// uncovered, stands in the middle (its tail reaches down to the gaps).
TEST_F(MixedDirections, AnOverrideInALeftToRightWordTurnsNothingAround)
{
    open({QStringLiteral("A\u202Epc")});
    clickLetter(u'P');
    const std::vector<Glyph> glyphs = glyphsOfTheFirstLine(render());
    ASSERT_EQ(glyphs.size(), 3u);
    const auto height = [](const Glyph &g) { return g.bottom - g.top + 1; };
    EXPECT_GT(height(glyphs[1]), height(glyphs[0]) * 4) << "p stands in the middle";
    EXPECT_EQ(height(glyphs[0]), height(glyphs[2])) << "a gap on either side";
}

// Arabic letters beside a board letter, with no Hebrew one (which takes
// another way through the writing directions): each pair stands in the
// word's order, so uncovering b moves no letter. AIN is wide, ALEF thin: run
// together with the gap, they would change places when b is uncovered.
TEST_F(MixedDirections, ArabicLettersAroundAGapStayInTheWordsOrder)
{
    open({QStringLiteral("\u0639b\u0627")});
    const std::vector<Glyph> before = glyphsOfTheFirstLine(render());
    clickLetter(u'B');
    const std::vector<Glyph> after = glyphsOfTheFirstLine(render());
    ASSERT_EQ(before.size(), 3u);
    ASSERT_EQ(after.size(), 3u);
    const auto width = [](const Glyph &g) { return g.right - g.left + 1; };
    EXPECT_GT(width(before[0]), width(before[2])) << "AIN first, ALEF last";
    EXPECT_NEAR(after[0].left, before[0].left, 1);
    EXPECT_NEAR(width(after[0]), width(before[0]), 1);
    EXPECT_NEAR(width(after[2]), width(before[2]), 1);
}

// A control of writing direction inside a word turns nothing around in the
// solution either: after a loss, "Haus" + RIGHT-TO-LEFT OVERRIDE + "baum"
// reads as "Hausbaum", as its masked word does, not "Hausmuab".
TEST_F(MixedDirections, AControlOfWritingDirectionTurnsNothingAroundInTheSolution)
{
    const Area solution{1920, 3720, 4935, 4095};
    const QString words[] = {QStringLiteral("Haus\u202Ebaum"), QStringLiteral("Hausbaum")};
    QImage shown[2];
    for (int i = 0; i < 2; ++i) {
        open({words[i]});
        messages.onShow = [&, i](const FakeMessageBox::Shown &box) {
            if (box.prompt == GameTexts::kLost) {
                const QImage image = render();
                shown[i] = image.copy(devicePixels(image, solution));
            }
        };
        for (const QChar letter : QStringLiteral("CDFGIJKLNO"))
            clickLetter(letter);
    }
    ASSERT_FALSE(shown[0].isNull());
    EXPECT_EQ(shown[0], shown[1]);
}

namespace {

// What the screen shows: the window's backing store, into which only what
// the window asked to repaint has been painted since it was shown.
QImage onScreen(MainWindow &window)
{
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
}

// The masked word's room below its designed box (which ends at y 735).
constexpr Area kBelowTheMaskedWordBox{960, 735, 6855, 1200};

// The pixels of an area that differ between two images.
int differingPixels(const QImage &a, const QImage &b, const Area &area)
{
    const QRect r = devicePixels(a, area);
    int differing = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    }
    return differing;
}

} // namespace

using Repaint = WindowTest;

// A word drawn in the room below the designed box, or at another size,
// followed by one that fits the box: the room is painted anew, so that the
// screen shows what a whole new paint of the window shows, nothing of the
// old word. Once the masked text changes with the word, once it stays the
// same and only its size changes.
TEST_F(Repaint, ANewWordOfAnotherSizeLeavesNothingOfTheOldOneInItsRoom)
{
    const struct
    {
        const char *name;
        QStringList words; // the first drawn first
        int first;         // its index in the list, in alphabetical order
        int characters;    // of the other
        bool belowTheBox;  // whether the first is seen below the box
    } cases[] = {
        {"two lines, then one", {"Kraftfahrzeughaftpflichtversicherung", "Lesebuch"}, 0, 8, true},
        // 16 W and 16 I mask alike; the W are drawn smaller, so that they
        // fit once uncovered, the I at the designed size.
        {"the same masked text at another size",
         {"WWWWWWWWWWWWWWWW", "IIIIIIIIIIIIIIII"},
         1,
         16,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        random.scriptIndex(c.first, 2);
        open(c.words);
        ASSERT_EQ(w().game().currentWord(), c.words.front());
        const QImage before = onScreen(w());
        ASSERT_EQ(seenIn(before, kBelowTheMaskedWordBox).glyphs > 0, c.belowTheBox);

        random.scriptIndex(1 - c.first, 2);
        clickAt(w().button(MainWindowLayout::Button::NewWord), {10, 10});
        ASSERT_EQ(w().game().currentWord(), c.words.back());
        const QImage screen = onScreen(w());
        EXPECT_GT(differingPixels(before, screen, kMaskedWordArea), 0) << "the word is drawn anew";
        EXPECT_EQ(differingPixels(screen, render(), kMaskedWordArea), 0) << "stale pixels";
        EXPECT_EQ(seenIn(screen, kBelowTheMaskedWordBox).glyphs, 0);
        EXPECT_EQ(seenIn(screen, kMaskedWordArea).glyphs, c.characters);
    }
}

// The solution of a long word, on three lines down to the board, goes
// with the lost game: the next game's screen shows none of it.
TEST_F(Repaint, TheSolutionLeavesNothingBehindWhenTheNextGameBegins)
{
    const QString word = QString::fromUtf16(k80W);
    open({word});
    int solutionLines = 0;
    messages.onShow = [&](const FakeMessageBox::Shown &shown) {
        if (shown.prompt == QStringLiteral("Du hast verloren!\r"))
            solutionLines = static_cast<int>(seenIn(onScreen(w()), kSolutionArea).lines);
    };
    for (const QChar letter : tenMisses(word))
        clickLetter(letter);
    ASSERT_EQ(solutionLines, 3);
    ASSERT_TRUE(w().game().solution().isEmpty());
    const QImage screen = onScreen(w());
    EXPECT_EQ(seenIn(screen, kSolutionArea).glyphs, 0) << "stale pixels of the solution";
    EXPECT_EQ(differingPixels(screen, render(), kSolutionArea), 0);
}
