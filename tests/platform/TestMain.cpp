// The platform tests' entry point.
#include "TestApplication.h"

int main(int argc, char** argv)
{
    return RunWindowTests(argc, argv);
}
