#pragma once

#include <QString>

#include <vector>

// The word list: its entries in alphabetical order (without regard to case;
// equal entries keep the order in which they came), each with a used mark.
// A word that occurs several times gives several entries with marks of
// their own. The count is bounded by maxEntries.
class WordList
{
public:
    static constexpr int maxEntries = 32767;

    void clear();
    // Inserts one unmarked entry at its alphabetical place.
    void add(const QString &word);
    // Replaces every entry and mark by these words, unmarked and sorted.
    void assign(std::vector<QString> words);

    int count() const { return static_cast<int>(m_entries.size()); }
    const QString &text(int index) const { return m_entries.at(index).text; }
    bool isMarked(int index) const { return m_entries.at(index).marked; }
    void setMarked(int index, bool marked) { m_entries.at(index).marked = marked; }
    // Counted afresh on every call; no count is kept.
    int markedCount() const;
    void clearMarks();

private:
    struct Entry
    {
        QString text;
        bool marked = false;
    };
    std::vector<Entry> m_entries;
};
