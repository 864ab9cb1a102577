// A dialog template as data: caption, size in dialog units, font, style, and its controls.
#pragma once

#include <cstdint>
#include <vector>

// The dialog platform's style bits that the templates use.
namespace style {
inline constexpr std::uint32_t WS_POPUP = 0x80000000u;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000u;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000u;
inline constexpr std::uint32_t WS_BORDER = 0x00800000u;
inline constexpr std::uint32_t WS_VSCROLL = 0x00200000u;
inline constexpr std::uint32_t WS_HSCROLL = 0x00100000u;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000u;
inline constexpr std::uint32_t WS_THICKFRAME = 0x00040000u;
inline constexpr std::uint32_t WS_GROUP = 0x00020000u;
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000u;  // on a window, not a control
inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000u;  // on a window, not a control
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000u;
inline constexpr std::uint32_t DS_SETFONT = 0x0040u;
inline constexpr std::uint32_t DS_MODALFRAME = 0x0080u;
inline constexpr std::uint32_t WS_EX_DLGMODALFRAME = 0x0001u;
inline constexpr std::uint32_t WS_EX_APPWINDOW = 0x00040000u;
inline constexpr std::uint32_t WS_EX_CLIENTEDGE = 0x0200u;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x0001u;
inline constexpr std::uint32_t SS_LEFT = 0x0000u;
inline constexpr std::uint32_t SS_CENTER = 0x0001u;
inline constexpr std::uint32_t SS_RIGHT = 0x0002u;
inline constexpr std::uint32_t SS_ICON = 0x0003u;
inline constexpr std::uint32_t SS_BITMAP = 0x000Eu;
inline constexpr std::uint32_t SS_TYPEMASK = 0x001Fu;
inline constexpr std::uint32_t SS_NOPREFIX = 0x0080u;
inline constexpr std::uint32_t SS_NOTIFY = 0x0100u;
inline constexpr std::uint32_t SS_CENTERIMAGE = 0x0200u;
inline constexpr std::uint32_t ES_CENTER = 0x0001u;
inline constexpr std::uint32_t ES_MULTILINE = 0x0004u;
inline constexpr std::uint32_t ES_AUTOVSCROLL = 0x0040u;
inline constexpr std::uint32_t ES_READONLY = 0x0800u;
inline constexpr std::uint32_t LBS_NOINTEGRALHEIGHT = 0x0100u;
inline constexpr std::uint32_t LBS_NOSEL = 0x4000u;
inline constexpr std::uint32_t LVS_REPORT = 0x0001u;
inline constexpr std::uint32_t LVS_SINGLESEL = 0x0004u;
}  // namespace style

enum class ControlKind {
    PushButton,  // BS_DEFPUSHBUTTON in style marks the default button
    GroupBox,
    Static,      // SS_* in style: text (left, centred, right), icon or bitmap
    ListBox,
    ListView,
    Edit,
};

// One control: id (0xFFFF for the unnamed statics), kind, text, rectangle in dialog units.
// For an icon or bitmap static, resource is the picture's number and text is empty.
struct DialogControl {
    int id;
    ControlKind kind;
    const char* text;
    int x, y, cx, cy;
    std::uint32_t style;
    std::uint32_t exStyle = 0;
    int resource = 0;
};

struct DialogTemplate {
    int id;
    const char* caption;
    int cx, cy;  // dialog units
    const char* font;
    int pointSize;
    std::uint32_t style;
    std::uint32_t exStyle;
    std::vector<DialogControl> controls;  // in template order, which is the tab order
};

// The platform's own control ids that templates use: the unnamed statics, and the OK and
// Cancel buttons, whose ids are also the results they end their dialog with.
inline constexpr int kStaticId = 0xFFFF;
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// The template with the given number, or null.
const DialogTemplate* LoadDialogTemplate(int number);
