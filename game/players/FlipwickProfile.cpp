/*
 * Keeps a player's saved progress. This covers two stories with per-level money, service ratings
 * and expert marks, per-slot challenge and relax records, counts of items and customers served,
 * trophies, tutorial flags, jukebox and item choices. Setters mark mDirty when a stored value
 * moves, so a save can follow. SyncDetails reads or writes every field in one fixed order through
 * DataSync, defaulting fields the file's version lacks, and after a read ClampReadValues bounds
 * the values screens index with. Level-indexed lists grow on demand up to kMaxLevelNumber and are
 * cut back when progress is reset to a level.
 */
#include "game/players/FlipwickProfile.h"

#include "framework/foundation/DataSync.h"
#include "game/items/ComplexItem.h"
#include "game/items/Item.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

namespace Plix {

namespace {

// Level numbers run to a few hundred; a larger one (a damaged number) would
// make the per-level lists grow without end, so the setters ignore it.
const int kMaxLevelNumber = 10000;
// Trophy numbers alike.
const int kMaxTrophyNumber = 10000;

// Level 0 is valid, and so is kMaxLevelNumber itself.
bool LevelInRange(int level)
{
    return level >= 0 && level <= kMaxLevelNumber;
}

// Only lengthens, padding with T(); a longer list keeps its tail.
template <class T> void GrowTo(std::vector<T>& v, size_t size)
{
    if (v.size() < size)
        v.resize(size, T());
}

// Lengthens or cuts the list to exactly size entries.
template <class T> void FitTo(std::vector<T>& v, size_t size)
{
    v.resize(size, T());
}

void SyncIntVector(DataSync& sync, std::vector<int>& v)
{
    DataSync_SyncSTLVectorImpl(v, sync, DataSyncFunc_SyncInt());
}

} // namespace

// ---- StoryInfo ----------------------------------------------------------------

void FlipwickProfile::StoryInfo::Reset()
{
    *this = StoryInfo();
}

// The field order here is the story's layout in the file, so reads and writes must keep it; each
// bit group closes with EndBit.
void FlipwickProfile::StoryInfo::SyncState(DataSync& sync)
{
    sync.SyncLong(mStoryId);
    sync.SyncLong(mMaxLevel);
    sync.SyncLong(mCurMaxLevel);
    sync.SyncLong(mMoneyTotal);
    sync.SyncShort(mTipMeterFullLevel);
    SyncIntVector(sync, mLevelMoney);
    DataSync_SyncSTLVectorImpl(mLevelService, sync, DataSyncFunc_SyncFloat());
    sync.SyncBoolBit(mCompleted);
    sync.SyncBoolBit(mShowStory);
    sync.EndBit();
    DataSync_SyncSTLVectorImpl(mGotExpert, sync, DataSyncFunc_SyncCharBit());
    sync.EndBit();
    // Files older than version 104 have no best total, so on reading it starts equal to the
    // current total.
    if (sync.mVersion >= 104)
        sync.SyncLong(mMaxMoneyTotal);
    else if (sync.IsReading())
        mMaxMoneyTotal = mMoneyTotal;
}

void FlipwickProfile::StoryInfo::SetCurMaxLevel(int level)
{
    // Any level past LAST_LEVEL marks the story as finished.
    if (level > LAST_LEVEL)
        mCompleted = true;
    mCurMaxLevel = level;
    // mMaxLevel keeps the highest level ever reached, while mCurMaxLevel may go back down.
    mMaxLevel = std::max(mMaxLevel, level);
}

void FlipwickProfile::StoryInfo::ResetProgressToLevel(int level)
{
    if (!LevelInRange(level))
        return;
    // Going back to level 0 from a started story counts as a new run and bumps mStoryId.
    if (mCurMaxLevel >= 1 && level == 0)
        ++mStoryId;
    else if (level > LAST_LEVEL)
        mCompleted = true;
    mCurMaxLevel = level;
    mMaxLevel = std::max(mMaxLevel, level);
    mTipMeterFullLevel = -1;
    // Entries after the level are dropped: for level 3, each list keeps entries 0 to 3 and is
    // padded with zeros if it is shorter.
    FitTo(mLevelMoney, (size_t)level + 1);
    FitTo(mLevelService, (size_t)level + 1);
    FitTo(mGotExpert, (size_t)level + 1);
    // The total is rebuilt from the kept entries in 64 bits and clamped into the int32 range.
    int64_t total = std::accumulate(mLevelMoney.begin(), mLevelMoney.end(), (int64_t)0);
    mMoneyTotal = (int32_t)std::min<int64_t>(std::max<int64_t>(total, INT32_MIN), INT32_MAX);
}

// ---- FlipwickProfile ------------------------------------------------------------

FlipwickProfile::FlipwickProfile()
    : mStoryIndex(0), mPlayLevel(-1), mUseModeChoices(false), mFlag1(false), mFlag2(false), mFlag3(false),
      mFlag4(false), mFlag5(false), mNeedRightClickTut(false), mNoUseBBCount(0), mTutorialFlags(0), mModeSlot(0),
      mModeMeal(3), mModeAllItems(false), mTotalCustomersServed(0), mShuffleSongs(false), mExtraCount(0), mPlaySlot(0),
      mPlayMeal(3), mPlayAllItems(false), mPlayRound(0)
{
    // The statistics lists get one entry per item type and customer kind before Reset fills them.
    mItemsServed.resize(ITEM_TYPE_COUNT);
    for (auto& service : mCustomerService)
        service.resize(NUM_CUSTOMER_KINDS);
    mChallengeService5Star.resize(NUM_CUSTOMER_KINDS);
    mCustomersServed.resize(NUM_CUSTOMER_KINDS);
    ClearModeState();
    Reset();
}

FlipwickProfile::~FlipwickProfile() {}

// Clears both stories and all player records; this also runs when SyncDetails meets a version it
// rejects.
void FlipwickProfile::Reset()
{
    mStories[0].Reset();
    mStories[1].Reset();
    mPlayLevel = -1;
    mStoryIndex = 0;
    mUseModeChoices = false;
    mFlag1 = mFlag2 = mFlag3 = mFlag4 = mFlag5 = false;
    mExtraCount = 0;
    mModeMeal = 3;
    mModeAllItems = false;
    mModeSlot = 0;
    mTutorialFlags = 0;
    mNeedRightClickTut = false;
    mNoUseBBCount = 0;
    for (int i = 0; i < NUM_SLOTS; ++i) {
        mBestChallengeScore[i] = 0;
        mRelaxCustomers[i] = 0;
        mRelaxMoney[i] = 0;
        mRelaxRounds[i] = 0;
        mRelaxTime[i] = 0;
    }
    mTotalCustomersServed = 0;
    // A read that failed half-way may have left a list short: the lists
    // always hold at least one entry per item type and customer kind.
    GrowTo(mItemsServed, ITEM_TYPE_COUNT);
    for (auto& service : mCustomerService)
        GrowTo(service, NUM_CUSTOMER_KINDS);
    GrowTo(mChallengeService5Star, NUM_CUSTOMER_KINDS);
    GrowTo(mCustomersServed, NUM_CUSTOMER_KINDS);
    // std::fill keeps the length, which is why the lists are grown above before being zeroed.
    std::fill(mItemsServed.begin(), mItemsServed.end(), 0);
    for (auto& service : mCustomerService)
        std::fill(service.begin(), service.end(), 0);
    std::fill(mChallengeService5Star.begin(), mChallengeService5Star.end(), 0);
    std::fill(mCustomersServed.begin(), mCustomersServed.end(), 0);
    mTrophies.clear();
    mJukeboxExclude.clear();
    mItemChoices.clear();
    mShuffleSongs = false;
}

void FlipwickProfile::SyncDetails(DataSync& sync)
{
    const bool reading = sync.IsReading();
    // A version outside MIN_VERSION..CUR_VERSION resets the profile and reads nothing.
    if (reading && (sync.mVersion < MIN_VERSION || sync.mVersion > CUR_VERSION)) {
        Reset();
        return;
    }
    // Writing always uses CUR_VERSION. It is stored in sync.mVersion so that StoryInfo::SyncState
    // checks the same version.
    const int version = reading ? sync.mVersion : CUR_VERSION;
    sync.mVersion = version;

    mStories[0].SyncState(sync);
    mStories[1].SyncState(sync);
    for (int i = 0; i < NUM_SLOTS; ++i) {
        sync.SyncLong(mBestChallengeScore[i]);
        sync.SyncLong(mRelaxCustomers[i]);
        sync.SyncLong(mRelaxMoney[i]);
        sync.SyncLong(mRelaxTime[i]);
        sync.SyncLong(mRelaxRounds[i]);
    }
    // mItemChoices goes through one unsigned byte per entry.
    DataSync_SyncSTLVectorImpl(mItemChoices, sync, DataSyncFunc_SyncUByte());

    // These eight flags share one bit group, closed by EndBit; their order is part of the file.
    sync.SyncBoolBit(mFlag1);
    sync.SyncBoolBit(mFlag2);
    sync.SyncBoolBit(mNeedRightClickTut);
    sync.SyncBoolBit(mFlag3);
    sync.SyncBoolBit(mFlag4);
    sync.SyncBoolBit(mModeAllItems);
    sync.SyncBoolBit(mShuffleSongs);
    sync.SyncBoolBit(mFlag5);
    sync.EndBit();

    // A list kept for the file's shape: always written empty, read and dropped.
    std::vector<char> unused;
    DataSync_SyncSTLVectorImpl(unused, sync, DataSyncFunc_SyncCharBit());
    sync.EndBit();

    sync.SyncLong(mTotalCustomersServed);
    SyncIntVector(sync, mItemsServed);
    SyncIntVector(sync, mCustomersServed);
    // Before version 107 only the top star class was stored, so the other classes restart at zero.
    if (version >= 107) {
        for (auto& service : mCustomerService)
            SyncIntVector(sync, service);
    } else {
        for (int i = 0; i < NUM_STAR_CLASSES - 1; ++i)
            std::fill(mCustomerService[i].begin(), mCustomerService[i].end(), 0);
        SyncIntVector(sync, mCustomerService[NUM_STAR_CLASSES - 1]);
    }
    // Files before version 109 have no challenge counts; the cleared list is refilled with zeros
    // just below.
    if (version >= 109)
        SyncIntVector(sync, mChallengeService5Star);
    else
        mChallengeService5Star.clear();

    // Read lists may be shorter than the current number of kinds or types. Padding them keeps
    // every index the setters and getters accept inside the list.
    GrowTo(mCustomersServed, NUM_CUSTOMER_KINDS);
    for (auto& service : mCustomerService)
        GrowTo(service, NUM_CUSTOMER_KINDS);
    GrowTo(mChallengeService5Star, NUM_CUSTOMER_KINDS);
    GrowTo(mItemsServed, ITEM_TYPE_COUNT);

    sync.SyncLong(mTutorialFlags);
    sync.SyncLong(mNoUseBBCount);
    // A version-102 file ends after the tutorial counters: the later fields take their defaults
    // and the read values are bounded.
    if (version == 102) {
        mNoUseBBCount = 0;
        mJukeboxExclude.clear();
        mModeMeal = 3;
        mModeSlot = 0;
        mExtraCount = 0;
        ClampReadValues();
        return;
    }
    if (version >= 105)
        DataSync_SyncSTLVectorImpl(mJukeboxExclude, sync, DataSyncFunc_SyncInt());
    else
        mJukeboxExclude.clear();
    if (version >= 106) {
        // The meal as four bytes of a little-endian int, the slot as one
        // signed byte.
        sync.SyncLong(mModeMeal);
        sync.SyncByte(mModeSlot);
    } else {
        mModeMeal = 3;
        mModeSlot = 0;
    }
    // Version 108 adds mExtraCount; older files start it at 0.
    if (version >= 108)
        sync.SyncLong(mExtraCount);
    else
        mExtraCount = 0;
    // Only a read needs bounding, since written values come from memory.
    if (reading)
        ClampReadValues();
}

void FlipwickProfile::ClampReadValues()
{
    // Values the screens index with: a damaged file must not reach them.
    if (mModeSlot < 0 || mModeSlot >= NUM_SLOTS)
        mModeSlot = 0;
    // The meal must lie in 0..3; 3 is also its default.
    if (mModeMeal < 0 || mModeMeal > 3)
        mModeMeal = 3;
    for (StoryInfo& story : mStories) {
        // Levels are kept within 0..kMaxLevelNumber, and the tip level is kept no lower than -1.
        story.mMaxLevel = std::min(std::max(story.mMaxLevel, 0), (int32_t)kMaxLevelNumber);
        story.mCurMaxLevel = std::min(std::max(story.mCurMaxLevel, 0), (int32_t)kMaxLevelNumber);
        if (story.mTipMeterFullLevel < -1)
            story.mTipMeterFullLevel = -1;
    }
}

// ---- Progress -------------------------------------------------------------------

void FlipwickProfile::SetCurMaxLevel(int level)
{
    // A level out of range is ignored and leaves the profile unchanged.
    if (!LevelInRange(level))
        return;
    CurStory().SetCurMaxLevel(level);
    mDirty = true;
}

void FlipwickProfile::SetTipMeterFullLevel(int level)
{
    // Setting the same value leaves mDirty as it is.
    if (CurStory().mTipMeterFullLevel == level)
        return;
    CurStory().mTipMeterFullLevel = level;
    mDirty = true;
}

void FlipwickProfile::SetShowStory(bool show)
{
    if (CurStory().mShowStory == show)
        return;
    CurStory().mShowStory = show;
    mDirty = true;
}

bool FlipwickProfile::IsOnMaxLevel() const
{
    // With no play level (-1), the player counts as being on the max level.
    if (mPlayLevel < 0)
        return true;
    return mPlayLevel == CurStory().mCurMaxLevel;
}

int FlipwickProfile::GetLevelMoney(int level) const
{
    const auto& v = CurStory().mLevelMoney;
    // Levels with no entry read as 0.
    return level >= 0 && level < (int)v.size() ? v[level] : 0;
}

float FlipwickProfile::GetLevelService(int level) const
{
    const auto& v = CurStory().mLevelService;
    return level >= 0 && level < (int)v.size() ? v[level] : 0.0f;
}

bool FlipwickProfile::GotExpert(int level) const
{
    const auto& v = CurStory().mGotExpert;
    return level >= 0 && level < (int)v.size() && v[level] != 0;
}

int FlipwickProfile::GetMoneyTotalUpTo(int level) const
{
    const auto& v = CurStory().mLevelMoney;
    int64_t sum = 0;
    // Sums levels 0 through level inclusive, stopping at the end of the list; a negative level
    // gives 0.
    for (int i = 0; i <= level && i < (int)v.size(); ++i)
        sum += v[i];
    return (int)std::min<int64_t>(std::max<int64_t>(sum, INT32_MIN), INT32_MAX);
}

float FlipwickProfile::GetTotalAverageService() const
{
    const auto& v = CurStory().mLevelService;
    if (v.empty())
        return 0.0f;
    // The mean covers every stored entry, including zero-filled gaps, and is summed in double:
    // {2.0, 4.0, 0.0} gives 2.0.
    double sum = 0;
    for (float f : v)
        sum += f;
    return (float)(sum / (double)v.size());
}

int FlipwickProfile::SetLevelMoney(int level, int money)
{
    if (!LevelInRange(level))
        return 0;
    StoryInfo& story = CurStory();
    GrowTo(story.mLevelMoney, (size_t)level + 1);
    int old = story.mLevelMoney[level];
    // Money for a level only ever rises: a lower or equal amount returns 0 and changes nothing.
    if (money <= old)
        return 0;
    // For example, old 120 and new 150 stores 150, adds 30 to the total (capped at INT32_MAX),
    // lifts the best total if it is passed, and returns 30.
    int64_t diff = (int64_t)money - old;
    story.mLevelMoney[level] = money;
    int64_t total = (int64_t)story.mMoneyTotal + diff;
    story.mMoneyTotal = (int32_t)std::min<int64_t>(total, INT32_MAX);
    story.mMaxMoneyTotal = std::max(story.mMaxMoneyTotal, story.mMoneyTotal);
    mDirty = true;
    return (int)std::min<int64_t>(diff, INT32_MAX);
}

void FlipwickProfile::SetLevelService(int level, float rating)
{
    if (!LevelInRange(level))
        return;
    auto& v = CurStory().mLevelService;
    GrowTo(v, (size_t)level + 1);
    // As with money, a rating is kept only when it beats the stored one.
    if (rating > v[level]) {
        v[level] = rating;
        mDirty = true;
    }
}

void FlipwickProfile::SetGotExpert(int level)
{
    if (!LevelInRange(level))
        return;
    auto& v = CurStory().mGotExpert;
    GrowTo(v, (size_t)level + 1);
    // The mark is set once; a repeat leaves mDirty alone.
    if (v[level] == 0) {
        v[level] = 1;
        mDirty = true;
    }
}

void FlipwickProfile::ResetProgressToPlayLevel()
{
    // Without a play level, nothing is reset.
    if (!LevelInRange(mPlayLevel))
        return;
    CurStory().ResetProgressToLevel(mPlayLevel);
    // In the first story, the item choices are cut back to the same levels.
    if (mStoryIndex == 0)
        FitTo(mItemChoices, (size_t)mPlayLevel + 1);
}

// ---- Challenge and relax ----------------------------------------------------------

int FlipwickProfile::GetBestChallengeScore(int level) const
{
    // Challenge levels are numbered from 1, so level n uses slot n-1; any other level gives 0.
    return level >= 1 && level <= NUM_SLOTS ? mBestChallengeScore[level - 1] : 0;
}

bool FlipwickProfile::CheckChallengeScore(int level, int score)
{
    // An equal score also counts as a new best and returns true.
    if (level < 1 || level > NUM_SLOTS || score < mBestChallengeScore[level - 1])
        return false;
    mBestChallengeScore[level - 1] = score;
    mDirty = true;
    return true;
}

void FlipwickProfile::AddRelaxMoney(int /*slot*/, int amount)
{
    // In 64 bits: no wrapped sum to inspect. A negative total is 0, a
    // total beyond the 32-bit range stays at its largest value.
    int64_t sum = (int64_t)mRelaxMoney[0] + amount;
    if (sum < 0)
        sum = 0;
    else if (sum > INT32_MAX)
        sum = INT32_MAX;
    mRelaxMoney[0] = (int32_t)sum;
    mDirty = true;
}

void FlipwickProfile::AddRelaxCustomer(int /*slot*/)
{
    // The counter stops at INT32_MAX instead of wrapping.
    if (mRelaxCustomers[0] < INT32_MAX)
        ++mRelaxCustomers[0];
    mDirty = true;
}

void FlipwickProfile::IncRelaxRound(int /*slot*/, int seconds)
{
    if (mRelaxRounds[0] < INT32_MAX)
        ++mRelaxRounds[0];
    // Seconds may be negative; the time is clamped to int32 in both directions.
    int64_t time = (int64_t)mRelaxTime[0] + seconds;
    mRelaxTime[0] = (int32_t)std::min<int64_t>(std::max<int64_t>(time, INT32_MIN), INT32_MAX);
    mDirty = true;
}

// ---- Statistics ---------------------------------------------------------------------

void FlipwickProfile::CountType(std::vector<int>& counts, int type)
{
    // Types or kinds outside the list are ignored.
    if (type >= 0 && type < (int)counts.size())
        ++counts[type];
}

void FlipwickProfile::IncItemsServed(Item* item)
{
    if (item == nullptr)
        return;
    mDirty = true;
    CountType(mItemsServed, item->mType);
    // A child shown with another look counts under both: a sandwich cheese shown as IT_CheeseMelt
    // counts for IT_Cheese and for IT_CheeseMelt.
    if (item->mDisplayType != item->mType)
        CountType(mItemsServed, item->mDisplayType);
    // A dish counts itself and then each of its children, recursing through nested dishes.
    if (item->IsComplex()) {
        if (ComplexItem* complex = dynamic_cast<ComplexItem*>(item)) {
            for (auto& child : complex->mItems)
                IncItemsServed(child.get());
        }
    }
}

void FlipwickProfile::IncItemsServedType(ItemType type)
{
    mDirty = true;
    CountType(mItemsServed, type);
}

int FlipwickProfile::GetItemsServed(ItemType type) const
{
    return type >= 0 && type < (int)mItemsServed.size() ? mItemsServed[type] : 0;
}

void FlipwickProfile::IncTotalCustomersServed(int kind)
{
    // Here kind is used as the list index itself, the way the getters take it with raw set. The
    // total grows on every call, even when the kind is out of range.
    CountType(mCustomersServed, kind);
    ++mTotalCustomersServed;
    mDirty = true;
}

int FlipwickProfile::GetCustomersServed(int kind, bool raw) const
{
    // Without raw, kind is a customer id, and FIRST_CUSTOMER_ID is subtracted from it to get the
    // index.
    int index = raw ? kind : kind - FIRST_CUSTOMER_ID;
    return index >= 0 && index < (int)mCustomersServed.size() ? mCustomersServed[index] : 0;
}

int FlipwickProfile::GetChallengeService5Star(int kind, bool raw) const
{
    int index = raw ? kind : kind - FIRST_CUSTOMER_ID;
    return index >= 0 && index < (int)mChallengeService5Star.size() ? mChallengeService5Star[index] : 0;
}

void FlipwickProfile::IncChallengeService5Star(int kind)
{
    if (kind >= 0 && kind < (int)mChallengeService5Star.size()) {
        ++mChallengeService5Star[kind];
        mDirty = true;
    }
}

void FlipwickProfile::IncCustomerService(int kind, int starClass)
{
    if (starClass < 0 || starClass >= NUM_STAR_CLASSES)
        return;
    auto& v = mCustomerService[starClass];
    if (kind >= 0 && kind < (int)v.size()) {
        ++v[kind];
        mDirty = true;
    }
}

int FlipwickProfile::GetCustomerService(int kind, int starClass, bool raw, bool withChallenge) const
{
    if (starClass < 0 || starClass >= NUM_STAR_CLASSES)
        return 0;
    const auto& v = mCustomerService[starClass];
    // The challenge 5-star counts are added only for the top star class.
    const bool addChallenge = withChallenge && starClass == NUM_STAR_CLASSES - 1;
    int64_t sum = 0;
    // ALL_CUSTOMER_KINDS sums every kind.
    if (kind == ALL_CUSTOMER_KINDS) {
        for (int n : v)
            sum += n;
        if (addChallenge)
            for (int n : mChallengeService5Star)
                sum += n;
    } else {
        int index = raw ? kind : kind - FIRST_CUSTOMER_ID;
        if (index >= 0 && index < (int)v.size())
            sum += v[index];
        if (addChallenge)
            sum += GetChallengeService5Star(kind, raw);
    }
    // The 64-bit sum is clamped into int32.
    return (int)std::min<int64_t>(std::max<int64_t>(sum, INT32_MIN), INT32_MAX);
}

// ---- Trophies -------------------------------------------------------------------------

bool FlipwickProfile::AwardTrophy(int n)
{
    // Returns true only for a new trophy; numbers past kMaxTrophyNumber are refused.
    if (n < 0 || n > kMaxTrophyNumber)
        return false;
    GrowTo(mTrophies, (size_t)n + 1);
    if (mTrophies[n] != 0)
        return false;
    mTrophies[n] = 1;
    return true;
}

void FlipwickProfile::RemoveTrophy(int n)
{
    if (n >= 0 && n < (int)mTrophies.size())
        mTrophies[n] = 0;
}

bool FlipwickProfile::HasTrophy(int n) const
{
    return n >= 0 && n < (int)mTrophies.size() && mTrophies[n] != 0;
}

// ---- Tutorial -------------------------------------------------------------------------

void FlipwickProfile::AddTutorialFlag(int flag)
{
    // Flags are bits ORed in, so adding one twice changes nothing, though the profile is still
    // marked dirty.
    mTutorialFlags |= flag;
    mDirty = true;
}

void FlipwickProfile::ResetTutorial()
{
    mTutorialFlags = 0;
    mNeedRightClickTut = false;
    mNoUseBBCount = 0;
}

void FlipwickProfile::SetNeedRightClickTut(bool need)
{
    if (mNeedRightClickTut == need)
        return;
    mNeedRightClickTut = need;
    mDirty = true;
}

void FlipwickProfile::SetNoUseBBCount(int count)
{
    if (mNoUseBBCount == count)
        return;
    mNoUseBBCount = count;
    mDirty = true;
}

// ---- Choices --------------------------------------------------------------------------

int FlipwickProfile::GetItemChoice(int slot) const
{
    // -1 means no choice is stored for the slot.
    return slot >= 0 && slot < (int)mItemChoices.size() ? mItemChoices[slot] : -1;
}

void FlipwickProfile::ChooseItem(int choiceId, int slot)
{
    // Slots share the level bound, so the choice list cannot grow without end.
    if (slot < 0 || slot > kMaxLevelNumber)
        return;
    // While mode choices are on, choices go to the mode's copy.
    std::vector<unsigned char>& choices = mUseModeChoices ? mModeChoices : mItemChoices;
    GrowTo(choices, (size_t)slot + 1);
    // The id is stored in one byte, so a value over 255 keeps only its low byte.
    choices[slot] = (unsigned char)choiceId;
    // The level's own copy is not stored: writing it leaves a pending save
    // of other changes as it is.
    if (!mUseModeChoices)
        mDirty = true;
}

void FlipwickProfile::CopyItemChooseToMode(int n)
{
    // Copies the first n choices, or as many as exist; a negative n copies none. From then on,
    // ChooseItem writes to the copy.
    size_t count = n < 0 ? 0 : std::min((size_t)n, mItemChoices.size());
    mModeChoices.assign(mItemChoices.begin(), mItemChoices.begin() + (long)count);
    mUseModeChoices = true;
}

// ---- Jukebox ----------------------------------------------------------------------------

void FlipwickProfile::SetShuffleSongs(bool shuffle)
{
    if (mShuffleSongs == shuffle)
        return;
    mShuffleSongs = shuffle;
    mDirty = true;
}

bool FlipwickProfile::SetJukeboxExclude(int song, bool exclude)
{
    // The profile is marked dirty only when Insert or Erase reports a change.
    bool changed = exclude ? mJukeboxExclude.Insert(song) : mJukeboxExclude.Erase(song);
    if (changed)
        mDirty = true;
    return changed;
}

void FlipwickProfile::ClearModeState()
{
    mModeStateA[0] = mModeStateA[1] = 0;
    mModeStateByte1 = 0;
    mModeStateB = 0;
    // mModeStateC starts at -1; all other mode state starts at 0.
    mModeStateC = -1;
    std::fill(std::begin(mModeStateD), std::end(mModeStateD), 0);
    std::fill(std::begin(mModeStateE), std::end(mModeStateE), 0);
    std::fill(std::begin(mModeStateF), std::end(mModeStateF), 0);
    mModeStateByte2 = 0;
}

// ---- Debug --------------------------------------------------------------------------------

void FlipwickProfile::DebugSetLevelService(int level, float rating)
{
    if (!LevelInRange(level))
        return;
    auto& v = CurStory().mLevelService;
    GrowTo(v, (size_t)level + 1);
    // Unlike SetLevelService, this writes the rating even when it is lower, and it leaves mDirty
    // unset.
    v[level] = rating;
}

void FlipwickProfile::DebugReset(bool full)
{
    mDirty = true;
    if (full) {
        Reset();
        return;
    }
    // A partial reset clears each story's current level, money and per-level lists, plus the item
    // choices and tutorial state. It keeps mMaxLevel, mMaxMoneyTotal, mStoryId and the statistics.
    mPlayLevel = -1;
    for (StoryInfo& story : mStories) {
        story.mCurMaxLevel = 0;
        story.mTipMeterFullLevel = -1;
        story.mMoneyTotal = 0;
        story.mLevelMoney.clear();
        story.mLevelService.clear();
        story.mGotExpert.clear();
    }
    mItemChoices.clear();
    mTutorialFlags = 0;
    mNeedRightClickTut = false;
    mNoUseBBCount = 0;
    mFlag3 = mFlag4 = mFlag5 = false;
}

} // namespace Plix
