// The system menu stand-in: its entries by window style and by language, the program's own
// entries, how it opens and what choosing an entry does.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <vector>

#include "QtPrinting.h"

#include "platform/dialogs/Dialog.h"
#include "platform/look/Look.h"
#include "platform/dialogs/SystemMenu.h"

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

void ExpectEntries(const SystemMenu& menu, const std::vector<Entry>& expected)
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
        EXPECT_EQ(SystemMenu::CommandOf(actions[i]), entry.command) << entry.text;
        EXPECT_EQ(actions[i]->isEnabled(), entry.enabled) << entry.text;
    }
}

// The desktop's language for the length of a test, with Qt's own translations for it loaded as
// the program loads them at start-up (where Qt has them).
class DesktopLanguage {
public:
    explicit DesktopLanguage(QLocale::Language language)
        : m_translator(platform::LoadQtTranslations(QLocale(language)))
    {
        QLocale::setDefault(QLocale(language));
    }
    ~DesktopLanguage()
    {
        QLocale::setDefault(m_previous);
        if (m_translator != nullptr)
            QCoreApplication::removeTranslator(m_translator.get());
    }
    DesktopLanguage(const DesktopLanguage&) = delete;
    DesktopLanguage& operator=(const DesktopLanguage&) = delete;

private:
    QLocale m_previous;
    std::unique_ptr<QTranslator> m_translator;
};

QWidget* PopupAfter(const std::function<void()>& action)
{
    action();
    QTest::qWait(50);
    return QApplication::activePopupWidget();
}

TEST(SystemMenuTest, AResizableWindowWithAMinimiseBoxHasEveryEntry)
{
    // The English entries, whatever the desk running the suite speaks; the language tests below
    // take the Russian ones.
    const DesktopLanguage english(QLocale::English);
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
    const DesktopLanguage english(QLocale::English);
    CDialog fortune(164);
    ASSERT_TRUE(fortune.Create());
    ASSERT_NE(fortune.GetSystemMenu(), nullptr);
    ExpectEntries(*fortune.GetSystemMenu(), {{"&Move", kScMove, true}, {"", 0, true}, {"&Close", kScClose, true}});
}

TEST(SystemMenuTest, TheProgramsEntriesComeLast)
{
    CDialog main(102);
    ASSERT_TRUE(main.Create());
    SystemMenu& menu = *main.GetSystemMenu();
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
    // From the event loop, in their order: a press on the bus returns before its command runs.
    EXPECT_TRUE(main.commands.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(main.commands, (std::vector<unsigned>{0x10, kScMove}));
}

TEST(SystemMenuTest, MinimiseRestoreAndCloseDoWhatTheDesktopDoes)
{
    RecordingDialog main(102);
    ASSERT_TRUE(main.Create());
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    SystemMenu& menu = *main.GetSystemMenu();
    menu.FindCommand(kScMinimize)->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(main.isMinimized());
    emit menu.aboutToShow();
    EXPECT_TRUE(menu.FindCommand(kScRestore)->isEnabled());
    EXPECT_FALSE(menu.FindCommand(kScMinimize)->isEnabled());
    EXPECT_FALSE(menu.FindCommand(kScSize)->isEnabled());
    menu.FindCommand(kScRestore)->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(main.isMinimized());
    menu.FindCommand(kScClose)->trigger();
    QCoreApplication::processEvents();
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
    // The main window places its controls itself: two of them where it puts them.
    main.GetDlgItem(1023)->setGeometry(118, 303, 110, 20);
    main.GetDlgItem(1012)->setGeometry(483, 3, 160, 130);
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

QStringList EntryTexts(const SystemMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QString() : action->text());
    return texts;
}

TEST(SystemMenuLanguageTest, OnARussianDesktopTheEntriesReadAsTheClassicRussianMenu)
{
    const DesktopLanguage russian(QLocale::Russian);
    CDialog main(102);
    ASSERT_TRUE(main.Create());
    EXPECT_EQ(EntryTexts(*main.GetSystemMenu()),
              (QStringList{QStringLiteral("&Восстановить"), QStringLiteral("&Переместить"), QStringLiteral("&Размер"),
                           QStringLiteral("&Свернуть"), QStringLiteral("Р&азвернуть"), QString(),
                           QStringLiteral("&Закрыть")}));
}

TEST(SystemMenuLanguageTest, CloseShowsAltF4BesideItInEveryLanguage)
{
    for (const QLocale::Language language : {QLocale::English, QLocale::Russian}) {
        const DesktopLanguage desktop(language);
        CDialog fortune(164);
        ASSERT_TRUE(fortune.Create());
        const QAction* close = fortune.GetSystemMenu()->FindCommand(kScClose);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4)) << QLocale::languageToString(language).toStdString();
        EXPECT_FALSE(close->text().contains(u'\t')) << "the key is not part of the entry's text";
    }
}

// What a screen reader reads: the entry without its mnemonic, and the key beside it apart.
TEST(SystemMenuLanguageTest, AssistiveTechnologyReadsTheEntriesWithoutMarks)
{
    const DesktopLanguage russian(QLocale::Russian);
    CDialog fortune(164);
    ASSERT_TRUE(fortune.Create());
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(fortune.GetSystemMenu());
    ASSERT_NE(menu, nullptr);
    QStringList names;
    QString closeKey;
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* entry = menu->child(i);
        if (entry->role() == QAccessible::Separator)
            continue;
        names << entry->text(QAccessible::Name);
        if (entry->text(QAccessible::Name) == QStringLiteral("Закрыть"))
            closeKey = entry->text(QAccessible::Accelerator);
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("Переместить"), QStringLiteral("Закрыть")}));
    EXPECT_EQ(closeKey, QStringLiteral("Alt+F4"));
}

TEST(SystemMenuLanguageTest, AltF4StaysTheWindowManagersKeyWithTheMenuOpenOrClosed)
{
    RecordingDialog fortune(164);
    ASSERT_TRUE(fortune.Create());
    fortune.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fortune));
    QTest::keyClick(fortune.focusWidget(), Qt::Key_F4, Qt::AltModifier);
    QWidget* popup = PopupAfter([&] { QTest::keyClick(&fortune, Qt::Key_Space, Qt::AltModifier); });
    ASSERT_EQ(popup, fortune.GetSystemMenu());
    QTest::keyClick(popup, Qt::Key_F4, Qt::AltModifier);
    popup->close();
    EXPECT_TRUE(fortune.commands.empty());
    EXPECT_TRUE(fortune.isVisible());
}

// The keyboard's way to a context menu, which a window manager leaves to the program.
struct ContextKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const ContextKey& key, std::ostream* out)
{
    *out << key.name;
}

const ContextKey kContextKeys[] = {
    {"ShiftF10", Qt::Key_F10, Qt::ShiftModifier},
    {"MenuKey", Qt::Key_Menu, Qt::NoModifier},
};

class SystemMenuKeyTest : public ::testing::TestWithParam<ContextKey> {
protected:
    // Presses the key with focused having the focus; gives the popup that opened.
    static QWidget* PressWith(CDialog& dialog, QWidget* focused)
    {
        focused->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(dialog.focusWidget(), focused);
        return PopupAfter([&] { QTest::keyClick(focused, GetParam().key, GetParam().modifiers); });
    }
};

TEST_P(SystemMenuKeyTest, OpensTheMenuAtTheFocusedControl)
{
    CDialog main(102);
    ASSERT_TRUE(main.Create());
    main.move(0, 0);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    for (const int id : {1022, 1023, 1026}) {
        QWidget* control = main.GetDlgItem(id);
        ASSERT_NE(control, nullptr);
        QWidget* popup = PressWith(main, control);
        EXPECT_EQ(popup, main.GetSystemMenu()) << id;
        if (popup != nullptr) {
            EXPECT_EQ(popup->pos(), control->mapToGlobal(control->rect().center())) << id;
            popup->close();
        }
        QTest::qWait(20);
    }
}

TEST_P(SystemMenuKeyTest, OpensTheSystemMenuRatherThanTheTextBoxsOwn)
{
    CDialog fortune(164);
    ASSERT_TRUE(fortune.Create());
    fortune.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fortune));
    auto* text = qobject_cast<QTextEdit*>(fortune.GetDlgItem(1020));
    ASSERT_NE(text, nullptr);
    QWidget* popup = PressWith(fortune, text);
    EXPECT_EQ(popup, fortune.GetSystemMenu());
    if (popup != nullptr)
        popup->close();
}

INSTANTIATE_TEST_SUITE_P(Keys, SystemMenuKeyTest, ::testing::ValuesIn(kContextKeys),
                         [](const ::testing::TestParamInfo<ContextKey>& info) { return std::string(info.param.name); });

// The entry that assistive technology reads as focused in the open menu, or -1.
int FocusedEntry(SystemMenu& menu)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&menu);
    for (int i = 0; i < accessible->childCount(); ++i) {
        if (accessible->child(i)->state().focused)
            return i;
    }
    return -1;
}

// Opened from the keyboard, the menu has the entry current that Down takes from no entry, as a
// menu opened from the keyboard has, and a screen reader hears it; opened by the mouse, none,
// as the screens show it.
TEST(SystemMenuOpeningTest, FromTheKeyboardTheFirstEntryTheKeysReachIsCurrentAndByTheMouseNone)
{
    CDialog main(102);
    ASSERT_TRUE(main.Create());
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    SystemMenu& menu = *main.GetSystemMenu();

    const auto rightClick = [&] {
        const QPoint ground(main.width() - 2, main.height() - 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, ground, main.mapToGlobal(ground));
        QApplication::sendEvent(&main, &event);
    };
    ASSERT_EQ(PopupAfter(rightClick), &menu);
    EXPECT_EQ(FocusedEntry(menu), -1) << "a right-click left an entry current";
    QTest::keyClick(&menu, Qt::Key_Down);
    const int reachedByDown = FocusedEntry(menu);
    ASSERT_GE(reachedByDown, 0);
    menu.close();
    QTest::qWait(20);

    // Alt+Space and the keys of a context menu.
    std::vector<ContextKey> keys{{"AltSpace", Qt::Key_Space, Qt::AltModifier}};
    keys.insert(keys.end(), std::begin(kContextKeys), std::end(kContextKeys));
    for (const ContextKey& key : keys) {
        ASSERT_EQ(PopupAfter([&] { QTest::keyClick(main.focusWidget(), key.key, key.modifiers); }), &menu) << key.name;
        EXPECT_EQ(FocusedEntry(menu), reachedByDown) << key.name;
        menu.close();
        QTest::qWait(20);
    }
}

TEST(SystemMenuKeyTest, NeighbouringKeysDoNotOpenIt)
{
    CDialog main(102);
    ASSERT_TRUE(main.Create());
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    const ContextKey others[] = {
        {"F10", Qt::Key_F10, Qt::NoModifier},
        {"CtrlF10", Qt::Key_F10, Qt::ControlModifier},
        {"ShiftF9", Qt::Key_F9, Qt::ShiftModifier},
    };
    for (const ContextKey& key : others) {
        QWidget* popup = PopupAfter([&] { QTest::keyClick(main.focusWidget(), key.key, key.modifiers); });
        EXPECT_EQ(popup, nullptr) << key.name;
        if (popup != nullptr)
            popup->close();
    }
}

}  // namespace
