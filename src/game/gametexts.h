#pragma once

#include <QString>

// Every text the game shows in a message box: the fixed ones, and those
// about a list file, built from its name as shown (in quotes, shortened
// where long; filled in at once with any other value, so that a "%2" in a
// name stays as it is). Parts of a prompt are joined by a carriage return
// and every part ends with one. What a screen reader says stands beside these, in
// spokentexts.h.
namespace GameTexts {

inline const QString kGameTitle = QStringLiteral("Riviridovov");
inline const QString kWindowTitle = QStringLiteral("RYF-Riviridovov");
inline const QString kLost = QStringLiteral("Du hast verloren!\r");
inline const QString kWon = QStringLiteral("Du hast gewonnen!\r");

inline const QString kHintTitle = QStringLiteral("T i p p");
inline const QString kHint = QStringLiteral("Das Wort enthält ein:  %1\r");
inline QString hint(const QString &character)
{
    return kHint.arg(character);
}
inline const QString kNewWord = QStringLiteral("Neues Wort wurde ausgewählt!\r");
inline const QString kQuitTitle = QStringLiteral("Programmende");
inline const QString kQuitQuestion = QStringLiteral("Das Riviridovov jetzt beenden?\r");

inline const QString kListTitle = QStringLiteral("Wörterliste");
inline const QString kStartOver =
    QStringLiteral("Es wurden alle Wörter erraten,\rdie Liste beginnt nun von vorn!\r");

// A list file that cannot be used: why, then what is played instead.
inline const QString kLoadErrorTitle = QStringLiteral("Ladefehler");
inline QString startUpListMissing(const QString &quotedName)
{
    return QStringLiteral("Datei %1 fehlt.\r").arg(quotedName);
}
inline QString listNotFound(const QString &quotedName)
{
    return QStringLiteral("Datei %1 wurde nicht gefunden.\r").arg(quotedName);
}
inline QString listNotARegularFile(const QString &quotedName)
{
    return QStringLiteral("%1 ist keine gewöhnliche Datei.\r").arg(quotedName);
}
inline QString listCannotBeOpened(const QString &quotedName)
{
    return QStringLiteral("Datei %1 kann nicht geöffnet werden.\r").arg(quotedName);
}
inline QString listReadError(const QString &quotedName)
{
    return QStringLiteral("Datei %1 konnte nicht gelesen werden.\r").arg(quotedName);
}
inline const QString kListTooLarge = QStringLiteral("Datei %1 ist größer als %2 MiB.\r");
inline QString listTooLarge(const QString &quotedName, qint64 mebibytes)
{
    return kListTooLarge.arg(quotedName, QString::number(mebibytes));
}
inline QString listNotAnswering(const QString &quotedName)
{
    return QStringLiteral("Datei %1 antwortet nicht.\r").arg(quotedName);
}
inline QString listHoldsNoWords(const QString &quotedName)
{
    return QStringLiteral("Datei %1 enthält keine Wörter.\r").arg(quotedName);
}
inline const QString kUsingBuiltInWords = QStringLiteral("Verwende Standardwörter!\r");
inline const QString kFormerListKept =
    QStringLiteral("Die bisherige Wörterliste bleibt erhalten!\r");

// What a list's reading left out.
inline QString listHoldsMoreWords(const QString &quotedName, int maxWords)
{
    return QStringLiteral("Datei %1 enthält mehr als %2 Wörter.\rVerwendet werden die "
                          "ersten %2!\r")
        .arg(quotedName, QString::number(maxWords));
}
inline const QString kLinesSkipped =
    QStringLiteral("%1 Zeile(n) mit mehr als %2 Zeichen oder ohne Wort wurden übersprungen.\r");
inline QString linesSkipped(int lines, int maxCharacters)
{
    return kLinesSkipped.arg(lines).arg(maxCharacters);
}

} // namespace GameTexts
