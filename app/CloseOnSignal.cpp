// Closing the game on SIGTERM, SIGINT and SIGHUP through a pipe read by the event loop.
#include "CloseOnSignal.h"

#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/dialogs/MainWindow.h"

namespace app {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

constexpr unsigned kEndSeconds = 2;

// The pipe's end that the handler writes to; only one catcher lives at a time.
volatile sig_atomic_t g_writeEnd = -1;
// Whether an EndDeadline lives, and the first signal caught while it does.
volatile sig_atomic_t g_deadlineLives = 0;
volatile sig_atomic_t g_ending = 0;

// Async-signal-safe: one write, errno kept for whatever the signal interrupted.
void OnCaught(int signal)
{
    const int saved = errno;
    const char byte = 1;
    if (g_writeEnd >= 0)
        (void)!write(g_writeEnd, &byte, 1);
    if (g_deadlineLives != 0 && g_ending == 0) {
        g_ending = signal;
        alarm(kEndSeconds);
    }
    errno = saved;
}

// The deadline has passed: the signal asked for is given its default action, which ends the process.
void OnDeadline(int)
{
    const int signal = g_ending;
    if (signal == 0)
        return;
    std::signal(signal, SIG_DFL);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signal);
    sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
    raise(signal);
    _exit(128 + signal);
}

}  // namespace

CloseOnSignal::CloseOnSignal(QObject* parent)
    : QObject(parent)
{
    if (pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    g_writeEnd = m_pipe[1];
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CloseOnSignal::OnSignal);
    struct sigaction caught {};
    caught.sa_handler = OnCaught;
    sigemptyset(&caught.sa_mask);
    caught.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &caught, &m_previous[i]);
}

CloseOnSignal::~CloseOnSignal()
{
    if (m_pipe[0] < 0)
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &m_previous[i], nullptr);
    g_writeEnd = -1;
    close(m_pipe[0]);
    close(m_pipe[1]);
}

EndDeadline::EndDeadline()
{
    struct sigaction deadline {};
    deadline.sa_handler = OnDeadline;
    sigemptyset(&deadline.sa_mask);
    sigaction(SIGALRM, &deadline, &m_previous);
    g_ending = 0;
    g_deadlineLives = 1;
}

EndDeadline::~EndDeadline()
{
    g_deadlineLives = 0;
    alarm(0);
    g_ending = 0;
    sigaction(SIGALRM, &m_previous, nullptr);
}

void CloseOnSignal::OnSignal()
{
    char bytes[64];
    while (read(m_pipe[0], bytes, sizeof bytes) > 0) {
    }
    platform::EndMainWindow();
}

}  // namespace app
