// The player's mouse on a widget, sent through the window system as a real pointer's events come.
#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

// QTest's own widget overloads deliver their events to the widget itself, past the application's
// grabs and past controls that let the mouse through to what lies under them; these give the
// same press, release, move and double click to the widget's window at the widget's point, where
// Qt finds the receiver as it finds a player's. A null point is the widget's centre, as QTest has it.
namespace windowmouse {

// The widget's window and where the point of the widget lies in it.
struct WindowPoint {
    QWindow* window;
    QPoint pos;
};

inline WindowPoint InWindow(QWidget* widget, QPoint pos)
{
    QTEST_ASSERT(widget);
    if (pos.isNull())
        pos = widget->rect().center();
    QWindow* window = widget->window()->windowHandle();
    QTEST_ASSERT(window);
    return {window, window->mapFromGlobal(widget->mapToGlobal(pos))};
}

inline void Click(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}, QPoint pos = {})
{
    const WindowPoint at = InWindow(widget, pos);
    QTest::mouseClick(at.window, button, modifiers, at.pos);
}

inline void DoubleClick(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {},
                        QPoint pos = {})
{
    const WindowPoint at = InWindow(widget, pos);
    QTest::mouseDClick(at.window, button, modifiers, at.pos);
}

inline void Press(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}, QPoint pos = {})
{
    const WindowPoint at = InWindow(widget, pos);
    QTest::mousePress(at.window, button, modifiers, at.pos);
}

inline void Release(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}, QPoint pos = {})
{
    const WindowPoint at = InWindow(widget, pos);
    QTest::mouseRelease(at.window, button, modifiers, at.pos);
}

inline void Move(QWidget* widget, QPoint pos = {})
{
    const WindowPoint at = InWindow(widget, pos);
    QTest::mouseMove(at.window, at.pos);
}

}  // namespace windowmouse
