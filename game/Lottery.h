// The Lottery tickets: ten prizes, every one a win.
#pragma once

#include "Card.h"

// The tickets in drawing order; the index is the number drawn.
const Deck& LotteryDeck();
