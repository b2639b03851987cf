#include "framework/graphics/ImageReadAhead.h"

namespace Plix {

ImageReadAhead::ImageReadAhead(int threads, int ahead) : mAhead(ahead > 0 ? size_t(ahead) : 1)
{
    if (threads < 1)
        threads = 1;
    for (int i = 0; i < threads; ++i)
        mWorkers.emplace_back(&ImageReadAhead::Work, this);
}

ImageReadAhead::~ImageReadAhead()
{
    {
        std::lock_guard<std::mutex> hold(mLock);
        mStop = true;
    }
    mWorkReady.notify_all();
    for (std::thread& worker : mWorkers)
        worker.join();
}

void ImageReadAhead::Queue(const std::string& fileName, bool lookForAlpha, uint32_t composeColor)
{
    {
        std::lock_guard<std::mutex> hold(mLock);
        Entry entry;
        entry.mFile = fileName;
        entry.mLookForAlpha = lookForAlpha;
        entry.mComposeColor = composeColor;
        mEntries.push_back(std::move(entry));
    }
    mWorkReady.notify_one();
}

void ImageReadAhead::Work()
{
    std::unique_lock<std::mutex> hold(mLock);
    for (;;) {
        mWorkReady.wait(hold,
                        [this] { return mStop || (mNextRead < mEntries.size() && mNextRead < mFirstOpen + mAhead); });
        if (mStop)
            return;
        Entry& entry = mEntries[mNextRead++];
        if (entry.mState != State::Waiting)
            continue;
        entry.mState = State::Reading;
        hold.unlock();
        std::unique_ptr<ImageLib::Image> image(
            ImageLib::ReadImage(entry.mFile, entry.mLookForAlpha, entry.mComposeColor));
        std::string error = ImageLib::GetLastError();
        hold.lock();
        ++mReadByWorkers;
        // An entry passed over by the taker meanwhile is not wanted any more.
        if (entry.mState == State::Reading) {
            entry.mImage = std::move(image);
            entry.mError = std::move(error);
            entry.mState = State::Done;
            mReadDone.notify_all();
        }
    }
}

bool ImageReadAhead::TakeImage(const std::string& fileName, bool lookForAlpha, uint32_t composeColor,
                               ImageLib::Image** image, std::string* error)
{
    std::unique_lock<std::mutex> hold(mLock);
    size_t found = mFirstOpen;
    while (found < mEntries.size() &&
           (mEntries[found].mFile != fileName || mEntries[found].mLookForAlpha != lookForAlpha ||
            mEntries[found].mComposeColor != composeColor))
        ++found;
    if (found == mEntries.size())
        return false;
    // The entries passed over will not be asked for in their turn.
    for (size_t i = mFirstOpen; i < found; ++i) {
        mEntries[i].mImage.reset();
        mEntries[i].mState = State::Taken;
    }
    mFirstOpen = found + 1;
    mWorkReady.notify_all();

    Entry& entry = mEntries[found];
    if (entry.mState == State::Waiting) {
        // No worker has begun it: read here rather than wait for one.
        entry.mState = State::Taken;
        hold.unlock();
        *image = ImageLib::ReadImage(fileName, lookForAlpha, composeColor);
        *error = ImageLib::GetLastError();
        return true;
    }
    mReadDone.wait(hold, [&entry] { return entry.mState == State::Done; });
    *image = entry.mImage.release();
    *error = std::move(entry.mError);
    entry.mState = State::Taken;
    return true;
}

int ImageReadAhead::ReadByWorkers() const
{
    std::lock_guard<std::mutex> hold(mLock);
    return mReadByWorkers;
}

} // namespace Plix
