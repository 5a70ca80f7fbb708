#pragma once

// The desktop's session bus, which the toolkit's accessibility bridge asks
// for the bus of assistive technology. The game uses a bus that is there
// and never starts one.
namespace SessionBus {

// Before the toolkit starts. Where the environment names no session bus
// and no user bus of the login is running, D-Bus would start a bus of its
// own for the display (dbus-launch): it writes into the home folder, makes
// the start wait where that fails, and outlives the game. This leaves no
// bus to start instead.
void useOnlyARunningBus();

// After the toolkit has started, before the first window. Without a
// session bus the accessibility bus can still be found where the X server
// names it, as the accessibility bridge does not look there then.
void findAccessibilityBusWithoutSessionBus();

} // namespace SessionBus
