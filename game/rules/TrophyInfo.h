// One trophy a player can win: its texts and tuning come from its own
// string-table entry, its rule from its category. Held through SmartPtr by
// TrophyMgr.
#pragma once

#include "framework/foundation/RefCount.h"
#include "game/items/ItemType.h"

#include <memory>
#include <string>

namespace Plix {

class Image;

// Which rule tests a trophy; 0 and 10 to 17 are never won.
enum TrophyCat {
    TROPHY_CAT_NONE = 0,
    TROPHY_CAT_CHALLENGE_MEDAL = 1,
    TROPHY_CAT_RELAX_GOLD = 2,
    TROPHY_CAT_EXPERT_RESTAURANT = 3,
    TROPHY_CAT_SERVICE_RESTAURANT = 4,
    TROPHY_CAT_ALL_CHALLENGE_MEDALS = 5,
    TROPHY_CAT_ALL_RELAX_MEDALS = 6,
    TROPHY_CAT_ALL_MEDALS = 7,
    TROPHY_CAT_CUSTOMER_SERVICE = 8,
    TROPHY_CAT_ITEMS_SERVED = 9,
    TROPHY_CAT_PERFECT_LEVELS = 18,
    TROPHY_CAT_TOTAL_CUSTOMERS = 19,
    TROPHY_CAT_STORY_MONEY = 20,
    TROPHY_CAT_GAME_COMPLETED = 21,
};

enum TrophyColor { TROPHY_GOLD = 0, TROPHY_SILVER = 1, TROPHY_BRONZE = 2, TROPHY_COLOR_UNSET = 3 };

class TrophyInfo : public RefCount {
public:
    int id = 0;        // place in the list; the trophy number in the profile
    int nameStrId = 0; // the description is the next string id
    int priority = 0;  // newly won trophies are shown highest first
    int mode = -1;     // game mode (0 adventure, 1 challenge), -1 all
    int storyIndex = 0;
    bool completed = false;
    ItemType firstType = IT_None;
    ItemType lastType = IT_None;
    ItemType firstType2 = IT_None;
    ItemType lastType2 = IT_None;
    TrophyCat category = TROPHY_CAT_NONE;
    int param = -1; // ordinal in its block, or the customer kind (311 + image, -1000 all)
    int count = 0;  // the threshold
    int shape = 0;  // trophy picture 1..7
    TrophyColor color = TROPHY_COLOR_UNSET;
    int flair = 0; // bit set of decorations
    int trophyHeight = 0;
    std::string name;
    std::string description;
    std::string progress;
    std::string progress2;
    std::string nounOne;
    std::string nounMany;
    std::unique_ptr<Image> image; // made on demand

    TrophyInfo();
    ~TrophyInfo() override;
};

} // namespace Plix
