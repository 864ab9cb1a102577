// What a soak plays on: the rules over a recording view, or the real window.
#pragma once

#include <cstddef>
#include <vector>

#include "Interaction.h"
#include "Screen.h"
#include "ScriptedRuntime.h"
#include "SoakAction.h"
#include "game/Game.h"

// What came of an action: whether the player could take it at all (there is no space below the
// rows of a full list to click), and the holdings row selected afterwards, -1 for none; the
// model needs the row after a key only.
struct Performed {
    bool taken = true;
    int selectedRow = -1;
};

class SoakTarget {
public:
    virtual ~SoakTarget() = default;

    // Whether the log starts with the window's hint line.
    virtual bool StartsWithHintLine() const = 0;
    // Takes the action as the player would and answers every modal window it opens.
    virtual Performed Perform(const SoakAction& action) = 0;
    // The modal windows since the last call, oldest first.
    virtual std::vector<Interaction> TakeInteractions() = 0;
    // What the screen shows now; the log needs reading from line logFrom on only.
    virtual const Screen& Look(std::size_t logFrom) = 0;
    virtual const Game& GetGame() const = 0;
    virtual ScriptedRuntime& GetRuntime() = 0;
};
