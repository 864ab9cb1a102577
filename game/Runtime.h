// The C library's random generator and clock, behind a seam so tests can fix the dice and the time.
#pragma once

#include <ctime>

class Runtime {
public:
    virtual ~Runtime() = default;
    virtual int Rand() = 0;
    virtual void Srand(unsigned seed) = 0;
    virtual std::time_t Time() = 0;
};

// The process-wide C library generator and clock: std::rand, std::srand and std::time.
Runtime& LibcRuntime();
