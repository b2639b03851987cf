// Loading of resource groups and of single records: images (with separate
// alpha and alpha-grid images), sounds through the sound manager, and fonts
// (descriptor fonts, fonts from an image and a width file, duplicates of
// other fonts, system fonts).
#include "framework/app/ResourceManager.h"

#include <sched.h>

#include <algorithm>
#include <memory>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "framework/app/SoundManager.h"
#include "framework/foundation/Common.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/ImageFont.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/ImageReadAhead.h"
#include "framework/graphics/NativeImage.h"
#include "framework/graphics/SysFont.h"

namespace Plix {

namespace {

// The sound manager of an application that has none plays nothing and
// accepts every sound, like the plain interface it is.
SoundManager* SilentSoundManager()
{
    // Built on first use and shared by every resource manager whose application has no sound
    // manager.
    static SoundManager silent;
    return &silent;
}

// The display-format image a reference holds, shared or not.
NativeImage* HeldNativeImage(const SharedImageRef& ref)
{
    // A reference that holds nothing gives null, and so does an image that is not a NativeImage.
    // Callers can therefore treat a non-null result as a loaded display image.
    MemoryImage* image = ref;
    return dynamic_cast<NativeImage*>(image);
}

// Image files read on this thread come from the read-ahead while it lives.
class ThreadReadAhead {
public:
    // Installs the source for this thread and keeps the one it replaced, so the destructor
    // restores it even when a load leaves early. A null source, when no read-ahead runs, is
    // installed the same way.
    explicit ThreadReadAhead(ImageLib::ReadAheadSource* source) : mBefore(ImageLib::SetThreadReadAhead(source)) {}
    ~ThreadReadAhead() { ImageLib::SetThreadReadAhead(mBefore); }
    ThreadReadAhead(const ThreadReadAhead&) = delete;
    ThreadReadAhead& operator=(const ThreadReadAhead&) = delete;

private:
    ImageLib::ReadAheadSource* mBefore;
};

// Images read ahead wait for their turn. The window is wide enough that the
// threads keep reading while the load takes the group's sounds and fonts;
// the images it holds would be held once loaded anyway.
const int kImagesReadAheadPerThread = 32;

} // namespace

// ---- Groups ----

int ResourceManager::ReadAheadThreadsForCores(int cores)
{
    // Worked numbers: 1 core gives 0 threads, 2 cores give 1, 4 cores give 3, and 16 cores are
    // capped at 3.
    if (cores < 2)
        return 0;
    return std::min(cores - 1, 3);
}

int ResourceManager::UsableCores()
{
#if defined(__linux__)
    cpu_set_t mask;
    CPU_ZERO(&mask);
    // Pid 0 asks about the calling thread. A failed call, or a mask with no cores in it, falls
    // through to the machine's count.
    if (sched_getaffinity(0, sizeof(mask), &mask) == 0) {
        const int count = CPU_COUNT(&mask);
        if (count > 0)
            return count;
    }
#endif
    // No affinity to ask (or a machine with more cores than the mask holds):
    // the machine's count.
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency answers 0 when it cannot tell, so the result is never below 1.
    return cores > 0 ? static_cast<int>(cores) : 1;
}

// Clearing the error first matters because LoadNextResource stops at once while mHasFailed is set.
// operator[] creates an empty list for an unknown group, so such a group loads nothing and is not
// an error.
void ResourceManager::StartLoadResources(const std::string& group)
{
    mError.clear();
    mHasFailed = false;
    mCurResGroup = group;
    mCurResGroupList = &mResGroupMap[group];
    mCurResGroupItr = mCurResGroupList->begin();
    // A read-ahead left from a group whose load never ran to its end is dropped before a new one
    // may start.
    mReadAhead.reset();
    if (mReadAheadThreads > 0)
        StartReadAhead();
}

void ResourceManager::StartReadAhead()
{
    // The window is the thread count times 32. Two threads, for example, may hold up to 64 images
    // that are read but not yet taken.
    mReadAhead.reset(new ImageReadAhead(mReadAheadThreads, mReadAheadThreads * kImagesReadAheadPerThread));
    // The image files DoLoadImage will read, in the group's order: the images not
    // loaded yet, with a file, once per file and variant (a second record
    // of them shares the first one's image).
    std::set<std::pair<std::string, std::string>> queued;
    for (BaseRes* res : *mCurResGroupList) {
        if (res->mType != ResType_Image || res->mFromProgram)
            continue;
        ImageRes* imageRes = static_cast<ImageRes*>(res);
        // These skips mirror the load: empty images read no file, a held native image is not
        // reloaded, and "!" paths are not files. emplace answers false for a path and variant
        // already queued, so the file is read once.
        if (imageRes->mEmpty || HeldNativeImage(imageRes->mImage) || imageRes->mPath.empty() ||
            imageRes->mPath[0] == '!' || !queued.emplace(imageRes->mPath, imageRes->mVariant).second)
            continue;
        // The working directory is prepended exactly as DoLoadImage does it, so the queued name
        // matches the name the load later asks for.
        mReadAhead->Queue(gPlixWorkingDir + imageRes->mPath, ImageLib::gAutoLoadAlpha, imageRes->mAlphaColor);
    }
    // The sound files likewise, by the sound manager.
    SoundManager* soundManager = mServices ? mServices->GetSoundManager() : nullptr;
    // Without a sound manager the group's images are still read ahead; only its sounds are not.
    if (!soundManager)
        return;
    std::vector<std::string> sounds;
    for (BaseRes* res : *mCurResGroupList) {
        if (res->mType != ResType_Sound || res->mFromProgram)
            continue;
        SoundRes* soundRes = static_cast<SoundRes*>(res);
        // Only sounds that LoadNextResource will load are listed. -2 (empty) and ids already
        // loaded are left out.
        if (!soundRes->mEmpty && soundRes->mSoundId == -1)
            sounds.push_back(soundRes->mPath);
    }
    soundManager->ReadAhead(sounds, mReadAheadThreads);
}

bool ResourceManager::LoadNextResource()
{
    // After a failure, or before any StartLoadResources, the call does no work and the read-ahead
    // is released.
    if (mHasFailed || !mCurResGroupList) {
        mReadAhead.reset();
        return false;
    }
    // Already loaded records and those of the program cost nothing: each call
    // loads at most one resource.
    while (mCurResGroupItr != mCurResGroupList->end()) {
        // The cursor moves past the record before it is loaded. A failed record is therefore not
        // retried, and the next call resumes after it.
        BaseRes* res = *mCurResGroupItr++;
        if (res->mFromProgram)
            continue;
        switch (res->mType) {
        case ResType_Image: {
            ImageRes* imageRes = static_cast<ImageRes*>(res);
            // A held native image means the record is loaded. A reference holding nothing, or an
            // image that is not native, is loaded here.
            if (HeldNativeImage(imageRes->mImage))
                continue;
            bool loaded = false;
            {
                // The inner scope restores the thread's previous source before a failure resets
                // mReadAhead. This way the thread never keeps pointing at a freed read-ahead.
                ThreadReadAhead reading(mReadAhead.get());
                loaded = DoLoadImage(imageRes);
            }
            if (!loaded)
                mReadAhead.reset();
            return loaded;
        }
        case ResType_Sound: {
            SoundRes* soundRes = static_cast<SoundRes*>(res);
            // Any id other than -1 counts as done; this covers a loaded sound and -2 for an empty
            // one.
            if (soundRes->mSoundId != -1)
                continue;
            return DoLoadSound(soundRes);
        }
        case ResType_Font: {
            FontRes* fontRes = static_cast<FontRes*>(res);
            if (fontRes->mFont)
                continue;
            return DoLoadFont(fontRes);
        }
        }
    }
    // At the end of the list, false means there is no more work rather than a failure. Callers
    // tell the two apart with HadError.
    mReadAhead.reset();
    return false;
}

bool ResourceManager::LoadResources(const std::string& group)
{
    mError.clear();
    mHasFailed = false;
    StartLoadResources(group);
    // Each call loads at most one resource. Whether the loop ended by finishing or by failing is
    // read from mHasFailed.
    while (LoadNextResource()) {}
    if (mHasFailed)
        return false;
    // Only a complete load marks the group, so IsGroupLoaded stays false for a group that failed
    // part way.
    mLoadedGroups.insert(group);
    return true;
}

// ---- Single records ----

SharedImageRef ResourceManager::LoadImage(const std::string& id)
{
    ImageRes* res = static_cast<ImageRes*>(Find(mImageMap, id));
    // An unknown id gives an empty reference and records no error.
    if (!res)
        return SharedImageRef();
    // Only an empty reference triggers a load. A reference to a non-native image is returned as it
    // is, unlike in LoadNextResource.
    if (static_cast<MemoryImage*>(res->mImage) == nullptr) {
        // A program image not yet supplied cannot be loaded here, so the caller gets an empty
        // reference.
        if (res->mFromProgram || !DoLoadImage(res))
            return SharedImageRef();
    }
    return res->mImage;
}

int ResourceManager::LoadSound(const std::string& id)
{
    SoundRes* res = static_cast<SoundRes*>(Find(mSoundMap, id));
    if (!res)
        return -1;
    // A program sound answers its current id, which is -1 until the program supplies it. An empty
    // sound answers -2.
    if (res->mSoundId != -1 || res->mFromProgram)
        return res->mSoundId;
    if (!DoLoadSound(res))
        return -1;
    return res->mSoundId;
}

Font* ResourceManager::LoadFont(const std::string& id)
{
    FontRes* res = static_cast<FontRes*>(Find(mFontMap, id));
    if (!res)
        return nullptr;
    if (!res->mFont) {
        if (res->mFromProgram || !DoLoadFont(res))
            return nullptr;
    }
    return res->mFont;
}

bool ResourceManager::DoLoadImage(ImageRes* res)
{
    NativeImage* image = nullptr;
    if (res->mEmpty) {
        // An "!empty" image is a 1x1 native image built without reading any file.
        image = mServices ? mServices->CreateNativeImage() : nullptr;
        if (!image)
            return Fail(StrFormat("Failed to load image: %s", res->mPath.c_str()));
        image->Create(1, 1);
        res->mImage = static_cast<MemoryImage*>(image);
        // Marks the record as the owner of this unshared image, unlike the shared images from the
        // lookup below.
        res->mImage.mOwnsUnshared = true;
    } else {
        bool isNew = false;
        // The alpha color reaches the image reader through a global. It is set back to 0xFFFFFF
        // right after, so the color applies to this record's lookup only.
        ImageLib::gAlphaComposeColor = res->mAlphaColor;
        SharedImageRef ref = mServices ? mServices->GetSharedImage(gPlixWorkingDir + res->mPath, res->mVariant, &isNew)
                                       : SharedImageRef();
        ImageLib::gAlphaComposeColor = 0xFFFFFF;
        image = ref;
        if (!image)
            return Fail(StrFormat("Failed to load image: %s", res->mPath.c_str()));
        // Alpha images are merged only into a newly created shared image. A second record of the
        // same file and variant gets the image already merged.
        if (isNew) {
            if (!res->mAlphaImage.empty() && !LoadAlphaImage(res, image))
                return false;
            if (!res->mAlphaGridImage.empty() && !LoadAlphaGridImage(res, image))
                return false;
        }
        image->CommitBits();
        res->mImage = ref;
    }

    image->mPurgeBits = res->mPurgeBits;
    // For a DD surface, an image without alpha is flagged to want the surface and to purge its
    // bits. An image with alpha keeps only the record's own mPurgeBits.
    if (res->mDDSurface) {
        image->CommitBits();
        if (!image->mHasAlpha) {
            image->mWantDDSurface = true;
            image->mPurgeBits = true;
        }
    }
    // While the surface is wanted, palettizing is deferred through mWantPal instead of being done
    // now.
    if (res->mPalletize) {
        if (image->mWantDDSurface)
            image->mWantPal = true;
        else
            image->Palletize();
    }
    // The three options set separate bits and combine; all three together give 13.
    if (res->mA4R4G4B4)
        image->mTextureFlags |= 4;
    if (res->mA8R8G8B8)
        image->mTextureFlags |= 8;
    if (res->mMinimizeSubdivisions)
        image->mTextureFlags |= 1;
    if (res->mAnimInfo.mAnimType != AnimType_None) {
        // Any animation info the image already had is replaced by the image's own copy of the
        // record's info.
        delete image->mAnimInfo;
        image->mAnimInfo = new AnimInfo(res->mAnimInfo);
    }
    image->mNumRows = res->mRows;
    image->mNumCols = res->mCols;
    // A purged image never gets mMinAlpha set.
    if (image->mPurgeBits)
        image->PurgeBits();
    else
        image->mMinAlpha = res->mMinAlpha16;

    // The hook runs only after a successful load.
    ResourceLoadedHook(res);
    return true;
}

bool ResourceManager::LoadAlphaImage(ImageRes* res, NativeImage* image)
{
    // The alpha file is read by ImageLib directly, not as a shared image, and is freed when the
    // function returns.
    std::unique_ptr<ImageLib::Image> alpha(ImageLib::GetImage(gPlixWorkingDir + res->mAlphaImage, true));
    if (!alpha)
        return Fail(StrFormat("Failed to load image: %s", res->mAlphaImage.c_str()));
    // The alpha image's width and height must match the image's exactly.
    if (alpha->mWidth != image->mWidth || alpha->mHeight != image->mHeight)
        return Fail(
            StrFormat("AlphaImage size mismatch between %s and %s", res->mPath.c_str(), res->mAlphaImage.c_str()));
    uint32_t* bits = image->GetBits();
    if (!bits)
        return Fail(StrFormat("Failed to load image: %s", res->mPath.c_str()));
    const uint32_t* alphaBits = alpha->mBits;
    // The pixel count is multiplied as size_t rather than int.
    size_t count = static_cast<size_t>(image->mWidth) * static_cast<size_t>(image->mHeight);
    for (size_t i = 0; i < count; ++i)
        bits[i] = (bits[i] & 0x00FFFFFF) | ((alphaBits[i] & 0xFF) << 24);
    image->BitsChanged();
    return true;
}

bool ResourceManager::LoadAlphaGridImage(ImageRes* res, NativeImage* image)
{
    std::unique_ptr<ImageLib::Image> grid(ImageLib::GetImage(gPlixWorkingDir + res->mAlphaGridImage, true));
    if (!grid)
        return Fail(StrFormat("Failed to load image: %s", res->mAlphaGridImage.c_str()));
    // For example, a 256x128 image with 4 columns and 2 rows has 64x64 cels, so the grid image
    // must be 64x64.
    int celWidth = image->mWidth / res->mCols;
    int celHeight = image->mHeight / res->mRows;
    if (grid->mWidth != celWidth || grid->mHeight != celHeight)
        return Fail(StrFormat("GridAlphaImage size mismatch between %s and %s", res->mPath.c_str(),
                              res->mAlphaGridImage.c_str()));
    uint32_t* bits = image->GetBits();
    if (!bits)
        return Fail(StrFormat("Failed to load image: %s", res->mPath.c_str()));
    const uint32_t* gridBits = grid->mBits;
    const size_t width = static_cast<size_t>(image->mWidth);
    for (int row = 0; row < res->mRows; ++row) {
        for (int col = 0; col < res->mCols; ++col) {
            for (int y = 0; y < celHeight; ++y) {
                uint32_t* dest =
                    bits + (static_cast<size_t>(row) * celHeight + y) * width + static_cast<size_t>(col) * celWidth;
                // The same grid line is applied in every cel, so all cels share one alpha pattern.
                const uint32_t* src = gridBits + static_cast<size_t>(y) * celWidth;
                for (int x = 0; x < celWidth; ++x)
                    dest[x] = (dest[x] & 0x00FFFFFF) | ((src[x] & 0xFF) << 24);
            }
        }
    }
    image->BitsChanged();
    return true;
}

bool ResourceManager::DoLoadSound(SoundRes* res)
{
    if (res->mEmpty) {
        // -2 marks the sound as loaded-as-empty without touching any sound manager, so it no
        // longer counts as unloaded.
        res->mSoundId = -2;
        return true;
    }
    SoundManager* soundManager = mServices ? mServices->GetSoundManager() : nullptr;
    if (!soundManager)
        soundManager = SilentSoundManager();
    int id = soundManager->GetFreeSoundId();
    // A negative id means no id is free.
    if (id < 0)
        return Fail("Out of free sound ids");
    if (!soundManager->LoadSound(static_cast<unsigned int>(id), res->mPath))
        return Fail(StrFormat("Failed to load sound: %s", res->mPath.c_str()));
    // The volume is set only when it is 0 or more, and the pan only when it is nonzero; otherwise
    // the manager's base values stay as they are.
    if (res->mVolume >= 0.0)
        soundManager->SetBaseVolume(static_cast<unsigned int>(id), res->mVolume);
    if (res->mPanning != 0)
        soundManager->SetBasePan(static_cast<unsigned int>(id), res->mPanning);
    res->mSoundId = id;
    ResourceLoadedHook(res);
    return true;
}

bool ResourceManager::DoLoadFont(FontRes* res)
{
    Font* font = nullptr;
    if (res->mSysFont) {
        // A platform that draws bold by itself gets the style as the font's second flag.
        bool simulateBold = CheckFor98Mill();
        SysFont* sysFont =
            new SysFont(res->mPath, res->mSize, simulateBold ? false : res->mBold, res->mItalic, res->mUnderline);
        sysFont->mDrawShadow = res->mShadow;
        if (simulateBold)
            sysFont->mSimulateBold = res->mBold;
        font = sysFont;
    } else if (!res->mImagePath.empty()) {
        NativeImage* image = mServices ? mServices->GetImage(gPlixWorkingDir + res->mImagePath, true) : nullptr;
        if (!image)
            return Fail(StrFormat("Failed to load image: %s", res->mImagePath.c_str()));
        // An image from an earlier load of this record is freed before the record takes the new
        // one, which it owns.
        delete res->mImage;
        res->mImage = image;
        font = new ImageFont(image, gPlixWorkingDir + res->mPath);
    } else if (res->mPath.compare(0, 5, "!ref:") == 0) {
        // The rest of the path is looked up with GetFont, which loads nothing, so the referenced
        // font must already be loaded. Duplicate gives this record a font object of its own.
        std::string refId = res->mPath.substr(5);
        Font* refFont = GetFont(refId);
        if (!refFont)
            return Fail("Ref font not found: " + refId);
        font = refFont->Duplicate();
    } else {
        font = new ImageFont(mApp, gPlixWorkingDir + res->mPath);
    }

    // Only image fonts are checked and adjusted; any other font is kept exactly as it was made.
    ImageFont* imageFont = dynamic_cast<ImageFont*>(font);
    if (imageFont) {
        // A font whose data failed to build is detected here, after construction.
        if (!imageFont->mFontData || !imageFont->mFontData->mInitialized) {
            delete font;
            // The image of a font that could not be built goes with it.
            delete res->mImage;
            res->mImage = nullptr;
            return Fail(StrFormat("Failed to load font: %s", res->mPath.c_str()));
        }
        bool changed = false;
        if (res->mScale != 1.0) {
            imageFont->SetScale(res->mScale);
            changed = true;
        }
        // Tags are separated by commas and white space.
        const std::string& tags = res->mTags;
        size_t pos = 0;
        // For example, " bold, big\tx" adds "bold", "big" and "x". Empty pieces between adjacent
        // separators are skipped.
        while ((pos = tags.find_first_not_of(", \r\n\t", pos)) != std::string::npos) {
            size_t end = tags.find_first_of(", \r\n\t", pos);
            if (end == std::string::npos)
                end = tags.size();
            imageFont->AddTag(tags.substr(pos, end - pos));
            pos = end;
        }
        // Any non-empty tags text counts as a change, even text made only of separators.
        if (!tags.empty())
            changed = true;
        // Prepare runs once, after scaling and tagging, and only if either one happened.
        if (changed)
            imageFont->Prepare();
    }

    // The record now owns the font, and FontRes frees it through DeleteResource.
    res->mFont = font;
    ResourceLoadedHook(res);
    return true;
}

} // namespace Plix
