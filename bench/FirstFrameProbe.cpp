// The first-frame probe: an application-wide event filter that waits for a window's first paint.
#include "FirstFrameProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

class FirstFrameWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (m_seen || event->type() != QEvent::Paint || window == nullptr || !window->isWindow())
            return false;
        m_seen = true;
        // The paint event comes before the frame is flushed to the window; what runs next on the
        // event loop comes after it.
        QTimer::singleShot(0, this, [window] {
            const char* spawned = std::getenv("ZALVORA_BENCH_SPAWNED_NS");
            const long long since = spawned != nullptr ? MonotonicNs() - std::atoll(spawned) : -1;
            std::printf("first-frame-ns %lld size %dx%d\n", since, window->width(), window->height());
            std::fflush(stdout);
            window->close();
        });
        return false;
    }

private:
    bool m_seen = false;
};

}  // namespace

void WatchFirstFrame()
{
    QCoreApplication::instance()->installEventFilter(new FirstFrameWatcher(QCoreApplication::instance()));
}

bool BenchWindowSize(int& width, int& height)
{
    const char* size = std::getenv("ZALVORA_BENCH_SIZE");
    if (size == nullptr || std::sscanf(size, "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "ZALVORA_BENCH_SIZE must give the window's size as WxH\n");
        return false;
    }
    return true;
}
