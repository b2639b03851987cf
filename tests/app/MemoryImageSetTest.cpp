// The application's set of memory images behind the images' services: every
// image is in it for its whole life, display changes reach every image, the
// display drops a removed image's 3D data, and the set stays consistent while
// another thread creates and deletes images.
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "support/NativeDisplayTestSupport.h"
#include "framework/app/AppGraphicsServices.h"
#include "framework/graphics/ImageLock.h"
#include "framework/graphics/MemoryImageSet.h"
#include "framework/graphics/MemoryImage.h"

using namespace Plix;
using namespace PlixTest;

namespace {

// Counts the display-change operations that reach it.
class CountingImage : public MemoryImage {
public:
    int mReInits = 0;
    int mNativeDeletes = 0;
    int mExtraDeletes = 0;
    // Made and deleted during a ReInit walk when set.
    bool mChurnOnReInit = false;
    void ReInit() override
    {
        ++mReInits;
        if (mChurnOnReInit) {
            MemoryImage* passing = new MemoryImage();
            delete passing;
        }
    }
    void DeleteNativeData() override { ++mNativeDeletes; }
    void DeleteExtraBuffers() override { ++mExtraDeletes; }
};

class MemoryImageSetTest : public ::testing::Test {
protected:
    void SetUp() override { SetGraphicsServices(&mServices); }
    void TearDown() override { SetGraphicsServices(nullptr); }
    AppGraphicsServices mServices;
};

} // namespace

TEST_F(MemoryImageSetTest, ImagesAreInTheSetForTheirWholeLife)
{
    MemoryImageSet& set = mServices.mMemoryImageSet;
    EXPECT_EQ(set.Size(), 0u);
    MemoryImage* a = new MemoryImage();
    EXPECT_TRUE(set.Contains(a));
    EXPECT_EQ(a->mApp, nullptr); // the services' application
    MemoryImage* copy = new MemoryImage(*a);
    EXPECT_TRUE(set.Contains(copy));
    EXPECT_EQ(set.Size(), 2u);
    delete a;
    EXPECT_FALSE(set.Contains(a));
    EXPECT_TRUE(set.Contains(copy));
    delete copy;
    EXPECT_EQ(set.Size(), 0u);
}

TEST_F(MemoryImageSetTest, RemovingAnImageDropsIts3DDataThroughTheDisplay)
{
    std::unique_ptr<TestDisplay> display = MakeDisplay(Format::RGB888);
    Spy3DInterface* gl = new Spy3DInterface(display.get());
    display->m3DInterface = gl;
    mServices.mDisplay = display.get();
    MemoryImage* image = new MemoryImage();
    image->Delete3DBuffers(); // through the services, without the set
    ASSERT_EQ(gl->mRemoved.size(), 1u);
    delete image;
    ASSERT_EQ(gl->mRemoved.size(), 2u);
    EXPECT_EQ(gl->mRemoved[1], image);
    mServices.mDisplay = nullptr;
}

TEST_F(MemoryImageSetTest, DisplayChangesReachEveryImage)
{
    CountingImage images[3];
    MemoryImageSet& set = mServices.mMemoryImageSet;
    set.ReInitImages();
    set.DeleteNativeImageData();
    set.DeleteNativeImageData();
    set.DeleteExtraImageData();
    for (const CountingImage& image : images) {
        EXPECT_EQ(image.mReInits, 1);
        EXPECT_EQ(image.mNativeDeletes, 2);
        EXPECT_EQ(image.mExtraDeletes, 1);
    }
}

TEST_F(MemoryImageSetTest, AWalkSurvivesImagesMadeAndDeletedOnTheWay)
{
    CountingImage images[4];
    for (CountingImage& image : images)
        image.mChurnOnReInit = true;
    mServices.mMemoryImageSet.ReInitImages();
    for (const CountingImage& image : images)
        EXPECT_EQ(image.mReInits, 1);
    EXPECT_EQ(mServices.mMemoryImageSet.Size(), 4u);
}

TEST_F(MemoryImageSetTest, ImagesMadeOnAnotherThreadWhileTheSetIsWalked)
{
    CountingImage images[8];
    std::atomic<bool> stop(false);
    std::thread loader([&] {
        for (int i = 0; i < 3000 && !stop; ++i) {
            MemoryImage* image = new MemoryImage();
            delete image;
        }
    });
    for (int i = 0; i < 300; ++i) {
        mServices.mMemoryImageSet.ReInitImages();
        mServices.mMemoryImageSet.DeleteExtraImageData();
    }
    stop = true;
    loader.join();
    EXPECT_EQ(mServices.mMemoryImageSet.Size(), 8u);
    for (const CountingImage& image : images)
        EXPECT_EQ(image.mReInits, 300);
}

TEST_F(MemoryImageSetTest, ServicesFollowTheDisplay)
{
    std::unique_ptr<TestDisplay> display = MakeDisplay(Format::RGB565);
    EXPECT_EQ(mServices.GetDisplay(), nullptr);
    EXPECT_FALSE(mServices.Is3DAccelerated());
    EXPECT_FALSE(mServices.Has3DInterface());
    mServices.mDisplay = display.get();
    DisplayFormat format = mServices.GetDisplayFormat(display.get());
    EXPECT_EQ(format.mRGBBits, 16);
    EXPECT_EQ(format.mGreenMask, 0x7E0u);
    EXPECT_EQ(format.mGreenBits, 6);
    // No display: the default 32-bit layout.
    EXPECT_EQ(mServices.GetDisplayFormat(nullptr).mRGBBits, 32);
    display->mIs3D = true;
    EXPECT_TRUE(mServices.Is3DAccelerated());
    display->m3DInterface = new Spy3DInterface(display.get());
    EXPECT_TRUE(mServices.Has3DInterface());
    MemoryImage image;
    EXPECT_FALSE(mServices.RecoverBits(&image)); // the base interface recovers nothing
    mServices.mDisplay = nullptr;
}

TEST_F(MemoryImageSetTest, TheImageMutexIsRecursive)
{
    ImageCritLock outer;
    ImageCritLock inner; // would deadlock on a plain mutex
    MemoryImage image;   // registering takes it once more
    EXPECT_TRUE(mServices.mMemoryImageSet.Contains(&image));
}
