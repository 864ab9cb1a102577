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
#include <memory>

#include "RatioReporter.h"
#include "game/Runtime.h"
#include "platform/Look.h"
#include "platform/MainWindow.h"
#include "res/templates/DialogIds.h"
#include "ui/ZalvoraDlg.h"

namespace {

// Dice that take player 1 round the board over squares that open no window, for ever:
// 0 -> 3 (tax) -> 10 -> 22 (tax) -> 30 (skipped turn) -> 0 (passing the start).
class RoundTheBoard final : public Runtime {
public:
    int Rand() override
    {
        static constexpr int faces[] = {1, 2, 3, 4, 6, 6, 4, 4, 5, 5};
        const int face = faces[m_next];
        m_next = (m_next + 1) % static_cast<int>(std::size(faces));
        return face - 1;  // rand() % 6 + 1 gives the face
    }
    void Srand(unsigned) override {}
    std::time_t Time() override { return 0; }

private:
    int m_next = 0;
};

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

struct Window {
    RoundTheBoard runtime;
    CZalvoraDlg dialog{runtime};
    QPushButton* throwButton = nullptr;
};

std::unique_ptr<Window> g_window;

// The click, then the event loop's turn that paints what the click changed.
void Throw()
{
    QTest::mouseClick(g_window->throwButton, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void ThrowThroughTheWindow(benchmark::State& state)
{
    for (auto _ : state)
        Throw();
}

void FullRepaint(benchmark::State& state)
{
    for (auto _ : state)
        g_window->dialog.repaint();
}

}  // namespace

BENCHMARK(ThrowThroughTheWindow)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullRepaint)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zalvora"));
    platform::LoadDialogFont();
    platform::EnableClassicStyle();
    platform::SetDialogBkColor(QColor(192, 220, 192), Qt::black);
    benchmark::Initialize(&argc, argv);

    g_window = std::make_unique<Window>();
    platform::SetMainWindow(&g_window->dialog);
    if (!g_window->dialog.Create()) {
        std::fprintf(stderr, "the main window could not be created\n");
        return 1;
    }
    g_window->dialog.show();
    if (!QTest::qWaitForWindowExposed(&g_window->dialog)) {
        std::fprintf(stderr, "the main window was never exposed\n");
        return 1;
    }
    g_window->throwButton = qobject_cast<QPushButton*>(g_window->dialog.GetDlgItem(idc::kThrowButton));

    // What is measured must include the painting: one throw, counted, must repaint the cash label.
    PaintCounter painted;
    g_window->dialog.GetDlgItem(idc::kCash1Label)->installEventFilter(&painted);
    for (int lap = 0; lap < 5; ++lap)
        Throw();
    g_window->dialog.GetDlgItem(idc::kCash1Label)->removeEventFilter(&painted);
    if (painted.count == 0) {
        std::fprintf(stderr, "a throw painted nothing: the benchmark would not measure the painting\n");
        return 1;
    }

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\nOn %s: %s\n", qPrintable(QGuiApplication::platformName()),
                reporter.Ratio("ThrowThroughTheWindow", "FullRepaint", 1, false).c_str());
    platform::SetMainWindow(nullptr);
    g_window.reset();
    return 0;
}
