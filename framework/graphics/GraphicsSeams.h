// The services of the application object that fonts and the image utilities
// call: message popups, the shared images loaded by file name, and the
// display's factory of new images.
//
// The application installs its own implementation with
// SetGraphicsAppServices when it starts. Until then (tools, tests) the default
// answers as if there were no application: popups go to standard error, no
// shared image can be loaded, and new images are plain software images.
#pragma once

#include <memory>
#include <string>

namespace Plix {

class PlixAppBase;
class MemoryImage;

// A counted reference to a shared image: copies share it, and the
// application's count is released when the last copy goes.
typedef std::shared_ptr<MemoryImage> SharedImageHandle;

class GraphicsAppServices {
public:
    virtual ~GraphicsAppServices() {}

    // Shows a message that does not end the program (the application's Popup).
    virtual void Popup(PlixAppBase* app, const std::string& text);
    // The image shared under (file name, variant), loaded on first use; empty
    // when the file could not be read. isNew (when given) tells whether this
    // call loaded it.
    virtual SharedImageHandle GetSharedImage(PlixAppBase* app, const std::string& fileName, const std::string& variant,
                                             bool* isNew);
    // A new, empty image of the kind the display makes for loaded images.
    virtual MemoryImage* CreateNativeImage(PlixAppBase* app);
};

// Installs the services (null restores the default); the caller keeps ownership.
void SetGraphicsAppServices(GraphicsAppServices* services);
GraphicsAppServices& GetGraphicsAppServices();

} // namespace Plix
