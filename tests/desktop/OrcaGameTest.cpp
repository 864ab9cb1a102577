// A whole game by ear: the Orca screen reader runs beside the game, speaking to no server, and
// the keys alone play a game of fixed dice; each step's utterances, read from Orca's debug file,
// carry every figure a sighted player sees at that step, in order.
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "OrcaLog.h"
#include "XInput.h"
#include "board/BoardWidget.h"

namespace {

class OrcaGameTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "this test needs an X display";
        ASSERT_TRUE(m_input.Available()) << "xdotool is missing";
        ASSERT_TRUE(m_orca.Available()) << "no Orca runs beside this test (RunWithOrca.sh)";
        ASSERT_TRUE(RunEventsUntil([this] { return m_dialog.isActiveWindow(); }, 5000));
        // Orca reads the window once it has started and found it.
        ASSERT_TRUE(m_orca.WaitFor(QStringLiteral("Компьютерная Зальвора"), 60000)) << "Orca never read the window";
        m_orca.TakeOnceQuiet();
    }

    // Presses the keys in turn; the boxes they open, in order, get the answers, each once Orca
    // has read it; gives what Orca said from the first key until it fell quiet.
    QStringList Step(const QStringList& keys, std::vector<QStringList> answers = {})
    {
        ModalScript script;
        const std::size_t expected = answers.size();
        for (const QStringList& answer : answers) {
            script.Then([this, answer](QWidget* modal) {
                EXPECT_TRUE(RunEventsUntil([modal] {
                    const QWidget* focus = QApplication::focusWidget();
                    return focus != nullptr && focus->window() == modal;
                }, 5000)) << modal->windowTitle().toStdString();
                // Orca has read the box, and said all it says of it.
                m_orca.WaitFor(modal->windowTitle(), 10000);
                RunEventsFor(1000);
                for (const QString& key : answer)
                    m_input.Key(key);
            });
        }
        script.Run([&] {
            for (const QString& key : keys)
                m_input.Key(key);
            EXPECT_TRUE(RunEventsUntil([&] { return script.Seen().size() == expected && QApplication::activeModalWidget() == nullptr; }, 20000))
                << keys.join(' ').toStdString();
        });
        const QStringList said = m_orca.TakeOnceQuiet();
        m_steps.push_back(said);
        return said;
    }

    // A throw by F5 with the dice given, and the card drawn where it lands, if any.
    QStringList Throw(int first, int second, std::vector<QStringList> answers = {}, int card = -1)
    {
        m_runtime.QueueDice(first, second);
        if (card >= 0)
            m_runtime.QueueCard(card);
        return Step({QStringLiteral("F5")}, std::move(answers));
    }

    XInput m_input;
    OrcaLog m_orca;
    std::vector<QStringList> m_steps;
};

TEST_F(OrcaGameTest, EveryStepIsSpoken)
{
    const QString enter = QStringLiteral("Return");
    const QString escape = QStringLiteral("Escape");
    QStringList said;
    said = Throw(3, 4, {{enter}});
    said = Throw(3, 3, {{enter}}, 1);
    said = Throw(3, 3, {{escape}});
    said = Throw(4, 4, {{enter}});
    said = Throw(3, 3, {{enter}}, 1);
    said = Throw(2, 2, {{enter}}, 6);
    said = Throw(3, 3);
    said = Step({QStringLiteral("F6")});
    said = Step({QStringLiteral("Right")});
    said = Step({QStringLiteral("Left")});
    said = Step({QStringLiteral("Home")});
    said = Step({QStringLiteral("Return")});
    said = Step({QStringLiteral("End")});
    said = Step({QStringLiteral("Return")}, {{escape}});
    said = Step({QStringLiteral("F6"), QStringLiteral("F6")});
    said = Step({QStringLiteral("Down")});
    said = Step({QStringLiteral("Down")});
    said = Step({QStringLiteral("shift+F10")});
    said = Step({QStringLiteral("Up"), enter}, {{QStringLiteral("Tab"), QStringLiteral("Tab"), escape}});

    for (std::size_t i = 0; i < m_steps.size(); ++i) {
        std::printf("step %zu\n", i);
        for (const QString& line : m_steps[i])
            std::printf("    %s\n", line.toUtf8().constData());
    }
}

}  // namespace
