// CFortune: the Fortune dialog (template 164), "Фортуна", with one card of the Fortune deck.
#pragma once

#include "CardDialog.h"

// CFortune dlg(FortuneDraw, parent); dlg.m_header = "Фортуна Игрока 1:"; dlg.DoModal();
// then apply dlg.DrawnCard().
class CFortune : public CCardDialog {
    Q_OBJECT

public:
    explicit CFortune(std::function<Card()> draw, QWidget* parent = nullptr);
    ~CFortune() override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
