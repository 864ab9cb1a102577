// The rules engine alone, with a view that does nothing: throws per second, against the least a
// throw must do (draw two dice and write the line of the move).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "RatioReporter.h"
#include "game/Format.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "game/Runtime.h"
#include "game/Texts.h"

namespace {

// Shows nothing and declines every offer, so that the game goes on for ever without running
// into debt: the throws meet every kind of square, jail included.
class NullView final : public GameView {
public:
    void AddMessage(const std::string&) override {}
    void UpdateMoneyLabels(const MoneyLabels&) override {}
    bool AskYesNo(const std::string&, const std::string&, QuestionIcon) override { return false; }
    void ShowNotice(const std::string&, const std::string&, NoticeIcon) override {}
    void ShowDice(std::uint8_t, std::uint8_t) override {}
    void MoveChip(std::uint8_t, std::uint8_t) override {}
    void UpdateShopMarker(std::uint8_t, int) override {}
    void HideShopMarker(std::uint8_t) override {}
    void FillHoldingsList(const std::vector<HoldingsRow>&) override {}
    std::optional<std::string> SelectedRowText() const override { return std::nullopt; }
    void UpdateHoldingsButtons(const ButtonStates&) override {}
    Card ShowCard(const CardShowing& card) override { return card.draw(); }
};

void RulesThrow(benchmark::State& state)
{
    NullView view;
    Game game(view, CRuntime());
    game.InitSquareTable();
    game.SetStartState();
    game.SeedRandom();
    for (auto _ : state)
        game.OnThrow();
    state.SetItemsProcessed(state.iterations());
}

void DiceAndMoveLine(benchmark::State& state)
{
    Runtime& runtime = CRuntime();
    for (auto _ : state) {
        const int first = runtime.Rand() % 6 + 1;
        const int second = runtime.Rand() % 6 + 1;
        std::string line = Format(kMoveFormat, first + second);
        benchmark::DoNotOptimize(line);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(RulesThrow)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(DiceAndMoveLine)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double seconds = reporter.SecondsOf("RulesThrow");
    std::printf("\nThe rules with a null view: %.3g throws per second; %s\n", seconds > 0 ? 1 / seconds : 0.0,
                reporter.Ratio("RulesThrow", "DiceAndMoveLine", 0, false).c_str());
    return 0;
}
