// Image files read on worker threads ahead of their use, for GetImage on the
// thread that installs the reader (ImageLib::SetThreadReadAhead). Every
// image is read by ImageLib::ReadImage, as GetImage would read it then.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/foundation/ReadAheadQueue.h"
#include "framework/graphics/ImageLib.h"

namespace Plix {

class ImageReadAhead : public ImageLib::ReadAheadSource {
public:
    // `threads` workers (at least one); at most `ahead` images read (or being
    // read) beyond the last one taken. Images not taken are freed with the reader.
    ImageReadAhead(int threads, int ahead);

    // Adds a file to read with GetImage's flags (see ImageLib::ReadImage).
    void Queue(const std::string& fileName, bool lookForAlpha, uint32_t composeColor);

    // The first queued image after the last one taken with these name and
    // flags (see ReadAheadQueue::Take).
    bool TakeImage(const std::string& fileName, bool lookForAlpha, uint32_t composeColor, ImageLib::Image** image,
                   std::string* error) override;

    // Images read by the workers so far.
    int ReadByWorkers() const { return mQueue.ReadByWorkers(); }

private:
    struct Key {
        std::string mFile;
        bool mLookForAlpha = false;
        uint32_t mComposeColor = 0;
        bool operator==(const Key& other) const
        {
            return mFile == other.mFile && mLookForAlpha == other.mLookForAlpha && mComposeColor == other.mComposeColor;
        }
    };
    struct Read {
        std::unique_ptr<ImageLib::Image> mImage;
        std::string mError;
    };
    static Key MakeKey(const std::string& fileName, bool lookForAlpha, uint32_t composeColor);
    static Read ReadFile(const Key& key);

    ReadAheadQueue<Key, Read> mQueue;
};

} // namespace Plix
