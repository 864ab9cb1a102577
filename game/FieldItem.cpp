// The square record's owner display text.
#include "FieldItem.h"

#include <iterator>

#include "Texts.h"

std::string FieldItem::OwnerName(std::uint32_t owner)
{
    if (owner < std::size(kOwnerNames))
        return kOwnerNames[owner];
    return kUnknownOwner;
}
