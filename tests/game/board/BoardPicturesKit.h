// A board fixture with the game's pictures: the real career's level set up
// on a board as BoardTestKit does, the resource manifest's start-up groups
// loaded through a software display, the level's room read as the game
// reads it, and frames saved as PNG under <build>/board-pictures/.
#pragma once

#include "BoardTestKit.h"

#include "framework/app/ResourceManager.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/NativeImage.h"
#include "game/items/GameHelpers.h"
#include "game/resources/ResourceTables.h"
#include "game/resources/Resources.h"
#include "support/NativeDisplayTestSupport.h"
#include "support/ResourceTestKit.h"
#include "framework/widgets/WidgetHelpers.h"

namespace BoardTestKit {

using namespace Plix::ResourceTestKit;
using namespace PlixTest;


inline void Save(const std::string& path, Image* image)
{
    WritePng(path, image->mWidth, image->mHeight, [image](int x, int y) { return GetPixelFromImage(image, x, y); });
}

// Pixels of the rectangle that differ from `color` (0xRRGGBB).
inline int CountOther(Image* image, int x0, int y0, int w, int h, uint32_t color)
{
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if ((GetPixelFromImage(image, x, y) & 0xFFFFFFu) != color)
                ++n;
    return n;
}

// Adds the game's pictures to the level fixture: after the base set-up, a software display, a
// resource manager over it and the output folder mOut are prepared, and TearDown undoes them in
// reverse.
class BoardPicturesFixture : public BoardLevelFixture {
protected:
    // Order matters: the display opens before the resource services, which are built on it, and
    // the working directory is switched before the manifest is parsed so its paths resolve against
    // the resource folder.
    void SetUp() override
    {
        BoardLevelFixture::SetUp();
        mDisplayFixture.reset(new Fixture());
        mDisplayFixture->Open();
        mOldDir = gPlixWorkingDir;
        // The previous value is kept in mOldDir and restored in TearDown.
        gPlixWorkingDir = std::string(FLIPWICK_RESOURCE_DIR) + "/";
        mResServices.reset(new TestResourceServices(mDisplayFixture->Display()));
        mManager.reset(new ResourceManager(nullptr, mResServices.get()));
        ASSERT_TRUE(mManager->ParseResourcesFile("properties/resources.xml")) << mManager->GetErrorText();
        for (const char* group : {"Init", "LoadingThread"}) {
            // A failed ASSERT returns from SetUp, so later groups are not loaded.
            ASSERT_TRUE(mManager->LoadResources(group)) << group << ": " << mManager->GetErrorText();
            ASSERT_TRUE(ExtractResourcesByName(mManager.get(), group)) << group;
        }
        // Pictures go to a folder beside the resource folder, not inside it.
        mOut = std::string(FLIPWICK_RESOURCE_DIR) + "/../board-pictures/";
        MkDir(mOut);
    }
    void TearDown() override
    {
        // The board goes first because it may still use the room globals.
        mBoard.reset();
        // These globals point into mRoomImages, so they are cleared before those images are freed.
        gDinerImage = gCloudImage1 = gCloudImage2 = nullptr;
        mRoomImages.clear();
        // The manager is dropped before the services it was built over.
        mManager.reset();
        mResServices.reset();
        gPlixWorkingDir = mOldDir;
        mDisplayFixture.reset();
        BoardLevelFixture::TearDown();
    }

    // The room and sky of the level, read as the game reads them.
    void LoadRoom()
    {
        // Needs a started level (mBoard set, as by Start).
        const LevelSettings& s = *mBoard->mLevelSettings;
        Image** targets[3] = {&gDinerImage, &gCloudImage1, &gCloudImage2};
        const std::string names[3] = {s.mRoomImage, s.mCloudImage1, s.mCloudImage2};
        for (int i = 0; i < 3; ++i) {
            // A level without this picture leaves its global null, as TearDown left it.
            if (names[i].empty())
                continue;
            NativeImage* image = mResServices->GetImage(std::string(FLIPWICK_RESOURCE_DIR) + "/images/diners/" + names[i] + ".png", true);
            // On a missing file the ASSERT returns, and the background is not drawn.
            ASSERT_NE(image, nullptr) << names[i];
            // mRoomImages owns the image; the global only points at it.
            mRoomImages.emplace_back(image);
            *targets[i] = image;
        }
        // Draws the room into the board's own background image, so frames saved afterwards show
        // it.
        Graphics g(mBoard->mBackgroundImage.get());
        mBoard->DrawBackgroundImage(&g, false);
    }

    struct Fixture : DisplayFixture {
        // Empty so the fixture can be created as a plain member rather than run as a test.
        void TestBody() override {}
        void Open()
        {
            mServices.reset(new FileGraphicsServices());
            // An RGB888 display, which suits CountOther's 0xRRGGBB colours.
            UseDisplay(Format::RGB888);
            ImageLib::EnableAllDecoders();
        }
        TestDisplay* Display() { return mDisplay.get(); }
        // Nothing else calls TearDown on this object, so its destructor does.
        ~Fixture() override { DisplayFixture::TearDown(); }
    };

    std::unique_ptr<Fixture> mDisplayFixture;
    std::unique_ptr<TestResourceServices> mResServices;
    std::unique_ptr<ResourceManager> mManager;
    std::vector<std::unique_ptr<NativeImage>> mRoomImages;
    std::string mOldDir;
    std::string mOut;
};

} // namespace BoardTestKit
