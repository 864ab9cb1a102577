// The About box's author texts: the notice line and the two link addresses, kept in one place.
// They are placeholders on a reserved example domain.
#pragma once

namespace about {
inline constexpr const char* kNotice = "Copyright (C) 2002 автор Зальворы";
inline constexpr const char* kEmail = "author@example.org";
inline constexpr const char* kHomePage = "http://www.example.org/zalvora/";
// The mail link's label has a space after the scheme; the target it opens has none.
inline constexpr const char* kMailLabelPrefix = "mailto: ";
inline constexpr const char* kMailUrlPrefix = "mailto:";
}  // namespace about
