// A random generator and clock for tests: scripted rand() values, a fixed clock, and a record
// of every reseed.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <deque>
#include <string>
#include <vector>

#include "game/Runtime.h"

class ScriptedRuntime : public Runtime {
public:
    // Fails the test if scripted values were left unused: dice or a card that should have been
    // drawn were not.
    ~ScriptedRuntime() override
    {
        EXPECT_TRUE(m_script.empty()) << m_script.size() << " scripted rand() value(s) never drawn";
    }

    // The next two rand() values give these faces through rand() % 6 + 1. The values are far
    // above 6, so only a draw that takes the remainder lands on the wanted faces.
    void QueueDice(int first, int second)
    {
        QueueRand(6 * 1000 + first - 1);
        QueueRand(6 * 2000 + second - 1);
    }
    // The next rand() value draws the card of this index through rand() % 10.
    void QueueCard(int index) { QueueRand(10 * 3000 + index); }
    void QueueRand(int value) { m_script.push_back(value); }

    // When the script runs out, go on with the C standard's example generator, reseeded by
    // every Srand, instead of failing: for runs of whole games.
    void FollowSeed() { m_followSeed = true; }

    void SetTime(std::time_t now) { m_now = now; }

    const std::vector<unsigned>& Seeds() const { return m_seeds; }
    // "Srand(seed)" and "Rand" in the order they were called.
    const std::vector<std::string>& Events() const { return m_events; }

    int Rand() override
    {
        m_events.push_back("Rand");
        if (!m_script.empty()) {
            const int value = m_script.front();
            m_script.pop_front();
            return value;
        }
        if (m_followSeed) {
            m_next = m_next * 1103515245u + 12345u;
            return static_cast<int>(m_next / 65536u % 32768u);
        }
        ADD_FAILURE() << "unscripted rand()";
        return 0;
    }

    void Srand(unsigned seed) override
    {
        m_events.push_back("Srand(" + std::to_string(seed) + ")");
        m_seeds.push_back(seed);
        m_next = seed;
    }

    std::time_t Time() override { return m_now; }

private:
    std::deque<int> m_script;
    std::vector<unsigned> m_seeds;
    std::vector<std::string> m_events;
    std::time_t m_now = 1'000'000'000;
    bool m_followSeed = false;
    unsigned m_next = 1;
};
