// Start of the zalvora program.
#include <cstdio>

int main()
{
    std::fputs("zalvora: the game window is not built yet.\n", stderr);
    return 1;
}
