// What a soak is doing at each moment, written out if the process dies while it is doing it.
#pragma once

#include <cstdint>

struct SoakAction;

namespace crash_note {

// Makes a crash (a fatal signal, or a sanitizer's report) write the note first. Once per process.
void Install();

// The note for the action about to be taken: the soak, the seed, the action's number and what it
// is, and how to run the game again up to it.
void Set(const char* soak, std::uint64_t seed, long action, const SoakAction& what);
void Clear();

}  // namespace crash_note
