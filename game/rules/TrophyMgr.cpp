/*
 * Builds the trophy list from the fixed block table and from each trophy's string-table entry,
 * tests every trophy against a FlipwickProfile, and draws the trophy and relax-badge pictures.
 * InitTrophies must run first, because it fills both the trophy list and the relax badges that
 * CheckTrophies, the lookups and the picture calls read. CheckTrophies refreshes the challenge and
 * relax start levels from the TrophyLevelInfo before CheckTrophy uses them. It then awards or
 * removes trophies on the profile and collects the newly won ones in a sorted list. Pictures are
 * made on demand and cached on the trophies, in the silver and bronze variant arrays and in the
 * blank-image list; DeleteTrophyImages frees all of them.
 */
#include "game/rules/TrophyMgr.h"

#include "game/players/FlipwickProfile.h"
#include "game/players/GameStrings.h"
#include "framework/app/PlixAppBase.h"
#include "game/effects/UiFunctions.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Localizer.h"
#include "framework/foundation/UvoException.h"
#include "framework/graphics/Color.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/WidgetHelpers.h"
#include "framework/graphics/MemoryImage.h"
#include "game/items/GameHelpers.h"
#include "game/items/ItemCatalogue.h"
#include "game/resources/ResourceTables.h"
#include "game/resources/Resources.h"
#include "game/rules/EvalCustomerImage.h"
#include "game/rules/TrophyLevelInfo.h"

#include <algorithm>

namespace Plix {

namespace {

// A run of consecutive trophies that share a category, mode, priority, story and default
// threshold. Each trophy takes two string ids, its name and then its description, and items-served
// trophies take two more.
struct TrophyBlock {
    int firstStrId; // -1: the ids go on from the block before
    TrophyCat category;
    int mode;
    int priority;
    int storyIndex;
    // The threshold used when the trophy's entry has no count parameter. For challenge medals it
    // is the lowest medal needed: 1 for silver, 2 for gold.
    int defaultCount;
    const char* trophies; // shape and colour (G, S, B) of each trophy
};

// InitTrophies walks these blocks in order, so a trophy's id is its position across all blocks.
// Example of ids carrying on: the block at 793 holds one trophy, so the story-money block after it
// starts at 795, its six trophies use 795 to 805, and the completed-game trophy gets 807.
const TrophyBlock kBlocks[] = {
    {777, TROPHY_CAT_TOTAL_CUSTOMERS, -1, 0, 0, 0, "3B 3B 3B 3S 3S 3S 3G 3G"},
    {793, TROPHY_CAT_PERFECT_LEVELS, 0, 0, 0, 0, "5B"},
    {-1, TROPHY_CAT_STORY_MONEY, 0, 0, 0, 0, "2B 4S 3S 2G 3G 1G"},
    {-1, TROPHY_CAT_GAME_COMPLETED, 0, 100, 0, 0, "1G"},
    {809, TROPHY_CAT_CUSTOMER_SERVICE, -1, 0, 0, 0, "4S 1G 5S 2G 3G 3S 4G 2S"},
    {825, TROPHY_CAT_CUSTOMER_SERVICE, -1, 0, 0, 0, "1B 2S 3S 4G 5G 4S 3S 2G"},
    {841, TROPHY_CAT_CUSTOMER_SERVICE, -1, 0, 0, 0, "1S 3S 2G 5G 4G 1G 2G 3G"},
    {857, TROPHY_CAT_ITEMS_SERVED, -1, 0, 0, 0, "2B 3B 4B 5S 4S 1S 2G 3G"},
    {889, TROPHY_CAT_ITEMS_SERVED, -1, 0, 0, 0, "5B 4B 3B 2S 3S 2S 1G 4G"},
    {921, TROPHY_CAT_ITEMS_SERVED, -1, 0, 0, 0, "1B 2B 3B 4S 2S 3S 4G 5G"},
    {953, TROPHY_CAT_EXPERT_RESTAURANT, 0, 10, 0, 0, "5B 4B 1B 5S 4S 1S 4G 1G"},
    {969, TROPHY_CAT_SERVICE_RESTAURANT, 0, 20, 0, 0, "3B 4B 3S 4S 4S 4G 3G 4G"},
    {985, TROPHY_CAT_CHALLENGE_MEDAL, 1, 30, 0, 1, "3S 5S 3S 5S 3S 5S 3S 5S"},
    {1001, TROPHY_CAT_CHALLENGE_MEDAL, 1, 30, 0, 2, "3G 5G 3G 5G 3G 5G 3G 5G"},
    {1017, TROPHY_CAT_PERFECT_LEVELS, 0, 0, 1, 0, "5G"},
    {-1, TROPHY_CAT_STORY_MONEY, 0, 0, 1, 0, "2G 4G 3G 2G 3G 1G"},
    {-1, TROPHY_CAT_GAME_COMPLETED, 0, 100, 1, 0, "1G"},
    {1033, TROPHY_CAT_EXPERT_RESTAURANT, 0, 10, 1, 0, "5S 4S 1S 5S 4G 1G 4G 1G"},
    {1049, TROPHY_CAT_SERVICE_RESTAURANT, 0, 20, 1, 0, "3G 4G 3G 4G 4G 4G 3G 4G"},
};

// The look of a customer-service trophy for one customer kind.
struct KindLook {
    TrophyColor color;
    int nounOne;
};

// Indexed by the kind that GetCustomerImageByName returns, for kinds below 21. Each entry gives
// the trophy colour and the string id of the singular noun; the plural noun is the next id.
const KindLook kKindLooks[21] = {
    {TROPHY_GOLD, 775},   {TROPHY_SILVER, 737}, {TROPHY_GOLD, 751},   {TROPHY_SILVER, 755}, {TROPHY_SILVER, 747},
    {TROPHY_SILVER, 749}, {TROPHY_SILVER, 767}, {TROPHY_SILVER, 759}, {TROPHY_GOLD, 753},   {TROPHY_BRONZE, 735},
    {TROPHY_SILVER, 757}, {TROPHY_SILVER, 763}, {TROPHY_SILVER, 761}, {TROPHY_GOLD, 771},   {TROPHY_SILVER, 769},
    {TROPHY_BRONZE, 739}, {TROPHY_SILVER, 741}, {TROPHY_SILVER, 743}, {TROPHY_SILVER, 765}, {TROPHY_GOLD, 773},
    {TROPHY_SILVER, 745},
};

// A decoration drawn around a trophy cup. It holds its name as written in the flair parameter, its
// bit in TrophyInfo::flair, whether it is drawn in front of the cup, and its picture id.
struct Flair {
    const char* name;
    int bit;
    bool front;
    int imageId;
};

const Flair kFlairs[] = {
    {"Laurel", 1, false, 837},     {"ButterflyWings", 2, false, 834}, {"Ring", 4, false, 839},
    {"Horseshoe", 8, false, 836},  {"BirdWings", 16, false, 832},     {"BirdWingsWide", 32, false, 833},
    {"BigRibbon", 64, false, 830}, {"Ribbon", 128, false, 838},       {"BigStar", 256, true, 831},
    {"Crown", 512, true, 835},     {"ThreeStars", 1024, true, 840},
};
const int kNumFlairs = (int)(sizeof(kFlairs) / sizeof(kFlairs[0]));

// Offsets of each flair (in the order above) for trophy shapes 1 to 7.
const int kFlairOffsets[7][11][2] = {
    {{-7, 13}, {-3, 41}, {11, 10}, {7, 3}, {-2, -6}, {-8, 2}, {-18, 27}, {-6, 20}, {20, -5}, {37, 4}, {11, -2}},
    {{-17, 18}, {-13, 46}, {1, 15}, {-3, 8}, {-12, -1}, {-18, 7}, {-28, 32}, {-16, 25}, {10, 0}, {27, 9}, {1, 3}},
    {{-14, 31}, {-10, 59}, {4, 28}, {0, 21}, {-9, 12}, {-15, 20}, {-25, 45}, {-13, 38}, {13, 13}, {30, 22}, {4, 16}},
    {{-34, 16}, {-30, 44}, {-16, 13}, {-20, 6}, {-29, -3}, {-35, 5}, {-45, 30}, {-33, 23}, {-7, -2}, {10, 7}, {-16, 1}},
    {{-22, 31}, {-18, 59}, {-4, 28}, {-8, 21}, {-17, 12}, {-23, 20}, {-33, 45}, {-21, 38}, {5, 13}, {22, 22}, {-4, 16}},
    {{-3, 20}, {1, 48}, {15, 17}, {11, 10}, {2, 1}, {-4, 9}, {-14, 34}, {-2, 27}, {24, 2}, {41, 11}, {15, 5}},
    {{-26, 19}, {-22, 47}, {-8, 16}, {-12, 9}, {-21, 0}, {-27, 8}, {-37, 33}, {-25, 26}, {1, 1}, {18, 10}, {-8, 4}},
};

// The money needed for each relax badge, in ascending order; GetRelaxBadge and
// GetNextRelaxBadgeScore rely on that order. Badge 0, at zero money, is the text award.
const int kRelaxThresholds[TrophyMgr::NUM_RELAX_BADGES] = {
    0,     500,    1000,   2500,   5000,   7500,   10000,  15000,  30000,   50000,
    75000, 100000, 150000, 200000, 275000, 375000, 500000, 750000, 1000000, 10000000,
};

// Strips spaces, tabs and line ends from both ends of the string. An all-blank input gives an
// empty string, and an empty word ends the flair-list parse.
std::string TrimBlanks(const std::string& s)
{
    size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    size_t last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

const int kFiveStars = 5;

} // namespace

// The start levels stay -1 until CheckTrophies asks the level info for them. The cur fields,
// ordinal and nextStrId are working state for InitTrophies.
TrophyMgr::TrophyMgr(PlixAppBase* app, TrophyLevelInfo* levels)
    : mApp(app), mLevels(levels), mResources(nullptr), challengeFirstLevel(-1), relaxFirstLevel(-1),
      curCategory(TROPHY_CAT_NONE), nextStrId(0), ordinal(0), defaultCount(0), curMode(-1), curPriority(0),
      curStoryIndex(0)
{}

TrophyMgr::~TrophyMgr()
{
    DeleteTrophyImages();
}

// Matches the name against the flair table, ignoring case. It returns 0 for an unknown name, and
// InitTrophy treats that as an error because no flair uses bit 0.
int TrophyMgr::GetFlairByName(const std::string& name)
{
    for (const Flair& flair : kFlairs)
        if (stricmp(flair.name, name.c_str()) == 0)
            return flair.bit;
    return 0;
}

void TrophyMgr::Fail(TrophyInfo* trophy, const std::string& message)
{
    // Throws, so nothing after a Fail call runs. InitTrophies catches the exception and keeps its
    // text in errorText.
    ThrowUvoException("TrophyMgr: %s - %s", StrGetStrName(trophy->nameStrId).c_str(), message.c_str());
}

bool TrophyMgr::InitTrophies()
{
    // The badges are rebuilt first, so they exist even when a trophy entry fails further down.
    InitRelaxBadges();
    errorText.clear();
    // Ids restart at 0 after this clear, because InitTrophy takes each id from the list size.
    trophies.clear();
    newTrophies.clear();
    try {
        // Each block resets the ordinal, so param counts from 0 within a block. A negative
        // firstStrId leaves nextStrId where the previous block stopped.
        for (const TrophyBlock& block : kBlocks) {
            curCategory = block.category;
            curMode = block.mode;
            curPriority = block.priority;
            curStoryIndex = block.storyIndex;
            ordinal = 0;
            defaultCount = block.defaultCount;
            if (block.firstStrId >= 0)
                nextStrId = block.firstStrId;
            // Each trophy is written as a digit from 1 to 7 followed by a colour letter, and every
            // other character is skipped. Any letter other than G or S gives bronze.
            for (const char* p = block.trophies; *p != 0; ++p) {
                if (*p < '1' || *p > '7')
                    continue;
                int shape = *p - '0';
                ++p;
                TrophyColor color = *p == 'G' ? TROPHY_GOLD : *p == 'S' ? TROPHY_SILVER : TROPHY_BRONZE;
                InitTrophy(shape, color, 0, TROPHY_CAT_NONE);
            }
        }
    } catch (const UvoException& e) {
        // Trophies built before the failing one stay in the list.
        errorText = e.what();
        return false;
    }
    return true;
}

TrophyInfo* TrophyMgr::InitTrophy(int shape, TrophyColor color, int /*unused*/, TrophyCat category)
{
    // The trophy's string ids begin at nextStrId, which moves on by two here; SetUpItemsServed
    // moves it on by two more for items-served trophies.
    SmartPtr<TrophyInfo> trophy(new TrophyInfo());
    trophy->nameStrId = nextStrId;
    nextStrId += 2;
    trophy->id = (int)trophies.size();
    trophy->shape = shape;
    trophy->category = category == TROPHY_CAT_NONE ? curCategory : category;
    // param is the trophy's ordinal within its block; customer-service trophies later overwrite it
    // with a customer id.
    trophy->param = ordinal++;
    // A count parameter in the trophy's entry overrides the block default.
    trophy->count = StrGetIntByName(trophy->nameStrId, "count", defaultCount);
    trophy->mode = curMode;
    trophy->priority = curPriority;
    // Clamped so that storyIndex is always 0 or 1.
    trophy->storyIndex = std::min(std::max(curStoryIndex, 0), 1);

    const std::string& name = StrLookup(trophy->nameStrId);
    const std::string& description = StrLookup(trophy->nameStrId + 1);
    // If either the name or the description holds %s, both are formatted with the count in
    // comma-grouped form, so a text can show its threshold.
    if (name.find("%s") == std::string::npos && description.find("%s") == std::string::npos) {
        trophy->name = name;
        trophy->description = description;
    } else {
        trophy->name = StrSubComma(trophy->nameStrId, trophy->count);
        trophy->description = StrSubComma(trophy->nameStrId + 1, trophy->count);
    }

    if (trophy->category == TROPHY_CAT_CUSTOMER_SERVICE)
        SetUpCustomerService(trophy.get());
    else if (trophy->category == TROPHY_CAT_ITEMS_SERVED)
        SetUpItemsServed(trophy.get());

    // Entry parameters override the block. A color of 1 to 3 maps to gold, silver or bronze, and a
    // trophy value of 1 to 7 replaces the shape; other values are ignored. A colour set by
    // SetUpCustomerService also takes precedence over the block letter, which is applied only at
    // the end.
    int colorParam = StrGetIntByName(trophy->nameStrId, "color", -1);
    if (colorParam >= 1 && colorParam <= 3)
        trophy->color = (TrophyColor)(colorParam - 1);
    int shapeParam = StrGetIntByName(trophy->nameStrId, "trophy", -1);
    if (shapeParam >= 1 && shapeParam <= 7)
        trophy->shape = shapeParam;
    // flair is a comma-separated list of names; for example "Laurel, Crown" gives 1 | 512 = 513.
    // An empty word stops the parse, so nothing after two commas in a row is read. An unknown name
    // throws.
    std::string flairs = StrGetParamByName(trophy->nameStrId, "flair");
    if (!flairs.empty()) {
        size_t start = 0;
        for (;;) {
            size_t comma = flairs.find(',', start);
            std::string word =
                TrimBlanks(flairs.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (word.empty())
                break;
            int bit = GetFlairByName(word);
            if (bit == 0)
                Fail(trophy.get(), "Unknown flair: " + word);
            trophy->flair |= bit;
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    if (trophy->color == TROPHY_COLOR_UNSET)
        trophy->color = color;
    trophies.push_back(trophy);
    return trophy.get();
}

void TrophyMgr::SetUpCustomerService(TrophyInfo* trophy)
{
    // "All" selects the profile's all-kinds id and the generic customer nouns. Any other value
    // must name a known customer picture.
    std::string type = StrGetParamByName(trophy->nameStrId, "type");
    if (type.empty())
        Fail(trophy, "Missing Type");
    if (stricmp(type.c_str(), "All") == 0) {
        trophy->param = FlipwickProfile::ALL_CUSTOMER_KINDS;
        trophy->nounOne = StrLookup(731);
        trophy->nounMany = StrLookup(732);
        return;
    }
    int kind = GetCustomerImageByName(type);
    if (kind < 0)
        Fail(trophy, "Invalid Customer Type");
    // The customer id is the kind offset from FIRST_CUSTOMER_ID. Kinds of 21 and above keep the
    // block colour and get no nouns.
    trophy->param = FlipwickProfile::FIRST_CUSTOMER_ID + kind;
    if (kind < 21) {
        trophy->color = kKindLooks[kind].color;
        trophy->nounOne = StrLookup(kKindLooks[kind].nounOne);
        trophy->nounMany = StrLookup(kKindLooks[kind].nounOne + 1);
    }
}

ItemType TrophyMgr::ReadItemType(TrophyInfo* trophy, const char* param, bool required)
{
    // A blank parameter gives IT_None, which is an error only when the type is required. A name
    // that maps to IT_None throws.
    std::string name = StrGetParamByName(trophy->nameStrId, param);
    if (name.empty()) {
        if (required)
            Fail(trophy, "Missing first type");
        return IT_None;
    }
    ItemType type = GetItemTypeByName(name);
    if (type == IT_None)
        Fail(trophy, "Invalid Type: " + name);
    return type;
}

void TrophyMgr::SetUpItemsServed(TrophyInfo* trophy)
{
    // Skips the two string ids after the description; CheckTrophy reads them as the served item's
    // noun for one and for many. For example, the block at 857 has eight trophies using four ids
    // each, so the next block starts at 889.
    nextStrId += 2;
    trophy->firstType = ReadItemType(trophy, "first", true);
    trophy->lastType = ReadItemType(trophy, "last", false);
    trophy->firstType2 = ReadItemType(trophy, "first2", false);
    trophy->lastType2 = ReadItemType(trophy, "last2", false);
}

// ---- Checking ---------------------------------------------------------------------------

int TrophyMgr::MedalOf(int level, int score)
{
    // A negative level, for example when no stage was found, gives no medal without asking the
    // level info.
    if (mLevels == nullptr || level < 0)
        return -1;
    return mLevels->GetMedalForScore(level, score);
}

void TrophyMgr::CheckTrophies(FlipwickProfile* profile, int mode, bool sample)
{
    if (profile == nullptr)
        return;
    newTrophies.clear();
    // The stage start levels are fetched again on every check, because CheckTrophy adds trophy
    // ordinals to them.
    challengeFirstLevel = mLevels != nullptr ? mLevels->GetStageFirstLevel(CHALLENGE_STAGE) : -1;
    relaxFirstLevel = mLevels != nullptr ? mLevels->GetStageFirstLevel(RELAX_STAGE) : -1;
    // Sample mode only puts the fixed entries 42 and 43, where they exist, into newTrophies for
    // display. It neither reads nor changes the profile's trophies, and it skips sorting.
    if (sample) {
        for (int n : {42, 43})
            if (n < (int)trophies.size())
                newTrophies.push_back(trophies[n]);
        return;
    }
    const int savedStory = profile->mStoryIndex;
    for (auto& trophy : trophies) {
        // Mode -1 checks every trophy, otherwise trophies of a different specific mode are
        // skipped. In mode 0, adventure trophies belonging to the other story are skipped too.
        if (mode != -1 && trophy->mode != -1 && trophy->mode != mode)
            continue;
        if (mode == 0 && trophy->mode == 0 && trophy->storyIndex != savedStory)
            continue;
        // The profile's story is switched to the trophy's own, so that profile queries answer for
        // that story; it is restored after the loop.
        profile->mStoryIndex = trophy->storyIndex;
        const bool held = profile->HasTrophy(trophy->id);
        trophy->completed = held;
        // A trophy that is met is awarded if it was not already held, and it is reported as new
        // only when the call names a specific mode. A trophy that was held but is no longer met is
        // taken back from the profile.
        if (CheckTrophy(trophy.get(), profile)) {
            trophy->completed = true;
            if (!held) {
                profile->AwardTrophy(trophy->id);
                if (mode != -1)
                    newTrophies.push_back(trophy);
            }
        } else if (trophy->completed) {
            trophy->completed = false;
            profile->RemoveTrophy(trophy->id);
        }
    }
    profile->mStoryIndex = savedStory;
    SortNewTrophies();
}

bool TrophyMgr::CheckTrophy(TrophyInfo* trophy, FlipwickProfile* p)
{
    // The progress texts are rebuilt on every check; categories that set no progress leave them
    // empty.
    trophy->progress.clear();
    trophy->progress2.clear();
    // When there is no medal, a fixed string is shown in place of a medal name.
    auto medalText = [](int medal) { return medal >= 0 ? GetMedalName(medal) : StrLookup(609); };
    switch (trophy->category) {
    case TROPHY_CAT_CHALLENGE_MEDAL: {
        // param is the 0-based challenge ordinal, giving level challengeFirstLevel + param, while
        // the profile's best-score lookup is 1-based. count holds the lowest medal that passes, so
        // count 2 passes only on gold.
        int medal = challengeFirstLevel < 0
                        ? -1
                        : MedalOf(challengeFirstLevel + trophy->param, p->GetBestChallengeScore(trophy->param + 1));
        trophy->progress = StrSub(615, medalText(medal));
        return medal >= 0 && medal >= trophy->count;
    }
    case TROPHY_CAT_RELAX_GOLD: {
        // Relax money is looked up 0-based, and only gold (2) passes.
        int medal =
            relaxFirstLevel < 0 ? -1 : MedalOf(relaxFirstLevel + trophy->param, p->GetRelaxMoney(trophy->param));
        trophy->progress = StrSub(616, medalText(medal));
        return medal == 2;
    }
    case TROPHY_CAT_EXPERT_RESTAURANT:
    case TROPHY_CAT_SERVICE_RESTAURANT: {
        int n = 0;
        // Each param covers 15 levels; param 2, for example, checks levels 30 to 44. All 15 must
        // be won at expert level, or rated at least 5 for the service category.
        for (int level = trophy->param * 15; level < trophy->param * 15 + 15; ++level) {
            bool won = trophy->category == TROPHY_CAT_EXPERT_RESTAURANT ? p->GotExpert(level)
                                                                        : p->GetLevelService(level) >= 5.0f;
            if (won)
                ++n;
        }
        trophy->progress = StrSub(721, IntToString(n));
        return n == 15;
    }
    case TROPHY_CAT_ALL_CHALLENGE_MEDALS:
    case TROPHY_CAT_ALL_RELAX_MEDALS:
    case TROPHY_CAT_ALL_MEDALS: {
        // Across the eight challenge levels, the eight relax levels, or both, counts the levels
        // whose medal is below param. No medal (-1) is below any param from 0 up. The trophy
        // passes only when none are below.
        int below = 0;
        for (int i = 0; i < 8; ++i) {
            if (trophy->category != TROPHY_CAT_ALL_RELAX_MEDALS) {
                int medal =
                    challengeFirstLevel < 0 ? -1 : MedalOf(challengeFirstLevel + i, p->GetBestChallengeScore(i + 1));
                if (medal < trophy->param)
                    ++below;
            }
            if (trophy->category != TROPHY_CAT_ALL_CHALLENGE_MEDALS) {
                int medal = relaxFirstLevel < 0 ? -1 : MedalOf(relaxFirstLevel + i, p->GetRelaxMoney(i));
                if (medal < trophy->param)
                    ++below;
            }
        }
        trophy->progress = StrSub(720, IntToString(below));
        return below == 0;
    }
    case TROPHY_CAT_CUSTOMER_SERVICE: {
        // Counts customers of the kind held in param, or of all kinds, through GetCustomerService
        // with kFiveStars. The progress text uses the singular noun only when the count is exactly
        // one.
        int n = p->GetCustomerService(trophy->param, kFiveStars, false, true);
        trophy->progress = StrSub(722, CommaSeperate(n), n == 1 ? trophy->nounOne : trophy->nounMany);
        trophy->progress2 = StrSub(723, IntToString(n));
        return n >= trophy->count;
    }
    case TROPHY_CAT_ITEMS_SERVED: {
        int64_t n = 0;
        // Sums the served counts over each inclusive range. A missing last type makes a one-type
        // range, a missing first type skips the range, and the loop never reaches ITEM_TYPE_COUNT.
        auto addRange = [&](ItemType first, ItemType last) {
            if (first == IT_None)
                return;
            if (last == IT_None)
                last = first;
            for (int t = first; t <= last && t < ITEM_TYPE_COUNT; ++t)
                n += p->GetItemsServed((ItemType)t);
        };
        addRange(trophy->firstType, trophy->lastType);
        addRange(trophy->firstType2, trophy->lastType2);
        // The 64-bit total is capped at INT32_MAX before it is compared and formatted.
        int count = (int)std::min<int64_t>(n, INT32_MAX);
        // nameStrId + 2 is the noun for one item and nameStrId + 3 the noun for many; these are
        // the ids reserved by SetUpItemsServed.
        trophy->progress = StrSub(724, CommaSeperate(count), StrLookup(trophy->nameStrId + (count == 1 ? 2 : 3)));
        trophy->progress2 = StrSub(725, IntToString(count));
        return count >= trophy->count;
    }
    case TROPHY_CAT_PERFECT_LEVELS: {
        int n = 0;
        // Counts the levels of the current story, as set by CheckTrophies, that are rated 5 or
        // more.
        for (float service : p->CurStory().mLevelService)
            if (service >= 5.0f)
                ++n;
        trophy->progress = StrSub(726, IntToString(n), StrLookup(n == 1 ? 733 : 734));
        return n >= trophy->count;
    }
    case TROPHY_CAT_TOTAL_CUSTOMERS: {
        int n = p->mTotalCustomersServed;
        trophy->progress = StrSub(727, CommaSeperate(n), StrLookup(n == 1 ? 731 : 732));
        trophy->progress2 = StrSub(728, IntToString(n));
        return n >= trophy->count;
    }
    case TROPHY_CAT_STORY_MONEY: {
        int money = p->GetMaxMoneyTotal();
        // The string used for the money text depends on the story, so story 0 and story 1 trophies
        // read differently.
        trophy->progress = StrSub(p->mStoryIndex == 0 ? 729 : 730, GetMoneyString(money, true));
        return money >= trophy->count;
    }
    case TROPHY_CAT_GAME_COMPLETED: return p->GameCompleted();
    default: return false;
    }
}

void TrophyMgr::SortNewTrophies()
{
    // The sort is stable, so trophies of equal priority keep their list order. After it, the
    // second and later trophy of each all-medals category moves to the end, and so does any
    // expert-restaurant trophy that comes after a service-restaurant one, keeping their sorted
    // order. For example, new service (20), expert (10) and total-customers (0) trophies end up as
    // service, total, expert.
    std::stable_sort(
        newTrophies.begin(), newTrophies.end(),
        [](const SmartPtr<TrophyInfo>& a, const SmartPtr<TrophyInfo>& b) { return a->priority > b->priority; });
    std::vector<SmartPtr<TrophyInfo>> front, back;
    bool seen5 = false, seen6 = false, seen7 = false, seenService = false;
    for (auto& trophy : newTrophies) {
        bool toBack = false;
        switch (trophy->category) {
        case TROPHY_CAT_ALL_CHALLENGE_MEDALS:
            toBack = seen5;
            seen5 = true;
            break;
        case TROPHY_CAT_ALL_RELAX_MEDALS:
            toBack = seen6;
            seen6 = true;
            break;
        case TROPHY_CAT_ALL_MEDALS:
            toBack = seen7;
            seen7 = true;
            break;
        case TROPHY_CAT_SERVICE_RESTAURANT: seenService = true; break;
        case TROPHY_CAT_EXPERT_RESTAURANT: toBack = seenService; break;
        default: break;
        }
        (toBack ? back : front).push_back(trophy);
    }
    front.insert(front.end(), back.begin(), back.end());
    newTrophies.swap(front);
}

TrophyInfo* TrophyMgr::GetTrophyByIndex(int index, bool makeImage)
{
    // An out-of-range index gives null. makeImage builds the picture once and keeps it on the
    // trophy.
    if (index < 0 || index >= (int)trophies.size())
        return nullptr;
    TrophyInfo* trophy = trophies[index].get();
    if (makeImage)
        CheckCreateTrophyImage(trophy);
    return trophy;
}

int TrophyMgr::GetNumTrophiesCompleted() const
{
    int n = 0;
    for (auto& trophy : trophies)
        if (trophy->completed)
            ++n;
    return n;
}

bool TrophyMgr::AllComplete() const
{
    // An empty list counts as all complete.
    return GetNumTrophiesCompleted() == (int)trophies.size();
}

int TrophyMgr::GetNumPages() const
{
    // Eight trophies fit on a page, with at least one page: 0 trophies give 1 page and 42 give 6.
    return std::max(1, ((int)trophies.size() + 7) / 8);
}

// ---- Pictures ---------------------------------------------------------------------------

Image* TrophyMgr::GetTrophyImage(int imageId, TrophyColor color)
{
    // Only images in the set get cached, recoloured silver and bronze variants. Gold requests, and
    // requests outside the set, return the loaded image as it is.
    const int setIndex = imageId - FIRST_SET_IMAGE;
    const bool inSet = setIndex >= 0 && setIndex < NUM_SET_IMAGES;
    std::unique_ptr<Image>* cached = nullptr;
    if (inSet && color == TROPHY_SILVER)
        cached = &silverImages[setIndex];
    else if (inSet && color == TROPHY_BRONZE)
        cached = &bronzeImages[setIndex];
    if (cached != nullptr && *cached)
        return cached->get();

    Image* image = nullptr;
    // mResources is used when it is set; otherwise the app's resource manager is used.
    ResourceManager* resources = mResources;
    if (resources == nullptr && mApp != nullptr)
        resources = mApp->mResourceManager.get();
    if (resources != nullptr)
        image = LoadImageById(resources, imageId);
    // A failed load gives a 10 by 10 blank kept in blankImages. Every path therefore returns a
    // non-null picture, which stays valid until DeleteTrophyImages; CreateTrophyImage relies on
    // this.
    if (image == nullptr) {
        MemoryImage* blank = new MemoryImage();
        blank->Create(10, 10);
        blankImages.emplace_back(blank);
        return blank;
    }
    if (cached == nullptr)
        return image;
    // Set images below 7, which are the cups that CreateTrophyImage asks for, get a different
    // lightness shift from the rest of the set.
    const bool shape = setIndex < 7;
    MemoryImage* variant = nullptr;
    if (color == TROPHY_SILVER)
        variant = shape ? HSLShiftImage(image, -3, -229, 35) : HSLShiftImage(image, -3, -229, 22);
    else
        variant = shape ? HSLShiftImage(image, -17, -43, -15) : HSLShiftImage(image, -19, -48, -15);
    // If recolouring fails, the unshifted image is returned and nothing is cached, so the next
    // call tries again.
    if (variant == nullptr)
        return image;
    cached->reset(variant);
    return variant;
}

Image* TrophyMgr::GetTrophyFlairPosAndImage(TrophyInfo* trophy, int flairBit, TPoint<int>& pos, int layer)
{
    // Returns null when the trophy lacks this flair or its shape is outside 1 to 7. Layer -1 takes
    // only back flairs, layer 1 only front flairs, and 0 takes either. pos receives the flair's
    // offset for the trophy's shape, relative to the cup's top-left corner.
    if ((trophy->flair & flairBit) == 0 || trophy->shape < 1 || trophy->shape > 7)
        return nullptr;
    for (int i = 0; i < kNumFlairs; ++i) {
        const Flair& flair = kFlairs[i];
        if (flair.bit != flairBit)
            continue;
        if ((layer == -1 && flair.front) || (layer == 1 && !flair.front))
            return nullptr;
        pos = TPoint<int>(kFlairOffsets[trophy->shape - 1][i][0], kFlairOffsets[trophy->shape - 1][i][1]);
        return GetTrophyImage(flair.imageId, trophy->color);
    }
    return nullptr;
}

Image* TrophyMgr::CreateTrophyImage(TrophyInfo* trophy)
{
    // The shape is clamped to 1..7. The box starts as the cup and grows to cover every flair;
    // offsets can be negative, so box.mX and box.mY can drop below 0.
    const int shape = std::min(std::max(trophy->shape, 1), 7);
    Image* cup = GetTrophyImage(FIRST_SET_IMAGE + shape - 1, trophy->color);
    TRect<int> box(0, 0, cup->mWidth, cup->mHeight);
    for (const Flair& flair : kFlairs) {
        TPoint<int> pos;
        if (Image* image = GetTrophyFlairPosAndImage(trophy, flair.bit, pos, 0))
            box = box.Union(TRect<int>(pos.mX, pos.mY, image->mWidth, image->mHeight));
    }
    // trophyHeight is the height of the cup with its flairs, taken before the caption is added.
    trophy->trophyHeight = box.mHeight;

    Font* font = FONT_MEDIUM_OUTLINE;
    TRect<int> caption;
    if (font != nullptr && !trophy->name.empty()) {
        Graphics measure;
        measure.SetFont(font);
        int width = 0;
        int height = measure.GetWordWrappedHeight(10000, trophy->name, -1, &width);
        // The caption sits 8 pixels below the cup, centred on the box, with a 5-pixel margin on
        // each side and below.
        caption = TRect<int>(box.mX + box.mWidth / 2 - width / 2, cup->mHeight + 8, width, height);
        box = box.Union(TRect<int>(caption.mX - 5, caption.mY, caption.mWidth + 10, caption.mHeight + 5));
    }

    MemoryImage* picture = new MemoryImage();
    picture->Create(std::max(box.mWidth, 1), std::max(box.mHeight, 1));
    Graphics g(picture);
    // Translating by the box origin brings flairs with negative offsets inside the picture.
    g.Translate(-box.mX, -box.mY);
    // Back flairs are drawn first, then the cup, then the front flairs, so the front ones cover
    // the cup.
    for (int layer : {-1, 1}) {
        for (const Flair& flair : kFlairs) {
            TPoint<int> pos;
            if (Image* image = GetTrophyFlairPosAndImage(trophy, flair.bit, pos, layer))
                g.DrawImage(image, pos.mX, pos.mY);
        }
        if (layer == -1)
            g.DrawImage(cup, 0, 0);
    }
    if (font != nullptr && !trophy->name.empty()) {
        FontLayerColorScope layers(font);
        font->SetLayerColor("Outline", Color(0xA01010));
        g.SetFont(font);
        g.SetColor(Color(0xFFFFFF));
        int centre = box.mX + box.mWidth / 2;
        g.WriteWordWrapped(TRect<int>(centre - 1000, caption.mY, 2000, caption.mHeight + font->GetHeight()),
                           trophy->name, -1, 0);
    }
    // The new picture goes to the caller; CheckCreateTrophyImage keeps it in the trophy's
    // unique_ptr.
    picture->BitsChanged();
    return picture;
}

void TrophyMgr::CheckCreateTrophyImage(TrophyInfo* trophy)
{
    // The picture is built only once. DeleteTrophyImages clears it, so the next request builds it
    // again.
    if (!trophy->image)
        trophy->image.reset(CreateTrophyImage(trophy));
}

void TrophyMgr::DeleteTrophyImages()
{
    // Frees every cached picture. The relax badges are cleared as well, so InitRelaxBadges, which
    // InitTrophies runs, must run again before any badge can be found.
    for (auto& trophy : trophies)
        trophy->image.reset();
    for (auto& image : silverImages)
        image.reset();
    for (auto& image : bronzeImages)
        image.reset();
    relaxBadges.clear();
    blankImages.clear();
}

// ---- Relax badges ------------------------------------------------------------------------

void TrophyMgr::InitRelaxBadges()
{
    // Builds one badge per threshold, each linked to its neighbours' scores; prevScore and
    // nextScore are 0 at the two ends.
    relaxBadges.clear();
    for (int i = 0; i < NUM_RELAX_BADGES; ++i) {
        SmartPtr<RelaxBadgeInfo> badge(new RelaxBadgeInfo());
        badge->score = kRelaxThresholds[i];
        badge->prevScore = i > 0 ? kRelaxThresholds[i - 1] : 0;
        badge->nextScore = i + 1 < NUM_RELAX_BADGES ? kRelaxThresholds[i + 1] : 0;
        relaxBadges.push_back(badge);
    }
}

RelaxBadgeInfo* TrophyMgr::GetRelaxBadge(int score)
{
    // Searches from the top for the highest badge whose score is not above the given one; 12000,
    // for example, gives the 10000 badge. A negative score matches no badge. The picture is made
    // on first use, and the result is null if it could not be made.
    for (int i = (int)relaxBadges.size() - 1; i >= 0; --i) {
        RelaxBadgeInfo* badge = relaxBadges[i].get();
        if (badge->score > score)
            continue;
        if (badge->image == nullptr)
            CreateRelaxBadgeImage(badge, i);
        return badge->image != nullptr ? badge : nullptr;
    }
    return nullptr;
}

int TrophyMgr::GetNextRelaxBadgeScore(int score, int* lowerScore)
{
    // Counts the badges reached, relying on ascending scores. For example, a score of 12000
    // reaches seven badges (0 to 10000), returns 15000 and sets lowerScore to 7500, the badge
    // before the highest one reached. Past the last badge, next stays 0.
    int reached = 0;
    int next = 0;
    for (auto& badge : relaxBadges) {
        if (badge->score <= score) {
            ++reached;
        } else {
            next = badge->score;
            break;
        }
    }
    if (lowerScore != nullptr)
        *lowerScore = reached >= 2 ? relaxBadges[reached - 2]->score : 0;
    return next;
}

void TrophyMgr::CreateRelaxBadgeImage(RelaxBadgeInfo* badge, int index)
{
    // Badge 0 gets a text picture instead of a trophy image. If the font is missing, the badge
    // keeps no picture and GetRelaxBadge returns null for it.
    if (index <= 0) {
        Font* font = FONT_MEDIUM_OUTLINE2;
        if (font == nullptr)
            return;
        const std::string& text = StrLookup(603);
        Graphics measure;
        measure.SetFont(font);
        int width = 0;
        int height = measure.GetWordWrappedHeight(10000, text, -1, &width);
        MemoryImage* picture = new MemoryImage();
        // The extra width and height hold the copies shifted up to 2 pixels right and 3 pixels
        // down.
        picture->Create(width + 12, height + 7);
        Graphics g(picture);
        g.SetFont(font);
        // Solid copies of the words in the edge colour, one pixel around and
        // a little down and to the right, under the words: the thin soft edge
        // alone leaves the light letters faint on the tally's cream.
        const Color edge(0x46433C);
        FontLayerColorScope layers(font);
        font->SetLayerColor("Outline", edge);
        g.SetColor(edge);
        const int shifts[][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 3}};
        for (const auto& s : shifts)
            g.WriteWordWrapped(TRect<int>(s[0], s[1], width + 10, height + 5), text, -1, 0);
        g.SetColor(Color(0xEFEEED));
        g.WriteWordWrapped(TRect<int>(1, 1, width + 10, height + 5), text, -1, 0);
        picture->BitsChanged();
        // The badge owns this picture, and image only points at it.
        badge->ownedImage.reset(picture);
        badge->image = picture;
        badge->textImage = true;
        return;
    }
    // Later badges share pictures in pairs, silver then gold. Index 1 (k 0) is silver and index 2
    // (k 1) is gold, and both use 820. The last badge, index 19 with k 18, has no next score, so
    // it is gold and uses 820 + 9; the picture id never goes past that.
    const int k = index - 1;
    const bool silver = k % 2 == 0 && badge->nextScore != 0;
    const int imageId = 820 + std::min(k / 2, 9);
    badge->color = silver ? TROPHY_SILVER : TROPHY_GOLD;
    // The picture comes through GetTrophyImage, which keeps or returns it; the badge does not own
    // it.
    badge->image = GetTrophyImage(imageId, badge->color);
}

} // namespace Plix
