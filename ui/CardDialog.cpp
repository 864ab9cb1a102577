// The card dialogs: the draw in the initialisation, the data exchange, and the card given back.
#include "CardDialog.h"

#include <utility>

#include <QLabel>

#include "platform/dialogs/DataExchange.h"
#include "res/templates/DialogIds.h"

CCardDialog::CCardDialog(int templateId, std::function<Card()> draw, QWidget* parent)
    : CDialog(templateId, parent)
    , m_draw(std::move(draw))
{
}

CCardDialog::~CCardDialog() = default;

Card CCardDialog::DrawnCard() const
{
    return Card{m_text.toStdString(), m_result};
}

void CCardDialog::DoDataExchange(CDataExchange& dx)
{
    CDialog::DoDataExchange(dx);
    dx.Text(idc::kCardHeader, m_header);
    dx.Text(idc::kCardText, m_text);
}

bool CCardDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    const Card card = m_draw ? m_draw() : Card{};
    m_text = QString::fromStdString(card.text);
    UpdateData(false);
    m_result = card.amount;
    // A screen reader reads the card as the dialog comes up, and the card's text by the header
    // that stands over it.
    setAccessibleDescription(m_text);
    if (auto* header = qobject_cast<QLabel*>(GetDlgItem(idc::kCardHeader)))
        header->setBuddy(GetDlgItem(idc::kCardText));
    return true;
}

CFortune::CFortune(std::function<Card()> draw, QWidget* parent)
    : CCardDialog(dlg::kFortune, std::move(draw), parent)
{
}

CLottery::CLottery(std::function<Card()> draw, QWidget* parent)
    : CCardDialog(dlg::kLottery, std::move(draw), parent)
{
}
