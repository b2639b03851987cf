// Images shared by file name: each (file name, variant) pair, compared
// without regard to letter case, is loaded once and handed out through
// counted references. An image nobody references any more is deleted at the
// next clean-up (the end of an update tick), not at once.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace Plix {

class Image;
class MemoryImage;
class NativeImage;
class ResourceAppServices;
class SharedImageMap;

class SharedImage {
public:
    NativeImage* mImage = nullptr;    // owned by the map entry
    int32_t mRefCount = 0;            // changed atomically: references live on both threads
    SharedImageMap* mOwner = nullptr; // the map told when the count falls to 0
};

class SharedImageRef {
public:
    SharedImage* mSharedImage;   // counted
    MemoryImage* mUnsharedImage; // not counted
    bool mOwnsUnshared;          // the unshared image is deleted on release

public:
    SharedImageRef() : mSharedImage(nullptr), mUnsharedImage(nullptr), mOwnsUnshared(false) {}
    SharedImageRef(SharedImage* sharedImage);
    // Takes the other's shared image (counted) and its unshared image without ownership.
    SharedImageRef(const SharedImageRef& other);
    ~SharedImageRef() { Release(); }

    // Deletes an owned unshared image, drops the unshared image, and lets go
    // of the shared image (its map cleans it up once nobody holds it).
    // mOwnsUnshared keeps its value.
    void Release();

    // Takes the other's shared image; the other's unshared image is not taken.
    SharedImageRef& operator=(const SharedImageRef& other);
    SharedImageRef& operator=(SharedImage* sharedImage);
    // Holds the image as the unshared image, not owned.
    SharedImageRef& operator=(MemoryImage* image);

    // The shared image only; the unshared image is not considered.
    operator NativeImage*() const;
    // The unshared image when set, else the shared image.
    operator MemoryImage*() const;
    operator Image*() const;
    MemoryImage* operator->() const;

private:
    void Take(SharedImage* sharedImage);
    MemoryImage* Get() const;
};

// The application's map of shared images, guarded by the image mutex.
class SharedImageMap {
public:
    typedef std::pair<std::string, std::string> Key; // upper-cased file name and variant

    // Some shared image's count fell to 0 since the last clean-up.
    std::atomic<bool> mCleanSharedImages;

public:
    // Images are made and read through the application's services (not owned).
    explicit SharedImageMap(ResourceAppServices* loader);
    // Deletes the images of all remaining entries.
    ~SharedImageMap();
    SharedImageMap(const SharedImageMap&) = delete;
    SharedImageMap& operator=(const SharedImageMap&) = delete;

    // The image of the file name and variant, loaded on first request; isNew
    // (when not null) tells whether this request made the entry. A name
    // beginning with "!" gives a new empty image for the caller to fill. A
    // file that cannot be read keeps an entry with no image.
    SharedImageRef GetSharedImage(const std::string& fileName, const std::string& variant, bool* isNew);
    // Deletes the images that nobody references and erases their entries.
    void CleanSharedImages();

    size_t Size() const;
    // The entry of a key (upper-cased here), or null.
    SharedImage* Find(const std::string& fileName, const std::string& variant);

private:
    ResourceAppServices* mLoader;
    std::map<Key, SharedImage> mMap;
};

} // namespace Plix
