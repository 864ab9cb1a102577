// The window at a scale factor of 2: twice the pixels, the same logical geometry, the pixel
// art drawn in crisp blocks, and text drawn at twice the size in every kind of window.
#include <QFile>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "TextInk.h"
#include "board/BoardGeometry.h"
#include "board/CFieldItem.h"
#include "game/Game.h"
#include "platform/dialogs/DialogUnits.h"
#include "platform/look/Look.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/controls/StaticPicture.h"
#include "platform/dialogs/WindowFrame.h"
#include "res/Resources.h"
#include "res/templates/DialogIds.h"
#include "ui/AboutDlg.h"
#include "ui/CompInfo.h"

namespace {

using HiDpiTest = MainWindowFixture;

// The scalable face against the strikes of the scale-1 one: widths differ by a few per cent,
// heights by a pixel. Glyphs left at their scale-1 size and spaced out to the ratio measure
// about 1 in height; a line broken in two keeps not much more than half its width.
constexpr double kTwiceWithin = 0.25;

void ExpectTextTwiceTheSize(const QLabel* label)
{
    ASSERT_NE(label, nullptr);
    SCOPED_TRACE(label->text().toStdString());
    const QSizeF scale = InkScale(*label);
    EXPECT_NEAR(scale.width(), 2.0, kTwiceWithin);
    EXPECT_NEAR(scale.height(), 2.0, kTwiceWithin);
}

TEST_F(HiDpiTest, TheWindowIsTwiceTheSizeWithTheSameLogicalGeometry)
{
    ASSERT_EQ(m_dialog.devicePixelRatioF(), 2.0);
    EXPECT_EQ(platform::GetWindowRect(&m_dialog), QRect(10, 10, 685, 605));
    EXPECT_EQ(m_dialog.size(), QSize(677, 578));
    EXPECT_EQ(Control(1011)->geometry(), QRect(3, 483, 669, 90));
    EXPECT_EQ(Square(21)->Rect(), QRect(343, 373, 30, 100));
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
        const QRect square = Square(i)->Rect();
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

TEST_F(HiDpiTest, TheMainWindowsLabelsDrawTheirTextTwiceTheSize)
{
    ExpectTextTwiceTheSize(Label(idc::kCash1Label));
    ExpectTextTwiceTheSize(Label(idc::kHoldings1Label));
}

TEST_F(HiDpiTest, AMessageBoxDrawsItsTextTwiceTheSize)
{
    ModalScript script;
    script.Then([](QWidget* box) {
        ExpectTextTwiceTheSize(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
        ModalScript::Press(QMessageBox::Ok)(box);
    });
    script.Run([&] { platform::MessageBox(&m_dialog, QStringLiteral("Вы проиграли!"), QStringLiteral("Банкротство"), 0); });
}

TEST_F(HiDpiTest, TheSquareInformationDialogDrawsItsTextTwiceTheSizeInTheSameRectangles)
{
    CCompInfo dialog(&m_dialog);
    dialog.Fill(m_dialog.GetGame().Square(5));
    ModalScript script;
    script.Then([&](QWidget* shown) {
        auto* owner = qobject_cast<QLabel*>(dialog.GetDlgItem(idc::kOwner));
        ExpectTextTwiceTheSize(owner);
        if (QFile::exists(QString::fromUtf8(platform::kDialogFontFile))) {
            // Dialog units still come from the scale-1 face: the label is where it is at scale 1.
            EXPECT_EQ(DialogBaseUnitsOf(dialog.font()), (DialogBaseUnits{6, 13}));
            EXPECT_EQ(owner->geometry(), QRect(191, 89, 180, 13));
        }
        ModalScript::CloseBox()(shown);
    });
    script.RunModal(dialog);
}

TEST_F(HiDpiTest, TheAboutBoxsLinksKeepTheirTextOnOneLine)
{
    // A link fitted to the extent of the scale-1 face would break a wider line of the scalable
    // one in two.
    CAboutDlg dialog(&m_dialog);
    ModalScript script;
    script.Then([&](QWidget* shown) {
        ExpectTextTwiceTheSize(&dialog.m_mailLink);
        ExpectTextTwiceTheSize(&dialog.m_homePageLink);
        ModalScript::CloseBox()(shown);
    });
    script.RunModal(dialog);
}

TEST_F(HiDpiTest, AControlWithTheDialogFontOfItsOwnDrawsTwiceTheSizeToo)
{
    // The window's face reaches the controls that inherit it and, when it is shown, those that
    // were given a font of their own.
    QWidget window;
    window.resize(200, 60);
    auto* label = new QLabel(QStringLiteral("Наличные: $2000"), &window);
    label->setGeometry(10, 10, 140, 15);
    label->setFont(QFont(QString::fromUtf8(platform::kDialogFontFamily), platform::kDialogFontPointSize));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ExpectTextTwiceTheSize(label);
}

}  // namespace
