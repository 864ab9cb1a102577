// The rules soak's view: every call kept as the screen would show it, every question answered.
#include "RulesView.h"

#include <algorithm>
#include <utility>

#include "GameModel.h"
#include "RandomPlayer.h"

namespace {

// Whichever icon is not Question is recorded as None, so an Interaction tells the two apart but
// not which other icon was asked for.
BoxIcon IconOf(QuestionIcon icon)
{
    return icon == QuestionIcon::Question ? BoxIcon::Question : BoxIcon::None;
}

BoxIcon IconOf(NoticeIcon icon)
{
    return icon == NoticeIcon::Exclamation ? BoxIcon::Exclamation : BoxIcon::None;
}

}  // namespace

// Keeps a reference, so the player must outlive the view. Shop markers need no setting here:
// Screen starts them at 0, which stands for hidden.
RulesView::RulesView(RandomPlayer& player) : m_player(player)
{
    // As the main window starts: player 1 on square 0, the dice of the template, and the four
    // buttons enabled as the template creates them.
    m_screen.chips1 = {0};
    m_screen.dice = {6, 4};
    m_screen.buttons = {true, true, true, "Заложить"};
}

void RulesView::AddMessage(const std::string& line)
{
    m_screen.logLines.push_back(line);
    // logFirst stays 0 because the whole log is kept, so line n of the log is logLines[n] and the
    // count equals the vector's size.
    m_screen.logCount = m_screen.logLines.size();
}

void RulesView::UpdateMoneyLabels(const MoneyLabels& labels)
{
    m_screen.labels = labels;
}

bool RulesView::AskYesNo(const std::string& text, const std::string& caption, QuestionIcon icon)
{
    Interaction seen;
    seen.kind = InteractionKind::Question;
    seen.what = "AskYesNo";
    seen.text = text;
    seen.caption = caption;
    seen.icon = IconOf(icon);
    // The answer comes from the player's seeded generator, one draw for each question, so asking
    // more or fewer questions changes what the same seed does afterwards.
    seen.yes = m_player.AnswersYes(caption);
    m_interactions.push_back(seen);
    return seen.yes;
}

void RulesView::ShowNotice(const std::string& text, const std::string& caption, NoticeIcon icon)
{
    Interaction seen;
    seen.kind = InteractionKind::Notice;
    seen.what = "ShowNotice";
    seen.text = text;
    seen.caption = caption;
    seen.icon = IconOf(icon);
    m_interactions.push_back(seen);
}

void RulesView::ShowDice(std::uint8_t first, std::uint8_t second)
{
    // Faces outside 1 to 6 are noted as a fault and still stored below; FindScreenDifference looks
    // at faults before it compares the dice.
    if (first < 1 || first > 6 || second < 1 || second > 6)
        Fault("show the dice " + std::to_string(first) + " and " + std::to_string(second));
    m_screen.dice = {first, second};
}

void RulesView::MoveChip(std::uint8_t from, std::uint8_t to)
{
    std::vector<int>& chips = m_screen.chips1;
    const auto chip = std::find(chips.begin(), chips.end(), from);
    // Tested before anything is erased, so a refused move leaves the chip where it was.
    if (to >= kSquareCount || chip == chips.end()) {
        Fault("move player 1's chip from square " + std::to_string(from) + " to " + std::to_string(to));
        return;
    }
    chips.erase(chip);
    // Inserting at the lower bound keeps the squares sorted. A move from 0 to 7 turns {0} into {}
    // and then {7}.
    chips.insert(std::lower_bound(chips.begin(), chips.end(), to), to);
}

void RulesView::UpdateShopMarker(std::uint8_t index, int bitmap)
{
    if (!GameModel::CanBeOwned(index)) {
        Fault("show the marker of square " + std::to_string(index) + ", which has none");
        return;
    }
    // 163 is stored as -1 and 164 as itself; 0 is kept for a hidden marker.
    m_screen.markers[index] = bitmap >= 164 && bitmap <= 170 ? bitmap : -1;
}

void RulesView::HideShopMarker(std::uint8_t index)
{
    if (!GameModel::CanBeOwned(index)) {
        Fault("hide the marker of square " + std::to_string(index) + ", which has none");
        return;
    }
    m_screen.markers[index] = 0;
}

void RulesView::FillHoldingsList(const std::vector<HoldingsRow>& rows)
{
    m_screen.rows = rows;
    // The selection is an index into the rows, so it must not survive their replacement:
    // SelectedRowText uses it without a bounds check.
    m_selected.reset();
}

std::optional<std::string> RulesView::SelectedRowText() const
{
    if (!m_selected)
        return std::nullopt;
    return m_screen.rows[*m_selected].product;
}

Card RulesView::ShowCard(const CardShowing& card)
{
    // The dialog draws as it opens and gives the card back however it is closed.
    const Card drawn = card.draw ? card.draw() : Card{};
    Interaction seen;
    seen.kind = InteractionKind::Card;
    seen.what = "ShowCard";
    seen.caption = card.caption;
    seen.header = card.header;
    seen.text = drawn.text;
    m_interactions.push_back(seen);
    return drawn;
}

void RulesView::SelectRow(std::size_t row)
{
    // A row past the end clears the selection, which keeps a set index within the rows.
    if (row < m_screen.rows.size())
        m_selected = row;
    else
        m_selected.reset();
}

void RulesView::ClearSelection()
{
    m_selected.reset();
}

int RulesView::SelectedRow() const
{
    return m_selected ? static_cast<int>(*m_selected) : -1;
}

std::vector<Interaction> RulesView::TakeInteractions()
{
    // The swap leaves the list empty, so each window is handed over once.
    return std::exchange(m_interactions, {});
}

void RulesView::Fault(std::string fault)
{
    // Nothing in this class removes a fault, so after the first one each later check of this
    // screen fails too.
    m_screen.faults.push_back(std::move(fault));
}
