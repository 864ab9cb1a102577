// Jail: landing in it, the release offers of the following clicks, the card and the free fourth click.
#include <gtest/gtest.h>

#include <optional>

#include "GameFixture.h"

namespace {

using Calls = std::vector<std::string>;

// The release cases all start from this square, so their throw of 2 and 2 ends on 24.
constexpr std::uint8_t kJail = 20;

// The fixture rebuilds the game only when Given() or one of its helpers was used since the last
// TheGame() call; clicks in a row without such a change act on one and the same game.
class Jail : public GameFixture {
protected:
    // The jail state stays 0 here, so a test that needs the player locked in must set m_jailTurn1
    // itself.
    void SetUp() override
    {
        GivenPlayers().m_position1 = kJail;
        // 20 + 2 + 2 is player 1's own product, where the landing does nothing.
        Own(24);
    }

    // The calls of a throw from jail with 2 and 2, after whatever the release showed.
    static Calls ThrowCalls(std::int32_t cash)
    {
        // Own moves no money, so player 1's holdings read $0 although 24 is owned.
        const std::string labels = "UpdateMoneyLabels: Наличные: $" + std::to_string(cash) +
                                   " / Владения: $0 / Наличные: $2000 / Владения: $0";
        return {"ShowDice: 2, 2", "MoveChip: 20 -> 24", "AddMessage: Вы двигаетесь на 4 позиций",
                labels};
    }
};

// LandOn replaces the position from SetUp: it starts the throw at 18, and 18 + 1 + 1 is 20. With
// the jail state still 0, the throw goes ahead.
TEST_F(Jail, LandingOnTheJailCornerLocksThePlayerIn)
{
    EXPECT_EQ(LandOn(kJail), (Calls{"AddMessage: Вы попали в тюрьму!"}));
    EXPECT_EQ(State().m_jailTurn1, 1);
    EXPECT_EQ(State().m_position1, kJail);
}

// One click in jail, by state, cash, the release card and the answer given.
TEST_F(Jail, EachClickInJailOffersReleaseOrAdvancesTheState)
{
    const char* noCash = "ShowNotice: Вы пока сидите в тюрьме. / Тюрьма / no icon";
    // The price falls by $100 with each state: $300 at 1, $200 at 2, $100 at 3, and state 4
    // releases without payment. An empty answer marks a case where no question may come up.
    const struct {
        const char* name;
        std::int32_t state, cash;
        bool card;
        std::optional<bool> answer;
        const char* shown;  // the question, notice or log line, or null
        std::int32_t stateAfter, cashAfter;
    } cases[] = {
        {"too little for $300", 1, 299, false, {}, noCash, 2, 299},
        {"refuses $300", 1, 300, false, false,
         "AskYesNo: Заплатить $300 за выход из тюрьмы? / Выход из тюрьмы / no icon", 2, 300},
        {"pays exactly $300", 1, 300, false, true,
         "AskYesNo: Заплатить $300 за выход из тюрьмы? / Выход из тюрьмы / no icon", 0, 0},
        {"refuses $200", 2, 2000, false, false,
         "AskYesNo: Заплатить $200 за выход из тюрьмы? / Выход из тюрьмы / no icon", 3, 2000},
        {"pays $200", 2, 2000, false, true,
         "AskYesNo: Заплатить $200 за выход из тюрьмы? / Выход из тюрьмы / no icon", 0, 1800},
        {"pays exactly $100", 3, 100, false, true,
         "AskYesNo: Заплатить $100 за выход из тюрьмы? / Выход из тюрьмы / no icon", 0, 0},
        {"too little for $100", 3, 99, false, {}, noCash, 4, 99},
        {"fourth click", 4, 10, false, {}, nullptr, 0, 10},
        {"release card", 2, 10, true, {}, "AddMessage: Вы досрочно вышли из тюрьмы", 0, 10},
        {"release card on the fourth click", 4, 10, true, {},
         "AddMessage: Вы досрочно вышли из тюрьмы", 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restart also drops what SetUp prepared, so the position and the owner of 24 have to be
        // set again for each case.
        Restart();
        Own(24);
        m_view.ClearCalls();
        // This reference points into the pending position, which the next TheGame() call discards,
        // so every change through it must come before that call.
        Players& players = GivenPlayers();
        players.m_position1 = kJail;
        players.m_jailTurn1 = c.state;
        players.m_cash1 = c.cash;
        players.m_jailCard1 = c.card;
        if (c.answer)
            m_view.ScriptAnswers({*c.answer});
        const bool released = c.stateAfter == 0;
        if (released)
            m_runtime.QueueDice(2, 2);
        // Taken after the changes, because this call builds the game from them and its count
        // starts at 0; a count read earlier would belong to another game.
        const int turnsBefore = TheGame().ComputerTurnCount();

        TheGame().OnThrow();

        Calls expected;
        if (c.shown != nullptr)
            expected.push_back(c.shown);
        // A release does not use up the click: the same click goes on to throw, after the line or
        // question of the release.
        if (released) {
            const Calls thrown = ThrowCalls(c.cashAfter);
            expected.insert(expected.end(), thrown.begin(), thrown.end());
        }
        // Comparing the whole list also proves that a player who stays in jail gets no dice, no
        // move and no new labels.
        EXPECT_EQ(m_view.Calls(), expected);
        EXPECT_EQ(State().m_jailTurn1, c.stateAfter);
        EXPECT_EQ(State().m_cash1, c.cashAfter);
        EXPECT_FALSE(State().m_jailCard1);
        EXPECT_EQ(State().m_position1, released ? 24 : kJail);
        // The computer plays once for the click whether player 1 threw or stayed in jail.
        EXPECT_EQ(TheGame().ComputerTurnCount(), turnsBefore + 1);
    }
}

// The starting $2000 covers each price, so all three clicks ask and use one scripted answer each,
// taking the state from 1 to 4.
TEST_F(Jail, APlayerWhoNeverPaysSitsThreeClicksAndThrowsOnTheFourth)
{
    GivenPlayers().m_jailTurn1 = 1;
    m_view.ScriptAnswers({false, false, false});
    for (int click = 1; click <= 3; ++click) {
        TheGame().OnThrow();
        EXPECT_EQ(State().m_jailTurn1, click + 1);
        EXPECT_EQ(State().m_position1, kJail);
    }
    EXPECT_EQ(m_view.Count("ShowDice"), 0);

    m_view.ClearCalls();
    m_runtime.QueueDice(2, 2);
    TheGame().OnThrow();
    EXPECT_EQ(m_view.Calls(), ThrowCalls(2000));
    EXPECT_EQ(State().m_jailTurn1, 0);
    // Three waiting clicks and the throw make 4. The position must not be changed between the
    // clicks, as the rebuilt game would count from 0 again.
    EXPECT_EQ(TheGame().ComputerTurnCount(), 4);
}

// The debt check comes after the release: a released player in debt still may not throw.
TEST_F(Jail, ReleaseComesBeforeTheDebtCheck)
{
    // State 4 releases without payment, so the release succeeds in spite of the negative cash.
    GivenPlayers().m_jailTurn1 = 4;
    GivenPlayers().m_cash1 = -10;
    GivenPlayers().m_holdings1 = 100;
    TheGame().OnThrow();
    EXPECT_EQ(m_view.Calls(),
              (Calls{"ShowNotice: Сначала ликвидируйте задолженность! / Долги / no icon"}));
    // The release holds although the throw was refused, and the computer gets no turn for the
    // click.
    EXPECT_EQ(State().m_jailTurn1, 0);
    EXPECT_EQ(TheGame().ComputerTurnCount(), 0);
}

}  // namespace
