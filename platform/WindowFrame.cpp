// The modelled classic frame of top-level windows.
#include "WindowFrame.h"

#include <QWidget>

#include "WindowProperties.h"
#include "res/DialogTemplate.h"

namespace platform {

QMargins FrameMargins(std::uint32_t windowStyle)
{
    const int border = HasStyle(windowStyle, style::WS_THICKFRAME) ? kSizingBorder : kDialogBorder;
    const int caption = HasStyle(windowStyle, style::WS_CAPTION) ? kCaptionHeight : 0;
    return {border, border + caption, border, border};
}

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
