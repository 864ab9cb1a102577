// The start-up benchmark's figures: the median of a set of runs with its quartiles and range,
// and the ratios of two subjects' runs taken in pairs.
#pragma once

#include <vector>

struct Spread {
    double median = 0;
    double lowerQuartile = 0;
    double upperQuartile = 0;
    double min = 0;
    double max = 0;
};

// The spread of values (at least one); a quartile between two runs lies between their values
// in proportion (linear interpolation of the sorted values, the median that of the middle two).
Spread SpreadOf(std::vector<double> values);

// Each numerator divided by the denominator of the same index: run i of one subject against
// run i of the other, taken in the same round. Both have the same length.
std::vector<double> PairRatios(const std::vector<double>& numerators, const std::vector<double>& denominators);
