// The standard descriptors, the open-file limit and the scale factors, checked before the start.
#include "StartConditions.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace app {

namespace {

// The files a game holds at most, with room to spare: the display's connection, fontconfig's
// and the accessibility bus's, the signal pipe, and the pipes of the links' helpers while they run.
constexpr rlim_t kFewestOpenFiles = 64;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A number as Qt reads one, space around it allowed; true when it is finite and above zero.
bool IsPositiveNumber(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && std::isfinite(value) &&
           value > 0;
}

std::string Refusal(const char* name, std::string_view value)
{
    return std::string(name) + " is not a positive number: \"" + std::string(value) + '"';
}

}  // namespace

bool OpenStandardDescriptors()
{
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1)
            continue;
        // The lowest closed descriptor is the one open() gives.
        const int opened = open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened != descriptor) {
            if (opened >= 0)
                close(opened);
            return false;
        }
    }
    return true;
}

std::optional<std::string> RaiseOpenFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return std::nullopt;
    if (limit.rlim_cur != limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    if (limit.rlim_cur >= kFewestOpenFiles)
        return std::nullopt;
    return "too few open files are allowed (" + std::to_string(limit.rlim_cur) + ", the game needs " +
           std::to_string(kFewestOpenFiles) + ")";
}

std::optional<std::string> CheckScaleFactors()
{
    // Set to nothing, as not set at all: Qt reads no number in either.
    if (const char* factor = std::getenv("QT_SCALE_FACTOR"); factor != nullptr && *factor != '\0' &&
                                                             !IsPositiveNumber(factor))
        return Refusal("QT_SCALE_FACTOR", factor);
    // Entries separated by ';', each a factor or a screen's name, '=' and its factor.
    const char* factors = std::getenv("QT_SCREEN_SCALE_FACTORS");
    const std::string_view list = factors != nullptr ? factors : "";
    for (std::size_t start = 0; start < list.size();) {
        std::size_t end = list.find(';', start);
        if (end == std::string_view::npos)
            end = list.size();
        std::string_view entry = list.substr(start, end - start);
        if (const std::size_t equals = entry.rfind('='); equals != std::string_view::npos)
            entry.remove_prefix(equals + 1);
        if (list.substr(start, end - start).find_first_not_of(" \t") != std::string_view::npos &&
            !IsPositiveNumber(entry))
            return Refusal("QT_SCREEN_SCALE_FACTORS", list);
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace app
