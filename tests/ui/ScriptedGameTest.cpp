// A game played through the window's own controls with fixed dice: three throws with two
// purchases and one refusal, then building, demolishing, mortgaging and selling on one product.
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "QtPrinting.h"
#include "board/CChip.h"
#include "platform/controls/StaticPicture.h"
#include "res/Resources.h"

namespace {

class ScriptedGameTest : public MainWindowFixture {
protected:
    // One click on "Бросить" with the given dice; each box it opens gets the next answer.
    std::vector<ModalSeen> Throw(int first, int second, std::vector<ModalScript::Answer> answers = {})
    {
        m_runtime.QueueDice(first, second);
        return Act([this] { ClickButton(1015); }, std::move(answers));
    }

    std::vector<ModalSeen> Act(const std::function<void()>& action, std::vector<ModalScript::Answer> answers = {})
    {
        std::vector<ModalSeen> seen = ModalScript::RunWith(std::move(answers), action);
        // The window as it is shown once the event loop has turned.
        QCoreApplication::processEvents();
        return seen;
    }

    // The lines added to the log since the last call.
    QStringList NewLines()
    {
        const QStringList lines = LogLines();
        const QStringList added = lines.mid(m_linesRead);
        m_linesRead = static_cast<int>(lines.size());
        return added;
    }

    void ExpectMoney(const char* cash, const char* holdings)
    {
        EXPECT_EQ(Label(1017)->text(), QString::fromUtf8(cash));
        EXPECT_EQ(Label(1018)->text(), QString::fromUtf8(holdings));
        EXPECT_EQ(Label(1020)->text(), QStringLiteral("Наличные: $2000")) << "player 2 never changes";
        EXPECT_EQ(Label(1021)->text(), QStringLiteral("Владения: $0"));
    }

    void ExpectButtons(bool sell, bool addShop, bool removeShop, const char* mortgageLabel)
    {
        EXPECT_EQ(Button(1023)->isEnabled(), sell);
        EXPECT_EQ(Button(1025)->isEnabled(), addShop);
        EXPECT_EQ(Button(1026)->isEnabled(), removeShop);
        EXPECT_TRUE(Button(1024)->isEnabled()) << "the mortgage button is never disabled";
        EXPECT_EQ(Button(1024)->text(), QString::fromUtf8(mortgageLabel));
    }

    void ExpectMarker(int square, int bitmap, const char* name)
    {
        EXPECT_TRUE(Marker(square)->IsVisible());
        EXPECT_EQ(Marker(square)->GetBitmap(), res::LoadBitmap(bitmap));
        EXPECT_EQ(Marker(square)->AccessibleName(), QString::fromUtf8(name));
    }

    int m_linesRead = 1;  // the hint line
};

TEST_F(ScriptedGameTest, BuyBuildDemolishMortgageAndSell)
{
    // Throw 1: 3 and 4 to square 7, "Горячая линия" of "услуги", bought.
    std::vector<ModalSeen> boxes = Throw(3, 4, {ModalScript::Press(QMessageBox::Yes)});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Купить 'Горячая линия' входящий в состав 'услуги' за $105?"));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Это можно купить..."));
    EXPECT_EQ(boxes[0].standardButtons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Question);
    EXPECT_EQ(boxes[0].owner, &m_dialog);
    EXPECT_EQ(NewLines(), (QStringList{QStringLiteral("Вы двигаетесь на 7 позиций"),
                                       QStringLiteral("Купили 'Горячая линия' от 'услуги' за $105")}));
    EXPECT_EQ(Log()->currentRow(), Log()->count() - 1);
    EXPECT_EQ(Die(1)->GetBitmap(), res::LoadBitmap(159));
    EXPECT_EQ(Die(2)->GetBitmap(), res::LoadBitmap(160));
    EXPECT_EQ(Die(1)->accessibleName(), QStringLiteral("Кубик: 3"));
    EXPECT_EQ(ChipSquares(1), std::vector<int>{7});
    EXPECT_EQ(ChipSquares(2), std::vector<int>{0});
    ExpectMoney("Наличные: $1895", "Владения: $105");
    EXPECT_EQ(VisibleMarkers(), std::vector<int>{7});
    ExpectMarker(7, 164, "Магазинов: 0");
    EXPECT_EQ(HoldingsRows(), (std::vector<QStringList>{{"Горячая линия", "0", "$105", "$10"}}));
    // The chip is drawn on square 7 (103 + 6 * 30, 3), at (5, 5) inside it.
    const QImage window = m_dialog.grab().toImage();
    const QImage chip = res::LoadBitmap(153);
    EXPECT_EQ(window.copy(QRect(288, 8, 20, 20)).convertToFormat(QImage::Format_RGB32),
              chip.convertToFormat(QImage::Format_RGB32));

    // Throw 2: a double six to square 19, "Windows XP", refused.
    boxes = Throw(6, 6, {ModalScript::Press(QMessageBox::No)});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Купить 'Windows XP' входящий в состав 'Microsoft' за $285?"));
    EXPECT_EQ(NewLines(), QStringList{QStringLiteral("Вы двигаетесь на 12 позиций")});
    EXPECT_EQ(Die(1)->GetBitmap(), res::LoadBitmap(157));
    EXPECT_EQ(Die(2)->GetBitmap(), res::LoadBitmap(157));
    EXPECT_EQ(ChipSquares(1), std::vector<int>{19});
    ExpectMoney("Наличные: $1895", "Владения: $105");
    EXPECT_EQ(VisibleMarkers(), std::vector<int>{7});

    // Throw 3: 4 and 4 to square 27, "Сервис-центр", the rest of "услуги".
    boxes = Throw(4, 4, {ModalScript::Press(QMessageBox::Yes)});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(NewLines(), (QStringList{QStringLiteral("Вы двигаетесь на 8 позиций"),
                                       QStringLiteral("Купили 'Сервис-центр' от 'услуги' за $405")}));
    ExpectMoney("Наличные: $1490", "Владения: $510");
    EXPECT_EQ(VisibleMarkers(), (std::vector<int>{7, 27}));
    EXPECT_EQ(HoldingsRows(), (std::vector<QStringList>{{"Горячая линия", "0", "$105", "$10"},
                                                        {"Сервис-центр", "0", "$405", "$40"}}));

    // The whole group is owned: the first shop may be built.
    ClickHoldingsRow(QStringLiteral("Горячая линия"));
    ExpectButtons(true, true, false, "Заложить");
    EXPECT_TRUE(Act([this] { ClickButton(1025); }).empty());
    EXPECT_EQ(NewLines(), QStringList{QStringLiteral("Вы добавили магазин для Горячая линия за $21.")});
    ExpectMoney("Наличные: $1469", "Владения: $531");
    ExpectMarker(7, 165, "Магазинов: 1");
    EXPECT_EQ(HoldingsRows()[0], (QStringList{"Горячая линия", "1", "$105", "$21"}));
    EXPECT_TRUE(Holdings()->selectedItems().isEmpty());
    ExpectButtons(true, true, false, "Заложить");  // kept until a row is clicked again

    ClickHoldingsRow(QStringLiteral("Горячая линия"));
    ExpectButtons(false, true, true, "Заложить");
    Act([this] { ClickButton(1026); });
    EXPECT_EQ(NewLines(), QStringList{QStringLiteral("Вы продали магазин для Горячая линия за $18.")});
    ExpectMoney("Наличные: $1487", "Владения: $510");
    ExpectMarker(7, 164, "Магазинов: 0");

    ClickHoldingsRow(QStringLiteral("Горячая линия"));
    ExpectButtons(true, true, false, "Заложить");
    Act([this] { ClickButton(1024); });
    EXPECT_EQ(NewLines(), QStringList{QStringLiteral("Вы заложили Горячая линия за $52.")});
    ExpectMoney("Наличные: $1539", "Владения: $458");
    ExpectMarker(7, 170, "Заложено");
    EXPECT_EQ(HoldingsRows()[0], (QStringList{"Горячая линия", "0", "$105", "заложен"}));
    EXPECT_EQ(Button(1024)->text(), QStringLiteral("Заложить")) << "the label follows only a click";

    ClickHoldingsRow(QStringLiteral("Горячая линия"));
    ExpectButtons(true, false, false, "Выкупить");
    Act([this] { ClickButton(1023); });
    EXPECT_EQ(NewLines(), QStringList{QStringLiteral("Вы продали Горячая линия за $46.")});
    ExpectMoney("Наличные: $1585", "Владения: $406");
    EXPECT_EQ(VisibleMarkers(), std::vector<int>{27});
    EXPECT_EQ(HoldingsRows(), (std::vector<QStringList>{{"Сервис-центр", "0", "$405", "$40"}}));
}

TEST_F(ScriptedGameTest, ButtonsFollowTheKeyboardAndIgnoreALostSelection)
{
    Throw(3, 4, {ModalScript::Press(QMessageBox::Yes)});
    Throw(6, 6, {ModalScript::Press(QMessageBox::No)});
    Throw(4, 4, {ModalScript::Press(QMessageBox::Yes)});
    ClickHoldingsRow(QStringLiteral("Горячая линия"));
    Act([this] { ClickButton(1024); });  // mortgaged: the label stays "Заложить"

    // Tabbing into the list makes its first row current; End selects the last row, Up the one
    // above it, the mortgaged square.
    m_dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    Holdings()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Holdings(), Qt::Key_End);
    ASSERT_EQ(Holdings()->selectedItems().size(), 1);
    ASSERT_EQ(Holdings()->selectedItems()[0]->text(0), QStringLiteral("Сервис-центр"));
    ExpectButtons(true, true, false, "Заложить");
    QTest::keyClick(Holdings(), Qt::Key_Up);
    ASSERT_EQ(Holdings()->selectedItems()[0]->text(0), QStringLiteral("Горячая линия"));
    ExpectButtons(true, false, false, "Выкупить");

    // A click below the rows clears the selection and changes no button.
    QTest::mouseClick(Holdings()->viewport(), Qt::LeftButton, {}, QPoint(50, Holdings()->viewport()->height() - 5));
    EXPECT_TRUE(Holdings()->selectedItems().isEmpty());
    ExpectButtons(true, false, false, "Выкупить");
    // With nothing selected the buttons do nothing (mortgage only refreshes).
    const QStringList before = LogLines();
    Act([this] { ClickButton(1023); });
    Act([this] { ClickButton(1025); });
    EXPECT_EQ(LogLines(), before);
    ExpectMoney("Наличные: $1542", "Владения: $458");
}

TEST_F(ScriptedGameTest, TooLittleCashForAShopIsANoticeWithTheExclamationIcon)
{
    // Both "услуги" squares, then shops until the cash runs short.
    Throw(3, 4, {ModalScript::Press(QMessageBox::Yes)});
    Throw(6, 6, {ModalScript::Press(QMessageBox::No)});
    Throw(4, 4, {ModalScript::Press(QMessageBox::Yes)});
    ClickHoldingsRow(QStringLiteral("Сервис-центр"));
    // Five shops on "Сервис-центр" cost 81, 162, 243, 324 and 405: 1215 of the 1490.
    for (int shop = 1; shop <= 5; ++shop) {
        Act([this] { ClickButton(1025); });
        ClickHoldingsRow(QStringLiteral("Сервис-центр"));
    }
    ExpectMoney("Наличные: $275", "Владения: $1725");
    ExpectButtons(false, false, true, "Заложить");
    // "Горячая линия" costs 21 for its first shop, 42 for the second ... the fifth 105; after
    // 21 + 42 + 63 + 84 = 210 the fifth needs 105 with 65 in cash.
    ClickHoldingsRow(QStringLiteral("Горячая линия"));
    for (int shop = 1; shop <= 4; ++shop) {
        Act([this] { ClickButton(1025); });
        ClickHoldingsRow(QStringLiteral("Горячая линия"));
    }
    ExpectMoney("Наличные: $65", "Владения: $1935");
    const std::vector<ModalSeen> boxes = Act([this] { ClickButton(1025); }, {ModalScript::Press(QMessageBox::Ok)});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Для магазина вам нужно $105."));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Мало денег"));
    EXPECT_EQ(boxes[0].standardButtons, QMessageBox::Ok);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes[0].owner, &m_dialog);
    ExpectMoney("Наличные: $65", "Владения: $1935");
    ExpectMarker(7, 168, "Магазинов: 4");
}

}  // namespace
