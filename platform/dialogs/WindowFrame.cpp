// The modelled classic frame of top-level windows.
#include "platform/dialogs/WindowFrame.h"

#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>

#include "platform/dialogs/WindowProperties.h"
#include "res/DialogTemplate.h"

namespace platform {

namespace {

constexpr int kSizingBorder = 4;  // a resizable frame (WS_THICKFRAME)
constexpr int kDialogBorder = 3;  // a fixed dialog frame
constexpr int kCaptionHeight = 19;

// The frame around the client area of a window with the given style bits.
QMargins FrameMargins(std::uint32_t windowStyle)
{
    const int border = HasStyle(windowStyle, style::WS_THICKFRAME) ? kSizingBorder : kDialogBorder;
    const int caption = HasStyle(windowStyle, style::WS_CAPTION) ? kCaptionHeight : 0;
    return {border, border + caption, border, border};
}

// Where an outer rectangle wanted at `wanted` lies inside the work area: moved in along each axis
// on which it fits, and otherwise with its top or left edge no further out than the area's.
int IntoWorkArea(int wanted, int extent, int areaStart, int areaExtent)
{
    if (extent <= areaExtent)
        return std::clamp(wanted, areaStart, areaStart + areaExtent - extent);
    return std::max(wanted, areaStart);
}

// Puts a window back out of a state its frame has no box for, once the desktop has put it there.
class StateRefusal final : public QObject {
public:
    StateRefusal(QWidget* window, Qt::WindowStates refused)
        : QObject(window)
        , m_window(window)
        , m_refused(refused)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::WindowStateChange &&
            (m_window->windowState() & m_refused) != 0) {
            // Not inside the change itself, which Qt is still carrying out.
            QMetaObject::invokeMethod(
                this, [this] { m_window->setWindowState(m_window->windowState() & ~m_refused); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* m_window;
    Qt::WindowStates m_refused;
};

}  // namespace

QRect GetWindowRect(const QWidget* window)
{
    if (!window->isWindow())
        return {window->mapToGlobal(QPoint(0, 0)), window->size()};
    // The desktop's own frame may differ; the position is where the desktop put the frame.
    const QMargins frame = FrameMargins(GetWindowStyle(window));
    return {window->pos(), window->size().grownBy(frame)};
}

void MoveWindow(QWidget* window, const QRect& rect)
{
    if (!window->isWindow()) {
        window->setGeometry(rect);
        return;
    }
    const QMargins frame = FrameMargins(GetWindowStyle(window));
    const QRect area = window->screen()->availableGeometry();
    window->move(IntoWorkArea(rect.x(), rect.width(), area.x(), area.width()),
                 IntoWorkArea(rect.y(), rect.height(), area.y(), area.height()));
    window->resize(rect.size().shrunkBy(frame));
}

void RefuseWindowStates(QWidget* window, Qt::WindowStates refused)
{
    if (refused != Qt::WindowNoState)
        new StateRefusal(window, refused);
}

}  // namespace platform
