// The soak's summary of what it reached, and the milestones of a full run.
#include "SoakCoverage.h"

std::string DescribeCoverage(const Coverage& reached)
{
    std::string text;
    for (const auto& [what, count] : reached)
        text += "  " + what + ": " + std::to_string(count) + "\n";
    return text;
}

std::vector<std::string> Unreached(const Coverage& reached, const std::vector<std::string>& required)
{
    std::vector<std::string> missing;
    for (const std::string& what : required) {
        if (reached.find(what) == reached.end())
            missing.push_back(what);
    }
    return missing;
}

std::vector<std::string> RulesMilestones()
{
    std::vector<std::string> milestones = {
        "passed the start",
        "purchase",
        "purchase: the last dollar",
        "purchase: declined",
        "purchase: too little cash",
        "landed on an own product",
        "tax paid",
        "tax of nothing",
        "jailed",
        "jail: paid",
        "jail: stayed",
        "jail: too poor to pay",
        "jail: left with the card",
        "jail: let out on the fourth click",
        "skipped turn",
        // A loss ("Вы проиграли!") needs cash and holdings together below zero, and random play
        // gains more on passing the start than it loses, so a soak hardly ever meets it; the
        // rules' own tests cover it.
        "throw refused: debt",
        "shop built, now 1",
        "shop built, now 5",
        "shop: too little cash",
        "shop demolished",
        "sold",
        "sold mortgaged",
        "mortgaged",
        "mortgaged with shops",
        "redeemed",
        "redeemed with shops",
        "redeem: too little cash",
        "mortgage button without a row",
        "disabled sell button pressed",
        "disabled add shop button pressed",
        "disabled remove shop button pressed",
    };
    for (int card = 0; card < 10; ++card) {
        milestones.push_back("fortune card " + std::to_string(card));
        milestones.push_back("lottery ticket " + std::to_string(card));
    }
    return milestones;
}
