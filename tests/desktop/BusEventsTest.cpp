// What a screen reader hears of the board: the events the bus carries when a picture of the board
// comes, goes or is renamed, the same as a picture control sends, and the square that takes the
// focus; the log's rows; the window's announcements. Run with a real accessibility bus, where Qt
// sends events at all.
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QTreeWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "ScriptedRuntime.h"
#include "TestPictures.h"
#include "board/BoardWidget.h"
#include "board/CChip.h"
#include "board/CFieldItem.h"
#include "platform/controls/StaticPicture.h"

namespace {

using Events = std::vector<QAccessible::Event>;

// Every event sent to the bus while it lives, with the object it is about, instead of the bus.
class BusEvents {
public:
    BusEvents()
    {
        s_events = &m_events;
        QAccessible::installUpdateHandler(&Record);
    }
    ~BusEvents()
    {
        QAccessible::installUpdateHandler(nullptr);
        s_events = nullptr;
    }
    BusEvents(const BusEvents&) = delete;
    BusEvents& operator=(const BusEvents&) = delete;

    // The events about the object since the last call, in their order.
    Events About(const QObject* object)
    {
        Events about;
        for (const auto& [type, sender] : m_events) {
            if (sender == object)
                about.push_back(type);
        }
        m_events.clear();
        return about;
    }

private:
    static void Record(QAccessibleEvent* event)
    {
        if (s_events == nullptr)
            return;
        // What the bridge reads first: the interface the event is about, which must be the one
        // the tree holds (a row's, for an event about a row of a list).
        QAccessibleInterface* about = event->accessibleInterface();
        QAccessibleInterface* object = QAccessible::queryAccessibleInterface(event->object());
        EXPECT_EQ(about, event->child() < 0 ? object : object->child(event->child()));
        s_events->emplace_back(event->type(), event->object());
    }

    static inline std::vector<std::pair<QAccessible::Event, QObject*>>* s_events = nullptr;
    std::vector<std::pair<QAccessible::Event, QObject*>> m_events;
};

void WaitForTheBus()
{
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
        << "no accessibility bus: Qt sends no events";
}

TEST(PictureBusEvents, APictureSendsWhatAPictureControlSends)
{
    WaitForTheBus();
    // A square with a chip, once as controls and once as pictures of a board.
    testpictures::GroundWindow controls(QSize(120, 120));
    auto* square = new StaticPicture(&controls);
    square->setGeometry(10, 10, 30, 100);
    auto* chip = new StaticPicture(square);
    chip->setGeometry(5, 5, 20, 20);
    square->show();
    chip->show();
    testpictures::GroundWindow pictures(QSize(476, 476));
    auto* board = new BoardWidget(&pictures);
    board->show();
    SquareRecord record;
    board->AddSquare(record, 5);
    CChip* chipPicture = board->AddChip(5, 1);
    QCoreApplication::processEvents();

    struct Step {
        const char* name;
        std::function<void()> onControls;
        std::function<void()> onPictures;
        Events expected;  // about the chip
    };
    const Step steps[] = {
        {"hidden", [&] { chip->hide(); }, [&] { chipPicture->SetVisible(false); }, {QAccessible::ObjectHide}},
        {"hidden again", [&] { chip->hide(); }, [&] { chipPicture->SetVisible(false); }, {}},
        {"shown", [&] { chip->show(); }, [&] { chipPicture->SetVisible(true); }, {QAccessible::ObjectShow}},
        {"renamed", [&] { chip->setAccessibleName(QStringLiteral("Фишка игрока 2")); },
         [&] { chipPicture->SetAccessibleName(QStringLiteral("Фишка игрока 2")); }, {QAccessible::NameChanged}},
        {"given a new bitmap", [&] { chip->SetBitmap(testpictures::Gradient(20, 20)); },
         [&] { chipPicture->SetBitmap(testpictures::Gradient(20, 20)); }, {}},
    };
    BusEvents bus;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.onControls();
        const Events fromControl = bus.About(chip);
        step.onPictures();
        const Events fromPicture = bus.About(chipPicture);
        EXPECT_EQ(fromControl, step.expected) << "the control";
        EXPECT_EQ(fromPicture, step.expected);
    }
}

class BoardBusEvents : public MainWindowFixture {};

TEST_F(BoardBusEvents, AThrowMovesTheChipAndABuyingShowsTheMarkerToTheScreenReader)
{
    WaitForTheBus();
    BusEvents bus;
    m_dialog.MoveChip(0, 7);
    EXPECT_EQ(bus.About(Chip(1, 0)), Events{QAccessible::ObjectHide});
    m_dialog.MoveChip(7, 9);
    EXPECT_EQ(bus.About(Chip(1, 7)), Events{QAccessible::ObjectHide});
    m_dialog.UpdateShopMarker(9, 165);
    EXPECT_EQ(bus.About(Marker(9)), (Events{QAccessible::NameChanged, QAccessible::ObjectShow}));
    m_dialog.HideShopMarker(9);
    EXPECT_EQ(bus.About(Marker(9)), Events{QAccessible::ObjectHide});
}

TEST_F(BoardBusEvents, TheSquareThatTakesTheFocusIsReported)
{
    WaitForTheBus();
    BusEvents bus;
    QTest::keyClick(&m_dialog, Qt::Key_F6);
    ASSERT_TRUE(Board()->hasFocus());
    // The square's after the board's own, from the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bus.About(Square(0)).empty(); }, 2000));
    QTest::keyClick(Board(), Qt::Key_Right);
    EXPECT_EQ(bus.About(Square(1)), Events{QAccessible::Focus});
    QTest::keyClick(Board(), Qt::Key_Right);
    EXPECT_EQ(bus.About(Square(2)), Events{QAccessible::Focus});
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Board());
    ASSERT_NE(board->focusChild(), nullptr);
    EXPECT_EQ(board->focusChild()->object(), Square(2));
}

class LogBusEvents : public MainWindowFixture {};

// A player who has clicked the log and throws from the keyboard hears each new line, as the
// focused row of the log.
TEST_F(LogBusEvents, ANewLineIsToldFocusedWhileTheLogHasTheFocus)
{
    WaitForTheBus();
    m_dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    QTest::mouseClick(Log()->viewport(), Qt::LeftButton, {}, Log()->visualRect(Log()->model()->index(0, 0)).center());
    ASSERT_TRUE(Log()->hasFocus());
    BusEvents bus;
    // A throw onto the tax square, from the key that throws wherever the focus is: two lines.
    m_runtime.QueueDice(1, 2);
    QTest::keyClick(Log(), Qt::Key_F5);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Log()->hasFocus());
    ASSERT_EQ(Log()->count(), 3);
    const Events told = bus.About(Log());
    EXPECT_EQ(std::count(told.begin(), told.end(), QAccessible::Focus), 1) << "the newest line is told focused";
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Log())->child(2)->state().focused);
}


// A line added while the focus is elsewhere leaves the log's current row unreported: the screen
// reader's focus stays where the keys act.
TEST_F(LogBusEvents, ANewLineIsNotToldFocusedWhileTheFocusIsElsewhere)
{
    WaitForTheBus();
    m_dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    Holdings()->setFocus();
    BusEvents bus;
    // A throw onto the tax square from the key that throws wherever the focus is: two lines.
    m_runtime.QueueDice(1, 2);
    QTest::keyClick(Holdings(), Qt::Key_F5);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Holdings()->hasFocus());
    ASSERT_EQ(Log()->count(), 3);
    const Events told = bus.About(Log());
    EXPECT_EQ(std::count(told.begin(), told.end(), QAccessible::Focus), 0);
    EXPECT_EQ(Log()->currentRow(), 2) << "the newest line is current all the same";
}

// The announcer's notifications, by their texts, as the bus gets them: announced where Qt has
// announcements (6.8 and later), shown before; any other event about a notification (one shown
// as well as announced, which a reader would speak twice) is kept apart.
class Notices {
public:
    Notices()
    {
        s_notices = this;
        QAccessible::installUpdateHandler(&Record);
    }
    ~Notices()
    {
        QAccessible::installUpdateHandler(nullptr);
        s_notices = nullptr;
    }
    Notices(const Notices&) = delete;
    Notices& operator=(const Notices&) = delete;

    const QStringList& Said() const { return m_said; }
    const QStringList& OtherEvents() const { return m_otherEvents; }
    // The texts announced as assertive (Qt 6.8 and later): what comes just before a box.
    const QStringList& SaidAssertively() const { return m_assertive; }

private:
    static void Record(QAccessibleEvent* event)
    {
        // An object that is going may have no interface left to ask.
        if (s_notices == nullptr || event->type() == QAccessible::ObjectDestroyed)
            return;
        QAccessibleInterface* about = event->accessibleInterface();
        if (about == nullptr || !about->isValid() || about->role() != QAccessible::Notification)
            return;
        EXPECT_EQ(about->parent()->role(), QAccessible::StatusBar);
        EXPECT_EQ(about->parent()->child(about->parent()->indexOfChild(about)), about);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        constexpr QAccessible::Event kTold = QAccessible::Announcement;
        if (event->type() == kTold) {
            const auto* announced = static_cast<QAccessibleAnnouncementEvent*>(event);
            EXPECT_EQ(announced->message(), about->text(QAccessible::Name)) << "a reader that asks late reads the same";
            if (announced->politeness() == QAccessible::AnnouncementPoliteness::Assertive)
                s_notices->m_assertive << announced->message();
        }
#else
        constexpr QAccessible::Event kTold = QAccessible::ObjectShow;
#endif
        if (event->type() == kTold)
            s_notices->m_said << about->text(QAccessible::Name);
        else
            s_notices->m_otherEvents << QString::fromLatin1(qAccessibleEventString(event->type())) + QStringLiteral(": ") +
                                         about->text(QAccessible::Name);
    }

    static inline Notices* s_notices = nullptr;
    QStringList m_said;
    QStringList m_otherEvents;
    QStringList m_assertive;
};

class AnnouncerBusEvents : public MainWindowFixture {};

// Every change is told once, in order, wherever the focus is, which it never moves.
TEST_F(AnnouncerBusEvents, TheChangesOfAThrowAreToldInOrderWithoutMovingTheFocus)
{
    WaitForTheBus();
    m_dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    Holdings()->setFocus();
    Notices notices;
    m_dialog.ShowDice(3, 4);
    m_dialog.MoveChip(0, 7);
    m_dialog.AddMessage("Вы двигаетесь на 7 позиций");
    m_dialog.UpdateMoneyLabels({"Наличные: $1700", "Владения: $0", "Наличные: $2000", "Владения: $0"});
    EXPECT_TRUE(notices.Said().isEmpty()) << "told as the event loop turns, after the handler";
    QCoreApplication::processEvents();
    EXPECT_EQ(notices.Said(), (QStringList{QStringLiteral("Кубик: 3, Кубик: 4"),
                                           QStringLiteral("услуги, Горячая линия от услуги, владелец: бесхозное предприятие, "
                                                          "цена $105, магазинов: 0, фишка игрока 1"),
                                           QStringLiteral("Вы двигаетесь на 7 позиций"),
                                           QStringLiteral("Игрок 1, Наличные: $1700")}))
        << "the labels that did not change are not told";
    EXPECT_TRUE(notices.OtherEvents().isEmpty()) << notices.OtherEvents().join('\n').toStdString();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    EXPECT_TRUE(notices.SaidAssertively().isEmpty()) << "no box comes: each waits behind what the reader is saying";
#endif
    EXPECT_EQ(QApplication::focusWidget(), Holdings());
}

// What comes while a box is open over the window waits until the window is active again; what
// came before the box is told before the box opens.
TEST_F(AnnouncerBusEvents, WhatComesUnderABoxIsToldOnceTheWindowIsBack)
{
    WaitForTheBus();
    m_dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    Notices notices;
    QStringList underTheBox;
    ModalScript::RunWith({[&](QWidget* box) {
                             m_dialog.AddMessage("Купили 'Горячая линия' от 'услуги' за $105");
                             QCoreApplication::processEvents();
                             underTheBox = notices.Said();
                             ModalScript::Press(QMessageBox::Yes)(box);
                         }},
                         [&] {
                             m_dialog.AddMessage("Вы двигаетесь на 7 позиций");
                             m_dialog.AskYesNo("Купить?", "Это можно купить...", QuestionIcon::Question);
                         });
    EXPECT_EQ(underTheBox, QStringList{QStringLiteral("Вы двигаетесь на 7 позиций")});
    m_dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return notices.Said().size() == 2; }, 5000));
    EXPECT_EQ(notices.Said(), (QStringList{QStringLiteral("Вы двигаетесь на 7 позиций"),
                                           QStringLiteral("Купили 'Горячая линия' от 'услуги' за $105")}));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // What came before the box is assertive, so that a reader ranks it with the box's window,
    // which follows it; what came under the box waits behind what the reader is saying.
    EXPECT_EQ(notices.SaidAssertively(), QStringList{QStringLiteral("Вы двигаетесь на 7 позиций")});
#endif
}

}  // namespace
