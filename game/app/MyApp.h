// The game's application object. It grows with the game; for now it holds
// what the resource id tables need of it.
#pragma once

#include "app/PlixAppBase.h"

namespace Plix {

class MyApp : public PlixAppBase {
public:
    MyApp();
    ~MyApp() override;
    MyApp(const MyApp&) = delete;
    MyApp& operator=(const MyApp&) = delete;

    // Debug reload (Shift+F2): parses the manifest again, reloads the
    // game-play sounds and images from their files, puts a blank 10 x 10 image
    // in place of every image that fails and names every failure in one
    // message box. Does nothing until the loading thread has completed.
    void ReloadResources();
};

} // namespace Plix
