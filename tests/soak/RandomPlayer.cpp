// The random player's temperaments, choices and answers.
#include "RandomPlayer.h"

#include <numeric>
#include <vector>

#include "GameModel.h"
#include "game/Texts.h"

namespace {

struct Temperament {
    double buyChance;
    double jailPayChance;
    double builderChance;
    // Weights of the actions, in the order of ActionKind.
    std::array<int, 9> weights;
};

// A builder spends on shops and runs into debt, a trader mortgages and sells, a wanderer
// mostly throws and looks at squares.
constexpr Temperament kTemperaments[] = {
    {0.95, 0.3, 0.8, {30, 22, 2, 5, 3, 6, 25, 4, 5}},
    {0.75, 0.6, 0.3, {35, 20, 3, 5, 10, 12, 8, 6, 5}},
    {0.55, 0.8, 0.0, {50, 12, 4, 4, 4, 6, 8, 4, 8}},
};

}  // namespace

RandomPlayer::RandomPlayer(std::uint64_t seed, bool inWindow) : m_random(seed)
{
    const Temperament& temperament = kTemperaments[seed % std::size(kTemperaments)];
    m_buyChance = temperament.buyChance;
    m_jailPayChance = temperament.jailPayChance;
    m_builderChance = temperament.builderChance;
    m_weights = temperament.weights;
    if (!inWindow) {
        m_weights[static_cast<int>(ActionKind::ListKey)] = 0;
        m_weights[static_cast<int>(ActionKind::ClickSquare)] = 0;
    }
}

SoakAction RandomPlayer::NextAction(const GameModel& model)
{
    // After a row, the buttons in proportion to their weights; otherwise any action.
    constexpr auto kFirstButton = static_cast<std::size_t>(ActionKind::Sell);
    constexpr auto kLastButton = static_cast<std::size_t>(ActionKind::RemoveShop);
    std::array<int, 9> weights = m_weights;
    if (m_rowPicked && Chance(0.7)) {
        for (std::size_t kind = 0; kind < weights.size(); ++kind) {
            if (kind < kFirstButton || kind > kLastButton)
                weights[kind] = 0;
        }
    }
    int pick = Pick(std::accumulate(weights.begin(), weights.end(), 0));
    std::size_t kind = 0;
    while (pick >= weights[kind])
        pick -= weights[kind++];
    SoakAction action{static_cast<ActionKind>(kind), 0};
    const std::vector<int> owned = model.OwnedSquares();
    const int rows = static_cast<int>(owned.size());
    switch (action.kind) {
    case ActionKind::ClickRow:
        if (rows == 0) {
            action.kind = ActionKind::ClickListSpace;
            break;
        }
        action.arg = Pick(rows);
        if (Chance(m_builderChance)) {
            std::vector<int> buildable;
            for (int row = 0; row < rows; ++row) {
                if (model.RulesFor(owned[static_cast<std::size_t>(row)]).addShop)
                    buildable.push_back(row);
            }
            if (!buildable.empty())
                action.arg = buildable[static_cast<std::size_t>(Pick(static_cast<int>(buildable.size())))];
        }
        break;
    case ActionKind::ListKey: action.arg = Pick(4); break;
    case ActionKind::ClickSquare:
        // Half the time the player looks at a square of its own.
        action.arg = rows > 0 && Chance(0.5) ? owned[static_cast<std::size_t>(Pick(rows))] : Pick(40);
        break;
    default: break;
    }
    m_rowPicked = action.kind == ActionKind::ClickRow || action.kind == ActionKind::ListKey;
    return action;
}

bool RandomPlayer::AnswersYes(const std::string& caption)
{
    return Chance(caption == kBuyCaption ? m_buyChance : m_jailPayChance);
}

bool RandomPlayer::PressesThroughTheBus()
{
    // Rarely: the bus's clicks take a tenth of a second to come, and each time the soak waits
    // for them.
    return Chance(0.03);
}

int RandomPlayer::Pick(int count)
{
    return static_cast<int>(m_random() % static_cast<std::uint64_t>(count));
}

std::time_t RandomPlayer::ClockStep()
{
    const int roll = Pick(100);
    if (roll < 70)
        return 0;
    if (roll < 95)
        return 1;
    return 2 + Pick(3600);
}

bool RandomPlayer::Chance(double probability)
{
    return static_cast<double>(m_random() % 1'000'000) < probability * 1'000'000;
}
