#include "framework/app/SharedImage.h"

#include "framework/app/ResourceAppServices.h"

#include "framework/graphics/ImageLock.h"
#include "framework/foundation/Common.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/NativeImage.h"

namespace Plix {

// ---- SharedImageRef ----

SharedImageRef::SharedImageRef(SharedImage* sharedImage)
    : mSharedImage(nullptr), mUnsharedImage(nullptr), mOwnsUnshared(false)
{
    Take(sharedImage);
}

SharedImageRef::SharedImageRef(const SharedImageRef& other)
    : mSharedImage(nullptr), mUnsharedImage(other.mUnsharedImage), mOwnsUnshared(false)
{
    Take(other.mSharedImage);
}

void SharedImageRef::Take(SharedImage* sharedImage)
{
    mSharedImage = sharedImage;
    if (sharedImage)
        InterlockedIncrement(&sharedImage->mRefCount);
}

void SharedImageRef::Release()
{
    if (mOwnsUnshared && mUnsharedImage)
        delete mUnsharedImage;
    mUnsharedImage = nullptr;
    if (mSharedImage) {
        if (InterlockedDecrement(&mSharedImage->mRefCount) == 0 && mSharedImage->mOwner)
            mSharedImage->mOwner->mCleanSharedImages = true;
        mSharedImage = nullptr;
    }
}

SharedImageRef& SharedImageRef::operator=(const SharedImageRef& other)
{
    if (this == &other)
        return *this;
    return *this = other.mSharedImage;
}

SharedImageRef& SharedImageRef::operator=(SharedImage* sharedImage)
{
    // Count the new image before letting go of the old one, so that
    // re-assigning the image already held never lets its count touch 0.
    if (sharedImage)
        InterlockedIncrement(&sharedImage->mRefCount);
    Release();
    mSharedImage = sharedImage;
    return *this;
}

SharedImageRef& SharedImageRef::operator=(MemoryImage* image)
{
    if (image && image == mUnsharedImage) {
        // The image already held: releasing it first would delete it when owned.
        SharedImage* shared = mSharedImage;
        mSharedImage = nullptr;
        if (shared && InterlockedDecrement(&shared->mRefCount) == 0 && shared->mOwner)
            shared->mOwner->mCleanSharedImages = true;
        return *this;
    }
    Release();
    mUnsharedImage = image;
    mOwnsUnshared = false;
    return *this;
}

MemoryImage* SharedImageRef::Get() const
{
    if (mUnsharedImage)
        return mUnsharedImage;
    return mSharedImage ? mSharedImage->mImage : nullptr;
}

SharedImageRef::operator NativeImage*() const
{
    return mSharedImage ? mSharedImage->mImage : nullptr;
}

SharedImageRef::operator MemoryImage*() const
{
    return Get();
}

SharedImageRef::operator Image*() const
{
    return Get();
}

MemoryImage* SharedImageRef::operator->() const
{
    return Get();
}

// ---- SharedImageMap ----

SharedImageMap::SharedImageMap(ResourceAppServices* loader) : mCleanSharedImages(false), mLoader(loader) {}

SharedImageMap::~SharedImageMap()
{
    ImageCritLock lock;
    for (auto& entry : mMap) {
        delete entry.second.mImage;
        entry.second.mImage = nullptr;
    }
    mMap.clear();
}

SharedImageRef SharedImageMap::GetSharedImage(const std::string& fileName, const std::string& variant, bool* isNew)
{
    Key key(StringToUpper(fileName), StringToUpper(variant));
    SharedImageRef result;

    // The lock is held through the load of a new entry, so that a second
    // request for the same key (from the other thread) waits for the image
    // instead of seeing the entry still empty.
    ImageCritLock lock;
    auto inserted = mMap.emplace(key, SharedImage());
    SharedImage& entry = inserted.first->second;
    entry.mOwner = this;
    result = &entry;
    if (isNew)
        *isNew = inserted.second;

    if (inserted.second && mLoader) {
        if (!fileName.empty() && fileName[0] == '!')
            entry.mImage = mLoader->CreateNativeImage();
        else
            entry.mImage = mLoader->GetImage(fileName, false);
    }
    return result;
}

void SharedImageMap::CleanSharedImages()
{
    ImageCritLock lock;
    if (!mCleanSharedImages)
        return;
    // Cleared before the walk: a count that falls to 0 meanwhile on the other
    // thread sets it again for the next clean-up.
    mCleanSharedImages = false;
    for (auto it = mMap.begin(); it != mMap.end();) {
        if (it->second.mRefCount == 0) {
            delete it->second.mImage;
            it = mMap.erase(it);
        } else {
            ++it;
        }
    }
}

size_t SharedImageMap::Size() const
{
    ImageCritLock lock;
    return mMap.size();
}

SharedImage* SharedImageMap::Find(const std::string& fileName, const std::string& variant)
{
    ImageCritLock lock;
    auto it = mMap.find(Key(StringToUpper(fileName), StringToUpper(variant)));
    return it == mMap.end() ? nullptr : &it->second;
}

} // namespace Plix
