// The words of the one line for each display Qt could not open, as the terminal's other messages
// are, in English: the display named, and why it failed where that can be told.
#pragma once

#include <string>

namespace app {

// An X display that Qt could not open: none given, a screen its server lacks, or no answer.
std::string XDisplayFailed(const std::string& display);
// An X display that has not answered in time.
std::string XDisplaySilent(const std::string& display);
// The Wayland compositor, by the socket the Wayland client library looks for, from WAYLAND_DISPLAY
// and XDG_RUNTIME_DIR.
std::string WaylandDisplayFailed();

}  // namespace app
