// The square control: its identity, which clicks ask for information, and its accessible name.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <functional>
#include <set>

#include "AccessibleBus.h"
#include "BoardFixture.h"
#include "board/BoardGeometry.h"
#include "board/CChip.h"
#include "board/CFieldItem.h"

namespace {

// The ten squares whose click shows nothing: the corners, taxes, luck and lottery.
const std::set<int> kWithoutInfo{0, 3, 10, 13, 17, 20, 22, 30, 33, 37};

QString AccessibleNameOf(QObject& picture)
{
    QAccessibleInterface* accessible = bus::InterfaceOf(&picture);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

TEST(FieldItemIdentity, CarriesItsIndexInAnIdWiderThanSixteenBits)
{
    testpictures::Board board;
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        CFieldItem& square = board.Square(i);
        EXPECT_EQ(square.Id(), 66600u + static_cast<unsigned>(i));
        EXPECT_GT(square.Id(), 0xFFFFu);
        EXPECT_EQ(CFieldItem::IndexFromId(square.Id()), i);
        EXPECT_EQ(square.Index(), i);
        EXPECT_EQ(square.Rect(), SquareRect(static_cast<std::uint8_t>(i)));
        EXPECT_EQ(board.Widget().Square(static_cast<std::uint8_t>(i)), &square);
        EXPECT_EQ(square.objectName(), QStringLiteral("square%1").arg(i));
    }
}

TEST(FieldItemClick, AsksForInformationOnOwnableSquaresOnly)
{
    // A left click, or assistive technology's press action, which every square offers and
    // whose click comes from the event loop.
    testpictures::Board board;
    const std::pair<const char*, std::function<void(int)>> ways[] = {
        {"mouse", [&board](int i) { board.ClickAt(SquareRect(static_cast<std::uint8_t>(i)).center()); }},
        {"press action",
         [&board](int i) {
             QAccessibleActionInterface* actions = bus::InterfaceOf(&board.Square(i))->actionInterface();
             ASSERT_NE(actions, nullptr);
             ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
             QSignalSpy requested(&board.Widget(), &BoardWidget::infoRequested);
             actions->doAction(QAccessibleActionInterface::pressAction());
             EXPECT_EQ(requested.count(), 0) << "the press returns before the click";
             QCoreApplication::processEvents();
         }},
    };
    for (const auto& [way, press] : ways) {
        for (int i = 0; i < 40; ++i) {
            SCOPED_TRACE(testing::Message() << way << ", square " << i);
            QSignalSpy requested(&board.Widget(), &BoardWidget::infoRequested);

            press(i);

            if (kWithoutInfo.count(i)) {
                EXPECT_EQ(requested.count(), 0);
            } else {
                ASSERT_EQ(requested.count(), 1);
                EXPECT_EQ(requested.at(0).at(0).value<std::uint8_t>(), i);
            }
        }
    }
}

TEST(FieldItemClick, DependsOnTheSquareNotOnItsRecord)
{
    // The handler asks the square table, not the record: a record that looks ownable does not
    // make a corner so, and an owned, mortgaged square still shows its information.
    testpictures::Board board;
    board.Record(20).m_productName = "Pentium 4";
    board.Record(20).m_companyName = "Intel";
    board.Record(38).m_owner = 1;
    board.Record(38).m_mortgaged = true;
    QSignalSpy requests(&board.Widget(), &BoardWidget::infoRequested);

    board.Widget().ClickSquare(20);
    board.Widget().ClickSquare(38);

    EXPECT_EQ(testpictures::Board::RequestsFor(requests, 20), 0);
    EXPECT_EQ(testpictures::Board::RequestsFor(requests, 38), 1);
    EXPECT_EQ(requests.count(), 1);
}

TEST(FieldItemAccessibleName, SaysThePictureWordItsRecordAndTheChipsStandingOnIt)
{
    struct Case {
        int index;
        const char* product;
        QString expected;
    };
    const Case cases[] = {
        {0, "some company", QStringLiteral("СТАРТ")},
        {3, "tax", QStringLiteral("НАЛОГИ")},
        {17, "lottery", QStringLiteral("ЛОТЕРЕЯ")},
        {30, "some company", QStringLiteral("ПРОПУСК ХОДА")},
        {1, "Mandrake", QStringLiteral("LiNUX, Mandrake от big group, владелец: бесхозное предприятие, цена $1000, магазинов: 0")},
        {27, "Сервис-центр", QStringLiteral("услуги, Сервис-центр от big group, владелец: бесхозное предприятие, цена $1000, магазинов: 0")},
    };
    testpictures::Board board;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        board.Record(c.index).m_productName = c.product;
        board.Square(c.index).RefreshAccessibleName();
        EXPECT_EQ(AccessibleNameOf(board.Square(c.index)), c.expected);
    }

    // The record's changes and the chips shown are read once the square is named again.
    board.Record(11).m_productName = "Acrobat";
    board.Record(11).m_companyName = "Adobe";
    board.Record(11).m_owner = 1;
    board.Record(11).m_price = 100;
    board.Record(11).m_mortgaged = true;
    CChip chip2(&board.Square(11), 2);
    board.Square(11).RefreshAccessibleName();
    EXPECT_EQ(AccessibleNameOf(board.Square(11)), QStringLiteral("ADOBE, Acrobat от Adobe, владелец: игрок 1, цена $100, заложено, фишка игрока 2"));
    chip2.SetVisible(false);
    board.Square(11).RefreshAccessibleName();
    EXPECT_EQ(AccessibleNameOf(board.Square(11)), QStringLiteral("ADOBE, Acrobat от Adobe, владелец: игрок 1, цена $100, заложено"));
}

}  // namespace
