// Dialog templates by number.
#include "res/DialogTemplate.h"

#include "DialogIds.h"
#include "Templates.h"

const DialogTemplate* LoadDialogTemplate(int number)
{
    switch (number) {
    case dlg::kAboutBox: return &templates::AboutBox();
    case dlg::kMainWindow: return &templates::MainWindow();
    case dlg::kCompInfo: return &templates::CompInfo();
    case dlg::kLottery: return &templates::Lottery();
    case dlg::kFortune: return &templates::Fortune();
    default: return nullptr;
    }
}
