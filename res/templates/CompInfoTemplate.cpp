// Template 129: the square information dialog.
#include "Templates.h"

#include "DialogIds.h"

namespace templates {

using namespace style;

const DialogTemplate& CompInfo()
{
    static const DialogTemplate dialog{
        dlg::kCompInfo,
        "Информация о компании",
        254, 138,
        "MS Sans Serif", 8,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        0,
        {
            {kIdOk, ControlKind::PushButton, "угу", 197, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {kStaticId, ControlKind::Static, "Название продукта:", 15, 31, 88, 8, SS_LEFT},
            {kStaticId, ControlKind::Static, "Компания:", 15, 43, 88, 8, SS_LEFT},
            {kStaticId, ControlKind::Static, "Владелец:", 15, 55, 88, 8, SS_LEFT},
            {kStaticId, ControlKind::Static, "Цена:", 15, 67, 88, 8, SS_LEFT},
            {kStaticId, ControlKind::Static, "Магазины:", 15, 79, 88, 8, SS_LEFT},
            {idc::kProduct, ControlKind::Static, "Static", 127, 31, 120, 8, SS_LEFT},
            {idc::kCompany, ControlKind::Static, "Static", 127, 43, 120, 8, SS_LEFT},
            {idc::kOwner, ControlKind::Static, "Static", 127, 55, 120, 8, SS_LEFT},
            {idc::kPrice, ControlKind::Static, "Static", 127, 67, 120, 8, SS_LEFT},
            {idc::kShops, ControlKind::Static, "Static", 127, 79, 120, 8, SS_LEFT},
            {idc::kMortgaged, ControlKind::Static, "Заложено", 92, 97, 35, 8, SS_LEFT},
        },
    };
    return dialog;
}

}  // namespace templates
