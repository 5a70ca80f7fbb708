#pragma once

// The windows' face where the system does not have it. Windows has no
// Liberation Sans, and its own text engine (GDI, under Wine too) draws
// the face's small sizes wrongly: at 11 pixels an exclamation mark is not
// drawn at all and bold comes out regular. So the Windows game carries the
// face, regular, bold and bold italic (the styles its windows use), and
// draws text with the toolkit's FreeType engine, as on Linux. Elsewhere
// the system's own face and engine serve, and these do nothing.
namespace ShippedFace {

// Before the toolkit starts: the text engine that draws the carried face,
// unless the player chose a window system (QT_QPA_PLATFORM) with options
// of their own.
void chooseTextEngine();

// Once the toolkit has started: makes the carried faces known to it.
// False, and said on the error output, where one of them cannot be read
// (the game then draws in the system's sans-serif face).
bool addCarriedFaces();

} // namespace ShippedFace
