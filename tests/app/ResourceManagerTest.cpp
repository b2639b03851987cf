// The resource manager: the fixture manifest loaded group by group, the
// manifest's error texts with their line and file, SetDefaults and id
// derivation, the image attributes ("anim", delays, flags, cel grid, alpha
// images), loading one resource per call, counting, the throwing getters,
// reparsing, replacing and freeing, and missing or damaged files.
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/ResourceManager.h"
#include "framework/app/SDLSoundManager.h"
#include "framework/foundation/Common.h"
#include "framework/graphics/ImageFont.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/NativeImage.h"
#include "framework/graphics/SDLImage.h"
#include "framework/graphics/SysFont.h"
#include "support/NativeDisplayTestSupport.h"
#include "support/ResourceTestKit.h"

using namespace Plix;
using namespace Plix::ResourceTestKit;
using namespace PlixTest;

namespace {

// Short names for the record types nested in ResourceManager.
typedef ResourceManager::BaseRes BaseRes;
typedef ResourceManager::ImageRes ImageRes;
typedef ResourceManager::SoundRes SoundRes;
typedef ResourceManager::FontRes FontRes;

// Counts the resources loaded, in order.
class HookedManager : public ResourceManager {
public:
    using ResourceManager::ResourceManager;
    // Ids in the order ResourceLoadedHook saw them, used to check load order and which loads call
    // the hook.
    std::vector<std::string> mLoaded;
    // Records the id and adds nothing else, so the base manager's loading is unchanged.
    void ResourceLoadedHook(BaseRes* res) override { mLoaded.push_back(res->mId); }
};

// Each test gets an RGB888 display, a fresh work folder, test resource services that record their
// requests, and a manager built over those services.
class ResourceManagerTest : public DisplayFixture {
protected:
    void SetUp() override
    {
        mServices.reset(new FileGraphicsServices());
        UseDisplay(Format::RGB888);
        // The decoders must be enabled for the PNG fixtures to be read.
        ImageLib::EnableAllDecoders();
        mWork.reset(new WorkDir());
        mResServices.reset(new TestResourceServices(mDisplay.get()));
        // Sounds go to a recording manager, so the tests can compare the exact calls.
        mResServices->mSoundManager = &mSounds;
        // The first argument, the application, is null, so the manager works only through the test
        // services.
        mManager.reset(new HookedManager(nullptr, mResServices.get()));
    }

    void TearDown() override
    {
        // The manager goes first because it holds a raw pointer to the services and may release
        // images and sounds through them. The work folder goes after both.
        mManager.reset();
        mResServices.reset();
        mWork.reset();
        DisplayFixture::TearDown();
    }

    // The fixture manifest and every file it names.
    void WriteFixture()
    {
        // The manifest comes from the test data. Every file it names is then written under the
        // work folder, so loading can succeed.
        mWork->CopyData("app/resources/properties/resources.xml", "properties/resources.xml");
        const std::string dir = mWork->Path();
        mWork->Write("fonts/title.txt", kFontDescriptor);
        WriteGlyphPng(dir + "fonts/glyphs.png");
        // Small images with known pixels, so the loaded pixels can be checked one by one.
        WritePng(dir + "images/cursor_pointer.png", 16, 16, PositionPixel);
        WritePng(dir + "images/loadingbar.png", 10, 20, PositionPixel);
        WriteWav(dir + "sounds/button_click.wav", 200);
        WritePng(dir + "images/loading/ZEPTU.png", 12, 6, PositionPixel);
        WritePng(dir + "images/loading/GAMES.png", 4, 3, PositionPixel);
        WritePng(dir + "images/loading/GAMES_mask.png", 4, 3, MaskPixel);
        WritePng(dir + "images/loading/PERSON.png", 16, 4, PositionPixel);
        WriteWav(dir + "sounds/ZEPTU_BOING.wav", 100);
        mWork->Write("fonts/label_small.txt", kFontWidthFile);
        WriteGlyphPng(dir + "fonts/label_small.png");
        WritePng(dir + "images/ribbon_star.png", 8, 8, PositionPixel);
        // A 4 × 4 alpha grid for the 8 × 8 ribbon star, to be tiled over it.
        WritePng(dir + "images/ribbon_star_grid.png", 4, 4, GridPixel);
        WritePng(dir + "images/green_ribbon.png", 6, 6, PositionPixel);
    }

    bool ParseFixture()
    {
        WriteFixture();
        return mManager->ParseResourcesFile("properties/resources.xml");
    }

    // Writes the manifest text and parses it.
    bool ParseText(const std::string& text, const std::string& name = "properties/test.xml")
    {
        mWork->Write(name, text);
        return mManager->ParseResourcesFile(name);
    }

    // A manifest of one group "G" holding the given lines.
    static std::string OneGroup(const std::string& lines)
    {
        // Wraps lines in a root element and a single group "G", which most single-case tests load.
        return "<ResourceManifest>\n<Resources id=\"G\">\n" + lines + "\n</Resources>\n</ResourceManifest>\n";
    }

    std::string FullPath(const std::string& name) { return mWork->Path() + name; }

    // MaskPixel and GridPixel are opaque, with the position in the blue byte. MaskPixel(1, 2) is
    // 100 + 30 + 2 = 132, the value that becomes the alpha of that pixel.
    static uint32_t MaskPixel(int x, int y) { return 0xFF000000u | static_cast<uint32_t>(100 + x * 30 + y); }
    static uint32_t GridPixel(int x, int y) { return 0xFF000000u | static_cast<uint32_t>(10 + x * 16 + y * 4); }

    // at() throws for an unknown id, so a missing record fails the test instead of dereferencing
    // null.
    ImageRes* Image(const std::string& id) { return static_cast<ImageRes*>(mManager->mImageMap.at(id)); }
    SoundRes* Sound(const std::string& id) { return static_cast<SoundRes*>(mManager->mSoundMap.at(id)); }
    FontRes* FontRecord(const std::string& id) { return static_cast<FontRes*>(mManager->mFontMap.at(id)); }

    MemoryImage* Loaded(const std::string& id)
    {
        // The temporary ref converts to a raw pointer. That pointer stays usable only while the
        // record keeps its own hold on the image.
        SharedImageRef ref = mManager->GetImage(id);
        return ref;
    }

    static bool IsLoaded(BaseRes* res)
    {
        // A record counts as loaded when its image or font is non-null, or when its sound id is
        // not -1.
        switch (res->mType) {
        case ResType_Image: return static_cast<MemoryImage*>(static_cast<ImageRes*>(res)->mImage) != nullptr;
        case ResType_Sound: return static_cast<SoundRes*>(res)->mSoundId != -1;
        case ResType_Font: return static_cast<FontRes*>(res)->mFont != nullptr;
        }
        return false;
    }

    int LoadedCount(const std::string& group)
    {
        int count = 0;
        // Sums the loaded records of one group in manifest order.
        for (BaseRes* res : mManager->mResGroupMap[group])
            count += IsLoaded(res) ? 1 : 0;
        return count;
    }

    // The getter of the kind throws the manager's error text for the id.
    void ExpectThrow(ResType type, const std::string& id, const std::string& error)
    {
        // Calls the getter of the given kind. Reaching ADD_FAILURE means nothing was thrown.
        try {
            if (type == ResType_Image)
                mManager->GetImageThrow(id);
            else if (type == ResType_Sound)
                mManager->GetSoundThrow(id);
            else
                mManager->GetFontThrow(id);
            ADD_FAILURE() << "no exception for " << id;
        } catch (const ResourceManagerException& e) {
            EXPECT_EQ(e.what(), error);
            EXPECT_EQ(e.mResourceId, id);
        }
    }

    std::vector<std::string> GroupIds(const std::string& group)
    {
        std::vector<std::string> ids;
        for (BaseRes* res : mManager->mResGroupMap[group])
            ids.push_back(res->mId);
        return ids;
    }

    RecordingSoundManager mSounds;
    std::unique_ptr<WorkDir> mWork;
    std::unique_ptr<TestResourceServices> mResServices;
    std::unique_ptr<HookedManager> mManager;
};

// ---- The fixture manifest ----

TEST_F(ResourceManagerTest, FixtureManifestParsesIntoGroupsInManifestOrder)
{
    // The parser is freed once the parse ends, whether it succeeded or not.
    ASSERT_TRUE(ParseFixture()) << mManager->GetErrorText();
    EXPECT_FALSE(mManager->HadError());
    EXPECT_EQ(mManager->mXMLParser, nullptr);

    // The second "Init" element appends to the group.
    EXPECT_EQ(GroupIds("Init"),
              (std::vector<std::string>{"FONT_TITLE", "FONT_TITLE_NOOUTLINE", "IMAGE_CURSOR_POINTER",
                                        "IMAGE_CURSOR_HAND", "IMAGE_BLANKIMAGE", "IMAGE_LOADING_LOADINGBAR",
                                        "SOUND_BUTTON_CLICK", "SOUND_RIGHTCLICK_COMPLETE", "FONT_FPS"}));
    EXPECT_EQ(GroupIds("LoadingScreen"),
              (std::vector<std::string>{"IMAGE_LOADING_ZEPTU_ZEPTU", "IMAGE_LOADING_ZEPTU_GAMES",
                                        "IMAGE_LOADING_ZEPTU_PERSON", "SOUND_ZEPTU_BOING"}));
    EXPECT_EQ(GroupIds("Localization"),
              (std::vector<std::string>{"FONT_LABEL_SMALL", "IMAGE_RIBBON_STAR", "IMAGE_GREEN_RIBBON_NOTEXT"}));

    // Paths: resolved against the default path, "!" paths as written, a
    // "!sys:" font without its prefix.
    EXPECT_EQ(Image("IMAGE_CURSOR_POINTER")->mPath, "images/cursor_pointer.png");
    EXPECT_EQ(Image("IMAGE_LOADING_ZEPTU_GAMES")->mPath, "images/loading/GAMES.png");
    EXPECT_EQ(Image("IMAGE_LOADING_ZEPTU_GAMES")->mAlphaImage, "images/loading/GAMES_mask.png");
    EXPECT_EQ(Image("IMAGE_RIBBON_STAR")->mAlphaGridImage, "images/ribbon_star_grid.png");
    // A "!program" path is stored as written and only flagged. Nothing is read for it.
    EXPECT_EQ(Image("IMAGE_CURSOR_HAND")->mPath, "!program");
    EXPECT_TRUE(Image("IMAGE_CURSOR_HAND")->mFromProgram);
    EXPECT_TRUE(Image("IMAGE_BLANKIMAGE")->mEmpty);
    // Sound paths have no extension, so the sound manager chooses the file.
    EXPECT_EQ(Sound("SOUND_BUTTON_CLICK")->mPath, "sounds/button_click");
    EXPECT_DOUBLE_EQ(Sound("SOUND_BUTTON_CLICK")->mVolume, 0.5);
    EXPECT_EQ(Sound("SOUND_BUTTON_CLICK")->mPanning, -20);
    // -1 marks a volume that was not given, so none is passed on at load time.
    EXPECT_DOUBLE_EQ(Sound("SOUND_ZEPTU_BOING")->mVolume, -1.0);
    EXPECT_EQ(FontRecord("FONT_TITLE_NOOUTLINE")->mPath, "!ref:FONT_TITLE");
    EXPECT_EQ(FontRecord("FONT_LABEL_SMALL")->mImagePath, "fonts/label_small.png");
    EXPECT_DOUBLE_EQ(FontRecord("FONT_LABEL_SMALL")->mScale, 2.0);
    FontRes* fps = FontRecord("FONT_FPS");
    EXPECT_TRUE(fps->mSysFont);
    EXPECT_EQ(fps->mPath, "Tahoma");
    EXPECT_EQ(fps->mSize, 8);
    EXPECT_TRUE(fps->mShadow);
    EXPECT_FALSE(fps->mBold);
    EXPECT_EQ(fps->mResGroup, "Init");
}

TEST_F(ResourceManagerTest, CountsLeaveOutProgramResourcesOfNamedGroupsOnly)
{
    ASSERT_TRUE(ParseFixture());
    // Init holds 9 records, and the "!program" cursor is left out, giving 8: 3 images, 2 sounds
    // and 3 fonts.
    EXPECT_EQ(mManager->GetNumResources("Init"), 8); // 9 records, one "!program"
    EXPECT_EQ(mManager->GetNumImages("Init"), 3);
    EXPECT_EQ(mManager->GetNumSounds("Init"), 2);
    EXPECT_EQ(mManager->GetNumFonts("Init"), 3);
    EXPECT_EQ(mManager->GetNumResources("LoadingScreen"), 4);
    EXPECT_EQ(mManager->GetNumResources("Localization"), 3);
    // An empty name counts every record, "!program" ones included.
    EXPECT_EQ(mManager->GetNumImages(""), 9);
    EXPECT_EQ(mManager->GetNumSounds(""), 3);
    EXPECT_EQ(mManager->GetNumFonts(""), 4);
    EXPECT_EQ(mManager->GetNumResources(""), 16);
    EXPECT_EQ(mManager->GetNumResources("init"), 0); // group names are exact
}

TEST_F(ResourceManagerTest, LoadNextResourceLoadsOneResourcePerCallGroupByGroup)
{
    ASSERT_TRUE(ParseFixture());
    for (const char* group : {"Init", "LoadingScreen", "Localization"}) {
        SCOPED_TRACE(group);
        // Each call loads exactly one more record of the started group. The "!program" image is
        // not among the records it counts.
        int total = mManager->GetNumResources(group);
        mManager->StartLoadResources(group);
        for (int i = 1; i <= total; ++i) {
            ASSERT_TRUE(mManager->LoadNextResource()) << mManager->GetErrorText();
            EXPECT_EQ(LoadedCount(group), i);
        }
        // Once the group is used up, further calls keep answering false without raising an error.
        EXPECT_FALSE(mManager->LoadNextResource());
        EXPECT_FALSE(mManager->LoadNextResource());
        EXPECT_FALSE(mManager->HadError()) << mManager->GetErrorText();
        EXPECT_EQ(LoadedCount(group), total);
    }
    // The "!program" image stays unloaded; the hook saw every load but the
    // "!empty" sound's, in manifest order.
    EXPECT_EQ(Loaded("IMAGE_CURSOR_HAND"), nullptr);
    // The hook skips the "!empty" sound and the "!program" image. Everything else appears once,
    // group by group in manifest order.
    EXPECT_EQ(mManager->mLoaded,
              (std::vector<std::string>{"FONT_TITLE", "FONT_TITLE_NOOUTLINE", "IMAGE_CURSOR_POINTER",
                                        "IMAGE_BLANKIMAGE", "IMAGE_LOADING_LOADINGBAR", "SOUND_BUTTON_CLICK",
                                        "FONT_FPS", "IMAGE_LOADING_ZEPTU_ZEPTU", "IMAGE_LOADING_ZEPTU_GAMES",
                                        "IMAGE_LOADING_ZEPTU_PERSON", "SOUND_ZEPTU_BOING", "FONT_LABEL_SMALL",
                                        "IMAGE_RIBBON_STAR", "IMAGE_GREEN_RIBBON_NOTEXT"}));
    // LoadNextResource alone does not mark a group loaded.
    EXPECT_FALSE(mManager->IsGroupLoaded("Init"));
}

TEST_F(ResourceManagerTest, LoadedImagesCarryPixelsCelGridAndAnimation)
{
    ASSERT_TRUE(ParseFixture());
    // LoadResources loads a whole group and marks it loaded, which LoadNextResource alone does not
    // do.
    ASSERT_TRUE(mManager->LoadResources("Init")) << mManager->GetErrorText();
    ASSERT_TRUE(mManager->LoadResources("LoadingScreen")) << mManager->GetErrorText();
    EXPECT_TRUE(mManager->IsGroupLoaded("Init"));
    EXPECT_TRUE(mManager->IsGroupLoaded("LoadingScreen"));
    EXPECT_FALSE(mManager->IsGroupLoaded("Localization"));

    MemoryImage* cursor = Loaded("IMAGE_CURSOR_POINTER");
    ASSERT_NE(cursor, nullptr);
    ASSERT_EQ(cursor->mWidth, 16);
    ASSERT_EQ(cursor->mHeight, 16);
    uint32_t* bits = cursor->GetBits();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(bits[y * 16 + x], PositionPixel(x, y)) << x << "," << y;
    EXPECT_EQ(cursor->mAnimInfo, nullptr);
    // Palette form is tried by default; an image of few colours takes it.
    EXPECT_NE(Loaded("IMAGE_LOADING_ZEPTU_ZEPTU")->mColorTable, nullptr);
    // Shared images are requested by their full path under the work folder.
    EXPECT_EQ(mResServices->mSharedRequests.front(), mWork->Path() + "images/cursor_pointer.png");

    // "!empty": a 1 x 1 display-format image of the record's own.
    MemoryImage* blank = Loaded("IMAGE_BLANKIMAGE");
    ASSERT_NE(dynamic_cast<NativeImage*>(blank), nullptr);
    EXPECT_EQ(blank->mWidth, 1);
    EXPECT_EQ(blank->mHeight, 1);
    // The "!empty" image is held by the record itself, not by the shared-image table.
    EXPECT_TRUE(Image("IMAGE_BLANKIMAGE")->mImage.mOwnsUnshared);

    MemoryImage* bar = Loaded("IMAGE_LOADING_LOADINGBAR");
    ASSERT_NE(bar, nullptr);
    // Two rows give two cels. The loop's total time is 2 cels × the manifest's frame delay of 5 =
    // 10.
    EXPECT_EQ(bar->mNumRows, 2);
    EXPECT_EQ(bar->mNumCols, 1);
    ASSERT_NE(bar->mAnimInfo, nullptr);
    EXPECT_EQ(bar->mAnimInfo->mAnimType, AnimType_Loop);
    EXPECT_EQ(bar->mAnimInfo->mNumCels, 2);
    EXPECT_EQ(bar->mAnimInfo->mTotalAnimTime, 10);

    // Ping-pong over 4 columns: 6 frames; the empty delay takes the frame delay.
    MemoryImage* person = Loaded("IMAGE_LOADING_ZEPTU_PERSON");
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->mNumCols, 4);
    ASSERT_NE(person->mAnimInfo, nullptr);
    // The loaded image receives its own copy of the animation, not a pointer into the record.
    EXPECT_NE(person->mAnimInfo, &Image("IMAGE_LOADING_ZEPTU_PERSON")->mAnimInfo);
    EXPECT_EQ(person->mAnimInfo->mAnimType, AnimType_PingPong);
    // Ping-pong over 4 cels plays 0 1 2 3 then 2 1, which is 2 × 4 - 2 = 6 frames. The delays 5 +
    // 10 + 7 + 20 + 7 + 7 total 56.
    EXPECT_EQ(person->mAnimInfo->mFrameMap, (std::vector<int>{0, 1, 2, 3, 2, 1}));
    EXPECT_EQ(person->mAnimInfo->mPerFrameDelay, (std::vector<int>{5, 10, 7, 20, 7, 7}));
    EXPECT_EQ(person->mAnimInfo->mTotalAnimTime, 56);

    // The separate alpha image's blue bytes became the alpha bytes.
    MemoryImage* games = Loaded("IMAGE_LOADING_ZEPTU_GAMES");
    ASSERT_NE(games, nullptr);
    bits = games->GetBits();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(bits[y * 4 + x], (PositionPixel(x, y) & 0xFFFFFF) | ((MaskPixel(x, y) & 0xFF) << 24))
                << x << "," << y;
}

TEST_F(ResourceManagerTest, LoadedSoundsAndFonts)
{
    ASSERT_TRUE(ParseFixture());
    ASSERT_TRUE(mManager->LoadResources("Init")) << mManager->GetErrorText();
    ASSERT_TRUE(mManager->LoadResources("LoadingScreen")) << mManager->GetErrorText();
    ASSERT_TRUE(mManager->LoadResources("Localization")) << mManager->GetErrorText();

    // Volume and pan go to the sound manager only when given.
    EXPECT_EQ(mSounds.mCalls, (std::vector<std::string>{"Load 0 sounds/button_click", "Volume 0 0.50", "Pan 0 -20",
                                                        "Load 1 sounds/ZEPTU_BOING"}));
    EXPECT_EQ(mManager->GetSoundThrow("SOUND_BUTTON_CLICK"), 0);
    EXPECT_EQ(mManager->GetSoundThrow("SOUND_ZEPTU_BOING"), 1);
    // An "!empty" sound answers -2 rather than a real id.
    EXPECT_EQ(mManager->GetSoundThrow("SOUND_RIGHTCLICK_COMPLETE"), -2); // "!empty"

    // The descriptor font; the "!ref:" duplicate with the tag that turns on the wide layer.
    Font* title = mManager->GetFontThrow("FONT_TITLE");
    Font* noOutline = mManager->GetFontThrow("FONT_TITLE_NOOUTLINE");
    ASSERT_NE(dynamic_cast<ImageFont*>(title), nullptr);
    ASSERT_NE(dynamic_cast<ImageFont*>(noOutline), nullptr);
    // The "!ref:" font is a separate object built from FONT_TITLE, so its width can differ.
    EXPECT_NE(title, noOutline);
    EXPECT_EQ(title->StringWidth("ABC"), 18);
    EXPECT_EQ(noOutline->StringWidth("ABC"), 48);
    EXPECT_TRUE(static_cast<ImageFont*>(noOutline)->HasTag("BIG"));

    // A font from an image and a width file, drawn at twice its size; the
    // record owns the image.
    FontRes* label = FontRecord("FONT_LABEL_SMALL");
    ASSERT_NE(label->mFont, nullptr);
    // The width comes from the width file at scale 2.0.
    EXPECT_EQ(label->mFont->StringWidth("ABC"), 30);
    EXPECT_NE(label->mImage, nullptr);
    // The font's image is requested through the unshared path, once, and is held by the record.
    EXPECT_EQ(mResServices->mImageRequests, (std::vector<std::string>{mWork->Path() + "fonts/label_small.png"}));

    // "!sys:" gives a system font with the shadow flag.
    SysFont* fps = dynamic_cast<SysFont*>(mManager->GetFontThrow("FONT_FPS"));
    ASSERT_NE(fps, nullptr);
    EXPECT_TRUE(fps->mDrawShadow);
    EXPECT_FALSE(fps->mSimulateBold);
}

TEST_F(ResourceManagerTest, AlphaGridGoesIntoEveryCelAndAttributesReachTheImage)
{
    ASSERT_TRUE(ParseFixture());
    ASSERT_TRUE(mManager->LoadResources("Localization")) << mManager->GetErrorText();

    // The 4 × 4 grid is repeated into each cel. At (5, 6) the alpha is GridPixel(1, 2) = 10 + 16 +
    // 8 = 34.
    MemoryImage* star = Loaded("IMAGE_RIBBON_STAR");
    ASSERT_NE(star, nullptr);
    uint32_t* bits = star->GetBits();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(bits[y * 8 + x], (PositionPixel(x, y) & 0xFFFFFF) | ((GridPixel(x % 4, y % 4) & 0xFF) << 24))
                << x << "," << y;

    // "nopal", "a4r4g4b4", "minsubdivide", "minalpha16".
    MemoryImage* ribbon = Loaded("IMAGE_GREEN_RIBBON_NOTEXT");
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(ribbon->mColorTable, nullptr);
    EXPECT_FALSE(ribbon->mWantPal);
    EXPECT_EQ(ribbon->mTextureFlags, 4 | 1);
    EXPECT_EQ(ribbon->mMinAlpha, 40);
    EXPECT_FALSE(ribbon->mPurgeBits);
}

TEST_F(ResourceManagerTest, LoadingALoadedGroupAgainLoadsNothing)
{
    ASSERT_TRUE(ParseFixture());
    ASSERT_TRUE(mManager->LoadResources("Init"));
    // Counts of requests, sound calls and hook calls, taken after the first load, for comparison
    // after the second.
    size_t sharedRequests = mResServices->mSharedRequests.size();
    size_t soundCalls = mSounds.mCalls.size();
    size_t hooks = mManager->mLoaded.size();
    MemoryImage* blank = Loaded("IMAGE_BLANKIMAGE");
    Font* title = mManager->GetFont("FONT_TITLE");

    // Loading a group that is already loaded issues no requests, makes no sound calls and calls no
    // hook. The objects stay the same.
    EXPECT_TRUE(mManager->LoadResources("Init"));
    EXPECT_EQ(mResServices->mSharedRequests.size(), sharedRequests);
    EXPECT_EQ(mSounds.mCalls.size(), soundCalls);
    EXPECT_EQ(mManager->mLoaded.size(), hooks);
    EXPECT_EQ(Loaded("IMAGE_BLANKIMAGE"), blank);
    EXPECT_EQ(mManager->GetFont("FONT_TITLE"), title);
}

TEST_F(ResourceManagerTest, DeleteResourcesFreesObjectsButKeepsRecords)
{
    ASSERT_TRUE(ParseFixture());
    ASSERT_TRUE(mManager->LoadResources("Init"));
    ASSERT_TRUE(mManager->LoadResources("LoadingScreen"));
    // The number of shared-image entries while both groups are loaded.
    size_t entries = mResServices->mSharedImages.Size();

    mManager->DeleteResources("Init");
    EXPECT_FALSE(mManager->IsGroupLoaded("Init"));
    EXPECT_TRUE(mManager->IsGroupLoaded("LoadingScreen"));
    EXPECT_EQ(LoadedCount("Init"), 0);
    EXPECT_EQ(LoadedCount("LoadingScreen"), 4);
    // Freeing Init releases the sound loaded as id 0.
    EXPECT_EQ(mSounds.mCalls.back(), "Release 0");
    // The "!empty" sound drops from -2 to -1 once it is freed.
    EXPECT_EQ(mManager->GetSound("SOUND_RIGHTCLICK_COMPLETE"), -1);
    // The shared images nobody holds any more go at the next clean-up.
    mResServices->mSharedImages.CleanSharedImages();
    // Of Init's images only the cursor and the loading bar were shared. The blank image is owned
    // by its record, so two entries go.
    EXPECT_EQ(mResServices->mSharedImages.Size(), entries - 2);

    // The records stay defined and load again.
    EXPECT_EQ(mManager->GetNumResources("Init"), 8);
    ASSERT_TRUE(mManager->LoadResources("Init")) << mManager->GetErrorText();
    EXPECT_EQ(LoadedCount("Init"), 8);

    // An empty group name frees everything.
    mManager->DeleteResources("");
    EXPECT_EQ(LoadedCount("Init") + LoadedCount("LoadingScreen"), 0);
}

TEST_F(ResourceManagerTest, DumpCurResGroupMarksTheLoadCursor)
{
    ASSERT_TRUE(ParseFixture());
    mManager->StartLoadResources("LoadingScreen");
    ASSERT_TRUE(mManager->LoadNextResource());
    ASSERT_TRUE(mManager->LoadNextResource());
    std::string out;
    // Two loads leave the cursor between GAMES and PERSON. The dump marks that point and ends
    // every line with "\r\n".
    mManager->DumpCurResGroup(out);
    EXPECT_EQ(out, "About to dump 4 elements from current res group name LoadingScreen\r\n"
                   "IMAGE_LOADING_ZEPTU_ZEPTU: images/loading/ZEPTU.png\r\n"
                   "     res is an image\r\n"
                   "IMAGE_LOADING_ZEPTU_GAMES: images/loading/GAMES.png\r\n"
                   "     res is an image\r\n"
                   "iterator has reached mCurResGroupItr\r\n"
                   "IMAGE_LOADING_ZEPTU_PERSON: images/loading/PERSON.png\r\n"
                   "     res is an image\r\n"
                   "SOUND_ZEPTU_BOING: sounds/ZEPTU_BOING\r\n"
                   "     res is a sound\r\n"
                   "Done dumping resources\r\n");

    // Restarting Init puts the cursor at its first record, so no marker is printed. "!program"
    // records and system fonts are listed with their own notes.
    mManager->StartLoadResources("Init");
    mManager->DumpCurResGroup(out);
    EXPECT_EQ(out.find("iterator has reached"), std::string::npos); // nothing loaded yet
    EXPECT_NE(out.find("IMAGE_CURSOR_HAND: !program\r\n     res is from program\r\n"), std::string::npos);
    EXPECT_NE(out.find("FONT_FPS: Tahoma\r\n     res is a font\r\n"), std::string::npos);
    EXPECT_EQ(out.rfind("About to dump 9 elements from current res group name Init\r\n", 0), 0u);
}

// ---- Error texts of the manifest ----

struct ManifestErrorCase {
    const char* mName;
    const char* mText;
    // The error text alone, before " on Line" and " in File" are added.
    const char* mError; // without the decoration
    // The line the reader had reached when the error was raised.
    int mLine;          // 0: no " on Line" part
};

TEST_F(ResourceManagerTest, ManifestErrorTextsCarryLineAndFile)
{
    const ManifestErrorCase cases[] = {
        {"first tag not the root", "<Resources id=\"Init\">\n</Resources>\n", "Expecting ResourceManifest tag", 1},
        {"root after a comment", "<?xml version=\"1.0\"?>\n<!-- x -->\n<Manifest/>\n", "Expecting ResourceManifest tag",
         3},
        {"empty file", "", "", 1},
        {"only a comment", "<!-- nothing -->\n\n", "", 3},
        {"unknown section in the root", "<ResourceManifest>\n<Group id=\"a\"/>\n</ResourceManifest>\n",
         "Invalid Section 'Group'", 2},
        {"unknown element in a group",
         "<ResourceManifest>\n<Resources id=\"a\">\n<Music path=\"x\"/>\n"
         "</Resources>\n</ResourceManifest>\n",
         "Invalid Section 'Music'", 3},
        {"text in the root", "<ResourceManifest>\nstray\n<Resources id=\"a\"/>\n</ResourceManifest>\n",
         "Element Not Expected 'stray'", 3},
        {"text in a group",
         "<ResourceManifest>\n<Resources id=\"a\">\nstray words\n</Resources>\n"
         "</ResourceManifest>\n",
         "Element Not Expected 'stray words'", 4},
        {"group without id", "<ResourceManifest>\n<Resources>\n</Resources>\n</ResourceManifest>\n", "No id specified.",
         2},
        {"group with empty id", "<ResourceManifest>\n\n<Resources id=\"\"/>\n</ResourceManifest>\n", "No id specified.",
         3},
        {"text inside a resource element",
         "<ResourceManifest>\n<Resources id=\"a\">\n<Image path=\"a.png\">\n"
         "text</Image>\n</Resources>\n</ResourceManifest>\n",
         "Unexpected element found.", 4},
        {"element inside a resource element",
         "<ResourceManifest>\n<Resources id=\"a\">\n<Image path=\"a.png\">"
         "<Sound path=\"b\"/></Image>\n</Resources>\n</ResourceManifest>\n",
         "Unexpected element found.", 3},
        {"missing path",
         "<ResourceManifest>\n<Resources id=\"a\">\n<Image id=\"x\"/>\n</Resources>\n"
         "</ResourceManifest>\n",
         "No path specified.", 3},
        {"empty path",
         "<ResourceManifest>\n<Resources id=\"a\">\n<Sound path=\"\" id=\"x\"/>\n</Resources>\n"
         "</ResourceManifest>\n",
         "No path specified.", 3},
        {"id defined twice",
         "<ResourceManifest>\n<Resources id=\"a\">\n<Image path=\"a.png\"/>\n</Resources>\n"
         "<Resources id=\"b\">\n<Image path=\"other/a.jpg\"/>\n</Resources>\n"
         "</ResourceManifest>\n",
         "Resource already defined.", 6},
        {"unknown animation",
         "<ResourceManifest>\n<Resources id=\"a\">\n<Image path=\"a.png\" anim=\"bounce\"/>\n"
         "</Resources>\n</ResourceManifest>\n",
         "Invalid animation type.", 3},
        {"system font without size",
         "<ResourceManifest>\n<Resources id=\"a\">\n<Font id=\"f\" path=\"!sys:Arial\"/>\n"
         "</Resources>\n</ResourceManifest>\n",
         "SysFont needs point size", 3},
        {"system font of size 0",
         "<ResourceManifest>\n<Resources id=\"a\">\n\n"
         "<Font id=\"f\" path=\"!sys:Arial\" size=\"0\"/>\n</Resources>\n</ResourceManifest>\n",
         "SysFont needs point size", 4},
        {"reader error", "<ResourceManifest>\n<Resources id=\"a\">\n</Group>\n</ResourceManifest>\n",
         "End 'Group' Doesn't Match Start 'Resources'", 3},
    };
    for (const ManifestErrorCase& c : cases) {
        SCOPED_TRACE(c.mName);
        // A fresh manager for each case, because the first error of a manager is kept.
        mManager.reset(new HookedManager(nullptr, mResServices.get()));
        EXPECT_FALSE(ParseText(c.mText));
        EXPECT_TRUE(mManager->HadError());
        std::string expected = c.mError;
        if (c.mLine > 0)
            expected += " on Line " + std::to_string(c.mLine);
        // The file is named by its full path under the work folder.
        expected += " in File '" + FullPath("properties/test.xml") + "'";
        EXPECT_EQ(mManager->GetErrorText(), expected);
        EXPECT_EQ(mManager->mXMLParser, nullptr);
    }
}

TEST_F(ResourceManagerTest, MissingManifestNamesTheFileAsGiven)
{
    // When the file cannot be opened, no line or file decoration is added and the path is reported
    // as given.
    EXPECT_FALSE(mManager->ParseResourcesFile("properties/none.xml"));
    EXPECT_EQ(mManager->GetErrorText(), "Resource file not found: properties/none.xml");
    EXPECT_EQ(mManager->mXMLParser, nullptr);
}

TEST_F(ResourceManagerTest, FailKeepsTheFirstErrorAndDecoratesOnlyWithAReader)
{
    // Fail always answers false, and a later call does not overwrite the first error text.
    EXPECT_FALSE(mManager->Fail("First"));
    EXPECT_FALSE(mManager->Fail("Second"));
    EXPECT_EQ(mManager->GetErrorText(), "First");
    // The first error of a parse stays; the parse still reads to its end.
    mManager.reset(new HookedManager(nullptr, mResServices.get()));
    EXPECT_FALSE(ParseText("<Resources id=\"a\"/>\n<Resources id=\"b\">\n<Foo/>\n</Resources>\n"));
    EXPECT_EQ(mManager->GetErrorText(),
              "Expecting ResourceManifest tag on Line 1 in File '" + FullPath("properties/test.xml") + "'");
}

// ---- SetDefaults, ids and attributes ----

TEST_F(ResourceManagerTest, SetDefaultsGivesPathAndIdPrefixAcrossGroupsAndParses)
{
    // The id is the file name without folder or extension, behind the default prefix. An explicit
    // id also gets the prefix, so "BAR" becomes "IMAGE_BAR". "../up.png" climbs out of the default
    // folder and leaves "up.png".
    ASSERT_TRUE(ParseText("<ResourceManifest>\n<Resources id=\"a\">\n"
                          "<Image path=\"plain.png\"/>\n"
                          "<SetDefaults path=\"images\" idprefix=\"IMAGE_\"/>\n"
                          "<Image path=\"foo.png\"/>\n"
                          "<Image path=\"sub/bar.jpg\" id=\"BAR\"/>\n"
                          "<Image path=\"../up.png\"/>\n"
                          "<Image path=\"noext\"/>\n"
                          "</Resources>\n<Resources id=\"b\">\n"
                          "<Image path=\"second.png\"/>\n"
                          "<SetDefaults path=\"gfx/\" idprefix=\"GFX_/\"/>\n"
                          "<Image path=\"baz.gif\"/>\n"
                          "</Resources>\n</ResourceManifest>\n"))
        << mManager->GetErrorText();
    EXPECT_EQ(Image("plain")->mPath, "plain.png");
    EXPECT_EQ(Image("IMAGE_foo")->mPath, "images/foo.png");
    EXPECT_EQ(Image("IMAGE_BAR")->mPath, "images/sub/bar.jpg");
    EXPECT_EQ(Image("IMAGE_up")->mPath, "up.png");
    EXPECT_EQ(Image("IMAGE_noext")->mPath, "images/noext");
    // The defaults carry over into the next group.
    EXPECT_EQ(Image("IMAGE_second")->mPath, "images/second.png");
    EXPECT_EQ(Image("IMAGE_second")->mResGroup, "b");
    // One trailing separator is dropped from either value.
    EXPECT_EQ(Image("GFX_baz")->mPath, "gfx/baz.gif");
    EXPECT_EQ(mManager->mDefaultPath, "gfx/");
    EXPECT_EQ(mManager->mDefaultIdPrefix, "GFX_");

    // ... and into a later parse of another file.
    ASSERT_TRUE(ParseText(OneGroup("<Sound path=\"click\"/>"), "properties/more.xml"));
    // The defaults set in the previous file apply to this one, and an id is derived from the path
    // "click".
    EXPECT_EQ(Sound("GFX_click")->mPath, "gfx/click");
    // Ids are case-sensitive.
    EXPECT_EQ(mManager->mImageMap.count("image_foo"), 0u);
}

struct AnimCase {
    const char* mValue;
    int mType;
};

TEST_F(ResourceManagerTest, AnimValuesAreComparedWithoutCase)
{
    // Images a0 to a7 each take one case's value, so the index ties the record to the case.
    const AnimCase cases[] = {{"none", AnimType_None},         {"NONE", AnimType_None},        {"once", AnimType_Once},
                              {"Once", AnimType_Once},         {"loop", AnimType_Loop},        {"LOOP", AnimType_Loop},
                              {"pingpong", AnimType_PingPong}, {"PingPong", AnimType_PingPong}};
    std::string lines;
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
        lines +=
            "<Image id=\"a" + std::to_string(i) + "\" path=\"x.png\" rows=\"3\" anim=\"" + cases[i].mValue + "\"/>\n";
    ASSERT_TRUE(ParseText(OneGroup(lines))) << mManager->GetErrorText();
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        SCOPED_TRACE(cases[i].mValue);
        EXPECT_EQ(Image("a" + std::to_string(i))->mAnimInfo.mAnimType, cases[i].mType);
    }
    // A loop over 3 rows without a frame map has 3 cels.
    EXPECT_EQ(Image("a4")->mAnimInfo.mNumCels, 3);
    EXPECT_EQ(Image("a4")->mAnimInfo.mTotalAnimTime, 3);
    // Ping-pong of 3 cels: 4 frames.
    EXPECT_EQ(Image("a6")->mAnimInfo.mNumCels, 4);
}

TEST_F(ResourceManagerTest, AnimationAttributesAreReadOnlyWithAnAnimationType)
{
    for (const char* name : {"still.png", "timed.png", "mapped.png"})
        WritePng(mWork->Path() + name, 6, 6, PositionPixel);
    // "still" has no anim attribute, so its frame delay, frame map and per-frame delays are
    // ignored. The frame map of "mapped" may hold spaces after the commas.
    ASSERT_TRUE(ParseText(
        OneGroup("<Image path=\"still.png\" rows=\"3\" framedelay=\"9\" framemap=\"2,1\" perframedelay=\"4,4\"/>\n"
                 "<Image path=\"timed.png\" cols=\"3\" anim=\"once\" framedelay=\"4\" begindelay=\"20\" "
                 "enddelay=\"30\"/>\n"
                 "<Image path=\"mapped.png\" cols=\"3\" anim=\"loop\" framemap=\"2, 0,1,0\" framedelay=\"2\"/>\n")))
        << mManager->GetErrorText();
    AnimInfo& still = Image("still")->mAnimInfo;
    EXPECT_EQ(still.mAnimType, AnimType_None);
    EXPECT_EQ(still.mFrameDelay, 1);
    EXPECT_TRUE(still.mFrameMap.empty());
    EXPECT_TRUE(still.mPerFrameDelay.empty());

    AnimInfo& timed = Image("timed")->mAnimInfo;
    // The begin delay replaces the first frame's delay and the end delay the last's: 20 + 4 + 30 =
    // 54.
    EXPECT_EQ(timed.mPerFrameDelay, (std::vector<int>{20, 4, 30}));
    EXPECT_EQ(timed.mTotalAnimTime, 54);

    AnimInfo& mapped = Image("mapped")->mAnimInfo;
    EXPECT_EQ(mapped.mFrameMap, (std::vector<int>{2, 0, 1, 0}));
    EXPECT_EQ(mapped.mNumCels, 4);
    // The frame map, not the 3 columns, sets the cel count. 4 frames × a delay of 2 = 8.
    EXPECT_EQ(mapped.mTotalAnimTime, 8);

    // Loaded, an image without an animation type has no animation.
    ASSERT_TRUE(mManager->LoadResources("G")) << mManager->GetErrorText();
    EXPECT_EQ(Loaded("still")->mAnimInfo, nullptr);
    // The rows still split the loaded image into cels even though there is no animation.
    EXPECT_EQ(Loaded("still")->mNumRows, 3);
    ASSERT_NE(Loaded("mapped")->mAnimInfo, nullptr);
    EXPECT_EQ(Loaded("mapped")->mAnimInfo->mFrameMap, (std::vector<int>{2, 0, 1, 0}));
}

struct IntVectorCase {
    const char* mText;
    std::vector<int> mValues;
};

TEST(ResourceManagerReadIntVector, ReadsCommaLists)
{
    // Empty items and items not starting with a number read as 0. Leading digits are kept ("6y"
    // gives 6), and values beyond int are clamped. An empty text gives one 0, and "," gives two.
    const IntVectorCase cases[] = {
        {"5,10,,20", {5, 10, 0, 20}},
        {"", {0}},
        {"7", {7}},
        {"1,2,", {1, 2, 0}},
        {" 3, -4,x5,6y", {3, -4, 0, 6}},
        {",", {0, 0}},
        {"99999999999,-99999999999", {INT_MAX, INT_MIN}},
    };
    for (const IntVectorCase& c : cases) {
        SCOPED_TRACE(c.mText);
        // The vector starts non-empty to show that ReadIntVector replaces its contents rather than
        // appending to them.
        std::vector<int> values = {42, 43};
        ReadIntVector(c.mText, values);
        EXPECT_EQ(values, c.mValues);
    }
}

TEST_F(ResourceManagerTest, PerFrameDelayListWithAnEmptyItem)
{
    ASSERT_TRUE(ParseText(OneGroup("<Image id=\"p\" path=\"p.png\" rows=\"4\" anim=\"loop\" framedelay=\"9\" "
                                   "perframedelay=\"5,10,,20\"/>")))
        << mManager->GetErrorText();
    // The empty item reads as 0, which the animation then gives the frame delay.
    EXPECT_EQ(Image("p")->mAnimInfo.mPerFrameDelay, (std::vector<int>{5, 10, 9, 20}));
    EXPECT_EQ(Image("p")->mAnimInfo.mTotalAnimTime, 44);
}

TEST_F(ResourceManagerTest, CelCountsAndDelaysAreKeptInRange)
{
    // Rows or columns that are zero, negative, empty or not a number become 1.
    ASSERT_TRUE(ParseText(OneGroup(
        "<Image id=\"zero\" path=\"a.png\" rows=\"0\" cols=\"-2\"/>\n"
        "<Image id=\"junk\" path=\"a.png\" rows=\"many\" cols=\"\"/>\n"
        "<Image id=\"huge\" path=\"a.png\" rows=\"2000000000\" anim=\"pingpong\"/>\n"
        "<Image id=\"slow\" path=\"a.png\" rows=\"3\" anim=\"loop\" framedelay=\"2000000000\"/>\n"
        "<Image id=\"slowper\" path=\"a.png\" rows=\"2\" anim=\"once\" perframedelay=\"2000000000,2000000000\" "
        "enddelay=\"2147483647\"/>\n")))
        << mManager->GetErrorText();
    EXPECT_EQ(Image("zero")->mRows, 1);
    EXPECT_EQ(Image("zero")->mCols, 1);
    EXPECT_EQ(Image("junk")->mRows, 1);
    EXPECT_EQ(Image("junk")->mCols, 1);
    // No image side holds more cels than pixels.
    EXPECT_EQ(Image("huge")->mRows, 32768);
    // Capped at 32768 rows, ping-pong plays 2 × 32768 - 2 frames.
    EXPECT_EQ(Image("huge")->mAnimInfo.mNumCels, 2 * 32768 - 2);
    // The total time of an animation fits an int.
    EXPECT_EQ(Image("slow")->mAnimInfo.mFrameDelay, INT_MAX / 3);
    EXPECT_EQ(Image("slow")->mAnimInfo.mTotalAnimTime, (INT_MAX / 3) * 3);
    EXPECT_EQ(Image("slowper")->mAnimInfo.mPerFrameDelay, (std::vector<int>{INT_MAX / 2, INT_MAX / 2}));
    // Each per-frame delay is capped at INT_MAX / 2. Even with an end delay of INT_MAX the total
    // stays positive, which shows it did not overflow.
    EXPECT_GT(Image("slowper")->mAnimInfo.mTotalAnimTime, 0);
}

TEST_F(ResourceManagerTest, AttributesAreKeptWithoutRegardToNameCase)
{
    ASSERT_TRUE(ParseFixture());
    const XMLParamMap& attributes = mManager->GetImageAttributes("IMAGE_LOADING_LOADINGBAR");
    // The loading bar's five attributes are kept as written, and lookup ignores the case of the
    // name.
    EXPECT_EQ(attributes.size(), 5u);
    EXPECT_EQ(attributes.at("ROWS"), "2");
    EXPECT_EQ(attributes.at("Path"), "loadingbar.png");
    EXPECT_EQ(attributes.at("framedelay"), "5");
    // An unknown id answers one shared empty map, the same object for every id.
    EXPECT_TRUE(mManager->GetImageAttributes("IMAGE_NONE").empty());
    EXPECT_EQ(&mManager->GetImageAttributes("IMAGE_NONE"), &mManager->GetImageAttributes("IMAGE_OTHER"));

    // Flags count by presence whatever their value; names match in any case.
    mManager.reset(new HookedManager(nullptr, mResServices.get()));
    // NOPAL="no" still turns the palette off, A8R8G8B8="0" still turns the format on, and an empty
    // NoAlpha still stops alpha detection. AlphaColor is read as hex, and an unknown attribute
    // such as Variant is kept.
    ASSERT_TRUE(ParseText(OneGroup("<Image id=\"f\" path=\"f.png\" NOPAL=\"no\" A8R8G8B8=\"0\" NoAlpha=\"\" "
                                   "AlphaColor=\"ff8000\" MINALPHA16=\"12\" Variant=\"big\"/>"),
                          "properties/flags.xml"))
        << mManager->GetErrorText();
    ImageRes* res = Image("f");
    EXPECT_FALSE(res->mPalletize);
    EXPECT_TRUE(res->mA8R8G8B8);
    EXPECT_FALSE(res->mAutoFindAlpha);
    EXPECT_EQ(res->mAlphaColor, 0xFF8000u);
    EXPECT_EQ(res->mMinAlpha16, 12);
    EXPECT_EQ(res->mVariant, "big");
    EXPECT_FALSE(res->mA4R4G4B4);
    EXPECT_FALSE(res->mDDSurface);
}

struct PurgeCase {
    const char* mAttributes;
    bool mIs3D;
    bool mPurge;
};

TEST_F(ResourceManagerTest, NoBitsFlagsFollowThe3DSetting)
{
    // nobits purges in both modes. nobits3d purges only in 3D and nobits2d only in 2D, and with
    // both set it purges in both.
    const PurgeCase cases[] = {
        {"", false, false},
        {"nobits=\"\"", false, true},
        {"nobits=\"\"", true, true},
        {"nobits3d=\"\"", true, true},
        {"nobits3d=\"\"", false, false},
        {"nobits2d=\"\"", false, true},
        {"nobits2d=\"\"", true, false},
        {"nobits2d=\"\" nobits3d=\"\"", true, true},
    };
    WritePng(mWork->Path() + "n.png", 4, 4, PositionPixel);
    for (const PurgeCase& c : cases) {
        SCOPED_TRACE(std::string(c.mAttributes) + (c.mIs3D ? " 3D" : " 2D"));
        mManager.reset(new HookedManager(nullptr, mResServices.get()));
        // The 3D setting is read while parsing. It is set back to 2D before loading to show the
        // purge decision was already made.
        mResServices->mIs3D = c.mIs3D;
        ASSERT_TRUE(ParseText(
            OneGroup(std::string("<Image id=\"n\" path=\"n.png\" minalpha16=\"30\" ") + c.mAttributes + "/>")));
        EXPECT_EQ(Image("n")->mPurgeBits, c.mPurge);
        mResServices->mIs3D = false;
        ASSERT_TRUE(mManager->LoadResources("G")) << mManager->GetErrorText();
        MemoryImage* image = Loaded("n");
        EXPECT_EQ(image->mPurgeBits, c.mPurge);
        // A purged image keeps no minimum alpha.
        EXPECT_EQ(image->mMinAlpha, c.mPurge ? 0 : 30);
        // Freeing the manager and cleaning the shared images makes the next case read n.png afresh
        // instead of reusing an image loaded with the earlier flags.
        mManager.reset();
        mResServices->mSharedImages.CleanSharedImages();
    }
}

TEST_F(ResourceManagerTest, DDSurfaceIsWantedForImagesWithoutPartlyTransparentPixels)
{
    WritePng(mWork->Path() + "solid.png", 4, 4, PositionPixel);
    // Every pixel of "soft" is half transparent. "solid" keeps full alpha.
    WritePng(mWork->Path() + "soft.png", 4, 4,
             [](int x, int y) { return (PositionPixel(x, y) & 0xFFFFFF) | 0x80000000u; });
    ASSERT_TRUE(ParseText(OneGroup("<Image path=\"solid.png\" ddsurface=\"\" a8r8g8b8=\"\"/>\n"
                                   "<Image path=\"soft.png\" ddsurface=\"\"/>")));
    ASSERT_TRUE(mManager->LoadResources("G")) << mManager->GetErrorText();

    NativeImage* solid = dynamic_cast<NativeImage*>(Loaded("solid"));
    ASSERT_NE(solid, nullptr);
    // Only the image without partly transparent pixels gets a surface. Its pixels move there, its
    // own bits are freed, and the palette form is kept for later.
    EXPECT_TRUE(solid->mWantDDSurface);
    EXPECT_TRUE(solid->mPurgeBits);
    EXPECT_TRUE(solid->mWantPal); // palette form later, for the surface
    EXPECT_EQ(solid->mColorTable, nullptr);
    EXPECT_TRUE(solid->HasSurface()); // the pixels went to the surface
    EXPECT_EQ(solid->mBits, nullptr);
    EXPECT_EQ(solid->mTextureFlags, 8);

    NativeImage* soft = dynamic_cast<NativeImage*>(Loaded("soft"));
    ASSERT_NE(soft, nullptr);
    EXPECT_FALSE(soft->mWantDDSurface);
    EXPECT_FALSE(soft->mPurgeBits);
    // The half-transparent image gets no surface and keeps its pixels, converted to palette form.
    EXPECT_NE(soft->mColorTable, nullptr); // palletized now
}

TEST_F(ResourceManagerTest, AlphaColorColoursAnImageMadeFromAnAlphaFileAlone)
{
    // Only the alpha file "_glow.png" exists: its blue bytes become the alpha
    // of an image of the compose colour.
    WritePng(mWork->Path() + "images/_glow.png", 2, 2, [](int x, int y) { return 0xFF000000u | (50 + x * 2 + y); });
    ASSERT_TRUE(
        ParseText(OneGroup("<SetDefaults path=\"images\"/>\n<Image path=\"glow.png\" alphacolor=\"FF8000\"/>")));
    ASSERT_TRUE(mManager->LoadResources("G")) << mManager->GetErrorText();
    // The compose colour was set to the record's alphacolor while the image loaded.
    EXPECT_EQ(mResServices->mComposeColorSeen, 0xFF8000u);
    // The global compose colour is back to white after the load.
    EXPECT_EQ(ImageLib::gAlphaComposeColor, 0xFFFFFFu);
    uint32_t* bits = Loaded("glow")->GetBits();
    EXPECT_EQ(bits[0], 0x32FF8000u);
    EXPECT_EQ(bits[3], 0x35FF8000u);
}

// ---- Image files read ahead of the load ----

// What loading the fixture's groups in turn leaves: the resources in the
// order they loaded, the sound manager's calls, every loaded image's size
// and pixels by id, and the first error.
struct LoadOutcome {
    std::vector<std::string> mOrder;
    std::vector<std::string> mSoundCalls;
    std::map<std::string, std::pair<int, int>> mSizes;
    std::map<std::string, std::vector<uint32_t>> mPixels;
    std::string mError;
};

class ReadAheadLoadTest : public ResourceManagerTest {
protected:
    // A fresh manager over fresh services (no image shared from before)
    // reading images ahead with the given number of threads.
    LoadOutcome LoadGroups(int threads)
    {
        // New services mean that no shared image cached by an earlier run can hide a difference
        // between runs.
        mManager.reset();
        mResServices.reset(new TestResourceServices(mDisplay.get()));
        mResServices->mSoundManager = &mSounds;
        mSounds.mCalls.clear();
        mSounds.mLoaded.clear();
        mManager.reset(new HookedManager(nullptr, mResServices.get()));
        LoadOutcome outcome;
        if (!mManager->ParseResourcesFile("properties/resources.xml")) {
            outcome.mError = mManager->GetErrorText();
            return outcome;
        }
        // Zero threads loads in turn, and that result is the baseline.
        mManager->SetReadAheadThreads(threads);
        for (const char* group : {"Init", "LoadingScreen", "Localization"}) {
            if (!mManager->LoadResources(group)) {
                outcome.mError = mManager->GetErrorText();
                break;
            }
        }
        outcome.mOrder = mManager->mLoaded;
        outcome.mSoundCalls = mSounds.mCalls;
        for (const auto& entry : mManager->mImageMap) {
            MemoryImage* image = static_cast<ImageRes*>(entry.second)->mImage;
            if (!image)
                continue;
            const uint32_t* bits = image->GetBits();
            outcome.mSizes[entry.first] = std::make_pair(image->mWidth, image->mHeight);
            // The width is widened to size_t before multiplying, so a large image's pixel count
            // cannot overflow int.
            outcome.mPixels[entry.first].assign(bits, bits + static_cast<size_t>(image->mWidth) * image->mHeight);
        }
        return outcome;
    }

    void ExpectSameOutcome(const LoadOutcome& readAhead, const LoadOutcome& inTurn)
    {
        EXPECT_EQ(readAhead.mError, inTurn.mError);
        EXPECT_EQ(readAhead.mOrder, inTurn.mOrder);
        EXPECT_EQ(readAhead.mSoundCalls, inTurn.mSoundCalls);
        EXPECT_EQ(readAhead.mSizes, inTurn.mSizes);
        for (const auto& entry : inTurn.mPixels) {
            auto found = readAhead.mPixels.find(entry.first);
            ASSERT_NE(found, readAhead.mPixels.end()) << entry.first;
            EXPECT_TRUE(found->second == entry.second) << entry.first << " differs pixel for pixel";
        }
        // The size check catches images that exist only in the read-ahead run, which the loop
        // above would miss.
        EXPECT_EQ(readAhead.mPixels.size(), inTurn.mPixels.size());
    }
};

TEST_F(ReadAheadLoadTest, GroupsLoadTheSameInTheSameOrder)
{
    WriteFixture();
    // An image from an alpha file alone, composed over its own colour, and
    // one named twice: each record takes what it takes when read in turn.
    WritePng(mWork->Path() + "images/_glow.png", 3, 2, [](int x, int y) { return 0xFF000000u | (50 + x * 2 + y); });
    std::string manifest = ReadFile(FullPath("properties/resources.xml"));
    const std::string extra = "<SetDefaults path=\"images\" idprefix=\"IMAGE_\"/>\n"
                              "<Image id=\"GLOW\" path=\"glow.png\" alphacolor=\"FF8000\"/>\n"
                              "<Image id=\"POINTER_AGAIN\" path=\"cursor_pointer.png\"/>\n";
    // The extra lines go before the first "</Resources>", into Init. With the prefix, "GLOW"
    // becomes "IMAGE_GLOW".
    const size_t end = manifest.find("</Resources>");
    ASSERT_NE(end, std::string::npos);
    mWork->Write("properties/resources.xml", manifest.insert(end, extra));

    const LoadOutcome inTurn = LoadGroups(0);
    ASSERT_EQ(inTurn.mError, "");
    ASSERT_GE(inTurn.mPixels.size(), 5u);
    // At (0, 0) the blue byte is 50, or 0x32, composed over FF8000.
    EXPECT_EQ(inTurn.mPixels.at("IMAGE_GLOW")[0], 0x32FF8000u);
    for (int threads : {1, 3}) {
        SCOPED_TRACE(threads);
        ExpectSameOutcome(LoadGroups(threads), inTurn);
    }
}

TEST_F(ReadAheadLoadTest, MissingOrDamagedImagesFailTheSameWay)
{
    // The lambdas take the fixture pointer, so they can damage files through its helpers.
    typedef decltype(this) T;
    struct Case {
        const char* mName;
        std::function<void(T)> mDamage;
        const char* mError;
    };
    const Case cases[] = {
        {"missing image", [](T t) { std::remove(t->FullPath("images/loading/GAMES.png").c_str()); },
         "Failed to load image: images/loading/GAMES.png"},
        {"damaged image",
         [](T t) {
             const std::string bytes = ReadFile(t->FullPath("images/loading/GAMES.png"));
             // Keeping only the first 40 bytes leaves a PNG whose header is cut short.
             t->mWork->Write("images/loading/GAMES.png", bytes.substr(0, 40));
         },
         "Failed to load image: images/loading/GAMES.png"},
        {"not an image", [](T t) { t->mWork->Write("images/cursor_pointer.png", "hello"); },
         "Failed to load image: images/cursor_pointer.png"},
        {"missing alpha image", [](T t) { std::remove(t->FullPath("images/loading/GAMES_mask.png").c_str()); },
         "Failed to load image: images/loading/GAMES_mask.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        // Rewriting the fixture undoes the previous case's damage.
        WriteFixture();
        c.mDamage(this);
        const LoadOutcome inTurn = LoadGroups(0);
        EXPECT_EQ(inTurn.mError, c.mError);
        // With three read-ahead threads, the load must stop with the same error, in the same order
        // and with the same images as in turn.
        ExpectSameOutcome(LoadGroups(3), inTurn);
    }
}

// ---- Loading errors: missing or damaged files ----

class ResourceLoadErrorTest : public ResourceManagerTest {
public:
    // std::remove's result is ignored, as some cases remove files that are then expected to be
    // missing.
    void Remove(const std::string& relPath) { std::remove(FullPath(relPath).c_str()); }
    void Damage(const std::string& relPath)
    {
        // The first 40 bytes of the file: a header cut short.
        std::string bytes = ReadFile(FullPath(relPath));
        mWork->Write(relPath, bytes.substr(0, 40));
    }
    void Replace(const std::string& relPath, const std::string& bytes) { mWork->Write(relPath, bytes); }
    void WriteImage(const std::string& relPath, int width, int height)
    {
        WritePng(FullPath(relPath), width, height, PositionPixel);
    }
    TestResourceServices* Services() { return mResServices.get(); }
    RecordingSoundManager& Sounds() { return mSounds; }
};

struct LoadErrorCase {
    const char* mName;
    std::function<void(ResourceLoadErrorTest*)> mDamage;
    const char* mGroup;
    const char* mError;
    // The record whose throwing getter is then called.
    const char* mId; // the record whose getter then throws
    ResType mType;
};

TEST_F(ResourceLoadErrorTest, MissingOrDamagedFilesFailWithTheFileAndThrowForTheResource)
{
    typedef ResourceLoadErrorTest* T;
    const LoadErrorCase cases[] = {
        {"missing image", [](T t) { t->Remove("images/loading/GAMES.png"); }, "LoadingScreen",
         "Failed to load image: images/loading/GAMES.png", "IMAGE_LOADING_ZEPTU_GAMES", ResType_Image},
        {"damaged image", [](T t) { t->Damage("images/loading/GAMES.png"); }, "LoadingScreen",
         "Failed to load image: images/loading/GAMES.png", "IMAGE_LOADING_ZEPTU_GAMES", ResType_Image},
        {"image that is not an image", [](T t) { t->Replace("images/cursor_pointer.png", "hello"); }, "Init",
         "Failed to load image: images/cursor_pointer.png", "IMAGE_CURSOR_POINTER", ResType_Image},
        {"missing alpha image", [](T t) { t->Remove("images/loading/GAMES_mask.png"); }, "LoadingScreen",
         "Failed to load image: images/loading/GAMES_mask.png", "IMAGE_LOADING_ZEPTU_GAMES", ResType_Image},
        {"alpha image of another size", [](T t) { t->WriteImage("images/loading/GAMES_mask.png", 4, 4); },
         "LoadingScreen", "AlphaImage size mismatch between images/loading/GAMES.png and images/loading/GAMES_mask.png",
         "IMAGE_LOADING_ZEPTU_GAMES", ResType_Image},
        {"missing alpha grid", [](T t) { t->Remove("images/ribbon_star_grid.png"); }, "Localization",
         "Failed to load image: images/ribbon_star_grid.png", "IMAGE_RIBBON_STAR", ResType_Image},
        {"alpha grid of another size", [](T t) { t->WriteImage("images/ribbon_star_grid.png", 8, 8); }, "Localization",
         "GridAlphaImage size mismatch between images/ribbon_star.png and images/ribbon_star_grid.png",
         "IMAGE_RIBBON_STAR", ResType_Image},
        {"no display image for \"!empty\"", [](T t) { t->Services()->mCanCreateImages = false; }, "Init",
         "Failed to load image: !empty", "IMAGE_BLANKIMAGE", ResType_Image},
        {"missing sound", [](T t) { t->Remove("sounds/ZEPTU_BOING.wav"); }, "LoadingScreen",
         "Failed to load sound: sounds/ZEPTU_BOING", "SOUND_ZEPTU_BOING", ResType_Sound},
        {"damaged sound", [](T t) { t->Replace("sounds/button_click.wav", "RIFX"); }, "Init",
         "Failed to load sound: sounds/button_click", "SOUND_BUTTON_CLICK", ResType_Sound},
        {"no free sound id", [](T t) { t->Sounds().mMaxSounds = 0; }, "Init", "Out of free sound ids",
         "SOUND_BUTTON_CLICK", ResType_Sound},
        {"missing font descriptor", [](T t) { t->Remove("fonts/title.txt"); }, "Init",
         "Failed to load font: fonts/title.txt", "FONT_TITLE", ResType_Font},
        {"damaged font descriptor", [](T t) { t->Replace("fonts/title.txt", "CreateLayer Main;\nLayerSetImage"); },
         "Init", "Failed to load font: fonts/title.txt", "FONT_TITLE", ResType_Font},
        {"missing glyph image of a descriptor font", [](T t) { t->Remove("fonts/glyphs.png"); }, "Init",
         "Failed to load font: fonts/title.txt", "FONT_TITLE", ResType_Font},
        {"missing font image", [](T t) { t->Remove("fonts/label_small.png"); }, "Localization",
         "Failed to load image: fonts/label_small.png", "FONT_LABEL_SMALL", ResType_Font},
        {"missing width file", [](T t) { t->Remove("fonts/label_small.txt"); }, "Localization",
         "Failed to load font: fonts/label_small.txt", "FONT_LABEL_SMALL", ResType_Font},
    };
    for (const LoadErrorCase& c : cases) {
        SCOPED_TRACE(c.mName);
        // Everything is rebuilt for each case. The sound limit is restored because the "no free
        // sound id" case sets it to 0.
        mManager.reset();
        mResServices.reset(new TestResourceServices(mDisplay.get()));
        mResServices->mSoundManager = &mSounds;
        mSounds.mCalls.clear();
        mSounds.mLoaded.clear();
        mSounds.mMaxSounds = 256;
        mManager.reset(new HookedManager(nullptr, mResServices.get()));
        ASSERT_TRUE(ParseFixture());
        // The damage comes after parsing, so only loading sees it.
        c.mDamage(this);

        EXPECT_FALSE(mManager->LoadResources(c.mGroup));
        EXPECT_FALSE(mManager->IsGroupLoaded(c.mGroup));
        EXPECT_EQ(mManager->GetErrorText(), c.mError);
        // No object is left behind half made.
        BaseRes* res = c.mType == ResType_Image   ? mManager->mImageMap.at(c.mId)
                       : c.mType == ResType_Sound ? mManager->mSoundMap.at(c.mId)
                                                  : mManager->mFontMap.at(c.mId);
        EXPECT_FALSE(IsLoaded(res));
        if (c.mType == ResType_Font) {
            // A font that failed to load also leaves no image held by its record.
            EXPECT_EQ(static_cast<FontRes*>(res)->mImage, nullptr);
        }

        // The binding of the group's ids then throws with the file's error
        // and the resource asked for.
        ExpectThrow(c.mType, c.mId, c.mError);
    }
}

TEST_F(ResourceManagerTest, AfterAFailureNothingLoadsUntilTheErrorIsCleared)
{
    ASSERT_TRUE(ParseFixture());
    std::string games = ReadFile(FullPath("images/loading/GAMES.png"));
    std::remove(FullPath("images/loading/GAMES.png").c_str());
    EXPECT_FALSE(mManager->LoadResources("LoadingScreen"));
    // ZEPTU comes before GAMES in the group and was loaded before the failure stopped the group.
    EXPECT_EQ(LoadedCount("LoadingScreen"), 1); // ZEPTU before the failure

    // Putting the file back does not help while the error stands, because no further record loads.
    mWork->Write("images/loading/GAMES.png", games);
    EXPECT_FALSE(mManager->LoadNextResource());
    EXPECT_EQ(LoadedCount("LoadingScreen"), 1);

    // The shared-image entry of the unreadable file is retried after a clean-up.
    mResServices->mSharedImages.CleanSharedImages();
    // Starting a load clears the error text.
    mManager->StartLoadResources("LoadingScreen");
    EXPECT_FALSE(mManager->HadError());
    EXPECT_EQ(mManager->GetErrorText(), "");
    while (mManager->LoadNextResource()) {}
    EXPECT_FALSE(mManager->HadError()) << mManager->GetErrorText();
    EXPECT_EQ(LoadedCount("LoadingScreen"), 4);
}

TEST_F(ResourceManagerTest, RefFontNeedsTheFontLoadedFirst)
{
    ASSERT_TRUE(ParseFixture());
    // A "!ref:" font looks for the referenced font among those already loaded, and FONT_TITLE has
    // not been loaded.
    EXPECT_EQ(mManager->LoadFont("FONT_TITLE_NOOUTLINE"), nullptr);
    EXPECT_EQ(mManager->GetErrorText(), "Ref font not found: FONT_TITLE");
}

// ---- Getters ----

struct ThrowCase {
    ResType mType; // the getter
    const char* mId;
    const char* mError;
};

TEST_F(ResourceManagerTest, ThrowingGettersNameTheResourceWhenNothingElseFailed)
{
    ASSERT_TRUE(ParseFixture());
    // The throwing getters do not load: a defined but unloaded record, a "!program" record, an id
    // of another kind and an id differing only in case all give "not found".
    const ThrowCase cases[] = {
        {ResType_Image, "IMAGE_NOPE", "Image resource not found: IMAGE_NOPE"},
        {ResType_Image, "IMAGE_CURSOR_POINTER", "Image resource not found: IMAGE_CURSOR_POINTER"}, // not loaded
        {ResType_Image, "IMAGE_CURSOR_HAND", "Image resource not found: IMAGE_CURSOR_HAND"},       // "!program"
        {ResType_Image, "image_cursor_pointer", "Image resource not found: image_cursor_pointer"}, // ids are exact
        {ResType_Sound, "SOUND_NOPE", "Sound resource not found: SOUND_NOPE"},
        {ResType_Sound, "SOUND_BUTTON_CLICK", "Sound resource not found: SOUND_BUTTON_CLICK"},
        {ResType_Font, "FONT_NOPE", "Font resource not found: FONT_NOPE"},
        {ResType_Font, "FONT_TITLE", "Font resource not found: FONT_TITLE"},
        {ResType_Font, "IMAGE_CURSOR_POINTER", "Font resource not found: IMAGE_CURSOR_POINTER"}, // another kind's id
    };
    for (const ThrowCase& c : cases) {
        SCOPED_TRACE(c.mId);
        // Starting a load of an unknown group clears the error left by the previous case.
        mManager->StartLoadResources("none"); // clears the error
        ExpectThrow(c.mType, c.mId, c.mError);
        EXPECT_EQ(mManager->GetErrorText(), c.mError);
    }

    // A pending error is what the next throw carries.
    EXPECT_THROW(mManager->GetImageThrow("IMAGE_OTHER"), ResourceManagerException);
    EXPECT_EQ(mManager->GetErrorText(), "Font resource not found: IMAGE_CURSOR_POINTER");
}

TEST_F(ResourceManagerTest, ProgramResourcesMayBeMissingWhenAllowed)
{
    ASSERT_TRUE(ParseText(OneGroup("<Image id=\"I\" path=\"!program\"/>\n<Sound id=\"S\" path=\"!program\"/>\n"
                                   "<Font id=\"F\" path=\"!program\"/>\n<Image id=\"J\" path=\"j.png\"/>")));
    // Of the four records only "J" is counted, because "!program" records are left out.
    EXPECT_EQ(mManager->GetNumResources("G"), 1);
    EXPECT_THROW(mManager->GetImageThrow("I"), ResourceManagerException);

    mManager->StartLoadResources("G");
    // Once allowed, the "!program" image, sound and font all answer empty without raising an
    // error.
    mManager->SetAllowMissingProgramImages(true);
    EXPECT_EQ(static_cast<MemoryImage*>(mManager->GetImageThrow("I")), nullptr);
    EXPECT_EQ(mManager->GetSoundThrow("S"), -1);
    EXPECT_EQ(mManager->GetFontThrow("F"), nullptr);
    EXPECT_FALSE(mManager->HadError());
    // Only "!program" records are excused.
    EXPECT_THROW(mManager->GetImageThrow("J"), ResourceManagerException);

    // The loaders leave "!program" records alone.
    mManager->StartLoadResources("G");
    // The loaders neither read anything nor call the sound manager for "!program" records.
    EXPECT_EQ(static_cast<MemoryImage*>(mManager->LoadImage("I")), nullptr);
    EXPECT_EQ(mManager->LoadSound("S"), -1);
    EXPECT_EQ(mManager->LoadFont("F"), nullptr);
    EXPECT_TRUE(mResServices->mSharedRequests.empty());
    EXPECT_TRUE(mSounds.mCalls.empty());

    // The program supplies them.
    MemoryImage* own = new MemoryImage();
    own->Create(2, 2);
    // A program-supplied image then answers through the throwing getter.
    EXPECT_TRUE(mManager->ReplaceImage("I", own));
    EXPECT_EQ(static_cast<MemoryImage*>(mManager->GetImageThrow("I")), own);
}

TEST_F(ResourceManagerTest, SingleLoadsAndNonLoadingGetters)
{
    ASSERT_TRUE(ParseFixture());
    EXPECT_EQ(Loaded("IMAGE_CURSOR_POINTER"), nullptr);
    EXPECT_EQ(mManager->GetSound("SOUND_BUTTON_CLICK"), -1);
    EXPECT_EQ(mManager->GetFont("FONT_TITLE"), nullptr);
    // The non-loading getters answered empty without issuing any request.
    EXPECT_TRUE(mResServices->mSharedRequests.empty());

    SharedImageRef cursor = mManager->LoadImage("IMAGE_CURSOR_POINTER");
    ASSERT_NE(static_cast<MemoryImage*>(cursor), nullptr);
    EXPECT_EQ(static_cast<MemoryImage*>(cursor), Loaded("IMAGE_CURSOR_POINTER"));
    EXPECT_EQ(mManager->LoadSound("SOUND_BUTTON_CLICK"), 0);
    EXPECT_EQ(mManager->LoadSound("SOUND_BUTTON_CLICK"), 0);
    // The second LoadSound answers the same id without calling the sound manager again. The three
    // calls are Load, Volume and Pan.
    EXPECT_EQ(mSounds.mCalls.size(), 3u); // loaded once
    Font* title = mManager->LoadFont("FONT_TITLE");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(mManager->LoadFont("FONT_TITLE"), title);

    // Unknown ids answer empty from the loaders and raise no error.
    EXPECT_EQ(static_cast<MemoryImage*>(mManager->LoadImage("IMAGE_NOPE")), nullptr);
    EXPECT_EQ(mManager->LoadSound("SOUND_NOPE"), -1);
    EXPECT_EQ(mManager->LoadFont("FONT_NOPE"), nullptr);
    EXPECT_FALSE(mManager->HadError());

    // A failed single load answers empty and leaves the error.
    std::remove(FullPath("images/loadingbar.png").c_str());
    // A single load that fails answers empty and leaves the error text for the caller.
    EXPECT_EQ(static_cast<MemoryImage*>(mManager->LoadImage("IMAGE_LOADING_LOADINGBAR")), nullptr);
    EXPECT_EQ(mManager->GetErrorText(), "Failed to load image: images/loadingbar.png");
}

// ---- Replacing ----

TEST_F(ResourceManagerTest, ReplaceAndDeleteSingleResources)
{
    ASSERT_TRUE(ParseFixture());
    ASSERT_TRUE(mManager->LoadResources("Init"));

    SDLImage* own = new SDLImage(mDisplay.get());
    own->Create(3, 3);
    EXPECT_TRUE(mManager->ReplaceImage("IMAGE_CURSOR_POINTER", own));
    EXPECT_EQ(Loaded("IMAGE_CURSOR_POINTER"), own);
    // A display-format image held by the record counts as loaded.
    size_t requests = mResServices->mSharedRequests.size();
    // Only Init's sounds are freed, so reloading the group reaches the replaced image. Because
    // that display-format image counts as loaded, no new shared request is made.
    mManager->DeleteResources(mManager->mSoundMap, "Init");
    mManager->StartLoadResources("Init");
    while (mManager->LoadNextResource()) {}
    EXPECT_EQ(mResServices->mSharedRequests.size(), requests);
    EXPECT_EQ(Loaded("IMAGE_CURSOR_POINTER"), own);
    EXPECT_TRUE(mManager->DeleteImage("IMAGE_CURSOR_POINTER")); // deletes the owned image
    EXPECT_EQ(Loaded("IMAGE_CURSOR_POINTER"), nullptr);
    EXPECT_FALSE(mManager->ReplaceImage("IMAGE_NOPE", nullptr));

    mSounds.mCalls.clear();
    // Replacing a sound releases the id the record held, 0. Deleting it then releases 7.
    EXPECT_TRUE(mManager->ReplaceSound("SOUND_BUTTON_CLICK", 7));
    EXPECT_EQ(mManager->GetSound("SOUND_BUTTON_CLICK"), 7);
    EXPECT_TRUE(mManager->DeleteSound("SOUND_BUTTON_CLICK"));
    EXPECT_EQ(mManager->GetSound("SOUND_BUTTON_CLICK"), -1);
    EXPECT_EQ(mSounds.mCalls, (std::vector<std::string>{"Release 0", "Release 7"}));
    EXPECT_FALSE(mManager->ReplaceSound("SOUND_NOPE", 1));

    Font* font = new SysFont("Courier", 10);
    EXPECT_TRUE(mManager->ReplaceFont("FONT_TITLE", font));
    // The manager deletes the replaced font when it ends.
    EXPECT_EQ(mManager->GetFont("FONT_TITLE"), font); // the manager deletes it at the end
    EXPECT_TRUE(mManager->DeleteFont("FONT_TITLE_NOOUTLINE"));
    EXPECT_EQ(mManager->GetFont("FONT_TITLE_NOOUTLINE"), nullptr);
    EXPECT_FALSE(mManager->ReplaceFont("FONT_NOPE", nullptr));
}

// ---- Reparsing ----

TEST_F(ResourceManagerTest, ReparseUpdatesKnownIdsInPlace)
{
    WritePng(FullPath("a.png"), 4, 4, PositionPixel);
    ASSERT_TRUE(ParseText(OneGroup("<Image id=\"X\" path=\"a.png\" rows=\"2\"/>\n<Sound id=\"S\" path=\"!empty\"/>")));
    ASSERT_TRUE(mManager->LoadResources("G"));
    MemoryImage* loaded = Loaded("X");
    // The record and its loaded image, to check that reparsing changes neither object.
    ImageRes* record = Image("X");

    const std::string second = "<ResourceManifest>\n<Resources id=\"H\">\n"
                               "<Image id=\"X\" path=\"b.png\" rows=\"4\" anim=\"loop\"/>\n"
                               "<Sound id=\"S\" path=\"s\" volume=\"0.25\"/>\n"
                               "<Image id=\"Y\" path=\"c.png\"/>\n"
                               "</Resources>\n</ResourceManifest>\n";
    // A plain parse of known ids fails at the first.
    EXPECT_FALSE(ParseText(second, "properties/second.xml"));
    EXPECT_EQ(mManager->GetErrorText(),
              "Resource already defined. on Line 3 in File '" + FullPath("properties/second.xml") + "'");
    EXPECT_EQ(mManager->mImageMap.count("Y"), 0u);

    // A reparse allows known ids and updates their records in place. Their group and their loaded
    // object stay as they were.
    EXPECT_TRUE(mManager->ReparseResourcesFile("properties/second.xml")) << mManager->GetErrorText();
    EXPECT_FALSE(mManager->HadError());
    EXPECT_FALSE(mManager->mAllowAlreadyDefinedResources);
    EXPECT_EQ(Image("X"), record);
    EXPECT_EQ(record->mPath, "b.png");
    EXPECT_EQ(record->mXMLAttributes.at("rows"), "4");
    EXPECT_EQ(record->mRows, 4);
    EXPECT_EQ(record->mAnimInfo.mAnimType, AnimType_Loop);
    EXPECT_EQ(record->mResGroup, "G"); // group and load stay
    EXPECT_EQ(Loaded("X"), loaded);
    EXPECT_EQ(Sound("S")->mPath, "s");
    // The sound was "!empty" and now has a real path, so it is no longer empty.
    EXPECT_FALSE(Sound("S")->mEmpty);
    EXPECT_DOUBLE_EQ(Sound("S")->mVolume, 0.25);
    EXPECT_EQ(GroupIds("G"), (std::vector<std::string>{"X", "S"}));
    // Only the new id Y joins the file's group "H".
    EXPECT_EQ(GroupIds("H"), (std::vector<std::string>{"Y"}));

    // The flag is put back as it was.
    mManager->mAllowAlreadyDefinedResources = true;
    EXPECT_TRUE(mManager->ReparseResourcesFile("properties/second.xml"));
    EXPECT_TRUE(mManager->mAllowAlreadyDefinedResources);
    // A second reparse does not add Y to "H" again.
    EXPECT_EQ(GroupIds("H"), (std::vector<std::string>{"Y"}));
    // Other errors still fail a reparse.
    mWork->Write("properties/third.xml", OneGroup("<Image id=\"Z\"/>"));
    // A missing path still fails the reparse, with the usual decoration.
    EXPECT_FALSE(mManager->ReparseResourcesFile("properties/third.xml"));
    EXPECT_EQ(mManager->GetErrorText(),
              "No path specified. on Line 3 in File '" + FullPath("properties/third.xml") + "'");
}

TEST_F(ResourceManagerTest, UnknownGroupLoadsNothing)
{
    ASSERT_TRUE(ParseFixture());
    mManager->StartLoadResources("Nothing");
    // An unknown group loads nothing and raises no error. LoadResources answers true and marks it
    // loaded.
    EXPECT_FALSE(mManager->LoadNextResource());
    EXPECT_FALSE(mManager->HadError());
    EXPECT_TRUE(mManager->LoadResources("Nothing"));
    EXPECT_TRUE(mManager->IsGroupLoaded("Nothing"));
    EXPECT_EQ(mManager->GetNumResources("Nothing"), 0);
    // A parse leaves nothing to load until a group is started.
    ResourceManager fresh(nullptr, mResServices.get());
    ASSERT_TRUE(fresh.ParseResourcesFile("properties/resources.xml"));
    EXPECT_FALSE(fresh.LoadNextResource());
    EXPECT_TRUE(mResServices->mSharedRequests.empty());
}

// ---- The application's own services and the SDL sound manager ----

TEST_F(ResourceManagerTest, WithoutAnApplicationOnlyEmptyResourcesLoad)
{
    WriteFixture();
    // Built with no application and no services argument.
    ResourceManager manager(nullptr);
    ASSERT_TRUE(manager.ParseResourcesFile("properties/resources.xml")) << manager.GetErrorText();
    // An "!empty" sound needs nothing to be loaded and answers -2.
    EXPECT_EQ(manager.LoadSound("SOUND_RIGHTCLICK_COMPLETE"), -2);
    // A plain sound manager stands in: it accepts the sound.
    EXPECT_EQ(manager.LoadSound("SOUND_BUTTON_CLICK"), 0);
    // No image could be loaded this way, and the error names the file.
    EXPECT_EQ(static_cast<MemoryImage*>(manager.LoadImage("IMAGE_CURSOR_POINTER")), nullptr);
    EXPECT_EQ(manager.GetErrorText(), "Failed to load image: images/cursor_pointer.png");
}

TEST_F(ResourceManagerTest, SoundsLoadThroughTheSDLSoundManager)
{
    SDLSoundManager sdlSounds;
    if (!sdlSounds.Initialized())
        GTEST_SKIP() << "no audio device, not even SDL's dummy driver";
    // The records release their sounds before the sound manager goes.
    struct ReleaseFirst {
        std::unique_ptr<HookedManager>& mManager;
        ~ReleaseFirst() { mManager.reset(); }
    } releaseFirst{mManager};
    mResServices->mSoundManager = &sdlSounds;
    ASSERT_TRUE(ParseFixture());
    ASSERT_TRUE(mManager->LoadResources("Init")) << mManager->GetErrorText();
    ASSERT_TRUE(mManager->LoadResources("LoadingScreen")) << mManager->GetErrorText();
    EXPECT_EQ(mManager->GetSoundThrow("SOUND_BUTTON_CLICK"), 0);
    EXPECT_EQ(mManager->GetSoundThrow("SOUND_ZEPTU_BOING"), 1);
    // Both loaded sounds are held by the SDL sound manager.
    EXPECT_EQ(sdlSounds.GetNumSounds(), 2);

    mManager->DeleteResources("Init");
    // Freeing Init releases the button click, leaving the boing.
    EXPECT_EQ(sdlSounds.GetNumSounds(), 1);

    // A damaged WAV is refused by the mixer.
    mWork->Write("sounds/button_click.wav", std::string("RIFF\x10\0\0\0WAVEjunk", 16));
    EXPECT_FALSE(mManager->LoadResources("Init"));
    EXPECT_EQ(mManager->GetErrorText(), "Failed to load sound: sounds/button_click");
    mManager->DeleteResources("");
    EXPECT_EQ(sdlSounds.GetNumSounds(), 0);
}

// The read-ahead threads for the cores the load may run on: none on one
// core (or a count that makes no sense), the cores but one, at most three.
TEST(ResourceManagerReadAheadThreads, CountedFromTheCores)
{
    const struct {
        int cores;
        int threads;
    } cases[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 3}, {8, 3}, {256, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(ResourceManager::ReadAheadThreadsForCores(c.cores), c.threads) << c.cores << " cores";
}

// The usable cores follow the calling thread's affinity, not the machine's
// count: confined to one core it counts one, to two cores two.
TEST(ResourceManagerReadAheadThreads, UsableCoresFollowTheAffinity)
{
    cpu_set_t before;
    CPU_ZERO(&before);
    // pid 0 asks for the calling thread's affinity.
    ASSERT_EQ(sched_getaffinity(0, sizeof(before), &before), 0);
    EXPECT_EQ(ResourceManager::UsableCores(), CPU_COUNT(&before));

    std::vector<int> allowed;
    // The cores this thread may run on, in order, so that it can be confined to some of them.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &before))
            allowed.push_back(cpu);
    }
    ASSERT_FALSE(allowed.empty());
    // Confined to the first one, then (where there are two) the first two of
    // the cores it had; this thread only, and given back at the end.
    for (size_t count = 1; count <= std::min<size_t>(2, allowed.size()); ++count) {
        cpu_set_t confined;
        CPU_ZERO(&confined);
        for (size_t i = 0; i < count; ++i)
            CPU_SET(allowed[i], &confined);
        // Only this thread is confined, to the first one or two allowed cores.
        ASSERT_EQ(sched_setaffinity(0, sizeof(confined), &confined), 0);
        EXPECT_EQ(ResourceManager::UsableCores(), static_cast<int>(count));
        EXPECT_EQ(ResourceManager::ReadAheadThreadsForCores(ResourceManager::UsableCores()), count == 1 ? 0 : 1);
    }
    // The original affinity is restored so that later tests on this thread are not confined.
    ASSERT_EQ(sched_setaffinity(0, sizeof(before), &before), 0);
    EXPECT_EQ(ResourceManager::UsableCores(), CPU_COUNT(&before));
}

} // namespace
