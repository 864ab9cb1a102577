// The Fortune and Lottery dialogs: what they show, the draw as they open, and the card they give
// back however they are closed.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <string>

#include "CloseWay.h"
#include "ModalScript.h"
#include "RecordingView.h"
#include "ScriptedRuntime.h"
#include "game/Fortune.h"
#include "game/Game.h"
#include "game/Lottery.h"
#include "game/Texts.h"
#include "platform/dialogs/WindowProperties.h"
#include "res/templates/DialogIds.h"
#include "ui/CardDialog.h"

namespace {

using Kind = CardKind;

std::unique_ptr<CCardDialog> MakeDialog(Kind kind, std::function<Card()> draw)
{
    if (kind == Kind::Fortune)
        return std::make_unique<CFortune>(std::move(draw));
    return std::make_unique<CLottery>(std::move(draw));
}

const char* HeaderOf(Kind kind)
{
    return kind == Kind::Fortune ? kFortuneHeader : kLotteryHeader;
}

QTextEdit* CardText(CDialog& dialog)
{
    return qobject_cast<QTextEdit*>(dialog.GetDlgItem(idc::kCardText));
}

struct ShowCase {
    const char* name;
    Kind kind;
    const char* caption;
    const char* header;
};

class CardDialogShowTest : public ::testing::TestWithParam<ShowCase> {};

TEST_P(CardDialogShowTest, ShowsCaptionHeaderAndTheCardDrawnAsItOpens)
{
    const Card card{"Копаясь в мусорном баке, вы нашли $100.", 100};
    int draws = 0;
    auto dialog = MakeDialog(GetParam().kind, [&] {
        ++draws;
        return card;
    });
    dialog->m_header = QString::fromUtf8(GetParam().header);
    EXPECT_EQ(draws, 0);
    ModalScript script;
    script.Then([&](QWidget*) {
        CDialog& shown = *dialog;
        EXPECT_EQ(draws, 1);
        EXPECT_EQ(shown.windowTitle(), QString::fromUtf8(GetParam().caption));
        auto* header = qobject_cast<QLabel*>(shown.GetDlgItem(idc::kCardHeader));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->text(), QString::fromUtf8(GetParam().header));
        QTextEdit* text = CardText(shown);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->toPlainText(), QString::fromStdString(card.text));
        EXPECT_TRUE(text->isReadOnly());
        auto* ok = qobject_cast<QPushButton*>(shown.GetDlgItem(platform::kIdOk));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("угу"));
        EXPECT_EQ(shown.focusWidget(), ok);
        CloseBy(CloseWay::Button)(&shown);
    });
    script.RunModal(*dialog);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(dialog->DrawnCard().text, card.text);
    EXPECT_EQ(dialog->DrawnCard().amount, card.amount);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, CardDialogShowTest,
                         ::testing::Values(ShowCase{"Fortune", Kind::Fortune, "Фортуна", "Фортуна Игрока 1:"},
                                           ShowCase{"Lottery", Kind::Lottery, "Лотерея", "Лотерея для Игрока 1:"}),
                         [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

// Every card of both decks is shown whole in the edit, centred, with no scroll bar.
TEST(CardDialogTextTest, EveryCardFitsTheEditWithoutAScrollBar)
{
    for (const Kind kind : {Kind::Fortune, Kind::Lottery}) {
        const Deck& deck = kind == Kind::Fortune ? FortuneDeck() : LotteryDeck();
        for (const Card& card : deck) {
            SCOPED_TRACE(card.text);
            auto dialog = MakeDialog(kind, [&card] { return card; });
            ModalScript script;
            script.Then([&](QWidget*) {
                QTextEdit* text = CardText(*dialog);
                ASSERT_NE(text, nullptr);
                EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
                EXPECT_FALSE(text->verticalScrollBar()->isVisible());
                EXPECT_EQ(text->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
                          Qt::AlignHCenter);
                EXPECT_LE(text->document()->size().height(), text->viewport()->height());
                EXPECT_LE(text->document()->idealWidth(), text->viewport()->width());
                CloseBy(CloseWay::Escape)(dialog.get());
            });
            script.RunModal(*dialog);
        }
    }
}

// The main window's part: it shows the card in the dialog of the caption and closes nothing
// itself; here the player closes it in the way under test.
class CardView final : public RecordingView {
public:
    explicit CardView(CloseWay way) : m_way(way) {}

    Card ShowCard(const CardShowing& card) override
    {
        auto dialog = MakeDialog(card.kind, card.draw);
        dialog->m_header = QString::fromStdString(card.header);
        ModalScript script;
        script.Then([&](QWidget* shown) {
            m_shownText = CardText(*dialog)->toPlainText().toStdString();
            CloseBy(m_way)(shown);
        });
        script.RunModal(*dialog);
        return dialog->DrawnCard();
    }

    std::string m_shownText;

private:
    CloseWay m_way;
};

struct ApplyCase {
    Kind kind;
    int drawn;  // the number rand() gives, the card index
    std::int32_t cashBefore;
    std::int32_t cashAfter;
    bool jailCard;
};

class CardDialogApplyTest : public ::testing::TestWithParam<std::tuple<CloseWay, ApplyCase>> {};

TEST_P(CardDialogApplyTest, EveryWayOfClosingAppliesTheCard)
{
    const auto& [way, apply] = GetParam();
    CardView view(way);
    ScriptedRuntime runtime;
    // A throw of 1 and 1 onto the luck square 13 or the lottery square 17.
    Position position;
    position.players.m_position1 = apply.kind == Kind::Fortune ? 11 : 15;
    position.players.m_cash1 = apply.cashBefore;
    Game game(view, runtime, position);
    runtime.QueueDice(1, 1);
    runtime.QueueRand(apply.drawn);

    game.OnThrow();

    const Deck& deck = apply.kind == Kind::Fortune ? FortuneDeck() : LotteryDeck();
    EXPECT_EQ(view.m_shownText, deck[static_cast<std::size_t>(apply.drawn)].text);
    EXPECT_EQ(runtime.Seeds().size(), 1u);
    EXPECT_EQ(game.State().m_cash1, apply.cashAfter);
    EXPECT_EQ(game.State().m_jailCard1, apply.jailCard);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, CardDialogApplyTest,
    ::testing::Combine(::testing::ValuesIn(kCloseWays),
                       ::testing::Values(ApplyCase{Kind::Fortune, 1, 150, -50, false},
                                         ApplyCase{Kind::Fortune, 0, 150, 150, true},
                                         ApplyCase{Kind::Lottery, 6, 0, 10, false},
                                         ApplyCase{Kind::Lottery, 9, 0, 300, false})),
    [](const ::testing::TestParamInfo<std::tuple<CloseWay, ApplyCase>>& info) {
        const ApplyCase& apply = std::get<1>(info.param);
        return std::string(apply.kind == Kind::Fortune ? "Fortune" : "Lottery") + std::to_string(apply.drawn) + "By" +
               CloseWayName(std::get<0>(info.param));
    });

TEST(CardDialogDrawTest, TwoDialogsInTheSameSecondShowTheSameCard)
{
    for (const Kind kind : {Kind::Fortune, Kind::Lottery}) {
        const Deck& deck = kind == Kind::Fortune ? FortuneDeck() : LotteryDeck();
        ScriptedRuntime runtime;  // a seeded generator, reseeded from a clock that stands still
        runtime.FollowSeed();
        std::string shown[2];
        for (std::string& text : shown) {
            auto dialog = MakeDialog(kind, [&] { return DrawCard(deck, runtime); });
            dialog->m_header = QString::fromUtf8(HeaderOf(kind));
            ModalScript script;
            script.Then([&](QWidget* open) {
                text = CardText(*dialog)->toPlainText().toStdString();
                CloseBy(CloseWay::Enter)(open);
            });
            script.RunModal(*dialog);
            EXPECT_EQ(dialog->DrawnCard().text, text);
            // The dice go on with the sequence of the seed; they must not change the next card.
            runtime.Rand();
        }
        EXPECT_FALSE(shown[0].empty());
        EXPECT_EQ(shown[0], shown[1]);
    }
}

TEST(CardDialogDrawTest, ADialogThatCannotBeCreatedDrawsNothingAndChangesNothing)
{
    struct Broken final : CCardDialog {
        explicit Broken(std::function<Card()> draw) : CCardDialog(0, std::move(draw), nullptr) {}
    };
    int draws = 0;
    Broken dialog([&] {
        ++draws;
        return Card{"x", 100};
    });
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(dialog.DrawnCard().amount, 0);
    EXPECT_EQ(dialog.DrawnCard().text, "");
}

}  // namespace
