#pragma once

#include "words/wordlist.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Reading a word-list file: one word per line, a line ends at CR LF, CR or
// LF, empty lines are skipped. A file that starts with a UTF-16 byte-order
// mark is UTF-16; otherwise each line is UTF-8 or Windows-1252 on its own
// (see listfiledecoder.h), and a UTF-8 mark at the start is dropped. Every
// word is normalised to NFC. A line that holds no board letter, or a
// control character, is no word and is skipped, as is a line of more than
// maxWordCharacters characters (as a player sees them: grapheme clusters).
//
// Only regular files of at most maxFileBytes are read; the reading never
// blocks on a FIFO or device, always closes the file, and its time and
// memory stay bounded whatever the file holds.
struct ListFileContent
{
    enum class Status {
        Read,           // the words below are the file's words
        Missing,        // no file of that name
        NotRegularFile, // a folder, FIFO, device or socket
        CannotOpen,     // exists but may not be opened (rights, locks)
        ReadError,      // opened, but reading failed part-way
        TooLarge,       // larger than maxFileBytes: refused unread
    };

    Status status = Status::Read;
    std::vector<QString> words;    // in file order
    bool moreThanMaxWords = false; // only the first maxWords were kept
    int overlongLines = 0;         // lines of more than maxWordCharacters, skipped
    int wordlessLines = 0;         // lines without a board letter or with a control

    bool ok() const { return status == Status::Read; }
    int skippedLines() const { return overlongLines + wordlessLines; }
};

namespace ListFile {
// A file gives at most as many words as the word list holds.
constexpr int maxWords = WordList::maxEntries;
constexpr int maxWordCharacters = 1000;
// Far above any real list (a full list of maxWords words of a dozen
// letters takes some 400 KB, in UTF-16 twice that), and small enough that
// a file of any kind below it reads in a moment.
constexpr qint64 maxFileBytes = 16 * 1024 * 1024;
constexpr qint64 maxFileMebibytes = maxFileBytes / (1024 * 1024);
} // namespace ListFile

ListFileContent readListFile(const QString &path);
// The same for a path given in the file system's own bytes, such as a name
// that is not valid UTF-8.
ListFileContent readListFileAt(const QByteArray &nativePath);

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
    enum class Encoding { Undecided, EightBit, Utf16LittleEndian, Utf16BigEndian };

    void decideEncoding(bool atEnd);
    void feedBytes(const char *p, const char *end);
    template <typename Unit>
    void splitLines(const Unit *p, const Unit *end, std::basic_string<Unit> &line);
    template <typename Unit>
    void endLine(std::basic_string<Unit> &line);
    // Each non-empty line becomes a word or is counted as skipped.
    void judgeLine(std::string_view line);
    void judgeDecoded(std::string_view line, unsigned classes);
    void judgeLine(std::u16string_view line);
    template <typename MakeText>
    void judgeCounted(std::size_t characters, bool boardLetter, MakeText makeText);
    // True when the code points decide the line without NFC: over-long
    // for sure, or without a board letter that could stand alone.
    bool settledWithoutNfc(std::u32string_view codePoints);
    void judgeText(QString text);
    void take(QString word);

    Encoding m_encoding = Encoding::Undecided;
    std::string m_head; // the first bytes, until they tell the encoding

    // The line being read when it runs on beyond a piece, up to a bound; a
    // longer one is only scanned to its end. Which buffer holds it depends
    // on the encoding.
    std::string m_line;
    std::u16string m_units;
    std::u16string m_pieceUnits; // a UTF-16 piece as code units
    std::u32string m_codePoints; // the line being judged, when it needs them
    // Whether a code point joins a board letter next to it, as the grapheme
    // rules answered when it was first met there: a byte per code point, in
    // blocks made as they are needed.
    std::vector<std::unique_ptr<std::uint8_t[]>> m_letterNeighbours;
    bool m_lineTooLong = false;
    bool m_afterCarriageReturn = false;
    bool m_hasOddByte = false; // UTF-16: the first byte of a unit not yet complete
    char m_oddByte = 0;

    bool m_full = false;
    std::vector<QString> m_words;
    int m_overlong = 0;
    int m_wordless = 0;
};
