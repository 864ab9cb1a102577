// Modality holds for the accessibility bus: while any kind of box or dialog is open over the main
// window, pressing its buttons, its squares and its holdings rows through Qt's accessibility
// interfaces runs nothing, whether the box outlasts the bus's click or closes at once; the box's
// own buttons still answer through the bus, and with no box open the same presses play the game.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "AccessibleBus.h"
#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "QtPrinting.h"
#include "board/CChip.h"
#include "board/CFieldItem.h"
#include "platform/dialogs/CommandIds.h"
#include "platform/dialogs/Dialog.h"
#include "platform/controls/StaticPicture.h"
#include "platform/dialogs/SystemMenu.h"
#include "res/templates/DialogIds.h"

namespace {

enum class BoxKind { PurchaseQuestion, LowCashNotice, Fortune, Lottery, SquareInformation, AboutBox };

struct BoxCase {
    BoxKind kind;
    const char* name;
    const char* className;  // of the modal window that opens
};

void PrintTo(const BoxCase& box, std::ostream* out)
{
    *out << box.name;
}

const BoxCase kBoxes[] = {
    {BoxKind::PurchaseQuestion, "PurchaseQuestion", "QMessageBox"},
    {BoxKind::LowCashNotice, "LowCashNotice", "QMessageBox"},
    {BoxKind::Fortune, "Fortune", "CFortune"},
    {BoxKind::Lottery, "Lottery", "CLottery"},
    {BoxKind::SquareInformation, "SquareInformation", "CCompInfo"},
    {BoxKind::AboutBox, "AboutBox", "CAboutDlg"},
};

class BusFixture : public MainWindowFixture {
protected:
    // One click on "Бросить" with the given dice; each box it opens gets the next answer.
    void Throw(int first, int second, std::vector<ModalScript::Answer> answers)
    {
        m_runtime.QueueDice(first, second);
        ModalScript::RunWith(std::move(answers), [this] { ClickButton(idc::kThrowButton); });
    }

    // Player 1 owns "Горячая линия" (7) and "Norton Utilities" (9), stands on 9, and has the
    // first of the two rows selected.
    void OwnTwoProducts()
    {
        Throw(3, 4, {ModalScript::Press(QMessageBox::Yes)});
        Throw(1, 1, {ModalScript::Press(QMessageBox::Yes)});
        ClickHoldingsRow(QStringLiteral("Горячая линия"));
    }

    // Player 1 owns both "услуги" squares with shops, $65 in cash, too little for the fifth shop
    // on "Горячая линия", whose row is selected.
    void RunShortOfCash()
    {
        Throw(3, 4, {ModalScript::Press(QMessageBox::Yes)});
        Throw(6, 6, {ModalScript::Press(QMessageBox::No)});
        Throw(4, 4, {ModalScript::Press(QMessageBox::Yes)});
        for (const auto& [product, shops] : {std::pair{"Сервис-центр", 5}, std::pair{"Горячая линия", 4}}) {
            for (int shop = 0; shop < shops; ++shop) {
                ClickHoldingsRow(QString::fromUtf8(product));
                ClickButton(idc::kAddShopButton);
            }
        }
        ClickHoldingsRow(QStringLiteral("Горячая линия"));
        ASSERT_EQ(Label(idc::kCash1Label)->text(), QStringLiteral("Наличные: $65"));
    }

    // Brings the game to where the box opens and opens it; answer runs inside it and closes it.
    std::vector<ModalSeen> OpenBox(BoxKind kind, ModalScript::Answer answer)
    {
        std::function<void()> open = [this] { ClickButton(idc::kThrowButton); };
        switch (kind) {
        case BoxKind::PurchaseQuestion:  // 9 -> 11, "Acrobat"
            OwnTwoProducts();
            m_runtime.QueueDice(1, 1);
            break;
        case BoxKind::LowCashNotice:
            RunShortOfCash();
            open = [this] { ClickButton(idc::kAddShopButton); };
            break;
        case BoxKind::Fortune:  // 9 -> 13, card 2
            OwnTwoProducts();
            m_runtime.QueueDice(2, 2);
            m_runtime.QueueCard(2);
            break;
        case BoxKind::Lottery:  // 9 -> 17, ticket 6
            OwnTwoProducts();
            m_runtime.QueueDice(4, 4);
            m_runtime.QueueCard(6);
            break;
        case BoxKind::SquareInformation:
            OwnTwoProducts();
            open = [this] { ClickAt(Square(15), QPoint(15, 15)); };
            break;
        case BoxKind::AboutBox:
            OwnTwoProducts();
            open = [this] {
                m_dialog.GetSystemMenu()->FindCommand(kIdmAboutBox)->trigger();
                QCoreApplication::processEvents();  // the entry's command comes from the event loop
            };
            break;
        }
        return ModalScript::RunWith({std::move(answer)}, open);
    }

    // Closes the box at once, the way a player does.
    static ModalScript::Answer CloseAtOnce(BoxKind kind)
    {
        switch (kind) {
        case BoxKind::PurchaseQuestion: return ModalScript::Press(QMessageBox::No);
        case BoxKind::LowCashNotice: return ModalScript::Press(QMessageBox::Ok);
        default: return ModalScript::Key(Qt::Key_Escape);
        }
    }

    // The box's own answering button: Yes, OK, or the dialog's "угу".
    static QAbstractButton* AnswerButton(QWidget* modal)
    {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            return box->button(box->button(QMessageBox::Yes) != nullptr ? QMessageBox::Yes : QMessageBox::Ok);
        return qobject_cast<QAbstractButton*>(static_cast<CDialog*>(modal)->GetDlgItem(platform::kIdOk));
    }

    // Everything of the window and of the rules that a command could change, line by line.
    QStringList Look() const
    {
        QStringList look = LogLines();
        for (const int id : {idc::kCash1Label, idc::kHoldings1Label, idc::kCash2Label, idc::kHoldings2Label})
            look << Label(id)->text();
        for (const QStringList& row : HoldingsRows())
            look << "row: " + row.join(QStringLiteral(" | "));
        for (const QTreeWidgetItem* item : Holdings()->selectedItems())
            look << "selected: " + item->text(0);
        for (const int id : {idc::kSellButton, idc::kMortgageButton, idc::kAddShopButton, idc::kRemoveShopButton})
            look << Button(id)->text() + (Button(id)->isEnabled() ? " enabled" : " disabled");
        for (const int square : ChipSquares(1))
            look << QStringLiteral("chip 1 on %1").arg(square);
        for (const int square : VisibleMarkers())
            look << QStringLiteral("marker on %1: %2").arg(square).arg(Marker(square)->AccessibleName());
        look << Die(1)->accessibleName() << Die(2)->accessibleName();
        const Players& state = m_dialog.GetGame().State();
        look << QStringLiteral("position %1, cash %2, holdings %3, jail %4%5, computer turns %6")
                    .arg(state.m_position1)
                    .arg(state.m_cash1)
                    .arg(state.m_holdings1)
                    .arg(state.m_jailTurn1)
                    .arg(state.m_jailCard1 ? ", release card" : "")
                    .arg(m_dialog.GetGame().ComputerTurnCount());
        return look;
    }

    // What a screen reader can press in the window: the throw button, the holdings buttons,
    // square 5 ("WebDesigner", whose information would open), the second holdings row and the
    // system menu's About entry.
    void PressEverything()
    {
        EXPECT_TRUE(bus::PressMenuEntry(m_dialog.GetSystemMenu(), m_dialog.GetSystemMenu()->FindCommand(kIdmAboutBox)));
        EXPECT_TRUE(bus::Press(Button(idc::kThrowButton)));
        EXPECT_TRUE(bus::Press(Button(idc::kMortgageButton))) << "the mortgage button is always enabled";
        for (const int id : {idc::kSellButton, idc::kAddShopButton, idc::kRemoveShopButton})
            bus::Press(Button(id));  // each offers its press while it is enabled
        EXPECT_TRUE(bus::Press(Square(5)));
        EXPECT_TRUE(bus::SelectRow(Holdings(), 1));
        EXPECT_TRUE(bus::ToggleRow(Holdings(), 1));
    }
};

class BusDuringBoxTest : public BusFixture, public testing::WithParamInterface<BoxCase> {};

TEST_P(BusDuringBoxTest, PressesThroughTheBusRunNothingWhileTheBoxIsOpen)
{
    const BoxKind kind = GetParam().kind;
    const std::vector<ModalSeen> seen = OpenBox(kind, [this, kind](QWidget* modal) {
        // From the box's own loop, not inside the script's answer: a window that a press opened
        // would still be met by the script, as an unexpected one.
        QTimer::singleShot(0, modal, [this, kind, modal] {
            const QStringList underTheBox = Look();
            const QImage pixels = m_dialog.grab().toImage();
            // The bus's clicks come a tenth of a second after its presses, here inside the box.
            PressEverything();
            EXPECT_TRUE(m_dialog.grab().toImage() == pixels) << "no button drawn pressed, no row highlighted";
            QTest::qWait(bus::kClickDelayMs);
            EXPECT_EQ(Look(), underTheBox) << "while the box was open";
            EXPECT_TRUE(m_dialog.grab().toImage() == pixels) << "the window looks as it did";
            // Now the box closes before the clicks come.
            PressEverything();
            CloseAtOnce(kind)(modal);
        });
    });
    ASSERT_EQ(seen.size(), 1u) << "the box alone opened";
    EXPECT_EQ(seen[0].className, QString::fromUtf8(GetParam().className));

    const QStringList afterTheBox = Look();
    EXPECT_TRUE(ModalScript::RunWith({}, [] { QTest::qWait(bus::kClickDelayMs); }).empty());
    EXPECT_EQ(Look(), afterTheBox) << "once the box had closed";
    // The dice and cards drawn are the ones queued: a throw would have drawn unscripted ones.
}

TEST_P(BusDuringBoxTest, TheBoxsOwnButtonAnswersThroughTheBus)
{
    const std::vector<ModalSeen> seen =
        OpenBox(GetParam().kind, [](QWidget* modal) { ASSERT_TRUE(bus::Press(AnswerButton(modal))); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].className, QString::fromUtf8(GetParam().className));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the box closed";
    if (GetParam().kind == BoxKind::PurchaseQuestion) {
        EXPECT_EQ(HoldingsRows().back(), (QStringList{"Acrobat", "0", "$165", "$16"})) << "Yes was taken";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfBox, BusDuringBoxTest, testing::ValuesIn(kBoxes),
                         [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

using BusWithoutBoxTest = BusFixture;

TEST_F(BusWithoutBoxTest, TheSamePressesPlayTheGameWhenNoBoxIsOpen)
{
    OwnTwoProducts();

    // The square shows its information.
    const std::vector<ModalSeen> info = ModalScript::RunWith({ModalScript::Key(Qt::Key_Escape)}, [this] {
        ASSERT_TRUE(bus::Press(Square(5)));
        QTest::qWait(bus::kClickDelayMs);
    });
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0].className, QStringLiteral("CCompInfo"));

    // So does the system menu's About entry, the menu being closed.
    const std::vector<ModalSeen> about = ModalScript::RunWith({ModalScript::Key(Qt::Key_Escape)}, [this] {
        ASSERT_TRUE(bus::PressMenuEntry(m_dialog.GetSystemMenu(), m_dialog.GetSystemMenu()->FindCommand(kIdmAboutBox)));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the press returned before the box opened";
        QTest::qWait(bus::kClickDelayMs);
    });
    ASSERT_EQ(about.size(), 1u);
    EXPECT_EQ(about[0].className, QStringLiteral("CAboutDlg"));

    // The row is selected and the buttons follow it; selling sells it.
    ASSERT_TRUE(bus::SelectRow(Holdings(), 1));
    ASSERT_EQ(Holdings()->selectedItems().size(), 1);
    EXPECT_EQ(Holdings()->selectedItems()[0]->text(0), QStringLiteral("Norton Utilities"));
    EXPECT_FALSE(Button(idc::kAddShopButton)->isEnabled()) << "Symantec is not owned whole";
    ModalScript::RunWith({}, [this] {
        ASSERT_TRUE(bus::Press(Button(idc::kSellButton)));
        QTest::qWait(bus::kClickDelayMs);
    });
    EXPECT_EQ(LogLines().back(), QStringLiteral("Вы продали Norton Utilities за $121."));

    // The throw: 9 -> 11, "Acrobat", declined.
    m_runtime.QueueDice(1, 1);
    const std::vector<ModalSeen> question = ModalScript::RunWith({ModalScript::Press(QMessageBox::No)}, [this] {
        ASSERT_TRUE(bus::Press(Button(idc::kThrowButton)));
        QTest::qWait(bus::kClickDelayMs);
    });
    ASSERT_EQ(question.size(), 1u);
    EXPECT_EQ(question[0].text, QStringLiteral("Купить 'Acrobat' входящий в состав 'Adobe' за $165?"));
    EXPECT_EQ(ChipSquares(1), std::vector<int>{11});
}

TEST_F(BusWithoutBoxTest, ASquaresPressReturnsAtOnceAndTheInformationOpensAfter)
{
    // A screen reader's call must not wait for the box: the press only queues the click.
    bool opened = false;
    bool pressReturned = false;
    bool openedBeforeThePressReturned = true;
    const std::vector<ModalSeen> seen = ModalScript::RunWith(
        {[&](QWidget* modal) {
            opened = true;
            openedBeforeThePressReturned = !pressReturned;
            ModalScript::Key(Qt::Key_Escape)(modal);
        }},
        [&] {
            ASSERT_TRUE(bus::Press(Square(26)));
            pressReturned = true;
            EXPECT_FALSE(opened) << "the box opened inside the bus's call";
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] { return opened; }, 2000));
        });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].className, QStringLiteral("CCompInfo"));
    EXPECT_FALSE(openedBeforeThePressReturned);
}

}  // namespace
