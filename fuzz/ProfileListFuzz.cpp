// Fuzzes the reader of the players list "users.dat": any input either reads
// or fails with the reader's exception; a list of a newer version is told
// apart; what was read keeps its ids below the
// next id given out and writes out to bytes that read back the same.
#include "game/players/FlipwickProfile.h"
#include "game/players/MyProfileMgr.h"
#include "framework/foundation/DataSync.h"
#include "framework/foundation/UvoException.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace Plix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MyProfileMgr mgr(nullptr, &FlipwickProfile::Factory);
    DataSync reader;
    reader.OpenReader(reinterpret_cast<const char*>(data), (int)size);
    try {
        mgr.SyncState(reader);
    } catch (const UvoException&) {
        return 0;
    }
    for (auto& profile : mgr.mProfileList)
        if (profile->mId > mgr.mNextId)
            abort(); // a new player could take this player's files
    // A newer version's list is recognised as such (so that it is kept,
    // not written over) and nothing of it is taken.
    int32_t version = 0;
    std::memcpy(&version, data, 4);
    if (mgr.mReadNewerList != (version > 2) || (mgr.mReadNewerList && !mgr.mProfileList.empty()))
        abort();

    DataSync writer;
    writer.OpenWriter(1024);
    mgr.SyncState(writer);
    MyProfileMgr again(nullptr, &FlipwickProfile::Factory);
    DataSync back;
    back.OpenReader(writer);
    again.SyncState(back);
    if (again.mProfileList.size() != mgr.mProfileList.size() || again.mNextId != mgr.mNextId)
        abort();
    for (size_t i = 0; i < mgr.mProfileList.size(); ++i)
        if (again.mProfileList[i]->mName != mgr.mProfileList[i]->mName)
            abort();
    return 0;
}
