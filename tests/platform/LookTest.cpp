// The classic look: the style, the dialog font and its face by device pixel ratio, and the pale
// green ground of dialogs and boxes.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include "QtPrinting.h"
#include "ScreenColours.h"

#include "ModalScript.h"
#include "platform/look/ClassicStyle.h"
#include "platform/dialogs/Dialog.h"
#include "platform/look/DialogFace.h"
#include "platform/look/Look.h"
#include "platform/dialogs/MessageBox.h"

namespace {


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
    // Any window, once polished, and every control in it.
    QWidget window;
    QLabel* label = new QLabel(&window);
    window.ensurePolished();
    EXPECT_EQ(window.font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(window.font().pointSize(), 8);
    EXPECT_EQ(label->font().family(), QStringLiteral("MS Sans Serif"));
    CDialog about(100);
    ASSERT_TRUE(about.Create());
    EXPECT_EQ(about.font().family(), QStringLiteral("MS Sans Serif"));
}

TEST(LookTest, TheApplicationsOwnFontForWindowDecorationsIsTheScalableFace)
{
    // Qt's window decorations draw titles in it at the output's scale, which strikes cannot.
    EXPECT_EQ(QApplication::font().family(), QString::fromUtf8(platform::kScalableFontFamily));
    EXPECT_EQ(QApplication::font().pointSize(), 8);
}

TEST(LookTest, TheBitmapFaceIsDrawnOnlyWhereALogicalPixelIsOneDevicePixel)
{
    struct FaceCase {
        const char* family;
        double ratio;
        const char* drawn;
    };
    const FaceCase cases[] = {
        {"MS Sans Serif", 1.0, "MS Sans Serif"},
        {"MS Sans Serif", 1.25, "Tahoma"},
        {"MS Sans Serif", 1.5, "Tahoma"},
        {"MS Sans Serif", 2.0, "Tahoma"},
        {"MS Sans Serif", 0.5, "Tahoma"},
        // Back on a display that does not scale.
        {"Tahoma", 1.0, "MS Sans Serif"},
        {"Tahoma", 2.0, "Tahoma"},
        // Any other face is left as it is.
        {"DejaVu Sans", 1.0, "DejaVu Sans"},
        {"DejaVu Sans", 2.0, "DejaVu Sans"},
    };
    for (const FaceCase& c : cases) {
        EXPECT_EQ(platform::DrawnFamily(QString::fromUtf8(c.family), c.ratio), QString::fromUtf8(c.drawn))
            << c.family << " at " << c.ratio;
    }
}

TEST(LookTest, AtScaleOneEveryWindowKeepsTheFontItWasMadeWith)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 1.0);
    CDialog info(129);
    ASSERT_TRUE(info.Create());
    info.show();
    EXPECT_EQ(info.font().family(), QString::fromUtf8(platform::kDialogFontFamily));
    for (const QWidget* control : info.findChildren<QWidget*>())
        EXPECT_EQ(control->font().family(), QString::fromUtf8(platform::kDialogFontFamily)) << control->objectName().toStdString();
    // A message box, made without a font of its own, draws in the dialog font.
    QWidget owner;
    QString family;
    ModalScript script;
    script.Then([&](QWidget* box) {
        family = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font().family();
        ModalScript::Press(QMessageBox::Ok)(box);
    });
    script.Run([&] { platform::MessageBox(&owner, QStringLiteral("Вы проиграли!"), QStringLiteral("Банкротство"), 0); });
    EXPECT_EQ(family, QString::fromUtf8(platform::kDialogFontFamily));
}

TEST(LookTest, DialogsStandOnThePaleGroundWithBlackText)
{
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), kDialogGround);
    EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), QColor(Qt::black));
    CDialog info(129);
    ASSERT_TRUE(info.Create());
    const QImage picture = info.grab().toImage();
    // Right of the labels and below the button nothing is drawn but the ground.
    EXPECT_EQ(picture.pixelColor(picture.width() - 3, picture.height() - 3), kDialogGround);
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
    EXPECT_EQ(corner, kDialogGround);
}

}  // namespace
