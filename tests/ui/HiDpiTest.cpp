// The window at a scale factor of 2: twice the pixels, the same logical geometry, and the pixel
// art drawn in crisp blocks.
#include <QImage>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "board/BoardGeometry.h"
#include "board/CFieldItem.h"
#include "platform/StaticPicture.h"
#include "platform/WindowFrame.h"
#include "res/Resources.h"

namespace {

using HiDpiTest = MainWindowFixture;

TEST_F(HiDpiTest, TheWindowIsTwiceTheSizeWithTheSameLogicalGeometry)
{
    ASSERT_EQ(m_dialog.devicePixelRatioF(), 2.0);
    EXPECT_EQ(platform::GetWindowRect(&m_dialog), QRect(10, 10, 685, 605));
    EXPECT_EQ(m_dialog.size(), QSize(677, 578));
    EXPECT_EQ(Control(1011)->geometry(), QRect(3, 483, 669, 90));
    EXPECT_EQ(Square(21)->geometry(), QRect(343, 373, 30, 100));
    const QPixmap picture = m_dialog.grab();
    EXPECT_EQ(picture.size(), QSize(2 * 677, 2 * 578));
}

TEST_F(HiDpiTest, SquaresAndDiceAreDrawnInCrispTwoByTwoBlocks)
{
    const QImage window = m_dialog.grab().toImage();
    struct Shown {
        QRect rect;  // logical, in the window
        QImage picture;
    };
    std::vector<Shown> shown;
    for (int i : {1, 13, 20}) {
        const QImage picture = res::LoadBitmap(SquareBitmapNumber(static_cast<std::uint8_t>(i)));
        const QRect square = Square(i)->geometry();
        shown.push_back({QRect(square.topLeft() + QPoint((square.width() - picture.width()) / 2,
                                                         (square.height() - picture.height()) / 2),
                               picture.size()),
                         picture});
    }
    shown.push_back({Die(1)->geometry(), Die(1)->GetBitmap()});
    for (const Shown& s : shown) {
        ASSERT_FALSE(s.picture.isNull());
        int blurred = 0;
        for (int y = 0; y < s.picture.height(); ++y) {
            for (int x = 0; x < s.picture.width(); ++x) {
                const QRgb source = s.picture.pixel(x, y) & 0xFFFFFFu;
                const QPoint device = 2 * (s.rect.topLeft() + QPoint(x, y));
                for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                    if ((window.pixel(device + d) & 0xFFFFFFu) != source)
                        ++blurred;
                }
            }
        }
        EXPECT_EQ(blurred, 0) << "at " << s.rect.x() << "," << s.rect.y();
    }
}

}  // namespace
