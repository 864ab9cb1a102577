// UTF-8 decoding of the picture table's words.
#include "Utf8.h"

#include <stdexcept>

// Walks the bytes once: the lead byte gives a sequence's length and top bits, each continuation
// byte six more. Empty text gives an empty result.
std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain char may be signed, and a negative value would pass the test for ASCII below.
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t character = 0;
        if (lead < 0x80) {
            length = 1;
            character = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            character = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            character = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            character = lead & 0x07;
        } else {
            throw std::invalid_argument("malformed UTF-8 lead byte");
        }
        // Comes before the loop, which would otherwise read past the end of the text.
        if (i + static_cast<std::size_t>(length) > text.size())
            throw std::invalid_argument("UTF-8 sequence cut short");
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                throw std::invalid_argument("malformed UTF-8 continuation byte");
            // Bytes D0 98 start as 0x10, then 0x10 << 6 | 0x18 gives 0x418.
            character = (character << 6) | (next & 0x3F);
        }
        characters.push_back(character);
        i += static_cast<std::size_t>(length);
    }
    return characters;
}
