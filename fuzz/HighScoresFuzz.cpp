// Fuzzes the reader of "highscores.dat": any input reads or fails with the
// reader's exception (shared-entry references to entries not read yet
// included); tables read hold no empty lines and write out to bytes that
// read back to the same tables.
#include "game/players/HighScoreMgr.h"
#include "framework/foundation/DataSync.h"
#include "framework/foundation/UvoException.h"

#include <cstdint>
#include <cstdlib>

using namespace Plix;

namespace {

bool SameList(const HighScoreList& a, const HighScoreList& b)
{
    if (a.mEntries.size() != b.mEntries.size())
        return false;
    for (size_t i = 0; i < a.mEntries.size(); ++i) {
        const HighScoreInfo& x = *a.mEntries[i];
        const HighScoreInfo& y = *b.mEntries[i];
        if (x.mName != y.mName || x.mScore != y.mScore || x.mProfileId != y.mProfileId || x.mLevel != y.mLevel ||
            x.mExpert != y.mExpert || x.mCustomers != y.mCustomers || x.mTime != y.mTime)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    HighScoreMgr mgr(nullptr);
    DataSync reader;
    reader.OpenReader(reinterpret_cast<const char*>(data), (int)size);
    try {
        mgr.SyncState(reader);
    } catch (const UvoException&) {
        return 0;
    }
    HighScoreList* lists[10] = {&mgr.mStoryList, &mgr.mRelaxList};
    for (int i = 0; i < 8; ++i)
        lists[2 + i] = &mgr.mChallengeLists[i];
    for (HighScoreList* list : lists)
        for (auto& entry : list->mEntries)
            if (entry.get() == nullptr)
                abort();

    DataSync writer;
    writer.OpenWriter(1024);
    mgr.SyncState(writer);
    HighScoreMgr again(nullptr);
    DataSync back;
    back.OpenReader(writer);
    again.SyncState(back);
    if (!SameList(mgr.mStoryList, again.mStoryList) || !SameList(mgr.mRelaxList, again.mRelaxList))
        abort();
    for (int i = 0; i < 8; ++i)
        if (!SameList(mgr.mChallengeLists[i], again.mChallengeLists[i]))
            abort();
    return 0;
}
