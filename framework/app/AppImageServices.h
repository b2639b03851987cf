// The application's side of the software images' services: their set of
// memory images, the display whose format and 3D state they follow, and the
// 3D renderer's read-back of texture pixels. It is also the loader of the
// application's shared images. The application owns one and installs it with
// SetImageAppServices when it starts.
#pragma once

#include <string>

#include "graphics/MemoryImageSet.h"
#include "app/SharedImage.h"
#include "graphics/ImageRegistry.h"

namespace Plix {

class AppImageServices : public ImageAppServices, public ImageLoader {
public:
    PlixAppBase* mApp;              // the application (not owned)
    NativeDisplay* mDisplay;        // its display, null until one is made (not owned)
    MemoryImageSet mMemoryImageSet; // every live software image

public:
    explicit AppImageServices(PlixAppBase* app = nullptr) : mApp(app), mDisplay(nullptr) {}

    PlixAppBase* GetDefaultApp() override { return mApp; }
    void AddMemoryImage(PlixAppBase* app, MemoryImage* image) override;
    void RemoveMemoryImage(PlixAppBase* app, MemoryImage* image) override;
    // No lock: runs on the main thread only.
    void Remove3DData(PlixAppBase* app, MemoryImage* image) override;
    bool Is3DAccelerated(PlixAppBase* app) override;
    NativeDisplay* GetDisplay(PlixAppBase* /*app*/) override { return mDisplay; }
    DisplayFormat GetDisplayFormat(NativeDisplay* display) override;
    bool Has3DInterface(PlixAppBase* app) override;
    bool RecoverBits(PlixAppBase* app, MemoryImage* image) override;
    bool IsDeactivated(PlixAppBase* app) override;

    // The loader of the shared images: the platform's display-format image
    // (null without an application or when the platform makes none), and
    // the application's GetImage, which a game may replace.
    NativeImage* CreateNativeImage() override;
    NativeImage* GetImage(const std::string& fileName, bool commitBits) override;
};

} // namespace Plix
