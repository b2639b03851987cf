/*
 * Keeps the story, relax and challenge high-score tables, reads and writes them as highscores.dat
 * in the profile folder, and fills short tables with invented default lines. Load calls DoLoad,
 * which reads through SyncState; a damaged or newer file is set aside and reported, and if it
 * cannot be moved, mFileLeftAlone stops SaveIfDirty from writing. The submit calls and renames set
 * mDirty, and Save clears it only after a write succeeds.
 */
#include "game/players/HighScoreMgr.h"

#include "game/players/FlipwickProfile.h"
#include "game/players/Profile.h"
#include "game/players/ProfileMgr.h"
#include "framework/app/PlixAppBase.h"
#include "framework/foundation/DataSync.h"
#include "framework/foundation/KeptFiles.h"
#include "framework/foundation/Trace.h"
#include "framework/foundation/UvoException.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>

namespace Plix {

std::string HighScoreMgr::mDefaultNames[NUM_DEFAULT_NAMES] = {
    "Maribel", "Oswin", "Tamsin", "Rufus", "Clementine", "Jasper", "Wren", "Barnaby", "Odette", "Fennick",
};

HighScoreMgr::HighScoreMgr(PlixAppBase* app) : mApp(app), mDirty(false) {}

HighScoreMgr::~HighScoreMgr() {}

void HighScoreMgr::Clear()
{
    mStoryList.Clear();
    mRelaxList.Clear();
    for (auto& list : mChallengeLists)
        list.Clear();
}

std::string HighScoreMgr::GetFileName() const
{
    return Profile::mProfileDir + "highscores.dat";
}

void HighScoreMgr::Load()
{
    // The result of DoLoad is not checked: after a failure the tables are empty and every table
    // gets defaults. A table with 7 player lines is topped up from the highest default until it
    // has 10.
    DoLoad();
    if (mStoryList.mEntries.size() < 10)
        MakeDefaultStoryScores();
    if (mRelaxList.mEntries.size() < 10)
        MakeDefaultRelaxScores();
    for (auto& list : mChallengeLists)
        if (list.mEntries.size() < 10)
            MakeDefaultChallengeScores(list);
}

bool HighScoreMgr::DoLoad()
{
    const std::string path = GetFileName();
    // Preset to the current version, so a file whose version is never read is not taken as newer.
    mVersionRead = FILE_VERSION;
    // Reset so that a set-aside notice from an earlier load does not carry over.
    mSetAside = SetAside();
    bool held = false;
    const bool read = ProfileReadSync(mApp, path, [this](DataSync& sync) { SyncState(sync); }, &held);
    // A different version makes SyncState clear the tables while the read itself can still
    // succeed, so both checks are needed.
    if (read && mVersionRead == FILE_VERSION)
        return true;
    Clear();
    // A demo being played reads its recorded files: the disk is not looked
    // at, and the player is told what the recording's player was told.
    const bool playingBack = mApp != nullptr && mApp->mPlayingDemo;
    bool keep = false;
    if (playingBack) {
        keep = held;
    } else {
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        // A missing file gives an error and an empty file has size 0; neither is set aside.
        keep = !error && size > 0;
    }
    if (!keep)
        return false;
    // The file counts as newer only when it was read and its version was higher; a failed read or
    // a lower version counts as damaged.
    const bool newer = read && mVersionRead > FILE_VERSION;
    const char* suffix = KeptFileSuffix(newer ? KeptBecause::NEWER : KeptBecause::DAMAGED);
    std::string keptAs;
    if (!playingBack) {
        if (!KeepFileAside(path, suffix, &keptAs)) {
            // Not written over this session either: the old tables may
            // still be mended by hand.
            keptAs.clear();
            mFileLeftAlone = true;
        }
        if (newer)
            ReportNewerFile("hall of fame", path, keptAs, "starting with new tables");
        else
            ReportDamagedFile("hall of fame", path, keptAs, "starting with new tables");
    }
    // Filled during playback too, so the notice matches the one given in the recording.
    mSetAside.mHappened = true;
    mSetAside.mNewer = newer;
    mSetAside.mShownAs = KeptFileShownName(path, suffix, keptAs, playingBack);
    return false;
}

void HighScoreMgr::SyncState(DataSync& sync)
{
    int32_t version = FILE_VERSION;
    sync.SyncLong(version);
    if (sync.IsReading())
        mVersionRead = version;
    // On a version mismatch the tables are cleared and nothing past the version is read.
    if (sync.IsReading() && version != FILE_VERSION) {
        Clear();
        return;
    }
    mStoryList.SyncState(sync);
    mRelaxList.SyncState(sync);
    for (auto& list : mChallengeLists)
        list.SyncState(sync);
}

bool HighScoreMgr::Save()
{
    DataSync sync;
    sync.OpenWriter(1024);
    SyncState(sync);
    ProfileMakeDir(mApp);
    const uint8_t* data = sync.mWriter->mData.get();
    std::vector<uint8_t> bytes(data, data + sync.mWriter->mDataLen);
    // Still dirty until a write succeeds, so that a later save tries again.
    if (!ProfileWriteFile(mApp, GetFileName(), bytes))
        return false;
    mDirty = false;
    return true;
}

bool HighScoreMgr::SaveIfDirty()
{
    // A file that could not be moved aside is never written this session, and the call reports
    // false.
    if (mFileLeftAlone)
        return false;
    // Nothing to save counts as success.
    return mDirty ? Save() : true;
}

HighScoreList* HighScoreMgr::GetChallengeList(int level)
{
    // Levels are 1-based: level 1 maps to mChallengeLists[0], and 0 or anything above
    // NUM_CHALLENGE_LISTS gives null.
    if (level < 1 || level > NUM_CHALLENGE_LISTS)
        return nullptr;
    return &mChallengeLists[level - 1];
}

bool HighScoreMgr::SubmitStoryScore(FlipwickProfile* profile)
{
    if (profile == nullptr)
        return false;
    const FlipwickProfile::StoryInfo& story = profile->CurStory();
    // The score is the story's money total. The profile id, the story id (as the level) and expert
    // (story index not 0) are the keys, so each player keeps one line per story and expert flag.
    HighScoreInfo* entry =
        mStoryList.SubmitScore(story.mMoneyTotal, profile->mId, story.mStoryId, profile->mStoryIndex != 0);
    if (entry == nullptr)
        return false;
    // SubmitScore fills only the score and keys, so the name and extra numbers are set here.
    entry->mName = profile->mName;
    entry->mProfileId = profile->mId;
    entry->mLevelReached = story.mCurMaxLevel;
    entry->mService = profile->GetTotalAverageService();
    mDirty = true;
    return true;
}

bool HighScoreMgr::SubmitRelaxScore(FlipwickProfile* profile)
{
    if (profile == nullptr)
        return false;
    // A level of -1 matches any level, so a player keeps one relax line; the totals are those of
    // slot 0.
    HighScoreInfo* entry = mRelaxList.SubmitScore(profile->GetRelaxMoney(0), profile->mId, -1, false);
    if (entry == nullptr)
        return false;
    entry->mName = profile->mName;
    entry->mProfileId = profile->mId;
    entry->mCustomers = profile->GetRelaxCustomers(0);
    entry->mTime = profile->GetRelaxTime(0);
    mDirty = true;
    return true;
}

bool HighScoreMgr::SubmitChallengeScore(FlipwickProfile* profile, int level, int score, int levelReached, int customers)
{
    HighScoreList* list = GetChallengeList(level);
    if (list == nullptr || profile == nullptr)
        return false;
    // With profile id -1 no earlier line is replaced, so one player can hold several lines in a
    // challenge table.
    HighScoreInfo* entry = list->SubmitScore(score, -1, -1, false);
    if (entry == nullptr)
        return false;
    entry->mName = profile->mName;
    entry->mProfileId = profile->mId;
    entry->mLevelReached = levelReached;
    entry->mCustomers = customers;
    mDirty = true;
    return true;
}

void HighScoreMgr::SyncScoresWithProfileMgr(ProfileMgr* manager)
{
    if (manager == nullptr)
        return;
    std::map<int, std::string> names;
    for (auto& profile : manager->mProfileList)
        names[profile->mId] = profile->mName;
    auto rename = [&](HighScoreList& list) {
        for (auto& entry : list.mEntries) {
            auto found = names.find(entry->mProfileId);
            // Only a name that differs marks the tables dirty; default lines carry id -1 and
            // change only if a profile has that id.
            if (found != names.end() && found->second != entry->mName) {
                entry->mName = found->second;
                mDirty = true;
            }
        }
    };
    rename(mStoryList);
    rename(mRelaxList);
    for (auto& list : mChallengeLists)
        rename(list);
}

void HighScoreMgr::MakeDefaultStoryScores()
{
    static const int kLevels[10] = {120, 109, 99, 89, 79, 69, 59, 49, 39, 29};
    static const float kService[10] = {4.2f, 4.1f, 3.9f, 3.7f, 3.8f, 4.4f, 3.2f, 3.5f, 3.8f, 3.9f};
    for (int i = 0; i < 10 && mStoryList.mEntries.size() < 10; ++i) {
        // Scores run from 50000 down by 5000 to 5000, each paired with kLevels[i] and kService[i].
        HighScoreInfo* entry = mStoryList.SubmitScore(50000 - 5000 * i, -1, -1, false);
        if (entry == nullptr)
            break;
        // SubmitScore marks every line it adds as new.
        entry->mIsNew = false; // a default, not a score of this run
        entry->mName = mDefaultNames[i];
        entry->mLevelReached = kLevels[i];
        entry->mService = kService[i];
    }
}

void HighScoreMgr::MakeDefaultRelaxScores()
{
    // Shuffles the shared static name array in place with rand, so story defaults made later in
    // the run take their names in the shuffled order.
    for (int i = NUM_DEFAULT_NAMES - 1; i > 0; --i)
        std::swap(mDefaultNames[i], mDefaultNames[std::rand() % (i + 1)]);
    for (int i = 0; i < 10 && mRelaxList.mEntries.size() < 10; ++i) {
        int score = 10000 - 1000 * i;
        HighScoreInfo* entry = mRelaxList.SubmitScore(score, -1, -1, false);
        if (entry == nullptr)
            break;
        entry->mIsNew = false; // a default, not a score of this run
        entry->mName = mDefaultNames[i];
        // For i = 0 the score is 10000, so customers are 666 plus 0 to 99, and the time is
        // (customers × 15 + 0 to 999) × 100.
        entry->mCustomers = score / 15 + std::rand() % 100;
        entry->mTime = (entry->mCustomers * 15 + std::rand() % 1000) * 100;
    }
}

void HighScoreMgr::MakeDefaultChallengeScores(HighScoreList& list)
{
    for (int i = 0; i < 10 && list.mEntries.size() < 10; ++i) {
        // Scores run from 1300 down to 400.
        int score = 1300 - 100 * i;
        HighScoreInfo* entry = list.SubmitScore(score, -1, -1, false);
        if (entry == nullptr)
            break;
        entry->mIsNew = false; // a default, not a score of this run
        entry->mName = mDefaultNames[std::rand() % NUM_DEFAULT_NAMES];
        entry->mCustomers = score / 13 + std::rand() % 10;
        // 1300 gives 6 plus 0 to 2, that is 6 to 8; 400 gives 2 to 4. The cap of 11 is never
        // reached with these scores.
        entry->mLevelReached = std::min(score / 200 + std::rand() % 3, 11);
    }
}

} // namespace Plix
