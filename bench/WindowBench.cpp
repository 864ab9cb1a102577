// One throw through the real window, from the click until every label and picture it changed is
// painted, against one full repaint of the window; on the platform the environment gives.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <iterator>
#include <utility>

#include "RatioReporter.h"
#include "ScriptedRuntime.h"
#include "platform/Look.h"
#include "platform/MainWindow.h"
#include "res/templates/DialogIds.h"
#include "ui/ZalvoraDlg.h"

namespace {

// Dice that take player 1 round the board over squares that open no window, for ever:
// 0 -> 3 (tax) -> 10 -> 22 (tax) -> 30 (skipped turn) -> 0 (passing the start).
constexpr std::pair<int, int> kRoundTheBoard[] = {{1, 2}, {3, 4}, {6, 6}, {4, 4}, {5, 5}};

// Counts the paint events that a widget receives.
class PaintCounter final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// Throws per measured game: a long game, its log some 600 lines at the end. Each repetition
// starts a fresh window, so that every one measures the same game.
constexpr int kThrowsPerGame = 300;

// The main window, started as the program starts it, and shown.
struct StartedWindow {
    StartedWindow()
    {
        platform::SetMainWindow(&dialog);
        started = dialog.Create();
        dialog.show();
        started = started && QTest::qWaitForWindowExposed(&dialog);
        throwButton = qobject_cast<QPushButton*>(dialog.GetDlgItem(idc::kThrowButton));
    }
    ~StartedWindow() { platform::SetMainWindow(nullptr); }

    // The click, then the event loop's turn that paints what the click changed. A throw draws
    // its two dice and nothing else on this route.
    void Throw()
    {
        const auto [first, second] = kRoundTheBoard[lap];
        lap = (lap + 1) % std::size(kRoundTheBoard);
        runtime.QueueDice(first, second);
        QTest::mouseClick(throwButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    ScriptedRuntime runtime;
    std::size_t lap = 0;
    CZalvoraDlg dialog{runtime};
    QPushButton* throwButton = nullptr;
    bool started = false;
};

void ThrowThroughTheWindow(benchmark::State& state)
{
    StartedWindow window;
    for (auto _ : state)
        window.Throw();
}

// The same window half-way through the game, repainted whole.
void FullRepaint(benchmark::State& state)
{
    StartedWindow window;
    for (int i = 0; i < kThrowsPerGame / 2; ++i)
        window.Throw();
    for (auto _ : state)
        window.dialog.repaint();
}

// What is measured must include the painting: the throws of a short game must repaint the cash
// label.
bool ThrowsPaint()
{
    StartedWindow window;
    if (!window.started)
        return false;
    PaintCounter painted;
    QWidget* cash = window.dialog.GetDlgItem(idc::kCash1Label);
    cash->installEventFilter(&painted);
    for (int lap = 0; lap < 5; ++lap)
        window.Throw();
    cash->removeEventFilter(&painted);
    return painted.count > 0;
}

}  // namespace

BENCHMARK(ThrowThroughTheWindow)->Iterations(kThrowsPerGame)->Repetitions(9)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FullRepaint)->Iterations(kThrowsPerGame)->Repetitions(9)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zalvora"));
    platform::LoadDialogFont();
    platform::EnableClassicStyle();
    platform::SetDialogBkColor(QColor(192, 220, 192), Qt::black);
    benchmark::Initialize(&argc, argv);
    if (!ThrowsPaint()) {
        std::fprintf(stderr, "the window did not start, or its throws painted nothing\n");
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\nOn %s, over games of %d throws: %s\n", qPrintable(QGuiApplication::platformName()), kThrowsPerGame,
                reporter.Ratio("ThrowThroughTheWindow", "FullRepaint", 1, false).c_str());
    return 0;
}
