// An independent model of the game's bookkeeping and of what the window shows of it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "game/GameView.h"

class ActionReplay;

struct ModelSquare {
    std::string product;
    std::string company;
    std::int32_t owner = 0;
    std::int32_t shops = 0;
    bool mortgaged = false;
};

// Money is kept in 64 bits: a soak never comes near the 32-bit range, so a difference from
// the game is a fault of the game's arithmetic, not of the model's.
struct ModelPlayers {
    int position = 0;
    std::int64_t cash1 = 2000;
    std::int64_t cash2 = 2000;
    std::int64_t holdings1 = 0;
    std::int64_t holdings2 = 0;
    int jailTurn = 0;
    bool jailCard = false;
};

// How often each notable thing happened: what a run reached, for its summary.
using Coverage = std::map<std::string, long, std::less<>>;

// The model works the rules out again from their own formulas, square prices and card values
// (it calls nothing of Game's): each action the player takes is replayed against the record
// of the windows it opened and the draws it made, and leaves the state, log lines, list rows,
// markers and button states that the game and the window must then show. Only the texts
// (formats, names and card wording) are the game's own.
class GameModel {
public:
    using SquareNames = std::array<std::pair<std::string, std::string>, kSquareCount>;

    // names: each square's product and company as the game's table gives them. withHintLine:
    // the log starts with the window's hint line.
    GameModel(const SquareNames& names, bool withHintLine);

    static bool CanBeOwned(int index);
    static std::int32_t Price(int index);

    // The player's actions.
    void Start(ActionReplay& replay);
    void Throw(ActionReplay& replay);
    // A left click on the holdings list: on row `row`, or on the space below the rows.
    void ClickRow(std::size_t row);
    // The selection moved to this square's row (or to none) by the keyboard. The window applies
    // the button rules on every change of the selection, by mouse or by keyboard, so that the
    // buttons always match the selected row.
    void Select(std::optional<int> square);
    void PressSell(ActionReplay& replay);
    void PressMortgage(ActionReplay& replay);
    void PressAddShop(ActionReplay& replay);
    void PressRemoveShop(ActionReplay& replay);
    void ClickSquare(int index, ActionReplay& replay);

    // What the game and the window must show.
    const ModelPlayers& State() const { return m_players; }
    const ModelSquare& Square(int index) const { return m_squares[static_cast<std::size_t>(index)]; }
    std::vector<int> OwnedSquares() const;
    const std::vector<HoldingsRow>& Rows() const { return m_rows; }
    MoneyLabels Labels() const;
    // The bitmap of the square's visible shop marker, or 0 while it is hidden.
    int MarkerBitmap(int index) const;
    const ButtonStates& Buttons() const { return m_buttons; }
    // The button states that a click on the square's row gives.
    ButtonStates RulesFor(int index) const;
    std::optional<int> Selected() const { return m_selected; }
    std::pair<int, int> Dice() const { return m_dice; }
    const std::vector<std::string>& Log() const { return m_log; }
    int ComputerTurns() const { return m_computerTurns; }
    const Coverage& Reached() const { return m_reached; }

private:
    ModelSquare& Landed() { return m_squares[static_cast<std::size_t>(m_players.position)]; }
    void SettleJail(ActionReplay& replay);
    void Land(ActionReplay& replay);
    void DrawFortune(ActionReplay& replay);
    void DrawLottery(ActionReplay& replay);
    void OfferPurchase(ActionReplay& replay);
    bool OwnsWholeGroup(int index) const;
    // Any change to an owned square rebuilds the list, which leaves no row selected.
    void RefillList();
    std::vector<HoldingsRow> ListRows() const;
    // Whether a button that is pressed acts: a disabled button takes no click.
    bool Enabled(bool enabled, const char* button);
    void AddMessage(std::string line);
    void Reach(std::string_view what);

    std::array<ModelSquare, kSquareCount> m_squares;
    ModelPlayers m_players;
    ButtonStates m_buttons;
    std::vector<HoldingsRow> m_rows;  // as the last refill wrote them
    std::optional<int> m_selected;
    std::pair<int, int> m_dice{6, 4};  // the template's pictures until the first throw
    std::vector<std::string> m_log;
    int m_computerTurns = 0;
    Coverage m_reached;
};
