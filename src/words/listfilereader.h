#pragma once

#include "words/wordlist.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <vector>

// Reading a word-list file, in these steps:
//
// 1. Decode: a file that starts with a UTF-16 byte-order mark is UTF-16;
//    otherwise each line is UTF-8 or Windows-1252 on its own (see
//    listfiledecoder.h), and a UTF-8 mark at the start is dropped.
// 2. Split into lines at CR LF, CR or LF; empty lines are left out.
// 3. Judge each line: one of more than maxLineUnits code units is
//    over-long whatever it holds; one with a control character, or with a
//    run of more than maxMarksInARow combining marks, is no word.
// 4. Normalise the line to NFC.
// 5. Split it into characters as a player sees them (grapheme clusters):
//    more than maxWordCharacters is over-long, none that is a board letter
//    makes no word; else the line is a word.
//
// Only regular files of at most maxFileBytes are read; the reading never
// blocks on a FIFO or device and always closes the file. At most maxWords
// words are kept.
struct ListFileContent
{
    enum class Status {
        Ok,             // the words below are the file's words
        Missing,        // no file of that name
        NotRegularFile, // a folder, FIFO, device or socket
        CannotOpen,     // exists but may not be opened (rights, locks)
        ReadError,      // opened, but reading failed part-way
        TooLarge,       // larger than maxFileBytes: refused unread
        NotAnswering,   // the file system did not answer in time (see ListReadingAway)
    };

    Status status = Status::Ok;
    std::vector<QString> words;    // in file order
    bool moreThanMaxWords = false; // only the first maxWords were kept
    int overlongLines = 0;         // lines of more than maxWordCharacters, skipped
    // Lines without a board letter, with a control character, or with a run
    // of more than maxMarksInARow combining marks, skipped.
    int wordlessLines = 0;

    bool ok() const { return status == Status::Ok; }
    int skippedLines() const { return overlongLines + wordlessLines; }
};

namespace ListFile {
// A file gives at most as many words as the word list holds.
constexpr int maxWords = WordList::maxEntries;
// As many characters as the window shows whole, masked and as the
// solution, at the smallest size it draws a word: even 80 of the widest
// letters. The longest German words in real use are shorter.
constexpr int maxWordCharacters = 80;
// Sixteen code units per character, far more than a letter with its
// accents or an emoji takes; it keeps normalising a line quick, which
// takes time growing with the square of a line's length at worst.
constexpr qsizetype maxLineUnits = qsizetype{maxWordCharacters} * 16;
// Unicode's limit for text that is safe to normalise in pieces (its
// "stream-safe" form): no writing puts more marks on one letter, and
// normalising a longer run of marks takes time growing with its square.
constexpr int maxMarksInARow = 30;
// Far above any real list (a full list of maxWords words of a dozen
// letters takes some 400 KB, in UTF-16 twice that), and small enough that
// a file of any kind below it reads in a moment.
constexpr qint64 maxFileBytes = 2 * 1024 * 1024;
constexpr qint64 maxFileMebibytes = maxFileBytes / (1024 * 1024);
} // namespace ListFile

ListFileContent readListFile(const QString &path);
// The same for a path given in the file system's own bytes, such as a name
// that is not valid UTF-8.
ListFileContent readListFileAt(const QByteArray &nativePath);

// The same steps on a file's bytes already in memory.
ListFileContent readListText(QByteArrayView bytes);

// Steps 1 and 2 alone, for another file written like a list (an index of
// lists): take(line) for each line, empty ones left out, until it returns
// false.
void forEachListLine(QByteArrayView bytes, const std::function<bool(QString)> &take);
