#pragma once

#include "game/game.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>

// One character of a word or a hint as a screen reader is told it: a
// capital with "groß", a blank and the marks speech would misread by name,
// any other as the player sees it.
QString spokenCharacter(QStringView character);

// The characters of the word as a screen reader is told them, each as
// spokenCharacter() names it, a run of hidden ones as one count of gaps.
QStringList spokenCharacters(const Game &game);

// A message box's prompt in words for a screen reader: the marks and short
// forms of its shown text said as words (the hint's character by name, the
// singular or plural of the skipped lines, "Megabyte"), its lines as
// sentences. A prompt of no known form is said as shown.
QString spokenPrompt(const QString &prompt);

// The tallies with their captions (as shown, "Gewonnen:" ...) and the
// misses the running game still allows, in one sentence.
QString spokenStanding(const Game &game, const QString &wonCaption, const QString &lostCaption,
                       const QString &hintsCaption);

// A tally as said: its caption (as shown, "Gewonnen:"), without the colon,
// and its count.
QString spokenTally(const QString &caption, int count);

// What a screen reader is told of the game as it goes on: what the event at
// hand did (a guess, the choice of a list) and what changed since it was
// last told (a new word, the file list shown or hidden), in one sentence.
// The window asks before each message box, so the player hears what the box
// is about, and once the event is handled.
class SpokenNews
{
public:
    explicit SpokenNews(const Game &game) : m_game(game) {}

    // The event at hand is a guess of letter, or the choice of a list. Told
    // before the guess, so that a letter guessed before is told as such.
    void guessing(QChar letter);
    void choosingList(const QString &name) { m_chosenList = name; }

    // The news since the last call, or nothing; then it counts as told.
    QString sinceLastTold();
    // The same, the last time for the event at hand.
    QString atEventEnd();

private:
    const Game &m_game;
    // What the listener knows.
    std::uint64_t m_toldGame = 0;
    int m_toldMisses = 0;
    bool m_toldFileListShown = false;
    // What the event at hand is.
    QChar m_guess;
    bool m_guessedBefore = false;
    QString m_chosenList;
};
