// The id tables over the framework's real resource manager and a test
// manifest of small files: binding a loaded group, a group whose binding
// stops at a resource the manifest lacks, loading single images by id (once,
// from their files, or not at all) and replacing them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/app/ResourceManager.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/MemoryImage.h"
#include "game/resources/ResourceCatalog.h"
#include "game/resources/Resources.h"
#include "support/NativeDisplayTestSupport.h"
#include "support/ResourceTestKit.h"

#include "ResourceFileFixture.h"

using namespace Plix;
using namespace Plix::ResourceTestKit;
using namespace PlixTest;

namespace {

// Runs the framework's own ResourceManager over the fixture's recording services and writes the
// small files the test manifests name.
class ResourceLoadByIdTest : public ResourceIdTestKit::ResourceFileFixture {
protected:
    void SetUp() override
    {
        // The base SetUp must run first, because it creates mResServices and mWork, which are used
        // below.
        ResourceFileFixture::SetUp();
        // The manager is given the recording services, so every shared image it asks for shows up
        // in mSharedRequests.
        mManager.reset(new ResourceManager(nullptr, mResServices.get()));
        const std::string dir = mWork->Path();
        // A font is a descriptor plus a glyph image; each picture gets its own size, so a test can
        // tell which file an image came from by its width (the trophy is 9 wide).
        mWork->Write("fonts/title.txt", kFontDescriptor);
        WriteGlyphPng(dir + "fonts/glyphs.png");
        WritePng(dir + "images/cursor.png", 16, 16, PositionPixel);
        WritePng(dir + "images/hand.png", 12, 12, PositionPixel);
        WritePng(dir + "images/bubbles.png", 4, 6, PositionPixel);
        WritePng(dir + "images/background.png", 20, 15, PositionPixel);
        WritePng(dir + "images/bar.png", 10, 8, PositionPixel);
        WritePng(dir + "images/trophy.png", 9, 7, PositionPixel);
        WriteWav(dir + "sounds/click.wav", 200);
    }

    void TearDown() override
    {
        // The manager is dropped before the base TearDown, which resets the services this manager
        // points at.
        mManager.reset();
        ResourceFileFixture::TearDown();
    }

    bool Parse(const std::string& dataName)
    {
        // Copies the named test manifest into the working folder under the game's manifest path
        // and parses it from there; on failure the text is in GetErrorText.
        mWork->CopyData("game/" + dataName, "properties/resources.xml");
        return mManager->ParseResourcesFile("properties/resources.xml");
    }

    size_t FileReads(const std::string& tail)
    {
        // Counts the requests whose name ends with tail. The size test comes first, so compare
        // never gets a start position before the name begins.
        size_t count = 0;
        for (const std::string& name : mResServices->mSharedRequests)
            count += name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
        return count;
    }

    std::unique_ptr<ResourceManager> mManager;
};

TEST_F(ResourceLoadByIdTest, LoadedGroupBindsTheManagersObjects)
{
    ASSERT_TRUE(Parse("resources.xml")) << mManager->GetErrorText();
    ASSERT_TRUE(mManager->LoadResources("Init")) << mManager->GetErrorText();
    ASSERT_TRUE(ExtractInitResources(mManager.get())) << mManager->GetErrorText();

    // Ids 2 to 10 are nine ids, the number of images the table test gives the Init group.
    for (int id = 2; id <= 10; ++id) {
        const std::string name = GetStringIdById(id);
        Image* expected = mManager->GetImage(name);
        EXPECT_NE(nullptr, expected) << name;
        EXPECT_EQ(expected, GetImageById(id)) << name;
    }
    // The blank image is 1 pixel wide; the cursor file is 16 wide.
    EXPECT_EQ(1, IMAGE_BLANKIMAGE->GetWidth());
    EXPECT_EQ(16, IMAGE_CURSOR_POINTER->GetWidth());
    EXPECT_NE(IMAGE_CURSOR_POINTER, IMAGE_CURSOR_DRAGGING); // another variant of the file
    ASSERT_NE(nullptr, FONT_TITLE);
    EXPECT_EQ(mManager->GetFont("FONT_TITLE"), FONT_TITLE);
    EXPECT_EQ(mManager->GetFont("FONT_TITLE_NOOUTLINE"), FONT_TITLE_NOOUTLINE);
    EXPECT_GT(FONT_TITLE->StringWidth("ABC"), 0);
    EXPECT_GE(SOUND_BUTTON_CLICK, 0);
    EXPECT_EQ(mManager->GetSound("SOUND_BUTTON_CLICK"), SOUND_BUTTON_CLICK);
    EXPECT_EQ(-2, SOUND_RIGHTCLICK_COMPLETE); // "!empty"
    // The LoadingScreen group was never loaded, so its global keeps the zero that GlobalsReset
    // gave it.
    EXPECT_EQ(nullptr, IMAGE_LOADING_ZEPTU_GAMES);
}

TEST_F(ResourceLoadByIdTest, UnloadedGroupDoesNotBind)
{
    ASSERT_TRUE(Parse("resources.xml"));
    // Without LoadResources the very first request fails: FONT_TITLE, the first name in Init's
    // binding order.
    EXPECT_FALSE(ExtractInitResources(mManager.get()));
    EXPECT_EQ("Font resource not found: FONT_TITLE", mManager->GetErrorText());
    EXPECT_EQ(nullptr, FONT_TITLE);
}

TEST_F(ResourceLoadByIdTest, BindingStopsAtTheResourceTheManifestLacks)
{
    ASSERT_TRUE(Parse("resources-without-hand.xml")) << mManager->GetErrorText();
    ASSERT_TRUE(mManager->LoadResources("Init")) << mManager->GetErrorText();
    // Binding goes in byte-wise name order. FONT_TITLE, FONT_TITLE_NOOUTLINE, IMAGE_BLANKIMAGE and
    // IMAGE_CURSOR_DRAGGING are bound, IMAGE_CURSOR_HAND fails, and every later name stays zero.
    // The failure also raises gNeedRecalcVariableToIdMap.
    EXPECT_FALSE(ExtractResourcesByName(mManager.get(), "Init"));
    EXPECT_EQ("Image resource not found: IMAGE_CURSOR_HAND", mManager->GetErrorText());
    EXPECT_TRUE(gNeedRecalcVariableToIdMap);
    EXPECT_NE(nullptr, FONT_TITLE);
    EXPECT_NE(nullptr, FONT_TITLE_NOOUTLINE);
    EXPECT_NE(nullptr, IMAGE_BLANKIMAGE);
    EXPECT_NE(nullptr, IMAGE_CURSOR_DRAGGING);
    EXPECT_EQ(nullptr, IMAGE_CURSOR_HAND);
    EXPECT_EQ(nullptr, IMAGE_CURSOR_POINTER);
    EXPECT_EQ(nullptr, IMAGE_SIMPLEBUBBLES);
    EXPECT_EQ(0, SOUND_BUTTON_CLICK);
}

TEST_F(ResourceLoadByIdTest, LoadImageByIdReadsAFileOnlyOnce)
{
    ASSERT_TRUE(Parse("resources.xml"));
    const int trophy = GetIdByStringId("IMAGE_TROPHY_TROPHY1");
    Image* first = LoadImageById(mManager.get(), trophy);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, IMAGE_TROPHY_TROPHY1);
    EXPECT_EQ(9, first->GetWidth());
    // Exactly one shared request ends with the trophy's file name.
    EXPECT_EQ(1u, FileReads("images/trophy.png"));

    // A second call gives back the same image without reading the file again.
    EXPECT_EQ(first, LoadImageById(mManager.get(), trophy));
    EXPECT_EQ(1u, FileReads("images/trophy.png"));
    EXPECT_EQ(nullptr, IMAGE_TROPHY_TROPHY2); // one image at a time

    // An image of a loaded group comes from the manager as it is.
    ASSERT_TRUE(mManager->LoadResources("Init"));
    // Counts the requests so far; an image of a loaded group must be handed out without any new
    // request.
    const size_t reads = mResServices->mSharedRequests.size();
    EXPECT_EQ(static_cast<Image*>(mManager->GetImage("IMAGE_MM_BACKGROUND")),
              LoadImageById(mManager.get(), GetIdByStringId("IMAGE_MM_BACKGROUND")));
    EXPECT_EQ(reads, mResServices->mSharedRequests.size());
    EXPECT_FALSE(gNeedRecalcVariableToIdMap);
}

TEST_F(ResourceLoadByIdTest, LoadImageByIdOfAMissingFileClearsTheGlobal)
{
    ASSERT_TRUE(Parse("resources.xml"));
    MemoryImage old(nullptr);
    // The global is set to a local image first, to show that a failed load overwrites it with
    // null.
    IMAGE_LOADING_ZEPTU_GAMES = &old;
    EXPECT_EQ(nullptr, LoadImageById(mManager.get(), GetIdByStringId("IMAGE_LOADING_ZEPTU_GAMES")));
    EXPECT_EQ(nullptr, IMAGE_LOADING_ZEPTU_GAMES);
    // The error names the file this manifest gives for the id.
    EXPECT_EQ("Failed to load image: images/never_written.png", mManager->GetErrorText());

    // Not in this manifest at all.
    IMAGE_MAP_STAR = &old;
    // An id with no record in the manifest also yields null and clears its global.
    EXPECT_EQ(nullptr, LoadImageById(mManager.get(), GetIdByStringId("IMAGE_MAP_STAR")));
    EXPECT_EQ(nullptr, IMAGE_MAP_STAR);
}

TEST_F(ResourceLoadByIdTest, LoadImageByIdIgnoresIdsThatAreNoImages)
{
    ASSERT_TRUE(Parse("resources.xml"));
    ASSERT_TRUE(mManager->LoadResources("Init"));
    ASSERT_TRUE(ExtractInitResources(mManager.get()));
    const int sound = SOUND_BUTTON_CLICK;
    Font* font = FONT_TITLE;
    // Ids of other kinds, and -1 and kNumResources just outside 0..kNumResources-1, all give null
    // and leave the sound and font globals as they were.
    EXPECT_EQ(nullptr, LoadImageById(mManager.get(), GetIdByStringId("SOUND_BUTTON_CLICK")));
    EXPECT_EQ(nullptr, LoadImageById(mManager.get(), GetIdByStringId("FONT_TITLE")));
    EXPECT_EQ(nullptr, LoadImageById(mManager.get(), -1));
    EXPECT_EQ(nullptr, LoadImageById(mManager.get(), kNumResources));
    EXPECT_EQ(sound, SOUND_BUTTON_CLICK);
    EXPECT_EQ(font, FONT_TITLE);
}

TEST_F(ResourceLoadByIdTest, ReplaceImageByIdHandsTheImageToTheManager)
{
    ASSERT_TRUE(Parse("resources.xml"));
    ASSERT_TRUE(mManager->LoadResources("Init"));
    ASSERT_TRUE(ExtractInitResources(mManager.get()));
    const int id = GetIdByStringId("IMAGE_SIMPLEBUBBLES");
    Image* old = IMAGE_SIMPLEBUBBLES;
    // Before the swap, the bound image maps back to its own id.
    ASSERT_EQ(id, GetIdByImage(old));

    MemoryImage* made = new MemoryImage(nullptr);
    made->Create(3, 3);
    ReplaceImageById(mManager.get(), id, made); // the manager deletes it with its records
    EXPECT_EQ(made, IMAGE_SIMPLEBUBBLES);
    EXPECT_EQ(made, static_cast<Image*>(mManager->GetImage("IMAGE_SIMPLEBUBBLES")));
    EXPECT_EQ(made, LoadImageById(mManager.get(), id)); // counts as the resource's image now
    EXPECT_FALSE(gNeedRecalcVariableToIdMap);
    // For the new image the reverse lookup gives kNumResources, even though the global now holds
    // it, while the recalc flag stays false.
    EXPECT_EQ(kNumResources, GetIdByImage(made));
}

TEST_F(ResourceLoadByIdTest, ReplaceImageByIdOfAnIdTheManagerLacks)
{
    ASSERT_TRUE(Parse("resources.xml"));
    MemoryImage made(nullptr);
    // The image lives on the stack; the manager has no record for this id, so only the global
    // takes it and the manager still hands out no image.
    ReplaceImageById(mManager.get(), GetIdByStringId("IMAGE_MAP_STAR"), &made);
    EXPECT_EQ(&made, IMAGE_MAP_STAR);
    EXPECT_FALSE(static_cast<Image*>(mManager->GetImage("IMAGE_MAP_STAR")));

    // An id that is no image takes nothing.
    const int before = SOUND_BUTTON_CLICK;
    ReplaceImageById(mManager.get(), GetIdByStringId("SOUND_BUTTON_CLICK"), &made);
    // Neither a sound id nor -3, which is out of range, changes anything, as the unchanged sound
    // global shows.
    ReplaceImageById(mManager.get(), -3, &made);
    EXPECT_EQ(before, SOUND_BUTTON_CLICK);
}

} // namespace
