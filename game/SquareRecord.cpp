// The square record's owner display text.
#include "SquareRecord.h"

#include <iterator>

#include "Texts.h"

std::string SquareRecord::OwnerName(std::uint32_t owner)
{
    if (owner < std::size(kOwnerNames))
        return kOwnerNames[owner];
    return kUnknownOwner;
}
