#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QPaintDevice;

// How a label that shows the word sizes it. A word that fits the label's
// box at the designed size is drawn so; a longer one
// takes the room around the box, at the largest size from the long-word
// size down that holds it, and never below the smallest size, where what
// still does not fit is cut off.
struct WordFieldSizes
{
    QSize box;
    QSize room;
    int designPixels = 0;
    int longWordPixels = 0;
    int smallestPixels = 0;
};

// The size, in pixels of the design face, at which every sample fits,
// laid out as a label paints its text (from the top-left corner, wrapped
// at blanks). The samples are the widest forms the text takes.
int fittingPixelSize(const WordFieldSizes &field, const QStringList &samples, QPaintDevice *device);

// The masked word of a word at its widest: each character's pair holds
// whichever of "_" and the character is wider in the face at this size.
// Every state of the game is at most this wide, pair by pair, so a size
// that holds it holds the word from the first guess to the last.
QString widestMaskedWord(const QString &word, int pixels, QPaintDevice *device);
