// Clicks on the board of the real main window: an ownable square (or a chip standing on one)
// opens its information, the other ten squares open nothing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "CloseWay.h"
#include "ModalScript.h"
#include "ScriptedRuntime.h"
#include "WindowMouse.h"
#include "board/BoardPicture.h"
#include "board/BoardWidget.h"
#include "res/templates/DialogIds.h"
#include "ui/CompInfo.h"
#include "ui/ZalvoraDlg.h"

namespace {

class SquareClickTest : public ::testing::Test {
protected:
    SquareClickTest()
    {
        EXPECT_TRUE(m_window.Create());
        m_window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    BoardPicture* Square(int index)
    {
        return m_window.findChild<BoardPicture*>(QStringLiteral("square%1").arg(index));
    }

    // A press of the mouse in the middle of a picture, on the widget that draws the board.
    static void ClickMiddle(const BoardPicture* picture)
    {
        QWidget* board = picture->Board();
        windowmouse::Click(board, Qt::LeftButton, {}, picture->Rect().center() - board->pos());
    }

    // Clicks the middle of a picture and gives the product shown by the information box that
    // opens, or nothing when another window or none opens.
    std::optional<QString> ProductShownOnClick(const BoardPicture* target)
    {
        std::optional<QString> product;
        ModalScript script;
        script.Then([&product](QWidget* modal) {
            if (auto* info = qobject_cast<CCompInfo*>(modal)) {
                if (auto* label = qobject_cast<QLabel*>(info->GetDlgItem(idc::kProduct)))
                    product = label->text();
            }
            CloseBy(CloseWay::Escape)(modal);
        });
        script.Run([target] { ClickMiddle(target); });
        return product;
    }

    ScriptedRuntime m_runtime;
    CZalvoraDlg m_window{m_runtime};
};

TEST_F(SquareClickTest, SquaresWithoutInformationOpenNothing)
{
    for (const int index : {0, 3, 10, 13, 17, 20, 22, 30, 33, 37}) {
        SCOPED_TRACE(index);
        BoardPicture* square = Square(index);
        ASSERT_NE(square, nullptr);
        ModalScript script;
        script.Run([square] { ClickMiddle(square); });
        EXPECT_TRUE(script.Seen().empty());
    }
}

TEST_F(SquareClickTest, OwnableSquaresOpenTheirInformation)
{
    for (const auto& [index, product] : {std::pair{5, "WebDesigner"}, std::pair{26, "GeForce"},
                                         std::pair{1, "Mandrake"}, std::pair{38, "Pentium 4"}, std::pair{39, "Xeon"}}) {
        SCOPED_TRACE(index);
        ASSERT_NE(Square(index), nullptr);
        EXPECT_EQ(ProductShownOnClick(Square(index)), QString::fromUtf8(product));
    }
}

TEST_F(SquareClickTest, ClickOnAChipReachesItsSquare)
{
    // Dice 2 and 3 take player 1 to square 5, which is offered for sale: refused.
    m_runtime.QueueDice(2, 3);
    QPushButton* throwButton = nullptr;
    for (QPushButton* button : m_window.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Бросить"))
            throwButton = button;
    }
    ASSERT_NE(throwButton, nullptr);
    ModalScript refusal;
    refusal.Then(ModalScript::Press(QMessageBox::No));
    refusal.Run([throwButton] { windowmouse::Click(throwButton, Qt::LeftButton); });
    ASSERT_EQ(m_window.GetGame().State().m_position1, 5);

    BoardPicture* chip = m_window.findChild<BoardPicture*>(QStringLiteral("chip1_5"));
    ASSERT_NE(chip, nullptr);
    ASSERT_TRUE(chip->IsShown());
    EXPECT_EQ(ProductShownOnClick(chip), QStringLiteral("WebDesigner"));
}

}  // namespace
