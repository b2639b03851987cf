// What the graphics layer asks of the application: its set of memory images,
// its display (format, 3D state, the 3D renderer's read-back of texture
// pixels), message popups for fonts, the shared images loaded by file name,
// and new images of the display's kind.
//
// The application installs its own services once when it starts and takes
// them away when it ends; they serve that application, so no call names it.
// Until then (tools, tests) the defaults answer as if there were no
// application: each method below says what its default does.
#pragma once

#include <memory>
#include <string>

#include "framework/graphics/DisplayFormat.h"

namespace Plix {

class PlixAppBase;
class NativeDisplay;
class MemoryImage;

// A counted reference to a shared image: copies share it, and the
// application's count is released when the last copy goes.
typedef std::shared_ptr<MemoryImage> SharedImageHandle;

class GraphicsServices {
public:
    virtual ~GraphicsServices() {}

    // The application new images join when made without one. Default: null.
    virtual PlixAppBase* GetDefaultApp() { return nullptr; }
    // Every software image enters the application's set of memory images
    // when made and leaves it when deleted (under the image lock).
    // Default: nothing is kept.
    virtual void AddMemoryImage(MemoryImage* /*image*/) {}
    virtual void RemoveMemoryImage(MemoryImage* /*image*/) {}
    // Drops the image's texture data through the application's display.
    // Default: nothing to drop.
    virtual void Remove3DData(MemoryImage* /*image*/) {}
    // The application draws through 3D acceleration. Default: false.
    virtual bool Is3DAccelerated() { return false; }
    // The application's display. Default: null.
    virtual NativeDisplay* GetDisplay() { return nullptr; }
    // The pixel layout of a display. Default: the layout of DisplayFormat
    // (32 bits, 8-bit channels at bits 16, 8, 0), whatever the display.
    virtual DisplayFormat GetDisplayFormat(NativeDisplay* /*display*/) { return DisplayFormat(); }
    // Whether the application's display has a 3D interface. Default: false.
    virtual bool Has3DInterface() { return false; }
    // The 3D interface's RecoverBits: fills the image's pixel array from its
    // uploaded textures. Default: false (nothing recovered).
    virtual bool RecoverBits(MemoryImage* /*image*/) { return false; }
    // The application is deactivated: the 3D renderer draws nothing then.
    // Default: false.
    virtual bool IsDeactivated() { return false; }

    // Shows a message that does not end the program (the application's
    // Popup). Default: the text on standard error.
    virtual void Popup(const std::string& text);
    // The image shared under (file name, variant), loaded on first use; empty
    // when the file could not be read. isNew (when given) tells whether this
    // call loaded it. Default: empty, no image is shared.
    virtual SharedImageHandle GetSharedImage(const std::string& fileName, const std::string& variant, bool* isNew);
    // A new, empty image of the kind the display makes for loaded images.
    // Default: a plain software image.
    virtual MemoryImage* CreateNativeImage();
};

// Installs `services` (not owned; null puts the defaults back) and returns the
// services installed before (null for the defaults).
GraphicsServices* SetGraphicsServices(GraphicsServices* services);
// The services installed, or the defaults.
GraphicsServices& GetGraphicsServices();

} // namespace Plix
