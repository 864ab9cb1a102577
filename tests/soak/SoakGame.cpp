// The soak's loop: choose, act, replay on the model, compare; and the report of a failure.
#include "SoakGame.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "ActionReplay.h"
#include "CrashNote.h"
#include "RandomPlayer.h"
#include "ScreenCheck.h"
#include "SoakTarget.h"

namespace {

// How many earlier actions a failure report lists.
constexpr std::size_t kTrailLength = 12;

// Gives the model the product and company name of each square, read once before play begins; the
// model's array sets how many squares are asked for.
GameModel::SquareNames NamesOf(const Game& game)
{
    GameModel::SquareNames names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const SquareRecord& square = game.Square(static_cast<std::uint8_t>(i));
        names[i] = {square.m_productName, square.m_companyName};
    }
    return names;
}

// The row that a key must select, where the list's keyboard says so for certain; -2 when any
// row (or none) will do. With no row selected the list may still have a current row (after a
// click below the rows), and a key that leads to the current row selects nothing; or none (after
// a refill), and then every key goes to the first row.
int RowAfterKey(ListKey key, int before, int rows)
{
    // An empty list has no row to select, whatever the key.
    if (rows == 0)
        return -1;
    if (before < 0)
        return -2;
    // Up and Down stop at the ends instead of wrapping: with 3 rows, Up from row 0 stays at 0 and
    // Down from row 2 stays at 2.
    switch (key) {
    case ListKey::Home: return 0;
    case ListKey::End: return rows - 1;
    case ListKey::Up: return std::max(before - 1, 0);
    case ListKey::Down: return std::min(before + 1, rows - 1);
    }
    return -2;
}

// A row is the square's position in OwnedSquares, so this holds only while the list shows its rows
// in that order. Gives -1 both for no selection and for a square that is not among the owned ones.
int RowOf(const GameModel& model, std::optional<int> square)
{
    if (!square)
        return -1;
    const std::vector<int> owned = model.OwnedSquares();
    for (std::size_t row = 0; row < owned.size(); ++row) {
        if (owned[row] == *square)
            return static_cast<int>(row);
    }
    return -1;
}

// Replays the action on the model; gives what the record shows that the rules do not.
std::string Replay(GameModel& model, const SoakAction& action, int selectedRow, ActionReplay& replay)
{
    switch (action.kind) {
    case ActionKind::Throw: model.Throw(replay); break;
    case ActionKind::ClickRow: model.ClickRow(static_cast<std::size_t>(action.arg)); break;
    // No list is long enough to have this row, so it stands for a click that hits none.
    case ActionKind::ClickListSpace: model.ClickRow(std::numeric_limits<std::size_t>::max()); break;
    case ActionKind::ListKey: {
        const std::vector<int> owned = model.OwnedSquares();
        const int rows = static_cast<int>(owned.size());
        const int expected = RowAfterKey(static_cast<ListKey>(action.arg), RowOf(model, model.Selected()), rows);
        // The range check also guards the indexing below: a row past the end is reported even when
        // the expected row is -2, which otherwise accepts each existing row or none.
        if (selectedRow < -1 || selectedRow >= rows || (expected != -2 && selectedRow != expected))
            return "the key left row " + std::to_string(selectedRow) + " selected, the list gives row " +
                   std::to_string(expected);
        // The model takes over the row the target reported, because RowAfterKey cannot always name
        // one; -1 clears the selection.
        model.Select(selectedRow < 0 ? std::nullopt : std::optional<int>(owned[static_cast<std::size_t>(selectedRow)]));
        break;
    }
    case ActionKind::Sell: model.PressSell(replay); break;
    case ActionKind::Mortgage: model.PressMortgage(replay); break;
    case ActionKind::AddShop: model.PressAddShop(replay); break;
    case ActionKind::RemoveShop: model.PressRemoveShop(replay); break;
    case ActionKind::ClickSquare: model.ClickSquare(action.arg, replay); break;
    }
    replay.Finish();
    return replay.Failure();
}

// The kinds of the windows during which the main window was pressed through the bus.
std::vector<std::string> BusPressedKinds(const std::vector<Interaction>& interactions)
{
    // One entry per window, so two questions pressed in one action count twice in the coverage.
    std::vector<std::string> kinds;
    for (const Interaction& seen : interactions) {
        if (!seen.pressedThroughBus)
            continue;
        switch (seen.kind) {
        case InteractionKind::Question: kinds.emplace_back("a question"); break;
        case InteractionKind::Notice: kinds.emplace_back("a notice"); break;
        case InteractionKind::Card: kinds.emplace_back("a card"); break;
        case InteractionKind::SquareInfo: kinds.emplace_back("the square information"); break;
        case InteractionKind::Other: break;
        }
    }
    return kinds;
}

// An action the player could not take: nothing may have happened.
std::string NothingHappened(ActionReplay& replay)
{
    // No model call has used the record, so a window or a draw in it is left for Finish to find.
    replay.Finish();
    return replay.Failure();
}

std::string Check(const GameModel& model, SoakTarget& target, std::size_t& logChecked)
{
    std::string difference = FindGameDifference(model, target.GetGame());
    if (difference.empty())
        difference = FindScreenDifference(model, target.Look(logChecked), logChecked);
    if (difference.empty())
        logChecked = model.Log().size();
    return difference;
}

// index counts from zero but is printed from one: index 41 is reported as action 42 and rerun with
// ACTIONS=42, just enough to reach it. The seed is this game's own, so GAMES=1 replays it without
// the games before it. A null action means the failure came before the first action.
std::string Report(const char* soak, std::uint64_t seed, long index, const SoakAction* action,
                   const std::deque<std::string>& trail, const GameModel& model, const std::string& difference)
{
    std::string report = std::string("the ") + soak + " soak, seed " + std::to_string(seed) + ", ";
    report += action != nullptr ? "action " + std::to_string(index + 1) + " (" + Describe(*action) + ")" : "the start";
    report += ": " + difference;
    if (!trail.empty()) {
        report += "\nthe actions before it:";
        for (const std::string& step : trail)
            report += "\n  " + step;
    }
    // These are the model's figures, not the game's, so the difference above can be read against
    // what the rules expect.
    const ModelPlayers& state = model.State();
    report += "\nthe rules' state after it: position " + std::to_string(state.position) + ", cash " +
              std::to_string(state.cash1) + ", holdings " + std::to_string(state.holdings1) + ", jail state " +
              std::to_string(state.jailTurn) + (state.jailCard ? ", holding the release card" : "");
    report += "\nto run it again: make soak SOAK=" + std::string(soak) + " SEED=" + std::to_string(seed) +
              " GAMES=1 ACTIONS=" + std::to_string(index + 1);
    return report;
}

}  // namespace

std::time_t SoakStartTime(std::uint64_t seed)
{
    // Seed 3 starts at 1000000300. The remainder keeps the largest start at 1099999900, which fits
    // a 32-bit time_t; seeds a million apart share a start.
    return 1'000'000'000 + static_cast<std::time_t>(seed % 1'000'000) * 100;
}

SoakOutcome PlaySoakGame(const char* soak, SoakTarget& target, RandomPlayer& player, std::uint64_t seed,
                         long actions, std::optional<std::chrono::steady_clock::time_point> deadline,
                         Coverage& reached)
{
    GameModel model(NamesOf(target.GetGame()), target.StartsWithHintLine());
    std::size_t logChecked = 0;
    std::deque<std::string> trail;
    SoakOutcome outcome;

    // Taking the windows and draws of the start here also keeps them out of the first action's
    // record.
    ActionReplay start(target.TakeInteractions(), target.GetRuntime().TakeDraws(), target.GetRuntime().Time());
    model.Start(start);
    start.Finish();
    std::string difference = start.Failure();
    if (difference.empty())
        difference = Check(model, target, logChecked);
    if (!difference.empty()) {
        outcome.failure = Report(soak, seed, 0, nullptr, trail, model, difference);
        return outcome;
    }

    for (long index = 0; index < actions; ++index) {
        // Looked at between actions only, so an action once begun is played and checked in full.
        if (deadline && std::chrono::steady_clock::now() > *deadline)
            break;
        // The player chooses from the model's state, which the last check found equal to the
        // game's.
        const SoakAction action = player.NextAction(model);
        target.GetRuntime().AdvanceClock(player.ClockStep());
        // Set before Perform, so that a crash inside the action finds its own number and name in
        // the note.
        crash_note::Set(soak, seed, index + 1, action);
        const Performed performed = target.Perform(action);
        // Counted before the checks, so the action that fails is included.
        outcome.actions = index + 1;
        std::vector<Interaction> interactions = target.TakeInteractions();
        // Must come before the next statement, which moves the interactions into the replay.
        const std::vector<std::string> pressedDuring = BusPressedKinds(interactions);
        ActionReplay replay(std::move(interactions), target.GetRuntime().TakeDraws(), target.GetRuntime().Time());
        // The model acts only after the target has, because it replays the recorded windows and
        // draws. A failure here skips the comparison of states below.
        difference = performed.taken ? Replay(model, action, performed.selectedRow, replay) : NothingHappened(replay);
        if (difference.empty())
            difference = Check(model, target, logChecked);
        if (!difference.empty()) {
            outcome.failure = Report(soak, seed, index, &action, trail, model, difference);
            break;
        }
        // The model knows nothing of the presses: that it still agrees is their check.
        for (const std::string& kind : pressedDuring)
            ++reached["bus presses during " + kind + " ran nothing"];
        // Added only after the action has passed, so a report's trail ends with the action before
        // the failing one. With 12 kept, a failure at action 14 lists 2 to 13.
        trail.push_back(std::to_string(index + 1) + ": " + Describe(action) + (performed.taken ? "" : " (not possible)"));
        if (trail.size() > kTrailLength)
            trail.pop_front();
    }
    crash_note::Clear();
    // Reached after a failed action too, so its game still adds to the coverage; only a failure at
    // the start returns without this.
    for (const auto& [what, count] : model.Reached())
        reached[what] += count;
    return outcome;
}
