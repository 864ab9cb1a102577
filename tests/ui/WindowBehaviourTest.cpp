// The window's own behaviour: the ways the game ends, the squares' information, the cards and
// the About box opened from the system menu.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "QtPrinting.h"
#include "board/CChip.h"
#include "board/CFieldItem.h"
#include "platform/dialogs/MainWindow.h"
#include "platform/dialogs/SystemMenu.h"

namespace {

// Each way out gets its own runtime and dialog, so a game ended in one pass leaves nothing behind
// for the next.
TEST(GameEndTest, TheCloseBoxEscapeAndEnterEndTheGameAtOnceWithoutAQuestion)
{
    const std::pair<const char*, ModalScript::Answer> ways[] = {
        {"close box", ModalScript::CloseBox()},
        {"Escape", ModalScript::Key(Qt::Key_Escape)},
        {"Enter in the holdings list", ModalScript::Key(Qt::Key_Return)},
    };
    // The name is streamed into each check, because the three passes share the same lines and a
    // failure would not otherwise say which way out it concerns.
    for (const auto& [name, way] : ways) {
        ScriptedRuntime runtime;
        CZalvoraDlg dialog(runtime);
        platform::SetMainWindow(&dialog);
        ModalScript script;
        script.Then(way);
        // Runs the game window itself as the scripted modal, so the one queued answer goes to it;
        // a second window, such as a question, would add another entry to Seen().
        const int result = script.RunModal(dialog);
        // Cleared before the first ASSERT, which returns from the test on failure, and before the
        // dialog is destroyed at the end of the pass, so that no pointer to a dead window stays
        // registered.
        platform::SetMainWindow(nullptr);
        // The one modal window was the game itself: nothing asked before it closed.
        ASSERT_EQ(script.Seen().size(), 1u) << name;
        EXPECT_EQ(script.Seen()[0].caption, QStringLiteral("Компьютерная Зальвора")) << name;
        EXPECT_FALSE(dialog.isVisible()) << name;
        EXPECT_NE(result, 0) << name;
    }
}

class WindowBehaviourTest : public MainWindowFixture {
protected:
    // Performs the action with the answers queued for the modal windows it opens, and returns what
    // was seen of them. Whatever opens a window must happen inside the action, including any event
    // processing it depends on.
    std::vector<ModalSeen> Act(const std::function<void()>& action, std::vector<ModalScript::Answer> answers)
    {
        return ModalScript::RunWith(std::move(answers), action);
    }

    void ClickSquare(int index) { ClickAt(Square(index), QPoint(15, 15)); }
};

TEST_F(WindowBehaviourTest, ARightClickOpensTheSystemMenuOnTheGroundAndOnAMarkerButNotOnASquare)
{
    // Makes marker 5 the visible one; marker 6 is left alone and serves as the hidden one below.
    m_dialog.UpdateShopMarker(5, 164);
    struct Case {
        const char* name;
        QPoint at;
        bool systemMenu;
    };
    const Case cases[] = {
        {"a square", Square(7)->Rect().center(), false},
        {"a chip, which is its square's", Chip(1, 0)->Rect().center(), false},
        {"a visible marker", Marker(5)->Rect().center(), true},
        {"where a hidden marker lies", Marker(6)->Rect().center(), true},
        {"the ground inside the ring", QPoint(200, 345), true},
        {"the ground outside the board", QPoint(600, 400), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The click goes to the native window rather than to a chosen widget, so Qt finds the
        // receiver from the position, and the points in the table are window coordinates.
        QTest::mouseClick(m_dialog.windowHandle(), Qt::RightButton, {}, c.at);
        // Runs the event loop for a while, giving a menu time to open, and equally giving an
        // unwanted one time to show itself over a square.
        QTest::qWait(50);
        QWidget* popup = QApplication::activePopupWidget();
        EXPECT_EQ(popup, c.systemMenu ? m_dialog.GetSystemMenu() : nullptr);
        // A menu left open would still be the active popup in the next case, which could then pass
        // without its own click having opened anything.
        if (popup != nullptr) {
            popup->close();
            QTest::qWait(20);
        }
    }
}

TEST_F(WindowBehaviourTest, AClickOnAnOwnableSquareShowsItsInformation)
{
    QString product;
    // The label is read inside the answer, while the dialog is still open, and only then does
    // Escape close it. The text is copied out to a local that outlives the call.
    const std::vector<ModalSeen> seen = Act([this] { ClickSquare(5); }, {[&product](QWidget* dialog) {
        product = qobject_cast<QLabel*>(static_cast<CDialog*>(dialog)->GetDlgItem(1006))->text();
        ModalScript::Key(Qt::Key_Escape)(dialog);
    }});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].className, QStringLiteral("CCompInfo"));
    EXPECT_EQ(seen[0].caption, QStringLiteral("Информация о компании"));
    EXPECT_EQ(seen[0].owner, &m_dialog);
    EXPECT_EQ(product, QStringLiteral("WebDesigner"));
}

TEST_F(WindowBehaviourTest, TheStartCornerShowsNothing)
{
    // With no answers queued, the test expects an empty record: the click must open no modal
    // window at all.
    EXPECT_TRUE(Act([this] { ClickSquare(0); }, {}).empty());
}

TEST_F(WindowBehaviourTest, ALuckSquareOpensFortuneAndALotterySquareTheLottery)
{
    // 0 -> 8 (declined) -> 13, luck: card 2 finds $100.
    m_runtime.QueueDice(4, 4);
    // This throw only brings the piece to square 8, so its record is dropped. Answering No leaves
    // the cash untouched for the sums below.
    Act([this] { ClickButton(1015); }, {ModalScript::Press(QMessageBox::No)});
    m_runtime.QueueDice(2, 3);
    m_runtime.QueueCard(2);
    // The dice and the card are queued before the click, since the throw and the draw both happen
    // during it.
    std::vector<ModalSeen> seen = Act([this] { ClickButton(1015); }, {ModalScript::Key(Qt::Key_Escape)});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].className, QStringLiteral("CFortune"));
    EXPECT_EQ(seen[0].caption, QStringLiteral("Фортуна"));
    // The card's $100 on top of $2000 gives $2100; the lottery then adds its $10 to that same
    // balance, giving $2110.
    EXPECT_EQ(Label(1017)->text(), QStringLiteral("Наличные: $2100"));

    // 13 -> 17, lottery: ticket 6 wins $10.
    m_runtime.QueueDice(1, 3);
    m_runtime.QueueCard(6);
    // The same game goes on, so this throw starts from square 13 and depends on both earlier ones
    // having landed as planned.
    seen = Act([this] { ClickButton(1015); }, {ModalScript::Key(Qt::Key_Escape)});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].className, QStringLiteral("CLottery"));
    EXPECT_EQ(seen[0].caption, QStringLiteral("Лотерея"));
    EXPECT_EQ(Label(1017)->text(), QStringLiteral("Наличные: $2110"));
}

TEST_F(WindowBehaviourTest, TheAboutEntryOpensTheAboutBox)
{
    QAction* about = m_dialog.GetSystemMenu()->FindCommand(kIdmAboutBox);
    // Stops here if the entry is missing, because the action below dereferences it.
    ASSERT_NE(about, nullptr);
    const std::vector<ModalSeen> seen = Act(
        [about] {
            about->trigger();
            QCoreApplication::processEvents();  // the entry's command comes from the event loop
        },
        {ModalScript::Key(Qt::Key_Escape)});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].className, QStringLiteral("CAboutDlg"));
    EXPECT_EQ(seen[0].caption, QStringLiteral("Об игре..."));
    EXPECT_TRUE(m_dialog.isVisible()) << "the game goes on";
}

// Where a window manager keeps Alt+Space, the keyboard's context-menu keys reach the About box.
TEST_F(WindowBehaviourTest, ShiftF10OrTheMenuKeyAndTheLastEntryOpenTheAboutBox)
{
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_F10, Qt::ShiftModifier},
                                                              {Qt::Key_Menu, Qt::NoModifier}};
    for (const auto& [key, modifiers] : keys) {
        // Repeated for each key, since the menu and the About box of the previous pass may have
        // taken the activation, and the key is sent to whichever widget has the focus.
        m_dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QTest::qWait(50);
        QWidget* menu = QApplication::activePopupWidget();
        // Must hold before going on: the next keys are sent to this popup, which would be null had
        // no menu opened.
        ASSERT_EQ(menu, m_dialog.GetSystemMenu()) << key;
        const std::vector<ModalSeen> seen = Act(
            [menu] {
                QTest::keyClick(menu, Qt::Key_Up);  // from the top round to the last entry
                QTest::keyClick(menu, Qt::Key_Return);
                QCoreApplication::processEvents();
            },
            {ModalScript::Key(Qt::Key_Escape)});
        ASSERT_EQ(seen.size(), 1u) << key;
        EXPECT_EQ(seen[0].className, QStringLiteral("CAboutDlg")) << key;
        EXPECT_TRUE(m_dialog.isVisible());
    }
}

TEST_F(WindowBehaviourTest, MinimisingFromTheSystemMenuMinimisesTheWindow)
{
    SystemMenu& menu = *m_dialog.GetSystemMenu();
    // Each choice is made from the opened menu, which greys out what does not apply.
    emit menu.aboutToShow();
    menu.FindCommand(platform::kScMinimize)->trigger();
    QCoreApplication::processEvents();  // the entry's command comes from the event loop
    EXPECT_TRUE(m_dialog.isMinimized());
    // Announced again because the window's state has changed since the first time: Restore has to
    // be judged against the minimised window, not the normal one.
    emit menu.aboutToShow();
    menu.FindCommand(platform::kScRestore)->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_dialog.isMinimized());
}

}  // namespace
