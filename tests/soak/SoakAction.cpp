// The names of the random player's actions in failure reports.
#include "SoakAction.h"

// Turns an action into the phrase that failure reports and their trail of earlier actions print;
// only the kinds that carry a row, a key or a square read arg.
std::string Describe(const SoakAction& action)
{
    // Keeps the order of ListKey, since arg indexes it directly: 2 is Home in both.
    static const char* const keys[] = {"Up", "Down", "Home", "End"};
    switch (action.kind) {
    case ActionKind::Throw: return "throw";
    case ActionKind::ClickRow: return "click holdings row " + std::to_string(action.arg);
    case ActionKind::ClickListSpace: return "click the holdings list below its rows";
    case ActionKind::ListKey: return std::string("key ") + keys[action.arg] + " in the holdings list";
    case ActionKind::Sell: return "press \"Продать\"";
    case ActionKind::Mortgage: return "press the mortgage button";
    case ActionKind::AddShop: return "press \"+ магазин\"";
    case ActionKind::RemoveShop: return "press \"- магазин\"";
    case ActionKind::ClickSquare: return "click square " + std::to_string(action.arg);
    }
    return "?";
}
