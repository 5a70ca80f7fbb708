#pragma once

#include <QtGlobal>

// The kinds of system the game is built for, where the toolkit's own names
// say too much: it counts a browser (WebAssembly) as Unix too, and a Unix
// desktop's runtime folder, session bus and choice of window system have no
// meaning there.
#if defined(Q_OS_UNIX) && !defined(Q_OS_WASM)
#define ZARMEK_UNIX_DESKTOP 1
#else
#define ZARMEK_UNIX_DESKTOP 0
#endif
