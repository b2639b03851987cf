// The application's side of the graphics layer's services: its set of memory
// images, the display whose format and 3D state the images follow, the 3D
// renderer's read-back of texture pixels, popups for fonts, the shared images
// they load by file name, and new images from the platform's display. The
// application owns one and installs it when it starts.
#pragma once

#include <string>

#include "framework/graphics/GraphicsServices.h"
#include "framework/graphics/MemoryImageSet.h"

namespace Plix {

class AppGraphicsServices : public GraphicsServices {
public:
    PlixAppBase* mApp;              // the application (not owned)
    NativeDisplay* mDisplay;        // its display, null until one is made (not owned)
    MemoryImageSet mMemoryImageSet; // every live software image

public:
    explicit AppGraphicsServices(PlixAppBase* app = nullptr) : mApp(app), mDisplay(nullptr) {}
    AppGraphicsServices(const AppGraphicsServices&) = delete;
    AppGraphicsServices& operator=(const AppGraphicsServices&) = delete;

    // Puts these services in place, and takes them away again (only while
    // they are still the ones in place).
    void Install();
    void Uninstall();

    PlixAppBase* GetDefaultApp() override { return mApp; }
    void AddMemoryImage(MemoryImage* image) override;
    void RemoveMemoryImage(MemoryImage* image) override;
    // No lock: runs on the main thread only.
    void Remove3DData(MemoryImage* image) override;
    bool Is3DAccelerated() override;
    NativeDisplay* GetDisplay() override { return mDisplay; }
    DisplayFormat GetDisplayFormat(NativeDisplay* display) override;
    bool Has3DInterface() override;
    bool RecoverBits(MemoryImage* image) override;
    bool IsDeactivated() override;

    // The application's Popup, which does not end the program (standard
    // error once the platform layer is gone).
    void Popup(const std::string& text) override;
    // The application's shared image; the handle and its copies hold one
    // reference to it, let go when the last copy goes.
    SharedImageHandle GetSharedImage(const std::string& fileName, const std::string& variant, bool* isNew) override;
    // The platform's display-format image; a plain software image when the
    // platform makes none.
    MemoryImage* CreateNativeImage() override;
};

} // namespace Plix
