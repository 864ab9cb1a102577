// The rules soak's view: the screen kept as plain data, answered by the random player.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Interaction.h"
#include "Screen.h"
#include "game/Game.h"
#include "game/GameView.h"

class RandomPlayer;

class RulesView final : public GameView {
public:
    explicit RulesView(RandomPlayer& player);

    void AddMessage(const std::string& line) override;
    void UpdateMoneyLabels(const MoneyLabels& labels) override;
    bool AskYesNo(const std::string& text, const std::string& caption, QuestionIcon icon) override;
    void ShowNotice(const std::string& text, const std::string& caption, NoticeIcon icon) override;
    void ShowDice(std::uint8_t first, std::uint8_t second) override;
    void MoveChip(std::uint8_t from, std::uint8_t to) override;
    void UpdateShopMarker(std::uint8_t index, int bitmap) override;
    void HideShopMarker(std::uint8_t index) override;
    void FillHoldingsList(const std::vector<HoldingsRow>& rows) override;
    std::optional<std::string> SelectedRowText() const override;
    void UpdateHoldingsButtons(const ButtonStates& buttons) override { m_screen.buttons = buttons; }
    Card ShowCard(const CardShowing& card) override;

    // The player's side of the list and its buttons.
    void SelectRow(std::size_t row);
    void ClearSelection();
    int SelectedRow() const;
    const ButtonStates& Buttons() const { return m_screen.buttons; }

    std::vector<Interaction> TakeInteractions();
    // The screen as the calls have left it, kept up to date call by call.
    const Screen& Look() const { return m_screen; }

private:
    void Fault(std::string fault);

    RandomPlayer& m_player;
    Screen m_screen;
    std::optional<std::size_t> m_selected;
    std::vector<Interaction> m_interactions;
};
