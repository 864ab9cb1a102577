// A player's chip: whose it is, where it lies, and that a click on it is its square's.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>

#include "AccessibleBus.h"
#include "BoardFixture.h"
#include "board/BoardGeometry.h"
#include "board/CChip.h"

namespace {

TEST(ChipIdentity, IsAChildOfItsSquareNamedForItsPlayer)
{
    testpictures::Board board;
    for (int player = 1; player <= 2; ++player) {
        SCOPED_TRACE(player);
        CChip* chip = board.Widget().AddChip(25, player);
        EXPECT_EQ(chip->ParentPicture(), &board.Square(25));
        EXPECT_EQ(chip->parent(), &board.Square(25));
        // Both players' chips on a square share the square's chip id.
        EXPECT_EQ(chip->Id(), 77725);
        EXPECT_EQ(chip->Player(), player);
        EXPECT_EQ(chip->objectName(), QStringLiteral("chip%1_25").arg(player));
        // Where the chip table puts it, in the square.
        EXPECT_EQ(chip->Rect(), ChipRect(QSize(30, 100), 25, player).translated(SquareRect(25).topLeft()));
        QAccessibleInterface* accessible = bus::InterfaceOf(chip);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Фишка игрока %1").arg(player));
        EXPECT_EQ(accessible->parent()->object(), &board.Square(25));
        // A chip reports no clicks of its own: they are its square's (ChipClick).
        const QAccessibleActionInterface* actions = accessible->actionInterface();
        EXPECT_FALSE(actions != nullptr && actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
}

TEST(ChipClick, ReachesTheSquareBeneath)
{
    struct Case {
        int index;
        bool ownable;
    };
    // A row, a column and a corner; ownable squares ask for their information box.
    const Case cases[] = {{5, true}, {31, true}, {13, false}, {20, false}};
    testpictures::Board board;
    for (const Case& c : cases) {
        for (int player = 1; player <= 2; ++player) {
            SCOPED_TRACE(testing::Message() << "square " << c.index << ", player " << player);
            CChip* chip = board.Widget().AddChip(static_cast<std::uint8_t>(c.index), player);
            QImage picture(20, 20, QImage::Format_RGB32);
            picture.fill(Qt::red);
            chip->SetBitmap(picture);
            QSignalSpy requested(&board.Widget(), &BoardWidget::infoRequested);

            board.ClickAt(chip->Rect().center());

            EXPECT_EQ(testpictures::Board::RequestsFor(requested, c.index), c.ownable ? 1 : 0);
            EXPECT_EQ(requested.count(), c.ownable ? 1 : 0);
            chip->SetVisible(false);
        }
    }
}

}  // namespace
