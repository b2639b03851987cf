// Shared images: one image per upper-cased (file name, variant) key, counted
// references, deletion deferred to the clean-up, "!" names for empty images,
// entries kept for unreadable files, the reference's copy and assignment
// rules, loading through the image files, and two threads asking for the
// same key.
#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "support/ImageLibTestUtil.h"
#include "support/NativeDisplayTestSupport.h"
#include "framework/app/SharedImage.h"
#include "framework/app/ResourceAppServices.h"
#include "framework/graphics/SDLImage.h"

using namespace Plix;
using namespace PlixTest;

namespace {

// Exercises SharedImageMap and SharedImageRef against a table-backed loader whose images count
// themselves in a global, so tests can check how many images are alive at each step. SetUp builds
// a fresh loader holding two named pixels and a map over it. TearDown destroys the map first and
// then expects the live count back at zero, so an image still held by a map entry must be deleted
// by the map's destructor. The loader's counters (reads, creations, last name) show when the map
// goes to the loader and when it reuses an entry. Tests set the map's and references' fields
// directly to reach the states they check.
int gLiveImages = 0;

// Counts the images alive.
class TrackedImage : public SDLImage {
public:
    // The constructor and destructor adjust the counter, so every TrackedImage shows in
    // gLiveImages, whether a loader or a test made it.
    explicit TrackedImage(NativeDisplay* display) : SDLImage(display) { ++gLiveImages; }
    ~TrackedImage() override { --gLiveImages; }
};

// Reads "files" from a table: a name gives a 1x1 image of its pixel, an
// unknown name nothing.
class TableLoader : public ResourceAppServices {
public:
    explicit TableLoader(NativeDisplay* display) : mDisplay(display) {}
    // Counted apart from reads, so the "!" test can tell an image that was created from one that
    // was read.
    NativeImage* CreateNativeImage() override
    {
        ++mCreated;
        return new TrackedImage(mDisplay);
    }
    // Names are matched exactly, so another letter case would miss the table; mLastName records
    // the spelling the map passed. mDelayMs keeps the read in progress so a second thread can
    // arrive during it.
    NativeImage* GetImage(const std::string& fileName, bool commitBits) override
    {
        ++mReads;
        mLastName = fileName;
        if (mDelayMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(mDelayMs));
        auto it = mFiles.find(fileName);
        if (it == mFiles.end())
            return nullptr;
        NativeImage* image = CreateNativeImage();
        // The table value is the one pixel of a 1x1 buffer; commitBits is passed through
        // unchanged.
        image->SetBits(&it->second, 1, 1, commitBits);
        image->mFilePath = fileName;
        return image;
    }
    NativeDisplay* mDisplay;
    std::map<std::string, uint32_t> mFiles;
    // Atomic because the two-thread test calls the loader from both threads at once.
    std::atomic<int> mCreated{0};
    std::atomic<int> mReads{0};
    std::string mLastName;
    int mDelayMs = 0;
};

class SharedImageTest : public DisplayFixture {
protected:
    // gLiveImages is reset so counts cannot carry over between tests; Burger.png has an extension
    // and fries has none.
    void SetUp() override
    {
        UseDisplay(Format::RGB888);
        gLiveImages = 0;
        mLoader.reset(new TableLoader(mDisplay.get()));
        mLoader->mFiles["images/Burger.png"] = 0xFF112233;
        mLoader->mFiles["images/fries"] = 0xFF445566;
        mMap.reset(new SharedImageMap(mLoader.get()));
    }
    // The map goes first because its destructor deletes the images of entries still left, which
    // the zero check then covers.
    void TearDown() override
    {
        mMap.reset();
        EXPECT_EQ(gLiveImages, 0);
        DisplayFixture::TearDown();
    }
    std::unique_ptr<TableLoader> mLoader;
    std::unique_ptr<SharedImageMap> mMap;
};

} // namespace

TEST_F(SharedImageTest, LetterCaseDoesNotMakeANewEntry)
{
    bool isNew = false;
    SharedImageRef first = mMap->GetSharedImage("images/Burger.png", "", &isNew);
    EXPECT_TRUE(isNew);
    ASSERT_NE(static_cast<NativeImage*>(first), nullptr);
    EXPECT_EQ(static_cast<NativeImage*>(first)->GetBits()[0], 0xFF112233u);
    EXPECT_EQ(mLoader->mLastName, "images/Burger.png"); // read in the case the caller gave

    // The key is upper-cased, so ("IMAGES/BURGER.PNG", "") matches the first entry: no second
    // read, and the count goes from 1 to 2.
    SharedImageRef second = mMap->GetSharedImage("IMAGES/burger.PNG", "", &isNew);
    EXPECT_FALSE(isNew);
    EXPECT_EQ(static_cast<NativeImage*>(second), static_cast<NativeImage*>(first));
    EXPECT_EQ(mLoader->mReads, 1);
    EXPECT_EQ(first.mSharedImage->mRefCount, 2);
    EXPECT_EQ(mMap->Size(), 1u);

    // Another variant is another entry (read again); the variant's case does not matter either.
    SharedImageRef tinted = mMap->GetSharedImage("images/burger.png", "red", nullptr);
    SharedImageRef tinted2 = mMap->GetSharedImage("images/burger.png", "RED", &isNew);
    EXPECT_FALSE(isNew);
    EXPECT_NE(static_cast<NativeImage*>(tinted), static_cast<NativeImage*>(first));
    EXPECT_EQ(static_cast<NativeImage*>(tinted2), static_cast<NativeImage*>(tinted));
    EXPECT_EQ(mMap->Size(), 2u);
    // Find takes the same case-insensitive key and returns the entry pointer that the reference
    // holds.
    EXPECT_EQ(mMap->Find("Images/Burger.PNG", "Red"), tinted.mSharedImage);
}

TEST_F(SharedImageTest, ABangNameGivesANewEmptyImageWithoutReadingAFile)
{
    bool isNew = false;
    // A leading "!" makes the map call CreateNativeImage instead of GetImage, hence 0 reads and 1
    // creation; width 0 shows no bits were set.
    SharedImageRef ref = mMap->GetSharedImage("!scratch", "", &isNew);
    EXPECT_TRUE(isNew);
    ASSERT_NE(static_cast<NativeImage*>(ref), nullptr);
    EXPECT_EQ(mLoader->mReads, 0);
    EXPECT_EQ(mLoader->mCreated, 1);
    EXPECT_EQ(static_cast<MemoryImage*>(ref)->mWidth, 0);
}

TEST_F(SharedImageTest, AnUnreadableFileKeepsAnEntryWithoutImage)
{
    bool isNew = false;
    // GetImage returns nullptr for this name, yet the entry is still made, counted in Size and
    // reused with its null image.
    SharedImageRef ref = mMap->GetSharedImage("images/missing", "", &isNew);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(static_cast<NativeImage*>(ref), nullptr);
    // The Image* conversion is null too, since there is no unshared image either.
    EXPECT_EQ(static_cast<Image*>(ref), nullptr);
    SharedImageRef again = mMap->GetSharedImage("images/missing", "", &isNew);
    EXPECT_FALSE(isNew);
    EXPECT_EQ(static_cast<NativeImage*>(again), nullptr);
    EXPECT_EQ(mLoader->mReads, 1); // not read a second time
    EXPECT_EQ(mMap->Size(), 1u);
}

TEST_F(SharedImageTest, TheLastReleaseDefersDeletionToTheCleanUp)
{
    {
        SharedImageRef ref = mMap->GetSharedImage("images/fries", "", nullptr);
        EXPECT_EQ(gLiveImages, 1);
        EXPECT_FALSE(mMap->mCleanSharedImages);
        // A clean-up while referenced deletes nothing.
        mMap->mCleanSharedImages = true;
        mMap->CleanSharedImages();
        EXPECT_EQ(gLiveImages, 1);
        EXPECT_FALSE(mMap->mCleanSharedImages);
    }
    // Leaving the scope dropped the count to 0, which only raised mCleanSharedImages; the image
    // lives until the clean-up runs.
    EXPECT_EQ(gLiveImages, 1); // not at once
    EXPECT_TRUE(mMap->mCleanSharedImages);
    mMap->CleanSharedImages();
    EXPECT_EQ(gLiveImages, 0);
    // The clean-up removed the entry as well as its image, so Size is 0.
    EXPECT_EQ(mMap->Size(), 0u);
    EXPECT_FALSE(mMap->mCleanSharedImages);
    // The next request reads the file again.
    SharedImageRef ref = mMap->GetSharedImage("images/fries", "", nullptr);
    EXPECT_EQ(mLoader->mReads, 2);
}

TEST_F(SharedImageTest, TheCleanUpRunsOnlyWhenACountFellToZero)
{
    SharedImageRef keep = mMap->GetSharedImage("images/fries", "", nullptr);
    {
        SharedImageRef gone = mMap->GetSharedImage("images/Burger.png", "", nullptr);
    }
    EXPECT_EQ(gLiveImages, 2);
    // With the flag false the clean-up deletes nothing, even the unreferenced burger; with the
    // flag true it deletes only the zero-count entry.
    mMap->mCleanSharedImages = false; // as if already cleaned
    mMap->CleanSharedImages();
    EXPECT_EQ(gLiveImages, 2);
    mMap->mCleanSharedImages = true;
    mMap->CleanSharedImages();
    EXPECT_EQ(gLiveImages, 1);
    EXPECT_NE(static_cast<NativeImage*>(keep), nullptr);
}

TEST_F(SharedImageTest, TheMapDeletesTheImagesOfItsRemainingEntries)
{
    SharedImageRef ref = mMap->GetSharedImage("images/fries", "", nullptr);
    // Clearing the field skips the reference's release, so the entry still has count 1 when the
    // map is destroyed; its image is deleted anyway.
    ref.mSharedImage = nullptr; // let the reference forget it, as at shutdown
    mMap.reset();
    EXPECT_EQ(gLiveImages, 0);
}

TEST_F(SharedImageTest, CopiesShareTheUnsharedImageWithoutOwningIt)
{
    TrackedImage* own = new TrackedImage(mDisplay.get());
    {
        SharedImageRef owner;
        // Assigning a MemoryImage* sets the unshared image without ownership, which the test then
        // grants by setting mOwnsUnshared.
        owner = static_cast<MemoryImage*>(own);
        EXPECT_FALSE(owner.mOwnsUnshared);
        owner.mOwnsUnshared = true;

        // The copy gets the unshared pointer but not the ownership, so only owner deletes the
        // image.
        SharedImageRef copy(owner);
        EXPECT_EQ(copy.mUnsharedImage, own);
        EXPECT_FALSE(copy.mOwnsUnshared);
        EXPECT_EQ(static_cast<MemoryImage*>(copy), own);
        EXPECT_EQ(copy.operator->(), own);
        // The NativeImage* conversion reads only mSharedImage, which is null here.
        EXPECT_EQ(static_cast<NativeImage*>(copy), nullptr); // only the shared image counts there

        // Assignment takes the shared image only.
        SharedImageRef target = mMap->GetSharedImage("images/fries", "", nullptr);
        // Only the shared image, null here, is copied, so target drops fries (1 to 0, deletion
        // deferred) and its unshared pointer stays null.
        target = owner;
        EXPECT_EQ(target.mUnsharedImage, nullptr);
        EXPECT_EQ(target.mSharedImage, nullptr);
        // Releasing the non-owning copy leaves own alive; the 2 counted are own and fries, which
        // is still awaiting the clean-up.
        copy.Release();
        EXPECT_EQ(gLiveImages, 2); // the copy did not delete it
    }
    // The owner's release deleted it; the fries wait for the clean-up.
    EXPECT_EQ(gLiveImages, 1);
    // The flag raised when target dropped fries lets this pass delete it.
    mMap->CleanSharedImages();
    EXPECT_EQ(gLiveImages, 0);
}

TEST_F(SharedImageTest, UnsharedImageWinsOverTheSharedOneExceptAsANativeImage)
{
    SharedImageRef ref = mMap->GetSharedImage("images/fries", "", nullptr);
    NativeImage* shared = ref;
    TrackedImage other(mDisplay.get());
    SharedImageRef both(ref);
    // both is a copy, so it does not own the stack image assigned here.
    both.mUnsharedImage = &other;
    EXPECT_EQ(static_cast<MemoryImage*>(both), &other);
    EXPECT_EQ(static_cast<Image*>(both), &other);
    // MemoryImage* and Image* prefer the unshared image and fall back to the shared one when it is
    // null; NativeImage* always gives the shared one.
    EXPECT_EQ(static_cast<NativeImage*>(both), shared);
    both.mUnsharedImage = nullptr;
    EXPECT_EQ(static_cast<MemoryImage*>(both), shared);
}

TEST_F(SharedImageTest, AssignmentsCountAndReleaseTheRightImages)
{
    SharedImageRef a = mMap->GetSharedImage("images/fries", "", nullptr);
    SharedImage* fries = a.mSharedImage;
    SharedImageRef b;
    // Copy assignment adds a reference: fries goes from 1 to 2.
    b = a;
    EXPECT_EQ(fries->mRefCount, 2);
    SharedImageRef& alias = b;
    b = alias; // self-assignment keeps it
    EXPECT_EQ(b.mSharedImage, fries);
    EXPECT_EQ(fries->mRefCount, 2);
    b = fries; // the image already held: never touches 0
    EXPECT_EQ(fries->mRefCount, 2);
    // The flag still being false shows that neither assignment above let the count pass through
    // zero.
    EXPECT_FALSE(mMap->mCleanSharedImages);
    SharedImageRef burger = mMap->GetSharedImage("images/Burger.png", "", nullptr);
    // b moves from fries to burger: fries goes from 2 to 1 and burger from 1 to 2.
    b = burger;
    EXPECT_EQ(fries->mRefCount, 1);
    EXPECT_EQ(burger.mSharedImage->mRefCount, 2);
    // a drops fries from 1 to 0, which raises the clean-up flag.
    a.Release();
    EXPECT_EQ(fries->mRefCount, 0);
    EXPECT_TRUE(mMap->mCleanSharedImages);
    a.Release(); // releasing an empty reference does nothing
    mMap->CleanSharedImages();
    // The clean-up removes fries; burger, held by b and burger, remains as the one entry and the
    // one live image.
    EXPECT_EQ(mMap->Size(), 1u);
    EXPECT_EQ(gLiveImages, 1);
}

TEST_F(SharedImageTest, ImagesAreReadThroughTheImageFiles)
{
    ResetImageLib();
    TempFolder folder;
    ImagePtr picture = PlixTest::MakeImage(2, 2, {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF});
    ASSERT_TRUE(ImageLib::WritePNGImage(folder.File("tile.png"), picture.get()));

    // Only CreateNativeImage is overridden, so GetImage is the base class's, which reads the PNG
    // written to disk.
    class FileLoader : public ResourceAppServices {
    public:
        explicit FileLoader(NativeDisplay* display) : mDisplay(display) {}
        NativeImage* CreateNativeImage() override { return new TrackedImage(mDisplay); }
        NativeDisplay* mDisplay;
    } loader(mDisplay.get());
    SharedImageMap files(&loader);
    // The name is given without its extension, yet tile.png is found; mFilePath keeps the name as
    // asked.
    SharedImageRef ref = files.GetSharedImage(folder.File("tile"), "", nullptr); // found by extension
    NativeImage* image = ref;
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->mFilePath, folder.File("tile"));
    EXPECT_EQ(image->mWidth, 2);
    EXPECT_EQ(image->mHeight, 2);
    EXPECT_EQ(image->GetBits()[2], 0xFFFF0000u);
    EXPECT_EQ(image->GetBits()[3], 0xFFFFFFFFu);
    // An unknown file yields nullptr from the base GetImage as well.
    EXPECT_EQ(loader.GetImage(folder.File("nothing"), true), nullptr);
    ref.Release();
    // Deletes the image while loader, which files uses, is still in scope.
    files.CleanSharedImages();
}

TEST_F(SharedImageTest, TwoThreadsAskingForTheSameKeyGetTheSameLoadedImage)
{
    // The 30 ms delay keeps the first read in progress while the other thread asks for the same
    // key.
    mLoader->mDelayMs = 30;
    NativeImage* seen[2] = {nullptr, nullptr};
    bool fresh[2] = {false, false};
    std::thread other([&] {
        SharedImageRef ref = mMap->GetSharedImage("images/fries", "", &fresh[1]);
        seen[1] = ref;
    });
    SharedImageRef ref = mMap->GetSharedImage("images/fries", "", &fresh[0]);
    seen[0] = ref;
    other.join();
    EXPECT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[0], seen[1]);
    // One flag is true and one false: the second caller found the entry the first made, and one
    // read shows the file was loaded only once.
    EXPECT_NE(fresh[0], fresh[1]); // exactly one made the entry
    EXPECT_EQ(mLoader->mReads, 1);
}
