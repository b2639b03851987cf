// The built resource folder (the hand-written resources/ tree plus what the
// content generators make) against the game's manifest: every group loads
// through the resource manager and binds through the id tables, every image
// has the cel grid the manifest gives it, every font draws text, every sound
// loads in the sound manager as the samples its file holds.
//
// The folder is the build's; the environment variable FLIPWICK_RESOURCES
// names another. While generators are still missing the folder lacks files; then the test
// checks every file that is there one by one and skips, saying how many are
// missing. A file that is there but wrong fails it either way.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "framework/app/ResourceManager.h"
#include "framework/app/SDLSoundManager.h"
#include "framework/foundation/Common.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/MemoryImage.h"
#include "game/resources/ResourceCatalog.h"
#include "game/resources/Resources.h"
#include "framework/widgets/WidgetHelpers.h"
#include "support/NativeDisplayTestSupport.h"
#include "support/ResourceTestKit.h"
#include "support/SoundTestKit.h"
#include "support/TextContrastKit.h"

#include "ResourceIdTestKit.h"

using namespace Plix;
using namespace Plix::ResourceTestKit;
using namespace PlixTest;

namespace {

bool IsFile(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

class GameContentTest : public DisplayFixture {
protected:
    void SetUp() override
    {
        mServices.reset(new FileGraphicsServices());
        UseDisplay(Format::RGB888);
        ImageLib::EnableAllDecoders();
        // FLIPWICK_RESOURCES names another folder to check (one made by hand).
        const char* other = std::getenv("FLIPWICK_RESOURCES");
        mDir = std::string(other && *other ? other : FLIPWICK_RESOURCE_DIR) + "/";
        mOldDir = gPlixWorkingDir;
        gPlixWorkingDir = mDir;
        mResServices.reset(new TestResourceServices(mDisplay.get()));
        mAudioSkip = SoundOpenAudio();
        if (mAudioSkip.empty())
            mSounds.reset(new SDLSoundManager());
        else
            mSounds.reset(new RecordingSoundManager()); // still checks the files are WAV files
        mResServices->mSoundManager = mSounds.get();
        mManager.reset(new ResourceManager(nullptr, mResServices.get()));
    }

    void TearDown() override
    {
        mManager.reset();
        mResServices.reset();
        mSounds.reset();
        gPlixWorkingDir = mOldDir;
        DisplayFixture::TearDown();
    }

    // The file a record reads, or "" for one made by the program.
    std::string FileOf(const ResourceManager::BaseRes* res)
    {
        if (res->mPath.empty() || res->mPath[0] == '!')
            return "";
        if (res->mType != ResType_Sound)
            return res->mPath;
        return IsFile(mDir + res->mPath + ".ogg") ? res->mPath + ".ogg" : res->mPath + ".wav";
    }

    void CheckImage(const std::string& name, Image* image)
    {
        SCOPED_TRACE(name);
        ASSERT_NE(nullptr, image) << mManager->GetErrorText();
        auto* res = static_cast<ResourceManager::ImageRes*>(mManager->mImageMap.at(name));
        EXPECT_GT(image->GetWidth(), 0);
        EXPECT_GT(image->GetHeight(), 0);
        EXPECT_EQ(res->mRows, image->mNumRows);
        EXPECT_EQ(res->mCols, image->mNumCols);
        EXPECT_EQ(0, image->GetWidth() % res->mCols)
            << image->GetWidth() << " x " << image->GetHeight() << " is not cut into " << res->mCols << " columns";
        EXPECT_EQ(0, image->GetHeight() % res->mRows)
            << image->GetWidth() << " x " << image->GetHeight() << " is not cut into " << res->mRows << " rows";
        EXPECT_GT(image->GetCelWidth(), 0);
        EXPECT_GT(image->GetCelHeight(), 0);
        ++mImagesChecked;
    }

    void CheckFont(const std::string& name, Font* font)
    {
        SCOPED_TRACE(name);
        ASSERT_NE(nullptr, font) << mManager->GetErrorText();
        EXPECT_GT(font->StringWidth("Flipwick 2"), 0);
        EXPECT_GT(font->GetHeight(), 0);
        ++mFontsChecked;
    }

    void CheckSound(const std::string& name, int sound)
    {
        EXPECT_GE(sound, 0) << name << ": " << mManager->GetErrorText();
        ++mSoundsChecked;
    }

    // Loads and checks every resource of a group whose files are not all
    // there, one resource at a time.
    void CheckPresentOnes(const ResourceGroup& group, const std::vector<std::string>& missing)
    {
        for (int id = group.mFirstId; id < group.mFirstId + group.mCount; ++id) {
            const std::string name = GetStringIdById(id);
            if (std::find(missing.begin(), missing.end(), name) != missing.end())
                continue;
            switch (gResourceEntries[id].mKind) {
            case ResourceKind::Image: CheckImage(name, mManager->LoadImage(name)); break;
            case ResourceKind::Font: CheckFont(name, mManager->LoadFont(name)); break;
            case ResourceKind::Sound: CheckSound(name, mManager->LoadSound(name)); break;
            }
        }
    }

    // Loads the group as the game does, binds it, and checks its globals.
    void CheckWholeGroup(const ResourceGroup& group)
    {
        SCOPED_TRACE(group.mName);
        ASSERT_TRUE(mManager->LoadResources(group.mName)) << mManager->GetErrorText();
        ASSERT_TRUE(ExtractResourcesByName(mManager.get(), group.mName)) << mManager->GetErrorText();
        for (int id = group.mFirstId; id < group.mFirstId + group.mCount; ++id) {
            const std::string name = GetStringIdById(id);
            switch (gResourceEntries[id].mKind) {
            case ResourceKind::Image: CheckImage(name, GetImageById(id)); break;
            case ResourceKind::Font: CheckFont(name, GetFontById(id)); break;
            case ResourceKind::Sound: CheckSound(name, GetSoundById(id)); break;
            }
        }
    }

    std::string mDir;
    std::string mOldDir;
    std::string mAudioSkip;
    ResourceIdTestKit::GlobalsReset mReset;
    std::unique_ptr<SoundManager> mSounds;
    std::unique_ptr<TestResourceServices> mResServices;
    std::unique_ptr<ResourceManager> mManager;
    int mImagesChecked = 0;
    int mFontsChecked = 0;
    int mSoundsChecked = 0;
};

TEST_F(GameContentTest, EveryGroupLoadsAndBindsWithTheDeclaredCels)
{
    ASSERT_TRUE(IsFile(mDir + "properties/resources.xml"))
        << "the build did not make " << mDir << " (the flipwick_content target)";
    ASSERT_TRUE(mManager->ParseResourcesFile("properties/resources.xml")) << mManager->GetErrorText();

    int files = 0;
    std::vector<std::string> missingFiles;
    std::vector<std::vector<std::string>> missingByGroup(kNumResourceGroups);
    for (int id = 0; id < kNumResources; ++id) {
        const std::string name = GetStringIdById(id);
        const ResourceManager::BaseRes* res = nullptr;
        switch (gResourceEntries[id].mKind) {
        case ResourceKind::Image: res = mManager->mImageMap.at(name); break;
        case ResourceKind::Font: res = mManager->mFontMap.at(name); break;
        case ResourceKind::Sound: res = mManager->mSoundMap.at(name); break;
        }
        const std::string file = FileOf(res);
        if (file.empty())
            continue;
        ++files;
        if (!IsFile(mDir + file)) {
            missingFiles.push_back(file);
            missingByGroup[gResourceEntries[id].mGroup].push_back(name);
        }
    }

    for (int g = 0; g < kNumResourceGroups; ++g) {
        if (missingByGroup[g].empty())
            CheckWholeGroup(gResourceGroups[g]);
        else
            CheckPresentOnes(gResourceGroups[g], missingByGroup[g]);
    }
    std::printf("[ checked  ] %d images, %d fonts, %d sounds%s\n", mImagesChecked, mFontsChecked, mSoundsChecked,
                mAudioSkip.empty() ? "" : " (sounds as files only: no audio device)");

    if (!missingFiles.empty()) {
        GTEST_SKIP() << missingFiles.size() << " of the " << files
                     << " files the manifest names are not in the built resource folder yet (first: "
                     << missingFiles.front() << ", last: " << missingFiles.back() << ")";
    }
}

TEST_F(GameContentTest, DialogButtonsKeepTheirWhiteLabelsReadable)
{
    // The dialogs' buttons draw white labels on the middle band of the
    // button, at rest and under the mouse: that band must stay dark enough
    // for white letters (contrast 4 or more) in both looks.
    ASSERT_TRUE(IsFile(mDir + "properties/resources.xml"));
    ASSERT_TRUE(mManager->ParseResourcesFile("properties/resources.xml")) << mManager->GetErrorText();
    SharedImageRef ref = mManager->LoadImage("IMAGE_DIALOG_BUTTON");
    Image* button = ref;
    ASSERT_NE(button, nullptr) << mManager->GetErrorText();
    const int w = button->GetCelWidth();
    const int h = button->GetCelHeight();
    const char* const looks[] = {"normal", "over"};
    for (int cel = 0; cel < 2; ++cel) {
        double sum = 0;
        int count = 0;
        for (int y = cel * h + h * 35 / 100; y < cel * h + h * 65 / 100; ++y) {
            for (int x = w * 3 / 10; x < w * 7 / 10; ++x) {
                sum += Luminance(GetPixelFromImage(button, x, y) & 0xFFFFFF);
                ++count;
            }
        }
        ASSERT_GT(count, 0);
        EXPECT_GE(Contrast(1.0, sum / count), 4.0) << looks[cel];
    }
}

TEST_F(GameContentTest, DialogSparklesLeaveTheTextOverThemReadable)
{
    // The dialog sparkles stand at fixed places down both sides of the paper,
    // where a wide dialog writes its lines: every pixel of every cel, laid
    // on the paper, must keep the dialogs' text colour readable (contrast
    // 4.5 or more), as the bare paper does.
    ASSERT_TRUE(IsFile(mDir + "properties/resources.xml"));
    ASSERT_TRUE(mManager->ParseResourcesFile("properties/resources.xml")) << mManager->GetErrorText();
    SharedImageRef sparkleRef = mManager->LoadImage("IMAGE_DIALOG_SPARKLE");
    SharedImageRef backRef = mManager->LoadImage("IMAGE_DIALOG_BACK");
    Image* sparkle = sparkleRef;
    Image* back = backRef;
    ASSERT_NE(sparkle, nullptr) << mManager->GetErrorText();
    ASSERT_NE(back, nullptr) << mManager->GetErrorText();
    const uint32_t paper = GetPixelFromImage(back, back->mWidth / 2, back->mHeight / 2) & 0xFFFFFF;
    const double ink = Luminance(0x494744);
    ASSERT_GE(Contrast(ink, Luminance(paper)), 4.5) << "the paper itself";
    const int cw = sparkle->GetCelWidth();
    for (int cel = 0; cel < sparkle->mWidth / cw; ++cel) {
        double worst = 21.0;
        uint32_t worstColour = paper;
        for (int y = 0; y < sparkle->mHeight; ++y) {
            for (int x = cel * cw; x < (cel + 1) * cw; ++x) {
                const uint32_t p = GetPixelFromImage(sparkle, x, y);
                const uint32_t a = p >> 24;
                uint32_t mixed = 0;
                for (int shift = 0; shift <= 16; shift += 8) {
                    const uint32_t over = (p >> shift) & 0xFF;
                    const uint32_t under = (paper >> shift) & 0xFF;
                    mixed |= ((over * a + under * (255 - a) + 127) / 255) << shift;
                }
                const double contrast = Contrast(ink, Luminance(mixed));
                if (contrast < worst) {
                    worst = contrast;
                    worstColour = mixed;
                }
            }
        }
        EXPECT_GE(worst, 4.5) << "cel " << cel << ": text on " << std::hex << worstColour;
    }
}

// Every sound as the mixer holds it once loaded: the file's 16-bit samples at
// the device's 44100 Hz, each frame on both of the device's channels (a
// one-channel file's sample twice, a two-channel file's pair as it is), with
// nothing dropped, added or changed on the way.
TEST_F(GameContentTest, EverySoundLoadsAsItsFileSamplesOnBothChannels)
{
    if (!mAudioSkip.empty())
        GTEST_SKIP() << mAudioSkip;
    const SoundSpec device = SoundQuerySpec();
    if (device.mFrequency != 44100 || device.mFormat != AUDIO_S16LSB || device.mChannels != 2)
        GTEST_SKIP() << "the device opened at " << device.mFrequency << " Hz, format " << device.mFormat << ", "
                     << device.mChannels << " channels, not the format the game asks for first";
    ASSERT_TRUE(mManager->ParseResourcesFile("properties/resources.xml")) << mManager->GetErrorText();
    auto* sounds = static_cast<SDLSoundManager*>(mSounds.get());

    // One digest over every loaded sound's samples, in the order of the ids: two
    // builds of the content load the same sounds when it is the same.
    uint64_t digest = 1469598103934665603ull;
    int checked = 0;
    int missing = 0;
    for (const auto& entry : mManager->mSoundMap) {
        const ResourceManager::BaseRes* res = entry.second;
        const std::string file = FileOf(res);
        if (file.empty() || file.size() < 4 || file.compare(file.size() - 4, 4, ".wav") != 0)
            continue;
        SCOPED_TRACE(file);
        if (!IsFile(mDir + file)) {
            ++missing;
            continue;
        }
        SDL_AudioSpec spec;
        Uint8* samples = nullptr;
        Uint32 length = 0;
        ASSERT_NE(nullptr, SDL_LoadWAV((mDir + file).c_str(), &spec, &samples, &length)) << SDL_GetError();
        std::vector<int16_t> fileSamples(length / 2);
        std::memcpy(fileSamples.data(), samples, fileSamples.size() * 2);
        SDL_FreeWAV(samples);

        const int id = sounds->GetFreeSoundId();
        ASSERT_GE(id, 0);
        ASSERT_TRUE(sounds->LoadSound(unsigned(id), res->mPath));
        const Mix_Chunk* chunk = sounds->mSourceSounds[id]->mChunk;
        ASSERT_NE(nullptr, chunk);
        for (Uint32 i = 0; i < chunk->alen; ++i)
            digest = (digest ^ chunk->abuf[i]) * 1099511628211ull;
        const std::vector<uint8_t> loaded(chunk->abuf, chunk->abuf + chunk->alen);
        ++checked;

        sounds->ReleaseSound(unsigned(id));
        EXPECT_EQ(44100, spec.freq);
        EXPECT_EQ(AUDIO_S16LSB, spec.format);
        ASSERT_TRUE(spec.channels == 1 || spec.channels == 2) << int(spec.channels) << " channels";
        std::vector<int16_t> expected;
        expected.reserve(fileSamples.size() * (3 - spec.channels));
        for (int16_t sample : fileSamples) {
            expected.push_back(sample);
            if (spec.channels == 1)
                expected.push_back(sample);
        }
        ASSERT_EQ(expected.size() * 2, loaded.size()) << "samples dropped or added on loading";
        EXPECT_EQ(0, std::memcmp(expected.data(), loaded.data(), loaded.size())) << "samples changed on loading";
    }
    std::printf("[ checked  ] %d sound files, loaded samples digest %016llx\n", checked,
                static_cast<unsigned long long>(digest));
    if (missing > 0)
        GTEST_SKIP() << missing << " sound files are not in the built resource folder yet";
    EXPECT_GT(checked, 0);
}

} // namespace
