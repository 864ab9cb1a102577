// One action's record as the model replays it, and the first way it differs from the rules.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "Interaction.h"
#include "ScriptedRuntime.h"
#include "game/Card.h"

// The modal windows the action opened and the draws it made, each consumed in order by the
// model as it works out what the action must have done. A window or draw that the rules do not
// call for, one that they call for and that did not come, or one that showed the wrong thing
// is the action's failure; only the first is kept.
class ActionReplay {
public:
    ActionReplay(std::vector<Interaction> interactions, std::vector<RuntimeDraw> draws, std::time_t now);

    // A Yes/No box; gives the player's answer.
    bool Question(const std::string& text, const std::string& caption, BoxIcon icon);
    void Notice(const std::string& text, const std::string& caption, BoxIcon icon);
    // A card dialog, whose draw reseeds with the clock and takes rand() % 10; gives the index of
    // the card drawn, or -1 when the record does not show a draw from this deck.
    int Card(const std::string& caption, const std::string& header, const Deck& deck);
    void SquareInfo(const std::vector<std::string>& fields, bool mortgaged);
    // Two rand() draws, taken as faces by rand() % 6 + 1; {0, 0} when they are missing.
    std::pair<int, int> Dice();
    // Whatever the model did not consume is a failure.
    void Finish();
    // The start-up: one reseed with the clock.
    void Seeded();

    bool Failed() const;
    const std::string& Failure() const;

private:
    void Fail(const std::string& failure);
    const Interaction* Next(InteractionKind kind, const std::string& expected);
    bool NextRand(unsigned& value);
    bool NextReseed(unsigned seed);

    std::vector<Interaction> m_interactions;
    std::vector<RuntimeDraw> m_draws;
    std::size_t m_nextInteraction = 0;
    std::size_t m_nextDraw = 0;
    std::time_t m_now;
    std::string m_failure;
};
