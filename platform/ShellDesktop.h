// The shell, registry and launcher of the freedesktop.org desktop.
#pragma once

#include "Shell.h"

namespace platform {

// Opening a target is xdg-open's job. The registry holds two keys: ".htm" is the desktop file
// id of the default text/html handler (xdg-mime query default text/html) and
// "<id>\shell\open\command" is that entry's Exec line as a registered command. A command line
// is split by the desktop entry quoting rules and its program started directly, never through a
// shell, so nothing in a target or a command is interpreted by one.
class ShellDesktop final : public Shell {
public:
    std::intptr_t ShellExecuteOpen(const std::string& target, int showCommand) override;
    long RegQueryDefault(const std::string& subkey, std::string& value) override;
    std::intptr_t WinExec(const std::string& commandLine, int showCommand) override;
};

}  // namespace platform
