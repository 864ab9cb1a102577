// What a soak run reached: the summary it prints, and the states a full run must reach.
#pragma once

#include <string>
#include <vector>

#include "GameModel.h"

// One line per thing reached, with its count.
std::string DescribeCoverage(const Coverage& reached);

// Of the things every full run of the rules must meet (each jail path, each card, each refusal,
// five shops, a sale of a mortgaged square, ...), those it did not. A run that misses one of
// them checked the rules less than it seems to, because its player never got there.
std::vector<std::string> Unreached(const Coverage& reached, const std::vector<std::string>& required);

// The things a long run of the rules alone reaches; the window soak, with fewer actions, needs
// only a part of them.
std::vector<std::string> RulesMilestones();
