// Start-up to the first painted frame, and peak memory: the game's window against two floors, a
// bare Qt 6 dialog of the same size and a dialog of text (the same size, what any dialog of text
// needs, the window's standard controls), each started as a process of its own, many times,
// taking turns, on the platform the environment gives (QT_QPA_PLATFORM, or a display), whose
// name, given, chooses the targets, with or without an accessibility bus. Writes Markdown tables.
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "AccessibilityBus.h"
#include "ChildProcess.h"
#include "StartupStatistics.h"

namespace {

constexpr int kProbeTimeoutMs = 30'000;
// An application's bridge registers before its process ends, and the bus hands the call to the
// monitor before it answers the application: what is not there soon after the end never comes.
constexpr int kRegistrationWaitMs = 2'000;

// The targets of one platform: each ratio of the game's median to a floor's, or none.
struct PlatformTargets {
    const char* key;
    const char* name;
    // Whether Qt's platform plugin has an accessibility bridge to the bus (offscreen has none).
    bool accessibilityBridge;
    std::optional<double> timeToBare;
    std::optional<double> timeToText;
    std::optional<double> memoryToText;
    std::optional<double> memoryToBare;
};

// The game starts within the time and nearly the memory of a dialog of text; the bare dialog's
// ratios are reported alone.
const PlatformTargets kPlatforms[] = {
    {"offscreen", "the offscreen platform", false, std::nullopt, 1.0, 1.02, std::nullopt},
    {"xvfb", "Xvfb", true, std::nullopt, 1.0, 1.02, std::nullopt},
};

const PlatformTargets* FindPlatform(const std::string& key)
{
    for (const PlatformTargets& platform : kPlatforms) {
        if (key == platform.key)
            return &platform;
    }
    return nullptr;
}

// What the accessibility bridge reads to build its tree and register, whatever the desktop says.
constexpr const char* kAccessibilityOn = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1";
// Without the bus, nothing that could lead Qt to one is passed on.
const std::vector<std::string> kBusVariables = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "AT_SPI_BUS_ADDRESS",
                                                "DBUS_SESSION_BUS_ADDRESS"};

struct Sample {
    double firstFrameMs = 0;
    double peakKiB = 0;
    std::string size;
};

struct Subject {
    const char* name;
    std::string path;
    ChildEnvironment environment;
    std::vector<Sample> samples;
};

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Runs one probe to its end; its output line gives the first frame, wait4 its peak memory.
// The probe starts as a copy of the harness, whose own peak (a few MiB) is below any probe's.
std::optional<Sample> RunProbe(const Subject& subject, std::string& error)
{
    ChildEnvironment environment = subject.environment;
    environment.add.push_back("ZALVORA_BENCH_SPAWNED_NS=" + std::to_string(MonotonicNs()));
    ChildProcess child({subject.path}, environment);
    if (!child.Started()) {
        error = child.Error();
        return std::nullopt;
    }
    // The output ends when the probe does; a probe that never closes its window is killed.
    std::string output;
    const bool ended = child.ReadInto(output, kProbeTimeoutMs) == ChildProcess::Read::OutputEnded;
    if (!ended)
        child.Signal(SIGKILL);
    const ChildProcess::End end = child.Wait();

    long long ns = -1;
    char size[64] = {};
    if (std::sscanf(output.c_str(), "first-frame-ns %lld size %63s", &ns, size) != 2 || ns < 0) {
        error = subject.path + " reported no first frame: \"" + output + "\"";
        return std::nullopt;
    }
    if (!WIFEXITED(end.status) || WEXITSTATUS(end.status) != 0) {
        error = subject.path + " did not end normally";
        return std::nullopt;
    }
    return Sample{static_cast<double>(ns) / 1e6, static_cast<double>(end.usage.ru_maxrss), size};  // KiB on Linux
}

std::vector<double> Times(const Subject& subject)
{
    std::vector<double> values;
    for (const Sample& sample : subject.samples)
        values.push_back(sample.firstFrameMs);
    return values;
}

std::vector<double> Memory(const Subject& subject)
{
    std::vector<double> values;
    for (const Sample& sample : subject.samples)
        values.push_back(sample.peakKiB);
    return values;
}

void PrintSubject(const Subject& subject)
{
    const Spread time = SpreadOf(Times(subject));
    const Spread memory = SpreadOf(Memory(subject));
    std::printf("| %s | %.1f ms | %.1f–%.1f | %.1f–%.1f | %.0f KiB | %.0f–%.0f | %.0f–%.0f |\n", subject.name,
                time.median, time.lowerQuartile, time.upperQuartile, time.min, time.max, memory.median,
                memory.lowerQuartile, memory.upperQuartile, memory.min, memory.max);
}

// A ratio is decided as it is shown, to two places.
bool Meets(double ratio, double target)
{
    return std::lround(ratio * 100) <= std::lround(target * 100);
}

void PrintRatio(const char* name, const std::vector<double>& game, const std::vector<double>& floor,
                std::optional<double> target)
{
    const double ofMedians = SpreadOf(game).median / SpreadOf(floor).median;
    const Spread pairs = SpreadOf(PairRatios(game, floor));
    std::printf("| %s | %.2f× | %.2f× (%.2f–%.2f×) | ", name, ofMedians, pairs.median, pairs.lowerQuartile,
                pairs.upperQuartile);
    if (target)
        std::printf("≤ %.2f× | %s |\n", *target, Meets(ofMedians, *target) ? "met" : "not met");
    else
        std::printf("none | |\n");
}

int Usage(const char* program)
{
    std::fprintf(stderr,
                 "usage: %s <offscreen|xvfb> <plain|bus> <game probe> <bare dialog probe> <text dialog probe> [runs]\n"
                 "  bus: the harness starts an accessibility bus on the session bus it runs in\n"
                 "       (dbus-run-session -- %s ...), and the probes run with Qt's accessibility on\n",
                 program, program);
    return 2;
}

using Subjects = std::array<Subject, 3>;  // the game first, then the bare dialog and the text dialog

// One run of each, so that all start from a warm file cache; the game's gives its window's size,
// which the floors take. With a watch on the bus, the subjects that registered on it.
std::optional<std::vector<const char*>> WarmUp(Subjects& subjects, RegistrationWatch* watch,
                                               const PlatformTargets& platform, std::string& size, std::string& error)
{
    std::vector<const char*> registered;
    for (Subject& subject : subjects) {
        const std::optional<Sample> warm = RunProbe(subject, error);
        if (!warm)
            return std::nullopt;
        if (&subject == &subjects[0]) {
            size = warm->size;
            for (Subject& floor : subjects) {
                if (&floor != &subjects[0])
                    floor.environment.add.push_back("ZALVORA_BENCH_SIZE=" + size);
            }
        }
        if (watch != nullptr && watch->Registered(kRegistrationWaitMs)) {
            registered.push_back(subject.name);
        } else if (watch != nullptr && platform.accessibilityBridge) {
            error = std::string("with the accessibility bus on, the ") + subject.name +
                    " did not register with its registry";
            return std::nullopt;
        }
    }
    return registered;
}

// The runs, each round starting with the next subject, so that none always follows the same one.
bool TakeTurns(Subjects& subjects, int runs, const std::string& size, std::string& error)
{
    for (int run = 0; run < runs; ++run) {
        for (std::size_t turn = 0; turn < subjects.size(); ++turn) {
            Subject& subject = subjects[(static_cast<std::size_t>(run) + turn) % subjects.size()];
            std::optional<Sample> sample = RunProbe(subject, error);
            if (!sample)
                return false;
            if (sample->size != size) {
                error = std::string("the ") + subject.name + "'s window is " + sample->size + ", the game's " + size;
                return false;
            }
            subject.samples.push_back(std::move(*sample));
        }
    }
    return true;
}

void PrintReport(const Subjects& subjects, const PlatformTargets& platform, bool bus,
                 const std::vector<const char*>& registered, const std::string& size, int runs)
{
    std::printf("Start-up on %s, %s, window %s: %d runs of each, taking turns, after one of each to warm up.\n\n",
                platform.name, bus ? "with the accessibility bus" : "without an accessibility bus", size.c_str(),
                runs);
    if (bus && !registered.empty()) {
        std::printf("Registered on the accessibility bus (its Embed call to the registry seen): ");
        for (std::size_t i = 0; i < registered.size(); ++i)
            std::printf("%s%s", i == 0 ? "" : ", ", registered[i]);
        std::printf(".\n\n");
    }
    if (bus && registered.empty())
        std::printf("No subject registered on the accessibility bus: Qt's platform here has no accessibility "
                    "bridge, and these runs differ from those without the bus only by the bus running.\n\n");
    std::printf("| subject | first painted frame, median | quartiles | range | peak memory, median | quartiles "
                "| range |\n|---|---|---|---|---|---|---|\n");
    for (const Subject& subject : subjects)
        PrintSubject(subject);
    const Subject& game = subjects[0];
    const Subject& bare = subjects[1];
    const Subject& text = subjects[2];
    std::printf("\n| ratio | of the medians | of each round's pair: median (quartiles) | target | |\n"
                "|---|---|---|---|---|\n");
    PrintRatio("game / bare dialog, time", Times(game), Times(bare), platform.timeToBare);
    PrintRatio("game / text dialog, time", Times(game), Times(text), platform.timeToText);
    PrintRatio("game / text dialog, memory", Memory(game), Memory(text), platform.memoryToText);
    PrintRatio("game / bare dialog, memory", Memory(game), Memory(bare), platform.memoryToBare);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 6)
        return Usage(argv[0]);
    const PlatformTargets* platform = FindPlatform(argv[1]);
    const std::string mode = argv[2];
    if (platform == nullptr || (mode != "plain" && mode != "bus"))
        return Usage(argv[0]);
    const bool bus = mode == "bus";
    const int runs = argc > 6 ? std::max(1, std::atoi(argv[6])) : 21;

    // The bus, when there is one, lasts until the end of the run; the watch on it, only while
    // the subjects warm up.
    std::optional<AccessibilityBus> accessibilityBus;
    std::optional<RegistrationWatch> watch;
    if (bus) {
        accessibilityBus.emplace();
        if (!accessibilityBus->Error().empty()) {
            std::fprintf(stderr, "%s\n", accessibilityBus->Error().c_str());
            return 1;
        }
        watch.emplace(accessibilityBus->Address());
        if (!watch->Error().empty()) {
            std::fprintf(stderr, "%s\n", watch->Error().c_str());
            return 1;
        }
    }
    const ChildEnvironment modeEnvironment = bus ? ChildEnvironment{{kAccessibilityOn}, {}}
                                                 : ChildEnvironment{{}, kBusVariables};
    Subjects subjects = {{
        {"game window", argv[3], modeEnvironment, {}},
        {"bare Qt dialog", argv[4], modeEnvironment, {}},
        {"text dialog", argv[5], modeEnvironment, {}},
    }};

    std::string error;
    std::string size;
    const std::optional<std::vector<const char*>> registered =
        WarmUp(subjects, watch ? &*watch : nullptr, *platform, size, error);
    watch.reset();
    if (!registered || !TakeTurns(subjects, runs, size, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    PrintReport(subjects, *platform, bus, *registered, size, runs);
    return 0;
}
