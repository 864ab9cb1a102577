// The icon groups as icons, which need an application object for their pixmaps.
#include <QGuiApplication>
#include <QIcon>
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

TEST_F(LoadIcon, ANumberWithoutAnIconGroupGivesANullIcon)
{
    for (const int number : {0, 127, 129, 134, 151, 153})
        EXPECT_TRUE(res::LoadIcon(number).isNull()) << number;
}

}  // namespace
