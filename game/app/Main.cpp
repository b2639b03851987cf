// The program's entry: one application object for the life of the call.
#include "game/app/MyApp.h"
#include "framework/app/PlatformSDL.h"

extern "C" int SDL_main(int /*argc*/, char** /*argv*/)
{
    // This platform shows the black-bars choice of the options dialog.
    Plix::gMacBuild = false;
    int status = 0;
    {
        Plix::MyApp app;
        app.Init();
        app.Start();
        app.Shutdown();
        if (app.mLoadingFailed)
            status = 1;
    }
    return status;
}
