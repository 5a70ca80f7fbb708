#pragma once

#include <QString>

#include <vector>

class RandomSource;

// The word list: its entries in alphabetical order (without regard to case;
// equal entries keep the order in which they came), each with a used mark.
// A word that occurs several times gives several entries with marks of
// their own. The count is bounded by maxEntries.
class WordList
{
public:
    // Counts and indexes are 16-bit signed numbers in the classic lists.
    static constexpr int maxEntries = 32767;

    void clear();
    // Inserts one unmarked entry at its alphabetical place.
    void add(const QString &word);
    // Replaces every entry and mark by these words, unmarked and sorted.
    void assign(std::vector<QString> words);

    int count() const { return static_cast<int>(m_entries.size()); }
    const QString &text(int index) const { return entry(index).text; }
    bool isMarked(int index) const { return entry(index).marked; }
    void setMarked(int index, bool marked)
    {
        m_entries.at(static_cast<std::size_t>(index)).marked = marked;
    }
    // Counted afresh on every call; no count is kept.
    int markedCount() const;
    void clearMarks();

    // Index of an entry drawn at random among the unmarked ones: random
    // numbers are taken until one names an unmarked entry, so every unmarked
    // entry has the same chance. Needs at least one unmarked entry.
    int drawUnmarked(RandomSource &random) const;

    // The order of the list: alphabetical without regard to case.
    static bool alphabeticallyBefore(const QString &a, const QString &b);

private:
    struct Entry
    {
        QString text;
        bool marked = false;
    };
    const Entry &entry(int index) const { return m_entries.at(static_cast<std::size_t>(index)); }

    std::vector<Entry> m_entries;
};
