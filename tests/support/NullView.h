// A view that shows nothing and declines every offer: a game over it goes on for ever without
// running into debt, its throws meeting every kind of square, jail included.
#pragma once

#include "game/GameView.h"

class NullView final : public GameView {
public:
    void AddMessage(const std::string&) override {}
    void UpdateMoneyLabels(const MoneyLabels&) override {}
    bool AskYesNo(const std::string&, const std::string&, QuestionIcon) override { return false; }
    void ShowNotice(const std::string&, const std::string&, NoticeIcon) override {}
    void ShowDice(std::uint8_t, std::uint8_t) override {}
    void MoveChip(std::uint8_t, std::uint8_t) override {}
    void UpdateShopMarker(std::uint8_t, int) override {}
    void HideShopMarker(std::uint8_t) override {}
    void FillHoldingsList(const std::vector<HoldingsRow>&) override {}
    std::optional<std::string> SelectedRowText() const override { return std::nullopt; }
    void UpdateHoldingsButtons(const ButtonStates&) override {}
    Card ShowCard(const CardShowing& card) override { return card.draw(); }
};
