#pragma once

#include "platform/listfiledecoder.h"
#include "words/wordlist.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Reading a word-list file: one word per line, a line ends at CR LF, CR or
// LF, empty lines are skipped, every other line is one word exactly as it
// stands. Only regular files are read; the reading never blocks on a FIFO
// or device, always closes the file, and its memory stays bounded: at most
// maxWords words of at most maxWordBytes bytes are kept, whatever the file
// holds.
struct ListFileContent
{
    enum class Status {
        Read,           // the words below are the file's words
        Missing,        // no file of that name
        NotRegularFile, // a folder, FIFO, device or socket
        CannotOpen,     // exists but may not be opened (rights, locks)
        ReadError,      // opened, but reading failed part-way
    };

    Status status = Status::Read;
    std::vector<QString> words;    // in file order
    bool moreThanMaxWords = false; // only the first maxWords were kept
    int overlongLines = 0;         // lines longer than maxWordBytes, skipped

    bool ok() const { return status == Status::Read; }
};

namespace ListFile {
// A file gives at most as many words as the word list holds.
constexpr int maxWords = WordList::maxEntries;
constexpr int maxWordBytes = 1000;
} // namespace ListFile

ListFileContent readListFile(const QString &path);

// The encoding-aware line splitter behind readListFile, for data already in
// memory. Feed the bytes in pieces of any size, then finish().
class ListFileParser
{
public:
    // Returns false once maxWords words are kept and a further word was
    // seen: the rest of the input need not be read.
    bool feed(const char *data, qsizetype size);
    ListFileContent finish();

private:
    void appendToLine(const char *data, qsizetype size);
    void endLine();

    // Every kept line's bytes in one buffer, without line ends, and where
    // each starts and ends; the line being read is the buffer's tail.
    QByteArray m_buffer;
    std::vector<std::pair<qsizetype, qsizetype>> m_lines;
    qsizetype m_lineStart = 0;
    bool m_lineTooLong = false;
    bool m_afterCarriageReturn = false;
    bool m_firstKeptIsFirstLine = false;
    bool m_currentIsFirstLine = true;
    bool m_full = false;
    int m_overlong = 0;
    Utf8Validator m_utf8;
};
