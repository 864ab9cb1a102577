// Comparing the game and the screen with the model, naming the first thing that differs.
#include "ScreenCheck.h"


namespace {

std::string Join(const std::vector<int>& values)
{
    std::string text = "{";
    // A size above 1 means that a value already follows the brace: 3 and 7 give "{3, 7}", and an
    // empty list gives "{}".
    for (const int value : values)
        text += (text.size() > 1 ? ", " : "") + std::to_string(value);
    return text + "}";
}

std::string RowText(const HoldingsRow& row)
{
    return "[" + row.product + " | " + row.shops + " | " + row.price + " | " + row.income + "]";
}

std::string ButtonsText(const ButtonStates& buttons)
{
    std::string text;
    text += buttons.sell ? "sell on, " : "sell off, ";
    text += buttons.addShop ? "add on, " : "add off, ";
    text += buttons.removeShop ? "remove on, " : "remove off, ";
    return text + "\"" + buttons.mortgageLabel + "\"";
}

// One number of the game's state beside the model's.
struct Compared {
    const char* what;
    // Both sides are widened to 64 bits, so that cash, counts and flags fit one table and one
    // comparison.
    std::int64_t game;
    std::int64_t model;
};

std::string Differs(const Compared& value)
{
    return std::string(value.what) + " is " + std::to_string(value.game) + ", the rules give " +
           std::to_string(value.model);
}

// Call this only for a square already known to differ: it has no result for a matching one. The
// range tests come first, so a value that cannot occur in play is named as such rather than as a
// plain mismatch. A shop count of 6 reads "shop count is 6, outside 0..5", even where the owner
// differs as well.
std::string SquareDifference(int index, const SquareRecord& square, const ModelSquare& want)
{
    const std::string name = "square " + std::to_string(index) + "'s ";
    if (square.m_owner != 0 && square.m_owner != 1)
        return name + "owner is " + std::to_string(square.m_owner) + ", only 0 and 1 occur in play";
    if (square.m_shops < 0 || square.m_shops > 5)
        return name + "shop count is " + std::to_string(square.m_shops) + ", outside 0..5";
    const Compared numbers[] = {
        {"owner", square.m_owner, want.owner},
        {"shop count", square.m_shops, want.shops},
        {"mortgage", square.m_mortgaged, want.mortgaged},
        {"price", square.m_price, GameModel::Price(index)},
    };
    for (const Compared& number : numbers) {
        if (number.game != number.model)
            return name + Differs(number);
    }
    if (square.m_productName != want.product)
        return name + "product is \"" + square.m_productName + "\", it was \"" + want.product + "\"";
    // Reached by elimination, without a test: the numbers and the product agreed, so the company
    // must be what differs. A field added to the condition in FindGameDifference needs its own
    // test above this line, or its difference would be reported as the company's.
    return name + "company is \"" + square.m_companyName + "\", it was \"" + want.company + "\"";
}

}  // namespace

// Returns an empty string when the game and the model agree, otherwise a sentence about the first
// difference. The players' numbers are compared before the squares, so a wrong cash sum is
// reported ahead of a wrong owner.
std::string FindGameDifference(const GameModel& model, const Game& game)
{
    const Players& state = game.State();
    const ModelPlayers& expected = model.State();
    const Compared numbers[] = {
        {"the position", state.m_position1, expected.position},
        {"player 1's cash", state.m_cash1, expected.cash1},
        {"player 1's holdings", state.m_holdings1, expected.holdings1},
        {"player 2's cash", state.m_cash2, expected.cash2},
        {"player 2's holdings", state.m_holdings2, expected.holdings2},
        {"the jail state", state.m_jailTurn1, expected.jailTurn},
        {"the release card", state.m_jailCard1, expected.jailCard},
        {"the number of computer turns", game.ComputerTurnCount(), model.ComputerTurns()},
    };
    for (const Compared& number : numbers) {
        if (number.game != number.model)
            return Differs(number);
    }
    for (int i = 0; i < kSquareCount; ++i) {
        const SquareRecord& square = game.Square(static_cast<std::uint8_t>(i));
        const ModelSquare& want = model.Square(i);
        // The fields are compared directly here and the text is left to SquareDifference, so a
        // matching square costs no string building. That matters because all the squares are gone
        // through on each call.
        if (square.m_owner != want.owner || square.m_shops != want.shops || square.m_mortgaged != want.mortgaged ||
            square.m_price != GameModel::Price(i) || square.m_productName != want.product ||
            square.m_companyName != want.company)
            return SquareDifference(i, square, want);
    }
    return {};
}

// Returns an empty string when the screen is as the model expects, otherwise the first difference.
// Log lines before logFrom are not compared, so the caller must have checked them already.
std::string FindScreenDifference(const GameModel& model, const Screen& screen, std::size_t logFrom)
{
    // Faults go first because a refused call also leaves the screen behind the model. After a
    // refused chip move, for example, the chip test below would name the result and not the cause.
    if (!screen.faults.empty())
        return "the view was told to " + screen.faults.front();
    const std::vector<std::string>& log = model.Log();
    const auto shownLine = [&screen](std::size_t line) -> const std::string& {
        return screen.logLines[line - screen.logFirst];
    };
    // The counts must agree before the lines are compared, because the loop further down runs to
    // the model's size and reads the shown line of the same number.
    if (screen.logCount != log.size()) {
        std::string text = "the log has " + std::to_string(screen.logCount) + " lines, the rules give " +
                           std::to_string(log.size());
        // Both lists start at logFrom, so the message holds just the new lines and shows which one
        // is missing or extra.
        for (std::size_t line = logFrom; line < log.size(); ++line)
            text += "\n  expected line: " + log[line];
        for (std::size_t line = logFrom; line < screen.logCount; ++line)
            text += "\n  shown line:    " + shownLine(line);
        return text;
    }
    for (std::size_t line = logFrom; line < log.size(); ++line) {
        if (shownLine(line) != log[line])
            return "log line " + std::to_string(line) + " reads \"" + shownLine(line) + "\", the rules give \"" +
                   log[line] + "\"";
    }
    if (!screen.newestLineCurrent)
        return "the newest log line is not the current one";
    const MoneyLabels labels = model.Labels();
    if (!(screen.labels == labels))
        return "the money labels read \"" + screen.labels.cash1 + "\", \"" + screen.labels.holdings1 + "\", \"" +
               screen.labels.cash2 + "\", \"" + screen.labels.holdings2 + "\"; the rules give \"" + labels.cash1 +
               "\", \"" + labels.holdings1 + "\", \"" + labels.cash2 + "\", \"" + labels.holdings2 + "\"";
    const std::vector<HoldingsRow>& rows = model.Rows();
    if (screen.rows != rows) {
        // The whole of both lists is printed, since one row added or moved shifts those after it
        // and a single pair would say little.
        std::string text = "the holdings list differs:";
        for (const HoldingsRow& row : screen.rows)
            text += "\n  shown:    " + RowText(row);
        for (const HoldingsRow& row : rows)
            text += "\n  expected: " + RowText(row);
        return text;
    }
    // Comparing whole lists also catches a chip shown on two squares or on none: {3, 7} and {}
    // both differ from {7}.
    const std::vector<int> position{model.State().position};
    if (screen.chips1 != position)
        return "player 1's chip is visible on " + Join(screen.chips1) + ", the player stands on " + Join(position);
    // Skipped when chips2 is unset, as it is in a view that does not show player 2's chip.
    if (screen.chips2 && *screen.chips2 != std::vector<int>{0})
        return "player 2's chip is visible on " + Join(*screen.chips2) + ", it never leaves {0}";
    for (int i = 0; i < kSquareCount; ++i) {
        // The model's marker is compared in the screen's coding, where 0 is hidden. A hidden
        // marker where 165 is expected reads "is hidden, the rules give bitmap 165"; a foreign
        // picture reads as bitmap -1.
        const int shown = screen.markers[static_cast<std::size_t>(i)];
        const int expected = model.MarkerBitmap(i);
        if (shown != expected)
            return "square " + std::to_string(i) + "'s marker " +
                   (shown == 0 ? std::string("is hidden") : "shows bitmap " + std::to_string(shown)) + ", the rules give " +
                   (expected == 0 ? std::string("a hidden marker") : "bitmap " + std::to_string(expected));
    }
    if (!(screen.buttons == model.Buttons()))
        return "the buttons are " + ButtonsText(screen.buttons) + ", the rules give " + ButtonsText(model.Buttons());
    if (!screen.mortgageEnabled)
        return "the mortgage button is disabled; it never is";
    // The pair is ordered, so 2 and 5 shown for a throw of 5 and 2 counts as a difference.
    if (screen.dice != model.Dice())
        return "the dice show " + std::to_string(screen.dice.first) + " and " + std::to_string(screen.dice.second) +
               ", the throw gave " + std::to_string(model.Dice().first) + " and " +
               std::to_string(model.Dice().second);
    return {};
}
