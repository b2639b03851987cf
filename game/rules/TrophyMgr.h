// The trophies a player can win and the relax-mode badges. The list is
// built in code whenever the string table is loaded: every trophy takes its
// texts and tuning values (threshold, colour, shape, flair, item types,
// customer kind) from its own string entry. Which trophies a player holds is
// not stored: each check works them out again from the profile's statistics,
// awarding and revoking as it goes.
#pragma once

#include "framework/foundation/Point.h"
#include "framework/foundation/RefCount.h"
#include "game/rules/RelaxBadgeInfo.h"
#include "game/rules/TrophyInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Plix {

class FlipwickProfile;
class Image;
class PlixAppBase;
class ResourceManager;
class TrophyLevelInfo;

class TrophyMgr {
public:
    enum {
        NUM_TROPHIES = 120,
        NUM_RELAX_BADGES = 20,
        FIRST_SET_IMAGE = 813, // trophy shapes 813..819, badges 820..829, flairs 830..840
        NUM_SET_IMAGES = 28,
        CHALLENGE_STAGE = 12,
        RELAX_STAGE = 13,
    };

    PlixAppBase* mApp;           // not owned; its resource manager gives the pictures
    TrophyLevelInfo* mLevels;    // not owned; may be null (no level: no medal)
    ResourceManager* mResources; // not owned; when set, used in place of the application's
    int challengeFirstLevel;
    int relaxFirstLevel;
    std::string errorText;
    std::vector<SmartPtr<TrophyInfo>> trophies;
    std::vector<SmartPtr<TrophyInfo>> newTrophies;
    std::unique_ptr<Image> silverImages[NUM_SET_IMAGES];
    std::unique_ptr<Image> bronzeImages[NUM_SET_IMAGES];
    std::vector<std::unique_ptr<Image>> blankImages; // stand-ins for pictures that could not be loaded
    std::vector<SmartPtr<RelaxBadgeInfo>> relaxBadges;

    // Build cursor.
    TrophyCat curCategory;
    int nextStrId;
    int ordinal;
    int defaultCount;
    int curMode;
    int curPriority;
    int curStoryIndex;

public:
    TrophyMgr(PlixAppBase* app, TrophyLevelInfo* levels);
    virtual ~TrophyMgr();
    TrophyMgr(const TrophyMgr&) = delete;
    TrophyMgr& operator=(const TrophyMgr&) = delete;

    // Builds the badges and the 120 trophies from the string table; false
    // with errorText set when an entry is bad (the trophies before it stay).
    bool InitTrophies();
    // Adds one trophy at the build cursor; category 0 takes the cursor's.
    TrophyInfo* InitTrophy(int shape, TrophyColor color, int unused, TrophyCat category);
    // Tests every trophy of the mode (-1 all) against the profile; the
    // trophies won by a check of a given mode land in newTrophies.
    void CheckTrophies(FlipwickProfile* profile, int mode, bool sample);
    bool CheckTrophy(TrophyInfo* trophy, FlipwickProfile* profile);
    void SortNewTrophies();

    TrophyInfo* GetTrophyByIndex(int index, bool makeImage);
    int GetNumTrophies() const { return (int)trophies.size(); }
    int GetNumTrophiesCompleted() const;
    bool AllComplete() const;
    // Pages of eight, at least one.
    int GetNumPages() const;

    Image* CreateTrophyImage(TrophyInfo* trophy);
    void CheckCreateTrophyImage(TrophyInfo* trophy);
    // The picture of a resource id in a colour (silver and bronze made once
    // from the gold one); a blank 10 x 10 picture when it cannot be loaded.
    Image* GetTrophyImage(int imageId, TrophyColor color);
    // The flair picture of one flair bit and its place relative to the
    // trophy picture; layer -1 behind only, 1 front only, 0 both.
    Image* GetTrophyFlairPosAndImage(TrophyInfo* trophy, int flairBit, TPoint<int>& pos, int layer);
    void DeleteTrophyImages();

    // ---- Relax badges ----
    void InitRelaxBadges();
    RelaxBadgeInfo* GetRelaxBadge(int score);
    int GetNextRelaxBadgeScore(int score, int* lowerScore);
    void CreateRelaxBadgeImage(RelaxBadgeInfo* badge, int index);

    // The flair bit of a name (any case), 0 for an unknown one.
    static int GetFlairByName(const std::string& name);

private:
    void SetUpCustomerService(TrophyInfo* trophy);
    void SetUpItemsServed(TrophyInfo* trophy);
    ItemType ReadItemType(TrophyInfo* trophy, const char* param, bool required);
    [[noreturn]] void Fail(TrophyInfo* trophy, const std::string& message);
    int MedalOf(int level, int score);
};

} // namespace Plix
