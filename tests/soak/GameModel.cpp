// The model's rules: the throw, landing, cards, the holdings list and its four buttons.
#include "GameModel.h"

#include <algorithm>

#include "ActionReplay.h"
#include "RecordingView.h"
#include "game/Format.h"
#include "game/Fortune.h"
#include "game/Lottery.h"
#include "game/Shops.h"
#include "game/Squares.h"
#include "game/Texts.h"

namespace {

// The kind of each square is the game's data, the board as it is printed; what each kind does is
// the model's own.
SquareKind KindOf(int index)
{
    // No range check here: CanBeOwned tests the index before it calls this, and Land passes a
    // position that Throw has already wrapped to 0..39.
    return kSquareTable[static_cast<std::size_t>(index)].kind;
}

// What each card does, by the index drawn: Fortune's change of cash (its card 0 is the jail
// release and card 4 the extra turn, which change no cash), and the Lottery's prizes.
constexpr int kReleaseCardIndex = 0;
constexpr int kExtraTurnCardIndex = 4;
// The card index that the replay gives is used directly as the position in these two tables, so
// their order must be that of the decks. Each has ten entries, and an index above 9 would read
// past the end.
constexpr std::int64_t kFortuneCash[] = {0, -200, 100, -70, 0, -20, 50, -90, 150, -100};
constexpr std::int64_t kLotteryPrize[] = {200, 100, 50, 25, 70, 120, 10, 180, 220, 300};

// The release offers of jail states 1, 2 and 3.
struct JailOffer {
    std::int64_t price;
    const char* question;
};
// Indexed by jailTurn - 1, so state 1 asks 300 and state 3 asks 100. State 4 has no entry, and
// SettleJail returns before it gets here in that state.
constexpr JailOffer kJailOffers[] = {
    {300, kJailQuestion300},
    {200, kJailQuestion200},
    {100, kJailQuestion100},
};

// Narrows a 64-bit amount to the int that the text formats are given. The model's own sums stay in
// 64 bits, so a narrowed value must not be fed back into them.
int Int(std::int64_t amount)
{
    return static_cast<int>(amount);
}

}  // namespace

// The buttons start enabled, with the mortgage label, and keep that state until the first row is
// selected, because only Select with a square changes them.
GameModel::GameModel(const SquareNames& names, bool withHintLine)
    : m_buttons{true, true, true, kMortgageLabel}
{
    for (std::size_t i = 0; i < m_squares.size(); ++i) {
        m_squares[i].product = names[i].first;
        m_squares[i].company = names[i].second;
    }
    if (withHintLine)
        m_log.emplace_back(kHintLine);
}

bool GameModel::CanBeOwned(int index)
{
    // The range tests come first, so that KindOf never indexes the table with a bad value.
    return index >= 0 && index < kSquareCount && KindOf(index) == SquareKind::Ownable;
}

std::int32_t GameModel::Price(int index)
{
    // Square 1 costs 15 and square 39 costs 585. Mortgage value, shop cost and income are all
    // worked out from this price.
    return 15 * index;
}

void GameModel::Start(ActionReplay& replay)
{
    // Changes nothing in the model: the starting money and position are the initial values of
    // ModelPlayers.
    replay.Seeded();
}

void GameModel::Throw(ActionReplay& replay)
{
    // Jail is settled before the debt check, so a player in debt still goes through the jail
    // steps. If SettleJail sets jailTurn to 0, the same click goes on to throw the dice; otherwise
    // the player's turn ends here and only the computer's turn is counted.
    if (m_players.jailTurn != 0)
        SettleJail(replay);
    if (m_players.jailTurn != 0) {
        ++m_computerTurns;
        return;
    }
    if (m_players.cash1 < 0) {
        // Cash of exactly 0 may still throw. With cash at -500, holdings of 400 give -100 and the
        // game is lost, while holdings of 500 give 0, which is still a debt that can be cleared. A
        // refused throw counts no computer turn.
        if (m_players.holdings1 + m_players.cash1 < 0) {
            replay.Notice(kLostText, kBankruptcyCaption, BoxIcon::None);
            Reach("throw refused: lost");
        } else {
            replay.Notice(kClearDebtText, kDebtsCaption, BoxIcon::None);
            Reach("throw refused: debt");
        }
        return;
    }
    const auto [first, second] = replay.Dice();
    // A first die of 0 ends the action before dice, position or turn count change.
    if (first == 0)
        return;
    m_dice = {first, second};
    m_players.position += first + second;
    // The highest sum is 39 + 12 = 51, so one subtraction is enough. From 38 a throw of 5 gives
    // 43, which becomes square 3 with 200 more in cash; stopping exactly on 40 becomes square 0
    // and is paid too.
    if (m_players.position > 39) {
        m_players.cash1 += 200;
        m_players.position -= 40;
        Reach("passed the start");
    }
    AddMessage(Format(kMoveFormat, first + second));
    // Landing comes after the move message, so that the log lines keep this order, and after the
    // wrap, since Land looks the position up in the table.
    Land(replay);
    ++m_computerTurns;
}

void GameModel::SettleJail(ActionReplay& replay)
{
    // The card is used up before anything else is looked at, even in state 4, when leaving would
    // cost nothing.
    if (m_players.jailCard) {
        m_players.jailCard = false;
        m_players.jailTurn = 0;
        AddMessage(kEarlyReleaseLine);
        Reach("jail: left with the card");
        return;
    }
    if (m_players.jailTurn == 4) {
        m_players.jailTurn = 0;
        Reach("jail: let out on the fourth click");
        return;
    }
    const JailOffer& offer = kJailOffers[m_players.jailTurn - 1];
    // Cash equal to the price is enough and leaves 0. The question is expected from the replay
    // only when the player can pay; otherwise the notice is.
    if (m_players.cash1 >= offer.price) {
        if (replay.Question(offer.question, kJailReleaseCaption, BoxIcon::None)) {
            m_players.jailTurn = 0;
            m_players.cash1 -= offer.price;
            Reach("jail: paid");
        } else {
            Reach("jail: stayed");
        }
    } else {
        replay.Notice(kStillInJailText, kJailCaption, BoxIcon::None);
        Reach("jail: too poor to pay");
    }
    // A player who declined or could not pay moves to the next state, so the offers run 300, 200,
    // 100, and the click after those lets the player out free.
    if (m_players.jailTurn != 0)
        ++m_players.jailTurn;
}

void GameModel::Land(ActionReplay& replay)
{
    switch (KindOf(m_players.position)) {
    case SquareKind::Start:
    case SquareKind::EmptyCorner:
        return;
    case SquareKind::Tax: {
        // Whole-number division drops the fraction: holdings of 585 give 2925 / 100 = 29, and
        // holdings below 20 give no tax, though the message is still logged. Cash is not checked
        // and may fall below 0.
        const std::int64_t tax = m_players.holdings1 * 5 / 100;
        AddMessage(Format(kTaxFormat, 5, Int(tax), Int(m_players.holdings1)));
        m_players.cash1 -= tax;
        Reach(tax > 0 ? "tax paid" : "tax of nothing");
        return;
    }
    case SquareKind::Fortune:
        DrawFortune(replay);
        return;
    case SquareKind::Lottery:
        DrawLottery(replay);
        return;
    case SquareKind::Jail:
        // Only the state is set here; the first release offer comes with the next Throw.
        m_players.jailTurn = 1;
        AddMessage(kJailedLine);
        Reach("jailed");
        return;
    case SquareKind::SkipTurn:
        AddMessage(kSkipTurnLine);
        // Throw adds its own computer turn after Land returns, so this square counts two in all.
        ++m_computerTurns;
        Reach("skipped turn");
        return;
    case SquareKind::Ownable:
        break;
    }
    if (Landed().owner == 0)
        OfferPurchase(replay);
    else
        Reach("landed on an own product");
}

void GameModel::DrawFortune(ActionReplay& replay)
{
    const int index = replay.Card(CardCaption(CardKind::Fortune), kFortuneHeader, FortuneDeck());
    // A negative index means no card to apply, so neither cash nor coverage changes.
    if (index < 0)
        return;
    // The release card is a flag, not a count: drawing it again while holding one adds nothing. A
    // costly card may take cash below 0, which makes Throw refuse later.
    if (index == kReleaseCardIndex)
        m_players.jailCard = true;
    else if (index != kExtraTurnCardIndex)
        m_players.cash1 += kFortuneCash[index];
    Reach("fortune card " + std::to_string(index));
}

void GameModel::DrawLottery(ActionReplay& replay)
{
    const int index = replay.Card(CardCaption(CardKind::Lottery), kLotteryHeader, LotteryDeck());
    if (index < 0)
        return;
    m_players.cash1 += kLotteryPrize[index];
    Reach("lottery ticket " + std::to_string(index));
}

void GameModel::OfferPurchase(ActionReplay& replay)
{
    ModelSquare& square = Landed();
    const char* product = square.product.c_str();
    const char* company = square.company.c_str();
    const std::int32_t price = Price(m_players.position);
    if (m_players.cash1 < price) {
        AddMessage(Format(kCannotAffordFormat, product, company, price));
        Reach("purchase: too little cash");
        return;
    }
    if (!replay.Question(Format(kBuyQuestionFormat, product, company, price), kBuyCaption, BoxIcon::Question)) {
        Reach("purchase: declined");
        return;
    }
    // The price moves from cash to holdings, so their sum stays the same. The owner must be set
    // before RefillList, which lists squares by owner.
    m_players.cash1 -= price;
    m_players.holdings1 += price;
    square.owner = 1;
    AddMessage(Format(kBoughtFormat, product, company, price));
    RefillList();
    Reach(m_players.cash1 == 0 ? "purchase: the last dollar" : "purchase");
}

void GameModel::ClickRow(std::size_t row)
{
    // Rows follow the order of OwnedSquares, so the row number is an index into it. A row at or
    // past the end counts as the space below the list and clears the selection.
    const std::vector<int> owned = OwnedSquares();
    Select(row < owned.size() ? std::optional<int>(owned[row]) : std::nullopt);
}

void GameModel::Select(std::optional<int> square)
{
    m_selected = square;
    // Without a row the buttons keep their states and the label.
    if (square)
        m_buttons = RulesFor(*square);
}

void GameModel::PressSell(ActionReplay& /*replay*/)
{
    // Enabled is called first because it also records the press. The selection needs its own test:
    // a refill clears it but leaves the buttons as they were, so an enabled button may have no
    // row.
    if (!Enabled(m_buttons.sell, "sell") || !m_selected)
        return;
    ModelSquare& square = m_squares[static_cast<std::size_t>(*m_selected)];
    const std::int64_t price = Price(*m_selected);
    std::int64_t proceeds = 0;
    square.owner = 0;
    if (square.mortgaged) {
        square.mortgaged = false;
        // Both divisions round down in turn. For square 39 the price is 585, the value 292 and the
        // proceeds 262; unmortgaged, the proceeds are 526 and holdings fall by the full 585.
        const std::int64_t value = price * 50 / 100;
        proceeds = value * 90 / 100;
        m_players.holdings1 -= value;
        Reach("sold mortgaged");
    } else {
        proceeds = price * 90 / 100;
        m_players.holdings1 -= price;
        Reach("sold");
    }
    m_players.cash1 += proceeds;
    AddMessage(Format(kSoldFormat, square.product.c_str(), Int(proceeds)));
    RefillList();
}

void GameModel::PressMortgage(ActionReplay& replay)
{
    // This button has no enabled state to test. Without a row it changes no square, yet still
    // reaches the refill at the end.
    if (m_selected) {
        ModelSquare& square = m_squares[static_cast<std::size_t>(*m_selected)];
        // The same value is paid out on mortgaging and asked back on redeeming, so the pair costs
        // nothing: 292 each way for square 39.
        const std::int64_t value = Price(*m_selected) * 50 / 100;
        if (square.mortgaged) {
            if (m_players.cash1 < value) {
                replay.Notice(Format(kRedeemCostFormat, Int(value)), kLowCashCaption, BoxIcon::Exclamation);
                Reach("redeem: too little cash");
                return;  // nothing refreshed: the row stays selected
            }
            m_players.cash1 -= value;
            m_players.holdings1 += value;
            square.mortgaged = false;
            AddMessage(Format(kRedeemedFormat, square.product.c_str(), Int(value)));
            Reach(square.shops > 0 ? "redeemed with shops" : "redeemed");
        } else {
            m_players.cash1 += value;
            m_players.holdings1 -= value;
            square.mortgaged = true;
            AddMessage(Format(kMortgagedFormat, square.product.c_str(), Int(value)));
            Reach(square.shops > 0 ? "mortgaged with shops" : "mortgaged");
        }
    } else {
        Reach("mortgage button without a row");
    }
    RefillList();
}

void GameModel::PressAddShop(ActionReplay& replay)
{
    if (!Enabled(m_buttons.addShop, "add shop") || !m_selected)
        return;
    ModelSquare& square = m_squares[static_cast<std::size_t>(*m_selected)];
    // Each further shop costs more. At a price of 150 the first costs 30, the second 60 and the
    // fifth 150.
    const std::int64_t cost = std::int64_t{square.shops + 1} * Price(*m_selected) * 20 / 100;
    if (cost > m_players.cash1) {
        replay.Notice(Format(kShopCostFormat, Int(cost)), kLowCashCaption, BoxIcon::Exclamation);
        Reach("shop: too little cash");
        return;
    }
    ++square.shops;
    m_players.cash1 -= cost;
    m_players.holdings1 += cost;
    AddMessage(Format(kShopAddedFormat, square.product.c_str(), Int(cost)));
    RefillList();
    Reach("shop built, now " + std::to_string(square.shops));
}

void GameModel::PressRemoveShop(ActionReplay& /*replay*/)
{
    if (!Enabled(m_buttons.removeShop, "remove shop") || !m_selected)
        return;
    ModelSquare& square = m_squares[static_cast<std::size_t>(*m_selected)];
    // Taken from the count before it is lowered, so it equals what the last shop cost: with three
    // shops at a price of 150 the value is 90 and the refund 81. Holdings lose the whole value,
    // cash gains only the refund.
    const std::int64_t value = std::int64_t{Price(*m_selected)} * square.shops * 20 / 100;
    const std::int64_t refund = value * 90 / 100;
    --square.shops;
    m_players.cash1 += refund;
    m_players.holdings1 -= value;
    AddMessage(Format(kShopSoldFormat, square.product.c_str(), Int(refund)));
    RefillList();
    Reach("shop demolished");
}

void GameModel::ClickSquare(int index, ActionReplay& replay)
{
    // Also keeps an index outside the board from reaching Square, which does not check it.
    if (!CanBeOwned(index)) {
        Reach("click on a square without information");
        return;
    }
    const ModelSquare& square = Square(index);
    const char* owner = square.owner == 0 ? kOwnerNames[0] : kOwnerNames[1];
    replay.SquareInfo({square.product, square.company, owner, Format(kMoneyFormat, Price(index)),
                       Format(kCountFormat, square.shops)},
                      square.mortgaged);
    Reach(square.owner == 0 ? "information on an unowned square" : "information on an owned square");
}

// Ascending square order is what ties a row number to its square: ListRows writes the rows in this
// order and ClickRow reads them back by it.
std::vector<int> GameModel::OwnedSquares() const
{
    std::vector<int> owned;
    for (int i = 0; i < kSquareCount; ++i) {
        if (Square(i).owner == 1)
            owned.push_back(i);
    }
    return owned;
}

std::vector<HoldingsRow> GameModel::ListRows() const
{
    std::vector<HoldingsRow> rows;
    for (const int i : OwnedSquares()) {
        const ModelSquare& square = Square(i);
        // A tenth of the price for the square itself and another for each shop: 150 with two shops
        // gives 45. A mortgaged square shows the fixed text instead.
        const std::int64_t income = std::int64_t{Price(i)} * (square.shops + 1) * 10 / 100;
        rows.push_back({square.product, Format(kCountFormat, square.shops), Format(kMoneyFormat, Price(i)),
                        square.mortgaged ? std::string(kMortgagedIncome) : Format(kMoneyFormat, Int(income))});
    }
    return rows;
}

MoneyLabels GameModel::Labels() const
{
    // Nothing in the model changes cash2 or holdings2, so the second pair of labels keeps its
    // starting values.
    return {Format(kCashLabelFormat, Int(m_players.cash1)), Format(kHoldingsLabelFormat, Int(m_players.holdings1)),
            Format(kCashLabelFormat, Int(m_players.cash2)), Format(kHoldingsLabelFormat, Int(m_players.holdings2))};
}

int GameModel::MarkerBitmap(int index) const
{
    const ModelSquare& square = Square(index);
    if (square.owner != 1)
        return 0;
    // The shop count is added to the first marker's number, so the markers for 0 to 5 shops must
    // have consecutive numbers.
    return square.mortgaged ? kMortgagedMarker : kNoShopsMarker + square.shops;
}

bool GameModel::OwnsWholeGroup(int index) const
{
    const std::string& company = Square(index).company;
    // Squares of one company form the group, and other companies' squares pass the test. Mortgaged
    // squares count as owned.
    return std::all_of(m_squares.begin(), m_squares.end(),
                       [&company](const ModelSquare& square) { return square.company != company || square.owner == 1; });
}

ButtonStates GameModel::RulesFor(int index) const
{
    const ModelSquare& square = Square(index);
    ButtonStates states;
    states.mortgageLabel = square.mortgaged ? kRedeemLabel : kMortgageLabel;
    // Each branch replaces the whole struct, so the label chosen above is passed through. Without
    // shops a square can be sold, and built on if the group is complete; with 1 to 4 shops it can
    // gain or lose one but not be sold; with 5 it can only lose one. A mortgaged square can only
    // be sold, and only without shops.
    if (!square.mortgaged && square.shops == 0)
        states = {true, OwnsWholeGroup(index), false, states.mortgageLabel};
    else if (!square.mortgaged && square.shops < 5)
        states = {false, true, true, states.mortgageLabel};
    else if (!square.mortgaged)
        states = {false, false, true, states.mortgageLabel};
    else
        states = {square.shops == 0, false, false, states.mortgageLabel};
    return states;
}

void GameModel::RefillList()
{
    // A snapshot: changes to a square do not show in Rows until this runs, so callers change the
    // square first. The button states are left alone.
    m_rows = ListRows();
    m_selected.reset();
}

bool GameModel::Enabled(bool enabled, const char* button)
{
    if (!enabled)
        Reach(std::string("disabled ") + button + " button pressed");
    else if (!m_selected)
        Reach(std::string(button) + " button without a row");
    // Reports only the button's state; a missing row is recorded but does not make it false, so
    // callers test m_selected themselves.
    return enabled;
}

void GameModel::AddMessage(std::string line)
{
    m_log.push_back(std::move(line));
}

void GameModel::Reach(std::string_view what)
{
    // The map's transparent comparison finds a string_view without building a string; one is built
    // only the first time a thing is reached.
    const auto found = m_reached.find(what);
    if (found != m_reached.end())
        ++found->second;
    else
        m_reached.emplace(what, 1);
}
