#pragma once

#include <QByteArrayView>
#include <QString>

// Decoding of list files. Classic lists are Windows-1252, one byte per
// character; lists written on current systems are often UTF-8, and a
// Windows editor's "Unicode" is UTF-16 with a byte-order mark. A line of an
// 8-bit file is taken as UTF-8 only when it is valid UTF-8, so every line
// of a classic list beyond ASCII reads as before (its umlauts are no valid
// UTF-8), ASCII reads alike either way, and a list that mixes the two
// reads each line right.

QString decodeWindows1252(QByteArrayView bytes);

// One line of an 8-bit file: UTF-8 exactly as it stands when it is valid
// UTF-8 (a byte-order mark in it is a character like any other here; the
// reader drops the one that starts a file itself), else Windows-1252.
QString decodeEightBitLine(QByteArrayView line);

// UTF-16 as a file holds it after its mark: an unpaired surrogate, and a
// last byte without its partner, are broken characters and become the
// replacement character U+FFFD.
QString decodeUtf16(QByteArrayView bytes, bool littleEndian);
