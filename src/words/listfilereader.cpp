#include "words/listfilereader.h"

#include "platform/core/germantext.h"
#include "platform/core/listfiledecoder.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr qsizetype kChunkSize = 64 * 1024;

// A line is held in memory up to this many bytes (in a UTF-16 file: code
// units): room for maxWordCharacters characters of 16 each, far more than
// a letter with its accents or an emoji takes. A longer line is over-long
// whatever it holds, so no line can fill the memory.
constexpr std::size_t kMaxLineUnits = std::size_t{ListFile::maxWordCharacters} * 16;

constexpr char16_t kKelvinSign = u'\u212A'; // NFC turns it into the letter K

constexpr bool isControl(char16_t u)
{
    return (u < 0x20 && u != u'\t') || u == 0x7F;
}

constexpr bool isAsciiLetter(char16_t u)
{
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// What each byte of an 8-bit line tells, looked up once per byte.
enum ByteClass : std::uint8_t {
    kControlByte = 1,
    kAsciiLetterByte = 2,
    kNonAsciiByte = 4,
    kCombiningLeadByte = 8, // 0xCC on: in UTF-8, starts a character from U+0300 on
    kBoardLetter1252 = 16,  // Ä Ö Ü ä ö ü ß in Windows-1252; not among a line's classes
};

constexpr std::array<std::uint8_t, 256> kByteClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int b = 0; b < 256; ++b) {
        const auto u = static_cast<char16_t>(b);
        std::uint8_t c = 0;
        if (isControl(u))
            c |= kControlByte;
        if (isAsciiLetter(u))
            c |= kAsciiLetterByte;
        if (b >= 0x80)
            c |= kNonAsciiByte;
        if (b >= 0xCC)
            c |= kCombiningLeadByte;
        classes[static_cast<std::size_t>(b)] = c;
    }
    for (const std::size_t b : {0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF})
        classes[b] |= kBoardLetter1252;
    return classes;
}();

// A long line is scanned whole, each class worked out by comparisons the
// compiler turns into vector code (the classes of the table); kept apart,
// so that its set-up does not burden every short line.
Q_NEVER_INLINE std::uint8_t classesOfLongLine(std::string_view line)
{
    // Plain | and & keep the loop free of branches.
    std::uint8_t control = 0;
    std::uint8_t letter = 0;
    std::uint8_t nonAscii = 0;
    std::uint8_t combiningLead = 0;
    for (const char byte : line) {
        const auto b = static_cast<std::uint8_t>(byte);
        control |= std::uint8_t((std::uint8_t(b < 0x20) & std::uint8_t(b != '\t'))
                                | std::uint8_t(b == 0x7F));
        letter |= std::uint8_t(std::uint8_t((b | 0x20) - 'a') < 26);
        nonAscii |= std::uint8_t(b >> 7);
        combiningLead |= std::uint8_t(b >= 0xCC);
    }
    return static_cast<std::uint8_t>((control ? kControlByte : 0) | (letter ? kAsciiLetterByte : 0)
                                     | (nonAscii ? kNonAsciiByte : 0)
                                     | (combiningLead ? kCombiningLeadByte : 0));
}

// Every class some byte of the line has.
std::uint8_t classesOf(std::string_view line)
{
    // Most lines are short, and a control byte settles a line: a plain loop
    // that stops there costs least.
    constexpr std::size_t kShort = 64;
    if (line.size() >= kShort)
        return classesOfLongLine(line);
    std::uint8_t classes = 0;
    for (const char byte : line) {
        const std::uint8_t c = kByteClasses[static_cast<unsigned char>(byte)];
        if (c & kControlByte)
            return kControlByte;
        classes |= c;
    }
    return static_cast<std::uint8_t>(classes & ~kBoardLetter1252);
}

bool holdsBoardLetter1252(std::string_view line)
{
    return std::any_of(line.begin(), line.end(), [](char b) {
        return kByteClasses[static_cast<unsigned char>(b)] & kBoardLetter1252;
    });
}

// In a valid UTF-8 line: Ä Ö Ü ä ö ü ß, the capital sharp s or the Kelvin
// sign, the board letters that are no ASCII letter.
bool holdsEncodedBoardLetter(std::string_view line)
{
    const auto at = [&](std::size_t i) {
        return i < line.size() ? static_cast<unsigned char>(line[i]) : 0;
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        switch (at(i)) {
        case 0xC3:
            switch (at(i + 1)) {
            case 0x84:
            case 0x96:
            case 0x9C:
            case 0xA4:
            case 0xB6:
            case 0xBC:
            case 0x9F: return true;
            default: break;
            }
            break;
        case 0xE1:
            if (at(i + 1) == 0xBA && at(i + 2) == 0x9E)
                return true;
            break;
        case 0xE2:
            if (at(i + 1) == 0x84 && at(i + 2) == 0xAA)
                return true;
            break;
        default: break;
        }
    }
    return false;
}

// The code points of a valid UTF-8 line.
void decodeCodePoints(std::string_view line, std::u32string &codePoints)
{
    codePoints.clear();
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            c = c << 6 | (static_cast<unsigned char>(line[i + k]) & 0x3F);
        codePoints.push_back(c);
        i += static_cast<std::size_t>(length);
    }
}

// The code points of UTF-16 units; an unpaired surrogate is a broken
// character.
void decodeCodePoints(std::u16string_view units, std::u32string &codePoints)
{
    codePoints.clear();
    for (std::size_t i = 0; i < units.size(); ++i) {
        const QChar c(units[i]);
        if (c.isHighSurrogate() && i + 1 < units.size() && QChar(units[i + 1]).isLowSurrogate()) {
            codePoints.push_back(QChar::surrogateToUcs4(c, QChar(units[i + 1])));
            ++i;
        } else {
            codePoints.push_back(c.isSurrogate() ? char32_t{QChar::ReplacementCharacter}
                                                 : c.unicode());
        }
    }
}

// How many characters (grapheme clusters) the text holds at least: the
// first code point, and each later one that for sure begins a character of
// its own, being a letter, number, sign or blank that no rule joins to
// the code point before it. A text above the length limit by this count is
// over-long without the Unicode algorithms.
std::size_t fewestCharacters(std::u32string_view codePoints)
{
    const auto startsCharacter = [](char32_t before, char32_t c) {
        switch (QChar::category(c)) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Number_DecimalDigit:
        case QChar::Number_Letter:
        case QChar::Number_Other:
        case QChar::Punctuation_Connector:
        case QChar::Punctuation_Dash:
        case QChar::Punctuation_Open:
        case QChar::Punctuation_Close:
        case QChar::Punctuation_InitialQuote:
        case QChar::Punctuation_FinalQuote:
        case QChar::Punctuation_Other:
        case QChar::Symbol_Math:
        case QChar::Symbol_Currency:
        case QChar::Symbol_Other:
        case QChar::Separator_Space: break;
        default: return false;
        }
        // What may join the next code point to itself: a joiner or prefix
        // (format characters), a Hangul lead or other letter of its own
        // script, a spacing mark.
        switch (QChar::category(before)) {
        case QChar::Other_Format:
        case QChar::Letter_Other:
        case QChar::Mark_SpacingCombining: return false;
        default: return !german::isRegionalIndicator(c);
        }
    };
    std::size_t count = codePoints.empty() ? 0 : 1;
    for (std::size_t i = 1; i < codePoints.size(); ++i)
        count += startsCharacter(codePoints[i - 1], codePoints[i]);
    return count;
}

enum LetterNeighbour : std::uint8_t {
    kJoinsNextLetter = 1,
    kJoinsPreviousLetter = 2,
    kNeighbourKnown = 4, // in every answer, so that 0 is a code point not asked yet
};

// What a code point does next to a board letter, as far as judging a line
// by its code points, before NFC, may rely on it.
Q_NEVER_INLINE std::uint8_t askLetterNeighbour(char32_t c)
{
    const german::BoardLetterNeighbour neighbour = german::asBoardLetterNeighbour(c);
    std::uint8_t answer = kNeighbourKnown;
    // The rules are applied to the text in NFC. A sign before the letter
    // counts only where NFC leaves it in its place whatever precedes it:
    // without a canonical decomposition, and no mark, for NFC moves only
    // marks and composes only marks and Hangul vowels and finals (which
    // join no letter after them) with the code point before.
    const QChar::Category category = QChar::category(c);
    const bool mark = category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
    if (neighbour.joinsNext && !mark && QChar::decompositionTag(c) != QChar::Canonical)
        answer |= kJoinsNextLetter;
    // One after the letter is composed with it by NFC or stays with it, as
    // does every mark NFC may move before it; of the letters so composed
    // only the umlauts are board letters, and these are looked at apart.
    if (neighbour.joinsPrevious)
        answer |= kJoinsPreviousLetter;
    return answer;
}

using NeighbourBlocks = std::vector<std::unique_ptr<std::uint8_t[]>>;

// Below U+0300 no code point joins a letter. Above, the rules are asked once
// per code point, so that a file of millions of lines with signs next to
// letters costs a look-up per line, whichever signs they are; the blocks
// of answers are made as code points in them are met.
bool joinsLetter(NeighbourBlocks &blocks, char32_t c, std::uint8_t side)
{
    constexpr int kBlockBits = 8;
    if (c < german::kFirstCombiningMark || c > QChar::LastValidCodePoint)
        return false;
    if (blocks.empty())
        blocks.resize((QChar::LastValidCodePoint >> kBlockBits) + 1);
    std::unique_ptr<std::uint8_t[]> &block = blocks[c >> kBlockBits];
    if (!block)
        block = std::make_unique<std::uint8_t[]>(std::size_t{1} << kBlockBits);
    std::uint8_t &answer = block[c & ((1U << kBlockBits) - 1)];
    if (!answer)
        answer = askLetterNeighbour(c);
    return answer & side;
}

// Whether some board letter may be a character of its own once the text is
// in NFC. One that a sign before it or a mark after it joins is part of
// another character, unless it is A, O or U with the diaeresis alone, which
// NFC makes an umlaut. Lines without such a letter are skipped without the
// Unicode algorithms, however many there are; a line where this finds a
// letter that the full reading does not merely takes the longer way.
bool mayHoldBoardLetterCharacter(std::u32string_view codePoints, NeighbourBlocks &neighbours)
{
    constexpr char32_t kDiaeresis = 0x0308;
    const auto joinsAt = [&](std::size_t i, std::uint8_t side) {
        return i < codePoints.size() && joinsLetter(neighbours, codePoints[i], side);
    };
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        const char32_t c = codePoints[i];
        const bool letter =
            c == kKelvinSign || (c < 0x10000 && german::isBoardLetter(QChar(char16_t(c))));
        if (!letter || (i > 0 && joinsAt(i - 1, kJoinsNextLetter)))
            continue;
        if (!joinsAt(i + 1, kJoinsPreviousLetter))
            return true;
        const bool umlautBase =
            c == u'A' || c == u'O' || c == u'U' || c == u'a' || c == u'o' || c == u'u';
        if (umlautBase && codePoints[i + 1] == kDiaeresis && !joinsAt(i + 2, kJoinsPreviousLetter))
            return true;
    }
    return false;
}

// The next line end at or after a position, with the next CR and the next
// LF each searched once over the piece, so that any mix of line ends and
// lengths costs one pass of each search.
template <typename Unit>
class LineEndFinder
{
public:
    explicit LineEndFinder(const Unit *end) : m_end(end) {}

    const Unit *next(const Unit *p)
    {
        // Most lines are short: their first units are looked at directly,
        // which costs less than starting a search.
        const Unit *const near = p + std::min<std::ptrdiff_t>(kNear, m_end - p);
        for (; p < near; ++p) {
            if (*p == Unit('\r') || *p == Unit('\n'))
                return p;
        }
        if (!m_cr || m_cr < p)
            m_cr = find(p, Unit('\r'));
        if (!m_lf || m_lf < p)
            m_lf = find(p, Unit('\n'));
        return std::min(m_cr, m_lf);
    }

private:
    const Unit *find(const Unit *p, Unit unit) const
    {
        const Unit *found =
            std::char_traits<Unit>::find(p, static_cast<std::size_t>(m_end - p), unit);
        return found ? found : m_end;
    }

    static constexpr std::ptrdiff_t kNear = 32;
    const Unit *const m_end;
    const Unit *m_cr = nullptr;
    const Unit *m_lf = nullptr;
};

bool isLineEnd(char16_t u)
{
    return u == u'\r' || u == u'\n';
}

// Past a run of line ends, eight bytes at a time: a file of nothing but
// empty lines takes no longer than one of words.
const char *skipLineEnds(const char *p, const char *const end)
{
    constexpr std::uint64_t kEachByte = 0x0101010101010101;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
    // The top bit of each byte that is not zero.
    const auto nonZeroBytes = [](std::uint64_t x) { return (((x & kLow7) + kLow7) | x) & ~kLow7; };
    while (end - p >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        if (nonZeroBytes(word ^ (kEachByte * '\r')) & nonZeroBytes(word ^ (kEachByte * '\n')))
            break;
        p += 8;
    }
    while (p < end && isLineEnd(static_cast<unsigned char>(*p)))
        ++p;
    return p;
}

const char16_t *skipLineEnds(const char16_t *p, const char16_t *const end)
{
    while (p < end && isLineEnd(*p))
        ++p;
    return p;
}

} // namespace

bool ListFileParser::feed(const char *data, qsizetype size)
{
    if (m_full)
        return false;
    const char *p = data;
    const char *const end = data + size;
    if (m_encoding == Encoding::Undecided) {
        while (p < end && m_head.size() < kUtf8ByteOrderMark.size())
            m_head.push_back(*p++);
        decideEncoding(false);
        if (m_encoding == Encoding::Undecided)
            return true;
    }
    feedBytes(p, end);
    return !m_full;
}

void ListFileParser::decideEncoding(bool atEnd)
{
    const std::string_view head(m_head);
    // Whether a mark could still be what the bytes so far begin.
    const auto couldBe = [&](std::string_view mark) {
        return mark.starts_with(head.substr(0, std::min(head.size(), mark.size())));
    };
    if (head.starts_with(kUtf16LittleEndianMark)) {
        m_encoding = Encoding::Utf16LittleEndian;
        m_head.erase(0, kUtf16LittleEndianMark.size());
    } else if (head.starts_with(kUtf16BigEndianMark)) {
        m_encoding = Encoding::Utf16BigEndian;
        m_head.erase(0, kUtf16BigEndianMark.size());
    } else if (head.starts_with(kUtf8ByteOrderMark)) {
        m_encoding = Encoding::EightBit;
        m_head.erase(0, kUtf8ByteOrderMark.size());
    } else if (atEnd
               || !(couldBe(kUtf8ByteOrderMark) || couldBe(kUtf16LittleEndianMark)
                    || couldBe(kUtf16BigEndianMark))) {
        m_encoding = Encoding::EightBit;
    } else {
        return;
    }
    const std::string rest = std::move(m_head);
    m_head.clear();
    feedBytes(rest.data(), rest.data() + rest.size());
}

void ListFileParser::feedBytes(const char *p, const char *const end)
{
    if (m_encoding == Encoding::EightBit) {
        splitLines(p, end, m_line);
        return;
    }
    // UTF-16: whole units from the bytes, a unit's first byte kept when the
    // piece ends between its two.
    const bool littleEndian = m_encoding == Encoding::Utf16LittleEndian;
    const auto unit = [littleEndian](char first, char second) {
        const auto a = static_cast<unsigned char>(first);
        const auto b = static_cast<unsigned char>(second);
        return static_cast<char16_t>(littleEndian ? b << 8 | a : a << 8 | b);
    };
    m_pieceUnits.clear();
    if (m_hasOddByte && p < end) {
        m_pieceUnits.push_back(unit(m_oddByte, *p++));
        m_hasOddByte = false;
    }
    m_pieceUnits.resize(m_pieceUnits.size() + static_cast<std::size_t>(end - p) / 2);
    for (char16_t *out = m_pieceUnits.data() + (m_pieceUnits.size() - (end - p) / 2); end - p >= 2;
         p += 2)
        *out++ = unit(p[0], p[1]);
    if (p < end) {
        m_oddByte = *p;
        m_hasOddByte = true;
    }
    splitLines(m_pieceUnits.data(), m_pieceUnits.data() + m_pieceUnits.size(), m_units);
}

template <typename Unit>
void ListFileParser::splitLines(const Unit *p, const Unit *const end, std::basic_string<Unit> &line)
{
    LineEndFinder<Unit> lineEnds(end);
    while (p < end && !m_full) {
        if (m_afterCarriageReturn) {
            m_afterCarriageReturn = false;
            if (*p == Unit('\n')) {
                ++p; // the LF of a CR LF pair: the line already ended at the CR
                continue;
            }
        }
        const bool atLineStart = line.empty() && !m_lineTooLong;
        if (atLineStart && isLineEnd(*p)) {
            // Every line end here only ends an empty line, which is skipped.
            p = skipLineEnds(p, end);
            if (p == end)
                return;
        }
        const Unit *const lineEnd = lineEnds.next(p);
        const auto length = static_cast<std::size_t>(lineEnd - p);
        if (atLineStart && lineEnd != end) {
            // The whole line lies in this piece: judged where it stands.
            if (length > kMaxLineUnits)
                ++m_overlong;
            else
                judgeLine(std::basic_string_view<Unit>(p, length));
        } else {
            if (!m_lineTooLong && line.size() + length > kMaxLineUnits) {
                m_lineTooLong = true;
                line.clear();
            }
            if (!m_lineTooLong)
                line.append(p, length);
            if (lineEnd == end)
                return;
            endLine(line);
        }
        m_afterCarriageReturn = *lineEnd == Unit('\r');
        p = lineEnd + 1;
    }
}

template <typename Unit>
void ListFileParser::endLine(std::basic_string<Unit> &line)
{
    if (m_lineTooLong) {
        ++m_overlong;
        m_lineTooLong = false;
    } else if (!line.empty()) {
        judgeLine(std::basic_string_view<Unit>(line));
    }
    line.clear();
}

void ListFileParser::judgeLine(std::string_view line)
{
    // The common cases first, in few steps: most lines of a huge file that
    // holds no words end here.
    const std::uint8_t classes = classesOf(line);
    if ((classes & kControlByte) || !(classes & (kAsciiLetterByte | kNonAsciiByte))) {
        ++m_wordless;
        return;
    }
    // Below U+0300 a character takes at most two bytes in UTF-8 and one in
    // Windows-1252, so a long line is over-long in either.
    const std::size_t fewestCharacters = !(classes & kNonAsciiByte) ? line.size()
        : !(classes & kCombiningLeadByte)                           ? line.size() / 2
                                                                    : 0;
    if (fewestCharacters > std::size_t{ListFile::maxWordCharacters}) {
        ++m_overlong;
        return;
    }
    judgeDecoded(line, classes);
}

void ListFileParser::judgeDecoded(std::string_view line, unsigned classes)
{
    const QByteArrayView bytes(line.data(), static_cast<qsizetype>(line.size()));
    if (!(classes & kNonAsciiByte)) {
        judgeCounted(line.size(), true, [&] { return QString::fromLatin1(bytes); });
    } else if (!isNonAsciiUtf8(bytes)) {
        // Windows-1252 holds no combining accent and nothing from U+0300 on
        // that NFC or the grapheme rules would join.
        judgeCounted(line.size(), (classes & kAsciiLetterByte) || holdsBoardLetter1252(line),
                     [&] { return decodeWindows1252(bytes); });
    } else {
        const bool boardLetter = (classes & kAsciiLetterByte) || holdsEncodedBoardLetter(line);
        if (!(classes & kCombiningLeadByte)) {
            const auto codePoints = static_cast<std::size_t>(
                std::count_if(line.begin(), line.end(), [](char b) { return (b & 0xC0) != 0x80; }));
            judgeCounted(codePoints, boardLetter, [&] { return decodeUtf8(bytes); });
        } else if (!boardLetter) {
            ++m_wordless;
        } else if (decodeCodePoints(line, m_codePoints); !settledWithoutNfc(m_codePoints)) {
            judgeText(decodeUtf8(bytes));
        }
    }
}

void ListFileParser::judgeLine(std::u16string_view line)
{
    bool control = false;
    bool boardLetter = false;
    bool belowCombining = true;
    for (const char16_t u : line) {
        control = control || isControl(u);
        boardLetter = boardLetter || german::isBoardLetter(QChar(u)) || u == kKelvinSign;
        // Below the combining accents every character is in NFC and stands
        // alone, so such a line is judged by counting, without the Unicode
        // algorithms.
        belowCombining = belowCombining && u < german::kFirstCombiningMark;
    }
    const QStringView units(line.data(), static_cast<qsizetype>(line.size()));
    if (control)
        ++m_wordless;
    else if (belowCombining)
        judgeCounted(line.size(), boardLetter, [&] { return units.toString(); });
    else if (!boardLetter)
        ++m_wordless;
    else if (decodeCodePoints(line, m_codePoints); !settledWithoutNfc(m_codePoints))
        judgeText(decodeUtf16Units(units));
}

bool ListFileParser::settledWithoutNfc(std::u32string_view codePoints)
{
    constexpr auto kMost = std::size_t{ListFile::maxWordCharacters};
    if (codePoints.size() > kMost && fewestCharacters(codePoints) > kMost) {
        ++m_overlong;
        return true;
    }
    if (!mayHoldBoardLetterCharacter(codePoints, m_letterNeighbours)) {
        ++m_wordless;
        return true;
    }
    return false;
}

template <typename MakeText>
void ListFileParser::judgeCounted(std::size_t characters, bool boardLetter, MakeText makeText)
{
    if (characters > std::size_t{ListFile::maxWordCharacters})
        ++m_overlong;
    else if (!boardLetter)
        ++m_wordless;
    else
        take(makeText());
}

void ListFileParser::judgeText(QString text)
{
    text = text.normalized(QString::NormalizationForm_C);
    const std::vector<QStringView> characters = german::characters(text);
    const bool boardLetter = std::any_of(characters.begin(), characters.end(),
                                         [](QStringView c) { return german::isBoardLetter(c); });
    judgeCounted(characters.size(), boardLetter, [&] { return std::move(text); });
}

void ListFileParser::take(QString word)
{
    if (m_words.size() == static_cast<std::size_t>(ListFile::maxWords))
        m_full = true;
    else
        m_words.push_back(std::move(word));
}

ListFileContent ListFileParser::finish()
{
    if (m_encoding == Encoding::Undecided)
        decideEncoding(true);
    if (!m_full) {
        // The last line needs no line end.
        if (m_encoding == Encoding::EightBit) {
            endLine(m_line);
        } else {
            if (m_hasOddByte) {
                // Half a character at the end of a UTF-16 file: a broken one.
                m_hasOddByte = false;
                const char16_t broken = QChar::ReplacementCharacter;
                splitLines(&broken, &broken + 1, m_units);
            }
            endLine(m_units);
        }
    }

    ListFileContent content;
    content.words = std::move(m_words);
    content.moreThanMaxWords = m_full;
    content.overlongLines = m_overlong;
    content.wordlessLines = m_wordless;
    m_words.clear();
    return content;
}

namespace {

ListFileContent failure(ListFileContent::Status status)
{
    ListFileContent content;
    content.status = status;
    return content;
}

// Feeds what read(buffer, size) delivers into a parser until the end of the
// file, a full list or a failure (a negative count). What was read before a
// failure is kept with it.
template <typename Read>
ListFileContent parseChunks(Read read)
{
    ListFileParser parser;
    std::array<char, kChunkSize> buffer{};
    qint64 total = 0;
    for (;;) {
        // At most one byte beyond the limit: a file that grows past it while
        // it is read is refused as one that was too large from the start.
        const qint64 wanted = std::min<qint64>(static_cast<qint64>(buffer.size()),
                                               ListFile::maxFileBytes + 1 - total);
        const qint64 n = read(buffer.data(), wanted);
        if (n < 0) {
            ListFileContent partial = parser.finish();
            partial.status = ListFileContent::Status::ReadError;
            return partial;
        }
        total += n;
        if (total > ListFile::maxFileBytes)
            return failure(ListFileContent::Status::TooLarge);
        if (n == 0 || !parser.feed(buffer.data(), n))
            break;
    }
    return parser.finish();
}

#ifdef Q_OS_UNIX

// Closes the descriptor on every path out.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

#endif

} // namespace

ListFileContent readListFile(const QString &path)
{
#ifdef Q_OS_UNIX
    // O_NONBLOCK: opening a FIFO must not wait for a writer. The type is
    // checked on the open descriptor, so a file swapped in between cannot
    // slip past the check.
    const QByteArray native = QFile::encodeName(path);
    FileDescriptor fd(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG)
            return failure(ListFileContent::Status::Missing);
        return failure(ListFileContent::Status::CannotOpen);
    }
    struct stat info = {};
    if (::fstat(fd.get(), &info) != 0)
        return failure(ListFileContent::Status::ReadError);
    if (!S_ISREG(info.st_mode))
        return failure(ListFileContent::Status::NotRegularFile);
    if (info.st_size > ListFile::maxFileBytes)
        return failure(ListFileContent::Status::TooLarge);
    return parseChunks([&fd](char *buffer, qint64 size) -> qint64 {
        for (;;) {
            const ssize_t n = ::read(fd.get(), buffer, static_cast<std::size_t>(size));
            if (n >= 0 || errno != EINTR)
                return n;
        }
    });
#else
    const QFileInfo info(path);
    if (!info.exists())
        return failure(ListFileContent::Status::Missing);
    if (!info.isFile())
        return failure(ListFileContent::Status::NotRegularFile);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(ListFileContent::Status::CannotOpen);
    if (file.size() > ListFile::maxFileBytes)
        return failure(ListFileContent::Status::TooLarge);
    return parseChunks([&file](char *buffer, qint64 size) { return file.read(buffer, size); });
#endif
}
