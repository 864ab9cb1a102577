// The card draw shared by the Fortune and Lottery dialogs.
#include "Card.h"

#include "Runtime.h"

Card DrawCard(const Deck& deck, Runtime& runtime)
{
    runtime.Srand(static_cast<unsigned>(runtime.Time()));
    // rand() is never negative; taking it as unsigned keeps a stand-in generator that returns a
    // negative number inside the deck as well.
    const unsigned index = static_cast<unsigned>(runtime.Rand()) % deck.size();
    return deck[index];
}
