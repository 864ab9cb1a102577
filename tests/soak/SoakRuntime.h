// The random generator and clock of a soak run, with a record of every draw the game makes.
#pragma once

#include <ctime>
#include <vector>

#include "game/Runtime.h"

// One use of the generator: a reseed with its seed, or a rand() with the value it gave.
struct RuntimeDraw {
    bool reseed = false;
    unsigned value = 0;
};

// The C standard's example generator, reseeded by every Srand as the C library's own is, so
// that the dice after a card dialog continue from that dialog's seed; and a clock that only
// the player moves on, so that a run is the same every time it is given the same seed.
class SoakRuntime final : public Runtime {
public:
    explicit SoakRuntime(std::time_t start);

    int Rand() override;
    void Srand(unsigned seed) override;
    std::time_t Time() override;

    void AdvanceClock(std::time_t seconds);
    // The draws since the last call, oldest first.
    std::vector<RuntimeDraw> TakeDraws();

private:
    unsigned m_next = 1;
    std::time_t m_now;
    std::vector<RuntimeDraw> m_draws;
};
