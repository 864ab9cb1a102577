// One action of the soak's random player, and how a failure report names it.
#pragma once

#include <string>

enum class ActionKind {
    Throw,           // "Бросить"
    ClickRow,        // a left click on holdings row `arg`
    ClickListSpace,  // a left click on the list below its rows
    ListKey,         // a key in the holdings list: `arg` is a ListKey
    Sell,            // "Продать"
    Mortgage,        // "Заложить" / "Выкупить"
    AddShop,         // "+ магазин"
    RemoveShop,      // "- магазин"
    ClickSquare,     // a left click on board square `arg`
};

enum class ListKey { Up, Down, Home, End };

struct SoakAction {
    ActionKind kind = ActionKind::Throw;
    int arg = 0;
};

std::string Describe(const SoakAction& action);
