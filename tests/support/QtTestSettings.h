// How a window suite's process runs: the platform and the scale factor its main() sets.
#pragma once

struct QtTestSettings {
    // The platform, whatever the environment says; nullptr: the environment's, offscreen unless given.
    const char* platform = nullptr;
    // QT_SCALE_FACTOR for the whole process; nullptr: the environment's.
    const char* scaleFactor = nullptr;
};

// Defined once in each flavour of the suites' main(): plain, HiDPI and two screens.
const QtTestSettings& SuiteSettings();
