// CCardDialog: the draw in the initialisation, and the card it gives back.
#include "CardDialog.h"

#include <utility>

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

bool CCardDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    const Card card = m_draw ? m_draw() : Card{};
    m_text = QString::fromStdString(card.text);
    UpdateData(false);
    m_result = card.amount;
    return true;
}
