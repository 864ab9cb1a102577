// The soak's generator, clock and record of draws.
#include "SoakRuntime.h"

#include <utility>

// Rand and Srand share one generator state and append to one record, which TakeDraws hands over
// and empties, so that each action can be matched with its own draws.
SoakRuntime::SoakRuntime(std::time_t start) : m_now(start) {}

int SoakRuntime::Rand()
{
    m_next = m_next * 1103515245u + 12345u;
    // Gives 0 to 32767; after Srand(1) the first value is 16838.
    const unsigned value = m_next / 65536u % 32768u;
    m_draws.push_back({false, value});
    return static_cast<int>(value);
}

void SoakRuntime::Srand(unsigned seed)
{
    m_next = seed;
    m_draws.push_back({true, seed});
}

std::time_t SoakRuntime::Time()
{
    return m_now;
}

void SoakRuntime::AdvanceClock(std::time_t seconds)
{
    m_now += seconds;
}

std::vector<RuntimeDraw> SoakRuntime::TakeDraws()
{
    return std::exchange(m_draws, {});
}
