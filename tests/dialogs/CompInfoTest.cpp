// The square information dialog: the five texts of a square and "Заложено" only when mortgaged.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <string>

#include "CloseWay.h"
#include "ModalScript.h"
#include "RecordingView.h"
#include "ScriptedRuntime.h"
#include "game/Game.h"
#include "platform/dialogs/WindowProperties.h"
#include "res/templates/DialogIds.h"
#include "ui/CompInfo.h"

namespace {

// An id with no control, or one that is not a label, gives a text such as "<no label 7>", so the
// comparison fails with the id in its message instead of a null label being read.
QString Shown(CDialog& dialog, int id)
{
    auto* label = qobject_cast<QLabel*>(dialog.GetDlgItem(id));
    return label != nullptr ? label->text() : QStringLiteral("<no label %1>").arg(id);
}

// The texts are UTF-8 and are decoded with fromUtf8 before comparing. A null change leaves the
// square as the table sets it.
struct SquareCase {
    const char* name;
    std::uint8_t index;
    std::function<void(SquareRecord&)> change;  // what happened to the square before the click
    const char* product;
    const char* company;
    const char* owner;
    const char* price;
    const char* shops;
    bool mortgaged;
};

class CompInfoTest : public ::testing::TestWithParam<SquareCase> {};

// Takes a square from the game's table, applies the case's change, fills the dialog, then alters
// the record before showing it, so a dialog that read the record late would fail on its texts.
TEST_P(CompInfoTest, ShowsTheSquare)
{
    const SquareCase& c = GetParam();
    // A square of the rules' own table; the view is never reached while it is filled.
    RecordingView view;
    ScriptedRuntime runtime;
    Game game(view, runtime);
    game.InitSquareTable();
    // A copy, so the changes below stay out of the game's table.
    SquareRecord square = game.Square(c.index);
    // Calling an empty std::function would throw, so the cases given nullptr skip this.
    if (c.change)
        c.change(square);

    CCompInfo dialog;
    dialog.Fill(square);
    // The dialog shows the square as it was when filled: what changes after that does not reach it.
    square.m_productName = "changed";
    square.m_companyName = "changed";
    // Each new value must differ from the old one: owner 1 becomes 2, and any other owner, the
    // unowned square's included, becomes 1.
    square.m_owner = square.m_owner == 1 ? 2 : 1;
    square.m_price += 1;
    square.m_shops += 1;
    square.m_mortgaged = !square.m_mortgaged;
    ModalScript script;
    // Checked while the modal loop runs, since isVisible() is true only for a widget that is
    // really on screen.
    script.Then([&](QWidget*) {
        CDialog& shown = dialog;
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("Информация о компании"));
        EXPECT_EQ(Shown(shown, idc::kProduct), QString::fromUtf8(c.product));
        EXPECT_EQ(Shown(shown, idc::kCompany), QString::fromUtf8(c.company));
        EXPECT_EQ(Shown(shown, idc::kOwner), QString::fromUtf8(c.owner));
        EXPECT_EQ(Shown(shown, idc::kPrice), QString::fromUtf8(c.price));
        EXPECT_EQ(Shown(shown, idc::kShops), QString::fromUtf8(c.shops));
        QWidget* mortgaged = shown.GetDlgItem(idc::kMortgaged);
        ASSERT_NE(mortgaged, nullptr);
        EXPECT_EQ(mortgaged->isVisible(), c.mortgaged);
        // The label holds its word in every case; only its visibility tells a mortgaged square
        // from a free one.
        EXPECT_EQ(Shown(shown, idc::kMortgaged), QStringLiteral("Заложено"));
        auto* ok = qobject_cast<QPushButton*>(shown.GetDlgItem(platform::kIdOk));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(shown.focusWidget(), ok);
        CloseBy(CloseWay::Button)(&shown);
    });
    script.RunModal(dialog);
}

// The third case sets owner 1, two shops and the mortgage, so it expects "игрок 1", "2" and a
// visible label; its price still comes from the table.
INSTANTIATE_TEST_SUITE_P(
    Squares, CompInfoTest,
    ::testing::Values(
        SquareCase{"Square5AtTheStart", 5, nullptr, "WebDesigner", "персонал", "бесхозное предприятие", "$75", "0",
                   false},
        SquareCase{"Square26AtTheStart", 26, nullptr, "GeForce", "GeForce", "бесхозное предприятие", "$390", "0",
                   false},
        SquareCase{"OwnedMortgagedWithTwoShops", 39,
                   [](SquareRecord& square) {
                       square.m_owner = 1;
                       square.m_shops = 2;
                       square.m_mortgaged = true;
                   },
                   "Xeon", "Intel", "игрок 1", "$585", "2", true}),
    [](const ::testing::TestParamInfo<SquareCase>& info) { return std::string(info.param.name); });

TEST(CompInfoCloseTest, EveryWayOfClosingEndsTheDialog)
{
    // Each way gets a new dialog, so one closing cannot affect the next.
    for (const CloseWay way : kCloseWays) {
        SCOPED_TRACE(CloseWayName(way));
        SquareRecord square;
        square.m_productName = "Pentium 4";
        CCompInfo dialog;
        dialog.Fill(square);
        EXPECT_TRUE(ClosesBy(dialog, way));
    }
}

}  // namespace
