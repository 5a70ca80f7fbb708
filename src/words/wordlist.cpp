#include "words/wordlist.h"

#include "platform/core/randomsource.h"

#include <algorithm>

namespace {

// A character as the list's order sees it: ASCII letters folded by hand,
// anything else by Unicode's simple case folding, which keeps a character
// of the basic plane there.
char16_t folded(char16_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
    return QChar(c).toCaseFolded().unicode();
}

// The first eight characters of an entry, folded, as two numbers that
// compare as the characters do. An entry shorter than that is filled with
// zeros, so that it comes first as a shorter entry does; entries whose keys
// are equal are put in order by their whole texts.
struct SortKey
{
    static constexpr int kPerHalf = 4;
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    std::size_t entry = 0;
};

SortKey sortKey(const QString &text, std::size_t entry)
{
    SortKey key;
    key.entry = entry;
    const int n = static_cast<int>(std::min<qsizetype>(text.size(), 2 * SortKey::kPerHalf));
    for (int i = 0; i < n; ++i) {
        std::uint64_t &half = i < SortKey::kPerHalf ? key.first : key.second;
        const int shift = 16 * (SortKey::kPerHalf - 1 - i % SortKey::kPerHalf);
        half |= std::uint64_t{folded(text[i].unicode())} << shift;
    }
    return key;
}

} // namespace

bool WordList::alphabeticallyBefore(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        const char16_t fx = folded(x);
        const char16_t fy = folded(y);
        if (fx != fy)
            return fx < fy;
    }
    return a.size() < b.size();
}

void WordList::clear()
{
    m_texts.clear();
    m_marks.clear();
}

void WordList::add(const QString &word)
{
    if (count() >= maxEntries)
        return;
    const auto place = std::upper_bound(m_texts.begin(), m_texts.end(), word, alphabeticallyBefore);
    m_marks.insert(m_marks.begin() + (place - m_texts.begin()), 0);
    m_texts.insert(place, word);
}

void WordList::assign(std::vector<QString> words)
{
    if (words.size() > static_cast<std::size_t>(maxEntries))
        words.resize(maxEntries);
    // Sorted by keys first: most comparisons are settled by two numbers,
    // not by folding the characters of two texts again and again.
    std::vector<SortKey> keys;
    keys.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i)
        keys.push_back(sortKey(words[i], i));
    std::stable_sort(keys.begin(), keys.end(), [&words](const SortKey &a, const SortKey &b) {
        if (a.first != b.first)
            return a.first < b.first;
        if (a.second != b.second)
            return a.second < b.second;
        return alphabeticallyBefore(words[a.entry], words[b.entry]);
    });
    m_texts.clear();
    m_texts.reserve(keys.size());
    for (const SortKey &key : keys)
        m_texts.push_back(std::move(words[key.entry]));
    m_marks.assign(m_texts.size(), 0);
}

int WordList::markedCount() const
{
    return static_cast<int>(std::count(m_marks.begin(), m_marks.end(), std::uint8_t{1}));
}

void WordList::clearMarks()
{
    std::fill(m_marks.begin(), m_marks.end(), std::uint8_t{0});
}

int WordList::drawUnmarked(RandomSource &random) const
{
    int k = 0;
    do {
        k = randomIndex(random.next(), count());
    } while (m_marks[static_cast<std::size_t>(k)] != 0);
    return k;
}
