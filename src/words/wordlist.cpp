#include "words/wordlist.h"

#include "platform/core/randomsource.h"

#include <algorithm>

namespace {

// A character as the list's order sees it: ASCII letters folded by hand,
// anything else by Unicode's simple case folding, which keeps a character
// of the basic plane there. Most letters compared are ASCII, and the
// toolkit's table for each of them made choosing a list a tenth slower
// (docs/performance.md).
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
    m_entries.clear();
}

void WordList::add(const QString &word)
{
    if (count() >= maxEntries)
        return;
    const auto place = std::upper_bound(
        m_entries.begin(), m_entries.end(), word,
        [](const QString &w, const Entry &entry) { return alphabeticallyBefore(w, entry.text); });
    m_entries.insert(place, Entry{word, false});
}

void WordList::assign(std::vector<QString> words)
{
    if (words.size() > static_cast<std::size_t>(maxEntries))
        words.resize(maxEntries);
    std::stable_sort(words.begin(), words.end(), alphabeticallyBefore);
    m_entries.clear();
    m_entries.reserve(words.size());
    for (QString &word : words)
        m_entries.push_back(Entry{std::move(word), false});
}

int WordList::markedCount() const
{
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry &e) { return e.marked; }));
}

void WordList::clearMarks()
{
    for (Entry &entry : m_entries)
        entry.marked = false;
}

int WordList::drawUnmarked(RandomSource &random) const
{
    int k = 0;
    do {
        k = randomIndex(random.next(), count());
    } while (m_entries[static_cast<std::size_t>(k)].marked);
    return k;
}
