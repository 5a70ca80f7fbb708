#pragma once

#include <QString>

// Every text a screen reader says for the game, beside the texts it shows
// (gametexts.h). A %1, %2 ... is filled in where the text is said.
namespace SpokenTexts {

// The letter board and its letters.
inline const QString kBoard = QStringLiteral("Buchstaben");
inline const QString kGuessedLetter = QStringLiteral("%1, schon geraten");

// The masked word: its length, then each character, a hidden one as a gap.
inline const QString kMaskedWord = QStringLiteral("Gesuchtes Wort, %1 Zeichen: %2");
inline const QString kGap = QStringLiteral("Lücke");
inline const QString kBlank = QStringLiteral("Leerzeichen");
inline const QString kCharacterSeparator = QStringLiteral(", ");

// The drawing: the misses so far out of the loss limit.
inline const QString kDrawing = QStringLiteral("Galgen: %1 von %2 Fehlversuchen");
inline const QString kFigureFreed = QStringLiteral(", die Figur ist befreit");

// The file list.
inline const QString kFileList = QStringLiteral("Wörterlisten");

} // namespace SpokenTexts
