// The settings of a window suite's main(), by the flavour the build names.
#include "QtTestSettings.h"

const QtTestSettings& SuiteSettings()
{
#if defined(ZALVORA_TEST_SCALE_FACTOR)
    static const QtTestSettings settings{nullptr, ZALVORA_TEST_SCALE_FACTOR};
#elif defined(ZALVORA_TEST_PLATFORM)
    static const QtTestSettings settings{ZALVORA_TEST_PLATFORM, nullptr};
#else
    static const QtTestSettings settings;
#endif
    return settings;
}
