// fontconfig's start on a thread of its own.
#include "platform/look/FontConfigLoader.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <mutex>
#include <thread>

namespace platform {

namespace {

// The thread is joined at the latest when the process ends.
struct Loader {
    ~Loader()
    {
        if (thread.joinable())
            thread.join();
    }
    std::mutex mutex;
    std::thread thread;
    bool started = false;
};

Loader& TheLoader()
{
    static Loader loader;
    return loader;
}

}  // namespace

void StartLoadingFontConfig()
{
    Loader& loader = TheLoader();
    const std::lock_guard lock(loader.mutex);
    if (loader.started)
        return;
    loader.started = true;
    // A thread's first allocation gives it a malloc arena of its own, and what fontconfig keeps
    // would hold that arena's pages for the whole run; one arena for the process keeps a start's
    // memory what it is with one thread.
    mallopt(M_ARENA_MAX, 1);
    // fontconfig makes its configuration current atomically: should Qt ask for it first after
    // all, one of the two loads is thrown away, and both callers see the same one.
    loader.thread = std::thread([] { FcInit(); });
}

void WaitForFontConfig()
{
    Loader& loader = TheLoader();
    const std::lock_guard lock(loader.mutex);
    if (loader.thread.joinable())
        loader.thread.join();
}

}  // namespace platform
