// Start-up to the first painted frame, and peak memory: the game's window against a bare Qt 6
// dialog of the same size, each started as a process of its own, many times, taking turns, on
// the platform the environment gives (QT_QPA_PLATFORM, or a display). Writes a Markdown table.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kProbeTimeoutMs = 30'000;
constexpr double kTimeTarget = 1.2;
constexpr double kMemoryTarget = 1.2;

struct Sample {
    double firstFrameMs = 0;
    long peakKiB = 0;
    std::string size;
    std::string error;
};

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Runs one probe to its end; its output line gives the first frame, wait4 its peak memory.
Sample RunProbe(const std::string& path, const std::vector<std::string>& extraEnvironment)
{
    Sample sample;
    int out[2];
    if (pipe(out) != 0) {
        sample.error = "no pipe";
        return sample;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    std::vector<std::string> environment = extraEnvironment;
    environment.push_back("ZALVORA_BENCH_SPAWNED_NS=" + std::to_string(MonotonicNs()));
    std::vector<char*> envp;
    for (char** entry = environ; *entry != nullptr; ++entry)
        envp.push_back(*entry);
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = path;
    char* argv[] = {program.data(), nullptr};

    pid_t child = 0;
    const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        sample.error = std::string("cannot start ") + path + ": " + std::strerror(spawned);
        return sample;
    }

    // The output ends when the probe does; a probe that never closes its window is killed.
    std::string output;
    pollfd readable{out[0], POLLIN, 0};
    char buffer[512];
    bool ended = false;
    while (poll(&readable, 1, kProbeTimeoutMs) > 0) {
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0) {
            ended = true;
            break;
        }
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(out[0]);
    if (!ended)
        kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);

    long long ns = -1;
    char size[64] = {};
    if (std::sscanf(output.c_str(), "first-frame-ns %lld size %63s", &ns, size) != 2 || ns < 0) {
        sample.error = path + " reported no first frame: \"" + output + "\"";
        return sample;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        sample.error = path + " did not end normally";
    sample.firstFrameMs = static_cast<double>(ns) / 1e6;
    sample.peakKiB = usage.ru_maxrss;  // kilobytes on Linux
    sample.size = size;
    return sample;
}

template <typename Value>
Value Median(std::vector<Value> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Summary {
    double medianMs = 0;
    double minMs = 0;
    double maxMs = 0;
    long medianKiB = 0;
};

Summary Summarise(const std::vector<Sample>& samples)
{
    std::vector<double> ms;
    std::vector<long> kib;
    for (const Sample& sample : samples) {
        ms.push_back(sample.firstFrameMs);
        kib.push_back(sample.peakKiB);
    }
    return {Median(ms), *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()), Median(kib)};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <game probe> <bare dialog probe> <platform name> [runs]\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1];
    const std::string bare = argv[2];
    const std::string platform = argv[3];
    const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 21;

    // One run of each first, so that both start from a warm file cache; it also gives the
    // game window's size, which the bare dialog takes.
    const Sample first = RunProbe(game, {});
    if (!first.error.empty()) {
        std::fprintf(stderr, "%s\n", first.error.c_str());
        return 1;
    }
    const std::vector<std::string> bareEnvironment = {"ZALVORA_BENCH_SIZE=" + first.size};
    if (const Sample warm = RunProbe(bare, bareEnvironment); !warm.error.empty()) {
        std::fprintf(stderr, "%s\n", warm.error.c_str());
        return 1;
    }
    std::vector<Sample> games;
    std::vector<Sample> bares;
    for (int run = 0; run < runs; ++run) {
        games.push_back(RunProbe(game, {}));
        bares.push_back(RunProbe(bare, bareEnvironment));
        for (const Sample* sample : {&games.back(), &bares.back()}) {
            if (!sample->error.empty()) {
                std::fprintf(stderr, "%s\n", sample->error.c_str());
                return 1;
            }
        }
    }
    const Summary g = Summarise(games);
    const Summary b = Summarise(bares);
    const double timeRatio = g.medianMs / b.medianMs;
    const double memoryRatio = static_cast<double>(g.medianKiB) / static_cast<double>(b.medianKiB);
    std::printf("Start-up on %s, window %s, %d runs of each (median, with the range of the times):\n\n", platform.c_str(),
                first.size.c_str(), runs);
    std::printf("| subject | first painted frame | peak memory |\n|---|---|---|\n");
    std::printf("| game window | %.1f ms (%.1f to %.1f) | %ld KiB |\n", g.medianMs, g.minMs, g.maxMs, g.medianKiB);
    std::printf("| bare Qt dialog | %.1f ms (%.1f to %.1f) | %ld KiB |\n", b.medianMs, b.minMs, b.maxMs, b.medianKiB);
    std::printf("| ratio | %.2f× (target ≤ %.1f×: %s) | %.2f× (target ≤ %.1f×: %s) |\n\n", timeRatio, kTimeTarget,
                timeRatio <= kTimeTarget ? "met" : "not met", memoryRatio, kMemoryTarget,
                memoryRatio <= kMemoryTarget ? "met" : "not met");
    return 0;
}
