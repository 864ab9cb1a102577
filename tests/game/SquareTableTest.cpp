// The board's squares: the record's defaults, the square table, the groups, who can own what.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "GameFixture.h"
#include "game/SquareRecord.h"

namespace {

TEST(SquareRecord, NewRecordHasItsConstructionDefaults)
{
    // These defaults still show in the finished table: squares 0, 10, 20 and 30 keep "some
    // company", and the ten unownable squares keep "big group". The price does not survive, since
    // square 0 ends up at 0 and not 1000.
    const SquareRecord square;
    EXPECT_EQ(square.m_owner, 0);
    EXPECT_EQ(square.m_productName, "some company");
    EXPECT_EQ(square.m_companyName, "big group");
    EXPECT_EQ(square.m_price, 1000);
    EXPECT_EQ(square.m_shops, 0);
    EXPECT_FALSE(square.m_mortgaged);
}

TEST(SquareRecord, OwnerNameGivesTheTextOfEachOwnerNumber)
{
    // Owner numbers are unsigned, so the cases try the first number above the four players and the
    // largest value, which is what -1 becomes on conversion. Both must give the fallback text.
    const struct {
        std::uint32_t owner;
        const char* name;
    } cases[] = {
        {0, "бесхозное предприятие"}, {1, "игрок 1"}, {2, "игрок 2"},   {3, "игрок 3"},
        {4, "игрок 4"},               {5, "dunno !!!"}, {0xFFFFFFFFu, "dunno !!!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SquareRecord::OwnerName(c.owner), c.name) << "owner " << c.owner;
}

TEST(IsPurchasable, ExactlyTheCornersTaxLuckAndLotteryCannotBeOwned)
{
    // Corners 0, 10, 20, 30; tax 3, 22; luck 13, 33; lottery 17, 37. The same ten squares carry
    // "big group" in the group test below, so the two lists must change together.
    const std::set<int> unownable = {0, 3, 10, 13, 17, 20, 22, 30, 33, 37};
    for (int i = 0; i < kSquareCount; ++i)
        EXPECT_EQ(IsPurchasable(i), unownable.count(i) == 0) << i;
    EXPECT_FALSE(IsPurchasable(40));
    EXPECT_FALSE(IsPurchasable(255));
    EXPECT_FALSE(IsPurchasable(-1));
}

class SquareTable : public GameFixture {};

TEST_F(SquareTable, EveryPriceIsFifteenDollarsPerSquareFromTheStart)
{
    // The rule also covers squares that cannot be owned: the tax square 3 still has price 45.
    for (int i = 0; i < kSquareCount; ++i)
        EXPECT_EQ(Square(static_cast<std::uint8_t>(i)).m_price, 15 * i) << i;
}

// Every company text, and so every group, with exactly the squares that carry it.
TEST_F(SquareTable, EachCompanyTextIsCarriedByExactlyItsGroup)
{
    // Together the lists name each of the 40 squares once, so a square with an unexpected text is
    // missed from its own list and fails there.
    const struct {
        const char* company;
        std::vector<int> squares;
    } groups[] = {
        {"Linux", {1, 2, 4}},
        {"персонал", {5, 15, 25, 35}},
        {"Symantec", {6, 8, 9}},
        {"услуги", {7, 27}},
        {"Adobe", {11, 12, 14}},
        {"Microsoft", {16, 18, 19}},
        {"Creative", {21, 23, 24}},
        {"GeForce", {26, 28, 29}},
        {"AMD", {31, 32, 34}},
        {"Intel", {36, 38, 39}},
        {"big group", {0, 3, 10, 13, 17, 20, 22, 30, 33, 37}},
    };
    for (const auto& group : groups) {
        // Filled in ascending order, and vectors compare in order, so the expected lists must be
        // ascending too.
        std::vector<int> carriers;
        for (int i = 0; i < kSquareCount; ++i) {
            if (Square(static_cast<std::uint8_t>(i)).m_companyName == group.company)
                carriers.push_back(i);
        }
        EXPECT_EQ(carriers, group.squares) << group.company;
    }
}

TEST_F(SquareTable, ProductNamesOfTheSquares)
{
    const struct {
        int square;
        const char* product;
    } cases[] = {
        {0, "some company"},  {10, "some company"},         {20, "some company"},
        {30, "some company"}, {3, "tax"},                   {22, "tax"},
        {13, "luck"},         {33, "luck"},                 {17, "lottery"},
        {37, "lottery"},      {1, "Mandrake"},              {5, "WebDesigner"},
        {7, "Горячая линия"}, {23, "SB Live!"},             {26, "GeForce"},
        {27, "Сервис-центр"}, {35, "Assembler programmer"}, {38, "Pentium 4"},
        {39, "Xeon"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Square(static_cast<std::uint8_t>(c.square)).m_productName, c.product) << c.square;
}

// The holdings list finds a square by its product name, so no two ownable squares may share one.
TEST_F(SquareTable, OwnableSquaresHaveThirtyDistinctProductNames)
{
    std::set<std::string> names;
    for (int i = 0; i < kSquareCount; ++i) {
        if (IsPurchasable(i))
            names.insert(Square(static_cast<std::uint8_t>(i)).m_productName);
    }
    // A set drops duplicates, so 40 squares less the 10 unownable ones give 30 names only if none
    // repeats.
    EXPECT_EQ(names.size(), 30u);
    // One ownable square left with the default name would still be distinct and pass the count
    // above.
    EXPECT_EQ(names.count("some company"), 0u);
}

}  // namespace
