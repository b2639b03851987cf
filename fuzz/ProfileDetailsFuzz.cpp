// Fuzzes the reader of a player's details file: the input is the whole file
// (its leading long is the version), read by the game's own reader. It tells
// a newer and an older version from damage, and reads only the versions it
// knows; whatever it holds, the record read keeps the list sizes and value
// ranges the game indexes with, and writes out to bytes that read back to
// the same bytes again.
#include "game/players/FlipwickProfile.h"
#include "framework/foundation/DataSync.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace Plix;

namespace {

void Load(FlipwickProfile& p, const uint8_t* data, size_t size)
{
    const Profile::Details found = p.ReadDetails(data, size);
    // No bytes are no file; only bytes of a version above the record's (a
    // little-endian long) are of a newer version, only those of a version
    // from 1 to below the oldest read of an older one, and only those of a
    // version read are taken. A version below 1 is damage.
    if ((found == Profile::Details::MISSING) != (size == 0))
        abort();
    int32_t version = 0;
    if (size >= 4)
        std::memcpy(&version, data, 4);
    const bool whole = size >= 4;
    if ((found == Profile::Details::NEWER) != (whole && version > p.GetCurVersion()))
        abort();
    if ((found == Profile::Details::OLDER) != (whole && version >= 1 && version < p.GetMinVersion()))
        abort();
    if (found == Profile::Details::LOADED && (version < p.GetMinVersion() || version > p.GetCurVersion()))
        abort();
    if (whole && version < 1 && found != Profile::Details::DAMAGED)
        abort();
}

std::vector<uint8_t> Save(FlipwickProfile& p)
{
    DataSync sync;
    sync.OpenWriter(1024);
    int version = p.GetCurVersion();
    sync.SyncLong(version);
    sync.mVersion = version;
    p.SyncDetails(sync);
    const uint8_t* bytes = sync.mWriter->mData.get();
    return std::vector<uint8_t>(bytes, bytes + sync.mWriter->mDataLen);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SmartPtr<FlipwickProfile> p(new FlipwickProfile());
    Load(*p, data, size);
    if (p->mItemsServed.size() < 264 || p->mCustomersServed.size() < 21 || p->mChallengeService5Star.size() < 21)
        abort();
    for (auto& service : p->mCustomerService)
        if (service.size() < 21)
            abort();
    if (p->mModeSlot < 0 || p->mModeSlot > 7 || p->mModeMeal < 0 || p->mModeMeal > 3)
        abort();
    for (auto& story : p->mStories)
        if (story.mCurMaxLevel < 0 || story.mMaxLevel < 0)
            abort();

    std::vector<uint8_t> first = Save(*p);
    SmartPtr<FlipwickProfile> again(new FlipwickProfile());
    Load(*again, first.data(), first.size());
    if (Save(*again) != first)
        abort();
    return 0;
}
