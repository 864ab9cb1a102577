// CFortune: template 164 and its data exchange.
#include "Fortune.h"

#include <utility>

#include "platform/DataExchange.h"
#include "res/templates/DialogIds.h"

// Passes the draw to CCardDialog, which calls it as the dialog opens; the data exchange runs the
// base's part before its own.
CFortune::CFortune(std::function<Card()> draw, QWidget* parent)
    : CCardDialog(dlg::kFortune, std::move(draw), parent)
{
}

CFortune::~CFortune() = default;

void CFortune::DoDataExchange(CDataExchange& dx)
{
    CCardDialog::DoDataExchange(dx);
    dx.Text(idc::kCardText, m_text);
    dx.Text(idc::kCardHeader, m_header);
}
