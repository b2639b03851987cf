// The application's side of the services that fonts and the image utilities
// call: their messages go to the application's popups, the images they load
// by file name are the application's shared images, and new images come from
// the platform's display. The application owns one and installs it when it
// starts.
#pragma once

#include <string>

#include "graphics/GraphicsSeams.h"

namespace Plix {

class AppGraphicsServices : public GraphicsAppServices {
public:
    PlixAppBase* mApp; // not owned

public:
    explicit AppGraphicsServices(PlixAppBase* app) : mApp(app) {}

    // The application's Popup, which does not end the program.
    void Popup(PlixAppBase* app, const std::string& text) override;
    // The application's shared image; the handle and its copies hold one
    // reference to it, let go when the last copy goes.
    SharedImageHandle GetSharedImage(PlixAppBase* app, const std::string& fileName, const std::string& variant,
                                     bool* isNew) override;
    // The platform's display-format image; a plain software image when the
    // platform makes none.
    MemoryImage* CreateNativeImage(PlixAppBase* app) override;
};

} // namespace Plix
