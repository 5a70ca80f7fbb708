#pragma once

#include <QString>

// Every text the game shows in a message box. Parts of a prompt are joined
// by a carriage return and every prompt ends with one. What a screen reader
// says stands beside these, in spokentexts.h.
namespace GameTexts {

inline const QString kGameTitle = QStringLiteral("Riviridovov");
inline const QString kWindowTitle = QStringLiteral("RYF-Riviridovov");
inline const QString kLost = QStringLiteral("Du hast verloren!\r");
inline const QString kWon = QStringLiteral("Du hast gewonnen!\r");

inline const QString kHintTitle = QStringLiteral("T i p p");
inline const QString kHintPrefix = QStringLiteral("Das Wort enthält ein:  ");
inline const QString kNewWord = QStringLiteral("Neues Wort wurde ausgewählt!\r");
inline const QString kQuitTitle = QStringLiteral("Programmende");
inline const QString kQuitQuestion = QStringLiteral("Das Riviridovov jetzt beenden?\r");

inline const QString kListTitle = QStringLiteral("Wörterliste");
inline const QString kStartOver =
    QStringLiteral("Es wurden alle Wörter erraten,\rdie Liste beginnt nun von vorn!\r");

inline const QString kLoadErrorTitle = QStringLiteral("Ladefehler");
inline const QString kStartupListMissing =
    QStringLiteral("Datei 'ZARMEK.TXT' fehlt.\rVerwende Standardwörter!\r");
inline const QString kStartupListEmpty =
    QStringLiteral("Datei 'ZARMEK.TXT' enthält keine Wörter.\rVerwende Standardwörter!\r");

} // namespace GameTexts
