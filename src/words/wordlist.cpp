#include "words/wordlist.h"

#include "platform/randomsource.h"

#include <algorithm>

bool WordList::alphabeticallyBefore(const QString &a, const QString &b)
{
    // ASCII letters are folded by hand; anything else by Unicode case folding.
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if (x < 0x80 && y < 0x80) {
            if (x >= u'A' && x <= u'Z')
                x = char16_t(x + 32);
            if (y >= u'A' && y <= u'Z')
                y = char16_t(y + 32);
        } else {
            // Simple case folding keeps a character of the basic plane there.
            x = QChar(x).toCaseFolded().unicode();
            y = QChar(y).toCaseFolded().unicode();
        }
        if (x != y)
            return x < y;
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

int WordList::drawUnmarked(RandomSource &random) const
{
    int k = 0;
    do {
        k = randomIndex(random.next(), count());
    } while (m_marks[static_cast<std::size_t>(k)] != 0);
    return k;
}
