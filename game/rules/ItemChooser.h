// The menu-item catalogue and the choices offered between levels: which
// records a choice number offers after the player's earlier choices, and
// what the chosen records put on the menu (item sets per prune category,
// configuration names, upgrades and power-ups).
#pragma once

#include "game/rules/ItemChooseInfo.h"

#include "framework/foundation/RefCount.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Plix {

class LevelParser;
class FlipwickProfile;

class ItemChooser {
public:
    static constexpr int NUM_PRUNE_SETS = 16;
    static constexpr int NUM_CATEGORIES = 27;

    // Texts of the string table by id: the key name (mode lists and hints
    // find records by it) and the text itself.
    struct StringLookup {
        std::function<std::string(int)> keyName;
        std::function<std::string(int)> text;
    };

    ItemChooser();
    ItemChooser(const ItemChooser&) = delete;
    ItemChooser& operator=(const ItemChooser&) = delete;

    // Builds the catalogue. The pictures of the sandwich and snack records
    // come from the complex-item definitions (may be null).
    void Init(const StringLookup& strings, LevelParser* complexItems);
    void Destroy();

    void GetChoices(FlipwickProfile* profile, std::vector<ItemChooseInfo>& out, int n);
    void MakeRandomChoices(FlipwickProfile* profile, int n);
    void InitFromProfile(FlipwickProfile* profile, int count);
    void InitAll(FlipwickProfile* profile);
    void InitFromMachineSet(FlipwickProfile* profile, const std::set<int>& machines);

    bool HasItem(ItemType type, int pruneCat) const;
    bool HasConfigName(const std::string& name) const;
    bool HasSpecial(int kind) const { return mTakenSpecials.count(kind) != 0; }
    bool HasChooseId(int id, FlipwickProfile* profile, int n) const;
    const ItemChooseInfo* GetInfoById(int id) const;
    int GetInfoIdByStrName(const std::string& name) const;
    int GetNumInfos() const { return static_cast<int>(mInfos.size()); }
    bool CategoryAllowed(int category) const { return CategoryAllowed(category, mChoiceIndex % 3); }
    static bool CategoryAllowed(int category, int meal);
    // The choice list in use: the mode list when switched to it, else the career's.
    static std::vector<unsigned char>& CurChoiceList(FlipwickProfile* profile);
    static bool HasMachine(const ItemChooseInfo& info, const std::set<int>& machines);
    bool ChoiceAllowed(const ItemChooseInfo& info) const;
    // Takes an item type out of a working item set.
    void RemoveFromItemSet(int pruneCat, ItemType type);

    std::set<ItemType> mDefItemSets[NUM_PRUNE_SETS];
    std::set<ItemType> mItemSets[NUM_PRUNE_SETS];
    std::set<std::string, StringLessNoCase> mConfigNames;
    std::set<int> mTakenSpecials;
    std::set<int> mTakenIds;
    std::map<std::string, int> mIdByName;
    std::vector<ItemChooseInfo> mCategoryLists[NUM_CATEGORIES];
    std::vector<ItemChooseInfo> mInfos;
    bool mHasIceCream;
    bool mHasQuadToy;
    bool mHasQuadCarrot;
    bool mHasPasta;
    bool mAcceptAll;
    int mPowerupCount;
    int mChoiceIndex;

private:
    void AddCatalogue(const StringLookup& strings, LevelParser* complexItems);
    void HandleSpecial(int kind);
    bool GetForcedChoices(std::vector<ItemChooseInfo>& out, int n);
    void GetPowerupChoices(std::vector<ItemChooseInfo>& out, int n);
    void GetMoreChoices(std::vector<ItemChooseInfo>& out, size_t want);
};

extern ItemChooser gItemChooser;
// Set while the item choice dialog lists a player's history or the whole
// catalogue (its debug lists), clear while it offers the choices of a level.
extern bool gDoItemHistory;

} // namespace Plix
