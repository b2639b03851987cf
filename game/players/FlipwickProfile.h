// The game's player record: story progress in two story records (normal and
// expert), challenge best scores, relax totals, counts of items and customers
// served and of customer service by star class, menu-item choices, tutorial
// flags, jukebox settings and the last mode-screen choices. Trophies are
// worked out again from the statistics and are not stored.
//
// The details file (after the long version 109 that Profile writes; versions
// 102 to 109 are read): two story records, eight challenge/relax slots, the
// choices, eight flag bits, an always-empty bit vector, the statistics, the
// tutorial counters, then by version the jukebox set, the mode meal and slot
// and an extra counter.
#pragma once

#include "game/players/Profile.h"
#include "framework/foundation/RefCount.h"
#include "game/items/ItemType.h"

#include <cstdint>
#include <vector>

namespace Plix {

class DataSync;
class Item;

class FlipwickProfile : public Profile {
public:
    enum {
        CUR_VERSION = 109,
        MIN_VERSION = 102,
        NUM_SLOTS = 8,
        NUM_CUSTOMER_KINDS = 21,
        NUM_STAR_CLASSES = 6,
        LAST_LEVEL = 119,
        ALL_CUSTOMER_KINDS = -1000,
        FIRST_CUSTOMER_ID = 311,
    };

    struct StoryInfo {
        int32_t mStoryId = 0;
        int32_t mMaxLevel = 0;
        int32_t mCurMaxLevel = 0;
        int32_t mMoneyTotal = 0;
        int32_t mMaxMoneyTotal = 0;
        int32_t mTipMeterFullLevel = -1;
        bool mCompleted = false;
        bool mShowStory = false;
        std::vector<int> mLevelMoney;
        std::vector<float> mLevelService;
        std::vector<char> mGotExpert;

        void Reset();
        void SyncState(DataSync& sync);
        void SetCurMaxLevel(int level);
        void ResetProgressToLevel(int level);
    };

    StoryInfo mStories[2];
    int mStoryIndex;
    int mPlayLevel;
    bool mUseModeChoices;
    bool mFlag1, mFlag2, mFlag3, mFlag4, mFlag5;
    bool mNeedRightClickTut;
    int32_t mNoUseBBCount;
    int32_t mTutorialFlags;
    int32_t mBestChallengeScore[NUM_SLOTS];
    int32_t mRelaxCustomers[NUM_SLOTS];
    int32_t mRelaxMoney[NUM_SLOTS];
    int32_t mRelaxRounds[NUM_SLOTS];
    int32_t mRelaxTime[NUM_SLOTS];
    int32_t mModeSlot; // 0..7
    int32_t mModeMeal; // 0..2, 3 rotating
    bool mModeAllItems;
    std::vector<int> mItemsServed;                       // per item type
    std::vector<int> mCustomerService[NUM_STAR_CLASSES]; // per star class, per customer kind
    std::vector<int> mChallengeService5Star;             // per customer kind
    std::vector<int> mCustomersServed;                   // per customer kind
    int32_t mTotalCustomersServed;
    std::vector<unsigned char> mItemChoices;
    std::vector<unsigned char> mModeChoices; // not stored
    std::vector<char> mTrophies;             // not stored
    VectorSet<int> mJukeboxExclude;
    bool mShuffleSongs;
    int32_t mExtraCount;

    // Run-time mode state, not stored.
    int mPlaySlot;
    int mPlayMeal;
    bool mPlayAllItems;
    int mPlayRound;
    int mModeStateA[2];
    char mModeStateByte1;
    int mModeStateB;
    int mModeStateC;
    int mModeStateD[4];
    int mModeStateE[4];
    int mModeStateF[3];
    char mModeStateByte2;

public:
    FlipwickProfile();
    ~FlipwickProfile() override;

    static Profile* Factory() { return new FlipwickProfile(); }

    void Reset() override;
    void SyncDetails(DataSync& sync) override;
    int GetCurVersion() override { return CUR_VERSION; }
    int GetMinVersion() override { return MIN_VERSION; }

    // ---- Progress of the current story record ----
    StoryInfo& CurStory() { return mStories[mStoryIndex == 1 ? 1 : 0]; }
    const StoryInfo& CurStory() const { return mStories[mStoryIndex == 1 ? 1 : 0]; }
    int GetStoryId() const { return CurStory().mStoryId; }
    int GetMaxLevel() const { return CurStory().mMaxLevel; }
    int GetCurMaxLevel() const { return CurStory().mCurMaxLevel; }
    int GetMoneyTotal() const { return CurStory().mMoneyTotal; }
    int GetMaxMoneyTotal() const { return CurStory().mMaxMoneyTotal; }
    int GetTipMeterFullLevel() const { return CurStory().mTipMeterFullLevel; }
    bool GameCompleted() const { return CurStory().mCompleted; }
    bool GetShowStory() const { return CurStory().mShowStory; }
    void SetCurMaxLevel(int level);
    void SetTipMeterFullLevel(int level);
    void SetShowStory(bool show);
    bool IsOnMaxLevel() const;
    int GetLevelMoney(int level) const;
    float GetLevelService(int level) const;
    bool GotExpert(int level) const;
    int GetMoneyTotalUpTo(int level) const;
    float GetTotalAverageService() const;
    int SetLevelMoney(int level, int money);
    void SetLevelService(int level, float rating);
    void SetGotExpert(int level);
    void ResetProgressToPlayLevel();

    // ---- Challenge and relax ----
    int GetBestChallengeScore(int level) const;
    bool CheckChallengeScore(int level, int score);
    void AddRelaxMoney(int slot, int amount);
    void AddRelaxCustomer(int slot);
    void IncRelaxRound(int slot, int seconds);
    int GetRelaxMoney(int /*slot*/) const { return mRelaxMoney[0]; }
    int GetTotalRelaxMoney() const { return mRelaxMoney[0]; }
    int GetRelaxCustomers(int /*slot*/) const { return mRelaxCustomers[0]; }
    int GetTotalRelaxCustomers() const { return mRelaxCustomers[0]; }
    int GetRelaxRound(int /*slot*/) const { return mRelaxRounds[0]; }
    int GetRelaxTime(int /*slot*/) const { return mRelaxTime[0]; }
    int GetTotalRelaxTime() const { return mRelaxTime[0]; }

    // ---- Statistics ----
    void IncItemsServed(Item* item);
    void IncItemsServedType(ItemType type);
    int GetItemsServed(ItemType type) const;
    void IncTotalCustomersServed(int kind);
    int GetCustomersServed(int kind, bool raw) const;
    int GetChallengeService5Star(int kind, bool raw) const;
    void IncChallengeService5Star(int kind);
    void IncCustomerService(int kind, int starClass);
    int GetCustomerService(int kind, int starClass, bool raw, bool withChallenge) const;

    // ---- Trophies (not stored, never dirtying) ----
    bool AwardTrophy(int n);
    void RemoveTrophy(int n);
    bool HasTrophy(int n) const;

    // ---- Tutorial ----
    bool HasDoneTutorial(int flag) const { return (mTutorialFlags & flag) != 0; }
    void AddTutorialFlag(int flag);
    void ResetTutorial();
    void SetNeedRightClickTut(bool need);
    void SetNoUseBBCount(int count);

    // ---- Menu-item choices ----
    int GetItemChoice(int slot) const;
    void ChooseItem(int choiceId, int slot);
    void CopyItemChooseToMode(int n);
    void ClearItemChoose() { mItemChoices.clear(); }

    // ---- Jukebox ----
    void SetShuffleSongs(bool shuffle);
    bool SetJukeboxExclude(int song, bool exclude);

    void ClearModeState();

    // ---- Debug ----
    void DebugSetLevelService(int level, float rating);
    void DebugReset(bool full);

private:
    void ClampReadValues();
    static void CountType(std::vector<int>& counts, int type);
};

} // namespace Plix
