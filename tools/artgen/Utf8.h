// Reading the UTF-8 words of the picture table one character at a time.
#pragma once

#include <string>
#include <string_view>

// The characters of a UTF-8 text; throws on a malformed sequence.
std::u32string DecodeUtf8(std::string_view text);
