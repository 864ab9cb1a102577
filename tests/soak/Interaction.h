// What one modal window that an action opened showed, and how the player answered it.
#pragma once

#include <string>
#include <vector>

enum class InteractionKind {
    Question,    // a message box with Yes and No
    Notice,      // a message box with OK alone
    Card,        // the Fortune or Lottery dialog
    SquareInfo,  // "Информация о компании"
    Other,       // anything else: never expected
};

enum class BoxIcon { None, Question, Exclamation, Other };

struct Interaction {
    InteractionKind kind = InteractionKind::Other;
    std::string caption;
    std::string text;    // a box's text, or the card's text
    std::string header;  // a card dialog's header line
    BoxIcon icon = BoxIcon::None;
    bool yes = false;    // a question answered Yes
    // The square information: product, company, owner, price and shop count, as shown.
    std::vector<std::string> fields;
    bool mortgagedShown = false;
    bool ownedByMainWindow = true;
    // The main window was pressed through the accessibility bus while this window was open.
    bool pressedThroughBus = false;
    std::string what;    // what kind of window it was, for messages
};
