/*
 * Keeps words in alphabetical order, each with a mark at the same index in a second vector. Every
 * change to the words must change the marks alike, or marks would pass to other words.
 * drawUnmarked picks an index by chance and leaves marking it to others.
 */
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

} // namespace

// The first difference that survives folding decides, and a prefix comes before the longer word.
// Comparing is by code unit, so "Äpfel" sorts after "Zebra" (U+00E4 is above U+007A).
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
    // The marks go first because inserting into m_texts invalidates place. A word equal to others
    // goes after them.
    m_marks.insert(m_marks.begin() + (place - m_texts.begin()), 0);
    m_texts.insert(place, word);
}

void WordList::assign(std::vector<QString> words)
{
    // Cut before sorting, so the first words as given are kept, not the alphabetically first.
    if (words.size() > static_cast<std::size_t>(maxEntries))
        words.resize(maxEntries);
    std::stable_sort(words.begin(), words.end(), alphabeticallyBefore);
    m_texts = std::move(words);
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

// Draws again while the index is marked, so the caller must make sure that at least one word is
// unmarked.
int WordList::drawUnmarked(RandomSource &random) const
{
    int k = 0;
    do {
        k = randomIndex(random.next(), count());
    } while (m_marks[static_cast<std::size_t>(k)] != 0);
    return k;
}
