#pragma once

#include <QChar>
#include <QString>

// The text rules of the game. Case pairs are those of the German letter
// board: A-Z with a-z and Ä Ö Ü with ä ö ü; ß has no capital partner. This
// is deliberately not Unicode case folding (which would turn ß into "ss").
namespace german {

// True for the thirty letters of the board, as capital or small letter.
bool isBoardLetter(QChar c);

// The small form of a board letter (A -> a, Ä -> ä, ß -> ß); any other
// character is returned unchanged.
QChar smallForm(QChar c);

// The board letter that a typed character stands for (a -> A, ä -> Ä,
// ß and the capital sharp s -> ß), or a null QChar when it is none.
QChar boardLetterForTyped(QChar c);

// True when some character of text equals letter or its small form.
bool containsLetterIgnoringCase(const QString &text, QChar letter);

// The decimal number at the start of text: leading blanks are skipped, an
// optional sign is read, then digits; no digits give 0. Saturates instead
// of overflowing.
qint64 leadingNumber(const QString &text);

// A tally text raised by one: its leading number plus 1, as plain digits.
QString raisedTally(const QString &tally);

} // namespace german
