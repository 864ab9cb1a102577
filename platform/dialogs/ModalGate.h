// The modal gate: a window's commands refused while a box or dialog is open over the window.
#pragma once

#include <QAbstractButton>
#include <QObject>
#include <functional>

class QAbstractItemView;
class QWidget;

// A modal run stops the mouse and the keyboard of every other window, as the dialog platform's
// disabled owner window does, and the controls keep their look. The accessibility bus is not
// stopped: a screen reader presses a button or selects a list row by calling the control itself.
// So a window connects its commands through this gate, which refuses them while it is blocked.
namespace platform {

// Whether a modal window other than the widget's own window is open, blocking the widget.
bool IsBlockedByModal(const QWidget& widget);

// Runs command on each click of the button, unless a modal window blocks the window now or
// blocked it when the click's press came. The bus's press action clicks the button a tenth of a
// second after the press (an animated click), when the box may have closed; the click is refused
// all the same, and the button does not stay drawn down under the box meanwhile.
void ConnectUnblockedClick(QAbstractButton* button, QWidget* window, std::function<void()> command);

// A press on the accessibility bus of a control that offers one: it returns at once, as a
// button's does, and click runs from the event loop, in context (which it dies with). Refused
// while a modal window blocks gated (the control, or the window a popup of its own belongs to),
// both when the press comes and when the click would run: a dialog the click opens must not run
// inside the bus's call, and a box open meanwhile refuses it as it refuses the mouse.
void QueueBusPress(const QWidget& gated, QObject* context, std::function<void()> click);

// Connects signal of sender to handler of the window, which runs only while no modal window
// blocks the window. The window, not the sender, is asked: a sender may be a window of its own,
// such as the popup of the system menu.
template <typename Sender, typename Signal, typename Window, typename... Args>
QMetaObject::Connection ConnectUnblocked(Sender* sender, Signal signal, Window* window,
                                         void (Window::*handler)(Args...))
{
    return QObject::connect(sender, signal, window, [window, handler](Args... args) {
        if (!IsBlockedByModal(*window))
            (window->*handler)(args...);
    });
}

// Puts back, at once, every change of the view's selection made while a modal window blocks the
// view: the bus selects a row through the view's selection model, which nothing stands in
// front of (a tree widget keeps the selection model it was built with). The signals of the
// change and of its undoing both come while the window is blocked, so a gated handler sees
// neither, and the view is repainted only after both. The window changes its lists only in its
// own handlers, which do not run meanwhile either.
void KeepSelectionWhileBlocked(QAbstractItemView& view);

}  // namespace platform
