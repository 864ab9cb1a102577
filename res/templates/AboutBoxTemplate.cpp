// Template 100: the About box.
#include "Templates.h"

#include <string>

#include "AboutTexts.h"
#include "DialogIds.h"

namespace templates {

using namespace style;

const DialogTemplate& AboutBox()
{
    static const std::string mailLabel = std::string(about::kMailLabelPrefix) + about::kEmail;
    static const DialogTemplate dialog{
        dlg::kAboutBox,
        "Об игре...",
        233, 74,
        "MS Sans Serif", 8,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        0,
        {
            {kStaticId, ControlKind::Static, "", 11, 17, 20, 20, SS_ICON, 0, 128},
            {kStaticId, ControlKind::Static, about::kTitle, 40, 10, 93, 8,
             SS_LEFT | WS_GROUP | SS_NOPREFIX},
            {kStaticId, ControlKind::Static, about::kNotice, 40, 34, 146, 8, SS_LEFT | WS_GROUP},
            {kIdOk, ControlKind::PushButton, "угу", 176, 7, 50, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
            {idc::kVersion, ControlKind::Static, "версия 1.0", 57, 21, 93, 8, SS_LEFT | SS_NOPREFIX},
            {idc::kMailLink, ControlKind::Static, mailLabel.c_str(), 40, 46, 106, 8, SS_LEFT},
            {idc::kHomePageLink, ControlKind::Static, about::kHomePage, 40, 58, 117, 8, SS_LEFT},
        },
    };
    return dialog;
}

}  // namespace templates
