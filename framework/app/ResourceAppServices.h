// What the application layer's resource manager and shared images ask of the
// application: display-format images, images shared by file name, single
// images read from files, the sound manager and the 3D flag.
// AppResourceServices answers them from a PlixAppBase; tests and tools give
// the manager and the shared images their own. Each method below says what
// its default does.
#pragma once

#include <string>

#include "framework/app/SharedImage.h"

namespace Plix {

class NativeImage;
class PlixAppBase;
class SoundManager;

class ResourceAppServices {
public:
    virtual ~ResourceAppServices() {}

    // A new empty display-format image, or null when none can be made yet.
    // Default: null.
    virtual NativeImage* CreateNativeImage() { return nullptr; }
    // The image shared under the file name and variant (loaded on first
    // request); isNew tells whether this request loaded it. Default: an
    // empty reference, nothing is shared.
    virtual SharedImageRef GetSharedImage(const std::string& fileName, const std::string& variant, bool* isNew);
    // A new image read from the file, owned by the caller; null when
    // unreadable. Default: reads the file (ImageLib::GetImage, looking for a
    // separate alpha image) into a new CreateNativeImage() image whose file
    // path is the name.
    virtual NativeImage* GetImage(const std::string& fileName, bool commitBits);
    // The sound manager, or null when the application has none yet.
    // Default: null.
    virtual SoundManager* GetSoundManager() { return nullptr; }
    // The application draws through 3D acceleration. Default: false.
    virtual bool Is3DAccelerated() { return false; }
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
