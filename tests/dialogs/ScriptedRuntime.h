// A random generator and clock of the test's own: a fixed second, and either scripted numbers or
// the C library's generator behind them.
#pragma once

#include <cstdlib>
#include <ctime>
#include <deque>

#include "game/Runtime.h"

class ScriptedRuntime final : public Runtime {
public:
    // With no numbers scripted, Rand and Srand are the C library's own.
    int Rand() override
    {
        if (m_numbers.empty())
            return std::rand();
        const int number = m_numbers.front();
        m_numbers.pop_front();
        return number;
    }
    void Srand(unsigned seed) override
    {
        ++m_seeds;
        if (m_numbers.empty())
            std::srand(seed);
    }
    std::time_t Time() override { return m_time; }

    std::deque<int> m_numbers;
    std::time_t m_time = 1'000'000'000;
    int m_seeds = 0;
};
