// What assistive technology reads in the dialogs and what it can do there: the About box's links
// as links whose press returns before anything opens, the card read as the card dialog's
// description, and each value of the square information read with its name.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "AccessibleBus.h"
#include "CloseWay.h"
#include "FakeShell.h"
#include "ModalScript.h"
#include "game/SquareRecord.h"
#include "res/templates/AboutTexts.h"
#include "res/templates/DialogIds.h"
#include "ui/AboutDlg.h"
#include "ui/CardDialog.h"
#include "ui/CompInfo.h"

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(accessible, nullptr);
    return accessible;
}

// The objects that stand in the relation to the object.
std::vector<QObject*> Related(QObject* object, QAccessible::Relation relation)
{
    std::vector<QObject*> related;
    for (const auto& [other, kind] : Accessible(object)->relations(relation))
        related.push_back(other->object());
    return related;
}

// Runs inside a shown About box; the box is closed afterwards.
void InsideTheAboutBox(const std::function<void(CAboutDlg& about)>& inside)
{
    CAboutDlg about;
    ModalScript script;
    script.Then([&](QWidget* shown) {
        inside(about);
        if (shown->isVisible())
            CloseBy(CloseWay::Escape)(shown);
    });
    script.RunModal(about);
}

TEST(AboutLinkAccessibilityTest, EachLinkIsALinkNamedByItsTextAndDescribedByItsTarget)
{
    InsideTheAboutBox([](CAboutDlg& about) {
        const std::pair<CHyperLink*, std::string> links[] = {
            {&about.m_mailLink, std::string("mailto:") + about::kEmail},
            {&about.m_homePageLink, about::kHomePage},
        };
        for (const auto& [link, target] : links) {
            SCOPED_TRACE(target);
            QAccessibleInterface* accessible = Accessible(link);
            ASSERT_NE(accessible, nullptr);
            EXPECT_EQ(accessible->role(), QAccessible::Link);
            EXPECT_EQ(accessible->text(QAccessible::Name), link->text());
            EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(), target);
            EXPECT_TRUE(accessible->state().linked);
            EXPECT_FALSE(accessible->state().traversed);
            ASSERT_NE(accessible->actionInterface(), nullptr);
            EXPECT_TRUE(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        // The mail label reads with its space; its target has none.
        EXPECT_EQ(Accessible(&about.m_mailLink)->text(QAccessible::Name).toStdString(),
                  std::string("mailto: ") + about::kEmail);
    });
}

TEST(AboutLinkAccessibilityTest, APressQueuesTheClickAndTheOpenMarksTheLinkVisited)
{
    FakeShell shell;  // answers inside the open: a press that clicked at once would open now
    InsideTheAboutBox([&shell](CAboutDlg& about) {
        ASSERT_TRUE(bus::Press(&about.m_homePageLink));
        EXPECT_TRUE(shell.m_calls.empty()) << "the press opened the link before it returned";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shell.m_calls.empty(); }, 1000));
        EXPECT_EQ(shell.m_calls, std::vector<std::string>{std::string("open ") + about::kHomePage});
        EXPECT_TRUE(Accessible(&about.m_homePageLink)->state().traversed);
        EXPECT_FALSE(Accessible(&about.m_mailLink)->state().traversed);
    });
}

// An open that fails shows a box: it comes up after the press has returned, never inside it.
TEST(AboutLinkAccessibilityTest, APressWhoseOpenFailsReturnsBeforeTheErrorBoxOpens)
{
    FakeShell shell;
    shell.m_shellResult = platform::kSeErrNoAssoc;
    CAboutDlg about;
    std::size_t seenAtReturn = 0;
    ModalScript script;
    script
        .Then([&](QWidget* shown) {
            // Pressed from the box's own loop, as the bus's call comes: a box opened inside the
            // press would be met and answered by the script before the press returned.
            QTimer::singleShot(0, shown, [&] {
                ASSERT_TRUE(bus::Press(&about.m_mailLink));
                seenAtReturn = script.Seen().size();
            });
        })
        .Then(ModalScript::Press(QMessageBox::Ok))
        .Then(CloseBy(CloseWay::Escape));
    script.RunModal(about);
    EXPECT_EQ(seenAtReturn, 1u) << "the error box opened inside the press";
    ASSERT_EQ(script.Seen().size(), 3u);
    EXPECT_EQ(script.Seen()[1].text, QString::fromStdString(CHyperLink::OpenErrorMessage(platform::kSeErrNoAssoc)));
    EXPECT_FALSE(Accessible(&about.m_mailLink)->state().traversed);
}

// While the error box is open over the About box, the other link's press opens nothing, whether
// the box closes before the queued click comes or after.
TEST(AboutLinkAccessibilityTest, APressUnderABoxIsRefused)
{
    for (const bool closeFirst : {false, true}) {
        SCOPED_TRACE(closeFirst ? "the box closes before the click comes" : "the box outlasts the click");
        FakeShell shell;
        shell.m_shellResult = platform::kSeErrNoAssoc;
        CAboutDlg about;
        ModalScript script;
        script
            .Then([&](QWidget* shown) { QTimer::singleShot(0, shown, [&] { bus::Press(&about.m_mailLink); }); })
            .Then([&](QWidget* box) {
                // From the error box's own loop, where a box that the press opened would be met
                // by the script as an unexpected window.
                QTimer::singleShot(0, box, [&, box] {
                    bus::Press(&about.m_homePageLink);
                    if (!closeFirst)
                        QTest::qWait(100);
                    ModalScript::Press(QMessageBox::Ok)(box);
                });
            })
            .Then([&](QWidget* shown) {
                // Closed from its own loop a little later: a box that a click opened meanwhile
                // would be met by the script as an unexpected window.
                QTimer::singleShot(100, shown, [shown] { CloseBy(CloseWay::Escape)(shown); });
            });
        script.RunModal(about);
        std::vector<std::string> opens;
        for (const std::string& call : shell.m_calls) {
            if (call.starts_with("open "))
                opens.push_back(call);
        }
        EXPECT_EQ(opens, std::vector<std::string>{std::string("open mailto:") + about::kEmail});
        EXPECT_EQ(script.Seen().size(), 3u);
    }
}

struct CardCase {
    const char* name;
    bool fortune;
    const char* header;
    Card card;
};

class CardAccessibilityTest : public ::testing::TestWithParam<CardCase> {};

TEST_P(CardAccessibilityTest, TheCardIsTheDialogsDescriptionAndItsTextIsNamedByTheHeader)
{
    const CardCase& c = GetParam();
    std::unique_ptr<CCardDialog> dialog;
    if (c.fortune)
        dialog = std::make_unique<CFortune>([&c] { return c.card; });
    else
        dialog = std::make_unique<CLottery>([&c] { return c.card; });
    dialog->m_header = QString::fromUtf8(c.header);
    ModalScript script;
    script.Then([&](QWidget* shown) {
        EXPECT_EQ(Accessible(shown)->role(), QAccessible::Dialog);
        EXPECT_EQ(Accessible(shown)->text(QAccessible::Description).toStdString(), c.card.text);
        auto* text = qobject_cast<QTextEdit*>(dialog->GetDlgItem(idc::kCardText));
        auto* header = qobject_cast<QLabel*>(dialog->GetDlgItem(idc::kCardHeader));
        ASSERT_NE(text, nullptr);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(Accessible(text)->text(QAccessible::Name), QString::fromUtf8(c.header));
        EXPECT_EQ(Related(text, QAccessible::Label), std::vector<QObject*>{header});
        EXPECT_EQ(Related(header, QAccessible::Labelled), std::vector<QObject*>{text});
        EXPECT_EQ(header->text(), QString::fromUtf8(c.header)) << "the header reads as it did";
        CloseBy(CloseWay::Button)(shown);
    });
    script.RunModal(*dialog);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, CardAccessibilityTest,
    ::testing::Values(CardCase{"Fortune", true, "Фортуна Игрока 1:", {"Копаясь в мусорном баке, вы нашли $100.", 100}},
                      CardCase{"Lottery", false, "Лотерея для Игрока 1:", {"Государственная лотерея: $10", 10}}),
    [](const ::testing::TestParamInfo<CardCase>& info) { return std::string(info.param.name); });

TEST(CompInfoAccessibilityTest, EachValueIsLabelledByTheNameOnItsLine)
{
    SquareRecord square;
    square.m_productName = "WebDesigner";
    square.m_companyName = "персонал";
    square.m_price = 75;
    CCompInfo dialog;
    dialog.Fill(square);
    const std::pair<int, const char*> values[] = {
        {idc::kProduct, "Название продукта:"}, {idc::kCompany, "Компания:"}, {idc::kOwner, "Владелец:"},
        {idc::kPrice, "Цена:"},                {idc::kShops, "Магазины:"},
    };
    ModalScript script;
    script.Then([&](QWidget* shown) {
        for (const auto& [id, name] : values) {
            SCOPED_TRACE(name);
            QWidget* value = dialog.GetDlgItem(id);
            ASSERT_NE(value, nullptr);
            const std::vector<QObject*> labels = Related(value, QAccessible::Label);
            ASSERT_EQ(labels.size(), 1u);
            auto* label = qobject_cast<QLabel*>(labels[0]);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), QString::fromUtf8(name));
            EXPECT_EQ(Related(label, QAccessible::Labelled), std::vector<QObject*>{value});
        }
        EXPECT_EQ(Accessible(dialog.GetDlgItem(idc::kPrice))->text(QAccessible::Name), QStringLiteral("$75"))
            << "the value reads as itself";
        EXPECT_TRUE(Related(dialog.GetDlgItem(idc::kMortgaged), QAccessible::Label).empty());
        CloseBy(CloseWay::Button)(shown);
    });
    script.RunModal(dialog);
}

}  // namespace
