// The About box's link on hostile desktops: symlinked applications folders, entries swapped for
// FIFOs, entries whose Exec line multiplies itself, a query that answers without end and a program
// named by a relative path. Each gives its answer within a deadline, the window answering meanwhile.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <csignal>
#include <sys/stat.h>
#include <thread>

#include "FakeDesktop.h"
#include "ModalScript.h"
#include "WindowMouse.h"
#include "ui/AboutDlg.h"
#include "ui/HyperLink.h"

namespace {

namespace fs = std::filesystem;

// Ends the whole test program when a case outlives its deadline: a window whose thread is stuck
// cannot fail a test on its own.
class Deadline {
public:
    Deadline(std::string what, std::chrono::seconds limit)
        : m_watch([this, what = std::move(what), limit] {
            std::unique_lock lock(m_mutex);
            if (!m_ended.wait_for(lock, limit, [this] { return m_done; })) {
                std::fprintf(stderr, "%s: no answer within %lld s\n", what.c_str(), static_cast<long long>(limit.count()));
                std::_Exit(1);
            }
        })
    {
    }
    ~Deadline()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_one();
        m_watch.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_watch;
};

// The longest the event loop went without turning while it ran.
class LoopWatch {
public:
    LoopWatch()
    {
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_sinceTick.restart());
        });
        m_sinceTick.start();
        m_tick.start(10);
    }
    qint64 LongestGapMs() const { return m_longest; }

private:
    QTimer m_tick;
    QElapsedTimer m_sinceTick;
    qint64 m_longest = 0;
};

constexpr const char* kNoAssociation =
    "Unable to open hyperlink:\n\nThere is no application associated\nwith the given filename extension.";
constexpr const char* kPathNotFound = "Unable to open hyperlink:\n\nThe specified path was not found.";

// A desktop whose opener fails, so that the link falls back to the default web page handler,
// which the case makes hostile.
struct HostileCase {
    const char* name;
    std::function<void(FakeDesktop&)> make;
    const char* message;  // of the error box the click ends in
};

void PrintTo(const HostileCase& c, std::ostream* out)
{
    *out << c.name;
}

// An entry within the size cap whose Exec line repeats a code 100,000 times: %c and %k inside one
// word, %i as words of their own.
std::string AmplifyingEntry(const std::string& code, const std::string& name, const std::string& icon)
{
    std::string exec = "run";
    for (int i = 0; i < 100000; ++i)
        exec += code == "%i" ? " %i" : code;
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nIcon=" + icon + "\nExec=" + exec + " %u\n";
}

void WebHandlerIs(FakeDesktop& desktop, const std::string& id)
{
    desktop.AddProgram("xdg-open", "exit 4");
    desktop.AddProgram("xdg-mime", "echo '" + id + "'");
}

// The default web page handler's entry, of the keys given, naming a browser that is there.
void EntryThatNamesABrowser(FakeDesktop& desktop, const std::string& keys)
{
    const std::string browser = desktop.AddRecorder("browser", "ran");
    desktop.AddDesktopFile("web.desktop", "[Desktop Entry]\n" + keys + "Exec=" + browser + " %u\n");
    WebHandlerIs(desktop, "web.desktop");
}

class HyperLinkHostileTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HyperLinkHostileTest, ClickEndsInItsErrorBoxWhileTheWindowAnswers)
{
    const QString currentFolder = QDir::currentPath();  // a case may change it
    FakeDesktop desktop;
    GetParam().make(desktop);
    const Deadline deadline(GetParam().name, std::chrono::seconds(20));
    CAboutDlg about;
    std::unique_ptr<LoopWatch> watch;
    QElapsedTimer sinceClick;
    qint64 boxAfterMs = -1;
    QString message;
    ModalScript script;
    script
        .Then([&](QWidget*) {
            watch = std::make_unique<LoopWatch>();
            sinceClick.start();
            windowmouse::Click(&about.m_homePageLink, Qt::LeftButton, {}, QPoint(2, 2));
        })
        .Then([&](QWidget* modal) {
            boxAfterMs = sinceClick.elapsed();
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            message = box->text();
            box->button(QMessageBox::Ok)->click();
        })
        .Then(ModalScript::Key(Qt::Key_Escape));
    script.RunModal(about);
    EXPECT_EQ(message, QString::fromUtf8(GetParam().message));
    EXPECT_GE(boxAfterMs, 0);
    EXPECT_LT(boxAfterMs, 5000);
    ASSERT_TRUE(watch);
    EXPECT_LT(watch->LongestGapMs(), 1000) << "the window stopped answering";
    QDir::setCurrent(currentFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, HyperLinkHostileTest,
    ::testing::Values(
        // Two links to the folder itself: every dash of the id could be either, 2^40 readings.
        HostileCase{"SymlinkTree",
                    [](FakeDesktop& desktop) {
                        const fs::path folder = desktop.Path("home/applications");
                        fs::create_symlink(".", folder / "a");
                        fs::create_symlink(".", folder / "a-a");
                        std::string id;
                        for (int i = 0; i < 40; ++i)
                            id += "a-";
                        WebHandlerIs(desktop, id + "x.desktop");
                    },
                    kNoAssociation},
        // A tree 500 folders deep whose every folder offers dozens of readings of a 1,023-byte id
        // as symlinks out to /etc: each costs its own resolution, however long the path to it.
        HostileCase{"DeepSymlinksOut",
                    [](FakeDesktop& desktop) {
                        std::string id;
                        for (int i = 0; i < 511; ++i)
                            id += "a-";
                        fs::path folder = desktop.Path("home/applications");
                        for (int depth = 0; depth < 500; ++depth) {
                            std::string name = "a";
                            for (int links = 0; links < 37; ++links) {
                                name += "-a";
                                fs::create_symlink("/etc", folder / name);
                            }
                            folder /= "a";
                            fs::create_directory(folder);
                        }
                        WebHandlerIs(desktop, id + "x");
                    },
                    kNoAssociation},
        // Linked out of the data folders, an entry is not read.
        HostileCase{"EntryLinkedOutside",
                    [](FakeDesktop& desktop) {
                        const std::string outside = desktop.AddFile(
                            "elsewhere/web.desktop", "[Desktop Entry]\nType=Application\nExec=/bin/true %u\n", false);
                        fs::create_symlink(outside, fs::path(desktop.Path("home/applications")) / "web.desktop");
                        WebHandlerIs(desktop, "web.desktop");
                    },
                    kNoAssociation},
        // An entry swapped for a FIFO that no one writes to: opened without waiting, and refused.
        HostileCase{"FifoEntry",
                    [](FakeDesktop& desktop) {
                        ASSERT_EQ(mkfifo(desktop.Path("home/applications/web.desktop").c_str(), 0600), 0);
                        WebHandlerIs(desktop, "web.desktop");
                    },
                    kNoAssociation},
        HostileCase{"AmplifyingName",
                    [](FakeDesktop& desktop) {
                        desktop.AddDesktopFile("web.desktop", AmplifyingEntry("%c", std::string(700000, 'n'), "web"));
                        WebHandlerIs(desktop, "web.desktop");
                    },
                    kNoAssociation},
        HostileCase{"AmplifyingIcon",
                    [](FakeDesktop& desktop) {
                        desktop.AddDesktopFile("web.desktop", AmplifyingEntry("%i", "Web", std::string(300000, 'i')));
                        WebHandlerIs(desktop, "web.desktop");
                    },
                    kNoAssociation},
        HostileCase{"AmplifyingPath",
                    [](FakeDesktop& desktop) {
                        desktop.AddDesktopFile("web.desktop", AmplifyingEntry("%k", "Web", "web"));
                        WebHandlerIs(desktop, "web.desktop");
                    },
                    kNoAssociation},
        // Entries that the format says are no application the game can start: the browser they
        // name is there, but the fallback fails with the opener's error.
        HostileCase{"HiddenEntry",
                    [](FakeDesktop& desktop) { EntryThatNamesABrowser(desktop, "Type=Application\nHidden=true\n"); },
                    kNoAssociation},
        HostileCase{"LinkEntry", [](FakeDesktop& desktop) { EntryThatNamesABrowser(desktop, "Type=Link\n"); },
                    kNoAssociation},
        HostileCase{"TerminalEntry",
                    [](FakeDesktop& desktop) { EntryThatNamesABrowser(desktop, "Type=Application\nTerminal=true\n"); },
                    kNoAssociation},
        HostileCase{"MissingTryExec",
                    [](FakeDesktop& desktop) {
                        EntryThatNamesABrowser(desktop, "Type=Application\nTryExec=no-such-browser\n");
                    },
                    kNoAssociation},
        // A query that answers a line of 200 MB: read no further than the longest id.
        HostileCase{"HugeQueryAnswer",
                    [](FakeDesktop& desktop) {
                        desktop.AddProgram("xdg-open", "exit 4");
                        desktop.AddProgram("xdg-mime", "/usr/bin/head -c 200000000 /dev/zero | /usr/bin/tr '\\0' a");
                    },
                    kNoAssociation},
        // A program by a relative path would run from the current folder, which holds one of that name.
        HostileCase{"RelativeProgram",
                    [](FakeDesktop& desktop) {
                        desktop.AddRecorder("browser", "ran");
                        desktop.AddDesktopFile("web.desktop", "[Desktop Entry]\nType=Application\nExec=bin/browser %u\n");
                        WebHandlerIs(desktop, "web.desktop");
                        QDir::setCurrent(QString::fromStdString(desktop.Path(".")));
                    },
                    kPathNotFound}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// An opener that never ends and keeps helpers of its own busy, as xdg-open does over a tree of
// symlink loops: clicked twenty times, the link has one opener running, and the window answers.
TEST(HyperLinkOpenerTest, ClicksWhileTheLinksOpenerRunsStartNoSecondOne)
{
    FakeDesktop desktop;
    const std::string starts = desktop.Path("starts");
    desktop.AddProgram("xdg-open", "echo $$ >> '" + starts + "'\n"
                                   "while :; do /bin/sleep 0.05; done");
    const Deadline deadline("the opener that never ends", std::chrono::seconds(30));
    CAboutDlg about;
    std::unique_ptr<LoopWatch> watch;
    bool visited = false;
    ModalScript script;
    script.Then([&](QWidget* shown) {
        watch = std::make_unique<LoopWatch>();
        for (int i = 0; i < 20; ++i) {
            windowmouse::Click(&about.m_homePageLink, Qt::LeftButton, {}, QPoint(2, 2));
            QTest::qWait(i == 0 ? 6000 : 50);  // the first past the opener's patience
        }
        visited = about.m_homePageLink.OnCtlColor() == QColor(85, 26, 139);
        shown->close();
    });
    script.RunModal(about);
    ASSERT_EQ(script.Seen().size(), 1u) << "a box came";
    EXPECT_TRUE(visited) << "an opener still running has started what opens the target";
    const QStringList opened = desktop.ReadLines("starts");
    EXPECT_EQ(opened.size(), 1);
    ASSERT_TRUE(watch);
    EXPECT_LT(watch->LongestGapMs(), 1000) << "the window stopped answering";
    // The opener is the player's and runs on; here it is the test's to end.
    for (const QString& pid : opened)
        ::kill(-pid.toInt(), SIGKILL);
}

// A loop renames a FIFO and an entry over each other while the link is opened again and again:
// each open answers, whichever it met.
TEST(HyperLinkSwapTest, EachOpenAnswersWhileAFifoAndAnEntrySwapPlaces)
{
    FakeDesktop desktop;
    const std::string browser = desktop.AddRecorder("browser", "ran");
    WebHandlerIs(desktop, "web.desktop");
    const std::string entry = desktop.Path("home/applications/web.desktop");
    const std::string fifo = desktop.Path("swap.fifo");
    const std::string file = desktop.Path("swap.file");
    std::atomic<bool> stop = false;
    std::thread swapper([&] {
        while (!stop) {
            mkfifo(fifo.c_str(), 0600);
            std::rename(fifo.c_str(), entry.c_str());
            if (FILE* out = std::fopen(file.c_str(), "w")) {
                std::fprintf(out, "[Desktop Entry]\nType=Application\nExec=%s %%u\n", browser.c_str());
                std::fclose(out);
            }
            std::rename(file.c_str(), entry.c_str());
        }
    });
    const Deadline deadline("the swapped entry", std::chrono::seconds(30));
    int answered = 0;
    for (int i = 0; i < 10; ++i) {
        bool done = false;
        CHyperLink::OpenUrl("http://www.example.org/", [&done](std::intptr_t) { done = true; });
        answered += QTest::qWaitFor([&done] { return done; }, 5000) ? 1 : 0;
    }
    stop = true;
    swapper.join();
    EXPECT_EQ(answered, 10);
}

}  // namespace
