// The icon groups as icons, which need an application object for their pixmaps.
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>
#include <memory>

#include "res/Resources.h"

namespace {

class LoadIcon : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "res_icon_tests";
        static char* argv[] = {name, nullptr};
        s_application = std::make_unique<QGuiApplication>(argc, argv);
    }
    static void TearDownTestSuite() { s_application.reset(); }

private:
    static std::unique_ptr<QGuiApplication> s_application;
};

std::unique_ptr<QGuiApplication> LoadIcon::s_application;

TEST_F(LoadIcon, EachGroupCarriesItsTwoSizes)
{
    for (const int number : {128, 152}) {
        const QIcon icon = res::LoadIcon(number);
        ASSERT_FALSE(icon.isNull()) << number;
        const QList<QSize> sizes = icon.availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(32, 32))) << number;
        EXPECT_TRUE(sizes.contains(QSize(16, 16))) << number;
        // The small size gives the group's own small image, not the large one scaled down.
        EXPECT_EQ(icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32),
                  res::LoadIconImage(number, 16).convertToFormat(QImage::Format_ARGB32))
            << number;
    }
}

TEST_F(LoadIcon, GivesThePixmapsOfTheImagesAsThirtyTwoBitWords)
{
    // The window's icon and every size the window system asks of it, scaled or not, are what an
    // icon of the same images as 32-bit words gives: format and pixels.
    for (const int number : {128, 152}) {
        SCOPED_TRACE(number);
        QIcon words;
        for (const int size : {32, 16}) {
            const QImage image = res::LoadIconImage(number, size);
            words.addPixmap(QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32)));
        }
        const QIcon icon = res::LoadIcon(number);
        for (const int size : {16, 22, 24, 32, 48, 64}) {
            const QImage shown = icon.pixmap(size, size).toImage();
            ASSERT_FALSE(shown.isNull()) << size;
            EXPECT_EQ(shown.format(), words.pixmap(size, size).toImage().format()) << size;
            EXPECT_EQ(shown, words.pixmap(size, size).toImage()) << size;
        }
    }
}

TEST_F(LoadIcon, ANumberWithoutAnIconGroupGivesANullIcon)
{
    for (const int number : {0, 127, 129, 134, 151, 153})
        EXPECT_TRUE(res::LoadIcon(number).isNull()) << number;
}

}  // namespace
