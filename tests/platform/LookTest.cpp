// The classic look: the style, the dialog font and the pale green ground of dialogs and boxes.
#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include "QtPrinting.h"

#include "ModalScript.h"
#include "platform/ClassicStyle.h"
#include "platform/Dialog.h"
#include "platform/Look.h"
#include "platform/MessageBox.h"

namespace {

const QColor kGround(192, 220, 192);

TEST(LookTest, TheStyleIsQtsClassicWindowsStyleWithTheProgramsDetails)
{
    const auto* style = qobject_cast<const platform::ClassicStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name(), QStringLiteral("windows"));
}

TEST(LookTest, TheDialogFontIsMsSansSerifAtEightPoints)
{
    if (!QFile::exists(QString::fromUtf8(platform::kDialogFontFile)))
        GTEST_SKIP() << "the dialog font is not installed";
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(QApplication::font().pointSize(), 8);
    CDialog about(100);
    ASSERT_TRUE(about.Create());
    EXPECT_EQ(about.font().family(), QStringLiteral("MS Sans Serif"));
}

TEST(LookTest, DialogsStandOnThePaleGroundWithBlackText)
{
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), kGround);
    EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), QColor(Qt::black));
    CDialog info(129);
    ASSERT_TRUE(info.Create());
    const QImage picture = info.grab().toImage();
    // Right of the labels and below the button nothing is drawn but the ground.
    EXPECT_EQ(picture.pixelColor(picture.width() - 3, picture.height() - 3), kGround);
}

TEST(LookTest, MessageBoxesStandOnThePaleGroundToo)
{
    QWidget owner;
    QColor corner;
    ModalScript script;
    script.Then([&corner](QWidget* box) {
        corner = box->grab().toImage().pixelColor(2, 2);
        ModalScript::Press(QMessageBox::Ok)(box);
    });
    script.Run([&] { platform::MessageBox(&owner, QStringLiteral("Вы проиграли!"), QStringLiteral("Банкротство"), 0); });
    EXPECT_EQ(corner, kGround);
}

}  // namespace
