// The shell, the registry and the launcher that a hyperlink opens its target with, behind one seam.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Results of the shell's open and of the launcher: above 32 means success, anything else is one
// of the error codes below, the same numbers for both, so that one table of texts explains
// either failure. A program started here chooses its own window state.
inline constexpr std::intptr_t kShellSuccess = 42;
inline constexpr std::intptr_t kErrorOutOfResources = 0;
inline constexpr std::intptr_t kSeErrFileNotFound = 2;
inline constexpr std::intptr_t kSeErrPathNotFound = 3;
inline constexpr std::intptr_t kSeErrAccessDenied = 5;
inline constexpr std::intptr_t kSeErrOutOfMemory = 8;
inline constexpr std::intptr_t kErrorBadFormat = 11;
inline constexpr std::intptr_t kSeErrShare = 26;
inline constexpr std::intptr_t kSeErrAssocIncomplete = 27;
inline constexpr std::intptr_t kSeErrDdeTimeout = 28;
inline constexpr std::intptr_t kSeErrDdeFail = 29;
inline constexpr std::intptr_t kSeErrDdeBusy = 30;
inline constexpr std::intptr_t kSeErrNoAssoc = 31;
inline constexpr std::intptr_t kSeErrDllNotFound = 32;

// The one test of success for both: a result above 32. A negative number is no handle of a
// started program, so it is a failure like any code, not a huge success.
constexpr bool ShellSucceeded(std::intptr_t result)
{
    return result > 32;
}

// Registry status codes.
inline constexpr long kErrorSuccess = 0;
inline constexpr long kErrorFileNotFound = 2;
inline constexpr long kErrorNotEnoughMemory = 8;  // the value would be too large to use

// The registry key whose default value is the class name of web pages, and the key below a
// class that holds the command registered to open it.
inline constexpr const char* kWebPageKey = ".htm";
inline constexpr const char* kOpenCommandKey = "\\shell\\open\\command";

// The answers of the shell's two slow steps. The desktop asks other programs for them, so they
// arrive later, from the event loop, and the window goes on answering input meanwhile; each is
// called exactly once.
using OpenDone = std::function<void(std::intptr_t result)>;
using QueryDone = std::function<void(long status, const std::string& value)>;

class Shell {
public:
    virtual ~Shell() = default;

    // Opens target ("open" verb, no parameters, no directory) with whatever the desktop has for
    // it, and tells done the result: above 32 on success, an error code otherwise.
    virtual void ShellExecuteOpen(const std::string& target, OpenDone done) = 0;

    // Reads the default value of a key under the classes root: kWebPageKey holds the class name
    // of web pages, the class followed by kOpenCommandKey the command registered to open them,
    // with %1 standing for the target. Tells done kErrorSuccess and the value, or a status and an
    // empty value.
    virtual void RegQueryDefault(const std::string& subkey, QueryDone done) = 0;

    // Starts a command line: its first word is the program, the rest its arguments. Gives a result
    // above 32 once the program has started, an error code otherwise; never waits for it to end.
    virtual std::intptr_t WinExec(const std::string& commandLine) = 0;
};

// The shell in use: the desktop's, unless a test has put its own in place.
Shell& CurrentShell();

// The desktop's own shell (ShellDesktop), made on first use and kept for the process.
Shell& DesktopShell();

// Puts shell in place of the one in use and gives the one it replaces; null restores the
// desktop's. The caller keeps ownership.
Shell* SetShell(Shell* shell);

}  // namespace platform
