#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>

// Decoding of list files. Classic lists are Windows-1252, one byte per
// character; lists written on current systems are often UTF-8, and a
// Windows editor's "Unicode" is UTF-16 with a byte-order mark. A line of an
// 8-bit file is taken as UTF-8 only when it is valid UTF-8 and holds at
// least one non-ASCII character, so plain ASCII and every 1252 line read as
// before, and a list that mixes the two reads each line right.

QString decodeWindows1252(QByteArrayView bytes);

// True when bytes are valid UTF-8 holding a non-ASCII character.
bool isNonAsciiUtf8(QByteArrayView bytes);

// UTF-8 exactly as it stands: a byte-order mark is a character like any
// other here (the reader drops the one that starts a file itself).
QString decodeUtf8(QByteArrayView bytes);

// UTF-16 code units as a file holds them: an unpaired surrogate (a broken
// character) becomes the replacement character U+FFFD.
QString decodeUtf16Units(QStringView units);

// Follows UTF-8 validity over a byte stream fed in pieces of any size.
class Utf8Validator
{
public:
    void feed(QByteArrayView bytes);
    // Valid UTF-8 so far and no sequence left open.
    bool isCompleteAndValid() const { return m_valid && m_pending == 0; }
    bool sawNonAscii() const { return m_sawNonAscii; }

private:
    bool m_valid = true;
    bool m_sawNonAscii = false;
    int m_pending = 0;            // continuation bytes still expected
    std::uint8_t m_lowest = 0x80; // allowed range of the next continuation byte
    std::uint8_t m_highest = 0xBF;
};
