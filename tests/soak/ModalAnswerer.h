// Answers every modal window that a window-soak action opens, the way the random player picks,
// and records what each window showed.
#pragma once

#include <QPointer>
#include <functional>
#include <vector>

#include "Interaction.h"

class QWidget;
class RandomPlayer;

class ModalAnswerer {
public:
    // owner: the main window, which must own every message box and dialog.
    ModalAnswerer(RandomPlayer& player, QWidget* owner);

    // Runs action; each modal window that becomes active meanwhile is described and answered.
    void Run(const std::function<void()>& action);
    std::vector<Interaction> TakeInteractions();

private:
    void Poll();
    Interaction Describe(QWidget* modal) const;
    // Closes the window one of the ways a player can; sets seen.yes for a Yes/No box.
    void Answer(QWidget* modal, Interaction& seen);

    RandomPlayer& m_player;
    QWidget* m_owner;
    QPointer<QWidget> m_answered;
    int m_pollsSinceAnswer = 0;
    std::vector<Interaction> m_interactions;
};
