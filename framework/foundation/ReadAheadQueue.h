// Work read on worker threads ahead of its use: keys queued in the order they
// will be asked for, read a bounded number ahead by a function of the key,
// and taken by the thread that asks, in any order. Each result is made by
// the same function the asker would call, so what is taken equals what the
// asker would have read then.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Plix {

// Result must be default-constructible and movable; a result that is never
// taken is destroyed with the queue (or when the asker passes it over).
template <class Key, class Result> class ReadAheadQueue {
public:
    typedef std::function<Result(const Key&)> ReadFunc;

    // `threads` workers (at least one); at most `ahead` keys read (or being
    // read) beyond the last one taken.
    ReadAheadQueue(int threads, int ahead, ReadFunc read)
        : mRead(std::move(read)), mAhead(ahead > 0 ? size_t(ahead) : 1)
    {
        if (threads < 1)
            threads = 1;
        for (int i = 0; i < threads; ++i)
            mWorkers.emplace_back(&ReadAheadQueue::Work, this);
    }

    // Stops the workers after what they are reading.
    ~ReadAheadQueue()
    {
        {
            std::lock_guard<std::mutex> hold(mLock);
            mStop = true;
        }
        mWorkReady.notify_all();
        for (std::thread& worker : mWorkers)
            worker.join();
    }

    ReadAheadQueue(const ReadAheadQueue&) = delete;
    ReadAheadQueue& operator=(const ReadAheadQueue&) = delete;

    void Queue(const Key& key)
    {
        {
            std::lock_guard<std::mutex> hold(mLock);
            mEntries.emplace_back();
            mEntries.back().mKey = key;
        }
        mWorkReady.notify_one();
    }

    // The result of the first key equal to `key` queued after the last one
    // taken: read here when none has begun it; while a worker reads it, the
    // asker reads later keys of the window no one has begun (kept for their
    // own Take), and waits only when there are none. The keys queued before
    // it and not taken are dropped. False when no such key is queued.
    bool Take(const Key& key, Result* result)
    {
        std::unique_lock<std::mutex> hold(mLock);
        size_t found = mFirstOpen;
        while (found < mEntries.size() && !(mEntries[found].mKey == key))
            ++found;
        if (found == mEntries.size())
            return false;
        for (size_t i = mFirstOpen; i < found; ++i) {
            mEntries[i].mResult = Result();
            mEntries[i].mState = State::Taken;
        }
        mFirstOpen = found + 1;
        mWorkReady.notify_all();

        Entry& entry = mEntries[found];
        if (entry.mState == State::Waiting) {
            entry.mState = State::Taken;
            hold.unlock();
            *result = mRead(key);
            return true;
        }
        // While a worker reads it, the asker reads the next key no worker has
        // begun rather than sit idle: with as many workers as spare cores the
        // asker's own core then reads too.
        while (entry.mState != State::Done) {
            if (!ReadNextHere(hold))
                mReadDone.wait(hold);
        }
        *result = std::move(entry.mResult);
        entry.mResult = Result();
        entry.mState = State::Taken;
        return true;
    }

    // Whether every key queued has been taken or passed over.
    bool AllTaken() const
    {
        std::lock_guard<std::mutex> hold(mLock);
        return mFirstOpen == mEntries.size();
    }

    // Keys read by the workers so far.
    int ReadByWorkers() const
    {
        std::lock_guard<std::mutex> hold(mLock);
        return mReadByWorkers;
    }

private:
    enum class State { Waiting, Reading, Done, Taken };
    struct Entry {
        Key mKey;
        State mState = State::Waiting;
        Result mResult;
    };

    // Whether a key within the window is left for a reader to begin.
    bool MayBeginNext() const { return mNextRead < mEntries.size() && mNextRead < mFirstOpen + mAhead; }

    // Reads the next key within the window that no one has begun, as a worker
    // does (the lock held on entry and on return); false when there is none.
    bool ReadNextHere(std::unique_lock<std::mutex>& hold)
    {
        while (MayBeginNext() && mEntries[mNextRead].mState != State::Waiting)
            ++mNextRead;
        if (!MayBeginNext())
            return false;
        ReadEntry(mEntries[mNextRead++], hold);
        return true;
    }

    // Reads a waiting entry without the lock and keeps the result for its asker.
    void ReadEntry(Entry& entry, std::unique_lock<std::mutex>& hold)
    {
        entry.mState = State::Reading;
        hold.unlock();
        Result result = mRead(entry.mKey);
        hold.lock();
        // An entry passed over by the asker meanwhile is not wanted any more.
        if (entry.mState == State::Reading) {
            entry.mResult = std::move(result);
            entry.mState = State::Done;
            mReadDone.notify_all();
        }
    }

    void Work()
    {
        std::unique_lock<std::mutex> hold(mLock);
        for (;;) {
            mWorkReady.wait(hold, [this] { return mStop || MayBeginNext(); });
            if (mStop)
                return;
            Entry& entry = mEntries[mNextRead++];
            if (entry.mState != State::Waiting)
                continue;
            ReadEntry(entry, hold);
            ++mReadByWorkers;
        }
    }

    const ReadFunc mRead;
    mutable std::mutex mLock;
    std::condition_variable mWorkReady; // a worker may begin an entry, or must stop
    std::condition_variable mReadDone;  // an entry was read
    // Entries keep their place while others are added (a worker reads the
    // key of its entry without the lock).
    std::deque<Entry> mEntries;
    size_t mNextRead = 0;  // the first entry no worker has looked at
    size_t mFirstOpen = 0; // the entry after the last one taken
    const size_t mAhead;
    int mReadByWorkers = 0;
    bool mStop = false;
    std::vector<std::thread> mWorkers;
};

} // namespace Plix
