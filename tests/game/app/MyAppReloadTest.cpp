// The debug reload of the game's resources: what it reloads and in which
// order, the blank stand-in and the message for what fails, and that it waits
// for the loading thread.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/app/MyApp.h"
#include "framework/app/ResourceManager.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/MemoryImage.h"
#include "game/resources/ResourceCatalog.h"
#include "game/resources/Resources.h"
#include "support/AppTestKit.h"
#include "support/NativeDisplayTestSupport.h"
#include "support/ResourceTestKit.h"

#include "../resources/ResourceFileFixture.h"

using namespace Plix;
using namespace Plix::ResourceTestKit;
using namespace PlixTest;

namespace {

// The game's application object with a platform that records message boxes.
class ReloadApp : public MyApp {
public:
    // mFake is a raw alias of the platform that mPlatform owns, kept so tests can read the
    // recorded message boxes.
    AppFakePlatform* mFake;

    // The fake platform and the resource manager replace the ones MyApp holds. services belongs to
    // the fixture, which frees mApp before its own TearDown.
    explicit ReloadApp(ResourceAppServices* services)
    {
        mFake = new AppFakePlatform(this);
        mPlatform.reset(mFake);
        mResourceManager.reset(new ResourceManager(this, services));
    }
};

// The name is cut after its first underscore and the rest is lowercased: "IMAGE_FOOD_Cheese" gives
// "food_cheese". With no underscore, npos + 1 wraps to 0 and the whole name is kept.
std::string FileStem(const std::string& name)
{
    std::string stem = name.substr(name.find('_') + 1);
    for (char& c : stem)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return stem;
}

// The range 450 to 751 gives 302 ids, and the three extra ids make 305. This order is the order in
// which the shared image requests are checked.
std::vector<int> ReloadedImages()
{
    std::vector<int> ids;
    for (int id = 450; id <= 751; ++id)
        ids.push_back(id);
    ids.push_back(446);
    ids.push_back(345);
    ids.push_back(777);
    return ids;
}

class MyAppReloadTest : public ResourceIdTestKit::ResourceFileFixture {
protected:
    void SetUp() override
    {
        ResourceFileFixture::SetUp();
        // The app is built after the fixture's SetUp so that mResServices already exists.
        mApp.reset(new ReloadApp(mResServices.get()));
    }

    void TearDown() override
    {
        mApp.reset();
        ResourceFileFixture::TearDown();
    }

    // The game's manifest and a file for every sound and image the reload
    // reads, except the named ones.
    void WriteFiles(const std::set<std::string>& except = {})
    {
        mWork->Write("properties/resources.xml",
                     ReadFile(ResourceIdTestKit::GameResourceDir() + "properties/resources.xml"));
        // Ids 30 to 108 are 79 sounds, the count the load check expects. A name listed in except
        // gets no file, so its load fails.
        for (int id = 30; id <= 108; ++id) {
            if (!except.count(GetStringIdById(id)))
                WriteWav(mWork->Path() + "sounds/" + FileStem(GetStringIdById(id)) + ".wav", 50);
        }
        for (int id : ReloadedImages()) {
            if (!except.count(GetStringIdById(id)))
                WritePng(mWork->Path() + "images/" + FileStem(GetStringIdById(id)) + ".png", 4, 3, PositionPixel);
        }
    }

    ResourceManager* Manager() { return mApp->mResourceManager.get(); }

    std::unique_ptr<ReloadApp> mApp;
};

TEST_F(MyAppReloadTest, DoesNothingBeforeLoadingHasCompleted)
{
    // No manifest at all: a parse would end the program.
    mApp->mLoadingThreadCompleted = false;
    // With the loading thread not completed, the reload returns before reading anything, so no
    // manifest is needed. The image map, the sound calls and the message boxes stay empty, and
    // SOUND_PICKUP keeps 0.
    mApp->ReloadResources();
    EXPECT_TRUE(Manager()->mImageMap.empty());
    EXPECT_TRUE(mSounds.mCalls.empty());
    EXPECT_TRUE(mApp->mFake->mBoxes.empty());
    EXPECT_EQ(0, SOUND_PICKUP);
}

TEST_F(MyAppReloadTest, ReloadsTheGamePlaySoundsThenImagesInOrder)
{
    WriteFiles();
    mApp->mLoadingThreadCompleted = true;
    mApp->ReloadResources();
    EXPECT_TRUE(mApp->mFake->mBoxes.empty());

    std::vector<std::string> soundLoads;
    for (const std::string& call : mSounds.mCalls) {
        // rfind at position 0 matches only at the start. The path kept is what follows the first
        // space at or after index 5, that is, after the word right after "Load ".
        if (call.rfind("Load ", 0) == 0)
            soundLoads.push_back(call.substr(call.find(' ', 5) + 1));
    }
    ASSERT_EQ(79u, soundLoads.size());
    for (int id = 30; id <= 108; ++id) {
        const std::string name = GetStringIdById(id);
        // Sounds load in id order, so entry id - 30 belongs to that id: id 30 is entry 0.
        EXPECT_EQ("sounds/" + FileStem(name), soundLoads[id - 30]);
        EXPECT_GE(GetSoundById(id), 0) << name;
        EXPECT_EQ(Manager()->GetSound(name), GetSoundById(id)) << name;
    }

    const std::vector<int> images = ReloadedImages();
    ASSERT_EQ(305u, images.size());
    // There is one shared request per reloaded image, in the same order as ReloadedImages.
    ASSERT_EQ(images.size(), mResServices->mSharedRequests.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const std::string name = GetStringIdById(images[i]);
        EXPECT_EQ(mWork->Path() + "images/" + FileStem(name) + ".png", mResServices->mSharedRequests[i]);
        Image* image = GetImageById(images[i]);
        ASSERT_NE(nullptr, image) << name;
        EXPECT_EQ(static_cast<Image*>(Manager()->GetImage(name)), image);
        EXPECT_EQ(4, image->GetWidth());
    }
    // Fonts and other images stay as they were.
    EXPECT_EQ(nullptr, FONT_MEDIUM);
    // Globals outside the reloaded sets stay null or 0.
    EXPECT_EQ(nullptr, IMAGE_MAP_STAR);
    EXPECT_EQ(nullptr, IMAGE_CHECKERBOX1);
    EXPECT_EQ(0, SOUND_BUTTON_CLICK);

    // A second reload frees the sounds and images first and reads them again.
    mSounds.mCalls.clear();
    mApp->ReloadResources();
    // A second reload adds another 305 requests, and the first sound call it makes is a Release.
    EXPECT_EQ(2 * images.size(), mResServices->mSharedRequests.size());
    ASSERT_FALSE(mSounds.mCalls.empty());
    EXPECT_EQ("Release", mSounds.mCalls.front().substr(0, 7));
    EXPECT_TRUE(mApp->mFake->mBoxes.empty());
}

TEST_F(MyAppReloadTest, FailuresGetABlankImageAndOneMessage)
{
    WriteFiles({"IMAGE_FOOD_Cheese", "IMAGE_FAME_TAB_BACK", "SOUND_POP"});
    mApp->mLoadingThreadCompleted = true;
    mApp->ReloadResources();

    ASSERT_EQ(1u, mApp->mFake->mBoxes.size());
    // One box lists every failure, sounds before images, each name ending in CRLF.
    EXPECT_EQ("Unable to load:\r\n\r\nSOUND_POP\r\nIMAGE_FOOD_Cheese\r\nIMAGE_FAME_TAB_BACK\r\n",
              mApp->mFake->mBoxes[0].mText);
    // The failed sound is -1, while sounds that loaded keep valid handles.
    EXPECT_EQ(-1, SOUND_POP);
    EXPECT_GE(SOUND_PICKUP, 0);
    for (Image* blank : {IMAGE_FOOD_Cheese, IMAGE_FAME_TAB_BACK}) {
        ASSERT_NE(nullptr, blank);
        // A failed image gets a 10 by 10 blank instead of staying null.
        EXPECT_EQ(10, blank->GetWidth());
        EXPECT_EQ(10, blank->GetHeight());
    }
    // The manager owns the blank images.
    EXPECT_EQ(IMAGE_FOOD_Cheese, static_cast<Image*>(Manager()->GetImage("IMAGE_FOOD_Cheese")));
    // An image of the same group whose file exists keeps the 4-pixel width of its png.
    EXPECT_EQ(4, IMAGE_FOOD_TopBun->GetWidth());
}

TEST_F(MyAppReloadTest, ManifestThatDoesNotParseEndsTheProgram)
{
    // The threadsafe style runs the death test in a freshly started process instead of a plain
    // fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With only an empty Init group, the reload exits with code 1 instead of returning.
    mWork->Write("properties/resources.xml", "<Resources id=\"Init\"></Resources>\n");
    mApp->mLoadingThreadCompleted = true;
    EXPECT_EXIT(mApp->ReloadResources(), ::testing::ExitedWithCode(1), "");
}

} // namespace
