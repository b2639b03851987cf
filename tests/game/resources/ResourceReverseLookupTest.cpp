// Reverse lookups: by name, and by the value a global holds, with the value
// map rebuilt only after a group binding. The tests run in this order in one
// process: the first one needs a process in which nothing was bound yet, with
// every global as the program started.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/Font.h"
#include "framework/graphics/MemoryImage.h"
#include "game/resources/ResourceCatalog.h"
#include "game/resources/Resources.h"

#include "ResourceIdTestKit.h"

using namespace Plix;
using namespace ResourceIdTestKit;

namespace {

TEST(ResourceReverseLookup, BeforeAnyBindingNoValueIsKnown)
{
    // Every global starts out zero.
    for (int id = 0; id < kNumResources; ++id) {
        switch (gResourceEntries[id].mKind) {
        case ResourceKind::Image: EXPECT_EQ(nullptr, GetImageById(id)) << id; break;
        case ResourceKind::Font: EXPECT_EQ(nullptr, GetFontById(id)) << id; break;
        case ResourceKind::Sound: EXPECT_EQ(0, GetSoundById(id)) << id; break;
        }
    }
    ASSERT_FALSE(gNeedRecalcVariableToIdMap);
    MemoryImage image(nullptr);
    EXPECT_EQ(kNumResources, GetIdByImage(nullptr));
    EXPECT_EQ(kNumResources, GetIdByImage(&image));
    EXPECT_EQ(kNumResources, GetIdByFont(nullptr));
    EXPECT_EQ(kNumResources, GetIdBySound(0));
    EXPECT_EQ(kNumResources, GetIdByVariable(nullptr));
}

TEST(ResourceReverseLookup, NamesMatchExactly)
{
    EXPECT_EQ(7, GetIdByStringId("IMAGE_BLANKIMAGE"));
    EXPECT_EQ(0, GetIdByStringId("FONT_TITLE_NOOUTLINE"));
    EXPECT_EQ(916, GetIdByStringId("IMAGE_RIBBON_STAR"));
    EXPECT_EQ(450, GetIdByStringId("IMAGE_FOOD_BottomBun"));
    for (const char* miss : {"image_blankimage", "IMAGE_", "", "IMAGE_BLANKIMAGE ", "IMAGE_FOOD_BOTTOMBUN"})
        EXPECT_EQ(kNumResources, GetIdByStringId(miss)) << '"' << miss << '"';
    EXPECT_EQ(kNumResources, GetIdByStringId(nullptr));
    for (int id = 0; id < kNumResources; ++id)
        EXPECT_EQ(id, GetIdByStringId(GetStringIdById(id))) << id;
}

class ValueLookupTest : public ::testing::Test {
protected:
    NoServices mServices;
    GlobalsReset mReset;
    ScriptedManager mManager{&mServices};
    MemoryImage mCursor{nullptr};
    MemoryImage mShared{nullptr};
    MemoryImage mZeptu{nullptr};
    StubFont mTitle;
    std::vector<std::unique_ptr<MemoryImage>> mOthers;

    // Every resource of "Init" and "LoadingScreen" offered; two cursors share
    // one image.
    void SetUp() override
    {
        for (int id = 0; id <= 16; ++id) {
            const std::string name = GetStringIdById(id);
            if (gResourceEntries[id].mKind == ResourceKind::Sound) {
                mManager.mSounds[name] = 100 + id;
            } else if (gResourceEntries[id].mKind == ResourceKind::Image) {
                mOthers.emplace_back(new MemoryImage(nullptr));
                mManager.mImages[name] = mOthers.back().get();
            }
        }
        mManager.mFonts["FONT_TITLE"] = &mTitle;
        mManager.mFonts["FONT_TITLE_NOOUTLINE"] = nullptr;
        mManager.mImages["IMAGE_CURSOR_DRAGGING"] = &mCursor;
        mManager.mImages["IMAGE_CURSOR_HAND"] = &mShared;
        mManager.mImages["IMAGE_CURSOR_TEXT"] = &mShared;
        mManager.mImages["IMAGE_LOADING_ZEPTU_ZEPTU"] = &mZeptu;
        ASSERT_TRUE(ExtractInitResources(&mManager));
        ASSERT_TRUE(ExtractLoadingScreenResources(&mManager));
    }
};

TEST_F(ValueLookupTest, BoundValuesGiveTheirIdsAndTheHighestIdWins)
{
    EXPECT_EQ(2, GetIdByImage(&mCursor));
    EXPECT_EQ(5, GetIdByImage(&mShared)); // IMAGE_CURSOR_HAND (3) and IMAGE_CURSOR_TEXT (5)
    EXPECT_EQ(13, GetIdByImage(&mZeptu));
    EXPECT_EQ(1, GetIdByFont(&mTitle));
    EXPECT_EQ(11, GetIdBySound(111));
    EXPECT_EQ(16, GetIdBySound(116));
    EXPECT_EQ(kNumResources, GetIdBySound(-1));
    MemoryImage stranger(nullptr);
    EXPECT_EQ(kNumResources, GetIdByImage(&stranger));
    EXPECT_FALSE(gNeedRecalcVariableToIdMap);
}

TEST_F(ValueLookupTest, ZeroIsTheHighestIdStillUnbound)
{
    // Every global after the first two groups is still zero; a null pointer
    // and sound number 0 are the same value.
    EXPECT_EQ(916, GetIdByImage(nullptr));
    EXPECT_EQ(916, GetIdByFont(nullptr));
    EXPECT_EQ(916, GetIdBySound(0));
}

TEST_F(ValueLookupTest, ChangesOutsideABindingShowOnlyAfterTheNextBinding)
{
    ASSERT_EQ(2, GetIdByImage(&mCursor));
    MemoryImage* replacement = new MemoryImage(nullptr);
    // This manager holds no image records: the global takes the image anyway.
    ReplaceImageById(&mManager, 2, replacement);
    EXPECT_EQ(replacement, IMAGE_CURSOR_DRAGGING);
    EXPECT_FALSE(gNeedRecalcVariableToIdMap);
    EXPECT_EQ(kNumResources, GetIdByImage(replacement));
    EXPECT_EQ(2, GetIdByImage(&mCursor));

    ASSERT_TRUE(ExtractLoadingScreenResources(&mManager));
    EXPECT_EQ(2, GetIdByImage(replacement));
    EXPECT_EQ(kNumResources, GetIdByImage(&mCursor));
    // Nobody owns an image that no resource record took.
    delete replacement;
}

} // namespace
