// Group binding through a resource manager whose getters the test scripts:
// the order of the requests, what a missing resource stops and what it
// leaves, which exceptions are caught, the dispatcher by group name, and the
// getters by id before and after a binding.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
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

// Each test gets its own scripted manager and owns the stub images and fonts that the manager
// hands out. The checks below rely on every resource global starting out null or zero.
class ResourceBindingTest : public ::testing::Test {
protected:
    NoServices mServices;
    GlobalsReset mReset;
    // Members are built in the order they are declared, so mServices already exists when its
    // address is given to the manager here.
    std::unique_ptr<ScriptedManager> mManager{new ScriptedManager(&mServices)};
    // The manager's maps keep only raw pointers into these vectors, so each stub stays alive for
    // the whole test.
    std::vector<std::unique_ptr<MemoryImage>> mImages;
    std::vector<std::unique_ptr<StubFont>> mFonts;

    // The flag is cleared first so each test can see whether a binding set it;
    // GroupNameMustMatchExactly expects it to stay false when nothing binds.
    void SetUp() override { gNeedRecalcVariableToIdMap = false; }

    // Gives the manager an object for every resource of the group (sounds
    // numbered 100 + id), except the named one.
    void Offer(const ResourceGroup& group, const std::string& except = "")
    {
        // A group's resources are one run of ids, from mFirstId up to but not including mFirstId +
        // mCount.
        for (int id = group.mFirstId; id < group.mFirstId + group.mCount; ++id) {
            const std::string name = GetStringIdById(id);
            if (name == except)
                continue;
            switch (gResourceEntries[id].mKind) {
            case ResourceKind::Image:
                // Each resource gets a new object, so every global can be told apart by its
                // address.
                mImages.emplace_back(new MemoryImage(nullptr));
                mManager->mImages[name] = mImages.back().get();
                break;
            case ResourceKind::Font:
                mFonts.emplace_back(new StubFont());
                mManager->mFonts[name] = mFonts.back().get();
                break;
            // Each sound gets a distinct number: id 11 (SOUND_BUTTON_CLICK) gets 111, which
            // CompleteGroup checks.
            case ResourceKind::Sound: mManager->mSounds[name] = 100 + id; break;
            }
        }
    }

    // The value of the id's global is the one the manager offers for its name.
    bool HoldsOffered(int id)
    {
        const std::string name = GetStringIdById(id);
        switch (gResourceEntries[id].mKind) {
        // count() comes first because operator[] on a name that was never offered would insert a
        // null entry and wrongly match a global that is still null.
        case ResourceKind::Image: return mManager->mImages.count(name) && GetImageById(id) == mManager->mImages[name];
        case ResourceKind::Font: return mManager->mFonts.count(name) && GetFontById(id) == mManager->mFonts[name];
        case ResourceKind::Sound: return mManager->mSounds.count(name) && GetSoundById(id) == mManager->mSounds[name];
        }
        return false;
    }

    static const ResourceGroup& Group(const char* name)
    {
        for (const ResourceGroup& group : gResourceGroups) {
            if (std::string(group.mName) == name)
                return group;
        }
        // An unknown group name throws rather than returning something to bind; gtest then fails
        // the test.
        throw std::logic_error(std::string("no group ") + name);
    }

    // Returns the first count names in the group's binding order, the order in which a binding
    // must ask the manager; that order is by name, not by id.
    static std::vector<std::string> BindingNames(const ResourceGroup& group, int count)
    {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
            names.push_back(GetStringIdById(group.mBindingOrder[i]));
        return names;
    }
};

TEST_F(ResourceBindingTest, NamesAtTheEndsAndOutsideTheTable)
{
    // Ids 0 and 916 are the two ends of the table, which has 917 entries. Ids below or above that
    // range give an empty name rather than an error.
    EXPECT_STREQ("FONT_TITLE_NOOUTLINE", GetStringIdById(0));
    EXPECT_STREQ("FONT_TITLE", GetStringIdById(1));
    EXPECT_STREQ("IMAGE_HELP_PAGE10", GetStringIdById(761));
    EXPECT_STREQ("IMAGE_RIBBON_STAR", GetStringIdById(916));
    EXPECT_STREQ("", GetStringIdById(917));
    EXPECT_STREQ("", GetStringIdById(-1));
    EXPECT_STREQ("", GetStringIdById(1 << 30));
}

TEST_F(ResourceBindingTest, RefGettersGiveTheGlobalsOwnAddress)
{
    // Each ref getter returns the address of its global, so writing through it changes what the
    // global and the plain getter show, as the lines after the loop check.
    EXPECT_EQ(&IMAGE_BLANKIMAGE, GetImageRefById(7));
    EXPECT_EQ(&FONT_TITLE, GetFontRefById(1));
    EXPECT_EQ(&SOUND_BUTTON_CLICK, GetSoundRefById(11));
    EXPECT_EQ(&IMAGE_RIBBON_STAR, GetImageRefById(916));
    for (int id = 0; id < kNumResources; ++id) {
        switch (gResourceEntries[id].mKind) {
        case ResourceKind::Image: EXPECT_EQ(gResources[id], GetImageRefById(id)) << id; break;
        case ResourceKind::Font: EXPECT_EQ(gResources[id], GetFontRefById(id)) << id; break;
        case ResourceKind::Sound: EXPECT_EQ(gResources[id], GetSoundRefById(id)) << id; break;
        }
    }

    MemoryImage image(nullptr);
    *GetImageRefById(7) = &image;
    EXPECT_EQ(&image, GetImageById(7));
    EXPECT_EQ(&image, IMAGE_BLANKIMAGE);
    *GetSoundRefById(11) = 42;
    EXPECT_EQ(42, SOUND_BUTTON_CLICK);
}

TEST_F(ResourceBindingTest, IdsOfAnotherKindOrOutsideTheTableGiveNothing)
{
    // The globals are given non-empty values so that the empty results below must come from the
    // kind check, not from unset globals.
    IMAGE_BLANKIMAGE = reinterpret_cast<Image*>(0x1000);
    SOUND_BUTTON_CLICK = 7;
    // 7 is an image, 11 a sound, 1 a font.
    EXPECT_EQ(nullptr, GetFontById(7));
    EXPECT_EQ(0, GetSoundById(7));
    EXPECT_EQ(nullptr, GetImageById(11));
    EXPECT_EQ(nullptr, GetFontRefById(11));
    EXPECT_EQ(nullptr, GetSoundRefById(1));
    EXPECT_EQ(nullptr, GetImageRefById(1));
    // The ids tried are one below the table, one past its end, and far past it.
    for (int id : {-1, 917, 100000}) {
        EXPECT_EQ(nullptr, GetImageById(id));
        EXPECT_EQ(nullptr, GetFontById(id));
        EXPECT_EQ(0, GetSoundById(id));
        EXPECT_EQ(nullptr, GetImageRefById(id));
        EXPECT_EQ(nullptr, GetFontRefById(id));
        EXPECT_EQ(nullptr, GetSoundRefById(id));
    }
}

TEST_F(ResourceBindingTest, CompleteGroupBindsEveryGlobalOfItsRunAndNothingElse)
{
    const ResourceGroup& init = Group("Init");
    Offer(init);
    // This group is offered as well, which shows that Init's binding asks only for its own names.
    Offer(Group("LoadingScreen")); // offered but not asked for
    ASSERT_TRUE(ExtractInitResources(mManager.get()));
    EXPECT_TRUE(gNeedRecalcVariableToIdMap);
    EXPECT_EQ(BindingNames(init, init.mCount), mManager->mRequests);
    for (int id = 0; id < kNumResources; ++id) {
        // Init covers ids 0 to 12; every id outside that run must stay null or zero.
        if (id < 13)
            EXPECT_TRUE(HoldsOffered(id)) << GetStringIdById(id);
        else
            EXPECT_TRUE(GetImageById(id) == nullptr && GetFontById(id) == nullptr && GetSoundById(id) == 0) << id;
    }
    // Offer walks the ids in order, so mImages[0] is Init's lowest-id image,
    // IMAGE_CURSOR_DRAGGING.
    EXPECT_EQ(mImages[0].get(), IMAGE_CURSOR_DRAGGING);
    EXPECT_EQ(111, SOUND_BUTTON_CLICK);
}

TEST_F(ResourceBindingTest, MissingResourceStopsTheBindingAndLeavesTheRest)
{
    const ResourceGroup& init = Group("Init");
    // Earlier values that the binding must not touch after the failure.
    MemoryImage oldImage(nullptr);
    // Images are seeded with oldImage and sounds with -5; fonts are left as they are.
    for (int id = 0; id < 13; ++id) {
        if (gResourceEntries[id].mKind == ResourceKind::Image)
            *GetImageRefById(id) = &oldImage;
        else if (gResourceEntries[id].mKind == ResourceKind::Sound)
            *GetSoundRefById(id) = -5;
    }
    // IMAGE_CURSOR_HAND is withheld; it is the fifth name in Init's binding order.
    Offer(init, "IMAGE_CURSOR_HAND");

    EXPECT_FALSE(ExtractInitResources(mManager.get()));
    EXPECT_TRUE(gNeedRecalcVariableToIdMap);
    EXPECT_EQ("Image resource not found: IMAGE_CURSOR_HAND", mManager->GetErrorText());
    const std::vector<std::string> asked = {"FONT_TITLE", "FONT_TITLE_NOOUTLINE", "IMAGE_BLANKIMAGE",
                                            "IMAGE_CURSOR_DRAGGING", "IMAGE_CURSOR_HAND"};
    // The walk asks for names in order and stops at the first one missing: four are bound, the
    // missing one is asked for, and nothing after it is requested.
    EXPECT_EQ(asked, mManager->mRequests);
    for (const char* bound : {"FONT_TITLE", "FONT_TITLE_NOOUTLINE", "IMAGE_BLANKIMAGE", "IMAGE_CURSOR_DRAGGING"})
        EXPECT_TRUE(HoldsOffered(GetIdByStringId(bound))) << bound;
    // The name that failed keeps its old value too; the failure never overwrites it.
    for (const char* kept :
         {"IMAGE_CURSOR_HAND", "IMAGE_CURSOR_POINTER", "IMAGE_CURSOR_TEXT", "IMAGE_LOADING_LOADINGBAR",
          "IMAGE_LOADING_LOADINGBAR_FILL", "IMAGE_MM_BACKGROUND", "IMAGE_SIMPLEBUBBLES"})
        EXPECT_EQ(&oldImage, GetImageById(GetIdByStringId(kept))) << kept;
    EXPECT_EQ(-5, SOUND_BUTTON_CLICK);
    EXPECT_EQ(-5, SOUND_RIGHTCLICK_COMPLETE);
}

TEST_F(ResourceBindingTest, FlagIsSetEvenWhenTheFirstResourceFails)
{
    // Nothing is offered, so the very first request fails, yet the flag is still set.
    EXPECT_FALSE(ExtractMapResources(mManager.get()));
    EXPECT_TRUE(gNeedRecalcVariableToIdMap);
    EXPECT_EQ(std::vector<std::string>{"IMAGE_MAP_BACKGROUND_BOTTOM"}, mManager->mRequests);
}

TEST_F(ResourceBindingTest, OtherExceptionsPassThrough)
{
    Offer(Group("Init"));
    // For this name the manager throws an error other than a missing resource. The binding does
    // not catch it, so the walk stops there: HAND, earlier in name order, is bound and POINTER
    // stays null.
    mManager->mOtherFailure = "IMAGE_CURSOR_POINTER";
    EXPECT_THROW(ExtractInitResources(mManager.get()), std::runtime_error);
    EXPECT_TRUE(HoldsOffered(GetIdByStringId("IMAGE_CURSOR_HAND")));
    EXPECT_EQ(nullptr, IMAGE_CURSOR_POINTER);
}

TEST_F(ResourceBindingTest, AnswerWithoutExceptionIsStoredAndTheWalkGoesOn)
{
    const ResourceGroup& init = Group("Init");
    Offer(init);
    // A "!program" resource that the manager lets pass as missing: null, -1.
    mManager->mImages["IMAGE_CURSOR_HAND"] = nullptr;
    mManager->mFonts["FONT_TITLE"] = nullptr;
    mManager->mSounds["SOUND_BUTTON_CLICK"] = -1;
    IMAGE_CURSOR_HAND = reinterpret_cast<Image*>(0x1000);
    EXPECT_TRUE(ExtractInitResources(mManager.get()));
    EXPECT_EQ(nullptr, IMAGE_CURSOR_HAND);
    EXPECT_EQ(nullptr, FONT_TITLE);
    EXPECT_EQ(-1, SOUND_BUTTON_CLICK);
    EXPECT_TRUE(HoldsOffered(GetIdByStringId("SOUND_RIGHTCLICK_COMPLETE")));
}

TEST_F(ResourceBindingTest, BindingTwiceGivesTheSameGlobals)
{
    const ResourceGroup& thread = Group("LoadingThread");
    Offer(thread);
    ASSERT_TRUE(ExtractLoadingThreadResources(mManager.get()));
    std::vector<void*> first;
    for (int id = thread.mFirstId; id < thread.mFirstId + thread.mCount; ++id)
        first.push_back(GetImageById(id) ? static_cast<void*>(GetImageById(id)) : GetFontById(id));
    ASSERT_TRUE(ExtractLoadingThreadResources(mManager.get()));
    for (int id = thread.mFirstId; id < thread.mFirstId + thread.mCount; ++id) {
        EXPECT_TRUE(HoldsOffered(id)) << GetStringIdById(id);
        void* now = GetImageById(id) ? static_cast<void*>(GetImageById(id)) : GetFontById(id);
        EXPECT_EQ(first[id - thread.mFirstId], now) << id;
    }
    // Each pass asks once per resource, so two passes make 2 * mCount requests.
    EXPECT_EQ(static_cast<size_t>(2 * thread.mCount), mManager->mRequests.size());
}

TEST_F(ResourceBindingTest, EveryGroupBindsItsWholeRunInNameOrder)
{
    typedef bool (*Binding)(ResourceManager*);
    struct Row {
        const char* mGroup;
        Binding mBinding;
    };
    // Each group name is paired with its own binding function, so the direct call and the
    // dispatcher can be compared on the same group.
    const Row kRows[] = {
        {"Init", ExtractInitResources},
        {"LoadingScreen", ExtractLoadingScreenResources},
        {"LoadingThread", ExtractLoadingThreadResources},
        {"Help", ExtractHelpResources},
        {"Mode", ExtractModeResources},
        {"Fame", ExtractFameResources},
        {"Story", ExtractStoryResources},
        {"StoryEnd", ExtractStoryEndResources},
        {"Trophy", ExtractTrophyResources},
        {"Map", ExtractMapResources},
        {"LSBack", ExtractLSBackResources},
        {"Localization", ExtractLocalizationResources},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.mGroup);
        const ResourceGroup& group = Group(row.mGroup);
        Offer(group);
        // Every group is bound twice, once directly and once by name. The requests and the flag
        // are cleared before each pass so each pass is judged on its own.
        for (bool byName : {false, true}) {
            mManager->mRequests.clear();
            gNeedRecalcVariableToIdMap = false;
            EXPECT_TRUE(byName ? ExtractResourcesByName(mManager.get(), row.mGroup) : row.mBinding(mManager.get()));
            EXPECT_TRUE(gNeedRecalcVariableToIdMap);
            EXPECT_EQ(BindingNames(group, group.mCount), mManager->mRequests);
            for (int id = group.mFirstId; id < group.mFirstId + group.mCount; ++id)
                EXPECT_TRUE(HoldsOffered(id)) << GetStringIdById(id);
        }
    }
}

TEST_F(ResourceBindingTest, GroupNameMustMatchExactly)
{
    Offer(Group("Map"));
    // Changes of case, extra spaces, a cut-short name and a longer one are all rejected: only the
    // exact group name is accepted.
    for (const char* name : {"map", "Map ", "Ma", "MAP", "", " Map", "Maps"}) {
        EXPECT_FALSE(ExtractResourcesByName(mManager.get(), name)) << '"' << name << '"';
    }
    EXPECT_FALSE(ExtractResourcesByName(mManager.get(), nullptr));
    // A name that fails sets no flag, sends no request and leaves the globals untouched.
    EXPECT_FALSE(gNeedRecalcVariableToIdMap);
    EXPECT_TRUE(mManager->mRequests.empty());
    EXPECT_EQ(nullptr, IMAGE_MAP_STAR);

    EXPECT_TRUE(ExtractResourcesByName(mManager.get(), "Map"));
    EXPECT_TRUE(HoldsOffered(GetIdByStringId("IMAGE_MAP_STAR")));
}

} // namespace
