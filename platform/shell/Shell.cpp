// The shell in use: the desktop's, or a test's put in its place.
#include "platform/shell/Shell.h"

namespace platform {

namespace {

Shell* g_replacement = nullptr;

}  // namespace

Shell& CurrentShell()
{
    return g_replacement != nullptr ? *g_replacement : DesktopShell();
}

Shell* SetShell(Shell* shell)
{
    Shell* previous = g_replacement;
    g_replacement = shell;
    return previous;
}

}  // namespace platform
