// The rules engine alone, with a view that does nothing: throws per second, against the least a
// throw must do (draw two dice and write the line of the move).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "NullView.h"
#include "RatioReporter.h"
#include "game/Format.h"
#include "game/Game.h"
#include "game/Runtime.h"
#include "game/Texts.h"

namespace {

void RulesThrow(benchmark::State& state)
{
    NullView view;
    Game game(view, LibcRuntime());
    game.InitSquareTable();
    game.SetStartState();
    game.SeedRandom();
    for (auto _ : state)
        game.OnThrow();
    state.SetItemsProcessed(state.iterations());
}

void DiceAndMoveLine(benchmark::State& state)
{
    Runtime& runtime = LibcRuntime();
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
                reporter.Ratio("RulesThrow", "DiceAndMoveLine").c_str());
    return 0;
}
