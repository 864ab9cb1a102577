// The About box's texts that are used elsewhere too: the program's name, and the author's notice
// line and two link addresses, placeholders on a reserved example domain.
#pragma once

namespace about {
// Also the first line of `zalvora --version`.
inline constexpr const char* kTitle = "Компьютерная зальвора";
inline constexpr const char* kNotice = "Copyright (C) 2002 автор Зальворы";
inline constexpr const char* kEmail = "author@example.org";
inline constexpr const char* kHomePage = "http://www.example.org/zalvora/";
// The mail link's label has a space after the scheme; the target it opens has none.
inline constexpr const char* kMailLabelPrefix = "mailto: ";
inline constexpr const char* kMailUrlPrefix = "mailto:";
}  // namespace about
