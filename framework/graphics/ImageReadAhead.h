// Image files read on worker threads ahead of their use: a list of files in
// the order they will be asked for, read a bounded number ahead, and handed
// to GetImage on the thread that installs the reader. Every image is read by
// the same code GetImage runs, so what is taken equals what GetImage would
// have read then.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/graphics/ImageLib.h"

namespace Plix {

class ImageReadAhead : public ImageLib::ReadAheadSource {
public:
    // `threads` workers (at least one); at most `ahead` images read (or being
    // read) beyond the last one taken.
    ImageReadAhead(int threads, int ahead);
    // Stops the workers after the images they are reading; images not taken are freed.
    ~ImageReadAhead() override;
    ImageReadAhead(const ImageReadAhead&) = delete;
    ImageReadAhead& operator=(const ImageReadAhead&) = delete;

    // Adds a file to read with GetImage's flags (see ImageLib::ReadImage).
    void Queue(const std::string& fileName, bool lookForAlpha, uint32_t composeColor);

    // The first queued image after the last one taken with these name and
    // flags, waited for when it is being read (read here when no worker has
    // begun it). The images queued before it and not taken are dropped.
    bool TakeImage(const std::string& fileName, bool lookForAlpha, uint32_t composeColor, ImageLib::Image** image,
                   std::string* error) override;

    // Images read by the workers so far.
    int ReadByWorkers() const;

private:
    enum class State { Waiting, Reading, Done, Taken };
    struct Entry {
        std::string mFile;
        bool mLookForAlpha = false;
        uint32_t mComposeColor = 0;
        State mState = State::Waiting;
        std::unique_ptr<ImageLib::Image> mImage;
        std::string mError;
    };

    void Work();

    mutable std::mutex mLock;
    std::condition_variable mWorkReady; // a worker may begin an entry, or must stop
    std::condition_variable mReadDone;  // an entry was read
    // Entries keep their place while others are added (a worker reads the
    // name of its entry without the lock).
    std::deque<Entry> mEntries;
    size_t mNextRead = 0;  // the first entry no worker has looked at
    size_t mFirstOpen = 0; // the entry after the last one taken
    size_t mAhead;
    int mReadByWorkers = 0;
    bool mStop = false;
    std::vector<std::thread> mWorkers;
};

} // namespace Plix
