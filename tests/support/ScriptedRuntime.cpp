// The scripted generator and clock, and their record of draws.
#include "ScriptedRuntime.h"

#include <gtest/gtest.h>

ScriptedRuntime::~ScriptedRuntime()
{
    EXPECT_TRUE(m_script.empty()) << m_script.size() << " scripted rand() value(s) never drawn";
}

void ScriptedRuntime::QueueDice(int first, int second)
{
    QueueRand(6 * 1000 + first - 1);
    QueueRand(6 * 2000 + second - 1);
}

void ScriptedRuntime::QueueCard(int index)
{
    QueueRand(10 * 3000 + index);
}

void ScriptedRuntime::QueueRand(int value)
{
    m_script.push_back(value);
}

std::vector<std::string> ScriptedRuntime::Events() const
{
    std::vector<std::string> events;
    for (const RuntimeDraw& draw : m_draws)
        events.push_back(draw.reseed ? "Srand(" + std::to_string(draw.value) + ")" : "Rand");
    return events;
}

std::vector<RuntimeDraw> ScriptedRuntime::TakeDraws()
{
    std::vector<RuntimeDraw> draws(m_draws.begin() + static_cast<std::ptrdiff_t>(m_drawsTaken), m_draws.end());
    m_drawsTaken = m_draws.size();
    return draws;
}

int ScriptedRuntime::Rand()
{
    int value = 0;
    if (!m_script.empty()) {
        value = m_script.front();
        m_script.pop_front();
    } else if (m_followSeed) {
        m_next = m_next * 1103515245u + 12345u;
        value = static_cast<int>(m_next / 65536u % 32768u);
    } else {
        ADD_FAILURE() << "unscripted rand()";
    }
    m_draws.push_back({false, static_cast<unsigned>(value)});
    return value;
}

void ScriptedRuntime::Srand(unsigned seed)
{
    m_draws.push_back({true, seed});
    m_seeds.push_back(seed);
    m_next = seed;
}
