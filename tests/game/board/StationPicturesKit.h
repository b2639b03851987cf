// A station test fixture with the game's own content: every picture of the
// built resource folder loaded into the software renderer's display format
// and the item geometry file read, so that stations and items draw, measure
// and take clicks as in the game. Skips when the resources are not built.
#pragma once

#include "StationTestKit.h"

#include "framework/app/ResourceManager.h"
#include "framework/foundation/Common.h"
#include "framework/graphics/ImageLib.h"
#include "game/items/CoordParser.h"
#include "support/NativeDisplayTestSupport.h"
#include "support/ResourceTestKit.h"

#include <memory>
#include <string>

namespace PlixTest {

class StationPicturesFixture : public DisplayFixture {
protected:
    void SetUp() override
    {
        using namespace Plix;
        if (!FileExists(std::string(FLIPWICK_RESOURCE_DIR) + "/properties/resources.xml"))
            GTEST_SKIP() << "no built resources: build the target flipwick_content";
        mServices.reset(new ResourceTestKit::FileGraphicsServices());
        UseDisplay(Format::RGB888);
        ImageLib::EnableAllDecoders();
        mEnv.reset(new StationEnv());
        mOldDir = gPlixWorkingDir;
        gPlixWorkingDir = std::string(FLIPWICK_RESOURCE_DIR) + "/";
        mResServices.reset(new ResourceTestKit::TestResourceServices(mDisplay.get()));
        mManager.reset(new ResourceManager(nullptr, mResServices.get()));
        ASSERT_TRUE(mManager->ParseResourcesFile("properties/resources.xml")) << mManager->GetErrorText();
        // Every picture of the manifest (the fonts are not needed here).
        for (int id = 0; id < kNumResources; ++id) {
            const std::string name = GetStringIdById(id);
            if (GetImageRefById(id) != nullptr && name.compare(0, 6, "IMAGE_") == 0)
                LoadImageById(mManager.get(), id);
        }
        ASSERT_TRUE(mCoords.Parse(gPlixWorkingDir + "levels/Coords.xml")) << mCoords.GetError();
        gItemInfo = mCoords.mItemInfo;
        gCoordParser = &mCoords;
    }
    void TearDown() override
    {
        using namespace Plix;
        ItemEnv::Get().ResetGeometry();
        gItemInfo = ItemEnv::Get().mParser.mItemInfo;
        gCoordParser = &ItemEnv::Get().mParser;
        mManager.reset();
        mResServices.reset();
        if (!mOldDir.empty())
            gPlixWorkingDir = mOldDir;
        mEnv.reset();
        DisplayFixture::TearDown();
    }

    std::unique_ptr<StationEnv> mEnv;
    std::unique_ptr<Plix::ResourceTestKit::TestResourceServices> mResServices;
    std::unique_ptr<Plix::ResourceManager> mManager;
    Plix::CoordParser mCoords;
    std::string mOldDir;
};

} // namespace PlixTest
