// Template 102: the main window. The window places every control itself, in pixels around the
// board, when it starts (CZalvoraDlg::LayoutControls): the template gives them no places. The
// controls stand in id order, which is also the tab order.
#include "Templates.h"

#include "DialogIds.h"

namespace templates {

using namespace style;

namespace {

// A control of the template that its window places.
DialogControl Unplaced(int id, ControlKind kind, const char* text, std::uint32_t controlStyle, int resource = 0)
{
    return {id, kind, text, 0, 0, 0, 0, controlStyle, 0, resource};
}

}  // namespace

const DialogTemplate& MainWindow()
{
    static const DialogTemplate dialog{
        dlg::kMainWindow,
        "Компьютерная Зальвора",
        392, 177,
        "MS Sans Serif", 8,
        WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | DS_SETFONT,
        WS_EX_APPWINDOW,
        {
            Unplaced(idc::kMessageList, ControlKind::ListBox, "",
                     WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOSEL | LBS_NOINTEGRALHEIGHT),
            Unplaced(idc::kTurnGroup, ControlKind::GroupBox, "Ход", 0),
            Unplaced(idc::kDie1, ControlKind::Static, "", SS_BITMAP, 157),
            Unplaced(idc::kDie2, ControlKind::Static, "", SS_BITMAP, 160),
            Unplaced(idc::kThrowButton, ControlKind::PushButton, "Бросить", 0),
            Unplaced(idc::kPlayer1Group, ControlKind::GroupBox, "Игрок 1", 0),
            Unplaced(idc::kCash1Label, ControlKind::Static, "Static", SS_LEFT),
            Unplaced(idc::kHoldings1Label, ControlKind::Static, "Static", SS_LEFT),
            Unplaced(idc::kPlayer2Group, ControlKind::GroupBox, "Игрок 2 (компьютер)", 0),
            Unplaced(idc::kCash2Label, ControlKind::Static, "Static", SS_LEFT),
            Unplaced(idc::kHoldings2Label, ControlKind::Static, "Static", SS_LEFT),
            Unplaced(idc::kHoldingsList, ControlKind::ListView, "List1",
                     WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL),
            Unplaced(idc::kSellButton, ControlKind::PushButton, "Продать", WS_TABSTOP),
            Unplaced(idc::kMortgageButton, ControlKind::PushButton, "Заложить", WS_TABSTOP),
            Unplaced(idc::kAddShopButton, ControlKind::PushButton, "+ магазин", WS_TABSTOP),
            Unplaced(idc::kRemoveShopButton, ControlKind::PushButton, "- магазин", WS_TABSTOP),
        },
    };
    return dialog;
}

}  // namespace templates
