// The crash note: a fixed buffer, written by a fatal-signal handler or a sanitizer's death callback.
#include "CrashNote.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "SoakAction.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#define ZALVORA_SOAK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define ZALVORA_SOAK_SANITIZED 1
#endif
#endif

#ifdef ZALVORA_SOAK_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace crash_note {

namespace {

char g_note[1024];

void WriteNote()
{
    const std::size_t length = std::strlen(g_note);
    if (length > 0 && ::write(STDERR_FILENO, g_note, length) < 0)
        return;
}

[[maybe_unused]] void OnFatalSignal(int signal)
{
    WriteNote();
    // The handler was installed to run once: the signal now does what it does by default.
    std::raise(signal);
}

}  // namespace

void Install()
{
#ifdef ZALVORA_SOAK_SANITIZED
    // The sanitizers handle the fatal signals themselves and call this before the process ends.
    __sanitizer_set_death_callback(WriteNote);
#else
    struct sigaction action = {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_RESETHAND;
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        sigaction(signal, &action, nullptr);
#endif
}

void Set(const char* soak, std::uint64_t seed, long action, const SoakAction& what)
{
    std::snprintf(g_note, sizeof g_note,
                  "\nthe %s soak died at seed %llu, action %ld (%s)\n"
                  "to run it again: make soak SOAK=%s SEED=%llu GAMES=1 ACTIONS=%ld\n",
                  soak, static_cast<unsigned long long>(seed), action, Describe(what).c_str(), soak,
                  static_cast<unsigned long long>(seed), action);
}

void Clear()
{
    g_note[0] = '\0';
}

}  // namespace crash_note
