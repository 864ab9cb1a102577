// The screen as the rules see it: the named view operations, and the three things read back
// (the Yes/No answer, the card drawn and the selected row of the holdings list).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Card.h"

// The four money label texts, in the order they are rewritten: player 1's cash and holdings,
// then player 2's.
struct MoneyLabels {
    std::string cash1;
    std::string holdings1;
    std::string cash2;
    std::string holdings2;
    friend bool operator==(const MoneyLabels&, const MoneyLabels&) = default;
};

// One row of the holdings list: the texts of its four columns.
struct HoldingsRow {
    std::string product;
    std::string shops;
    std::string price;
    std::string income;
    friend bool operator==(const HoldingsRow&, const HoldingsRow&) = default;
};

enum class QuestionIcon { None, Question };
enum class NoticeIcon { None, Exclamation };

enum class CardKind { Fortune, Lottery };

// Which of the holdings buttons are enabled for a square, and the mortgage button's label.
// The mortgage button itself is always enabled.
struct ButtonStates {
    bool sell = false;
    bool addShop = false;
    bool removeShop = false;
    std::string mortgageLabel;
    friend bool operator==(const ButtonStates&, const ButtonStates&) = default;
};

// A card to show. The dialog of its kind draws the card when it opens, by calling draw, shows
// its caption, the header and the card's text, and gives the card drawn back when the player
// closes it.
struct CardShowing {
    CardKind kind;
    std::string header;
    std::function<Card()> draw;
};

class GameView {
public:
    virtual ~GameView() = default;

    // Appends a line to the message log and makes it the current (last) line.
    virtual void AddMessage(const std::string& line) = 0;
    virtual void UpdateMoneyLabels(const MoneyLabels& labels) = 0;
    // A modal Yes/No box owned by the main window; true for Yes.
    virtual bool AskYesNo(const std::string& text, const std::string& caption, QuestionIcon icon) = 0;
    // A modal box with one OK button.
    virtual void ShowNotice(const std::string& text, const std::string& caption, NoticeIcon icon) = 0;
    // Face values 1..6 of the first and second die.
    virtual void ShowDice(std::uint8_t first, std::uint8_t second) = 0;
    // Hides player 1's chip on square from and shows the one on square to.
    virtual void MoveChip(std::uint8_t from, std::uint8_t to) = 0;
    // Shows the marker of an ownable square with the given marker bitmap (see Shops.h).
    virtual void UpdateShopMarker(std::uint8_t index, int bitmap) = 0;
    virtual void HideShopMarker(std::uint8_t index) = 0;
    // Replaces every row of the holdings list; afterwards no row is selected.
    virtual void FillHoldingsList(const std::vector<HoldingsRow>& rows) = 0;
    // Column 0 of the selected holdings row, or nothing when no row is selected.
    virtual std::optional<std::string> SelectedRowText() const = 0;
    // Enables the holdings buttons and labels the mortgage button for the selected square.
    virtual void UpdateHoldingsButtons(const ButtonStates& states) = 0;
    // Shows a card modally and returns the card drawn.
    virtual Card ShowCard(const CardShowing& card) = 0;
};
