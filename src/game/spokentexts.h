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

// The information window's web address.
inline const QString kWebAddress = QStringLiteral("Im Internet: %1");

// The file list.
inline const QString kFileList = QStringLiteral("Wörterlisten");

// The news of a turn, told whatever has the focus, in one sentence. A guess:
// the letter, hit or miss, then the word as it now stands or, once the game
// is over, the word that was sought.
inline const QString kHit = QStringLiteral("%1: Treffer.");
inline const QString kMiss = QStringLiteral("%1: kein Treffer, %2 von %3 Fehlversuchen.");
// A letter guessed before, guessed again.
inline const QString kRepeatedHit = QStringLiteral("%1: schon geraten, Treffer.");
inline const QString kRepeatedMiss =
    QStringLiteral("%1: schon geraten, kein Treffer, %2 von %3 Fehlversuchen.");
inline const QString kWordNow = QStringLiteral("Wort: %1.");
inline const QString kWordSought = QStringLiteral("Das Wort war: %1.");
// A game begins.
inline const QString kNewWord = QStringLiteral("Neues Wort, %1 Zeichen.");
// The file list shown, hidden, or a list loaded from it.
inline const QString kFileListShown = QStringLiteral("Wörterlisten gezeigt, %1.");
inline const QString kFileListHidden = QStringLiteral("Wörterlisten ausgeblendet.");
inline const QString kListLoaded = QStringLiteral("Wörterliste %1 geladen, %2.");
inline const QString kOneFile = QStringLiteral("1 Datei");
inline const QString kFiles = QStringLiteral("%1 Dateien");
inline const QString kOneWord = QStringLiteral("1 Wort");
inline const QString kWords = QStringLiteral("%1 Wörter");

// In a browser, where the game itself tells a screen reader what a box
// offers: its one button, or its buttons and the chosen one.
inline const QString kOneButton = QStringLiteral("Knopf %1.");
inline const QString kButtons = QStringLiteral("Knöpfe %1, gewählt ist %2.");
inline const QString kButtonNamesSeparator = QStringLiteral(" und ");

} // namespace SpokenTexts
