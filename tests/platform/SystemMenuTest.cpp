// The system menu stand-in: its entries by window style, the program's own entries, how it opens
// and what choosing an entry does.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "QtPrinting.h"

#include "platform/Dialog.h"
#include "platform/SystemMenu.h"

namespace {

using namespace platform;

// Records the commands chosen, then lets the platform carry them out.
class RecordingDialog : public CDialog {
public:
    explicit RecordingDialog(int templateId)
        : CDialog(templateId)
    {
    }
    std::vector<unsigned> commands;

protected:
    void OnSysCommand(unsigned id) override
    {
        commands.push_back(id);
        CDialog::OnSysCommand(id);
    }
};

struct Entry {
    const char* text;  // empty for a separator
    unsigned command;
    bool enabled;
};

void ExpectEntries(const CSystemMenu& menu, const std::vector<Entry>& expected)
{
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(expected.size()));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const Entry& entry = expected[static_cast<std::size_t>(i)];
        if (entry.text[0] == '\0') {
            EXPECT_TRUE(actions[i]->isSeparator()) << i;
            continue;
        }
        EXPECT_EQ(actions[i]->text(), QString::fromUtf8(entry.text)) << i;
        EXPECT_EQ(CSystemMenu::CommandOf(actions[i]), entry.command) << entry.text;
        EXPECT_EQ(actions[i]->isEnabled(), entry.enabled) << entry.text;
    }
}

QWidget* PopupAfter(const std::function<void()>& action)
{
    action();
    QTest::qWait(50);
    return QApplication::activePopupWidget();
}

TEST(SystemMenuTest, AResizableWindowWithAMinimiseBoxHasEveryEntry)
{
    CDialog main(102);
    ASSERT_TRUE(main.Create());
    ASSERT_NE(main.GetSystemMenu(), nullptr);
    ExpectEntries(*main.GetSystemMenu(), {
                                             {"&Restore", kScRestore, false},
                                             {"&Move", kScMove, true},
                                             {"&Size", kScSize, true},
                                             {"Mi&nimize", kScMinimize, true},
                                             {"Ma&ximize", kScMaximize, false},
                                             {"", 0, true},
                                             {"&Close", kScClose, true},
                                         });
}

TEST(SystemMenuTest, AModalFrameDialogCanOnlyBeMovedAndClosed)
{
    CDialog fortune(164);
    ASSERT_TRUE(fortune.Create());
    ASSERT_NE(fortune.GetSystemMenu(), nullptr);
    ExpectEntries(*fortune.GetSystemMenu(), {{"&Move", kScMove, true}, {"", 0, true}, {"&Close", kScClose, true}});
}

TEST(SystemMenuTest, TheProgramsEntriesComeLast)
{
    CDialog main(102);
    ASSERT_TRUE(main.Create());
    CSystemMenu& menu = *main.GetSystemMenu();
    menu.AppendSeparator();
    menu.AppendString(0x10, QStringLiteral("&About Zalvora..."));
    const QList<QAction*> actions = menu.actions();
    ASSERT_GE(actions.size(), 2);
    EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());
    EXPECT_EQ(actions.back()->text(), QStringLiteral("&About Zalvora..."));
    EXPECT_EQ(menu.FindCommand(0x10), actions.back());
}

TEST(SystemMenuTest, ChoosingAnEntryIsASystemCommand)
{
    RecordingDialog main(102);
    ASSERT_TRUE(main.Create());
    main.GetSystemMenu()->AppendString(0x10, QStringLiteral("&About Zalvora..."));
    main.GetSystemMenu()->FindCommand(0x10)->trigger();
    main.GetSystemMenu()->FindCommand(kScMove)->trigger();
    EXPECT_EQ(main.commands, (std::vector<unsigned>{0x10, kScMove}));
}

TEST(SystemMenuTest, MinimiseRestoreAndCloseDoWhatTheDesktopDoes)
{
    RecordingDialog main(102);
    ASSERT_TRUE(main.Create());
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    CSystemMenu& menu = *main.GetSystemMenu();
    menu.FindCommand(kScMinimize)->trigger();
    EXPECT_TRUE(main.isMinimized());
    emit menu.aboutToShow();
    EXPECT_TRUE(menu.FindCommand(kScRestore)->isEnabled());
    EXPECT_FALSE(menu.FindCommand(kScMinimize)->isEnabled());
    EXPECT_FALSE(menu.FindCommand(kScSize)->isEnabled());
    menu.FindCommand(kScRestore)->trigger();
    EXPECT_FALSE(main.isMinimized());
    menu.FindCommand(kScClose)->trigger();
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(main.result(), kIdCancel);
}

TEST(SystemMenuTest, AltSpaceOpensIt)
{
    CDialog main(102);
    ASSERT_TRUE(main.Create());
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QWidget* popup = PopupAfter([&] { QTest::keyClick(&main, Qt::Key_Space, Qt::AltModifier); });
    EXPECT_EQ(popup, main.GetSystemMenu());
    main.GetSystemMenu()->close();
}

TEST(SystemMenuTest, ARightClickOnTheDialogsGroundOpensItButNotOnAControl)
{
    CDialog main(102);
    ASSERT_TRUE(main.Create());
    main.resize(800, 600);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    auto rightClick = [](QWidget* target, QPoint at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
    };
    // Far right of the window, where no control lies.
    EXPECT_EQ(PopupAfter([&] { rightClick(&main, QPoint(790, 590)); }), main.GetSystemMenu());
    main.GetSystemMenu()->close();
    QTest::qWait(20);

    QWidget* button = main.GetDlgItem(1023);
    const QPoint inButton = button->geometry().center();
    EXPECT_EQ(PopupAfter([&] { rightClick(&main, inButton); }), nullptr);

    // A group box lets the mouse through to the dialog.
    QWidget* group = main.GetDlgItem(1012);
    const QPoint inGroup = group->geometry().topLeft() + QPoint(2, group->height() - 3);
    ASSERT_EQ(main.childAt(inGroup), nullptr);
    EXPECT_EQ(PopupAfter([&] { rightClick(&main, inGroup); }), main.GetSystemMenu());
    main.GetSystemMenu()->close();
}

}  // namespace
