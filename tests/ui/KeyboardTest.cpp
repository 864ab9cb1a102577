// The main window from the keyboard alone: F5 throws from anywhere in the window, F6 and Shift+F6
// go round the controls, the board and the log, the board's frame opens a square's information,
// and the tab order stays the template's.
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "board/BoardWidget.h"
#include "board/CFieldItem.h"
#include "platform/dialogs/Dialog.h"
#include "res/templates/DialogIds.h"

namespace {

class KeyboardTest : public MainWindowFixture {
protected:
    // Types the key into whatever has the focus in the window, as a player does.
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &m_dialog, key, modifiers);
    }

    QWidget* Focus() const { return QApplication::focusWidget(); }
};

TEST_F(KeyboardTest, F5ThrowsTheDiceWhereverTheFocusIs)
{
    // Each throw from another place: the holdings list, a holdings button, the board, the log.
    const std::function<void()> focusOn[] = {
        [this] { Holdings()->setFocus(); },
        [this] { Button(idc::kMortgageButton)->setFocus(); },
        [this] { Type(Qt::Key_F6); },
        [this] { Type(Qt::Key_F6); },
    };
    int position = 0;
    for (const auto& focus : focusOn) {
        // Back in the window once the box before has closed, as the desktop gives it back.
        m_dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
        focus();
        // 1 + 1 at a time: squares 2, 4, 6, 8, each offered for sale and refused.
        m_runtime.QueueDice(1, 1);
        const std::vector<ModalSeen> seen = ModalScript::RunWith({ModalScript::Press(QMessageBox::No)}, [this] {
            Type(Qt::Key_F5);
        });
        position += 2;
        ASSERT_EQ(seen.size(), 1u) << "the purchase question";
        EXPECT_EQ(ChipSquares(1), std::vector<int>{position});
    }
    EXPECT_FALSE(Button(idc::kThrowButton)->isDown()) << "the button's look is unchanged";
    EXPECT_EQ(Button(idc::kThrowButton)->accessibleDescription(), QStringLiteral("Клавиша F5"));
    EXPECT_EQ(Button(idc::kThrowButton)->text(), QStringLiteral("Бросить")) << "no mnemonic";
}

TEST_F(KeyboardTest, F6GoesFromTheControlsToTheBoardToTheLogAndBack)
{
    Button(idc::kSellButton)->setEnabled(true);
    Button(idc::kSellButton)->setFocus();
    ASSERT_EQ(Focus(), Button(idc::kSellButton));
    Type(Qt::Key_F6);
    EXPECT_EQ(Focus(), Board());
    Type(Qt::Key_F6);
    EXPECT_EQ(Focus(), Log());
    Type(Qt::Key_F6);
    EXPECT_EQ(Focus(), Button(idc::kSellButton)) << "back where the player left the controls";
    // Backwards.
    Type(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), Log());
    Type(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), Board());
    Type(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), Button(idc::kSellButton));
}

TEST_F(KeyboardTest, TabNeverReachesTheBoardOrTheLog)
{
    // Round the tab order, from the board too: the template's tab stops alone, in their order.
    Type(Qt::Key_F6);
    ASSERT_EQ(Focus(), Board());
    std::vector<QWidget*> reached;
    for (int i = 0; i < 10; ++i) {
        Type(Qt::Key_Tab);
        reached.push_back(Focus());
    }
    for (QWidget* widget : reached) {
        EXPECT_NE(widget, Board());
        EXPECT_NE(widget, Log());
        EXPECT_NE(widget, Button(idc::kThrowButton));
    }
    EXPECT_EQ(Board()->focusPolicy(), Qt::NoFocus);
}

TEST_F(KeyboardTest, TheBoardsFrameOpensTheInformationOfTheSquareItStandsOn)
{
    Type(Qt::Key_F6);
    ASSERT_EQ(Focus(), Board());
    // From the start square, five to the right: "WebDesigner".
    for (int i = 0; i < 5; ++i)
        Type(Qt::Key_Right);
    EXPECT_EQ(Board()->FocusSquare(), 5);
    QString product;
    const std::vector<ModalSeen> seen = ModalScript::RunWith(
        {[&product](QWidget* modal) {
            product = qobject_cast<QLabel*>(static_cast<CDialog*>(modal)->GetDlgItem(idc::kProduct))->text();
            ModalScript::Key(Qt::Key_Escape)(modal);
        }},
        [this] { Type(Qt::Key_Return); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].className, QStringLiteral("CCompInfo"));
    EXPECT_EQ(product, QStringLiteral("WebDesigner"));
    EXPECT_TRUE(m_dialog.isVisible()) << "Enter on the board does not close the window";
    // A square without information opens nothing, by Space either.
    Type(Qt::Key_Left);
    Type(Qt::Key_Left);
    EXPECT_TRUE(ModalScript::RunWith({}, [this] { Type(Qt::Key_Space); }).empty()) << "the tax square";
}

TEST_F(KeyboardTest, TheLogScrollsFromTheKeyboard)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i)
        lines.push_back("строка " + std::to_string(i));
    WriteLog(lines);
    Type(Qt::Key_F6);
    Type(Qt::Key_F6);
    ASSERT_EQ(Focus(), Log());
    QScrollBar* bar = Log()->verticalScrollBar();
    const int bottom = bar->value();
    ASSERT_GT(bottom, 0) << "the newest line in view";
    // A page up moves the current line to the top of the view; the next ones scroll.
    for (int i = 0; i < 3; ++i)
        Type(Qt::Key_PageUp);
    const int afterPages = bar->value();
    EXPECT_LT(afterPages, bottom);
    for (int i = 0; i < 3; ++i)
        Type(Qt::Key_Up);
    EXPECT_LT(bar->value(), afterPages);
    for (int i = 0; i < 20; ++i)
        Type(Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), bottom);
}

}  // namespace
