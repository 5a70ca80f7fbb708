#pragma once

#include <QString>

// Every text a screen reader says for the game, beside the texts it shows
// (gametexts.h). A %1, %2 ... is filled in where the text is said.
//
// A screen reader's speech reads some marks aloud at its usual punctuation
// level (a colon as "Doppelpunkt", brackets, a hyphen as "Strich") and
// leaves others unsaid (an apostrophe, a full stop ending a sentence).
// So these texts hold no mark but the comma and the full stop, which are
// heard as pauses, and a mark of a word or a hint is said by its name.
namespace SpokenTexts {

// The letter board and its letters.
inline const QString kBoard = QStringLiteral("Buchstaben");
inline const QString kGuessedLetter = QStringLiteral("%1, schon geraten");

// The masked word: its length, then its characters, a run of hidden ones
// as a count of gaps.
inline const QString kMaskedWord = QStringLiteral("Gesuchtes Wort, %1 Zeichen, %2");
inline const QString kGap = QStringLiteral("Lücke");
inline const QString kGaps = QStringLiteral("%1 Lücken");
inline const QString kCharacterSeparator = QStringLiteral(", ");
// A character of a word or a hint: a capital, and the marks that speech
// reads by a level of its own or not at all, by name.
inline const QString kCapital = QStringLiteral("groß %1");
inline const QString kBlank = QStringLiteral("Leerzeichen");
inline const QString kApostrophe = QStringLiteral("Apostroph");
inline const QString kHyphen = QStringLiteral("Bindestrich");
inline const QString kFullStop = QStringLiteral("Punkt");
inline const QString kComma = QStringLiteral("Komma");
inline const QString kExclamationMark = QStringLiteral("Ausrufezeichen");
inline const QString kQuestionMark = QStringLiteral("Fragezeichen");

// The drawing: the misses so far out of the loss limit.
inline const QString kDrawing = QStringLiteral("Galgen, %1 von %2 Fehlversuchen");
inline const QString kFigureFreed = QStringLiteral(", die Figur ist befreit");
// A tally: its caption, without the colon it shows, and its number.
inline const QString kTally = QStringLiteral("%1 %2");

// The information window's web address.
inline const QString kWebAddress = QStringLiteral("Im Internet, %1");

// The file list.
inline const QString kFileList = QStringLiteral("Wörterlisten");

// The news of a turn, told whatever has the focus, in one sentence. A guess:
// hit or miss first, then the letter; then the word as it now stands or,
// once the game is over, first of all the word that was sought.
inline const QString kHit = QStringLiteral("Treffer, %1.");
inline const QString kMiss = QStringLiteral("Kein Treffer, %1, %2 von %3 Fehlversuchen.");
// A letter guessed before, guessed again.
inline const QString kRepeatedHit = QStringLiteral("Treffer, %1, schon geraten.");
inline const QString kRepeatedMiss =
    QStringLiteral("Kein Treffer, %1, schon geraten, %2 von %3 Fehlversuchen.");
// The word as it now stands, a sentence of its own after the guess.
inline const QString kWordNow = QStringLiteral("%1.");
inline const QString kWordSought = QStringLiteral("Das Wort war %1.");
// A game begins.
inline const QString kNewWord = QStringLiteral("Neues Wort, %1 Zeichen.");
// The file list shown, and how the keyboard reaches it; hidden, or a list
// loaded from it.
inline const QString kFileListShown =
    QStringLiteral("Wörterlisten gezeigt, %1, mit Tab nach dem Knopf Tipp.");
inline const QString kFileListHidden = QStringLiteral("Wörterlisten ausgeblendet.");
inline const QString kListLoaded = QStringLiteral("Wörterliste %1 geladen, %2.");
inline const QString kOneFile = QStringLiteral("1 Datei");
inline const QString kFiles = QStringLiteral("%1 Dateien");
inline const QString kOneWord = QStringLiteral("1 Wort");
inline const QString kWords = QStringLiteral("%1 Wörter");

// The standing, told on request: the tallies with their captions, then the
// misses the running game still allows.
inline const QString kStanding = QStringLiteral("%1, %2, %3. Noch %4.");
inline const QString kOneMissLeft = QStringLiteral("1 Fehlversuch");
inline const QString kMissesLeft = QStringLiteral("%1 Fehlversuche");

// A message box's text in words, where its shown form has marks or short
// forms that speech reads badly.
inline const QString kHint = QStringLiteral("Das Wort enthält ein %1.");
inline const QString kOneLineSkipped =
    QStringLiteral("1 Zeile mit mehr als %1 Zeichen oder ohne Wort wurde übersprungen.");
inline const QString kLinesSkipped =
    QStringLiteral("%1 Zeilen mit mehr als %2 Zeichen oder ohne Wort wurden übersprungen.");
inline const QString kListTooLarge = QStringLiteral("Datei %1 ist größer als %2 Megabyte.");

// In a browser, where the game itself tells a screen reader what a box
// offers: its one button, or its buttons and the chosen one.
inline const QString kOneButton = QStringLiteral("Knopf %1.");
inline const QString kButtons = QStringLiteral("Knöpfe %1, gewählt ist %2.");
inline const QString kButtonNamesSeparator = QStringLiteral(" und ");

} // namespace SpokenTexts
