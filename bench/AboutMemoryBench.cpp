// The memory that opening the About box keeps: its resident size after 10,000 openings against
// that after the first 100, beside the same for a bare Qt dialog of the same size, as a baseline
// of what Qt itself keeps; on the platform the environment gives. Run on demand:
// `cmake --build build --target bench_about_memory && build/bin/bench_about_memory`.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "platform/look/Look.h"
#include "ui/AboutDlg.h"

namespace {

constexpr int kWarmUp = 100;
constexpr int kOpenings = 10000;
// What 10,000 openings may keep.
constexpr double kTargetMegabytes = 1.0;

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Closes the dialog once it has painted: an opening is a box the player has seen.
class CloseOnPaint final : public QObject {
public:
    explicit CloseOnPaint(QDialog& dialog) : m_dialog(dialog) { dialog.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_closing) {
            m_closing = true;
            QTimer::singleShot(0, &m_dialog, &QDialog::reject);
        }
        return false;
    }

private:
    QDialog& m_dialog;
    bool m_closing = false;
};

// Megabytes kept by the openings after the warm-up's.
double KeptByOpenings(const std::function<void()>& open)
{
    for (int i = 0; i < kWarmUp; ++i)
        open();
    const double before = ResidentMegabytes();
    for (int i = 0; i < kOpenings; ++i)
        open();
    return ResidentMegabytes() - before;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::LoadDialogFont();
    platform::EnableClassicStyle();
    const double about = KeptByOpenings([] {
        CAboutDlg dialog;
        CloseOnPaint closing(dialog);
        dialog.DoModal();
    });
    const double bare = KeptByOpenings([] {
        QDialog dialog;
        dialog.resize(350, 120);
        CloseOnPaint closing(dialog);
        dialog.exec();
    });
    std::printf("Memory kept by %d openings, on %s, after %d to warm up:\n", kOpenings,
                qPrintable(QGuiApplication::platformName()), kWarmUp);
    std::printf("  the About box:  %+.2f MB (target below %.0f MB: %s)\n", about, kTargetMegabytes,
                about < kTargetMegabytes ? "met" : "NOT MET");
    std::printf("  a bare dialog:  %+.2f MB\n", bare);
    return about < kTargetMegabytes ? 0 : 1;
}
