// The watch over the Qt application's start: Qt's fatal word about its platforms becomes the
// program's one line and status 1, and a display that does not answer is given up on.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace app {

// Takes from the environment what a run of this program found before it started itself again on
// X; call it first of all, while the process has one thread, so that no helper inherits it.
void TakeEarlierStart();

// Lives while the application is made, one at a time. Qt's messages about the platforms it could
// not open are kept, not printed; when Qt gives up, the program ends with one line saying what was
// tried. When the start has not ended within two seconds, the platform Qt waits on is named; or,
// where that is not X and an X display is given, the program starts once more on X.
class StartWatch {
public:
    StartWatch(int argc, char** argv);
    ~StartWatch();
    StartWatch(const StartWatch&) = delete;
    StartWatch& operator=(const StartWatch&) = delete;

    // The application has been made: the deadline is off, and Qt's messages go where they went before.
    void Started();

private:
    void WaitForTheStart();

    std::mutex m_mutex;
    std::condition_variable m_over;
    bool m_started = false;
    std::thread m_deadline;
};

}  // namespace app
