// Work read ahead on worker threads: while the asker waits for a key a worker
// is reading, it reads the keys of the window no one has begun itself (so
// that one worker and the asker read two at a time), keeps what it read for
// those keys' own turn, and never reads beyond the window.
#include "framework/foundation/ReadAheadQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

using namespace Plix;

namespace {

// Reads of ints, each result naming the key and the thread that read it. The
// read of `mSlowKey` lasts until `mReleaseCount` other keys have been read
// (or a few seconds have passed: with no one else reading it would never end).
class Reads {
public:
    struct Result {
        int mKey = -1;
        std::thread::id mThread;
    };

    int mSlowKey = -1;
    int mReleaseCount = 0;

    Result Read(int key)
    {
        std::unique_lock<std::mutex> hold(mLock);
        ++mStarted[key];
        mChanged.notify_all();
        if (key == mSlowKey) {
            mChanged.wait_for(hold, std::chrono::seconds(3), [this] { return mOthersRead >= mReleaseCount; });
        } else {
            ++mOthersRead;
            mChanged.notify_all();
        }
        Result result;
        result.mKey = key;
        result.mThread = std::this_thread::get_id();
        return result;
    }

    // Waits (a few seconds at most) until the read of `key` has begun.
    bool WaitStarted(int key)
    {
        std::unique_lock<std::mutex> hold(mLock);
        return mChanged.wait_for(hold, std::chrono::seconds(3), [this, key] { return mStarted[key] > 0; });
    }

    int TimesRead(int key)
    {
        std::lock_guard<std::mutex> hold(mLock);
        return mStarted[key];
    }

private:
    std::mutex mLock;
    std::condition_variable mChanged;
    std::map<int, int> mStarted;
    int mOthersRead = 0;
};

typedef ReadAheadQueue<int, Reads::Result> IntQueue;

TEST(ReadAheadQueueTest, TheAskerReadsTheNextKeysWhileAWorkerReadsTheOneItWants)
{
    Reads reads;
    reads.mSlowKey = 0;
    reads.mReleaseCount = 2; // key 0 ends once keys 1 and 2 are read
    IntQueue queue(1, 4, [&reads](int key) { return reads.Read(key); });
    for (int key = 0; key < 3; ++key)
        queue.Queue(key);
    ASSERT_TRUE(reads.WaitStarted(0));

    const std::thread::id asker = std::this_thread::get_id();
    const auto start = std::chrono::steady_clock::now();
    Reads::Result result;
    ASSERT_TRUE(queue.Take(0, &result));
    // The worker's key came back once the asker had read the other two, long
    // before the slow read would give up waiting for them.
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count(), 2000);
    EXPECT_EQ(result.mKey, 0);
    EXPECT_NE(result.mThread, asker);

    // What the asker read is kept for the keys' own turn, not read again.
    for (int key = 1; key < 3; ++key) {
        ASSERT_TRUE(queue.Take(key, &result)) << key;
        EXPECT_EQ(result.mKey, key);
        EXPECT_EQ(result.mThread, asker) << key;
        EXPECT_EQ(reads.TimesRead(key), 1) << key;
    }
    EXPECT_EQ(queue.ReadByWorkers(), 1);
    EXPECT_TRUE(queue.AllTaken());
}

TEST(ReadAheadQueueTest, TheAskerReadsNoKeyBeyondTheWindow)
{
    Reads reads;
    reads.mSlowKey = 0;
    reads.mReleaseCount = 1; // key 0 ends once key 1 is read
    // A window of two: keys 0 and 1 may be read before key 0 is taken.
    IntQueue queue(1, 2, [&reads](int key) { return reads.Read(key); });
    for (int key = 0; key < 4; ++key)
        queue.Queue(key);
    ASSERT_TRUE(reads.WaitStarted(0));

    Reads::Result result;
    ASSERT_TRUE(queue.Take(0, &result));
    EXPECT_EQ(result.mKey, 0);
    EXPECT_EQ(reads.TimesRead(1), 1);
    // Asked for key 0, the window reaches keys 1 and 2: the asker read key 1
    // (and perhaps key 2, the worker may too), but no one reads key 3 before
    // key 1 is taken.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(reads.TimesRead(3), 0);
}

TEST(ReadAheadQueueTest, AKeyTheAskerReadForLaterIsDroppedWhenPassedOver)
{
    Reads reads;
    reads.mSlowKey = 0;
    reads.mReleaseCount = 2;
    IntQueue queue(1, 8, [&reads](int key) { return reads.Read(key); });
    for (int key = 0; key < 3; ++key)
        queue.Queue(key);
    ASSERT_TRUE(reads.WaitStarted(0));
    Reads::Result result;
    ASSERT_TRUE(queue.Take(0, &result));
    // Key 1 was read ahead by the asker; taking key 2 first passes it over.
    ASSERT_TRUE(queue.Take(2, &result));
    EXPECT_EQ(result.mKey, 2);
    EXPECT_FALSE(queue.Take(1, &result));
    EXPECT_EQ(reads.TimesRead(1), 1);
}

} // namespace
