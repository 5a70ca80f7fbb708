#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QPaintDevice;

// How a label that shows the word sizes it. A word that fits the label's
// box at the designed size is drawn so; a longer one takes the room around
// the box, at the largest size from the long-word size down that holds it,
// and else the smallest size, where the label may have more room still
// (and lines may end within a word, if the label says so). What does not
// fit even there is cut off.
struct WordFieldSizes
{
    QSize box;
    QSize room;
    int designPixels = 0;
    int longWordPixels = 0;
    int smallestPixels = 0;
    bool breaksWithinWords = false;
};

// How a label that shows the word lays out its lines: wrapped at blanks,
// or wherever a line is full.
Qt::TextFlag wordWrapFlag(const WordFieldSizes &field);

// The size, in pixels of the design face, at which every sample fits,
// laid out as a label paints its text (from the top-left corner, wrapped
// as wordWrapFlag says). The samples are the widest forms the text takes.
int fittingPixelSize(const WordFieldSizes &field, const QStringList &samples, QPaintDevice *device);

// The masked word of a word at its widest: each character's pair holds
// whichever of "_" and the character is wider in the face at this size.
// Every state of the game is at most this wide, pair by pair, so a size
// that holds it holds the word from the first guess to the last.
QString widestMaskedWord(const QString &word, int pixels, QPaintDevice *device);
