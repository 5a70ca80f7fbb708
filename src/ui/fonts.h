#pragma once

#include <QFont>

// The windows' face: Liberation Sans, close to the classic MS Sans Serif in
// width, or the system's sans-serif where it is missing. Sizes are given
// in points at 96 dots per inch and set as pixel sizes.
QFont designFont(double points, bool bold = true, bool italic = false);
// The same face at a size in pixels, for a word drawn smaller than its
// field's designed size.
QFont designFontAtPixels(int pixels, bool bold = true, bool italic = false);
// The windows' face, regular, at the size the system sets its texts in:
// for the message boxes, which would otherwise take the system's default
// face (a typewriter face on a minimal system).
QFont messageBoxFont();
// Where the toolkit draws the title bars itself (Wayland), their font.
// Once the toolkit has started.
void setFontOfDrawnTitleBars();
