// Answers every modal window that a window-soak action opens, the way the random player picks,
// and records what each window showed: the suites' modal script, with the player's answers.
#pragma once

#include <functional>
#include <vector>

#include "Interaction.h"
#include "ModalScript.h"

class QWidget;
class RandomPlayer;

class ModalAnswerer {
public:
    // owner: the main window, which must own every message box and dialog.
    ModalAnswerer(RandomPlayer& player, QWidget* owner);

    // What the player presses in the owner through the accessibility bus, now and then, while a
    // box is open, before answering it.
    void SetBusPresses(std::function<void()> presses);

    // Runs action; each modal window that becomes active meanwhile is described and answered.
    // When the bus's clicks are still to come, waits for them, answering whatever they open.
    void Run(const std::function<void()>& action);
    std::vector<Interaction> TakeInteractions();

private:
    void Answer(QWidget* modal);
    Interaction Describe(QWidget* modal) const;
    // Chooses one of the ways a player can close the window, and sets seen.yes for a Yes/No box;
    // gives the closing itself.
    std::function<void()> ChooseAnswer(QWidget* modal, Interaction& seen);

    RandomPlayer& m_player;
    QWidget* m_owner;
    std::function<void()> m_busPresses;
    bool m_busClicksToCome = false;
    ModalScript m_script;
    std::vector<Interaction> m_interactions;
};
