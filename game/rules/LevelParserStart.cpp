// Level start: menu, layout, pruning and forcing of the chance tree, and the
// customers drawn from it.
#include "game/rules/LevelParser.h"

#include "framework/foundation/Common.h"
#include "framework/foundation/UvoException.h"
#include "game/items/ItemHelpers.h"
#include "game/rules/ActiveLayout.h"
#include "game/rules/ItemChooser.h"
#include "game/rules/LevelBoard.h"
#include "game/players/FlipwickProfile.h"

#include <algorithm>

namespace Plix {

// Points at the set CheckActiveLayout is filling, and is null at all other times, so
// InsertActiveLayout then does nothing.
std::set<std::string, StringLessNoCase>* gLayoutActiveSet = nullptr;
// True only while CheckActiveLayout handles the last entry of the choice list.
bool gLayoutItemIsNew = false;
// Stations first added by the newest choice. DoInitLevel clears it, and CheckBlinkLastMachine
// blinks each one.
std::set<std::string, StringLessNoCase> gLayoutNewItems;
bool gDoNewMachineBlink = false;

namespace {

// Indexed by meal 0 to 2. Adventure levels cycle by level number, so level 4 gives "Lunch".
const char* const gMealNames[] = {"Breakfast", "Lunch", "Dinner"};

// Limits the work of pruning and forcing on a damaged tree.
long gPruneSteps = 0;
// The count is reset only by DoPrune. The forcing steps in the same set-up add to the total left
// by pruning.
void CountPruneStep()
{
    if (++gPruneSteps > EvalChance::MAX_EVAL_STEPS)
        ThrowUvoException("Evaluation too large (more than %ld steps)", EvalChance::MAX_EVAL_STEPS);
}

// Leaves a node with no type, no children and zero total weight. Callers then treat the node as
// gone.
void EmptyNode(EvalChance* node)
{
    if (EvalItem* item = dynamic_cast<EvalItem*>(node))
        item->itemType = IT_None;
    else if (EvalFlair* flair = dynamic_cast<EvalFlair*>(node))
        flair->flairType = IT_None;
    node->children.clear();
    node->totalWeight = 0;
}

// Prunes each child of a node with `prune`; a child left empty empties the
// whole node when `emptyOnLoss` is set or the entry is required, else it is
// erased and its weight subtracted. False when the node was emptied so.
template <class Child, class Prune> bool PruneChildren(EvalChance* node, bool emptyOnLoss, Prune prune)
{
    // i advances only past kept entries, because an erase moves the next entry into slot i. An
    // entry whose child is not of type Child counts as empty.
    for (size_t i = 0; i < node->children.size();) {
        EvalChance::EvalInfo& entry = node->children[i];
        Child* child = dynamic_cast<Child*>(entry.child.get());
        if (child != nullptr)
            prune(child);
        if (child == nullptr || child->IsEmpty()) {
            if (emptyOnLoss || entry.required) {
                EmptyNode(node);
                return false;
            }
            // Keeping totalWeight equal to the sum of the remaining weights matters: dropping a
            // weight-3 child from a total of 10 leaves 7.
            node->totalWeight -= entry.weight;
            node->children.erase(node->children.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    return true;
}

// Restores Item::mDoingGenLevel on every way out of the set-up.
class GenLevelScope {
public:
    GenLevelScope() { Item::mDoingGenLevel = true; }
    ~GenLevelScope() { Item::mDoingGenLevel = false; }
    GenLevelScope(const GenLevelScope&) = delete;
    GenLevelScope& operator=(const GenLevelScope&) = delete;
};

} // namespace

// The table covers machines 2 to 30, with row machine - 2. Machine 5 gives row 3, {"oven1",
// "oven2"}, with count 2. Machine 2 gives "milkshake" with count 1. Any other number gives nullptr
// and count 0.
const char* const* GetStationIdsForMachine(int machine, int& count)
{
    static const char* const ids[][2] = {
        {"milkshake", nullptr},  {"hotfudge", nullptr},    {"toaster", nullptr},    {"oven1", "oven2"},
        {"pot1", "pot2"},        {"cola", nullptr},        {"orange", nullptr},     {"lemonlime", nullptr},
        {"coffee", nullptr},     {"oj", nullptr},          {"milk", nullptr},       {"fries", nullptr},
        {"onionrings", nullptr}, {"curlyfries", nullptr},  {"flakes", nullptr},     {"fruityos", nullptr},
        {"oatmeal", nullptr},    {"chickensoup", nullptr}, {"potatosoup", nullptr}, {"tomatosoup", nullptr},
        {"vanilla", nullptr},    {"chocolate", nullptr},   {"strawberry", nullptr}, {"ketchup", nullptr},
        {"mustard", nullptr},    {"ranch", nullptr},       {"syrup", nullptr},      {"whipcream", nullptr},
        {"gravy", nullptr}};
    if (machine < 2 || machine > 30) {
        count = 0;
        return nullptr;
    }
    const char* const* row = ids[machine - 2];
    count = row[1] != nullptr ? 2 : 1;
    return row;
}

bool LevelParser::CheckFileName(const std::string& name)
{
    // Level data names files inside the levels folder only.
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find("..") != std::string::npos)
        return Fail(StrFormat("Invalid file name: %s", name.c_str()));
    return true;
}

bool LevelParser::InitLevel(int levelIndex)
{
    // Set first, and DoInitLevel later sets it from the level's mSpecialDraw.
    gBackMachineShadows = true;
    return DoInitLevel(levelIndex);
}

// Builds a level in a fixed order. It sets the meal defines, then parses the customer file (whose
// IfDef blocks see those defines). It finds the root customer, sets up the item chooser, and
// builds the active stations and loads the layout. Then it limits the chooser to the layout's
// machines, prunes, draws the customers, forces, and queues them. Every failure goes through Fail.
// GenLevelScope clears Item::mDoingGenLevel on every return.
bool LevelParser::DoInitLevel(int levelIndex)
{
    if (mBoard == nullptr)
        return Fail("No board for the level");
    mProfile = mBoard->GetCurProfile();
    if (mProfile == nullptr)
        return Fail("No player profile for the level");
    Item::mGenLevel = -1;
    GenLevelScope genLevel;
    gLayoutNewItems.clear();
    mIsNewestLevel = false;

    if (levelIndex < 0 || levelIndex >= static_cast<int>(mLevels.size()))
        return Fail(StrFormat("Level not found: %d", levelIndex));
    mCurSettings = &mLevels[static_cast<size_t>(levelIndex)];
    LevelSettings& s = *mCurSettings;
    gPickVar = nullptr;
    mCurCustomer = SmartPtr<EvalCustomer>();
    gBackMachineShadows = s.mSpecialDraw != 1;
    ClearDefines();

    FlipwickProfile& profile = *mProfile;
    if (s.mMode == GAMEMODE_ADVENTURE) {
        AddDefine(s.mPruneByLayout ? "All" : gMealNames[s.mLevelNum % 3]);
    } else if (s.mMode == GAMEMODE_CHALLENGE || s.mMode == GAMEMODE_RELAX) {
        if (profile.mPlayRound < 0)
            profile.mPlayRound = 0;
        int meal = profile.mPlayMeal;
        // Meal 3, or any value outside 0 to 3, falls back to the round: round 7 gives 7 % 3 = 1,
        // which is Lunch.
        if (meal == 3 || meal < 0 || meal > 3)
            meal = profile.mPlayRound % 3;
        if (profile.mPlayAllItems) {
            AddDefine("All");
            s.mPruneByLayout = true;
        } else {
            AddDefine(gMealNames[meal]);
        }
        s.mLayoutFile = meal == 0 ? s.mLayoutFileBreakfast : meal == 1 ? s.mLayoutFileLunch : s.mLayoutFileDinner;
    }

    if (!CheckFileName(s.mCustomerFile))
        return false;
    // Level elements in the customer file write into mCurSettings through ParseLevelDef, so it
    // must point at this level during Parse. It is assigned again afterwards so it points at this
    // level whatever parsing left in it.
    mCurSettings = &s;
    if (!Parse(mLevelsDir + s.mCustomerFile))
        return false;
    mCurSettings = &mLevels[static_cast<size_t>(levelIndex)];

    mCurCustomer = GetCustomerById(s.mCustomerId);
    if (mCurCustomer.get() == nullptr)
        return Fail("Need customers");
    mBoard->GenerateCustomerSlots(s.mCustomerSlots, s.mSlotWaitMin);

    if (s.mMode == GAMEMODE_TEST) {
        if (s.mTestLevelNum > 0) {
            profile.mUseModeChoices = true;
            profile.mModeChoices.clear();
            gItemChooser.MakeRandomChoices(mProfile, s.mTestLevelNum);
            gItemChooser.InitFromProfile(mProfile, s.mTestLevelNum);
        } else {
            gItemChooser.InitAll(mProfile);
        }
    } else {
        // The generation level comes from the stage position: mLevelInStage 2 gives n = 30 and
        // Item::mGenLevel 29.
        int n = s.mLevelInStage * 15;
        // A relax level the player has already reached reuses the profile's saved choices for n.
        // Otherwise challenge and relax use the level's mode item list, or the player's own
        // choices when that list is not found.
        if (s.mMode == GAMEMODE_RELAX && n <= profile.GetCurMaxLevel()) {
            Item::mGenLevel = n - 1;
            profile.CopyItemChooseToMode(n);
        } else if (s.mMode == GAMEMODE_CHALLENGE || s.mMode == GAMEMODE_RELAX) {
            const std::vector<uint8_t>* items = GetModeItems(s.mModeItems);
            std::vector<uint8_t> list = items != nullptr ? *items : profile.mItemChoices;
            profile.mModeChoices = list;
            profile.mUseModeChoices = true;
            Item::mGenLevel = n - 1;
        } else if (mAllChoices) {
            gItemChooser.InitAll(mProfile);
        } else {
            profile.CopyItemChooseToMode(s.mLevelNum + 1);
            Item::mGenLevel = s.mLevelNum + 1;
        }
        if (s.mMode == GAMEMODE_ADVENTURE)
            mIsNewestLevel = profile.GetCurMaxLevel() == s.mLevelNum && !mAllChoices;
    }

    std::set<std::string, StringLessNoCase> activeSet;
    // The active station set is built from the player's choices only when the level names no
    // active layout, and not for a test level without a test level number.
    if (s.mActiveLayout.empty() && !(s.mMode == GAMEMODE_TEST && s.mTestLevelNum <= 0)) {
        activeSet.insert("nothing");
        CheckActiveLayout(activeSet);
    }
    if (!CheckFileName(s.mLayoutFile))
        return false;
    std::string layoutError;
    if (!mBoard->LoadLayout(mLevelsDir + s.mLayoutFile, s.mActiveLayout, activeSet, &layoutError))
        return Fail(layoutError);

    std::vector<SmartPtr<CustomerOrder>> customers;
    // Exceptions from pruning, drawing or forcing end the set-up as a failure. The force globals
    // are cleared so no later draw is forced by mistake.
    try {
        InitItemChooserFromLayout();
        DoPrune(mCurCustomer);
        if (!DoEvalCurCustomer(customers))
            return false;
        CheckForceCustomerVec(customers);
    } catch (const UvoException& e) {
        gForceItem = nullptr;
        EvalCustomer::mIsForce = false;
        return Fail(e.GetMessage());
    }
    if (mIsNewestLevel)
        CheckBlinkLastMachine();
    PostParseCustomerVec(customers);
    mBoard->QueueCustomers(customers, false);
    mBoard->InitTipMeter(*mCurSettings);
    return true;
}

// Draws another batch from the same pruned root without pruning or forcing again. The batch is
// queued with the true flag, while the first batch used false.
bool LevelParser::AddMoreCustomersToLevel()
{
    if (mCurCustomer.get() == nullptr || mBoard == nullptr)
        return false;
    mBoard->ResetExpiredPowerups();
    gPickVar = nullptr;
    std::vector<SmartPtr<CustomerOrder>> batch;
    if (!DoEvalCurCustomer(batch) || batch.empty())
        return false;
    PostParseCustomerVec(batch);
    mBoard->QueueCustomers(batch, true);
    return true;
}

bool LevelParser::DoEvalCurCustomer(std::vector<SmartPtr<CustomerOrder>>& out)
{
    if (mCurCustomer.get() == nullptr)
        return Fail("DoEvalCurCustomer: mCurCustomer is null.");
    // A seed of 1 or more repeats the level's customer sequence. Otherwise the draw is seeded from
    // Rand. gRand2 is always seeded from Rand.
    if (mCurSettings != nullptr && mCurSettings->mSeed >= 1)
        gRand.SRand(static_cast<uint32_t>(mCurSettings->mSeed));
    else
        gRand.SRand(static_cast<uint32_t>(Rand()));
    gRand2.SRand(static_cast<uint32_t>(Rand()));
    EvalChance::ResetEvalLimits();
    try {
        SmartPtr<EvalCustomer> root = mCurCustomer;
        root->Eval(out);
    } catch (const UvoException& e) {
        return Fail(e.GetMessage());
    }
    return true;
}

// A config name, when set, decides alone. Otherwise prune category 0 is passed as -1, and a single
// item type is tested before the list of types.
bool LevelParser::IsForceItem(Item* item) const
{
    if (gForceItem == nullptr || item == nullptr)
        return false;
    if (!gForceItem->mConfigName.empty())
        return item->HasCreateId(gForceItem->mConfigName);
    int category = gForceItem->mPruneCat == 0 ? -1 : gForceItem->mPruneCat;
    if (gForceItem->mItemType != IT_None)
        return ItemHasIngredient(item, gForceItem->mItemType, category);
    if (gForceItem->mTypes.empty())
        return false;
    return ItemHasIngredient(item, gForceItem->mTypes.data(), static_cast<int>(gForceItem->mTypes.size()), category);
}

// Counts forced items across both rows, including duplicates. One forced item held 3 times gives
// 3.
int LevelParser::GetNumForceItems(CustomerOrder* customer) const
{
    int n = 0;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < customer->GetNumUniqueItems(row); ++i)
            if (IsForceItem(customer->GetItemByIndex(i, row)))
                n += customer->GetNumDupsByIndex(i, row);
    return n;
}

// ---- pruning ----

void LevelParser::DoPrune(EvalCustomer* root)
{
    // CalcForceItem runs before pruning because it can remove the cheese donut from the chooser,
    // which changes what pruning keeps.
    gPruneSteps = 0;
    CalcForceItem();
    PruneCustomer(root);
}

// Clears the prune-category stack for each customer visited. A leaf customer prunes its item tree
// and drops the items when they end empty. An inner customer erases child customers left with
// neither items nor children, subtracting their weights.
void LevelParser::PruneCustomer(EvalCustomer* node)
{
    gPruneCatStack.clear();
    SyncCurPruneCategory();
    if (node == nullptr)
        return;
    CountPruneStep();
    if (node->children.empty()) {
        if (node->items.get() == nullptr)
            return;
        // The customer's AllowWeirdOrders setting governs every PruneItem call made below it.
        gAllowWeirdOrders = node->allowWeirdOrders;
        PruneItem(node->items);
        if (node->items->IsEmpty())
            node->items = SmartPtr<EvalItem>();
        return;
    }
    for (size_t i = 0; i < node->children.size();) {
        EvalCustomer* child = dynamic_cast<EvalCustomer*>(node->children[i].child.get());
        if (child != nullptr)
            PruneCustomer(child);
        if (child == nullptr || (child->items.get() == nullptr && child->children.empty())) {
            node->totalWeight -= node->children[i].weight;
            node->children.erase(node->children.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

// Removes whatever the item chooser cannot provide. The result is not always equal to IsEmpty (an
// IT_None leaf returns true, and a basic type kept under weird orders returns false). The callers
// shown here test IsEmpty afterwards instead of using the result.
bool LevelParser::PruneItem(EvalItem* node)
{
    if (node == nullptr || !node->prune)
        return false;
    CountPruneStep();
    AutoPruneCat guard(node);
    // A generation level of -1 skips this check. Otherwise minlevel 4 needs Item::mGenLevel of at
    // least 12.
    if (Item::mGenLevel >= 0 && Item::mGenLevel < node->minLevel * 3) {
        EmptyNode(node);
        return true;
    }
    // An item-choose node is kept only if the chooser knows its config (or id) name. Its children
    // are never pruned.
    if (node->itemChoose) {
        if (!gItemChooser.HasConfigName(node->GetConfigOrId())) {
            EmptyNode(node);
            return true;
        }
        return PruneItemFlair(node);
    }
    if (PruneItemFlair(node))
        return true;
    if (node->children.empty()) {
        int type = node->itemType;
        if (type == IT_None)
            return true;
        if (type < ITEM_FIRST_COMPLEX) {
            if (gAllowWeirdOrders) {
                // Under weird orders, basic types below 91 other than 4, 5, 8, 9 and 10 are kept
                // without asking the chooser. Types 107, 109 and 111 are checked as 113, 115 and
                // 117.
                if (type < 91 && type != 4 && type != 5 && type != 8 && type != 9 && type != 10)
                    return false;
                if (type == 107 || type == 109 || type == 111)
                    type += 6;
            }
            if (!gItemChooser.HasItem(static_cast<ItemType>(type), gCurPruneCategory))
                EmptyNode(node);
        } else {
            // A complex leaf survives only when every alternate type is available; its own
            // itemType is not checked here.
            for (ItemType alt : node->altTypes) {
                if (!gItemChooser.HasItem(alt, gCurPruneCategory)) {
                    EmptyNode(node);
                    break;
                }
            }
        }
        return node->IsEmpty();
    }
    // With allowPrune off, losing any child empties the whole node.
    if (!PruneChildren<EvalItem>(node, !node->allowPrune, [this](EvalItem* child) { PruneItem(child); }))
        return true;
    // Too few survivors for a fixed count also empties it: count 2 with one child left goes. Count
    // -1 (pickvar) triggers this only when no children remain.
    if (static_cast<int>(node->children.size()) < node->count || node->children.empty())
        EmptyNode(node);
    return node->IsEmpty();
}

// Returns true only when a required flair was pruned away and the item was emptied because of it.
// An optional flair that ends empty is simply removed.
bool LevelParser::PruneItemFlair(EvalItem* item)
{
    if (item->flair.get() == nullptr)
        return false;
    SmartPtr<EvalFlair> flair = item->flair;
    PruneFlair(flair);
    if (!flair->IsEmpty())
        return false;
    item->flair = SmartPtr<EvalFlair>();
    if (item->flairRequired) {
        EmptyNode(item);
        return true;
    }
    return false;
}

bool LevelParser::PruneFlair(EvalFlair* node)
{
    CountPruneStep();
    AutoPruneCat guard(node);
    if (node->itemChoose) {
        if (!gItemChooser.HasConfigName(node->GetConfigOrId()))
            EmptyNode(node);
        return node->IsEmpty();
    }
    if (node->children.empty()) {
        // The no-flair leaf and typeless leaves are never removed here.
        if (node->flairType == IT_None || node->flairType == ITEM_TYPE_NOFLAIR)
            return node->IsEmpty();
        if (!IsValidItemType(node->flairType) ||
            !gItemChooser.HasItem(static_cast<ItemType>(node->flairType), gCurPruneCategory))
            EmptyNode(node);
        return node->IsEmpty();
    }
    // emptyOnLoss is false for flairs, so only losing a required entry empties the whole flair.
    if (!PruneChildren<EvalFlair>(node, false, [this](EvalFlair* child) { PruneFlair(child); }))
        return true;
    if (node->children.empty())
        EmptyNode(node);
    return node->IsEmpty();
}

// ---- forcing ----

void LevelParser::CalcForceItem()
{
    gForceItem = nullptr;
    // Forcing applies only on the player's newest adventure level, and not when all choices are
    // enabled.
    if (mCurSettings == nullptr || mProfile == nullptr || mCurSettings->mMode != GAMEMODE_ADVENTURE)
        return;
    if (mProfile->GetCurMaxLevel() != mCurSettings->mLevelNum || mAllChoices)
        return;
    int id = mProfile->GetItemChoice(mCurSettings->mLevelNum);
    // Choice 0 is the empty record: nothing was chosen for this level.
    if (id <= 0)
        return;
    gForceItem = gItemChooser.GetInfoById(id);
    if (gForceItem == nullptr)
        return;
    // A newly chosen donut is not forced as a cheese donut.
    if (gForceItem->mPruneCat == PRUNECAT_DONUT || gForceItem->mItemType == IT_Donut)
        gItemChooser.RemoveFromItemSet(PRUNECAT_DONUT, IT_Cheese);
}

void LevelParser::CheckForceCustomerVec(std::vector<SmartPtr<CustomerOrder>>& customers)
{
    CalcForceItem();
    // Only choices of category 2 or higher force customers. gForceItem is cleared afterwards, so
    // later draws such as AddMoreCustomersToLevel are not forced.
    if (gForceItem != nullptr && gForceItem->mCategory >= 2)
        ForceCustomerVec(customers);
    gForceItem = nullptr;
}

bool LevelParser::ForceCategoryPasses() const
{
    // Prune category 0 in the force record matches any category.
    return gForceItem->mPruneCat == 0 || gForceItem->mPruneCat == gCurPruneCategory;
}

bool LevelParser::ForceMatchesName(const EvalChance* node) const
{
    const std::string& name = node->GetConfigOrId();
    return !gForceItem->mConfigName.empty() && !name.empty() &&
           stricmp(name.c_str(), gForceItem->mConfigName.c_str()) == 0 && ForceCategoryPasses();
}

// Searches the subtree for a path that can produce the forced item. Each node on the path calls
// DoForceChild for the matching entry, and the search stops at the first match. The flair is tried
// only when the name, the leaf types and every child fail.
bool LevelParser::ForceItem(EvalItem* node)
{
    if (node == nullptr || gForceItem == nullptr)
        return false;
    CountPruneStep();
    AutoPruneCat guard(node);
    if (ForceMatchesName(node))
        return true;
    if (node->children.empty()) {
        if (ForceCategoryPasses() && node->itemType != IT_None) {
            if (gForceItem->HasType(node->itemType))
                return true;
            for (ItemType alt : node->altTypes)
                if (gForceItem->HasType(alt))
                    return true;
        }
    } else {
        for (EvalChance::EvalInfo& entry : node->children) {
            if (ForceItem(dynamic_cast<EvalItem*>(entry.child.get()))) {
                node->DoForceChild(entry);
                return true;
            }
        }
    }
    return ForceFlair(node->flair);
}

bool LevelParser::ForceFlair(EvalFlair* node)
{
    if (node == nullptr || gForceItem == nullptr)
        return false;
    CountPruneStep();
    AutoPruneCat guard(node);
    if (ForceMatchesName(node))
        return true;
    if (node->children.empty())
        return ForceCategoryPasses() && IsValidItemType(node->flairType) &&
               gForceItem->HasType(static_cast<ItemType>(node->flairType));
    for (EvalChance::EvalInfo& entry : node->children) {
        if (ForceFlair(dynamic_cast<EvalFlair*>(entry.child.get()))) {
            node->DoForceChild(entry);
            return true;
        }
    }
    return false;
}

// Unlike ForceItem, this visits every child without stopping at the first match, so each branch
// that can yield the item is forced. It returns whether any did.
bool LevelParser::ForceCustomer(EvalCustomer* node)
{
    if (node == nullptr)
        return false;
    CountPruneStep();
    if (node->children.empty()) {
        gPruneCatStack.clear();
        SyncCurPruneCategory();
        return ForceItem(node->items);
    }
    bool any = false;
    for (EvalChance::EvalInfo& entry : node->children)
        if (ForceCustomer(dynamic_cast<EvalCustomer*>(entry.child.get())))
            any = true;
    return any;
}

// Tries to bring the number of forced items in the batch above 2. If the batch already has more,
// it stops. Otherwise it redraws non-mimic customers that have none, in an order shuffled with
// gRand2: first from each customer's own chance node, then from the "Random" customer.
void LevelParser::ForceCustomerVec(std::vector<SmartPtr<CustomerOrder>>& customers)
{
    int total = 0;
    std::vector<size_t> candidates;
    for (size_t i = 0; i < customers.size(); ++i) {
        if (customers[i]->mImage == CustomerOrder::IMAGE_MIMIC)
            continue;
        int n = GetNumForceItems(customers[i]);
        if (n < 1) {
            candidates.push_back(i);
        } else {
            total += n;
            if (total > 2)
                return;
        }
    }
    ShuffleWithRand2(candidates, 0);

    struct ForceScope {
        ForceScope(LevelParser* parser)
        {
            EvalCustomer::mIsForce = true;
            EvalCustomer::mLevelParser = parser;
        }
        ~ForceScope()
        {
            EvalCustomer::mIsForce = false;
            EvalCustomer::mLevelParser = nullptr;
        }
    } force(this);

    // A redraw keeps only the first new order, and only if it contains a forced item. Otherwise
    // the old order stays. The return value is the forced count of that first order.
    auto redraw = [&](EvalCustomer* node, SmartPtr<CustomerOrder>& out) -> int {
        std::vector<SmartPtr<CustomerOrder>> fresh;
        EvalChance::ResetEvalLimits();
        node->Eval(fresh);
        if (fresh.empty())
            return 0;
        int n = GetNumForceItems(fresh[0]);
        if (n > 0)
            out = fresh[0];
        return n;
    };

    for (size_t idx : candidates) {
        CustomerOrder* c = customers[idx];
        EvalCustomer* node = c->mChanceNode;
        // Customers with no chance node, mimics and image 2 are never redrawn.
        if (node == nullptr || c->mImage == CustomerOrder::IMAGE_MIMIC || c->mImage == 2)
            continue;
        SmartPtr<EvalCustomer> keep(node);
        if (!ForceCustomer(node))
            continue;
        total += redraw(node, customers[idx]);
        if (total > 2)
            return;
    }

    SmartPtr<EvalCustomer> random = GetCustomerById("Random");
    if (random.get() == nullptr)
        return;
    {
        // The "Random" tree is pruned with forcing switched off, and forcing is restored before
        // ForceCustomer marks its paths.
        EvalCustomer::mIsForce = false;
        PruneCustomer(random);
        EvalCustomer::mIsForce = true;
    }
    if (!ForceCustomer(random))
        return;
    for (size_t idx : candidates) {
        if (GetNumForceItems(customers[idx]) > 0)
            continue;
        int n = redraw(random, customers[idx]);
        // A redraw from "Random" that yields no forced item ends forcing, because later candidates
        // would draw from the same forced tree.
        if (n <= 0)
            return;
        total += n;
        if (total > 2)
            return;
    }
}

// ---- active layout ----

void LevelParser::CheckActiveLayout(std::set<std::string, StringLessNoCase>& activeSet)
{
    // Collects the stations each of the player's choices needs. The last choice in the list marks
    // its new stations for blinking. "workstation" is always added, after the new flag is cleared.
    // The global pointer is reset at the end, so the set is filled only during this call.
    gLayoutActiveSet = &activeSet;
    gLayoutItemIsNew = false;
    // The board's current profile is preferred over mProfile.
    FlipwickProfile* profile = mBoard != nullptr ? mBoard->GetCurProfile() : mProfile;
    if (profile != nullptr) {
        const std::vector<uint8_t> list = ItemChooser::CurChoiceList(profile);
        for (size_t i = 0; i < list.size(); ++i) {
            const ItemChooseInfo* info = gItemChooser.GetInfoById(list[i]);
            if (info == nullptr)
                continue;
            if (i + 1 == list.size())
                gLayoutItemIsNew = true;
            CheckActiveLayout(info);
        }
    }
    gLayoutItemIsNew = false;
    InsertActiveLayout("workstation");
    gLayoutActiveSet = nullptr;
}

void LevelParser::CheckActiveLayout(const ItemChooseInfo* choice)
{
    if (choice == nullptr)
        return;
    // Choose types 2, 1 or 3, and 18 each add one extra station.
    switch (choice->mChooseType) {
    case 2: InsertActiveLayout("samples"); break;
    case 1:
    case 3: InsertActiveLayout("tipmeter"); break;
    case 18: InsertActiveLayout("milkshake"); break;
    default: break;
    }
    // mMachineAnd is always added. The mMachine list is added only when it is not an either-or
    // choice.
    CheckActiveLayout(choice->mMachineAnd);
    if (!choice->mMachinesOr)
        for (int machine : choice->mMachine)
            CheckActiveLayout(machine);
}

void LevelParser::CheckActiveLayout(int machine)
{
    int count = 0;
    const char* const* ids = GetStationIdsForMachine(machine, count);
    for (int i = 0; i < count; ++i)
        InsertActiveLayout(ids[i]);
}

void LevelParser::InsertActiveLayout(const std::string& stationId)
{
    if (gLayoutActiveSet == nullptr)
        return;
    // A station counts as new only if the newest choice is the first to add it. A station an
    // earlier choice already added is not blinked.
    bool added = gLayoutActiveSet->insert(stationId).second;
    if (added && gLayoutItemIsNew)
        gLayoutNewItems.insert(stationId);
}

void LevelParser::CheckBlinkLastMachine()
{
    for (const std::string& id : gLayoutNewItems)
        DoBlinkMachine(id);
}

void LevelParser::DoBlinkMachine(const std::string& stationId)
{
    if (mBoard != nullptr && mBoard->BlinkNewMachine(stationId))
        gDoNewMachineBlink = true;
}

// Runs after the layout loads and before DoPrune. The chooser's HasItem and HasConfigName answers
// used by pruning then reflect the machines on this layout.
void LevelParser::InitItemChooserFromLayout()
{
    if (mBoard == nullptr)
        return;
    gItemChooser.InitFromMachineSet(mProfile, mBoard->GetMachineTypes());
}

} // namespace Plix
