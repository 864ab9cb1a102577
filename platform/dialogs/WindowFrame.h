// The classic window frame: the outer rectangle of a top-level window modelled as its client
// area plus a sizing (or dialog) border and a caption, so that a program's arithmetic on its
// outer rectangle holds on any desktop.
#pragma once

#include <QRect>
#include <Qt>

class QWidget;

namespace platform {

// The outer rectangle in screen coordinates: for a top-level window, its position with the
// modelled frame around its client area; for a control, its rectangle on the screen.
QRect GetWindowRect(const QWidget* window);

// A top-level window: rect is the outer rectangle on the screen, and the client area becomes
// rect less the frame; the window is kept inside the work area of its screen (the desktop's
// panels left out), moved in as little as it takes. A control: rect is in its parent's client
// coordinates.
void MoveWindow(QWidget* window, const QRect& rect);

// A top-level window whose frame has no maximise (or minimise) box is put back at once when the
// desktop maximises (or minimises) it anyway: some window managers (openbox) offer both to every
// window whatever its hints say, and minimise a box's owner with the box.
void RefuseWindowStates(QWidget* window, Qt::WindowStates refused);

}  // namespace platform
