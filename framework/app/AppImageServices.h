// The application's side of the software images' services: their set of
// memory images, the display whose format and 3D state they follow, and the
// 3D renderer's read-back of texture pixels. The application owns one and
// installs it with SetImageAppServices when it starts.
#pragma once

#include "app/MemoryImageSet.h"
#include "graphics/ImageRegistry.h"

namespace Plix {

class AppImageServices : public ImageAppServices {
public:
    PlixAppBase* mApp;                 // the application (not owned)
    NativeDisplay* mDisplay;           // its display, null until one is made (not owned)
    MemoryImageSet mMemoryImageSet;    // every live software image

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
};

} // namespace Plix
