// Template 102: the main window. The positions here are provisional; the window lays itself out
// in pixels when it starts. The controls stand in id order, which is also the tab order.
#include "Templates.h"

#include "DialogIds.h"

namespace templates {

using namespace style;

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
            {idc::kMessageList, ControlKind::ListBox, "", 7, 128, 378, 42,
             WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOSEL | LBS_NOINTEGRALHEIGHT},
            {idc::kTurnGroup, ControlKind::GroupBox, "Ход", 280, 7, 105, 60, 0},
            {idc::kDie1, ControlKind::Static, "", 290, 17, 21, 20, SS_BITMAP, 0, 157},
            {idc::kDie2, ControlKind::Static, "", 345, 17, 21, 20, SS_BITMAP, 0, 160},
            {idc::kThrowButton, ControlKind::PushButton, "Бросить", 315, 47, 40, 14, 0},
            {idc::kPlayer1Group, ControlKind::GroupBox, "Игрок 1", 280, 70, 105, 26, 0},
            {idc::kCash1Label, ControlKind::Static, "Static", 287, 79, 90, 8, SS_LEFT},
            {idc::kHoldings1Label, ControlKind::Static, "Static", 287, 87, 90, 8, SS_LEFT},
            {idc::kPlayer2Group, ControlKind::GroupBox, "Игрок 2 (компьютер)", 280, 98, 105, 26, 0},
            {idc::kCash2Label, ControlKind::Static, "Static", 287, 107, 90, 8, SS_LEFT},
            {idc::kHoldings2Label, ControlKind::Static, "Static", 287, 115, 90, 8, SS_LEFT},
            {idc::kHoldingsList, ControlKind::ListView, "List1", 7, 7, 160, 80,
             WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL},
            {idc::kSellButton, ControlKind::PushButton, "Продать", 7, 108, 75, 14, WS_TABSTOP},
            {idc::kMortgageButton, ControlKind::PushButton, "Заложить", 92, 108, 75, 14, WS_TABSTOP},
            {idc::kAddShopButton, ControlKind::PushButton, "+ магазин", 7, 91, 75, 14, WS_TABSTOP},
            {idc::kRemoveShopButton, ControlKind::PushButton, "- магазин", 92, 91, 75, 14, WS_TABSTOP},
        },
    };
    return dialog;
}

}  // namespace templates
