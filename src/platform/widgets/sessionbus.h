#pragma once

// The desktop's session bus, which the toolkit's accessibility bridge asks
// for the bus of assistive technology. The game uses a bus that is there
// and never starts one.
namespace SessionBus {

// Before the toolkit starts. Where the environment names no session bus
// and no user bus of the login is running, D-Bus would start a bus of its
// own for the display (dbus-launch): it writes into the home folder, makes
// the start wait where that fails, and outlives the game. This leaves no
// bus to start instead. The game needs a session bus only for assistive
// technology, and a desktop with a screen reader names its session bus.
void useOnlyARunningBus();

} // namespace SessionBus
