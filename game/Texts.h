// The game's own texts and formats, exactly as the player reads them (UTF-8).
#pragma once

// The log's first line, written at start-up.
inline constexpr const char* kHintLine = "для подробностей - жмите на предметы";
