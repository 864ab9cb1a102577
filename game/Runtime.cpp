// The C library's random generator and clock behind the Runtime seam.
#include "Runtime.h"

#include <cstdlib>

namespace {

class Libc final : public Runtime {
public:
    int Rand() override { return std::rand(); }
    void Srand(unsigned seed) override { std::srand(seed); }
    std::time_t Time() override { return std::time(nullptr); }
};

}  // namespace

Runtime& LibcRuntime()
{
    static Libc runtime;
    return runtime;
}
