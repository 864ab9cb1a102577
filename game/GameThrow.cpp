// The throw: jail release, the debt check, the dice, the move round the ring, the computer's turn.
#include "Game.h"

#include "Format.h"
#include "Money.h"
#include "Texts.h"

namespace {

constexpr std::int32_t kJailFree = 0;
constexpr std::int32_t kJailLastTurn = 4;  // the click that releases without payment

// Release offers in jail states 1 to 3; a refusal moves on to the next state.
struct JailOffer {
    std::int32_t price;
    const char* question;
    std::int32_t nextState;
};

constexpr JailOffer kJailOffers[] = {
    {300, kJailQuestion300, 2},
    {200, kJailQuestion200, 3},
    {100, kJailQuestion100, 4},
};

constexpr std::uint8_t kLastSquare = kSquareCount - 1;
constexpr std::int32_t kStartPayment = 200;

}  // namespace

void Game::OnThrow()
{
    if (m_players.m_jailTurn1 != kJailFree)
        SettleJail();
    if (m_players.m_jailTurn1 != kJailFree) {
        ComputerTurn();
        return;
    }
    if (CheckDebts())
        return;

    const std::uint8_t first = RollDie();
    const std::uint8_t second = RollDie();
    m_view.ShowDice(first, second);

    const std::uint8_t oldPosition = m_players.m_position1;
    m_players.m_position1 = static_cast<std::uint8_t>(m_players.m_position1 + first + second);
    if (m_players.m_position1 > kLastSquare) {
        m_players.m_cash1 = money::Add(m_players.m_cash1, kStartPayment);
        m_players.m_position1 = static_cast<std::uint8_t>(m_players.m_position1 - kSquareCount);
        UpdateMoneyLabels();
    }
    m_view.MoveChip(oldPosition, m_players.m_position1);
    m_view.AddMessage(Format(kMoveFormat, first + second));

    ResolveLanding();
    UpdateMoneyLabels();
    ComputerTurn();
}

void Game::SettleJail()
{
    Players& p = m_players;
    if (p.m_jailCard1) {
        p.m_jailCard1 = false;
        p.m_jailTurn1 = kJailFree;
        m_view.AddMessage(kEarlyReleaseLine);
        return;
    }
    if (p.m_jailTurn1 < 1 || p.m_jailTurn1 >= kJailLastTurn) {
        p.m_jailTurn1 = kJailFree;
        return;
    }
    const JailOffer& offer = kJailOffers[p.m_jailTurn1 - 1];
    if (p.m_cash1 >= offer.price) {
        if (m_view.AskYesNo(offer.question, kJailReleaseCaption, QuestionIcon::None)) {
            p.m_jailTurn1 = kJailFree;
            p.m_cash1 = money::Sub(p.m_cash1, offer.price);
        }
    } else {
        m_view.ShowNotice(kStillInJailText, kJailCaption, NoticeIcon::None);
    }
    if (p.m_jailTurn1 != kJailFree)
        p.m_jailTurn1 = offer.nextState;
}

std::uint8_t Game::RollDie()
{
    // rand() is never negative; taking it as unsigned keeps any stand-in generator's value on a
    // face 1..6 as well.
    return static_cast<std::uint8_t>(static_cast<unsigned>(m_runtime.Rand()) % 6 + 1);
}

bool Game::CheckDebts()
{
    const std::int32_t cash = m_players.m_cash1;
    if (cash < 0 && money::Sub(m_players.m_holdings1, money::Abs(cash)) < 0) {
        m_view.ShowNotice(kLostText, kBankruptcyCaption, NoticeIcon::None);
        return true;
    }
    if (cash < 0) {
        m_view.ShowNotice(kClearDebtText, kDebtsCaption, NoticeIcon::None);
        return true;
    }
    return false;
}

void Game::ComputerTurn()
{
    // The computer player takes no actions; only the number of its turns is kept.
    ++m_computerTurnCount;
}
