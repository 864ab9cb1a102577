// The HiDPI window tests' entry point: the whole run at a scale factor of 2.
#include "TestApplication.h"

int main(int argc, char** argv)
{
    return RunWindowTests(argc, argv, "2");
}
