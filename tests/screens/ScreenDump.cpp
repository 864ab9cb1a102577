// The screens of a scripted game written out, to compare two versions of the program: a PNG of
// the main window in several states of the game and of each kind of window it opens, and the
// accessibility tree of each main-window state as a screen reader reads it. Run on demand with
// `make screens SCREENS=<folder>`; two folders are identical when the player and the screen
// reader see the same.
#include <QAccessible>
#include <QAbstractButton>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTextStream>
#include <cstdlib>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "platform/dialogs/CommandIds.h"
#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/SystemMenu.h"
#include "res/templates/DialogIds.h"

namespace {

void WriteTree(QTextStream& out, QAccessibleInterface* node, const QPoint& origin, int depth)
{
    if (node == nullptr || depth > 12)
        return;
    // A rectangle with nothing in it (a hidden control's) is written as it is: where it lies says
    // nothing, and the window's own place on the screen must not show through.
    QRect rect = node->rect();
    if (!rect.isEmpty())
        rect.translate(-origin);
    QStringList actions;
    if (QAccessibleActionInterface* action = node->actionInterface())
        actions = action->actionNames();
    // Qt 6.11 gives every list and table a focus action of its own; the game gives them none.
    const QAccessible::Role role = node->role();
    if (role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree)
        actions.removeAll(QAccessibleActionInterface::setFocusAction());
    out << QString(depth * 2, QLatin1Char(' ')) << node->role() << " \"" << node->text(QAccessible::Name) << "\" \""
        << node->text(QAccessible::Description) << "\" " << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x'
        << rect.height() << (node->state().invisible ? " invisible" : "") << (node->state().focused ? " focused" : "")
        << (node->state().disabled ? " disabled" : "") << " [" << actions.join(QLatin1Char(',')) << "]\n";
    for (int i = 0; i < node->childCount(); ++i)
        WriteTree(out, node->child(i), origin, depth + 1);
}

class ScreenDump : public MainWindowFixture {
protected:
    void SetUp() override
    {
        const char* folder = std::getenv("ZALVORA_SCREENS");
        if (folder == nullptr || *folder == '\0')
            GTEST_SKIP() << "ZALVORA_SCREENS names the folder the screens go to";
        m_folder = QString::fromLocal8Bit(folder);
        ASSERT_TRUE(QDir().mkpath(m_folder));
        // The trees as a screen reader gets them: with the bridge to the accessibility bus active,
        // as it is on a desktop with a screen reader. Without it Qt keeps no track of the list's
        // changes, and Qt 6.8 then hands out rows that have gone.
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
            << "no accessibility bridge: run on a display with the accessibility bus (make screens)";
    }

    void Grab(QWidget* window, const QString& name)
    {
        ASSERT_TRUE(window->grab().toImage().save(m_folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    // A modal window once it has taken the focus and drawn it, which a grab at once may miss.
    void GrabModal(QWidget* modal, const QString& name)
    {
        EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
        QCoreApplication::processEvents();
        Grab(modal, name);
    }

    // A window's pixels and its accessibility tree: the main window's unless another is given.
    void Dump(const QString& name, QWidget* window = nullptr)
    {
        if (window == nullptr)
            window = &m_dialog;
        QCoreApplication::processEvents();
        Grab(window, name);
        QFile file(m_folder + QLatin1Char('/') + name + QStringLiteral(".tree"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QTextStream out(&file);
        WriteTree(out, QAccessible::queryAccessibleInterface(window), window->mapToGlobal(QPoint(0, 0)), 0);
    }

    // Grabs the modal window that comes up, then gives it the answer.
    ModalScript::Answer GrabThen(const QString& name, ModalScript::Answer answer)
    {
        return [this, name, answer](QWidget* modal) {
            GrabModal(modal, name);
            answer(modal);
        };
    }

    void Throw(int first, int second, std::vector<ModalScript::Answer> answers = {})
    {
        m_runtime.QueueDice(first, second);
        ModalScript::RunWith(std::move(answers), [this] { ClickButton(1015); });
    }

    void Act(const std::function<void()>& action, std::vector<ModalScript::Answer> answers = {})
    {
        ModalScript::RunWith(std::move(answers), action);
    }

    // The first picture of the tree, depth first, whose accessible name holds the text.
    static QAccessibleInterface* FindNamed(QAccessibleInterface* node, const QString& text)
    {
        for (int i = 0; node != nullptr && i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (child->role() == QAccessible::Graphic && child->text(QAccessible::Name).contains(text))
                return child;
            if (QAccessibleInterface* found = FindNamed(child, text))
                return found;
        }
        return nullptr;
    }

    // A mouse click in the middle of the first picture whose accessible name holds the text,
    // whatever widget draws it.
    void ClickWhereTheReaderSays(const QString& text)
    {
        QAccessibleInterface* named = FindNamed(QAccessible::queryAccessibleInterface(&m_dialog), text);
        ASSERT_NE(named, nullptr) << "nothing is named " << text.toStdString();
        const QPoint centre = m_dialog.mapFromGlobal(named->rect().center());
        QWidget* target = m_dialog.childAt(centre);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&m_dialog, centre));
    }

    QString m_folder;
};

TEST_F(ScreenDump, ScriptedGame)
{
    Dump(QStringLiteral("01-start"));
    Throw(3, 4, {GrabThen(QStringLiteral("02-purchase-box"), ModalScript::Press(QMessageBox::Yes))});
    Dump(QStringLiteral("03-bought"));
    Throw(6, 6, {ModalScript::Press(QMessageBox::No)});
    Throw(4, 4, {ModalScript::Press(QMessageBox::Yes)});
    ClickHoldingsRow(QStringLiteral("Горячая линия"));
    Dump(QStringLiteral("04-row-selected"));
    Act([this] { ClickButton(1025); });
    Dump(QStringLiteral("05-shop-built"));
    ClickHoldingsRow(QStringLiteral("Горячая линия"));
    Act([this] { ClickButton(1024); });
    Dump(QStringLiteral("06-mortgaged"));
    Act([this] { ClickWhereTheReaderSays(QStringLiteral("Сервис-центр")); }, {GrabThen(QStringLiteral("07-square-info"), ModalScript::CloseBox())});
    // Sixty throws of the seeded generator: purchases, cards, rents and a long log.
    m_runtime.FollowSeed();
    ModalScript script;
    int boxes = 0;
    script.AnswerEvery([this, &boxes](QWidget* modal) {
        GrabModal(modal, QStringLiteral("08-box-%1").arg(++boxes, 2, 10, QLatin1Char('0')));
        // Yes to every question, OK to every notice, the card dialogs' own button.
        QAbstractButton* answer = nullptr;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            answer = box->button(box->button(QMessageBox::Yes) != nullptr ? QMessageBox::Yes : QMessageBox::Ok);
        else
            answer = qobject_cast<QAbstractButton*>(static_cast<CDialog*>(modal)->GetDlgItem(platform::kIdOk));
        ASSERT_NE(answer, nullptr);
        answer->click();
    });
    script.Run([this] {
        for (int i = 0; i < 60; ++i)
            ClickButton(1015);
    });
    Dump(QStringLiteral("09-sixty-throws-later"));
}

// The system menu open on the window's ground, and the About box it leads to, with neither link
// hovered and with the pointer over each in turn.
TEST_F(ScreenDump, SystemMenuAndAboutBox)
{
    // The display's own pointer out of the way, so that only the moves below hover a link.
    QCursor::setPos(0, 0);
    QCoreApplication::processEvents();
    QTest::mouseClick(m_dialog.windowHandle(), Qt::RightButton, {}, QPoint(600, 400));
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activePopupWidget() == m_dialog.GetSystemMenu(); }));
    QWidget* menu = QApplication::activePopupWidget();
    QTest::qWait(50);
    Dump(QStringLiteral("10-system-menu"), menu);
    menu->close();
    QTest::qWait(20);

    const auto hover = [](QWidget* link) {
        QTest::mouseMove(link, link->rect().center());
        QTest::qWait(50);
    };
    Act(
        [this] {
            m_dialog.GetSystemMenu()->FindCommand(kIdmAboutBox)->trigger();
            QCoreApplication::processEvents();  // the entry's command comes from the event loop
        },
        {[this, &hover](QWidget* modal) {
            auto* about = static_cast<CDialog*>(modal);
            EXPECT_TRUE(QTest::qWaitForWindowActive(about));
            Dump(QStringLiteral("11-about"), about);
            hover(about->GetDlgItem(idc::kMailLink));
            Grab(about, QStringLiteral("12-about-mail-link-hovered"));
            hover(about->GetDlgItem(idc::kHomePageLink));
            Grab(about, QStringLiteral("13-about-home-page-link-hovered"));
            ModalScript::Key(Qt::Key_Escape)(modal);
        }});
}

}  // namespace
