// A view for tests of the rules: answers from a script or an answerer, a scripted selected row,
// a record of every view call in order, and the screen as the calls left it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/GameView.h"
#include "game/Squares.h"

// A box or card dialog that a call opened, as it was shown and answered.
struct ShownWindow {
    enum class Kind { Question, Notice, Card };
    Kind kind = Kind::Question;
    std::string text;    // a box's text, or the card's text
    std::string caption;
    std::string header;  // a card's header line
    bool questionIcon = false;
    bool exclamationIcon = false;
    bool yes = false;    // a question answered Yes
};

// The caption the dialog of a card's kind shows, from its template.
inline std::string CardCaption(CardKind kind)
{
    return kind == CardKind::Fortune ? "Фортуна" : "Лотерея";
}

class RecordingView : public GameView {
public:
    // Fails the test if scripted answers were left unused: a question that should have been
    // asked was not.
    ~RecordingView() override
    {
        EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " scripted answer(s) never asked for";
    }

    // Answers for the coming questions, in order. A question beyond the script fails the test,
    // unless AnswerAlways has given an answer for every further question.
    void ScriptAnswers(std::initializer_list<bool> answers)
    {
        m_answers.insert(m_answers.end(), answers.begin(), answers.end());
    }
    void AnswerAlways(bool answer)
    {
        m_answerer = [answer](const std::string&, const std::string&) { return answer; };
    }
    // Decides every question beyond the script, from its text and caption.
    void AnswerWith(std::function<bool(const std::string& text, const std::string& caption)> answerer)
    {
        m_answerer = std::move(answerer);
    }
    // Runs inside the next question, before it is answered, once: what reaches the game while a
    // box is open, had the window let it through.
    void WhileAsking(std::function<void()> action) { m_whileAsking = std::move(action); }

    // The row the player has selected in the holdings list; a refill of the list clears it.
    void SelectRow(std::string productName) { m_selectedRow = std::move(productName); }
    void ClearSelection() { m_selectedRow.reset(); }

    // Every call as one line, "Name: arguments", in the order the calls came.
    const std::vector<std::string>& Calls() const { return m_calls; }
    std::vector<std::string> CallNames() const
    {
        std::vector<std::string> names;
        for (const std::string& call : m_calls)
            names.push_back(call.substr(0, call.find(':')));
        return names;
    }
    int Count(std::string_view name) const
    {
        int count = 0;
        for (const std::string& call : CallNames())
            count += call == name ? 1 : 0;
        return count;
    }
    void ClearCalls() { m_calls.clear(); }
    // For long runs that read only the screen: no call is recorded from here on.
    void StopRecordingCalls() { m_recordCalls = false; }

    // The screen as the calls left it.
    const std::vector<std::string>& Messages() const { return m_messages; }
    const MoneyLabels& Labels() const { return m_labels; }
    const std::vector<HoldingsRow>& Rows() const { return m_rows; }
    // The holdings buttons as the last update left them; nothing before the first.
    const std::optional<ButtonStates>& Buttons() const { return m_buttons; }
    // The dice faces last shown; nothing before the first throw.
    const std::optional<std::pair<int, int>>& Dice() const { return m_dice; }
    // The squares on which player 1's chip stands, from square 0 on as the board starts.
    const std::vector<int>& ChipSquares() const { return m_chips; }
    // The bitmap each square's shop marker shows; nothing while it is hidden.
    const std::array<std::optional<int>, kSquareCount>& Markers() const { return m_markers; }
    // What the view was told to do that no screen can show: dice faces beyond 1 to 6, a chip
    // moved from a square where it is not, a marker on a square that has none.
    const std::vector<std::string>& Faults() const { return m_faults; }
    // The boxes and card dialogs opened since the last call, oldest first.
    std::vector<ShownWindow> TakeWindows() { return std::exchange(m_windows, {}); }

    void AddMessage(const std::string& line) override
    {
        m_messages.push_back(line);
        Record([&] { return "AddMessage: " + line; });
    }

    void UpdateMoneyLabels(const MoneyLabels& labels) override
    {
        m_labels = labels;
        Record([&] { return "UpdateMoneyLabels: " + labels.cash1 + " / " + labels.holdings1 + " / " +
                            labels.cash2 + " / " + labels.holdings2; });
    }

    bool AskYesNo(const std::string& text, const std::string& caption, QuestionIcon icon) override
    {
        Record([&] { return "AskYesNo: " + text + " / " + caption + " / " +
                            (icon == QuestionIcon::Question ? "question" : "no icon"); });
        if (m_whileAsking)
            std::exchange(m_whileAsking, {})();
        ShownWindow shown{ShownWindow::Kind::Question, text, caption, {}, icon == QuestionIcon::Question, false, false};
        if (!m_answers.empty()) {
            shown.yes = m_answers.front();
            m_answers.pop_front();
        } else if (m_answerer) {
            shown.yes = m_answerer(text, caption);
        } else {
            ADD_FAILURE() << "unscripted question: " << text;
        }
        m_windows.push_back(shown);
        return shown.yes;
    }

    void ShowNotice(const std::string& text, const std::string& caption, NoticeIcon icon) override
    {
        Record([&] { return "ShowNotice: " + text + " / " + caption + " / " +
                            (icon == NoticeIcon::Exclamation ? "exclamation" : "no icon"); });
        m_windows.push_back({ShownWindow::Kind::Notice, text, caption, {}, false, icon == NoticeIcon::Exclamation, false});
    }

    void ShowDice(std::uint8_t first, std::uint8_t second) override
    {
        Record([&] { return "ShowDice: " + std::to_string(first) + ", " + std::to_string(second); });
        if (first < 1 || first > 6 || second < 1 || second > 6)
            m_faults.push_back("show the dice " + std::to_string(first) + " and " + std::to_string(second));
        m_dice = {first, second};
    }

    void MoveChip(std::uint8_t from, std::uint8_t to) override
    {
        Record([&] { return "MoveChip: " + std::to_string(from) + " -> " + std::to_string(to); });
        const auto chip = std::find(m_chips.begin(), m_chips.end(), from);
        if (to >= kSquareCount || chip == m_chips.end()) {
            m_faults.push_back("move player 1's chip from square " + std::to_string(from) + " to " +
                               std::to_string(to));
            return;
        }
        m_chips.erase(chip);
        m_chips.insert(std::lower_bound(m_chips.begin(), m_chips.end(), to), to);
    }

    void UpdateShopMarker(std::uint8_t index, int bitmap) override
    {
        Record([&] { return "UpdateShopMarker: " + std::to_string(index) + ", " + std::to_string(bitmap); });
        if (HasMarker(index, "show"))
            m_markers[index] = bitmap;
    }

    void HideShopMarker(std::uint8_t index) override
    {
        Record([&] { return "HideShopMarker: " + std::to_string(index); });
        if (HasMarker(index, "hide"))
            m_markers[index].reset();
    }

    void FillHoldingsList(const std::vector<HoldingsRow>& rows) override
    {
        m_rows = rows;
        m_selectedRow.reset();
        Record([&rows] {
            std::string products;
            for (const HoldingsRow& row : rows)
                products += (products.empty() ? "" : ", ") + row.product;
            return "FillHoldingsList: " + products;
        });
    }

    std::optional<std::string> SelectedRowText() const override { return m_selectedRow; }

    void UpdateHoldingsButtons(const ButtonStates& states) override
    {
        m_buttons = states;
        const auto flag = [](bool on) { return on ? "on" : "off"; };
        Record([&] { return std::string("UpdateHoldingsButtons: sell ") + flag(states.sell) + ", add shop " +
                            flag(states.addShop) + ", remove shop " + flag(states.removeShop) + ", " + states.mortgageLabel; });
    }

    // Opens the card the way the card dialogs do: the draw happens as the dialog opens.
    Card ShowCard(const CardShowing& showing) override
    {
        if (!showing.draw) {
            ADD_FAILURE() << "a card shown without a draw";
            return {};
        }
        const Card card = showing.draw();
        const std::string caption = CardCaption(showing.kind);
        Record([&] { return "ShowCard: " + caption + " / " + showing.header + " / " + card.text; });
        m_windows.push_back({ShownWindow::Kind::Card, card.text, caption, showing.header, false, false, false});
        return card;
    }

private:
    // Takes the line's maker, so that a view that records no calls does not build their lines.
    template <typename MakeLine>
    void Record(MakeLine makeLine)
    {
        if (m_recordCalls)
            m_calls.push_back(makeLine());
    }

    bool HasMarker(std::uint8_t index, const char* what)
    {
        if (index < kSquareCount && kSquareTable[index].kind == SquareKind::Ownable)
            return true;
        m_faults.push_back(std::string(what) + " the marker of square " + std::to_string(index) + ", which has none");
        return false;
    }

    std::vector<std::string> m_calls;
    bool m_recordCalls = true;
    std::vector<std::string> m_messages;
    MoneyLabels m_labels;
    std::vector<HoldingsRow> m_rows;
    std::optional<ButtonStates> m_buttons;
    std::optional<std::pair<int, int>> m_dice;
    std::vector<int> m_chips{0};
    std::array<std::optional<int>, kSquareCount> m_markers{};
    std::vector<std::string> m_faults;
    std::vector<ShownWindow> m_windows;
    std::optional<std::string> m_selectedRow;
    std::deque<bool> m_answers;
    std::function<bool(const std::string&, const std::string&)> m_answerer;
    std::function<void()> m_whileAsking;
};
