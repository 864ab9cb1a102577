// Start of the zalvora program: the application object takes over.
#include "Zalvora.h"

int main(int argc, char** argv)
{
    return theApp.WinMain(argc, argv);
}
