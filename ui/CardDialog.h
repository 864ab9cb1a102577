// The card dialogs: CCardDialog shows a header line and a card drawn as the dialog opens, in its
// read-only edit; CFortune and CLottery are it over the Fortune and the Lottery templates.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "game/Card.h"
#include "platform/dialogs/Dialog.h"

// The caller gives the draw (the game's DrawCard over its deck and random seam) and sets the
// header; the draw runs in the dialog's initialisation, so the card depends on the moment the
// dialog opens. However the dialog is closed, DrawnCard() is the card to apply:
// CFortune dlg(draw, parent); dlg.m_header = "Фортуна Игрока 1:"; dlg.DoModal(); dlg.DrawnCard().
class CCardDialog : public CDialog {
    Q_OBJECT

public:
    ~CCardDialog() override;

    // The card drawn; if the dialog could not be created, nothing was drawn and it is a card
    // with no text that changes nothing.
    Card DrawnCard() const;

    QString m_header;  // control 1006
    QString m_text;    // control 1020

protected:
    CCardDialog(int templateId, std::function<Card()> draw, QWidget* parent);

    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    std::function<Card()> m_draw;
    std::int32_t m_result = 0;
};

// The Fortune dialog (template 164), "Фортуна".
class CFortune final : public CCardDialog {
    Q_OBJECT

public:
    explicit CFortune(std::function<Card()> draw, QWidget* parent = nullptr);
};

// The Lottery dialog (template 163), "Лотерея".
class CLottery final : public CCardDialog {
    Q_OBJECT

public:
    explicit CLottery(std::function<Card()> draw, QWidget* parent = nullptr);
};
