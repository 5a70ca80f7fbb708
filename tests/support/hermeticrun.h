#pragma once

// Makes this test process independent of the machine it runs on, before
// anything of the toolkit starts: a home folder of its own (removed at the
// end), a runtime folder, one locale, no session bus, the offscreen platform
// unless one was chosen, and none of the desktop's scaling, font resolution,
// style or theme settings. A test that wants a scale factor names it in
// ZARMEK_TEST_SCALE_FACTOR. ctest's own environment for each test cannot do
// this for the tests GoogleTest's discovery adds: it passes one property
// value, not a list.
void makeTestRunHermetic();
