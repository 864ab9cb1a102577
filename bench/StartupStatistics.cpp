// SpreadOf and PairRatios.
#include "StartupStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace {

// The value at fraction p (0 to 1) of sorted values.
double Quantile(const std::vector<double>& sorted, double p)
{
    // For sorted values 10, 20, 30, 40 and p = 0.25 the position is 0.25 × 3 = 0.75, three
    // quarters of the way from 10 to 20: 17.5.
    const double position = p * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    // At p = 1, or with a single value, below is already the last index, so above stays there too.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double fraction = position - static_cast<double>(below);
    return sorted[below] + (sorted[above] - sorted[below]) * fraction;
}

}  // namespace

Spread SpreadOf(std::vector<double> values)
{
    if (values.empty())
        throw std::invalid_argument("SpreadOf needs at least one value");
    // This sorts a copy; the caller's runs keep the order that PairRatios relies on.
    std::sort(values.begin(), values.end());
    return {Quantile(values, 0.5), Quantile(values, 0.25), Quantile(values, 0.75), values.front(), values.back()};
}

std::vector<double> PairRatios(const std::vector<double>& numerators, const std::vector<double>& denominators)
{
    if (numerators.size() != denominators.size())
        throw std::invalid_argument("PairRatios needs runs in pairs");
    std::vector<double> ratios;
    for (std::size_t i = 0; i < numerators.size(); ++i)
        ratios.push_back(numerators[i] / denominators[i]);
    return ratios;
}
