/*
 * Adapts ReadAheadQueue to ImageLib's read-ahead source. Each request becomes a key of file name,
 * alpha flag and compose colour. The queue's workers run ReadFile on queued keys, and TakeImage
 * passes a finished read's image and error text to GetImage. A take must match a queued key in all
 * three fields.
 */
#include "framework/graphics/ImageReadAhead.h"

namespace Plix {

ImageReadAhead::ImageReadAhead(int threads, int ahead) : mQueue(threads, ahead, ReadFile) {}

ImageReadAhead::Key ImageReadAhead::MakeKey(const std::string& fileName, bool lookForAlpha, uint32_t composeColor)
{
    Key key;
    key.mFile = fileName;
    key.mLookForAlpha = lookForAlpha;
    key.mComposeColor = composeColor;
    return key;
}

ImageReadAhead::Read ImageReadAhead::ReadFile(const Key& key)
{
    Read read;
    read.mImage.reset(ImageLib::ReadImage(key.mFile, key.mLookForAlpha, key.mComposeColor));
    // The error text is read at once on the same worker thread because ImageLib keeps it per
    // thread. ReadImage clears it first, so it holds this read's failure only.
    read.mError = ImageLib::GetLastError();
    return read;
}

void ImageReadAhead::Queue(const std::string& fileName, bool lookForAlpha, uint32_t composeColor)
{
    mQueue.Queue(MakeKey(fileName, lookForAlpha, composeColor));
}

bool ImageReadAhead::TakeImage(const std::string& fileName, bool lookForAlpha, uint32_t composeColor,
                               ImageLib::Image** image, std::string* error)
{
    Read read;
    // False leaves GetImage to read the file itself.
    if (!mQueue.Take(MakeKey(fileName, lookForAlpha, composeColor), &read))
        return false;
    *image = read.mImage.release();
    *error = std::move(read.mError);
    return true;
}

} // namespace Plix
