// The services of the application and of its display that software images
// call: the application's set of memory images, its 3D state, its display's
// pixel format and the 3D renderer's read-back of texture pixels.
//
// The application installs its own implementation with SetImageAppServices
// when it starts. Until then (tools, tests) the default answers as if there
// were no application: the image set does nothing, nothing is drawn in 3D,
// and the display format is 32 bits with 8-bit channels at bits 16, 8, 0.
#pragma once

#include <cstdint>

namespace Plix {

class PlixAppBase;
class NativeDisplay;
class MemoryImage;

// A display's pixel layout as the software image conversions need it.
struct DisplayFormat {
    int mRGBBits = 32;
    uint32_t mRedMask = 0x00FF0000;
    uint32_t mGreenMask = 0x0000FF00;
    uint32_t mBlueMask = 0x000000FF;
    int mRedBits = 8;
    int mGreenBits = 8;
    int mBlueBits = 8;
    int mRedShift = 16;
    int mGreenShift = 8;
    int mBlueShift = 0;
};

class ImageAppServices {
public:
    virtual ~ImageAppServices() {}

    // The global application object (new images without an explicit one join it).
    virtual PlixAppBase* GetDefaultApp() { return nullptr; }
    // Enter and leave the application's set of memory images (under its lock).
    virtual void AddMemoryImage(PlixAppBase* /*app*/, MemoryImage* /*image*/) {}
    virtual void RemoveMemoryImage(PlixAppBase* /*app*/, MemoryImage* /*image*/) {}
    // Drops the image's texture data through the application's display.
    virtual void Remove3DData(PlixAppBase* /*app*/, MemoryImage* /*image*/) {}
    // The application draws through 3D acceleration (its display's 3D flag).
    virtual bool Is3DAccelerated(PlixAppBase* /*app*/) { return false; }
    // The application's display, or null.
    virtual NativeDisplay* GetDisplay(PlixAppBase* /*app*/) { return nullptr; }
    // The pixel layout of a display; a null display gives the default layout.
    virtual DisplayFormat GetDisplayFormat(NativeDisplay* /*display*/) { return DisplayFormat(); }
    // Whether the application's display has a 3D interface, and that interface's
    // RecoverBits: fills the image's pixel array from its uploaded textures.
    virtual bool Has3DInterface(PlixAppBase* /*app*/) { return false; }
    virtual bool RecoverBits(PlixAppBase* /*app*/, MemoryImage* /*image*/) { return false; }
    // The application is deactivated (the 3D renderer draws nothing then).
    virtual bool IsDeactivated(PlixAppBase* /*app*/) { return false; }
};

// Installs the services (null restores the default); the caller keeps ownership.
void SetImageAppServices(ImageAppServices* services);
ImageAppServices& GetImageAppServices();

} // namespace Plix
