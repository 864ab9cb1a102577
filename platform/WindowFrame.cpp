// The modelled classic frame of top-level windows.
#include "WindowFrame.h"

#include <QMargins>
#include <QWidget>
#include <cstdint>

#include "WindowProperties.h"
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
    window->move(rect.topLeft());
    window->resize(rect.size().shrunkBy(frame));
}

}  // namespace platform
