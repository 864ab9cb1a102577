// The end of the game when the process is asked to end (SIGTERM, SIGINT, SIGHUP): the game closes
// as from its close box, so that the helpers it started end with it, and within a deadline.
#pragma once

#include <QObject>
#include <csignal>

class QSocketNotifier;

namespace app {

// While it lives, the three signals are caught by a handler that only writes a byte to a pipe of
// its own; the event loop reads the byte and closes the main window, and every box open over it.
class CloseOnSignal final : public QObject {
public:
    explicit CloseOnSignal(QObject* parent = nullptr);
    ~CloseOnSignal() override;
    CloseOnSignal(const CloseOnSignal&) = delete;
    CloseOnSignal& operator=(const CloseOnSignal&) = delete;

private:
    void OnSignal();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
    struct sigaction m_previous[3] = {};
};

// From the first of the three signals the process has two seconds to end of itself, whatever its
// event loop waits on (a display that stopped answering); then the signal ends it as if nothing
// had caught it. Lives across the whole run, the application's own end included.
class EndDeadline final {
public:
    EndDeadline();
    ~EndDeadline();
    EndDeadline(const EndDeadline&) = delete;
    EndDeadline& operator=(const EndDeadline&) = delete;

private:
    struct sigaction m_previous = {};
};

}  // namespace app
