// The rules soak's target: each action as the window's handler for it calls the rules.
#include "RulesTarget.h"

#include <algorithm>
#include <string>

#include "RandomPlayer.h"
#include "SoakGame.h"

namespace {

// The buttons as the window's template creates them, before the first update.
const ButtonStates kTemplateButtons{true, true, true, "Заложить"};
// The dice pictures of the template, until the first throw.
constexpr std::pair<int, int> kTemplateDice{6, 4};
constexpr int kFirstMarkerBitmap = 164;
constexpr int kLastMarkerBitmap = 170;

BoxIcon IconOf(const ShownWindow& shown)
{
    if (shown.questionIcon)
        return BoxIcon::Question;
    return shown.exclamationIcon ? BoxIcon::Exclamation : BoxIcon::None;
}

}  // namespace

RulesTarget::RulesTarget(std::uint64_t seed, RandomPlayer& player)
    : m_runtime(SoakStartTime(seed)), m_game(m_view, m_runtime)
{
    // The soak reads the screen the calls leave, not the calls themselves.
    m_view.StopRecordingCalls();
    m_view.AnswerWith([&player](const std::string&, const std::string& caption) { return player.AnswersYes(caption); });
    m_game.InitSquareTable();
    m_game.SetStartState();
    m_game.SeedRandom();
    m_game.UpdateMoneyLabels();
}

int RulesTarget::SelectedRow() const
{
    const std::optional<std::string> selected = m_view.SelectedRowText();
    const std::vector<HoldingsRow>& rows = m_view.Rows();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&selected](const HoldingsRow& each) { return selected && each.product == *selected; });
    return row == rows.end() ? -1 : static_cast<int>(row - rows.begin());
}

Performed RulesTarget::Perform(const SoakAction& action)
{
    // A disabled button takes no click.
    const ButtonStates buttons = m_view.Buttons().value_or(kTemplateButtons);
    switch (action.kind) {
    case ActionKind::Throw: m_game.OnThrow(); break;
    case ActionKind::ClickRow: {
        const auto row = static_cast<std::size_t>(action.arg);
        if (row < m_view.Rows().size())
            m_view.SelectRow(m_view.Rows()[row].product);
        else
            m_view.ClearSelection();
        m_game.OnHoldingsClick();
        break;
    }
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
    return {true, SelectedRow()};
}

std::vector<Interaction> RulesTarget::TakeInteractions()
{
    std::vector<Interaction> interactions;
    for (const ShownWindow& shown : m_view.TakeWindows()) {
        Interaction seen;
        switch (shown.kind) {
        case ShownWindow::Kind::Question:
            seen.kind = InteractionKind::Question;
            seen.what = "AskYesNo";
            break;
        case ShownWindow::Kind::Notice:
            seen.kind = InteractionKind::Notice;
            seen.what = "ShowNotice";
            break;
        case ShownWindow::Kind::Card:
            seen.kind = InteractionKind::Card;
            seen.what = "ShowCard";
            break;
        }
        seen.text = shown.text;
        seen.caption = shown.caption;
        seen.header = shown.header;
        seen.icon = IconOf(shown);
        seen.yes = shown.yes;
        interactions.push_back(std::move(seen));
    }
    return interactions;
}

const Screen& RulesTarget::Look(std::size_t /*logFrom*/)
{
    // The log only grows: take the lines added since the last look.
    const std::vector<std::string>& messages = m_view.Messages();
    m_screen.logLines.insert(m_screen.logLines.end(), messages.begin() + static_cast<std::ptrdiff_t>(m_screen.logLines.size()),
                             messages.end());
    m_screen.logCount = m_screen.logLines.size();
    m_screen.labels = m_view.Labels();
    // Most actions leave the list and the chip as they were: compare before copying.
    if (m_screen.rows != m_view.Rows())
        m_screen.rows = m_view.Rows();
    if (m_screen.chips1 != m_view.ChipSquares())
        m_screen.chips1 = m_view.ChipSquares();
    for (int i = 0; i < kSquareCount; ++i) {
        const std::optional<int>& bitmap = m_view.Markers()[static_cast<std::size_t>(i)];
        m_screen.markers[static_cast<std::size_t>(i)] =
            !bitmap ? 0 : (*bitmap >= kFirstMarkerBitmap && *bitmap <= kLastMarkerBitmap ? *bitmap : -1);
    }
    m_screen.buttons = m_view.Buttons().value_or(kTemplateButtons);
    m_screen.dice = m_view.Dice().value_or(kTemplateDice);
    // Faults only accumulate, as the log does.
    const std::vector<std::string>& faults = m_view.Faults();
    m_screen.faults.insert(m_screen.faults.end(), faults.begin() + static_cast<std::ptrdiff_t>(m_screen.faults.size()),
                           faults.end());
    return m_screen;
}
