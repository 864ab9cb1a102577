// A whole game from the keyboard alone, on a real X display under the window manager: keys
// pressed through XTEST, the pointer never moved. Throws, purchases refused and taken, a Fortune
// card and a Lottery ticket, shops built until the cash runs short, a sale, a square's
// information opened from the board, and the About box from the system menu.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "XInput.h"
#include "board/BoardWidget.h"
#include "res/templates/DialogIds.h"

namespace {

class KeyboardGameTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "this test needs an X display";
        ASSERT_TRUE(m_input.Available()) << "xdotool is missing";
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog, 5000));
    }

    // Waits for what the keys just pressed do to reach the window.
    static void Settle() { QTest::qWait(100); }

    // Presses the keys in turn and waits for them to be taken.
    void Keys(const QStringList& keys)
    {
        for (const QString& key : keys)
            m_input.Key(key);
        Settle();
    }

    // An answer to a box: once it has the keyboard, the keys in turn.
    ModalScript::Answer AnswerWith(const QStringList& keys)
    {
        return [this, keys](QWidget* modal) {
            // The keys go where the keyboard's focus is: into the box once it has it.
            EXPECT_TRUE(QTest::qWaitFor([modal] {
                const QWidget* focus = QApplication::focusWidget();
                return focus != nullptr && focus->window() == modal;
            }, 5000)) << modal->windowTitle().toStdString();
            for (const QString& key : keys)
                m_input.Key(key);
        };
    }

    // Presses key; the boxes it opens, in order, get the answers; gives what they showed.
    std::vector<ModalSeen> PressThenAnswer(const QString& key, std::vector<QStringList> answers)
    {
        ModalScript script;
        const std::size_t expected = answers.size();
        for (const QStringList& keys : answers)
            script.Then(AnswerWith(keys));
        script.Run([&] {
            m_input.Key(key);
            EXPECT_TRUE(QTest::qWaitFor([&] { return script.Seen().size() == expected && QApplication::activeModalWidget() == nullptr; }, 5000))
                << key.toStdString();
            Settle();
        });
        // The window has the keyboard again once the box has gone.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_dialog, 5000));
        return script.Seen();
    }

    // One throw by F5 with the dice given, and the card drawn where it lands, if any.
    std::vector<ModalSeen> Throw(int first, int second, std::vector<QStringList> answers, int card = -1)
    {
        m_runtime.QueueDice(first, second);
        if (card >= 0)
            m_runtime.QueueCard(card);
        return PressThenAnswer(QStringLiteral("F5"), std::move(answers));
    }

    // Tab until the control has the focus; false when the tab order never reaches it.
    bool TabTo(QWidget* control)
    {
        for (int i = 0; i < 8 && QApplication::focusWidget() != control; ++i)
            Keys({QStringLiteral("Tab")});
        return QApplication::focusWidget() == control;
    }

    // Selects the holdings row of the product with the list's own keys.
    bool SelectRow(const QString& product)
    {
        if (!TabTo(Holdings()))
            return false;
        Keys({QStringLiteral("Home")});
        for (int i = 0; i < 8; ++i) {
            const QList<QTreeWidgetItem*> selected = Holdings()->selectedItems();
            if (!selected.isEmpty() && selected.first()->text(0) == product)
                return true;
            Keys({QStringLiteral("Down")});
        }
        return false;
    }

    XInput m_input;
};

TEST_F(KeyboardGameTest, AWholeGameIsPlayedWithKeysAlone)
{
    const QPoint pointer = QCursor::pos();

    // 0 -> 7 "Горячая линия": bought with Enter.
    std::vector<ModalSeen> seen = Throw(3, 4, {{QStringLiteral("Return")}});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, QStringLiteral("Это можно купить..."));
    // 7 -> 13, luck: a Fortune card, $200 lost, taken with Enter.
    seen = Throw(3, 3, {{QStringLiteral("Return")}}, 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].className, QStringLiteral("CFortune"));
    // 13 -> 19 "Windows XP": refused with Escape.
    seen = Throw(3, 3, {{QStringLiteral("Escape")}});
    ASSERT_EQ(seen.size(), 1u);
    // 19 -> 27 "Сервис-центр": bought, the whole group "услуги" now.
    Throw(4, 4, {{QStringLiteral("Return")}});
    // 27 -> 33, luck again, $200 lost; 33 -> 37, a Lottery ticket of $10.
    Throw(3, 3, {{QStringLiteral("Return")}}, 1);
    seen = Throw(2, 2, {{QStringLiteral("Return")}}, 6);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].className, QStringLiteral("CLottery"));
    EXPECT_EQ(ChipSquares(1), std::vector<int>{37});
    EXPECT_EQ(Label(idc::kCash1Label)->text(), QStringLiteral("Наличные: $1100"));

    // Shops on "Сервис-центр" until the cash runs short: 81 + 162 + 243 + 324, then the fifth,
    // $405, is more than the $290 left.
    for (int shop = 1; shop <= 5; ++shop) {
        SCOPED_TRACE(shop);
        ASSERT_TRUE(SelectRow(QStringLiteral("Сервис-центр")));
        ASSERT_TRUE(TabTo(Button(idc::kAddShopButton)));
        seen = PressThenAnswer(QStringLiteral("space"), shop < 5 ? std::vector<QStringList>{}
                                                                  : std::vector<QStringList>{{QStringLiteral("Return")}});
        if (shop < 5) {
            EXPECT_TRUE(seen.empty());
        } else {
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].text, QStringLiteral("Для магазина вам нужно $405."));
        }
    }
    EXPECT_EQ(HoldingsRows()[1][1], QStringLiteral("4"));
    EXPECT_EQ(Label(idc::kCash1Label)->text(), QStringLiteral("Наличные: $290"));

    // "Горячая линия" sold.
    ASSERT_TRUE(SelectRow(QStringLiteral("Горячая линия")));
    ASSERT_TRUE(TabTo(Button(idc::kSellButton)));
    Keys({QStringLiteral("space")});
    EXPECT_EQ(LogLines().back(), QStringLiteral("Вы продали Горячая линия за $94."));

    // F6 to the board, the frame on the player's square (37); Home to the start and the frame
    // round the ring to "Windows ME" (16); Enter opens its information, Escape closes it.
    Keys({QStringLiteral("F6")});
    ASSERT_EQ(QApplication::focusWidget(), Board());
    EXPECT_EQ(Board()->FocusSquare(), 37);
    Keys({QStringLiteral("Home")});
    EXPECT_EQ(Board()->FocusSquare(), 0);
    for (int i = 0; i < 16; ++i)
        m_input.Key(i < 10 ? QStringLiteral("Right") : QStringLiteral("Down"));
    Settle();
    ASSERT_EQ(Board()->FocusSquare(), 16);
    seen = PressThenAnswer(QStringLiteral("Return"), {{QStringLiteral("Escape")}});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].className, QStringLiteral("CCompInfo"));
    EXPECT_EQ(QApplication::focusWidget(), Board()) << "the focus comes back to the board";
    // On to the log, which the keys scroll, and back to the controls.
    Keys({QStringLiteral("F6")});
    EXPECT_EQ(QApplication::focusWidget(), Log());
    const int newest = Log()->verticalScrollBar()->value();
    Keys({QStringLiteral("Prior"), QStringLiteral("Prior"), QStringLiteral("Prior")});
    EXPECT_LT(Log()->verticalScrollBar()->value(), newest);
    Keys({QStringLiteral("F6")});
    EXPECT_NE(QApplication::focusWidget(), Log());
    EXPECT_NE(QApplication::focusWidget(), Board());

    // About: Shift+F10, the menu's last entry, closed with Escape.
    Keys({QStringLiteral("shift+F10")});
    ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }, 3000));
    Keys({QStringLiteral("Up")});
    seen = PressThenAnswer(QStringLiteral("Return"), {{QStringLiteral("Escape")}});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].className, QStringLiteral("CAboutDlg"));

    EXPECT_TRUE(m_dialog.isVisible()) << "no key closed the game";
    EXPECT_EQ(QCursor::pos(), pointer) << "the pointer never moved";
}

}  // namespace
