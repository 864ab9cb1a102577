// Replaying an action's record of modal windows and draws against what the rules call for.
#include "ActionReplay.h"

#include <utility>

namespace {

// These words appear only in failure messages. Other shares the return after the switch with
// values outside the enumeration, so every path gives a string.
const char* KindName(InteractionKind kind)
{
    switch (kind) {
    case InteractionKind::Question: return "Yes/No box";
    case InteractionKind::Notice: return "OK box";
    case InteractionKind::Card: return "card dialog";
    case InteractionKind::SquareInfo: return "square information";
    case InteractionKind::Other: break;
    }
    return "window";
}

const char* IconName(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::None: return "no icon";
    case BoxIcon::Question: return "question icon";
    case BoxIcon::Exclamation: return "exclamation icon";
    case BoxIcon::Other: break;
    }
    return "another icon";
}

// The icon is added for the two message boxes alone, since the other kinds are not compared by
// icon.
std::string Describe(const Interaction& seen)
{
    std::string text = std::string(KindName(seen.kind)) + " (" + seen.what + ") \"" + seen.caption + "\": \"" +
                       seen.text + "\"";
    if (seen.kind == InteractionKind::Question || seen.kind == InteractionKind::Notice)
        text += std::string(", ") + IconName(seen.icon);
    return text;
}

}  // namespace

ActionReplay::ActionReplay(std::vector<Interaction> interactions, std::vector<RuntimeDraw> draws, std::time_t now)
    : m_interactions(std::move(interactions)), m_draws(std::move(draws)), m_now(now)
{
}

// False means either that the player said No or that the record did not match; Failed() tells the
// two apart. The model goes on as if the offer was declined.
bool ActionReplay::Question(const std::string& text, const std::string& caption, BoxIcon icon)
{
    const std::string expected = "Yes/No box \"" + caption + "\": \"" + text + "\", " + IconName(icon);
    const Interaction* seen = Next(InteractionKind::Question, expected);
    if (seen == nullptr)
        return false;
    if (seen->text != text || seen->caption != caption || seen->icon != icon) {
        Fail("expected " + expected + ", the window showed " + Describe(*seen));
        return false;
    }
    return seen->yes;
}

void ActionReplay::Notice(const std::string& text, const std::string& caption, BoxIcon icon)
{
    const std::string expected = "OK box \"" + caption + "\": \"" + text + "\", " + IconName(icon);
    const Interaction* seen = Next(InteractionKind::Notice, expected);
    if (seen != nullptr && (seen->text != text || seen->caption != caption || seen->icon != icon))
        Fail("expected " + expected + ", the window showed " + Describe(*seen));
}

// The window is checked before the draws, and each step that fails gives -1, so the caller can
// leave its state alone.
int ActionReplay::Card(const std::string& caption, const std::string& header, const Deck& deck)
{
    const std::string expected = "card dialog \"" + caption + "\" with the header \"" + header + "\"";
    const Interaction* seen = Next(InteractionKind::Card, expected);
    if (seen == nullptr)
        return -1;
    if (seen->caption != caption || seen->header != header) {
        Fail("expected " + expected + ", the window showed " + Describe(*seen) + " with the header \"" +
             seen->header + "\"");
        return -1;
    }
    unsigned value = 0;
    // The reseed must come before the rand(); if it is missing, the rand() is not consumed either.
    if (!NextReseed(static_cast<unsigned>(m_now)) || !NextRand(value))
        return -1;
    // With ten cards, a draw of 37 gives index 7. The deck must not be empty, or the remainder has
    // no meaning.
    const auto index = static_cast<int>(value % deck.size());
    // This ties the window to the draw: a dialog with a valid card of the deck still fails if the
    // draw picked another one.
    if (seen->text != deck[static_cast<std::size_t>(index)].text) {
        Fail("the draw gave card " + std::to_string(index) + " \"" + deck[static_cast<std::size_t>(index)].text +
             "\", the dialog showed \"" + seen->text + "\"");
        return -1;
    }
    return index;
}

void ActionReplay::SquareInfo(const std::vector<std::string>& fields, bool mortgaged)
{
    std::string expected;
    for (const std::string& field : fields)
        expected += "\"" + field + "\" ";
    expected += mortgaged ? "with \"Заложено\"" : "without \"Заложено\"";
    const Interaction* seen = Next(InteractionKind::SquareInfo, "square information " + expected);
    if (seen == nullptr)
        return;
    // Whole vectors are compared, so a missing field or a changed order fails as well as a wrong
    // text.
    if (seen->fields != fields || seen->mortgagedShown != mortgaged) {
        std::string shown;
        for (const std::string& field : seen->fields)
            shown += "\"" + field + "\" ";
        shown += seen->mortgagedShown ? "with \"Заложено\"" : "without \"Заложено\"";
        Fail("the square information should read " + expected + ", it read " + shown);
    }
}

std::pair<int, int> ActionReplay::Dice()
{
    unsigned first = 0;
    unsigned second = 0;
    // The draws are taken in throwing order. When the second is missing, the first has already
    // been consumed.
    if (!NextRand(first) || !NextRand(second))
        return {0, 0};
    // A draw of 17 leaves 5 and shows face 6. Real faces run from 1 to 6, so a zero can only mean
    // a failed replay.
    return {static_cast<int>(first % 6 + 1), static_cast<int>(second % 6 + 1)};
}

void ActionReplay::Seeded()
{
    NextReseed(static_cast<unsigned>(m_now));
}

// Call this once the model has replayed the whole action, because anything not yet consumed counts
// as unexpected. A leftover window is reported ahead of a leftover draw.
void ActionReplay::Finish()
{
    if (m_nextInteraction < m_interactions.size())
        Fail("unexpected " + Describe(m_interactions[m_nextInteraction]));
    if (m_nextDraw < m_draws.size()) {
        const RuntimeDraw& draw = m_draws[m_nextDraw];
        Fail(draw.reseed ? "an unexpected reseed with " + std::to_string(draw.value) : "an unexpected rand()");
    }
}

bool ActionReplay::Failed() const
{
    return !m_failure.empty();
}

const std::string& ActionReplay::Failure() const
{
    return m_failure;
}

// Later mismatches often follow from the first, so they are dropped. An empty string stands for
// success, so a failure must always have text.
void ActionReplay::Fail(const std::string& failure)
{
    if (m_failure.empty())
        m_failure = failure;
}

const Interaction* ActionReplay::Next(InteractionKind kind, const std::string& expected)
{
    if (m_nextInteraction == m_interactions.size()) {
        Fail("expected " + expected + ", no window opened");
        return nullptr;
    }
    // The entry is consumed before its kind is checked, so a wrong window is not offered again to
    // the next expectation. The returned pointer stays valid because the vector does not change
    // after construction.
    const Interaction& seen = m_interactions[m_nextInteraction++];
    if (seen.kind != kind) {
        Fail("expected " + expected + ", the window was " + Describe(seen));
        return nullptr;
    }
    if (!seen.ownedByMainWindow) {
        Fail(Describe(seen) + " is not owned by the main window");
        return nullptr;
    }
    return &seen;
}

// On failure value is left as it was, and a reseed found in place of the rand() is still consumed.
bool ActionReplay::NextRand(unsigned& value)
{
    if (m_nextDraw == m_draws.size()) {
        Fail("a rand() that the rules call for was not drawn");
        return false;
    }
    const RuntimeDraw& draw = m_draws[m_nextDraw++];
    if (draw.reseed) {
        Fail("a reseed with " + std::to_string(draw.value) + " where the rules call for rand()");
        return false;
    }
    value = draw.value;
    return true;
}

bool ActionReplay::NextReseed(unsigned seed)
{
    // The end test comes first, to keep the later tests from reading past the last draw. A draw
    // that does not match stays unconsumed, unlike in NextRand.
    if (m_nextDraw == m_draws.size() || !m_draws[m_nextDraw].reseed || m_draws[m_nextDraw].value != seed) {
        Fail("expected a reseed with the clock, " + std::to_string(seed));
        return false;
    }
    ++m_nextDraw;
    return true;
}
