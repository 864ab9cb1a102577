// The player's real pointer and keys on the X display, through the XTEST extension (xdotool), so
// that grabs and the window manager's key bindings act on them as on a desktop.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class QWidget;

class XInput {
public:
    // Finds xdotool before a test's own PATH hides it.
    XInput();

    bool Available() const;
    // A left click at the centre of widget, the pointer moved there first.
    void ClickAt(QWidget* widget) const;
    // Moves the pointer to a point of the screen, in device-independent pixels.
    void MoveTo(const QPoint& global) const;
    // Presses and lets go a key combination in xdotool's names ("shift+F10", "Menu", "Escape"),
    // the key itself by the keycode that has it unshifted in the display's keymap.
    void Key(const QString& keys) const;

private:
    void Run(const QStringList& arguments) const;

    QString m_xdotool;
};
