// The holdings list: its rows, finding the selected square, the whole-group test, the button rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "GameFixture.h"

namespace {

class Holdings : public GameFixture {
protected:
    // The mortgage button with no row selected, which only refills the list and the labels.
    void RefillList()
    {
        m_view.ClearSelection();
        TheGame().OnMortgage();
    }

    // A click on the square's row: the buttons the rules give for it.
    ButtonStates ButtonsFor(std::uint8_t index)
    {
        Select(index);
        TheGame().OnHoldingsClick();
        EXPECT_TRUE(m_view.Buttons().has_value());
        return m_view.Buttons().value_or(ButtonStates{});
    }

    // Whether player 1 owns the square's whole group, as the add-shop button of a square without
    // shops shows it.
    bool OwnsWholeGroup(std::uint8_t index) { return ButtonsFor(index).addShop; }
};

TEST_F(Holdings, ListShowsOnlyPlayerOnesSquaresInSquareOrder)
{
    RefillList();
    EXPECT_EQ(m_view.Count("FillHoldingsList"), 1);
    EXPECT_TRUE(m_view.Rows().empty());

    Own(26);
    Own(1);
    Own(2, 2);
    Own(39, 3, true);
    GivenSquare(16).m_owner = 2;
    RefillList();
    EXPECT_EQ(m_view.Rows(), (std::vector<HoldingsRow>{
                                 {"Mandrake", "0", "$15", "$1"},
                                 {"RedHat", "2", "$30", "$9"},
                                 {"GeForce", "0", "$390", "$39"},
                                 {"Xeon", "3", "$585", "заложен"},
                             }));
}

// The sell button acts on the selected square and hides its marker, which names the square found.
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
        SCOPED_TRACE(c.row.value_or("no row"));
        Restart();
        m_view.ClearCalls();
        if (c.row)
            m_view.SelectRow(*c.row);
        else
            m_view.ClearSelection();
        TheGame().OnSell();
        if (c.square == -1)
            EXPECT_TRUE(m_view.Calls().empty());
        else
            EXPECT_EQ(std::count(m_view.Calls().begin(), m_view.Calls().end(),
                                 "HideShopMarker: " + std::to_string(c.square)),
                      1);
    }
}

TEST_F(Holdings, WholeGroupMeansPlayerOneOwnsEverySquareOfTheCompany)
{
    Own(1);
    Own(2);
    EXPECT_FALSE(OwnsWholeGroup(1));
    GivenSquare(4).m_owner = 2;  // another owner's square does not count
    EXPECT_FALSE(OwnsWholeGroup(2));
    Own(4);
    for (const std::uint8_t square : {1, 2, 4})
        EXPECT_TRUE(OwnsWholeGroup(square)) << int{square};

    Own(5);
    Own(15);
    Own(25);
    EXPECT_FALSE(OwnsWholeGroup(5));  // "персонал" has a fourth member, 35
    Own(35);
    EXPECT_TRUE(OwnsWholeGroup(35));

    Own(7);  // the two services
    EXPECT_FALSE(OwnsWholeGroup(7));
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
        SquareRecord square;
        square.m_owner = kPlayer1Owner;
        square.m_mortgaged = c.mortgaged;
        square.m_shops = c.shops;
        const ButtonStates states = ButtonRules(square, c.wholeGroup);
        EXPECT_EQ(states, c.expected) << "mortgaged " << c.mortgaged << ", " << c.shops
                                      << " shops, whole group " << c.wholeGroup;
    }
}

TEST_F(Holdings, AClickOnARowShowsTheRulesForItsSquareAndItsGroupOnTheBoard)
{
    Own(1);
    Own(2);
    EXPECT_EQ(ButtonsFor(1), (ButtonStates{true, false, false, "Заложить"}));
    EXPECT_EQ(m_view.Calls().back(), "UpdateHoldingsButtons: sell on, add shop off, remove shop off, Заложить");
    Own(4);
    EXPECT_EQ(ButtonsFor(1), (ButtonStates{true, true, false, "Заложить"}));

    // Once a square has shops, selling another of its group does not stop more shops.
    GivenSquare(1).m_shops = 2;
    GivenSquare(4).m_owner = kNoOwner;
    EXPECT_EQ(ButtonsFor(1), (ButtonStates{false, true, true, "Заложить"}));

    GivenSquare(2).m_mortgaged = true;
    EXPECT_EQ(ButtonsFor(2), (ButtonStates{true, false, false, "Выкупить"}));
}

TEST_F(Holdings, AClickWithNoRowOrAnUnknownRowLeavesTheButtonsAsTheyAre)
{
    Own(1);
    for (const std::optional<std::string>& row : {std::optional<std::string>{}, std::optional<std::string>{"mandrake"}}) {
        m_view.ClearCalls();
        if (row)
            m_view.SelectRow(*row);
        else
            m_view.ClearSelection();
        TheGame().OnHoldingsClick();
        EXPECT_TRUE(m_view.Calls().empty()) << row.value_or("no row");
    }
}

}  // namespace
