// The whole career from the real data: every level of both level lists
// starts, generates its customers, and every order can be made from what the
// level offers (what the belt's item machine makes for the orders, the
// ingredient stations and the machines of its layout) through the item
// combiner; goals are positive and do not fall
// within a restaurant; the same seed gives the same orders.
#include "BoardTestKit.h"
#include "../rules/RulesTestEnv.h"

#include "game/board/Board.h"
#include "support/DiskFileServices.h"
#include "game/board/Toaster.h"
#include "framework/foundation/Localizer.h"
#include "game/items/AvailableItems.h"
#include "game/items/ComplexItem.h"
#include "game/items/PizzaItem.h"
#include "game/players/FlipwickProfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <set>

using namespace Plix;

namespace {

// The built resource folder; FLIPWICK_CAREER_RESOURCES names another one (to
// try level data before it is in the tree).
std::string ResourceDir()
{
    const char* other = getenv("FLIPWICK_CAREER_RESOURCES");
    return std::string(other != nullptr && other[0] != '\0' ? other : FLIPWICK_RESOURCE_DIR) + "/";
}

bool FileExists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// What a machine turns one item into, as the play field's stations do.
void AddMachineProducts(int t, std::vector<std::pair<int, int>>& rules, std::set<int>& ingredients)
{
    auto rule = [&rules](int in, int out) { rules.push_back(std::make_pair(in, out)); };
    switch (t) {
    case 2:
        for (int i = 0; i < 6; ++i)
            rule(106 + i, 112 + i);
        break;
    case 3:
        ingredients.insert(31);
        rule(37, 134);
        rule(133, 132);
        break;
    case 4:
        for (int i = 0; i < ITEM_TYPE_COUNT; ++i)
            if (Toaster::GetNewType(static_cast<ItemType>(i)) != IT_None)
                rule(i, Toaster::GetNewType(static_cast<ItemType>(i)));
        break;
    case 5:
        for (auto p : {std::make_pair(69, 145), std::make_pair(70, 146), std::make_pair(71, 147),
                       std::make_pair(72, 148), std::make_pair(73, 149), std::make_pair(67, 142)})
            rule(p.first, p.second);
        break;
    case 6:
        for (auto p :
             {std::make_pair(65, 140), std::make_pair(66, 141), std::make_pair(67, 143), std::make_pair(68, 144)})
            rule(p.first, p.second);
        break;
    case 7:
    case 8:
    case 9:
        rule(19, 92 + 2 * (t - 7));
        rule(20, 93 + 2 * (t - 7));
        if (t == 7) {
            rule(106, 98);
            rule(107, 99);
        }
        break;
    case 10: rule(37, 131); break;
    case 11: rule(36, 136); break;
    case 12:
        for (auto p :
             {std::make_pair(36, 135), std::make_pair(57, 124), std::make_pair(125, 128), std::make_pair(126, 129),
              std::make_pair(127, 130), std::make_pair(37, 133), std::make_pair(134, 132)})
            rule(p.first, p.second);
        break;
    case 13:
    case 14:
    case 15:
        rule(21, 100 + 2 * (t - 13));
        rule(22, 101 + 2 * (t - 13));
        break;
    case 16:
    case 17:
        rule(57, 125 + (t - 16));
        rule(124, 128 + (t - 16));
        break;
    case 18:
        rule(57, 127);
        rule(124, 130);
        break;
    case 19:
    case 20:
    case 21: rule(57, t + 131); break;
    case 22:
    case 23:
    case 24:
        rule(19, 2 * t + 62);
        rule(20, 2 * t + 63);
        rule(23, 2 * t + 74);
        rule(24, 2 * t + 75);
        if (t == 22) {
            rule(92, 98);
            rule(93, 99);
        }
        break;
    case 25:
    case 26:
    case 27: ingredients.insert(t + 7); break;
    case 28: ingredients.insert(48); break;
    case 29: ingredients.insert(49); break;
    case 30: ingredients.insert(35); break;
    default: break;
    }
}

// What the belt's item machine makes for an order line: the types an empty
// inventory reports missing for it (the machine makes nothing else).
void AddBeltTypes(Board& board, Item* line, std::set<int>& have)
{
    AvailableItems nothing(&board);
    nothing.IsCompletelyAvailable(line);
    for (const auto& needed : nothing.mNeeded)
        have.insert(needed.first);
    for (const auto& needed : nothing.mNeededWatched)
        have.insert(needed.first);
}

// The item types a level can put in a player's hand: what the item machine
// makes for the level's orders, what the stations hand out, and what the
// machines turn those into.
std::set<int> Obtainable(Board& board)
{
    std::set<int> have;
    for (const SmartPtr<Customer>& c : board.mCustomersToCome)
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < c->GetNumUniqueItems(row); ++i)
                AddBeltTypes(board, c->GetItemByIndex(i, row), have);
    std::vector<std::pair<int, int>> rules;
    for (const SmartPtr<Station>& st : board.mStations) {
        // What the station hands out (the generators' items).
        std::vector<Item*> items;
        st->GetItems(items);
        for (Item* item : items)
            have.insert(item->mType);
        AddMachineProducts(st->mMachineType, rules, have);
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& r : rules)
            if (have.count(r.first) != 0 && have.insert(r.second).second)
                grew = true;
    }
    return have;
}

std::vector<int> PartsOf(Item* item)
{
    std::vector<int> parts;
    if (item->IsComplex())
        for (SmartPtr<Item>& part : static_cast<ComplexItem*>(item)->mItems)
            parts.push_back(part->mType);
    return parts;
}

bool Matches(Item* order, Item* built, bool haveOven)
{
    if (built->mType == IT_Pizza && haveOven && static_cast<PizzaItem*>(built)->IsCookable())
        static_cast<PizzaItem*>(built)->Cook();
    return order->IsEqual(built);
}

bool CombinePieces(Item* order, std::vector<SmartPtr<Item>>& pieces, bool haveOven, int& budget)
{
    if (pieces.size() == 1)
        return Matches(order, pieces[0], haveOven);
    for (size_t a = 0; a < pieces.size(); ++a) {
        for (size_t b = 0; b < pieces.size(); ++b) {
            if (a == b || --budget < 0)
                continue;
            SmartPtr<Item> first(pieces[a]->Duplicate());
            SmartPtr<Item> second(pieces[b]->Duplicate());
            SmartPtr<Item> out;
            if (!gItemCombiner.CombineItems(first, second, false, &out))
                continue;
            std::vector<SmartPtr<Item>> next;
            for (size_t i = 0; i < pieces.size(); ++i)
                if (i != a && i != b)
                    next.push_back(pieces[i]);
            next.push_back(out.get() != nullptr ? out : second);
            if (CombinePieces(order, next, haveOven, budget))
                return true;
        }
    }
    return false;
}

// Builds the dish again by dropping the given parts on one another (the dish
// adds parts of its own, such as a tray's front); a cooked pizza goes through
// the oven.
bool Rebuild(Item* order, const std::vector<int>& parts, bool haveOven)
{
    for (size_t start = 0; start < parts.size(); ++start) {
        SmartPtr<Item> current(new Item(static_cast<ItemType>(parts[start])));
        std::vector<int> rest(parts);
        rest.erase(rest.begin() + static_cast<long>(start));
        for (bool progress = true; progress && !rest.empty();) {
            progress = false;
            for (size_t i = 0; i < rest.size(); ++i) {
                SmartPtr<Item> part(new Item(static_cast<ItemType>(rest[i])));
                SmartPtr<Item> out;
                if (gItemCombiner.CombineItems(part, current, false, &out) ||
                    gItemCombiner.CombineItems(current, part, false, &out)) {
                    if (out.get() != nullptr)
                        current = out;
                    rest.erase(rest.begin() + static_cast<long>(i));
                    progress = true;
                    break;
                }
            }
        }
        if (rest.empty() && Matches(order, current, haveOven))
            return true;
    }
    // Parts that only go together in smaller dishes first (gravy on the
    // steak and on the potato, then both on the plate): try pairs of pieces.
    std::vector<SmartPtr<Item>> pieces;
    for (int part : parts)
        pieces.push_back(SmartPtr<Item>(new Item(static_cast<ItemType>(part))));
    int budget = 20000;
    return CombinePieces(order, pieces, haveOven, budget);
}

std::string Describe(Item* item)
{
    std::string text = GetItemTypeName(item->mType);
    for (int part : PartsOf(item))
        text += " " + GetItemTypeName(part);
    return text;
}

class CareerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!FileExists(ResourceDir() + "levels/Game.xml"))
            GTEST_SKIP() << "no level data yet: " << ResourceDir() << "levels/Game.xml";
        BoardTestKit::LoadGameData();
    }

    struct Started {
        bool ok = false;
        std::string error;
        std::vector<std::string> orders; // one line per customer
        std::vector<std::string> faults;
        int customers = 0;
        std::set<int> kinds; // the customers' looks
    };

    Started StartLevel(LevelParser& list, int level, FlipwickProfile& profile, uint32_t seed)
    {
        Started result;
        // The level set up as the game sets it up: the board's own Reset with
        // the player and level list the application hands it.
        BoardTestKit::TestServices services;
        services.mProfile = &profile;
        services.mParser = &list;
        SetBoardServices(&services);
        profile.mPlayLevel = level;
        profile.mPlayRound = 0;
        Board board;
        SRand(seed);
        board.Reset();
        SetBoardServices(nullptr);
        result.ok = board.mActive && services.mErrors.empty();
        result.error = list.GetError();
        for (const std::string& e : services.mErrors)
            result.error += " " + e;
        if (!result.ok)
            return result;
        // Rounds without end draw more customers as they run: three batches.
        for (int batch = 0; batch < 2 && board.mEndlessMode; ++batch)
            if (!list.AddMoreCustomersToLevel())
                result.faults.push_back("no more customers: " + list.GetError());
        std::set<int> have = Obtainable(board);
        bool haveOven = false;
        for (const SmartPtr<Station>& st : board.mStations)
            haveOven = haveOven || st->mMachineType == 5;
        result.customers = static_cast<int>(board.mCustomersToCome.size());
        for (const SmartPtr<Customer>& c : board.mCustomersToCome) {
            std::string line = StrFormat("%d:", c->mCustomerId);
            for (int row = 0; row < 2; ++row) {
                for (int i = 0; i < c->GetNumUniqueItems(row); ++i) {
                    Item* item = c->GetItemByIndex(i, row);
                    line += " " + Describe(item);
                    if (item->IsComplex()) {
                        std::vector<int> given;
                        std::string missing;
                        for (int part : PartsOf(item)) {
                            if (have.count(part) != 0)
                                given.push_back(part);
                            else
                                missing += " " + GetItemTypeName(part);
                        }
                        if (!Rebuild(item, given, haveOven))
                            result.faults.push_back("cannot build " + Describe(item) +
                                                    (missing.empty() ? "" : "; not offered:" + missing));
                    } else if (have.count(item->mType) == 0) {
                        result.faults.push_back(GetItemTypeName(item->mType) + " is not offered");
                    }
                }
            }
            if (c->GetNumUniqueItems(0) + c->GetNumUniqueItems(1) == 0)
                result.faults.push_back("a customer without an order");
            result.kinds.insert(c->mCustomerId);
            result.orders.push_back(line);
        }
        return result;
    }

    void RunCareer(const std::string& file, int storyIndex, int expectedAdventure)
    {
        LevelParser list;
        list.mLevelsDir = ResourceDir() + "levels/";
        ASSERT_TRUE(list.ParseLevels(list.mLevelsDir + file)) << list.GetError();

        // The player's menu: one offered choice per level, drawn with a fixed seed.
        FlipwickProfile career;
        career.mStoryIndex = storyIndex;
        SRand(4321);
        gItemChooser.MakeRandomChoices(&career, list.GetNumLevels());
        std::vector<uint8_t> choices = career.mItemChoices;

        int adventure = 0;
        std::map<int, int> lastGoal;
        std::map<int, int> firstGoal;
        for (int i = 0; i < list.GetNumLevels(); ++i) {
            LevelSettings settings = *list.GetLevelByIndex(i);
            // A fresh player for each start: the start switches its choice list.
            auto player = [&](FlipwickProfile& profile) {
                profile.mStoryIndex = storyIndex;
                profile.mItemChoices = choices;
                profile.mUseModeChoices = false;
                profile.CurStory().mCurMaxLevel = settings.mMode == GAMEMODE_ADVENTURE ? i : 120;
                profile.mPlayMeal = i % 3;
            };
            FlipwickProfile profile;
            player(profile);
            FlipwickProfile sameProfile;
            player(sameProfile);
            if (settings.mMode == GAMEMODE_ADVENTURE) {
                ++adventure;
                EXPECT_GT(settings.mEarningGoal, 0) << file << " level " << i;
                EXPECT_GT(settings.mExpertGoal, 0) << file << " level " << i;
                if (lastGoal.count(settings.mStage) != 0) {
                    EXPECT_GE(settings.mEarningGoal, lastGoal[settings.mStage]) << file << " level " << i;
                } else {
                    firstGoal[settings.mStage] = settings.mEarningGoal;
                }
                lastGoal[settings.mStage] = settings.mEarningGoal;
            }
            Started first = StartLevel(list, i, profile, 1000u + static_cast<uint32_t>(i));
            ASSERT_TRUE(first.ok) << file << " level " << i << " (" << settings.mName << "): " << first.error;
            EXPECT_GT(first.customers, 0) << file << " level " << i;
            for (const std::string& fault : first.faults)
                ADD_FAILURE() << file << " level " << i << " (" << settings.mName << "): " << fault;
            // A relaxed round's counter seldom shows twins: its customers come
            // in at least three everyday looks beside a special guest.
            if (settings.mMode == GAMEMODE_RELAX) {
                EXPECT_GE(first.kinds.size(), 4u) << file << " level " << i << " (" << settings.mName << ")";
            }
            Started again = StartLevel(list, i, sameProfile, 1000u + static_cast<uint32_t>(i));
            EXPECT_EQ(first.orders, again.orders) << file << " level " << i;
            if (i % 15 == 0 || settings.mMode != GAMEMODE_ADVENTURE)
                std::cout << file << " " << i << " stage " << settings.mStage << " mode " << settings.mMode
                          << " customers " << first.customers << " goal " << settings.mEarningGoal << "/"
                          << settings.mExpertGoal << " choice " << static_cast<int>(choices[static_cast<size_t>(i)])
                          << "\n";
        }
        EXPECT_EQ(adventure, expectedAdventure) << file;
        for (const auto& stage : firstGoal)
            EXPECT_LT(stage.second, lastGoal[stage.first]) << file << " stage " << stage.first << " goals do not rise";
    }
};

TEST_F(CareerTest, NormalStory)
{
    RunCareer("Game.xml", 0, 120);
}

TEST_F(CareerTest, ExpertStory)
{
    RunCareer("GameExp.xml", 1, 120);
}

} // namespace
