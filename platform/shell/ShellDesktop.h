// The shell, registry and launcher of the freedesktop.org desktop.
#pragma once

#include <memory>

#include "platform/shell/Shell.h"

namespace platform {

// Opening a target is xdg-open's job. The registry holds two keys: ".htm" is the desktop file
// id of the default text/html handler (xdg-mime query default text/html) and
// "<id>\shell\open\command" is that entry's Exec line as a registered command, for an entry the
// game can start: an application's, not hidden, not one for a terminal, whose TryExec program is
// there. A command line is split by the desktop entry quoting rules and its program started
// directly, never through a shell, so nothing in a target or a command is interpreted by one; a
// bare program name is looked up in PATH's absolute folders, a relative path is refused.
//
// The opener and a started command are the player's (StartForPlayer): they outlive the game. The
// opener's exit is still read within its patience, and while the opener of a target runs, another
// open of that target starts no second one. The query is the game's own (StartHelper) and ends
// with it; the entry is looked up and read on a pool thread, and its answer comes back through
// the event loop.
class ShellDesktop final : public Shell {
public:
    // How long an open waits for the opener before it counts as started, and how long the
    // desktop may take to name its web page handler.
    explicit ShellDesktop(int openerPatienceMs = 5000, int queryPatienceMs = 5000);
    ~ShellDesktop() override;

    void ShellExecuteOpen(const std::string& target, OpenDone done) override;
    void RegQueryDefault(const std::string& subkey, QueryDone done) override;
    std::intptr_t WinExec(const std::string& commandLine) override;

private:
    struct Openers;

    int m_openerPatienceMs;
    int m_queryPatienceMs;
    std::shared_ptr<Openers> m_openers;
};

}  // namespace platform
