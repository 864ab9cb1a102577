// The rules soak's target: each action as the window's handler for it calls the rules.
#include "RulesTarget.h"

#include "SoakGame.h"

RulesTarget::RulesTarget(std::uint64_t seed, RandomPlayer& player)
    : m_runtime(SoakStartTime(seed)), m_view(player), m_game(m_view, m_runtime)
{
    m_game.InitSquareTable();
    m_game.SetStartState();
    m_game.SeedRandom();
    m_game.UpdateMoneyLabels();
}

Performed RulesTarget::Perform(const SoakAction& action)
{
    // A disabled button takes no click.
    const ButtonStates& buttons = m_view.Buttons();
    switch (action.kind) {
    case ActionKind::Throw: m_game.OnThrow(); break;
    case ActionKind::ClickRow:
        m_view.SelectRow(static_cast<std::size_t>(action.arg));
        m_game.OnHoldingsClick();
        break;
    case ActionKind::ClickListSpace:
        m_view.ClearSelection();
        m_game.OnHoldingsClick();
        break;
    case ActionKind::Sell:
        if (buttons.sell)
            m_game.OnSell();
        break;
    case ActionKind::Mortgage: m_game.OnMortgage(); break;
    case ActionKind::AddShop:
        if (buttons.addShop)
            m_game.OnAddShop();
        break;
    case ActionKind::RemoveShop:
        if (buttons.removeShop)
            m_game.OnRemoveShop();
        break;
    case ActionKind::ListKey:
    case ActionKind::ClickSquare:
        break;  // only the window has a keyboard and board squares to click
    }
    return {true, m_view.SelectedRow()};
}

std::vector<Interaction> RulesTarget::TakeInteractions()
{
    return m_view.TakeInteractions();
}

const Screen& RulesTarget::Look(std::size_t /*logFrom*/)
{
    return m_view.Look();
}
