// The one helper that fills a printf-style format into a std::string of any length.
#pragma once

#include <string>

// The compiler checks every call's arguments against its format.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
