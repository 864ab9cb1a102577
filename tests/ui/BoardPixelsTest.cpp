// What the player sees on the board: each square's picture centred in its square, and each
// visible chip where it belongs, in the pixels of the window.
#include <QImage>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "board/BoardGeometry.h"
#include "board/CChip.h"
#include "board/CFieldItem.h"
#include "res/Resources.h"

namespace {

// How many pixels of picture, placed at origin in the window's image, differ from it; pixels
// inside skip are not compared.
int Differences(const QImage& window, const QImage& picture, QPoint origin, const QRegion& skip = {})
{
    int differences = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint at = origin + QPoint(x, y);
            if (skip.contains(at))
                continue;
            if ((window.pixel(at) & 0xFFFFFFu) != (picture.pixel(x, y) & 0xFFFFFFu))
                ++differences;
        }
    }
    return differences;
}

using BoardPixelsTest = MainWindowFixture;

TEST_F(BoardPixelsTest, EverySquareShowsItsPictureCentred)
{
    const QImage window = m_dialog.grab().toImage();
    for (int i = 0; i < kSquareCount; ++i) {
        const QImage picture = res::LoadBitmap(SquareBitmapNumber(static_cast<std::uint8_t>(i)));
        ASSERT_FALSE(picture.isNull()) << i;
        const QRect square = Square(i)->Rect();
        // Centred by integer halves: a spare pixel goes to the right or the bottom.
        const QPoint origin = square.topLeft() + QPoint((square.width() - picture.width()) / 2,
                                                        (square.height() - picture.height()) / 2);
        QRegion chips;
        for (int player : {1, 2}) {
            if (Chip(player, i)->IsVisible())
                chips += Chip(player, i)->Rect();
        }
        EXPECT_EQ(Differences(window, picture, origin, chips), 0) << "square " << i;
    }
}

TEST_F(BoardPixelsTest, BothChipsStandOnTheStartSquare)
{
    const QImage window = m_dialog.grab().toImage();
    const std::pair<int, int> chips[] = {{1, 153}, {2, 154}};
    for (const auto& [player, bitmap] : chips) {
        const QImage picture = res::LoadBitmap(bitmap);
        ASSERT_FALSE(picture.isNull());
        // Player 1 at (40, 5) and player 2 at (40, 30) inside the start corner at (3, 3).
        const QPoint origin = QPoint(3, 3) + QPoint(40, player == 1 ? 5 : 30);
        EXPECT_EQ(Differences(window, picture, origin), 0) << "player " << player;
    }
}

}  // namespace
