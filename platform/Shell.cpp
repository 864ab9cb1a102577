// The shell in use: the desktop's, or a test's put in its place.
#include "Shell.h"

#include "ShellDesktop.h"

namespace platform {

namespace {

Shell* g_replacement = nullptr;

}  // namespace

Shell& CurrentShell()
{
    static ShellDesktop desktop;
    return g_replacement != nullptr ? *g_replacement : desktop;
}

Shell* SetShell(Shell* shell)
{
    Shell* previous = g_replacement;
    g_replacement = shell;
    return previous;
}

}  // namespace platform
