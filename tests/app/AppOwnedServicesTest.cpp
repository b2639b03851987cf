// The services the application object owns and installs: the image services
// with its set of memory images, the shared images and the images read from
// files, the resource manager, the sound and music services that Init makes
// and the destructor deletes, and the graphics and file services through
// which fonts, image utilities, the registry file and point files reach the
// application.
#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/app/AppFileServices.h"
#include "framework/app/AppGraphicsServices.h"
#include "framework/app/AppGraphicsServices.h"
#include "framework/app/MusicInterface.h"
#include "framework/app/ResourceManager.h"
#include "framework/app/SoundManager.h"
#include "framework/foundation/Buffer.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Registry.h"
#include "framework/foundation/Spline.h"
#include "framework/graphics/FontData.h"
#include "framework/graphics/ImageFont.h"
#include "framework/graphics/GraphicsServices.h"
#include "framework/graphics/ImageUtil.h"
#include "framework/graphics/SDLImage.h"
#include "support/AppTestKit.h"
#include "support/NativeDisplayTestSupport.h"
#include "support/PlatformTestKit.h"
#include "support/ResourceTestKit.h"

using namespace Plix;
using Plix::ResourceTestKit::WorkDir;

namespace {

typedef std::vector<std::string> Strings;
// Outlives the application: the base destructor deletes the sound services.
typedef std::shared_ptr<Strings> SharedLog;

// Adds one line to the shared log for each call. Initialized answers with the flag given to the
// constructor, so a test can pass false to act as a sound manager whose device did not open.
// Volumes are logged as whole percentages.
class LoggingSounds : public SoundManager {
public:
    LoggingSounds(SharedLog log, bool deviceOpen = true) : mLog(log), mDeviceOpen(deviceOpen) {}
    ~LoggingSounds() override { mLog->push_back("delete sounds"); }
    bool Initialized() override { return mDeviceOpen; }
    // The volume is rounded to the nearest percent: 0.25 gives int(25.5) = 25, so the log reads
    // "sfx 25".
    void SetVolume(double volume) override { mLog->push_back("sfx " + std::to_string(int(volume * 100 + 0.5))); }
    void StopAllSounds() override { mLog->push_back("stop sounds"); }

    // Shared with the test, so the "delete sounds" entry that the destructor writes can still be
    // read after the application is gone.
    SharedLog mLog;
    bool mDeviceOpen;
};

// Logs music calls into the same log as the sounds. Because both write to one log, the tests can
// check the order of sound and music events, such as music being deleted before sounds.
class LoggingMusic : public MusicInterface {
public:
    explicit LoggingMusic(SharedLog log) : mLog(log) {}
    ~LoggingMusic() override { mLog->push_back("delete music"); }
    void SetVolume(double volume) override { mLog->push_back("music " + std::to_string(int(volume * 100 + 0.5))); }
    void PauseAllMusic() override { mLog->push_back("pause"); }
    void ResumeAllMusic() override { mLog->push_back("resume"); }
    void StopAllMusic() override { mLog->push_back("stop music"); }
    void Update() override { mLog->push_back("update"); }

    SharedLog mLog;
};

// Display-format images of the application's display (as the SDL platform
// makes them), and logging sound services.
class ServicesPlatform : public AppFakePlatform {
public:
    // Besides the log, the platform carries two switches that the tests flip to make image
    // creation or the audio device fail.
    ServicesPlatform(PlixAppBase* app, SharedLog log) : AppFakePlatform(app), mLog(log) {}

    // When mMakesImages is cleared this returns null, so image reads and image copies have to cope
    // without a platform image.
    NativeImage* CreateNativeImage() override { return mMakesImages ? new SDLImage(mApp->mDDInterface) : nullptr; }
    SoundManager* CreateSoundManager() override
    {
        // The factory call is logged before the manager is built, so the log shows the call even
        // when the application deletes the manager straight away.
        mLog->push_back("platform sounds");
        return new LoggingSounds(mLog, mSoundDeviceOpens);
    }
    MusicInterface* CreateMusicInterface() override
    {
        mLog->push_back("platform music");
        return new LoggingMusic(mLog);
    }
    void DestroyDisplay() override
    {
        // As the SDL platform does: the image services forget the display first.
        if (mApp->mGraphicsServices && mApp->mGraphicsServices->mDisplay == mApp->mDDInterface)
            mApp->mGraphicsServices->mDisplay = nullptr;
        // The base call runs only after the graphics services have dropped their pointer, so they
        // never point at a display that has been taken away.
        AppFakePlatform::DestroyDisplay();
    }

    SharedLog mLog;
    bool mMakesImages = true;
    bool mSoundDeviceOpens = true;
};

// An application on a 32-bit test display whose 3D interface records the
// images it is told to forget.
class ServicesApp : public PlixAppBase {
public:
    // A default argument gives each application its own fresh log. mPlatform takes the fake
    // platform, and mFake keeps a typed pointer to it so the tests can reach its switches and
    // message boxes.
    explicit ServicesApp(SharedLog log = std::make_shared<Strings>()) : mLog(log)
    {
        mFake = new ServicesPlatform(this, log);
        mPlatform.reset(mFake);
        mChangeDirDone = true; // the test keeps its working folder
        // release() hands the RGB888 test display over to mDDInterface. The spy 3D interface is
        // attached to the display before the display is installed.
        PlixTest::TestDisplay* display = PlixTest::MakeDisplay(PlixTest::Format::RGB888).release();
        mSpy3D = new PlixTest::Spy3DInterface(display);
        display->m3DInterface = mSpy3D;
        mDDInterface = display;
    }

    // Records each file name before the base read, so the tests can count how often shared images
    // really go to disk.
    NativeImage* GetImage(const std::string& fileName, bool commitBits) override
    {
        mImageReads.push_back(fileName);
        return PlixAppBase::GetImage(fileName, commitBits);
    }
    bool ReadBufferFromFile(const std::string& path, Buffer* buffer, bool dontWriteToDemo) override
    {
        // Records the base name, plus " (no demo)" when the read keeps out of the demo. The
        // registry file shows up as "registry.bin (no demo)" and a point file as "belt.dat".
        mFileReads.push_back(GetFileName(path) + (dontWriteToDemo ? " (no demo)" : ""));
        return PlixAppBase::ReadBufferFromFile(path, buffer, dontWriteToDemo);
    }

    using PlixAppBase::StopAllSounds;

    SharedLog mLog;
    ServicesPlatform* mFake;
    PlixTest::Spy3DInterface* mSpy3D; // owned by the display
    Strings mImageReads;
    Strings mFileReads;
};

// Records which of the memory-image set's walks reached it.
class WalkedImage : public MemoryImage {
public:
    // Each walk appends its name, so the order in which the application calls the walks can be
    // compared as a list.
    void ReInit() override { mCalls.push_back("ReInit"); }
    void DeleteNativeData() override { mCalls.push_back("DeleteNativeData"); }
    void DeleteExtraBuffers() override { mCalls.push_back("DeleteExtraBuffers"); }
    Strings mCalls;
};

// The dynamic type of an image.
const std::type_info& KindOf(const Image* image)
{
    // typeid on a dereferenced polymorphic pointer yields the most-derived type. It throws
    // std::bad_typeid when given null.
    return typeid(*image);
}

// Each channel stays within its own byte only while x ≤ 6 and y ≤ 4, which holds for the 6×3, 3×2
// and 4×2 tiles used here. For example, x = 4, y = 1 gives alpha 0x80 (4 % 3 = 1), red 160 = 0xA0,
// green 60 = 0x3C and blue 0x21, which is 0x80A03C21.
uint32_t TilePixel(int x, int y)
{
    // Opaque, partly transparent and fully transparent pixels side by side.
    static const uint32_t alphas[] = {0xFF000000u, 0x80000000u, 0x00000000u};
    return alphas[x % 3] | (static_cast<uint32_t>(x * 40) << 16) | (static_cast<uint32_t>(y * 60) << 8) | 0x21;
}

// Makes any missing folders under the work folder and writes the PNG there. It returns the full
// path, which is the key under which the images are later looked up.
std::string WriteTile(WorkDir& dir, const std::string& relPath, int width, int height)
{
    const std::string path = dir.Path() + relPath;
    MkDir(GetFileDir(path));
    ResourceTestKit::WritePng(path, width, height, TilePixel);
    return path;
}

// ---- Made and installed by the constructor ----

TEST(AppOwnedServicesTest, TheConstructorMakesAndInstallsTheServicesAndTheDestructorTakesThemAway)
{
    // Made before any application exists, so this image has no application and never joins the
    // set.
    MemoryImage* before = new MemoryImage();
    ServicesApp* app = new ServicesApp();

    ASSERT_NE(nullptr, app->mGraphicsServices);
    ASSERT_NE(nullptr, app->mSharedImageMap);
    ASSERT_NE(nullptr, app->mResourceManager);
    EXPECT_EQ(app, app->mResourceManager->mApp);
    // The pointers are cast to the base class so they can be compared with the reference that the
    // global accessor returns.
    EXPECT_EQ(static_cast<GraphicsServices*>(app->mGraphicsServices.get()), &GetGraphicsServices());
    ASSERT_NE(nullptr, app->mResourceServices) << "the shared images' loader";
    // The 3D renderer draws nothing while the application is deactivated.
    EXPECT_FALSE(GetGraphicsServices().IsDeactivated());
    // The graphics services read the application's flag each time they are asked; flipping it
    // changes their answer at once.
    app->mDeactivated = true;
    EXPECT_TRUE(GetGraphicsServices().IsDeactivated());
    app->mDeactivated = false;
    EXPECT_EQ(static_cast<FoundationServices*>(app->mFileServices.get()), &GetFoundationServices());

    // New images belong to the application and join its set; deleted, they leave it.
    WalkedImage* image = new WalkedImage();
    EXPECT_EQ(app, image->mApp);
    EXPECT_TRUE(app->mGraphicsServices->mMemoryImageSet.Contains(image));
    EXPECT_FALSE(app->mGraphicsServices->mMemoryImageSet.Contains(before));
    // After the delete the pointer is only compared by value, never dereferenced.
    delete image;
    EXPECT_FALSE(app->mGraphicsServices->mMemoryImageSet.Contains(image));
    delete before;

    // Deleting the only application puts back the default services: no default app, plain
    // foundation services, and a graphics factory that makes plain MemoryImages.
    delete app;
    EXPECT_EQ(nullptr, GetGraphicsServices().GetDefaultApp()) << "the default image services again";
    FoundationServices& foundation = GetFoundationServices();
    EXPECT_EQ(typeid(FoundationServices), typeid(foundation)) << "the default foundation services again";
    std::unique_ptr<MemoryImage> plain(GetGraphicsServices().CreateNativeImage());
    EXPECT_EQ(typeid(MemoryImage), KindOf(plain.get())) << "the default graphics services again";
}

TEST(AppOwnedServicesTest, TheApplicationOwnsItsSubsystemsAndIsNotCopied)
{
    EXPECT_FALSE(std::is_copy_constructible<PlixAppBase>::value);
    EXPECT_FALSE(std::is_copy_assignable<PlixAppBase>::value);
    // Owned subsystems go with the application: a sound manager handed over
    // is deleted by it.
    SharedLog log = std::make_shared<Strings>();
    {
        ServicesApp app(log);
        // A manager placed in mSoundManager directly is still deleted by the application, as the
        // "delete sounds" entry in the log shows.
        app.mSoundManager.reset(new LoggingSounds(log));
    }
    EXPECT_NE(std::find(log->begin(), log->end(), "delete sounds"), log->end()) << testing::PrintToString(*log);
}

TEST(AppOwnedServicesTest, ALaterApplicationKeepsItsServicesWhenAnEarlierOneGoes)
{
    ServicesApp* first = new ServicesApp();
    ServicesApp* second = new ServicesApp();
    // Deleting the earlier application must not uninstall the services of the later one; the
    // global accessors still lead to the second application afterwards.
    delete first;
    EXPECT_EQ(static_cast<GraphicsServices*>(second->mGraphicsServices.get()), &GetGraphicsServices());
    EXPECT_EQ(second, GetGraphicsServices().GetDefaultApp());
    EXPECT_EQ(static_cast<FoundationServices*>(second->mFileServices.get()), &GetFoundationServices());
    delete second;
    FoundationServices& foundation = GetFoundationServices();
    EXPECT_EQ(typeid(FoundationServices), typeid(foundation));
}

// ---- Memory-image set ----

TEST(AppOwnedServicesTest, DisplayChangesWalkEveryImageOfTheSet)
{
    ServicesApp app;
    // Both images are made while the application exists, so they join its set. Each of the three
    // walks below has to reach every member in turn.
    WalkedImage a;
    WalkedImage b;
    app.DeleteNativeImageData();
    app.ReInitImages();
    app.DeleteExtraImageData();
    for (WalkedImage* image : {&a, &b})
        EXPECT_EQ((Strings{"DeleteNativeData", "ReInit", "DeleteExtraBuffers"}), image->mCalls);
}

TEST(AppOwnedServicesTest, AnImageDeletedAfterTheDisplayIsSetUpReachesTheRenderer)
{
    ServicesApp app;
    // What the platform does when it sets the display up.
    app.mGraphicsServices->mDisplay = app.mDDInterface;

    MemoryImage* image = new MemoryImage();
    image->Create(4, 4);
    // Deleting an image that has bits while a display is installed passes the image to the spy 3D
    // interface, which records the pointer.
    delete image;
    ASSERT_EQ(1u, app.mSpy3D->mRemoved.size()) << "the renderer forgets the image's textures";
    EXPECT_EQ(image, app.mSpy3D->mRemoved[0]);

    // Dropping an image's 3D buffers goes the same way.
    MemoryImage kept;
    kept.Delete3DBuffers();
    ASSERT_EQ(2u, app.mSpy3D->mRemoved.size());
    EXPECT_EQ(&kept, app.mSpy3D->mRemoved[1]);
    // A direct Remove3DData call is recorded again without any de-duplication, so the same image
    // appears twice and the count reaches 3.
    app.Remove3DData(&kept);
    EXPECT_EQ(3u, app.mSpy3D->mRemoved.size());
}

// ---- Images read from files ----

TEST(AppOwnedServicesTest, GetImageReadsTheFileIntoADisplayFormatImageWithItsPixels)
{
    WorkDir dir;
    ServicesApp app;
    const std::string path = WriteTile(dir, "images/tile.png", 6, 3);

    std::unique_ptr<NativeImage> image(app.GetImage(path, true));
    ASSERT_NE(nullptr, image);
    EXPECT_EQ(typeid(SDLImage), KindOf(image.get())) << "the platform's kind of image";
    EXPECT_EQ(path, image->mFilePath);
    ASSERT_EQ(6, image->mWidth);
    ASSERT_EQ(3, image->mHeight);
    EXPECT_TRUE(app.mGraphicsServices->mMemoryImageSet.Contains(image.get()));
    // The bits must match TilePixel exactly, including the partly and fully transparent columns,
    // so the read keeps the pixel values unchanged.
    const uint32_t* bits = image->GetBits();
    ASSERT_NE(nullptr, bits);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(TilePixel(x, y), bits[y * 6 + x]) << x << "," << y;

    // Nothing read: no image, and none made.
    const size_t images = app.mGraphicsServices->mMemoryImageSet.Size();
    // A PNG signature followed by text that is not image data: the file starts like a PNG, but
    // decoding it fails.
    dir.Write("broken.png", std::string("\x89PNG\r\n\x1a\n", 8) + "not really");
    EXPECT_EQ(nullptr, app.GetImage(dir.Path() + "broken.png", true));
    EXPECT_EQ(nullptr, app.GetImage(dir.Path() + "missing.png", true));
    EXPECT_EQ(images, app.mGraphicsServices->mMemoryImageSet.Size());

    // A platform that makes no image gives none.
    app.mFake->mMakesImages = false;
    // With mMakesImages cleared, the platform gives no image and the read returns null even though
    // the file is good.
    EXPECT_EQ(nullptr, app.GetImage(path, true));
    EXPECT_EQ(images, app.mGraphicsServices->mMemoryImageSet.Size());
}

TEST(AppOwnedServicesTest, SharedImagesAreReadThroughTheApplicationsGetImageAndFreedAtTheNextTick)
{
    WorkDir dir;
    ServicesApp app;
    const std::string path = WriteTile(dir, "Tile.png", 3, 2);

    bool isNew = false;
    // The first request for a file makes a new entry and goes through the overridden GetImage,
    // which records exactly one read.
    SharedImageRef first = app.GetSharedImage(path, "", &isNew);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(Strings{path}, app.mImageReads) << "the game's GetImage reads shared images too";
    NativeImage* image = first;
    ASSERT_NE(nullptr, image);
    EXPECT_EQ(3, image->mWidth);

    // The same file asked for with a different case of name is found in the existing entry: isNew
    // is false, the pointer is the same and no second read happens.
    SharedImageRef second = app.GetSharedImage(dir.Path() + "TILE.PNG", "", &isNew);
    EXPECT_FALSE(isNew);
    EXPECT_EQ(image, static_cast<NativeImage*>(second));
    EXPECT_EQ(1u, app.mImageReads.size()) << "read once";

    // A "!" name is an empty image of the platform's kind.
    SharedImageRef blank = app.GetSharedImage("!scratch", "", &isNew);
    EXPECT_TRUE(isNew);
    ASSERT_NE(nullptr, static_cast<NativeImage*>(blank));
    EXPECT_EQ(typeid(SDLImage), KindOf(static_cast<NativeImage*>(blank)));
    // The "!" image is not read from disk, so the read count stays at 1.
    EXPECT_EQ(1u, app.mImageReads.size());

    first.Release();
    second.Release();
    blank.Release();
    // Two entries remain, the tile (shared by first and second) and the scratch image. Releasing
    // them only drops references; removal waits for the cleanup that UpdateFrames runs.
    EXPECT_EQ(2u, app.mSharedImageMap->Size()) << "not at once";
    app.UpdateFrames();
    EXPECT_EQ(0u, app.mSharedImageMap->Size()) << "the update tick cleans up";
}

// ---- Resource manager ----

TEST(AppOwnedServicesTest, TheResourceManagerLoadsImagesAsTheApplicationsSharedImages)
{
    WorkDir dir;
    ServicesApp app;
    WriteTile(dir, "images/tile.png", 4, 2);
    // SetDefaults gives the Image element the folder "images" and the id prefix "IMAGE_", so
    // tile.png is loaded from images/tile.png under the id IMAGE_tile.
    dir.Write("properties/resources.xml",
              "<ResourceManifest><Resources id=\"Init\">"
              "<SetDefaults path=\"images\" idprefix=\"IMAGE_\"/><Image path=\"tile.png\" nopal=\"\"/>"
              "</Resources></ResourceManifest>");

    // Reads the manifest written above; LoadResources then loads the group "Init" named in it.
    ASSERT_TRUE(app.LoadResourceManifest());
    ASSERT_TRUE(app.mResourceManager->LoadResources("Init")) << app.mResourceManager->GetErrorText();
    SharedImageRef ref = app.mResourceManager->GetImage("IMAGE_tile");
    NativeImage* image = ref;
    ASSERT_NE(nullptr, image);
    EXPECT_EQ(4, image->mWidth);
    // The resource manager's image is the same object as the application's shared-image entry for
    // the file's full path.
    SharedImage* entry = app.mSharedImageMap->Find(dir.Path() + "images/tile.png", "");
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ(image, entry->mImage);

    app.mResourceManager->DeleteResources("Init");
    ref.Release();
    // Once both the manager's reference and the test's reference are gone, CleanSharedImages
    // removes the entry without waiting for an update tick.
    app.CleanSharedImages();
    EXPECT_EQ(nullptr, app.mSharedImageMap->Find(dir.Path() + "images/tile.png", ""));
}

// ---- Graphics services ----

TEST(AppOwnedServicesTest, FontsAndImageUtilitiesReachTheApplication)
{
    WorkDir dir;
    ServicesApp app;
    ResourceTestKit::WriteGlyphPng(dir.Path() + "glyphs.png");
    const std::string descriptor = dir.Write("font.txt", ResourceTestKit::kFontDescriptor);

    // The layer image is the application's shared image, held while the font lives.
    ImageFont* font = new ImageFont(&app, descriptor);
    ASSERT_TRUE(font->mFontData && font->mFontData->mInitialized);
    SharedImage* entry = app.mSharedImageMap->Find(dir.Path() + "glyphs.png", "");
    ASSERT_NE(nullptr, entry);
    ASSERT_NE(nullptr, entry->mImage);
    EXPECT_EQ(1, entry->mRefCount) << "one reference for all the handle's copies";
    ASSERT_FALSE(font->mFontData->mFontLayerList.empty());
    EXPECT_EQ(entry->mImage, font->mFontData->mFontLayerList.front().GetImage());
    // The duplicate shares the layer image, so deleting the original and running a tick leaves the
    // entry in the map.
    ImageFont* copy = static_cast<ImageFont*>(font->Duplicate());
    delete font;
    app.UpdateFrames();
    EXPECT_NE(nullptr, app.mSharedImageMap->Find(dir.Path() + "glyphs.png", "")) << "the copy still holds it";
    delete copy;
    // entry is still readable here because an entry whose count has reached 0 stays in the map
    // until the next UpdateFrames.
    EXPECT_EQ(0, entry->mRefCount);
    app.UpdateFrames();
    EXPECT_EQ(nullptr, app.mSharedImageMap->Find(dir.Path() + "glyphs.png", ""));

    // A file that cannot be read gives an empty handle; the entry stays empty.
    bool isNew = false;
    // A missing file still makes a new entry, but the handle holds no image.
    SharedImageHandle none = GetGraphicsServices().GetSharedImage(dir.Path() + "none.png", "", &isNew);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(nullptr, none.get());

    // A font's message is the application's popup (not ending the program).
    GetGraphicsServices().Popup("Font trouble");
    ASSERT_EQ(1u, app.mFake->mBoxes.size());
    EXPECT_EQ("Font trouble", app.mFake->mBoxes[0].mText);

    // Copies of images are of the platform's kind, or plain ones without it.
    std::unique_ptr<MemoryImage> source(new MemoryImage());
    source->Create(2, 2);
    // CopyImage asks the platform for an image of its own kind, and falls back to a plain
    // MemoryImage once mMakesImages is cleared.
    std::unique_ptr<MemoryImage> made(CopyImage(source.get()));
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(typeid(SDLImage), KindOf(made.get()));
    app.mFake->mMakesImages = false;
    made.reset(CopyImage(source.get()));
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(typeid(MemoryImage), KindOf(made.get()));
}

// ---- Sound and music ----

TEST(AppOwnedServicesTest, InitMakesTheSoundServicesWithTheVolumesAndTheDestructorDeletesMusicFirst)
{
    SharedLog log = std::make_shared<Strings>();
    ServicesApp* app = new ServicesApp(log);
    app->mMusicVolume = 0.5;
    app->mSfxVolume = 0.25;
    app->mPauseMusicWhenMuted = true;
    // Init makes the sound manager and applies the effects volume before it makes the music
    // interface and applies the music volume: 0.25 becomes "sfx 25" and 0.5 becomes "music 50".
    app->Init();
    ASSERT_TRUE(app->mInitialized);
    EXPECT_EQ((Strings{"platform sounds", "sfx 25", "platform music", "music 50"}), *log);

    log->clear();
    // Mutes nest. Both calls set the volumes to 0, but because mPauseMusicWhenMuted is set, only
    // the first mute pauses the music.
    app->Mute(false);
    app->Mute(true);
    EXPECT_EQ((Strings{"music 0", "sfx 0", "pause", "music 0", "sfx 0"}), *log) << "paused at the first mute";
    log->clear();
    // The first unmute leaves one mute in force, so the volumes stay at 0. The second restores 50
    // and 25 and then resumes the music.
    app->Unmute(false);
    app->Unmute(true);
    EXPECT_EQ((Strings{"music 0", "sfx 0", "music 50", "sfx 25", "resume"}), *log) << "resumed at the last";

    log->clear();
    // Each UpdateFrames calls the music interface's Update once.
    app->UpdateFrames();
    app->UpdateFrames();
    EXPECT_EQ((Strings{"update", "update"}), *log) << "once per tick";

    log->clear();
    app->StopAllSounds();
    app->Shutdown();
    EXPECT_EQ((Strings{"stop sounds", "stop music"}), *log);

    log->clear();
    // The destructor deletes the music interface before the sound manager.
    delete app;
    EXPECT_EQ((Strings{"delete music", "delete sounds"}), *log);
}

// The application holds the silent sound manager and music interface (the
// base classes themselves, which play nothing).
void ExpectSilentServices(PlixAppBase& app)
{
    // ASSERT failures here return only from this helper, not from the test that calls it.
    ASSERT_NE(nullptr, app.mSoundManager);
    ASSERT_NE(nullptr, app.mMusicInterface);
    SoundManager& sounds = *app.mSoundManager;
    MusicInterface& music = *app.mMusicInterface;
    EXPECT_EQ(typeid(SoundManager), typeid(sounds));
    EXPECT_EQ(typeid(MusicInterface), typeid(music));
}

TEST(AppOwnedServicesTest, WithoutSoundTheSilentServicesStandInAndAGivenSoundManagerIsKept)
{
    SharedLog log = std::make_shared<Strings>();
    {
        ServicesApp app(log);
        // With mNoSoundNeeded set, neither platform factory is called. The log stays empty through
        // update, shutdown and destruction.
        app.mNoSoundNeeded = true;
        app.Init();
        ExpectSilentServices(app);
        app.UpdateFrames();
        app.Shutdown();
    }
    EXPECT_TRUE(log->empty()) << testing::PrintToString(*log);

    ServicesApp app(log);
    LoggingSounds* own = new LoggingSounds(log);
    app.mSoundManager.reset(own);
    // A manager set before Init is kept, and no "platform sounds" entry appears. The effects
    // volume is still applied (85 after rounding), and the music interface is made as usual.
    app.Init();
    EXPECT_EQ(own, app.mSoundManager.get());
    EXPECT_EQ((Strings{"sfx 85", "platform music", "music 85"}), *log);
}

TEST(AppOwnedServicesTest, WithoutAnAudioDeviceTheGamePlaysSilently)
{
    // The platform's sound manager could not open the device: it goes, and
    // the silent services stand in for sounds and music alike.
    SharedLog log = std::make_shared<Strings>();
    {
        ServicesApp app(log);
        app.mFake->mSoundDeviceOpens = false;
        // Initialized answers false, so the application deletes the platform's manager right after
        // making it. It asks for no platform music, and it sets mNoSoundNeeded.
        app.Init();
        ExpectSilentServices(app);
        EXPECT_TRUE(app.mNoSoundNeeded);
        // Every sound is accepted, so that loading does not fail over it.
        EXPECT_TRUE(app.mSoundManager->LoadSound(0u, "sounds/button_click"));
        app.Shutdown();
    }
    EXPECT_EQ((Strings{"platform sounds", "delete sounds"}), *log);
}

// ---- File services ----

class AppFileServicesTest : public ::testing::Test {
protected:
    // Each test starts from an empty registry and a new folder. mkdtemp replaces the X's in place,
    // and the trailing slash lets file names be appended directly.
    void SetUp() override
    {
        PlixTest::PlatResetRegistry();
        char pattern[] = "/tmp/plixfilesXXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        mDir = std::string(pattern) + "/";
    }
    void TearDown() override
    {
        PlixTest::PlatResetRegistry();
        // Removes the folder and all the files the test wrote under it.
        Deltree(mDir);
    }

    // Reads a 4-byte integer value under the key the tests set. Both a failed read and a stored -1
    // give -1.
    static int32_t Stored(const char* name)
    {
        int32_t value = -1;
        uint32_t type = 0;
        uint32_t len = 4;
        if (!PlixRegistryRead("SOFTWARE\\PlixTest\\Files", name, &type, reinterpret_cast<uint8_t*>(&value), &len))
            return -1;
        return value;
    }

    std::string mDir;
};

TEST_F(AppFileServicesTest, TheRegistryFileIsReadThroughTheApplicationWithoutTheDemoAndWrittenWhole)
{
    const std::string file = mDir + "settings/registry.bin";
    {
        ServicesApp app;
        app.mRegKey = "PlixTest\\Files";
        // Opening a file that does not exist reads nothing, so no read is recorded.
        RegistryFileOpen(file);
        EXPECT_EQ(Strings{}, app.mFileReads) << "no file yet";
        ASSERT_TRUE(app.RegistryWriteInteger("Level", 12));
        // Closing writes the file and makes the missing "settings" folder. No ".tmp" file is left
        // beside it afterwards.
        ASSERT_TRUE(RegistryFileClose()) << "the folder is made";
        EXPECT_TRUE(FileExists(file));
        EXPECT_FALSE(FileExists(file + ".tmp"));
    }
    // The in-memory registry is emptied first, so the 12 below can only come from the file the
    // second application reads.
    PlixTest::PlatResetRegistry();
    ServicesApp app;
    RegistryFileOpen(file);
    EXPECT_EQ(Strings{"registry.bin (no demo)"}, app.mFileReads);
    EXPECT_EQ(12, Stored("Level"));
}

TEST_F(AppFileServicesTest, ARegistryFileLargerThanTheRegistryTakesIsRefusedUnread)
{
    const std::string file = mDir + "registry.bin";
    FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    // ftruncate gives the file a length one byte past kRegMaxFileBytes without writing its
    // contents. The size alone makes the open refuse it before any read.
    ASSERT_EQ(0, ftruncate(fileno(f), static_cast<off_t>(kRegMaxFileBytes) + 1));
    std::fclose(f);

    ServicesApp app;
    RegistryFileOpen(file);
    EXPECT_TRUE(app.mFileReads.empty()) << "refused before reading";
    ASSERT_NE(nullptr, gRegRoot.get());
    EXPECT_TRUE(gRegRoot->mSubKeys.empty()) << "the registry starts empty";
}

TEST_F(AppFileServicesTest, PointFilesGoThroughTheApplicationAndFailWithoutOne)
{
    const std::string file = mDir + "points/belt.dat";
    Spline2 saved;
    saved.AddPoint(1.0f, 2.0f);
    saved.AddPoint(30.0f, -4.5f);
    saved.AddPoint(60.0f, 8.0f);
    {
        ServicesApp app;
        // SavePoints goes through the application's file services, which make the missing "points"
        // folder.
        ASSERT_TRUE(saved.SavePoints(file)) << "the application makes the folder";
        Spline2 loaded;
        ASSERT_TRUE(loaded.LoadPoints(file));
        EXPECT_EQ(Strings{"belt.dat"}, app.mFileReads) << "read with the demo taking part";
        ASSERT_EQ(3, loaded.GetNumPoints());
        // mY.mPoints[1] is the y value of the second point saved, -4.5.
        EXPECT_FLOAT_EQ(-4.5f, loaded.mY.mPoints[1]);
    }
    Spline2 loaded;
    // Once the application is gone, no file services remain, so loading fails even though the file
    // exists.
    EXPECT_FALSE(loaded.LoadPoints(file)) << "no application, no file services";
}

} // namespace
