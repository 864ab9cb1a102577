// Closing the game on SIGTERM, SIGINT and SIGHUP through a pipe read by the event loop.
#include "CloseOnSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/dialogs/MainWindow.h"

namespace app {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's end that the handler writes to; only one catcher lives at a time.
volatile sig_atomic_t g_writeEnd = -1;

// Async-signal-safe: one write, errno kept for whatever the signal interrupted.
void OnCaught(int)
{
    const int saved = errno;
    const char byte = 1;
    if (g_writeEnd >= 0)
        (void)!write(g_writeEnd, &byte, 1);
    errno = saved;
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

void CloseOnSignal::OnSignal()
{
    char bytes[64];
    while (read(m_pipe[0], bytes, sizeof bytes) > 0) {
    }
    // The close box's own path for the main window; the boxes open over it cannot all be closed
    // (a Yes/No box has no close), so every modal loop still running is ended as well.
    if (QWidget* window = platform::MainWindow())
        window->close();
    QCoreApplication::exit(0);
}

}  // namespace app
