// Landing: what the square player 1 reaches does, the purchase offer, the charge and the income.
#include "Game.h"

#include "Format.h"
#include "Money.h"
#include "Texts.h"

namespace {

constexpr std::int32_t kTaxPercent = 5;
constexpr std::int32_t kIncomePercent = 10;

}  // namespace

void Game::ResolveLanding()
{
    switch (kSquareTable[m_players.m_position1].kind) {
    case SquareKind::Start:
    case SquareKind::EmptyCorner:
        return;
    case SquareKind::Tax:
        PayTax();
        return;
    case SquareKind::Fortune:
        RunFortune();
        return;
    case SquareKind::Lottery:
        RunLottery();
        return;
    case SquareKind::Jail:
        m_players.m_jailTurn1 = 1;
        m_view.AddMessage(kJailedLine);
        return;
    case SquareKind::SkipTurn:
        m_view.AddMessage(kSkipTurnLine);
        UpdateMoneyLabels();
        ComputerTurn();
        return;
    case SquareKind::Ownable:
        break;
    }
    const std::int32_t owner = Landed().m_owner;
    if (owner == kNoOwner)
        OfferPurchase();
    else if (owner != kPlayer1Owner)
        PayRent();
}

void Game::PayTax()
{
    const std::int32_t holdings = m_players.m_holdings1;
    const std::int32_t tax = money::Percent(holdings, kTaxPercent);
    const std::string line = Format(kTaxFormat, kTaxPercent, tax, holdings);
    m_players.m_cash1 = money::Sub(m_players.m_cash1, tax);
    m_view.AddMessage(line);
}

void Game::OfferPurchase()
{
    // The square asked about is the one bought and marked, wherever player 1 stands once the
    // question is answered.
    const std::uint8_t index = m_players.m_position1;
    SquareRecord& square = m_squares[index];
    const char* product = square.m_productName.c_str();
    const char* company = square.m_companyName.c_str();
    if (m_players.m_cash1 < square.m_price) {
        m_view.AddMessage(Format(kCannotAffordFormat, product, company, square.m_price));
        return;
    }
    const std::string question = Format(kBuyQuestionFormat, product, company, square.m_price);
    if (!m_view.AskYesNo(question, kBuyCaption, QuestionIcon::Question))
        return;
    m_players.m_cash1 = money::Sub(m_players.m_cash1, square.m_price);
    m_players.m_holdings1 = money::Add(m_players.m_holdings1, square.m_price);
    square.m_owner = kPlayer1Owner;
    m_view.AddMessage(Format(kBoughtFormat, product, company, square.m_price));
    UpdateShopMarker(index);
    FillHoldingsList();
}

void Game::PayRent()
{
    const SquareRecord& square = Landed();
    if (square.m_mortgaged) {
        m_view.AddMessage(Format(kRentFreeFormat, square.m_productName.c_str()));
        return;
    }
    // The charge goes to nobody: the owner's cash is not touched.
    const std::int32_t charge = ComputeIncome(m_players.m_position1);
    m_players.m_cash1 = money::Sub(m_players.m_cash1, charge);
    m_view.AddMessage(Format(kRentPaidFormat, charge, square.m_productName.c_str()));
}

std::int32_t Game::ComputeIncome(std::uint8_t index) const
{
    const SquareRecord& square = m_squares[index];
    return money::Percent(money::Mul(square.m_price, money::Add(square.m_shops, 1)), kIncomePercent);
}
