// What the resource manager needs of the application: display-format images,
// images shared by file name, single images read from files, the sound
// manager and the 3D flag. AppResourceServices answers them from a
// PlixAppBase; tests and tools give the manager their own implementation.
#pragma once

#include <string>

#include "app/SharedImage.h"

namespace Plix {

class NativeImage;
class PlixAppBase;
class SoundManager;

class ResourceAppServices {
public:
    virtual ~ResourceAppServices() {}

    // A new empty display-format image, or null when none can be made yet.
    virtual NativeImage* CreateNativeImage() = 0;
    // The image shared under the file name and variant (loaded on first
    // request); isNew tells whether this request loaded it.
    virtual SharedImageRef GetSharedImage(const std::string& fileName, const std::string& variant, bool* isNew) = 0;
    // A new image read from the file, owned by the caller; null when unreadable.
    virtual NativeImage* GetImage(const std::string& fileName, bool commitBits) = 0;
    // The sound manager, or null when the application has none yet.
    virtual SoundManager* GetSoundManager() = 0;
    // The application draws through 3D acceleration.
    virtual bool Is3DAccelerated() = 0;
};

// The services of a running application object.
class AppResourceServices : public ResourceAppServices {
public:
    PlixAppBase* mApp; // not owned

public:
    explicit AppResourceServices(PlixAppBase* app) : mApp(app) {}

    NativeImage* CreateNativeImage() override;
    SharedImageRef GetSharedImage(const std::string& fileName, const std::string& variant, bool* isNew) override;
    NativeImage* GetImage(const std::string& fileName, bool commitBits) override;
    SoundManager* GetSoundManager() override;
    bool Is3DAccelerated() override;
};

} // namespace Plix
