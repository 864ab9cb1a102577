// What the dialog platform keeps with every window: its control id and its style bits; and its
// window text, which the widget itself holds, and how it shows on each kind of control.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace platform {

// The control id; 0 for a window that has none.
int GetDlgCtrlID(const QWidget* window);
void SetDlgCtrlID(QWidget* window, int id);
// The first control of dialog (a direct child) with the id, or null.
QWidget* GetDlgItem(const QWidget* dialog, int id);

// Whether the style bits hold every bit of flags.
constexpr bool HasStyle(std::uint32_t bits, std::uint32_t flags)
{
    return (bits & flags) == flags;
}

// The style bits (style:: constants of res/DialogTemplate.h). A text static without SS_NOTIFY is
// transparent to the mouse, as on the platform; giving it SS_NOTIFY makes it take clicks (a
// picture static is always transparent). A framed control (a list or an edit) takes the edges its
// bits give (ClassicStyle).
std::uint32_t GetWindowStyle(const QWidget* window);
void SetWindowStyle(QWidget* window, std::uint32_t style);
std::uint32_t GetWindowExStyle(const QWidget* window);
void SetWindowExStyle(QWidget* window, std::uint32_t exStyle);

// The window text, which the widget holds. A text static shows it as it is (no text of the game
// has a mnemonic); push buttons and group boxes show it as their label; an edit shows it as its
// content; a picture, a list box and a list view keep it without showing it.
QString GetWindowText(const QWidget* window);
void SetWindowText(QWidget* window, const QString& text);

}  // namespace platform
