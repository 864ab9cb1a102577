// The board drawn as picture controls at the same places would be drawn, at any scale.
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace {

TEST(BoardDrawing, DrawsItsPicturesAsPictureControlsDo)
{
    testpictures::DressedBoard dressed;
    const QImage drawn = testpictures::Grab(dressed.board.Window());
    const QImage controls = dressed.DrawnByControls();
    ASSERT_EQ(drawn.size(), controls.size());
    EXPECT_TRUE(drawn == controls);
}

}  // namespace
