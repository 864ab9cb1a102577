// The Fortune and Lottery decks, the draw that reseeds from the clock, and applying a card.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "GameFixture.h"
#include "game/Fortune.h"
#include "game/Lottery.h"

namespace {

using Calls = std::vector<std::string>;

// The sum of every "$N" that a card's text names.
std::int32_t SumNamed(const std::string& text)
{
    // The dollar sign is escaped because a bare one would match the end of the text; group 1 holds
    // the digits alone, ready for stoi. Being static, the pattern is compiled once for all cards.
    static const std::regex dollars(R"(\$(\d+))");
    std::int32_t sum = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), dollars);
         it != std::sregex_iterator(); ++it)
        sum += std::stoi((*it)[1].str());
    return sum;
}

TEST(Decks, EveryCashCardMovesExactlyTheSumItsTextNames)
{
    for (const Card& card : FortuneDeck()) {
        // These two amounts are codes, not money, so there is no sum in the text to compare them
        // with.
        if (card.amount == kJailReleaseCard || card.amount == kExtraTurnCard)
            continue;
        // The text names a loss without a sign, so an amount of -200 has to match "$200".
        EXPECT_EQ(std::abs(card.amount), SumNamed(card.text)) << card.text;
    }
    for (const Card& ticket : LotteryDeck()) {
        // Without this check a ticket worth 0 whose text names no sum would pass, since SumNamed
        // gives 0 for such a text.
        EXPECT_GT(ticket.amount, 0) << ticket.text;
        EXPECT_EQ(ticket.amount, SumNamed(ticket.text)) << ticket.text;
    }
}

TEST(Decks, FortuneHoldsOneReleaseCardAndOneExtraTurnAsItsFirstAndFifth)
{
    const Deck& deck = FortuneDeck();
    EXPECT_EQ(deck[0].amount, kJailReleaseCard);
    EXPECT_EQ(deck[0].text, "У вас появилась возможность досрочно выйти из тюрьмы.");
    EXPECT_EQ(deck[4].amount, kExtraTurnCard);
    EXPECT_EQ(deck[4].text, "Вам даётся дополнительный ход!");
    // Losses are negative, gains positive.
    EXPECT_EQ(deck[1].amount, -200);
    EXPECT_EQ(deck[2].amount, 100);
    EXPECT_EQ(deck[3].amount, -70);
    EXPECT_EQ(deck[8].text, "Наконец-то сдали пустые бутылки на сумму $150");
}

TEST(Decks, TicketsKeepTheirOwnSpelling)
{
    const Deck& deck = LotteryDeck();
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(deck[0].text.rfind("В лотерее Минздрава вы выграли ", 0), 0u);
    EXPECT_NE(deck[5].text.find("больного ребёнка"), std::string::npos);
    EXPECT_EQ(deck[6].text, "Государственная лотерея: $10");
    EXPECT_EQ(deck[9].text, "Вы выиграли GreenCard и срузу же продали её за $300.");
}

TEST(DrawCard, ReseedsWithTheTimeThenTakesRandModTen)
{
    ScriptedRuntime runtime;
    runtime.SetTime(1'700'000'000);
    runtime.QueueCard(7);
    const Card card = DrawCard(LotteryDeck(), runtime);
    EXPECT_EQ(card.amount, 180);
    // The order matters: a Rand taken before the Srand would still come from the old sequence.
    EXPECT_EQ(runtime.Events(), (Calls{"Srand(1700000000)", "Rand"}));
}

// The C library's generator with a clock that stands still.
class StoppedClock : public Runtime {
public:
    // A temporary object is enough here, because the state of the generator belongs to the C
    // library and carries over from call to call.
    int Rand() override { return LibcRuntime().Rand(); }
    void Srand(unsigned seed) override { LibcRuntime().Srand(seed); }
    std::time_t Time() override { return 1'700'000'042; }
};

TEST(DrawCard, WithinOneSecondTheSameCardAndTheSameDiceAfterIt)
{
    StoppedClock clock;
    const Card first = DrawCard(FortuneDeck(), clock);
    const int diceAfterFirst = clock.Rand();
    // These calls move the generator well away from its state after the first draw, so only the
    // reseeding in the second draw can bring the same card and dice back.
    for (int i = 0; i < 17; ++i)
        clock.Rand();  // dice thrown in between
    const Card second = DrawCard(FortuneDeck(), clock);
    EXPECT_EQ(second.text, first.text);
    EXPECT_EQ(clock.Rand(), diceAfterFirst);
}

class Cards : public GameFixture {};

TEST_F(Cards, FortuneShowsTheCardAndAppliesItsCodeOrAmount)
{
    const Deck& deck = FortuneDeck();
    // Every row starts from $150. Cards 0 and 4 carry codes and leave the cash alone, while card 1
    // takes 200 and shows that cash may go below zero: 150 - 200 = -50.
    const struct {
        int index;
        std::int32_t cashAfter;
        bool releaseCard;
    } cases[] = {
        {0, 150, true},  {1, -50, false}, {2, 250, false}, {3, 80, false},  {4, 150, false},
        {5, 130, false}, {6, 200, false}, {7, 60, false},  {8, 300, false}, {9, 50, false},
    };
    for (const auto& c : cases) {
        // The game carries on from one card to the next, so cash and release card are put back
        // before each landing.
        GivenPlayers().m_cash1 = 150;
        GivenPlayers().m_jailCard1 = false;
        // LandOn starts two squares back, at 11, so the move never passes the start and its
        // payment cannot blur the cash checked below.
        EXPECT_EQ(LandOn(13, c.index), (Calls{"ShowCard: Фортуна / Фортуна Игрока 1: / " + deck[c.index].text}));
        EXPECT_EQ(State().m_cash1, c.cashAfter) << c.index;
        EXPECT_EQ(State().m_jailCard1, c.releaseCard) << c.index;
    }
}

TEST_F(Cards, ASecondReleaseCardStillLeavesOne)
{
    GivenPlayers().m_jailCard1 = true;
    LandOn(33, 0);
    EXPECT_TRUE(State().m_jailCard1);
    EXPECT_EQ(State().m_cash1, 2000);
}

TEST_F(Cards, EveryLotteryTicketAddsItsPrize)
{
    const Deck& deck = LotteryDeck();
    for (int index = 0; index < 10; ++index) {
        GivenPlayers().m_cash1 = 0;
        EXPECT_EQ(LandOn(17, index), (Calls{"ShowCard: Лотерея / Лотерея для Игрока 1: / " + deck[index].text}));
        EXPECT_EQ(State().m_cash1, deck[index].amount) << index;
        // Ticket 0 is an ordinary prize, unlike card 0 of the other deck.
        EXPECT_FALSE(State().m_jailCard1);
    }
    EXPECT_EQ(deck[6].amount, 10);
    EXPECT_EQ(deck[9].amount, 300);
}

TEST_F(Cards, LuckSquaresDrawFortuneAndLotterySquaresDrawTickets)
{
    const struct {
        std::uint8_t square;
        const char* caption;
    } cases[] = {{13, "Фортуна"}, {33, "Фортуна"}, {17, "Лотерея"}, {37, "Лотерея"}};
    for (const auto& c : cases) {
        const Calls landing = LandOn(c.square, 2);
        // The assertion stops the test before front() is called on an empty list. The braces print
        // the square as a number, not as a character.
        ASSERT_EQ(landing.size(), 1u) << int{c.square};
        EXPECT_EQ(landing.front().rfind(std::string("ShowCard: ") + c.caption + " / ", 0), 0u);
    }
}

// During a throw the card reseeds the generator, and the labels at the end show its effect.
TEST_F(Cards, ACardDrawnInAThrowIsAppliedBeforeTheLabelsAreRewritten)
{
    m_runtime.SetTime(1'600'000'000);
    // From 10 a throw of 1 and 2 reaches 13, a Fortune square.
    GivenPlayers().m_position1 = 10;
    m_runtime.QueueDice(1, 2);
    m_runtime.QueueCard(2);  // +$100, drawn as the dialog opens
    TheGame().OnThrow();
    EXPECT_EQ(m_view.CallNames(), (Calls{"ShowDice", "MoveChip", "AddMessage", "ShowCard",
                                         "UpdateMoneyLabels"}));
    EXPECT_EQ(m_view.Labels().cash1, "Наличные: $2100");
    // Both dice are drawn before the reseeding, so the card's seed cannot change the throw that
    // led to it.
    EXPECT_EQ(m_runtime.Events(), (Calls{"Rand", "Rand", "Srand(1600000000)", "Rand"}));
}

}  // namespace
