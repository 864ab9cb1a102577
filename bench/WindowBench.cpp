// One throw through the real window, from the click until every label and picture it changed is
// painted, against one full repaint of the same window, with the log already 10, 1,000 and
// 10,000 lines long; on the platform the environment gives.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "RatioReporter.h"
#include "ScriptedRuntime.h"
#include "platform/look/Look.h"
#include "platform/dialogs/MainWindow.h"
#include "res/templates/DialogIds.h"
#include "ui/ZalvoraDlg.h"

namespace {

// Dice that take player 1 round the board over squares that open no window, for ever:
// 0 -> 3 (tax) -> 10 -> 22 (tax) -> 30 (skipped turn) -> 0 (passing the start).
constexpr std::pair<int, int> kRoundTheBoard[] = {{1, 2}, {3, 4}, {6, 6}, {4, 4}, {5, 5}};

// The log's lengths before the measured throws. The window starts with one line, its hint.
constexpr int kLogLengths[] = {10, 1000, 10000};

// Throws per repetition, some 160 lines of the log: few enough that the log stays near its
// length of the start, many enough to span several rounds of the board. Each repetition starts
// a fresh window, so that every one measures the same game.
constexpr int kThrowsPerRepetition = 100;
constexpr int kRepetitions = 40;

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

// The main window, started as the program starts it, and shown.
struct StartedWindow {
    StartedWindow()
    {
        platform::SetMainWindow(&dialog);
        started = dialog.Create();
        dialog.show();
        started = started && QTest::qWaitForWindowExposed(&dialog);
        throwButton = qobject_cast<QPushButton*>(dialog.GetDlgItem(idc::kThrowButton));
        log = qobject_cast<QListWidget*>(dialog.GetDlgItem(idc::kMessageList));
    }
    ~StartedWindow() { platform::SetMainWindow(nullptr); }

    // Lines of the kinds the round of the board writes, through the view's own log call, until
    // the log holds lines in all; then the event loop's turn that paints them, so that no throw
    // measured pays for it.
    void FillLog(int lines)
    {
        char text[160];
        for (int i = log->count(); i < lines; ++i) {
            if (i % 3 == 2)
                std::snprintf(text, sizeof text, "Вы заплатили 5%% налог в сумме $%d с ваших $%d владений", i % 97, i);
            else
                std::snprintf(text, sizeof text, "Вы двигаетесь на %d позиций", 2 + i % 11);
            dialog.AddMessage(text);
        }
        QCoreApplication::processEvents();
    }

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
    QListWidget* log = nullptr;
    bool started = false;
};

void ThrowThroughTheWindow(benchmark::State& state, int logLines)
{
    StartedWindow window;
    window.FillLog(logLines);
    for (auto _ : state)
        window.Throw();
}

// The same window, its log as long, half-way through the throws measured above, repainted whole.
void FullRepaint(benchmark::State& state, int logLines)
{
    StartedWindow window;
    window.FillLog(logLines);
    for (int i = 0; i < kThrowsPerRepetition / 2; ++i)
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

// The spread of the repetitions, beside Google Benchmark's mean, median and deviation.
double Fastest(const std::vector<double>& times)
{
    return times.empty() ? 0 : *std::min_element(times.begin(), times.end());
}

double Slowest(const std::vector<double>& times)
{
    return times.empty() ? 0 : *std::max_element(times.begin(), times.end());
}

std::string ThrowName(int logLines)
{
    return "ThrowAt" + std::to_string(logLines) + "Lines";
}

std::string RepaintName(int logLines)
{
    return "FullRepaintAt" + std::to_string(logLines) + "Lines";
}

void Register(const std::string& name, void (*measure)(benchmark::State&, int), int logLines)
{
    benchmark::RegisterBenchmark(name.c_str(), measure, logLines)
        ->Iterations(kThrowsPerRepetition)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Fastest)
        ->ComputeStatistics("max", Slowest)
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Qt takes the whole locale of the environment; Google Benchmark reads its own times
    // ("0.5s") with the C library's numbers, which a Russian desk writes with a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Zalvora"));
    platform::LoadDialogFont();
    platform::EnableClassicStyle();
    platform::SetDialogBkColor(QColor(192, 220, 192), Qt::black);
    for (const int lines : kLogLengths) {
        Register(ThrowName(lines), ThrowThroughTheWindow, lines);
        Register(RepaintName(lines), FullRepaint, lines);
    }
    // The repetitions of all the measures take turns in a random order, so that a change in the
    // machine's load falls on the throws and the repaints alike.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (!ThrowsPaint()) {
        std::fprintf(stderr, "the window did not start, or its throws painted nothing\n");
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // A throw against a full repaint of the same window, for the record; on an X server, a throw
    // with the longest log must take at most a tenth of a frame at 60 Hz.
    const bool onX = QGuiApplication::platformName() == QLatin1String("xcb");
    std::printf("\nOn %s, over %d throws from each log length, the medians of %d repetitions:\n",
                qPrintable(QGuiApplication::platformName()), kThrowsPerRepetition, kRepetitions);
    for (const int lines : kLogLengths)
        std::printf("%s\n", reporter.Ratio(ThrowName(lines), RepaintName(lines)).c_str());
    const int longest = kLogLengths[std::size(kLogLengths) - 1];
    const double seconds = reporter.SecondsOf(ThrowName(longest));
    constexpr double kTenthOfAFrame = 1.0 / 60 / 10;
    if (seconds <= 0) {
        std::printf("%s: not measured\n", ThrowName(longest).c_str());
    } else if (onX) {
        std::printf("%s = %.0f µs (target at most a tenth of a 60 Hz frame, %.0f µs: %s)\n", ThrowName(longest).c_str(),
                    seconds * 1e6, kTenthOfAFrame * 1e6, seconds <= kTenthOfAFrame ? "met" : "not met");
    } else {
        std::printf("%s = %.0f µs\n", ThrowName(longest).c_str(), seconds * 1e6);
    }
    return 0;
}
