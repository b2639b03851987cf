// Shared pieces of the resource id table tests: the folder of the game's own
// resources, application services that make nothing (enough for parsing a
// manifest), a font that is only stored, a resource manager that hands out objects the test chose and
// records what it was asked for, and a guard that puts every resource global
// back to zero.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/app/ResourceAppServices.h"
#include "framework/app/ResourceManager.h"
#include "framework/foundation/Common.h"
#include "framework/graphics/Font.h"
#include "game/resources/ResourceCatalog.h"
#include "game/resources/Resources.h"

namespace ResourceIdTestKit {

// The game's hand-written resource folder, with a trailing slash.
inline std::string GameResourceDir()
{
    return std::string(PLIX_TEST_DATA_DIR) + "/../../resources/";
}

class NoServices : public Plix::ResourceAppServices {
public:
    Plix::NativeImage* CreateNativeImage() override { return nullptr; }
    Plix::SharedImageRef GetSharedImage(const std::string&, const std::string&, bool* isNew) override
    {
        if (isNew)
            *isNew = false;
        return Plix::SharedImageRef();
    }
    Plix::NativeImage* GetImage(const std::string&, bool) override { return nullptr; }
    Plix::SoundManager* GetSoundManager() override { return nullptr; }
    bool Is3DAccelerated() override { return false; }
};

// Makes gPlixWorkingDir the given folder while it lives.
class WorkingDirGuard {
public:
    explicit WorkingDirGuard(const std::string& dir) : mOld(Plix::gPlixWorkingDir) { Plix::gPlixWorkingDir = dir; }
    ~WorkingDirGuard() { Plix::gPlixWorkingDir = mOld; }
    WorkingDirGuard(const WorkingDirGuard&) = delete;
    WorkingDirGuard& operator=(const WorkingDirGuard&) = delete;

private:
    std::string mOld;
};

// A font that is only stored and compared.
class StubFont : public Plix::Font {
public:
    Plix::Font* Duplicate() override { return new StubFont(); }
};

// Sets every resource global to zero (null, sound number 0) now and again
// when it goes, so that tests do not see each other's bindings.
class GlobalsReset {
public:
    GlobalsReset() { Clear(); }
    ~GlobalsReset() { Clear(); }
    GlobalsReset(const GlobalsReset&) = delete;
    GlobalsReset& operator=(const GlobalsReset&) = delete;

    static void Clear()
    {
        for (int id = 0; id < Plix::kNumResources; ++id) {
            switch (Plix::gResourceEntries[id].mKind) {
            case Plix::ResourceKind::Image: *static_cast<Plix::Image**>(Plix::gResources[id]) = nullptr; break;
            case Plix::ResourceKind::Font: *static_cast<Plix::Font**>(Plix::gResources[id]) = nullptr; break;
            case Plix::ResourceKind::Sound: *static_cast<int*>(Plix::gResources[id]) = 0; break;
            }
        }
    }
};

// A resource manager whose three throwing getters answer from maps the test
// fills; a name in none of them throws ResourceManagerException with the
// manager's own message, a name in mOtherFailure throws std::runtime_error.
// Every request is recorded, in order.
class ScriptedManager : public Plix::ResourceManager {
public:
    std::map<std::string, Plix::MemoryImage*> mImages; // not owned
    std::map<std::string, Plix::Font*> mFonts;         // not owned
    std::map<std::string, int> mSounds;
    std::string mOtherFailure;
    std::vector<std::string> mRequests;

    explicit ScriptedManager(Plix::ResourceAppServices* services) : ResourceManager(nullptr, services) {}

    Plix::SharedImageRef GetImageThrow(const std::string& id) override
    {
        Request(id);
        auto found = mImages.find(id);
        if (found == mImages.end())
            Missing("Image resource not found: ", id);
        Plix::SharedImageRef ref;
        ref = found->second;
        return ref;
    }
    Plix::Font* GetFontThrow(const std::string& id) override
    {
        Request(id);
        auto found = mFonts.find(id);
        if (found == mFonts.end())
            Missing("Font resource not found: ", id);
        return found->second;
    }
    int GetSoundThrow(const std::string& id) override
    {
        Request(id);
        auto found = mSounds.find(id);
        if (found == mSounds.end())
            Missing("Sound resource not found: ", id);
        return found->second;
    }

private:
    void Request(const std::string& id)
    {
        mRequests.push_back(id);
        if (id == mOtherFailure)
            throw std::runtime_error("not a resource error");
    }
    [[noreturn]] void Missing(const char* text, const std::string& id)
    {
        Fail(text + id);
        throw Plix::ResourceManagerException(mError, id);
    }
};

} // namespace ResourceIdTestKit
