// The accessible names of dice, shop markers, chips and squares.
#include <gtest/gtest.h>

#include "board/AccessibleNames.h"
#include "game/SquareRecord.h"

namespace {

// Compares whole Russian strings, so that word order, commas and letter case count as well as the
// facts. The functions take plain values; a square is given as its title, a pointer to its record
// or null, and the players whose chips stand on it.
TEST(AccessibleNames, NameADieByItsFace)
{
    for (int face = 1; face <= 6; ++face)
        EXPECT_EQ(DieAccessibleName(static_cast<std::uint8_t>(face)),
                  QStringLiteral("Кубик: %1").arg(face));
}

TEST(AccessibleNames, NameAShopMarkerByItsShopsOrItsMortgage)
{
    struct Case {
        int bitmap;
        QString expected;
    };
    // The number of shops is the bitmap less 164, so 167 stands for three. 170 is the mortgage,
    // and 163 and 171, just outside the range, have an empty name.
    const Case cases[] = {
        {164, QStringLiteral("Магазинов: 0")}, {165, QStringLiteral("Магазинов: 1")},
        {167, QStringLiteral("Магазинов: 3")}, {169, QStringLiteral("Магазинов: 5")},
        {170, QStringLiteral("Заложено")},     {163, QString()},
        {171, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopMarkerAccessibleName(c.bitmap), c.expected) << c.bitmap;
}

TEST(AccessibleNames, NameAChipByItsPlayer)
{
    EXPECT_EQ(ChipAccessibleName(1), QStringLiteral("Фишка игрока 1"));
    EXPECT_EQ(ChipAccessibleName(2), QStringLiteral("Фишка игрока 2"));
}

TEST(AccessibleNames, AnOwnableSquareSaysItsProductOwnerPriceShopsOrMortgageAndChips)
{
    // Each record is a copy of the one before with a few fields changed, so all three cost 380.
    // This first one keeps its default owner and shops, which are read out as unowned and 0.
    SquareRecord pentium;
    pentium.m_productName = "Pentium 4";
    pentium.m_companyName = "Intel";
    pentium.m_price = 380;
    SquareRecord hotline = pentium;
    hotline.m_productName = "Горячая линия";
    hotline.m_companyName = "услуги";
    hotline.m_owner = 1;
    hotline.m_shops = 3;
    // The copy still has three shops, yet its expected name gives the mortgage in their place.
    SquareRecord mortgaged = hotline;
    mortgaged.m_mortgaged = true;
    struct Case {
        SquareFacts square;
        QString expected;
    };
    // The cases hold pointers to the records above, which have to outlive them. A null record
    // leaves just the title and the chips.
    const Case cases[] = {
        {{QStringLiteral("INTEL"), &pentium, {}},
         QStringLiteral("INTEL, Pentium 4 от Intel, владелец: бесхозное предприятие, цена $380, магазинов: 0")},
        {{QStringLiteral("услуги"), &hotline, {1}},
         QStringLiteral("услуги, Горячая линия от услуги, владелец: игрок 1, цена $380, магазинов: 3, фишка игрока 1")},
        {{QStringLiteral("услуги"), &mortgaged, {}},
         QStringLiteral("услуги, Горячая линия от услуги, владелец: игрок 1, цена $380, заложено")},
        {{QStringLiteral("СТАРТ"), nullptr, {1, 2}}, QStringLiteral("СТАРТ, фишка игрока 1, фишка игрока 2")},
        {{QStringLiteral("НАЛОГИ"), nullptr, {}}, QStringLiteral("НАЛОГИ")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SquareAccessibleName(c.square), c.expected);
}

TEST(AccessibleNames, ASquareWithoutInformationSaysSo)
{
    EXPECT_EQ(NoInformationText(QStringLiteral("СТАРТ")), QStringLiteral("СТАРТ: информации нет"));
}

}  // namespace
