// Reading the soak's settings from the environment.
#include "SoakSettings.h"

#include <cstdlib>
#include <type_traits>

namespace {

// Changes value only when the whole text is a number, so an unset, empty or malformed variable
// leaves the default in place.
template <typename Number>
void Read(const char* name, Number& value, std::string& error)
{
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return;
    char* end = nullptr;
    if constexpr (std::is_integral_v<Number>) {
        const unsigned long long number = std::strtoull(text, &end, 10);
        // The end check refuses "12x". The sign is checked apart, because strtoull accepts "-1"
        // and wraps it to a huge number.
        if (*end == '\0' && *text != '-') {
            value = static_cast<Number>(number);
            return;
        }
    } else {
        const double number = std::strtod(text, &end);
        // The comparison is false for NaN as well, so "nan" is refused.
        if (*end == '\0' && number >= 0) {
            value = number;
            return;
        }
    }
    error = std::string(name) + "=" + text + " is not a number of zero or more";
}

}  // namespace

SoakSettings ReadSoakSettings(SoakSettings defaults)
{
    SoakSettings settings = defaults;
    // The four reads share one error text: when several values are malformed, the last one read is
    // reported.
    Read("ZALVORA_SOAK_SEED", settings.seed, settings.error);
    Read("ZALVORA_SOAK_GAMES", settings.games, settings.error);
    Read("ZALVORA_SOAK_ACTIONS", settings.actions, settings.error);
    Read("ZALVORA_SOAK_SECONDS", settings.seconds, settings.error);
    return settings;
}

std::optional<std::chrono::steady_clock::time_point> SoakDeadline(const SoakSettings& settings)
{
    if (settings.seconds <= 0)
        return std::nullopt;
    // The cast is needed because a duration in double seconds does not convert implicitly to the
    // clock's whole ticks; fractions such as 0.5 s still count.
    return std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(settings.seconds));
}

std::string DescribeSettings(const SoakSettings& settings)
{
    std::string text = "seed " + std::to_string(settings.seed) + ", " + std::to_string(settings.games) +
                       " game(s) of up to " + std::to_string(settings.actions) + " actions";
    if (settings.seconds > 0)
        text += ", for at most " + std::to_string(settings.seconds) + " s";
    return text;
}
