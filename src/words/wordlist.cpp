#include "words/wordlist.h"

#include <algorithm>

namespace {
bool alphabeticallyBefore(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}
} // namespace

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
        [](const QString &w, const Entry &e) { return alphabeticallyBefore(w, e.text); });
    m_entries.insert(place, Entry{word, false});
}

void WordList::assign(std::vector<QString> words)
{
    if (words.size() > static_cast<std::size_t>(maxEntries))
        words.resize(maxEntries);
    m_entries.clear();
    m_entries.reserve(words.size());
    for (QString &word : words)
        m_entries.push_back(Entry{std::move(word), false});
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
        return alphabeticallyBefore(a.text, b.text);
    });
}

int WordList::markedCount() const
{
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry &e) { return e.marked; }));
}

void WordList::clearMarks()
{
    for (Entry &e : m_entries)
        e.marked = false;
}
