// CLottery: the Lottery dialog (template 163), "Лотерея", with one winning ticket.
#pragma once

#include "CardDialog.h"

// CLottery dlg(LotteryDraw, parent); dlg.m_header = "Лотерея для Игрока 1:"; dlg.DoModal();
// then add dlg.DrawnCard().amount to the cash.
class CLottery : public CCardDialog {
    Q_OBJECT

public:
    explicit CLottery(std::function<Card()> draw, QWidget* parent = nullptr);
    ~CLottery() override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
