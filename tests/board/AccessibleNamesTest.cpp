// The accessible names of dice, shop markers, chips and squares.
#include <gtest/gtest.h>

#include "board/AccessibleNames.h"

namespace {

TEST(AccessibleNames, NameADieByItsFace)
{
    // The counter stays an int and only the call narrows it: arg() then formats it as a number.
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
    // From 164 to 169 the number of shops is the bitmap less 164, so 167 gives 3; 170 is the
    // mortgage. 163 and 171 lie just outside that range and must give an empty name.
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

TEST(AccessibleNames, NameAnOwnableSquareByWordAndProductInEitherAlphabet)
{
    // The product is a narrow string while the word is a QString, so the Cyrillic pair checks that
    // the product's bytes are decoded into letters, not just copied one by one as Latin ones could
    // be.
    EXPECT_EQ(SquareAccessibleName(QStringLiteral("INTEL"), "Pentium 4"),
              QStringLiteral("INTEL, Pentium 4"));
    EXPECT_EQ(SquareAccessibleName(QStringLiteral("услуги"), "Горячая линия"),
              QStringLiteral("услуги, Горячая линия"));
}

}  // namespace
