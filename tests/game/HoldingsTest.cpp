// The holdings list: its rows, finding the selected square, the whole-group test, the button rules.
#include <gtest/gtest.h>

#include <optional>

#include "GameFixture.h"

namespace {

class Holdings : public GameFixture {};

TEST_F(Holdings, ListShowsOnlyPlayerOnesSquaresInSquareOrder)
{
    m_game.FillHoldingsList();
    EXPECT_TRUE(m_view.Rows().empty());

    Own(26);
    Own(1);
    Own(2, 2);
    Own(39, 3, true);
    Square(16).m_owner = 2;
    m_game.FillHoldingsList();
    EXPECT_EQ(m_view.Rows(), (std::vector<HoldingsRow>{
                                 {"Mandrake", "0", "$15", "$1"},
                                 {"RedHat", "2", "$30", "$9"},
                                 {"GeForce", "0", "$390", "$39"},
                                 {"Xeon", "3", "$585", "заложен"},
                             }));
}

TEST_F(Holdings, SelectedSquareIsTheFirstWithExactlyTheRowsProductName)
{
    const struct {
        std::optional<std::string> row;
        int square;
    } cases[] = {
        {std::nullopt, -1}, {"Mandrake", 1}, {"Xeon", 39},
        {"GeForce", 26},  // also the company of 28 and 29, but only 26's product name
        {"tax", 3},       // two squares carry it; the lower one is found
        {"xeon", -1},       {"Xeon ", -1},   {"", -1},
    };
    for (const auto& c : cases) {
        if (c.row)
            m_view.SelectRow(*c.row);
        else
            m_view.ClearSelection();
        EXPECT_EQ(m_game.GetSelectedSquare(), c.square) << c.row.value_or("no row");
    }
}

TEST_F(Holdings, WholeGroupMeansPlayerOneOwnsEverySquareOfTheCompany)
{
    Own(1);
    Own(2);
    EXPECT_FALSE(m_game.OwnsWholeGroup(1));
    Square(4).m_owner = 2;  // another owner's square does not count
    EXPECT_FALSE(m_game.OwnsWholeGroup(2));
    Own(4);
    for (const std::uint8_t square : {1, 2, 4})
        EXPECT_TRUE(m_game.OwnsWholeGroup(square)) << int{square};

    Own(5);
    Own(15);
    Own(25);
    EXPECT_FALSE(m_game.OwnsWholeGroup(5));  // "персонал" has a fourth member, 35
    Own(35);
    EXPECT_TRUE(m_game.OwnsWholeGroup(35));

    Own(7);  // the two services
    EXPECT_FALSE(m_game.OwnsWholeGroup(7));
}

TEST(ButtonRules, EnabledButtonsAndMortgageLabelByTheSquaresState)
{
    const struct {
        bool mortgaged;
        std::int32_t shops;
        bool wholeGroup;
        ButtonStates expected;
    } cases[] = {
        {false, 0, false, {true, false, false, "Заложить"}},
        {false, 0, true, {true, true, false, "Заложить"}},
        {false, 1, false, {false, true, true, "Заложить"}},  // later shops need no whole group
        {false, 4, true, {false, true, true, "Заложить"}},
        {false, 5, true, {false, false, true, "Заложить"}},
        {true, 0, true, {true, false, false, "Выкупить"}},
        {true, 3, true, {false, false, false, "Выкупить"}},
        {true, 5, false, {false, false, false, "Выкупить"}},
    };
    for (const auto& c : cases) {
        FieldItem square;
        square.m_owner = kPlayer1Owner;
        square.m_mortgaged = c.mortgaged;
        square.m_shops = c.shops;
        const ButtonStates states = ButtonRules(square, c.wholeGroup);
        EXPECT_EQ(states, c.expected) << "mortgaged " << c.mortgaged << ", " << c.shops
                                      << " shops, whole group " << c.wholeGroup;
    }
}

TEST_F(Holdings, RulesForASquareTestItsGroupOnTheBoard)
{
    Own(1);
    Own(2);
    EXPECT_EQ(m_game.ButtonRulesFor(1), (ButtonStates{true, false, false, "Заложить"}));
    Own(4);
    EXPECT_EQ(m_game.ButtonRulesFor(1), (ButtonStates{true, true, false, "Заложить"}));

    // Once a square has shops, selling another of its group does not stop more shops.
    Square(1).m_shops = 2;
    Square(4).m_owner = kNoOwner;
    EXPECT_EQ(m_game.ButtonRulesFor(1), (ButtonStates{false, true, true, "Заложить"}));

    Square(2).m_mortgaged = true;
    EXPECT_EQ(m_game.ButtonRulesFor(2), (ButtonStates{true, false, false, "Выкупить"}));
}

}  // namespace
