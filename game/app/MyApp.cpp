#include "app/MyApp.h"

#include <string>
#include <vector>

#include "app/ResourceManager.h"
#include "graphics/MemoryImage.h"
#include "resources/Resources.h"

namespace Plix {

namespace {

// The game-play sounds: every sound of "LoadingThread".
constexpr int kFirstReloadSound = 30; // SOUND_RECYCLE_SLURP
constexpr int kLastReloadSound = 108; // SOUND_PICKUP

// The game-play images: the items and their masks, then three images of
// the board and the fame screen that game code draws from files.
std::vector<int> ReloadImageIds()
{
    std::vector<int> ids;
    for (int id = 450; id <= 751; ++id) // IMAGE_FOOD_BottomBun .. IMAGE_FLOATMID_COLA_SM
        ids.push_back(id);
    ids.push_back(446); // IMAGE_CHECKERBOX1_OVER
    ids.push_back(345); // IMAGE_PATIENCE_WIDGET
    ids.push_back(777); // IMAGE_FAME_TAB_BACK
    return ids;
}

} // namespace

MyApp::MyApp() {}

MyApp::~MyApp() {}

void MyApp::ReloadResources()
{
    if (!mLoadingThreadCompleted)
        return;
    if (!mResourceManager->ReparseResourcesFile("properties/resources.xml"))
        ShowResourceError(true);

    std::string failures;
    for (int id = kFirstReloadSound; id <= kLastReloadSound; ++id) {
        const std::string name = GetStringIdById(id);
        mResourceManager->DeleteSound(name);
        const int sound = mResourceManager->LoadSound(name);
        if (int* global = GetSoundRefById(id))
            *global = sound;
        if (sound == -1)
            failures += name + "\r\n";
    }

    const std::vector<int> images = ReloadImageIds();
    for (int id : images)
        mResourceManager->DeleteImage(GetStringIdById(id));
    // Let go of the freed images so that the loads below read the files again.
    CleanSharedImages();
    for (int id : images) {
        if (LoadImageById(mResourceManager.get(), id))
            continue;
        MemoryImage* blank = new MemoryImage(this);
        blank->Create(10, 10);
        ReplaceImageById(mResourceManager.get(), id, blank);
        failures += std::string(GetStringIdById(id)) + "\r\n";
    }

    if (!failures.empty())
        Popup("Unable to load:\r\n\r\n" + failures, false);
    ClearUpdateBacklog(false);
}

} // namespace Plix
