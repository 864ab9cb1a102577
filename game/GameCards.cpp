// The card squares: showing a Fortune card or a Lottery ticket and applying it to player 1.
#include "Game.h"

#include "Fortune.h"
#include "Lottery.h"
#include "Money.h"
#include "Texts.h"

void Game::RunFortune()
{
    const Card card = m_view.ShowCard(
        {CardKind::Fortune, kFortuneHeader, [this] { return DrawCard(FortuneDeck(), m_runtime); }});
    if (card.amount == kJailReleaseCard)
        m_players.m_jailCard1 = true;
    else if (card.amount != kExtraTurnCard)  // player 1 throws next in any case
        m_players.m_cash1 = money::Add(m_players.m_cash1, card.amount);
}

void Game::RunLottery()
{
    const Card card = m_view.ShowCard(
        {CardKind::Lottery, kLotteryHeader, [this] { return DrawCard(LotteryDeck(), m_runtime); }});
    m_players.m_cash1 = money::Add(m_players.m_cash1, card.amount);
}
