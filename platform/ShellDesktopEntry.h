// The desktop's application entries (.desktop files): finding one, reading it, and its Exec line
// written as the command that the registry's open key holds.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The keys of an entry's [Desktop Entry] group that opening a target needs, unescaped.
struct DesktopEntry {
    std::string path;
    std::string name;
    std::string icon;
    std::string exec;
};

// The file of a desktop file id ("firefox-esr.desktop") in the applications folders of the XDG
// data directories, the user's first; empty when there is none.
std::string FindDesktopFile(const std::string& desktopId);

// Reads an entry; nothing when the file cannot be read or has no [Desktop Entry] group.
std::optional<DesktopEntry> ReadDesktopEntry(const std::string& path);

// The entry's Exec line as a registered open command: the target's field code (%u, %U, %f, %F)
// becomes the placeholder %1, %i, %c and %k are filled from the entry, %% becomes a percent sign
// and the deprecated or unknown codes are dropped. The quoting of the line is kept as it is.
std::string RegisteredOpenCommand(const DesktopEntry& entry);

}  // namespace platform
