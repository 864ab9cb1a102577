// A random generator and clock for tests: scripted rand() values, or the C library's own
// generator when the script runs out; a clock that only the test moves; a record of every draw.
#pragma once

#include <ctime>
#include <deque>
#include <string>
#include <vector>

#include "game/Runtime.h"

// One use of the generator: a reseed with its seed, or a rand() with the value it gave.
struct RuntimeDraw {
    bool reseed = false;
    unsigned value = 0;
};

class ScriptedRuntime final : public Runtime {
public:
    ScriptedRuntime() = default;
    // For runs of whole games: no script, the generator following the seeds from the first draw
    // (FollowSeed), the clock standing at start until the test moves it.
    explicit ScriptedRuntime(std::time_t start) : m_now(start), m_followSeed(true) {}

    // Fails the test if scripted values were left unused: dice or a card that should have been
    // drawn were not.
    ~ScriptedRuntime() override;

    // The next two rand() values give these faces through rand() % 6 + 1. The values are far
    // above 6, so only a draw that takes the remainder lands on the wanted faces.
    void QueueDice(int first, int second);
    // The next rand() value draws the card of this index through rand() % 10.
    void QueueCard(int index);
    void QueueRand(int value);

    // When the script runs out, go on with the C standard's example generator, reseeded by
    // every Srand as the C library's own is, instead of failing: for runs of whole games, whose
    // dice after a card dialog continue from that dialog's seed.
    void FollowSeed() { m_followSeed = true; }

    void SetTime(std::time_t now) { m_now = now; }
    void AdvanceClock(std::time_t seconds) { m_now += seconds; }

    const std::vector<unsigned>& Seeds() const { return m_seeds; }
    // "Srand(seed)" and "Rand" in the order they were called.
    std::vector<std::string> Events() const;
    // The draws since the last call, oldest first.
    std::vector<RuntimeDraw> TakeDraws();

    int Rand() override;
    void Srand(unsigned seed) override;
    std::time_t Time() override { return m_now; }

private:
    std::deque<int> m_script;
    std::vector<unsigned> m_seeds;
    std::vector<RuntimeDraw> m_draws;
    std::size_t m_drawsTaken = 0;
    std::time_t m_now = 1'000'000'000;
    bool m_followSeed = false;
    unsigned m_next = 1;
};
