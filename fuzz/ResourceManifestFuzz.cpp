// Fuzzes the resource manifest reader: the bytes are parsed as a manifest,
// parsed again as a reparse, and every group is then counted, dumped and
// loaded with application services that load nothing. Loading runs with the
// working folder pointing nowhere, so that no path of the input reaches a
// real file.
#include "FuzzScratchFile.h"
#include "framework/app/ResourceManager.h"
#include "framework/foundation/Common.h"

#include <cstdint>
#include <string>

using namespace Plix;

namespace {

// Services of an application without display or files: every image load
// fails, sounds go to the plain (silent) sound manager.
class NoFileServices : public ResourceAppServices {
public:
    NativeImage* CreateNativeImage() override { return nullptr; }
    SharedImageRef GetSharedImage(const std::string&, const std::string&, bool* isNew) override
    {
        if (isNew)
            *isNew = false;
        return SharedImageRef();
    }
    NativeImage* GetImage(const std::string&, bool) override { return nullptr; }
    SoundManager* GetSoundManager() override { return nullptr; }
    bool Is3DAccelerated() override { return mIs3D; }

    bool mIs3D = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 20))
        return 0;
    const std::string& path = WriteFuzzScratchFile(data, size);
    NoFileServices services;
    services.mIs3D = (size & 1) != 0;
    ResourceManager manager(nullptr, &services);

    gPlixWorkingDir.clear();
    manager.ParseResourcesFile(path);
    manager.GetErrorText();
    manager.ReparseResourcesFile(path);

    gPlixWorkingDir = "/nonexistent-plix-fuzz/";
    std::string dump;
    for (ResourceManager::ResGroupMap::value_type& group : manager.mResGroupMap) {
        manager.GetNumResources(group.first);
        manager.StartLoadResources(group.first);
        int steps = 0;
        while (manager.LoadNextResource() && ++steps < 1000) {}
        manager.DumpCurResGroup(dump);
        manager.LoadResources(group.first);
        for (ResourceManager::BaseRes* res : group.second) {
            manager.GetImageAttributes(res->mId);
            try {
                if (res->mType == ResType_Image)
                    manager.GetImageThrow(res->mId);
                else if (res->mType == ResType_Sound)
                    manager.GetSoundThrow(res->mId);
                else
                    manager.GetFontThrow(res->mId);
            } catch (const ResourceManagerException&) {}
        }
        manager.DeleteResources(group.first);
    }
    manager.GetNumResources("");
    gPlixWorkingDir.clear();
    return 0;
}
