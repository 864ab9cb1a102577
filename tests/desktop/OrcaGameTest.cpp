// A whole game by ear: the Orca screen reader runs beside the game, speaking to no server, and
// the keys alone play a game of fixed dice; each step's utterances, read from Orca's debug file,
// carry every figure a sighted player sees at that step, in order. Qt says nothing of a stale
// accessible object meanwhile.
#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "OrcaLog.h"
#include "XInput.h"
#include "board/BoardWidget.h"
#include "res/templates/DialogIds.h"

namespace {

// Qt's warnings of an accessible tree out of step with its widgets, from anywhere in the run: an
// object asked for that is gone, or one that its parent does not count among its children. Orca's
// debug file asks each object's place in its parent, the log's scroll bar's and its frame's
// whenever the log scrolls to its newest line.
QStringList g_staleWarnings;
QtMessageHandler g_previousHandler = nullptr;

void NoteStaleWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("indexOfChild")) || message.contains(QLatin1String("Fix my children")) ||
        message.contains(QLatin1String("Accessible invalid")))
        g_staleWarnings << message;
    g_previousHandler(type, context, message);
}

// Each expected text was said after the one before it, later in the same utterance or in a later
// one.
::testing::AssertionResult SaidInOrder(const QStringList& said, const QStringList& expected)
{
    qsizetype utterance = 0;
    qsizetype offset = 0;
    for (const QString& text : expected) {
        qsizetype at = -1;
        for (; utterance < said.size(); ++utterance, offset = 0) {
            at = said[utterance].indexOf(text, offset);
            if (at >= 0)
                break;
        }
        if (at < 0)
            return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" not said in order; Orca said:\n  "
                                                 << said.join(QStringLiteral("\n  ")).toStdString();
        offset = at + text.size();
    }
    return ::testing::AssertionSuccess();
}

// Each text was said once: in one utterance of them all, and once there.
::testing::AssertionResult SaidOnce(const QStringList& said, const QStringList& texts)
{
    for (const QString& text : texts) {
        qsizetype times = 0;
        for (const QString& utterance : said)
            times += utterance.count(text);
        if (times != 1)
            return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" said " << times << " times; Orca said:\n  "
                                                 << said.join(QStringLiteral("\n  ")).toStdString();
    }
    return ::testing::AssertionSuccess();
}

class OrcaGameTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        g_previousHandler = qInstallMessageHandler(&NoteStaleWarnings);
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "this test needs an X display";
        ASSERT_TRUE(m_input.Available()) << "xdotool is missing";
        ASSERT_TRUE(m_orca.Available()) << "no Orca runs beside this test (RunWithOrca.sh)";
        ASSERT_TRUE(RunEventsUntil([this] { return m_dialog.isActiveWindow(); }, 5000));
        // Orca reads the window once it has started and found it.
        ASSERT_TRUE(m_orca.WaitFor(QStringLiteral("Компьютерная Зальвора"), 60000)) << "Orca never read the window";
        m_orca.TakeOnceQuiet();
    }

    void TearDown() override { qInstallMessageHandler(g_previousHandler); }

    // Presses the keys in turn, each once Orca has said what the one before it made it say.
    void Press(const QStringList& keys)
    {
        for (const QString& key : keys) {
            m_input.Key(key);
            m_orca.TakeOnceQuiet(800);
        }
    }

    // Presses the keys; the boxes they open, in order, get the keys of their answers, once Orca
    // has read the box; gives what Orca said from the first key until it fell quiet.
    QStringList Step(const QStringList& keys, std::vector<QStringList> answers = {})
    {
        ModalScript script;
        const std::size_t expected = answers.size();
        QStringList said;
        for (const QStringList& answer : answers) {
            script.Then([this, answer, &said](QWidget* modal) {
                EXPECT_TRUE(RunEventsUntil([modal] {
                    const QWidget* focus = QApplication::focusWidget();
                    return focus != nullptr && focus->window() == modal;
                }, 5000)) << modal->windowTitle().toStdString();
                EXPECT_TRUE(m_orca.WaitFor(modal->windowTitle(), 10000)) << modal->windowTitle().toStdString();
                for (const QString& key : answer) {
                    said << m_orca.TakeOnceQuiet();
                    m_input.Key(key);
                }
            });
        }
        script.Run([&] {
            for (const QString& key : keys)
                m_input.Key(key);
            EXPECT_TRUE(RunEventsUntil([&] { return script.Seen().size() == expected && QApplication::activeModalWidget() == nullptr; }, 30000))
                << keys.join(' ').toStdString();
        });
        said << m_orca.TakeOnceQuiet();
        m_transcript << QStringLiteral("> ") + keys.join(' ') << said;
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

    // Tab until the control has the focus; false when the tab order never reaches it.
    bool TabTo(QWidget* control)
    {
        for (int i = 0; i < 8 && QApplication::focusWidget() != control; ++i)
            Press({QStringLiteral("Tab")});
        return QApplication::focusWidget() == control;
    }

    // Selects the holdings row at position (from 1) with the list's own keys.
    bool SelectRow(int position)
    {
        if (!TabTo(Holdings()))
            return false;
        // End first, so that Home moves the current row, which selects it.
        Press({QStringLiteral("End"), QStringLiteral("Home")});
        for (int i = 1; i < position; ++i)
            Press({QStringLiteral("Down")});
        return Holdings()->currentIndex().row() == position - 1;
    }

    XInput m_input;
    OrcaLog m_orca;
    QStringList m_transcript;
};

TEST_F(OrcaGameTest, AWholeGameIsHeardStepByStep)
{
    const QString enter = QStringLiteral("Return");
    const QString escape = QStringLiteral("Escape");

    // A throw that opens a box: what the window told before the box and after it, in order and
    // each once, and the box itself, whose question comes before every answer's result. Orca 43
    // and 51 speak what was told before the box first, as a sighted player sees it; Orca 48
    // presents the box's window before the announcements waiting in its queue, so the box's place
    // among the earlier ones is left open.
    const auto heard = [](const QStringList& said, const QStringList& told, const QString& box,
                          const QStringList& afterBox) -> ::testing::AssertionResult {
        QStringList boxThenAfter{box};
        boxThenAfter << afterBox;
        if (::testing::AssertionResult result = SaidInOrder(said, told + afterBox); !result)
            return result;
        if (::testing::AssertionResult result = SaidOnce(said, told + afterBox); !result)
            return result;
        return SaidInOrder(said, boxThenAfter);
    };
    // 0 -> 7 "Горячая линия": the dice, the square, the move, the question, and once it is
    // answered the purchase and both money figures.
    EXPECT_TRUE(heard(Throw(3, 4, {{enter}}),
                      {"Кубик: 3, Кубик: 4", "услуги, Горячая линия от услуги, владелец: бесхозное предприятие, цена $105",
                       "Вы двигаетесь на 7 позиций"},
                      "Купить 'Горячая линия' входящий в состав 'услуги' за $105?",
                      {"Купили 'Горячая линия' от 'услуги' за $105", "Игрок 1, Наличные: $1895", "Игрок 1, Владения: $105"}));
    // 7 -> 13, luck: a Fortune card of $200 lost.
    EXPECT_TRUE(heard(Throw(3, 3, {{enter}}, 1), {"Кубик: 3, Кубик: 3", "СУДЬБА, фишка игрока 1", "Вы двигаетесь на 6 позиций"},
                      "убыток $200", {"Игрок 1, Наличные: $1695"}));
    // 13 -> 19 "Windows XP", refused: nothing changes after the box.
    const QStringList refused = Throw(3, 3, {{escape}});
    EXPECT_TRUE(heard(refused, {"MS, Windows XP от Microsoft", "Вы двигаетесь на 6 позиций"}, "Купить 'Windows XP'", {}));
    EXPECT_FALSE(SaidInOrder(refused, {"Купили"}));
    // 19 -> 27 "Сервис-центр", bought; 27 -> 33 luck; 33 -> 37 a Lottery ticket of $10.
    EXPECT_TRUE(heard(Throw(4, 4, {{enter}}), {"Кубик: 4, Кубик: 4"}, "Купить 'Сервис-центр'",
                      {"Купили 'Сервис-центр' от 'услуги' за $405", "Игрок 1, Наличные: $1290"}));
    EXPECT_TRUE(heard(Throw(3, 3, {{enter}}, 1), {"СУДЬБА, фишка игрока 1"}, "убыток $200", {"Игрок 1, Наличные: $1090"}));
    EXPECT_TRUE(heard(Throw(2, 2, {{enter}}, 6), {"ЛОТЕРЕЯ, фишка игрока 1"}, "Государственная лотерея: $10",
                      {"Игрок 1, Наличные: $1100"}));
    // 37 -> 3 past the start: the $200 as the cash changes, then the tax.
    const QStringList pastTheStart{"Кубик: 3, Кубик: 3", "Игрок 1, Наличные: $1300", "НАЛОГИ, фишка игрока 1",
                                   "Вы двигаетесь на 6 позиций", "Вы заплатили 5% налог в сумме $25 с ваших $510 владений",
                                   "Игрок 1, Наличные: $1275"};
    const QStringList heardPastTheStart = Throw(3, 3);
    EXPECT_TRUE(SaidInOrder(heardPastTheStart, pastTheStart));
    EXPECT_TRUE(SaidOnce(heardPastTheStart, pastTheStart));

    // The board: F6 frames the player's square; the arrows go round the ring, Home and End to its
    // ends; Enter on a square without information says so, on a product opens its information.
    EXPECT_TRUE(SaidInOrder(Step({QStringLiteral("F6")}), {"Игровое поле", "НАЛОГИ, фишка игрока 1"}));
    EXPECT_TRUE(SaidInOrder(Step({QStringLiteral("Right")}), {"LiNUX, SuSE от Linux, владелец: бесхозное предприятие, цена $60, магазинов: 0"}));
    EXPECT_TRUE(SaidInOrder(Step({QStringLiteral("Up")}), {"НАЛОГИ"}));
    EXPECT_TRUE(SaidInOrder(Step({QStringLiteral("Home")}), {"СТАРТ, фишка игрока 2"}));
    EXPECT_TRUE(SaidInOrder(Step({QStringLiteral("Return")}), {"СТАРТ: информации нет"}));
    EXPECT_TRUE(SaidInOrder(Step({QStringLiteral("Left")}), {"INTEL, Xeon от Intel, владелец: бесхозное предприятие, цена $585"}));
    // Seven squares on, each once Orca has read the one before: of keys pressed at once, Orca 51
    // reads whichever square has the frame when it comes to them, one run another than the next.
    const QString right = QStringLiteral("Right");
    Press({right, right, right, right, right, right, right});
    EXPECT_TRUE(SaidInOrder(Step({right}), {"услуги, Горячая линия от услуги, владелец: игрок 1, цена $105, магазинов: 0"}));
    EXPECT_TRUE(SaidInOrder(Step({enter}, {{escape}}),
                            {"Информация о компании", "Название продукта: Горячая линия", "Компания: услуги",
                             "Владелец: игрок 1", "Цена: $105", "Магазины: 0"}));
    EXPECT_TRUE(m_dialog.isVisible()) << "no Enter or Escape on the board closed the game";

    // The holdings list: each row with its headings and place.
    Step({QStringLiteral("F6"), QStringLiteral("F6")});
    ASSERT_TRUE(SelectRow(1));
    EXPECT_TRUE(SaidInOrder(Step({QStringLiteral("Down")}),
                            {"Продукт: Сервис-центр, 2 из 2", "Маг-ны: 0", "Цена: $405", "Доход: $40"}));

    // Five shops on "Сервис-центр", each heard with the cash it leaves.
    const char* const afterShop[] = {"$1194", "$1032", "$789", "$465", "$60"};
    for (const char* cash : afterShop) {
        ASSERT_TRUE(SelectRow(2));
        ASSERT_TRUE(TabTo(Button(idc::kAddShopButton)));
        EXPECT_TRUE(SaidInOrder(Step({QStringLiteral("space")}),
                                {QStringLiteral("Игрок 1, Наличные: ") + cash, QStringLiteral("Вы добавили магазин для Сервис-центр")}));
    }
    // "Горячая линия" sold: the list loses a row.
    ASSERT_TRUE(SelectRow(1));
    ASSERT_TRUE(TabTo(Button(idc::kSellButton))) << "the focus is on " << QApplication::focusWidget()->metaObject()->className();
    EXPECT_TRUE(SaidInOrder(Step({QStringLiteral("space")}),
                            {"Игрок 1, Наличные: $154", "Вы продали Горячая линия за $94"}));

    // Into debt: 3 -> 13, a Fortune card of $200 lost, the cash heard below zero; the next throw
    // is refused with the box's text.
    EXPECT_TRUE(heard(Throw(5, 5, {{enter}}, 1), {}, "убыток $200", {"Игрок 1, Наличные: $-46"}));
    // The debt is checked before the dice are thrown.
    EXPECT_TRUE(SaidInOrder(Step({QStringLiteral("F5")}, {{enter}}), {"Сначала ликвидируйте задолженность!"}));

    // The system menu from the keyboard opens on its first entry, greyed while the window is
    // neither minimised nor maximised; Up goes round to the last, the About box.
    EXPECT_TRUE(SaidInOrder(Step({QStringLiteral("shift+F10")}), {"Восстановить"}));
    EXPECT_TRUE(SaidInOrder(Step({QStringLiteral("Up")}), {"About Zalvora..."}));
    // The About box: its name, version and links; Tab reaches both links.
    EXPECT_TRUE(SaidInOrder(Step({enter}, {{QStringLiteral("Tab"), QStringLiteral("Tab"), escape}}),
                            {"Об игре...", "Компьютерная зальвора, версия", "ссылка mailto: author@example.org",
                             "ссылка http://www.example.org/zalvora/", "mailto: author@example.org", "http://www.example.org/zalvora/"}));

    // Each announcement is its text alone: Orca 48 and later say a notification that shows after
    // its role's name, an announcement without it.
    EXPECT_FALSE(m_transcript.contains(QStringLiteral("уведомление")));
    EXPECT_TRUE(g_staleWarnings.isEmpty()) << g_staleWarnings.join('\n').toStdString();
    std::printf("%s\n", m_transcript.join('\n').toUtf8().constData());
}

}  // namespace
