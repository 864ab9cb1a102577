// Which holdings buttons a square allows: a pure function of the square and of its group.
#include "Game.h"

#include "Shops.h"
#include "Texts.h"

ButtonStates ButtonRules(const SquareRecord& square, bool ownsWholeGroup)
{
    ButtonStates states;
    states.mortgageLabel = square.m_mortgaged ? kRedeemLabel : kMortgageLabel;
    const bool noShops = square.m_shops <= 0;
    if (square.m_mortgaged) {
        // No shop changes until it is redeemed; it may still be sold if it has no shops.
        states.sell = noShops;
    } else if (noShops) {
        states.sell = true;
        states.addShop = ownsWholeGroup;  // only the first shop needs the whole group
    } else {
        states.addShop = square.m_shops < kMaxShops;
        states.removeShop = true;
    }
    return states;
}
