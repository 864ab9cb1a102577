// The rules of the game: the 40 squares, both players' state, and every game operation.
// It reaches the screen only through GameView and draws its numbers only through Runtime.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Card.h"
#include "FieldItem.h"
#include "GameView.h"
#include "Runtime.h"

inline constexpr int kSquareCount = 40;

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

// Which of the holdings buttons are enabled for a square, and the mortgage button's label.
// The mortgage button itself is always enabled.
struct ButtonStates {
    bool sell = false;
    bool addShop = false;
    bool removeShop = false;
    std::string mortgageLabel;
    friend bool operator==(const ButtonStates&, const ButtonStates&) = default;
};

// The button rules as a pure function of a square and whether player 1 owns its whole group.
ButtonStates ButtonRules(const FieldItem& square, bool ownsWholeGroup);

class Game {
public:
    Game(GameView& view, Runtime& runtime);

    // Start-up, in the main window's order: the table, then the players, then the seed.
    void InitSquareTable();
    void SetStartState();
    void SeedRandom();

    // The throw button.
    void OnThrow();
    bool CheckDebts();
    void ComputerTurn();
    // How many times the computer player's (empty) turn has run.
    int ComputerTurnCount() const { return m_computerTurnCount; }

    // Landing on the square at player 1's position.
    void ResolveLanding();
    void OfferPurchase();
    void PayRent();
    std::int32_t ComputeIncome(std::uint8_t index) const;
    void RunFortune();
    void RunLottery();

    // The holdings list and its buttons.
    void FillHoldingsList();
    int GetSelectedSquare() const;  // -1 when none
    bool OwnsWholeGroup(std::uint8_t index) const;
    ButtonStates ButtonRulesFor(std::uint8_t index) const;
    void OnAddShop();
    void OnRemoveShop();
    void OnSell();
    void OnMortgage();

    // Shop markers: the bitmap a square's marker shows, and showing it.
    int MarkerBitmap(std::uint8_t index) const;
    void UpdateShopMarker(std::uint8_t index);
    void HideShopMarker(std::uint8_t index);

    void UpdateMoneyLabels();

    static bool IsPurchasable(std::uint8_t index);

    const FieldItem& Square(std::uint8_t index) const { return m_squares[index]; }
    FieldItem& Square(std::uint8_t index) { return m_squares[index]; }
    const Players& State() const { return m_players; }
    Players& State() { return m_players; }
    Runtime& GetRuntime() { return m_runtime; }

private:
    void SettleJail();
    std::uint8_t RollDie();
    void PayTax();
    FieldItem& Landed() { return m_squares[m_players.m_position1]; }

    GameView& m_view;
    Runtime& m_runtime;
    std::array<FieldItem, kSquareCount> m_squares{};
    Players m_players;
    int m_computerTurnCount = 0;
};
