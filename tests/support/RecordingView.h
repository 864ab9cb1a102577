// A view for tests of the rules: answers from a script, a scripted selected row, and a record
// of every view call in order.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/GameView.h"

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
    void AnswerAlways(bool answer) { m_defaultAnswer = answer; }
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

    // The screen as the calls left it.
    const std::vector<std::string>& Messages() const { return m_messages; }
    const MoneyLabels& Labels() const { return m_labels; }
    const std::vector<HoldingsRow>& Rows() const { return m_rows; }
    // The holdings buttons as the last update left them; nothing before the first.
    const std::optional<ButtonStates>& Buttons() const { return m_buttons; }

    void AddMessage(const std::string& line) override
    {
        m_messages.push_back(line);
        Record("AddMessage: " + line);
    }

    void UpdateMoneyLabels(const MoneyLabels& labels) override
    {
        m_labels = labels;
        Record("UpdateMoneyLabels: " + labels.cash1 + " / " + labels.holdings1 + " / " +
               labels.cash2 + " / " + labels.holdings2);
    }

    bool AskYesNo(const std::string& text, const std::string& caption, QuestionIcon icon) override
    {
        Record("AskYesNo: " + text + " / " + caption + " / " +
               (icon == QuestionIcon::Question ? "question" : "no icon"));
        if (m_whileAsking)
            std::exchange(m_whileAsking, {})();
        if (!m_answers.empty()) {
            const bool answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        }
        if (m_defaultAnswer)
            return *m_defaultAnswer;
        ADD_FAILURE() << "unscripted question: " << text;
        return false;
    }

    void ShowNotice(const std::string& text, const std::string& caption, NoticeIcon icon) override
    {
        Record("ShowNotice: " + text + " / " + caption + " / " +
               (icon == NoticeIcon::Exclamation ? "exclamation" : "no icon"));
    }

    void ShowDice(std::uint8_t first, std::uint8_t second) override
    {
        Record("ShowDice: " + std::to_string(first) + ", " + std::to_string(second));
    }

    void MoveChip(std::uint8_t from, std::uint8_t to) override
    {
        Record("MoveChip: " + std::to_string(from) + " -> " + std::to_string(to));
    }

    void UpdateShopMarker(std::uint8_t index, int bitmap) override
    {
        Record("UpdateShopMarker: " + std::to_string(index) + ", " + std::to_string(bitmap));
    }

    void HideShopMarker(std::uint8_t index) override
    {
        Record("HideShopMarker: " + std::to_string(index));
    }

    void FillHoldingsList(const std::vector<HoldingsRow>& rows) override
    {
        m_rows = rows;
        m_selectedRow.reset();
        std::string products;
        for (const HoldingsRow& row : rows)
            products += (products.empty() ? "" : ", ") + row.product;
        Record("FillHoldingsList: " + products);
    }

    std::optional<std::string> SelectedRowText() const override { return m_selectedRow; }

    void UpdateHoldingsButtons(const ButtonStates& states) override
    {
        m_buttons = states;
        const auto flag = [](bool on) { return on ? "on" : "off"; };
        Record(std::string("UpdateHoldingsButtons: sell ") + flag(states.sell) + ", add shop " +
               flag(states.addShop) + ", remove shop " + flag(states.removeShop) + ", " + states.mortgageLabel);
    }

    // Opens the card the way the card dialogs do: the draw happens as the dialog opens.
    Card ShowCard(const CardShowing& showing) override
    {
        if (!showing.draw) {
            ADD_FAILURE() << "a card shown without a draw";
            return {};
        }
        const Card card = showing.draw();
        Record("ShowCard: " + showing.caption + " / " + showing.header + " / " + card.text);
        return card;
    }

private:
    void Record(std::string call) { m_calls.push_back(std::move(call)); }

    std::vector<std::string> m_calls;
    std::vector<std::string> m_messages;
    MoneyLabels m_labels;
    std::vector<HoldingsRow> m_rows;
    std::optional<ButtonStates> m_buttons;
    std::optional<std::string> m_selectedRow;
    std::deque<bool> m_answers;
    std::optional<bool> m_defaultAnswer;
    std::function<void()> m_whileAsking;
};
