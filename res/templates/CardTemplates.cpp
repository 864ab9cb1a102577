// Templates 164 (Fortune) and 163 (Lottery): the same dialog under two captions.
#include "Templates.h"

#include "DialogIds.h"

namespace templates {

using namespace style;

namespace {

DialogTemplate CardDialog(int number, const char* caption)
{
    return {
        number,
        caption,
        186, 95,
        "MS Sans Serif", 8,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        0,
        {
            {kIdOk, ControlKind::PushButton, "угу", 129, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {idc::kCardHeader, ControlKind::Static, "Static", 7, 10, 116, 8, SS_LEFT | WS_GROUP},
            {idc::kCardText, ControlKind::Edit, "", 7, 24, 172, 64,
             ES_MULTILINE | ES_CENTER | ES_READONLY | ES_AUTOVSCROLL | WS_BORDER | WS_TABSTOP,
             WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME},
        },
    };
}

}  // namespace

const DialogTemplate& Fortune()
{
    static const DialogTemplate dialog = CardDialog(dlg::kFortune, "Фортуна");
    return dialog;
}

const DialogTemplate& Lottery()
{
    static const DialogTemplate dialog = CardDialog(dlg::kLottery, "Лотерея");
    return dialog;
}

}  // namespace templates
