// The rules of the game: the 40 squares, both players' state, and every game operation.
// It reaches the screen only through GameView and draws its numbers only through Runtime.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Card.h"
#include "GameView.h"
#include "Runtime.h"
#include "SquareRecord.h"
#include "Squares.h"

// The state of both players. Player 2, the computer, never changes after the start.
struct Players {
    std::uint8_t m_position1 = 0;
    std::int32_t m_cash1 = 2000;
    std::int32_t m_cash2 = 2000;
    std::int32_t m_holdings1 = 0;
    std::int32_t m_holdings2 = 0;
    std::int32_t m_jailTurn1 = 0;  // 0 free, 1..4 in jail
    bool m_jailCard1 = false;
};

// Everything the rules keep of a game in progress.
struct Position {
    std::array<SquareRecord, kSquareCount> squares{};
    Players players;
};

// The button rules as a pure function of a square and whether player 1 owns its whole group.
ButtonStates ButtonRules(const SquareRecord& square, bool ownsWholeGroup);

// The window calls the start-up steps once, then one operation for each of the player's actions;
// everything the rules show goes to the view.
class Game {
public:
    Game(GameView& view, Runtime& runtime);
    // A game that goes on from the given position, with no start-up steps.
    Game(GameView& view, Runtime& runtime, const Position& position);

    // Start-up, in the main window's order: the table, then the players, the seed and the labels.
    void InitSquareTable();
    void SetStartState();
    void SeedRandom();
    void UpdateMoneyLabels();

    // The player's actions: the throw button, a click in the holdings list, and its four buttons.
    void OnThrow();
    void OnHoldingsClick();
    void OnAddShop();
    void OnRemoveShop();
    void OnSell();
    void OnMortgage();

    // The position, read-only.
    const SquareRecord& Square(std::uint8_t index) const { return m_squares[index]; }
    const Players& State() const { return m_players; }
    // How many times the computer player's (empty) turn has run: a test seam, read by the tests
    // alone, as the empty turn shows nothing.
    int ComputerTurnCount() const { return m_computerTurnCount; }
    // What another player pays for landing on the square, and what the list shows as its income.
    std::int32_t ComputeIncome(std::uint8_t index) const;
    // The picture the square's shop marker shows.
    int MarkerBitmap(std::uint8_t index) const;

private:
    // The throw.
    void SettleJail();
    bool CheckDebts();
    std::uint8_t RollDie();
    void ComputerTurn();

    // Landing on the square at player 1's position.
    void ResolveLanding();
    void PayTax();
    void OfferPurchase();
    void PayRent();
    void RunFortune();
    void RunLottery();
    SquareRecord& Landed() { return m_squares[m_players.m_position1]; }

    // The holdings list, its selected square and the rules of its buttons.
    void FillHoldingsList();
    int GetSelectedSquare() const;  // -1 when none
    bool OwnsWholeGroup(std::uint8_t index) const;

    // After a shop is built or demolished: the labels, the list and the marker, then the line.
    void ShowShopChange(std::uint8_t index, const std::string& line);
    void UpdateShopMarker(std::uint8_t index);
    void HideShopMarker(std::uint8_t index);

    GameView& m_view;
    Runtime& m_runtime;
    std::array<SquareRecord, kSquareCount> m_squares{};
    Players m_players;
    int m_computerTurnCount = 0;
};
