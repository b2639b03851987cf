// The program's entry on this platform: a plain main that hands the
// arguments to the platform layer (they become the command line the
// application parses) and runs the program's SDL_main. This file holds main
// alone, so that programs with their own main never link it.
#include "framework/app/PlatformSDL.h"

int main(int argc, char** argv)
{
    Plix::SetCmdLineArgs(argc, argv);
    return SDL_main(argc, argv);
}
