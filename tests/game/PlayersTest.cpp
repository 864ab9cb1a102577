// Both players' start state, the money labels and the seeding of the generator.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

// The position set through GivenPlayers() reaches the game at the next TheGame() call, just before
// the operation under test.
class PlayerState : public GameFixture {};

TEST_F(PlayerState, StartStateIsSetWhateverCameBefore)
{
    // Each value differs from its start value, so a field that SetStartState left alone would show
    // up below.
    GivenPlayers() = {39, -5, 1, 77, 88, 3, true};
    TheGame().SetStartState();
    EXPECT_EQ(State().m_position1, 0);
    EXPECT_EQ(State().m_cash1, 2000);
    EXPECT_EQ(State().m_cash2, 2000);
    EXPECT_EQ(State().m_holdings1, 0);
    EXPECT_EQ(State().m_holdings2, 0);
    EXPECT_EQ(State().m_jailTurn1, 0);
    EXPECT_FALSE(State().m_jailCard1);
}

TEST_F(PlayerState, LabelsAtTheStartShowBothPlayersWithTwoThousandInCash)
{
    TheGame().UpdateMoneyLabels();
    // The single entry also shows that the start-up itself calls nothing on the view.
    EXPECT_EQ(m_view.Calls(), (std::vector<std::string>{
                                  "UpdateMoneyLabels: Наличные: $2000 / Владения: $0 / "
                                  "Наличные: $2000 / Владения: $0"}));
}

TEST_F(PlayerState, EachLabelShowsItsOwnFieldAndDebtWithTheSignAfterTheDollar)
{
    // The four amounts all differ, so labels that swap players or fields cannot pass.
    GivenPlayers() = {0, -150, 3, 7, -4, 0, false};
    TheGame().UpdateMoneyLabels();
    EXPECT_EQ(m_view.Labels(),
              (MoneyLabels{"Наличные: $-150", "Владения: $7", "Наличные: $3", "Владения: $-4"}));
}

TEST_F(PlayerState, SeedRandomSeedsTheGeneratorWithTheCurrentTime)
{
    m_runtime.SetTime(1'234'567'890);
    TheGame().SeedRandom();
    EXPECT_EQ(m_runtime.Events(), (std::vector<std::string>{"Srand(1234567890)"}));
    EXPECT_TRUE(m_view.Calls().empty());
}

}  // namespace
