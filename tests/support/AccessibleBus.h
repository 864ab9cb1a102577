// What an assistive technology client does to a window's controls: the calls that the desktop's
// accessibility bus makes through Qt's accessibility interfaces, which no modal run stops.
#pragma once

class QAbstractItemView;
class QAccessibleInterface;
class QAction;
class QMenu;
class QObject;
class QWidget;

namespace bus {

// How long to wait for a button's press action to click it: Qt animates the click and gives it
// a tenth of a second later.
inline constexpr int kClickDelayMs = 150;

// The accessible interface of a control, or of an object that a widget draws (a square of the
// board), found as a client finds it: in the tree of the widget that holds it.
QAccessibleInterface* InterfaceOf(QObject* control);
// The control's press action (a button's, a square's); false when it offers none.
bool Press(QObject* control);
// The press action of the menu's entry for the action, whether the menu is open or not; false
// when the menu has no such entry or it offers no press.
bool PressMenuEntry(QMenu* menu, QAction* action);
// The toggle action of the first cell of the row, which selects or deselects the row; false
// when the row or its action is missing.
bool ToggleRow(QAbstractItemView* view, int row);
// Selects the row through the view's table interface; gives the interface's answer.
bool SelectRow(QAbstractItemView* view, int row);

}  // namespace bus
