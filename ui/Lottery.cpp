// CLottery: template 163 and its data exchange.
#include "Lottery.h"

#include <utility>

#include "platform/DataExchange.h"
#include "res/templates/DialogIds.h"

CLottery::CLottery(std::function<Card()> draw, QWidget* parent)
    : CCardDialog(dlg::kLottery, std::move(draw), parent)
{
}

CLottery::~CLottery() = default;

void CLottery::DoDataExchange(CDataExchange& dx)
{
    CCardDialog::DoDataExchange(dx);
    dx.Text(idc::kCardHeader, m_header);
    dx.Text(idc::kCardText, m_text);
}
