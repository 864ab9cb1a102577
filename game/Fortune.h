// The Fortune deck: ten cards of money won or lost, the jail release and the extra turn.
#pragma once

#include "Card.h"

// The cards in drawing order; the index is the number drawn.
const Deck& FortuneDeck();
