/*
 * Holds the menu-choice catalogue and decides which choices are offered at each pick. Init fills
 * the default item sets, loads every catalogue row into mInfos after a blank record at index 0,
 * and copies records into per-category lists in catalogue order. InitFromProfile replays a
 * profile's earlier choices to rebuild the held item types, config names, taken ids and specials.
 * GetChoices calls it and then assembles at most three offers: fixed pairs at picks 2 to 4,
 * power-ups on due picks, otherwise the first untaken allowed record of each category, reordered
 * by sort keys. HasItem and HasConfigName answer queries from the rebuilt state.
 */
#include "game/rules/ItemChooser.h"

#include "framework/foundation/Common.h"
#include "framework/foundation/UvoException.h"
#include "game/items/ComplexItem.h"
#include "game/items/ItemCatalogue.h"
#include "game/rules/ItemChooserCatalogue.h"
#include "game/rules/ItemChooserPictures.h"
#include "game/rules/LevelParser.h"
#include "game/players/FlipwickProfile.h"

#include <algorithm>
#include <sstream>

namespace Plix {

ItemChooser gItemChooser;
bool gDoItemHistory = false;

namespace {

// A null name in a row means the record has no main item type.
ItemType TypeByName(const char* name)
{
    return name == nullptr ? IT_None : GetItemTypeByName(name);
}

// Names that resolve to IT_None are skipped without error.
void AddNamedTypes(std::set<ItemType>& set, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        ItemType t = GetItemTypeByName(name);
        if (t != IT_None)
            set.insert(t);
    }
}

// Used only with stable_sort, so records with equal keys keep their insertion order.
bool SortKeyLess(const ItemChooseInfo& a, const ItemChooseInfo& b)
{
    return a.mSortKey < b.mSortKey;
}

} // namespace

ItemChooser::ItemChooser()
    : mHasIceCream(false), mHasQuadToy(false), mHasQuadCarrot(false), mHasPasta(false), mAcceptAll(false),
      mPowerupCount(0), mChoiceIndex(0)
{}

// Clears catalogue data only; item sets and replayed profile state are left as they are.
void ItemChooser::Destroy()
{
    mInfos.clear();
    mIdByName.clear();
    for (auto& list : mCategoryLists)
        list.clear();
}

void ItemChooser::Init(const StringLookup& strings, LevelParser* complexItems)
{
    Destroy();
    for (auto& set : mDefItemSets)
        set.clear();
    AddNamedTypes(mDefItemSets[0], {"PlateEntree", "Bowl", "Menu", "Shirt", "DogBiscuit", "EnglishMuffinRaw", "Butter",
                                    "Phouseroll", "Meatloaf", "SteakFries", "Parsley", "CornCob"});
    AddNamedTypes(mDefItemSets[1], {"Bacon", "EggFried", "SausagePatty"});
    AddNamedTypes(mDefItemSets[5], {"Cheese"});
    // The working sets start as copies of the defaults; InitFromProfile restarts from the same
    // defaults.
    for (int i = 0; i < NUM_PRUNE_SETS; ++i)
        mItemSets[i] = mDefItemSets[i];
    // The blank record makes each row's id (mInfos size at the time) start at 1 and equal its
    // index, which GetInfoById relies on.
    mInfos.push_back(ItemChooseInfo());
    AddCatalogue(strings, complexItems);
    // Records whose category lies outside the table stay in mInfos but appear in no category list.
    for (const ItemChooseInfo& info : mInfos)
        if (info.mCategory >= 0 && info.mCategory < NUM_CATEGORIES)
            mCategoryLists[info.mCategory].push_back(info);
}

void ItemChooser::AddCatalogue(const StringLookup& strings, LevelParser* complexItems)
{
    for (int r = 0; r < gItemChooseRowCount; ++r) {
        const ItemChooseRow& row = gItemChooseRows[r];
        ItemChooseInfo info;
        info.mId = static_cast<int>(mInfos.size());
        info.mCategory = row.category;
        info.mGroup = row.group;
        info.mMinStage = row.minStage;
        info.mStrId = row.strId;
        info.mItemType = TypeByName(row.itemType);
        if (row.types != nullptr) {
            std::istringstream words(row.types);
            std::string word;
            // Each whitespace-separated word becomes a type unfiltered; InitFromProfile skips
            // IT_None entries when it adds them.
            while (words >> word)
                info.mTypes.push_back(GetItemTypeByName(word));
        }
        if (row.configName != nullptr)
            info.mConfigName = row.configName;
        info.mEndsCategory = row.endsCategory;
        info.mAddTypes = row.addTypes;
        info.mChooseType = row.chooseType;
        info.mPruneCat = row.pruneCat;
        for (int m = 0; m < 3; ++m)
            info.mMachine[m] = row.machine[m];
        info.mMachinesOr = row.machinesOr;
        info.mMachineAnd = row.machineAnd;
        info.mHasRecipe = row.hasRecipe;
        info.mRecipeTextBefore = row.textBefore;
        info.mRecipeTextAfter = row.textAfter;
        // Keyed on the id, which follows row order, so inserting a row earlier in the table
        // changes which record gets this offset.
        if (info.mId == 44) {
            info.mDisplayOffsetX = 0;
            info.mDisplayOffsetY = 2;
            info.mClipDisplay = true;
        }
        // Name and description come from consecutive string ids: strId and strId + 1.
        if (strings.text) {
            info.mDisplayName = strings.text(row.strId);
            info.mDisplayDesc = strings.text(row.strId + 1);
        }
        // The sandwich and snack records show the first order of their
        // definition; a missing or failing definition leaves no picture.
        if (row.lookup != 0 && complexItems != nullptr) {
            SmartPtr<EvalItem> node = complexItems->GetEvalItemByName(info.mConfigName, row.lookup == 2);
            if (node.get() != nullptr) {
                std::vector<SmartPtr<Item>> items;
                // Forcing the first pick makes the picture deterministic; the flag is cleared
                // after the try, so a thrown exception does not leave it set.
                EvalChance::mAlwaysPickFirstOne = true;
                EvalChance::ResetEvalLimits();
                try {
                    node->Eval(items);
                } catch (const UvoException&) {
                    items.clear();
                }
                EvalChance::mAlwaysPickFirstOne = false;
                if (!items.empty())
                    info.mItem = items.front();
            }
        }
        // The others show a dish of their kind filled with their parts.
        if (row.lookup == 0)
            info.mItem = MakeChoicePicture(info.mId);
        // When two rows share a key name, the later row's id replaces the earlier one.
        if (strings.keyName) {
            std::string key = strings.keyName(row.strId);
            if (!key.empty())
                mIdByName[key] = info.mId;
        }
        mInfos.push_back(info);
    }
}

// Categories 0 and 1 are allowed in every meal, each other listed category in exactly one meal
// value, and unknown ones in none; for example category 12 passes for meal 0 and fails for meal 1.
bool ItemChooser::CategoryAllowed(int category, int meal)
{
    switch (category) {
    case 0:
    case 1: return true;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17: return meal == 0;
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 21: return meal == 1;
    case 3:
    case 18:
    case 19:
    case 20:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26: return meal == 2;
    default: return false;
    }
}

std::vector<unsigned char>& ItemChooser::CurChoiceList(FlipwickProfile* profile)
{
    // The profile must not be null; a set mUseModeChoices swaps in the mode list for the normal
    // one.
    return profile->mUseModeChoices ? profile->mModeChoices : profile->mItemChoices;
}

// mMachineAnd is always required when set; a zero first entry means no list. Example: machines
// {3,5,0} with set {3} pass in OR mode and fail in AND mode.
bool ItemChooser::HasMachine(const ItemChooseInfo& info, const std::set<int>& machines)
{
    if (info.mMachineAnd != 0 && machines.count(info.mMachineAnd) == 0)
        return false;
    if (info.mMachine[0] == 0)
        return true;
    if (info.mMachinesOr) {
        for (int m : info.mMachine)
            if (m != 0 && machines.count(m) != 0)
                return true;
        return false;
    }
    for (int m : info.mMachine)
        if (m != 0 && machines.count(m) == 0)
            return false;
    return true;
}

bool ItemChooser::HasItem(ItemType type, int pruneCat) const
{
    // Prune categories 15 and up count every type as held, negatives are treated as 0, and set 0
    // is consulted for every category.
    if (pruneCat >= 15)
        return true;
    if (pruneCat < 0)
        pruneCat = 0;
    return mItemSets[pruneCat].count(type) != 0 || mItemSets[0].count(type) != 0;
}

bool ItemChooser::HasConfigName(const std::string& name) const
{
    return mAcceptAll || mConfigNames.count(name) != 0;
}

bool ItemChooser::HasChooseId(int id, FlipwickProfile* profile, int n) const
{
    if (profile == nullptr)
        return false;
    const std::vector<uint8_t>& list = ItemChooser::CurChoiceList(profile);
    // Only the first n entries of the current list are searched.
    for (int i = 0; i < n && static_cast<size_t>(i) < list.size(); ++i)
        if (list[static_cast<size_t>(i)] == id)
            return true;
    return false;
}

const ItemChooseInfo* ItemChooser::GetInfoById(int id) const
{
    if (id < 0 || static_cast<size_t>(id) >= mInfos.size())
        return nullptr;
    return &mInfos[static_cast<size_t>(id)];
}

int ItemChooser::GetInfoIdByStrName(const std::string& name) const
{
    auto it = mIdByName.find(name);
    return it == mIdByName.end() ? -1 : it->second;
}

void ItemChooser::RemoveFromItemSet(int pruneCat, ItemType type)
{
    if (pruneCat >= 0 && pruneCat < NUM_PRUNE_SETS)
        mItemSets[pruneCat].erase(type);
}

// Marks the kind as taken and applies its item effect. addHeld adds the second type of a pair only
// when the first is already held in set 0; for example kind 10 with LargeCola held adds SmallCola.
void ItemChooser::HandleSpecial(int kind)
{
    mTakenSpecials.insert(kind);
    auto addHeld = [this](int set, std::initializer_list<std::pair<const char*, const char*>> pairs) {
        for (const auto& p : pairs) {
            ItemType held = GetItemTypeByName(p.first);
            ItemType added = GetItemTypeByName(p.second);
            if (held != IT_None && added != IT_None && HasItem(held, 0))
                mItemSets[set].insert(added);
        }
    };
    // The counter rises on each call with a kind from 1 to 9.
    if (kind >= 1 && kind <= 9)
        ++mPowerupCount;
    switch (kind) {
    case 10:
        addHeld(0, {{"LargeCola", "SmallCola"},
                    {"LargeOrangeSoda", "SmallOrangeSoda"},
                    {"LargeLemonLimeSoda", "SmallLemonLimeSoda"}});
        break;
    case 11:
        addHeld(0, {{"LargeFries", "SmallFries"},
                    {"LargeOnionRings", "SmallOnionRings"},
                    {"LargeCurlyFries", "SmallCurlyFries"}});
        break;
    case 12: AddNamedTypes(mItemSets[3], {"Apples", "Blueberries", "Strawberries"}); break;
    case 13: AddNamedTypes(mItemSets[9], {"DinnerCheese", "BaconBits", "GreenOnions"}); break;
    case 14: AddNamedTypes(mItemSets[0], {"Cornbread", "Kaiserroll", "SplitTopRoll"}); break;
    case 18:
        addHeld(0, {{"LargeVanillaSundae", "LargeVanillaShake"},
                    {"LargeChocolateSundae", "LargeChocolateShake"},
                    {"LargeStrawberrySundae", "LargeStrawberryShake"}});
        break;
    default: break;
    }
}

// Starts again from the default sets and replays the first count choices of the profile's current
// list.
void ItemChooser::InitFromProfile(FlipwickProfile* profile, int count)
{
    mHasIceCream = mHasQuadToy = mHasQuadCarrot = mHasPasta = false;
    mAcceptAll = false;
    mPowerupCount = 0;
    for (int i = 0; i < NUM_PRUNE_SETS; ++i)
        mItemSets[i] = mDefItemSets[i];
    mConfigNames.clear();
    mTakenSpecials.clear();
    mTakenIds.clear();
    if (profile == nullptr)
        return;

    const std::vector<uint8_t>& list = ItemChooser::CurChoiceList(profile);
    // count is clamped to the list length, and a negative count replays nothing.
    size_t used = std::min(list.size(), static_cast<size_t>(std::max(count, 0)));
    std::vector<int> laterSpecials;
    const ItemType sundaeFirst = GetItemTypeByName("SmallVanillaSundae");
    const ItemType sundaeLast = GetItemTypeByName("LargeStrawberrySundae");
    for (size_t i = 0; i < used; ++i) {
        int id = list[i];
        // Ids beyond the catalogue are ignored.
        if (static_cast<size_t>(id) >= mInfos.size())
            continue;
        mTakenIds.insert(id);
        const ItemChooseInfo& info = mInfos[static_cast<size_t>(id)];
        // An out-of-range prune category puts the record's types into set 0.
        int set = info.mPruneCat >= 0 && info.mPruneCat < NUM_PRUNE_SETS ? info.mPruneCat : 0;
        if (info.mItemType != IT_None) {
            mItemSets[set].insert(info.mItemType);
            if (info.mItemType == GetItemTypeByName("MilkGlass"))
                AddNamedTypes(mItemSets[0], {"MilkMug"});
            // Relies on the sundae types forming one contiguous range of ItemType values.
            if (info.mItemType >= sundaeFirst && info.mItemType <= sundaeLast)
                mHasIceCream = true;
            if (info.mItemType == GetItemTypeByName("SausagePatty") && info.mPruneCat == 2)
                AddNamedTypes(mItemSets[2], {"Lettuce"});
        }
        if (info.mAddTypes)
            for (ItemType t : info.mTypes)
                if (t != IT_None)
                    mItemSets[set].insert(t);
        // The first category-25 choice adds PastaBoiled once.
        if (info.mCategory == 25 && !mHasPasta) {
            mHasPasta = true;
            AddNamedTypes(mItemSets[0], {"PastaBoiled"});
        }
        if (!info.mConfigName.empty()) {
            mConfigNames.insert(info.mConfigName);
            if (info.mCategory == 4) {
                if (!mHasQuadToy && info.HasIngredient(GetItemTypeByName("SnackToy"))) {
                    mHasQuadToy = true;
                    mConfigNames.insert("Snack_QuadToy");
                }
                if (!mHasQuadCarrot && info.HasIngredient(GetItemTypeByName("Carrot"))) {
                    mHasQuadCarrot = true;
                    mConfigNames.insert("Snack_QuadCarrot");
                }
            }
        }
        // Only the last replayed choice applies its special at once; earlier specials wait until
        // every choice is replayed, so their HasItem checks see the full sets. With five choices,
        // those at positions 0 to 3 run after the loop.
        if (info.mChooseType != 0) {
            if (i + 1 == used)
                HandleSpecial(info.mChooseType);
            else
                laterSpecials.push_back(info.mChooseType);
        }
    }
    for (int kind : laterSpecials)
        HandleSpecial(kind);
}

void ItemChooser::InitAll(FlipwickProfile* profile)
{
    mAcceptAll = false;
    if (profile == nullptr)
        return;
    // The mode list becomes every catalogue id, blank record included, stored as bytes.
    profile->mModeChoices.clear();
    for (const ItemChooseInfo& info : mInfos)
        profile->mModeChoices.push_back(static_cast<uint8_t>(info.mId));
    profile->mUseModeChoices = true;
}

// Filters the current list, which may already be the mode list, by the machine set, stores the
// result as the mode list and replays all of it, since 100000 exceeds any list length.
void ItemChooser::InitFromMachineSet(FlipwickProfile* profile, const std::set<int>& machines)
{
    if (profile == nullptr)
        return;
    std::vector<uint8_t> kept;
    for (uint8_t id : ItemChooser::CurChoiceList(profile)) {
        const ItemChooseInfo* info = GetInfoById(id);
        if (info != nullptr && HasMachine(*info, machines))
            kept.push_back(id);
    }
    profile->mModeChoices = kept;
    profile->mUseModeChoices = true;
    InitFromProfile(profile, 100000);
}

// Categories not listed are always allowed; the listed ones require their prerequisites to be
// held, for example categories 8 and 9 only once a sundae has been chosen.
bool ItemChooser::ChoiceAllowed(const ItemChooseInfo& info) const
{
    switch (info.mCategory) {
    case 8:
    case 9: return mHasIceCream;
    case 4:
        if (info.HasIngredient(GetItemTypeByName("SmallFries")))
            return HasSpecial(11);
        return true;
    case 15:
        if (!HasItem(GetItemTypeByName("MilkGlass"), 0))
            return false;
        if (info.mChooseType == 12)
            return HasItem(GetItemTypeByName("OatmealMilkBowl"), 0) && HasItem(GetItemTypeByName("Apples"), 14) &&
                   HasItem(GetItemTypeByName("Blueberries"), 14) && HasItem(GetItemTypeByName("Strawberries"), 14);
        return true;
    case 21: return HasItem(GetItemTypeByName("Lettuce"), 10);
    case 24:
        if (info.ConfigNameEquals("Veg_PeasCarrots"))
            return HasItem(GetItemTypeByName("PeasBoiled"), 0) && HasItem(GetItemTypeByName("CarrotsBoiled"), 0);
        if (info.mChooseType == 13)
            return HasItem(GetItemTypeByName("PotatoBaked"), 0) && HasItem(GetItemTypeByName("DinnerCheese"), 11) &&
                   HasItem(GetItemTypeByName("BaconBits"), 11) && HasItem(GetItemTypeByName("GreenOnions"), 11);
        return true;
    default: return true;
    }
}

// Picks 2, 3 and 4 offer a fixed pair of category entries; it returns false when either entry is
// missing, so the caller falls back to ordinary offers.
bool ItemChooser::GetForcedChoices(std::vector<ItemChooseInfo>& out, int n)
{
    auto firstOf = [this](int cat, size_t index) -> const ItemChooseInfo* {
        return index < mCategoryLists[cat].size() ? &mCategoryLists[cat][index] : nullptr;
    };
    const ItemChooseInfo* a = nullptr;
    const ItemChooseInfo* b = nullptr;
    if (n == 2) {
        a = firstOf(5, 0);
        b = firstOf(6, 0);
    } else if (n == 3) {
        a = firstOf(23, 0);
        b = firstOf(23, 1);
    } else if (n == 4) {
        a = firstOf(17, 0);
        b = firstOf(16, 0);
    } else {
        return false;
    }
    if (a == nullptr || b == nullptr)
        return false;
    out.push_back(*a);
    out.push_back(*b);
    return true;
}

void ItemChooser::GetPowerupChoices(std::vector<ItemChooseInfo>& out, int n)
{
    if (mCategoryLists[0].empty() || mCategoryLists[1].empty())
        return;
    // Due picks are 9, 14, 19, 27 and 34, then 46, 61, 76 and every 15th after.
    bool due = n == 9 || n == 14 || n == 19 || n == 27 || n == 34 || (n >= 46 && (n - 1) % 15 == 0);
    if (!due)
        return;
    std::vector<ItemChooseInfo> found;
    // Categories 0 and 1 are scanned in order for up to three untaken specials; kinds 3 and 7 are
    // held back until kinds 1 and 2 are taken.
    for (int cat = 0; cat <= 1 && found.size() < 3; ++cat) {
        for (const ItemChooseInfo& info : mCategoryLists[cat]) {
            if (found.size() >= 3)
                break;
            int kind = info.mChooseType;
            if (HasSpecial(kind))
                continue;
            if (kind == 3 && !HasSpecial(1))
                continue;
            if (kind == 7 && !HasSpecial(2))
                continue;
            ItemChooseInfo offer = info;
            // Key 0 keeps power-up offers in front of any later sort.
            offer.mSortKey = 0;
            found.push_back(offer);
        }
    }
    if (found.size() >= 2 && n >= 46 && (n - 1) % 3 == 0 && (n - 1) % 15 != 0)
        found.clear();
    out.insert(out.end(), found.begin(), found.end());
}

// Tops out up to want offers. Entries already present are marked taken and keyed 0, 1, 2… so they
// stay first; then each allowed category offers up to two untaken records. Keys are cat +
// minStage*1000 + 100, plus 100 per earlier offer in that category: category 5 at stage 1 gives
// 1105, then 1205.
void ItemChooser::GetMoreChoices(std::vector<ItemChooseInfo>& out, size_t want)
{
    int firstId[NUM_CATEGORIES];
    for (int& f : firstId)
        f = -1;
    for (size_t i = 0; i < out.size(); ++i) {
        mTakenIds.insert(out[i].mId);
        out[i].mSortKey = static_cast<int>(i);
        int cat = out[i].mCategory;
        if (cat >= 0 && cat < NUM_CATEGORIES && firstId[cat] < 0)
            firstId[cat] = out[i].mId;
    }
    for (int cat = 2; cat <= 26; ++cat) {
        if (!CategoryAllowed(cat))
            continue;
        int offered = 0;
        int bonus = 0;
        for (const ItemChooseInfo& info : mCategoryLists[cat]) {
            if (mTakenIds.count(info.mId) == 0) {
                // An untaken but disallowed record ends the whole category rather than being
                // skipped.
                if (!ChoiceAllowed(info))
                    break;
                ItemChooseInfo offer = info;
                offer.mSortKey = cat + info.mMinStage * 1000 + bonus + 100;
                out.push_back(offer);
                if (firstId[cat] < 0)
                    firstId[cat] = info.mId;
                bonus += 100;
                if (++offered >= 2 || info.mEndsCategory)
                    break;
            } else if (info.mEndsCategory && (firstId[cat] < 0 || info.mId >= firstId[cat])) {
                break;
            }
        }
    }
    std::stable_sort(out.begin(), out.end(), SortKeyLess);
    if (out.size() > want)
        out.resize(want);
}

void ItemChooser::GetChoices(FlipwickProfile* profile, std::vector<ItemChooseInfo>& out, int n)
{
    // n is the 1-based pick number; the n-1 choices before it are replayed, and pick 1 yields no
    // offers.
    mChoiceIndex = std::max(n - 1, 0);
    out.clear();
    InitFromProfile(profile, n - 1);
    if (n < 2)
        return;
    if (n >= 2 && n <= 4) {
        if (GetForcedChoices(out, n))
            return;
    } else {
        GetPowerupChoices(out, n);
        // Two or three power-ups make up the offer alone; a single power-up stays and ordinary
        // offers join it.
        if (out.size() >= 2) {
            if (out.size() > 3)
                out.resize(3);
            return;
        }
    }

    size_t firstOrdinary = out.size();
    // Pick 10 gives stage 3; records needing a higher stage end the category.
    int stage = n / 3;
    int groupCount[5] = {0, 0, 0, 0, 0};
    for (int cat = 2; cat <= 26; ++cat) {
        if (!CategoryAllowed(cat))
            continue;
        for (const ItemChooseInfo& info : mCategoryLists[cat]) {
            if (info.mMinStage > stage)
                break;
            if (mTakenIds.count(info.mId) != 0)
                continue;
            if (ChoiceAllowed(info)) {
                ItemChooseInfo offer = info;
                offer.mSortKey = cat;
                out.push_back(offer);
                if (info.mGroup >= 0 && info.mGroup < 5)
                    ++groupCount[info.mGroup];
            }
            // Only the first untaken record of each category is considered; if that record is
            // disallowed, the category offers nothing.
            break;
        }
    }

    // Below three offers, picks from 3 on are topped up by GetMoreChoices, which also does its own
    // sort and trim.
    if (out.size() < 3) {
        if (n >= 3)
            GetMoreChoices(out, 3);
        return;
    }

    // Within a group of k>1 offers, the r-th keeps its key only when (r+stage)%k is 0, so the
    // favoured offer rotates with stage: for k=3 at stage 4, only r=2 escapes the +1000.
    int running[5] = {0, 0, 0, 0, 0};
    for (size_t i = firstOrdinary; i < out.size(); ++i) {
        int g = out[i].mGroup;
        if (g < 0 || g >= 5 || groupCount[g] <= 1)
            continue;
        if ((running[g] + stage) % groupCount[g] != 0)
            out[i].mSortKey += 1000;
        ++running[g];
    }
    // When groups 0 to 3 are all present, group stage%4 is pushed back too: stage 5 pushes group
    // 1.
    if (groupCount[0] > 0 && groupCount[1] > 0 && groupCount[2] > 0 && groupCount[3] > 0)
        for (size_t i = firstOrdinary; i < out.size(); ++i)
            if (out[i].mGroup == stage % 4)
                out[i].mSortKey += 1000;
    // Stable sort keeps equal keys in category order before trimming to the three lowest.
    std::stable_sort(out.begin(), out.end(), SortKeyLess);
    if (out.size() > 3)
        out.resize(3);
}

void ItemChooser::MakeRandomChoices(FlipwickProfile* profile, int n)
{
    if (profile == nullptr)
        return;
    std::vector<ItemChooseInfo> offers;
    // Simulates picks 1 to n+1, recording a random offer at each; a pick with no offers records id
    // 0, the blank record.
    for (int k = 0; k <= n; ++k) {
        GetChoices(profile, offers, k + 1);
        int id = offers.empty() ? 0 : offers[static_cast<size_t>(Rand()) % offers.size()].mId;
        profile->ChooseItem(id, k);
    }
}

} // namespace Plix
