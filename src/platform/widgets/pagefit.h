#pragma once

#include <QSize>

class QWidget;

// In a browser the page is the game's screen. Its windows keep their
// designed size in the toolkit's logical pixels, and the toolkit's own
// scaling makes one logical pixel as many of the page's as fill it: text,
// lines and pictures are drawn at that size, sharp, not blown up from a
// picture. Elsewhere (a desktop, Windows) the functions do nothing.
namespace pagefit {

// Takes a window's title bar away on a page, before it is first shown:
// the page's title carries its caption, and no tap on a title bar's close
// box can end the game or hide the window (Ende, the tick and Escape do).
void dropTitleBar(QWidget &window);

// Scales the page's screen so that a window of this logical size fills the
// page as far as its proportions allow, and anew whenever the page changes
// its size or the device turns, as the change of the screen's size is
// told. The first fit is made at once; a window placed by the screen's
// size is placed anew after the change has been told (a queued
// connection), when the screen has its new scale.
void fitScreenTo(QSize windowSize);

} // namespace pagefit
