#include "platform/germantext.h"

#include <QTextBoundaryFinder>

#include <limits>

namespace german {

namespace {
constexpr char16_t kCapitalAUmlaut = u'Ä';
constexpr char16_t kCapitalOUmlaut = u'Ö';
constexpr char16_t kCapitalUUmlaut = u'Ü';
constexpr char16_t kSmallAUmlaut = u'ä';
constexpr char16_t kSmallOUmlaut = u'ö';
constexpr char16_t kSmallUUmlaut = u'ü';
constexpr char16_t kSharpS = u'ß';
constexpr char16_t kCapitalSharpS = u'\u1E9E';

// Below the combining accents (which start at U+0300) and above the
// controls, every character is a grapheme cluster of its own: no
// character there extends or joins its neighbour.
constexpr char16_t kFirstControlFree = 0x20;
constexpr char16_t kFirstCombining = 0x300;

bool eachUnitIsACharacter(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() < kFirstControlFree || c.unicode() >= kFirstCombining)
            return false;
    }
    return true;
}
} // namespace

bool isBoardLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || u == kCapitalAUmlaut
        || u == kCapitalOUmlaut || u == kCapitalUUmlaut || u == kSmallAUmlaut || u == kSmallOUmlaut
        || u == kSmallUUmlaut || u == kSharpS || u == kCapitalSharpS;
}

bool isBoardLetter(QStringView character)
{
    return character.size() == 1 && isBoardLetter(character.front());
}

std::vector<QStringView> characters(QStringView text)
{
    std::vector<QStringView> result;
    if (eachUnitIsACharacter(text)) {
        result.reserve(static_cast<std::size_t>(text.size()));
        for (qsizetype i = 0; i < text.size(); ++i)
            result.push_back(text.sliced(i, 1));
        return result;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        result.push_back(text.sliced(start, end - start));
        start = end;
    }
    return result;
}

QChar smallForm(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        return QChar(char16_t(u - u'A' + u'a'));
    switch (u) {
    case kCapitalAUmlaut: return QChar(kSmallAUmlaut);
    case kCapitalOUmlaut: return QChar(kSmallOUmlaut);
    case kCapitalUUmlaut: return QChar(kSmallUUmlaut);
    case kCapitalSharpS: return QChar(kSharpS);
    default: return c;
    }
}

QChar boardLetterForTyped(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return QChar(char16_t(u - u'a' + u'A'));
    switch (u) {
    case kSmallAUmlaut: return QChar(kCapitalAUmlaut);
    case kSmallOUmlaut: return QChar(kCapitalOUmlaut);
    case kSmallUUmlaut: return QChar(kCapitalUUmlaut);
    case kCapitalSharpS: return QChar(kSharpS);
    default: break;
    }
    if ((u >= u'A' && u <= u'Z') || u == kCapitalAUmlaut || u == kCapitalOUmlaut
        || u == kCapitalUUmlaut || u == kSharpS)
        return c;
    return {};
}

bool containsLetterIgnoringCase(const QString &text, QChar letter)
{
    const QChar small = smallForm(letter);
    for (const QStringView c : characters(text)) {
        if (isBoardLetter(c) && smallForm(c.front()) == small)
            return true;
    }
    return false;
}

qint64 leadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 value = 0;
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        const int digit = text[i].unicode() - u'0';
        if (value > (kMax - digit) / 10)
            return negative ? -kMax : kMax;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

QString raisedTally(const QString &tally)
{
    const qint64 value = leadingNumber(tally);
    if (value == std::numeric_limits<qint64>::max())
        return QString::number(value);
    return QString::number(value + 1);
}

} // namespace german
