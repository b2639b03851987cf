/*
 * Evaluates the weighted chance tree. Eval counts one step and one depth level, makes the node's
 * own pick bag current for its scope, and then either runs a leaf's EvalSelf or picks children and
 * evaluates them through DoEvalChild. Multi nodes test each child against its own percent chance,
 * or in list mode run each child weight times. Other nodes draw children without repeats, and
 * weights over 99 are always taken. gRand drives the draws; gRand2 gives the seeds for copied
 * subtrees and the shuffles. AutoPruneCat scopes keep the prune category stack, and its top is
 * mirrored into gCurPruneCategory.
 */
#include "game/rules/EvalChance.h"

#include "framework/foundation/Common.h"
#include "framework/foundation/UvoException.h"
#include "game/rules/EvalPickNum.h"

#include <cstdlib>

namespace Plix {

MTRand gRand;
MTRand gRand2;
// The bag that nodes with a negative count draw from: the nearest enclosing non-empty pick bag.
std::vector<int32_t>* gPickVar = nullptr;
bool gMultiCopyLevel1 = false;
bool gDefItemChoose = false;
std::vector<int32_t> gPruneCatStack;
int32_t gCurPruneCategory = PRUNECAT_GENERIC;
bool gAllowWeirdOrders = false;

bool EvalChance::mAlwaysPickFirstOne = false;
long EvalChance::mEvalSteps = 0;
int EvalChance::mEvalDepth = 0;

namespace {

// Counts one evaluation step and one level of depth for a scope.
class EvalGuard {
public:
    EvalGuard()
    {
        // Steps are never taken back, so this counts every node evaluated since ResetEvalLimits,
        // not just the nodes on the current path.
        if (++EvalChance::mEvalSteps > EvalChance::MAX_EVAL_STEPS)
            ThrowUvoException("Evaluation too large (more than %ld steps)", EvalChance::MAX_EVAL_STEPS);
        if (++EvalChance::mEvalDepth > EvalChance::MAX_EVAL_DEPTH) {
            // The increment is undone here because a destructor does not run when its constructor
            // throws.
            --EvalChance::mEvalDepth;
            ThrowUvoException("Evaluation too deep (more than %d levels)", EvalChance::MAX_EVAL_DEPTH);
        }
    }
    ~EvalGuard() { --EvalChance::mEvalDepth; }
    EvalGuard(const EvalGuard&) = delete;
    EvalGuard& operator=(const EvalGuard&) = delete;
};

// Restores gPickVar on every way out.
class PickVarScope {
public:
    explicit PickVarScope(std::vector<int32_t>* bag) : mSaved(gPickVar)
    {
        // An empty bag leaves the outer bag in effect, so children inherit the bag of their
        // nearest ancestor that has one.
        if (bag != nullptr && !bag->empty())
            gPickVar = bag;
    }
    // Restores the outer bag on return and on a thrown exception alike.
    ~PickVarScope() { gPickVar = mSaved; }
    PickVarScope(const PickVarScope&) = delete;
    PickVarScope& operator=(const PickVarScope&) = delete;

private:
    std::vector<int32_t>* mSaved;
};

} // namespace

int GetPruneCategoryByName(const std::string& name)
{
    static const char* const names[] = {"Generic", "Breakfast", "BreakSan", "Cereal", "Dessert", "Donut",
                                        "Drink",   "Pasta",     "Pizza",    "Potato", "Salad",   "Soup",
                                        "Sundae",  "Toast",     "Waffle",   "Clown"};
    // A name's position in the list is its category, so "donut" gives 5. An empty name gives 16
    // (none), and an unknown name gives -1.
    if (name.empty())
        return PRUNECAT_NONE;
    for (int i = 0; i < 16; ++i)
        if (stricmp(name.c_str(), names[i]) == 0)
            return i;
    return -1;
}

void SyncCurPruneCategory()
{
    // With nothing pushed, the category falls back to generic (0).
    gCurPruneCategory = gPruneCatStack.empty() ? PRUNECAT_GENERIC : gPruneCatStack.back();
}

AutoPruneCat::AutoPruneCat(const EvalChance* node) : mPushed(false)
{
    // Nodes without a category push nothing, so the innermost node that has one decides.
    if (node != nullptr && node->pruneCategory != PRUNECAT_NONE) {
        gPruneCatStack.push_back(node->pruneCategory);
        mPushed = true;
        SyncCurPruneCategory();
    }
}

AutoPruneCat::~AutoPruneCat()
{
    // Pops only what this scope pushed, and only if the stack still has entries; a customer leaf's
    // EvalSelf clears the whole stack.
    if (mPushed && !gPruneCatStack.empty()) {
        gPruneCatStack.pop_back();
        SyncCurPruneCategory();
    }
}

EvalChance::EvalChance()
    : multi(false), listMode(false), shuffle(false), atLeastOne(false), count(1), totalWeight(0), minLevel(0),
      pruneCategory(PRUNECAT_NONE), itemChoose(gDefItemChoose)
{}

EvalChance::~EvalChance() {}

void EvalChance::ResetEvalLimits()
{
    mEvalSteps = 0;
    mEvalDepth = 0;
}

void EvalChance::EvalChild(EvalChance* child)
{
    child->Eval();
}

void EvalChance::AddChild(EvalChance* child, int weight, bool copy, bool required, bool reseedBelow)
{
    EvalInfo info;
    info.child = child;
    info.weight = weight;
    info.copy = copy;
    info.required = required;
    info.reseedBelow = reseedBelow;
    children.push_back(info);
    // totalWeight is the range that weighted draws are taken over.
    totalWeight += weight;
}

void EvalChance::PopulatePickVar(const std::string& list)
{
    pickVarBag.clear();
    // The k-th entry of the list (counting from 1) puts k into the bag as many times as it says.
    // "2,0,1" gives {1, 1, 3}, and non-numeric or negative entries add nothing.
    int k = 1;
    size_t start = 0;
    for (;;) {
        size_t comma = list.find(',', start);
        std::string entry = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int times = atoi(entry.c_str());
        // A bag entry is a count of draws; a huge count would only exhaust memory.
        if (times > 10000)
            ThrowUvoException("Pick variable count too large: %d", times);
        for (int i = 0; i < times; ++i)
            pickVarBag.push_back(k);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
        ++k;
    }
}

void EvalChance::DoEvalChild(EvalChance* child)
{
    // After a copied run with reseedBelow, only the first draw below it reseeds gRand from gRand2,
    // so copies that share a seed split apart below that point.
    if (gMultiCopyLevel1) {
        gRand.SRand(gRand2.Next());
        gMultiCopyLevel1 = false;
    }
    EvalChild(child);
}

void EvalChance::DoForceChild(EvalInfo& entry)
{
    // In list mode a weight is a repeat count, not a chance, so forcing leaves it alone.
    if (listMode)
        return;
    // A weight of 40 in a total of 100 becomes 100, and the total becomes 160.
    if (entry.weight <= 99) {
        totalWeight += 100 - entry.weight;
        entry.weight = 100;
    }
    // In a single-pick node, weights over 99 are always selected. Zeroing the other certain
    // children leaves the forced entry as the only sure one. Multi nodes keep them, since each
    // child is tested on its own.
    if (!multi) {
        for (EvalInfo& other : children) {
            if (&other != &entry && other.weight > 99) {
                totalWeight -= other.weight;
                other.weight = 0;
            }
        }
    }
}

void EvalChance::Eval()
{
    EvalGuard guard;
    PickVarScope pickVar(&pickVarBag);
    if (children.empty()) {
        EvalSelf();
        return;
    }

    if (multi) {
        // List mode runs every child, so the at-least-one fallback below never fires in that mode.
        bool anyPicked = listMode;
        for (size_t i = 0; i < children.size(); ++i) {
            EvalInfo& entry = children[i];
            SmartPtr<EvalChance> child = entry.child;
            if (!listMode) {
                // r runs from 0 to 99, so a weight works as a percent: 0 never runs the child and
                // 100 or more always does.
                uint32_t r = gRand.Next() % 100;
                if (static_cast<int64_t>(r) < entry.weight) {
                    DoEvalChild(child);
                    anyPicked = true;
                }
            } else if (entry.copy) {
                // Each of the weight runs restarts gRand from the same seed, so the copies repeat
                // the same draws, apart from the reseed below when reseedBelow is set.
                uint32_t seed = gRand.Next();
                bool reseed = entry.reseedBelow;
                for (int n = 0; n < entry.weight; ++n) {
                    gMultiCopyLevel1 = reseed;
                    gRand.SRand(seed);
                    EvalChild(child);
                }
                // Cleared afterwards so that a reseed left unused by the last copy cannot carry
                // over to a later sibling.
                gMultiCopyLevel1 = false;
            } else {
                for (int n = 0; n < entry.weight; ++n)
                    DoEvalChild(child);
            }
        }
        // When no child passed its chance, one is picked by weight. With weights 30 and 50 (total
        // 80), r = 40 walks the sums 30 and then 80, and 80 > 40 picks the second child.
        if (atLeastOne && !anyPicked && totalWeight >= 1) {
            uint32_t r = gRand.Next() % static_cast<uint32_t>(totalWeight);
            int64_t sum = 0;
            for (size_t i = 0; i < children.size(); ++i) {
                sum += children[i].weight;
                if (sum > static_cast<int64_t>(r)) {
                    SmartPtr<EvalChance> child = children[i].child;
                    DoEvalChild(child);
                    break;
                }
            }
        }
        return;
    }

    // A lone child with count 1, or the global flag, takes the first child with no draw at all.
    if ((count == 1 && children.size() == 1) || mAlwaysPickFirstOne) {
        SmartPtr<EvalChance> child = children[0].child;
        DoEvalChild(child);
        return;
    }

    int n = count;
    if (pickNum.get() != nullptr) {
        // Preset to 1, so a pickNum evaluation that sets nothing gives one pick.
        EvalPickNum::mResult = 1;
        pickNum->Eval();
        n = EvalPickNum::mResult;
    } else if (count < 0) {
        if (gPickVar == nullptr)
            ThrowUvoException("No pickvar defined.");
        if (gPickVar->empty())
            ThrowUvoException("Not enough entries in pickvar empty.");
        std::vector<int32_t>& bag = *gPickVar;
        // Draws without replacement: the drawn slot is overwritten by the last entry and the last
        // is removed. Repeated evaluations use up the bag, and an empty bag throws.
        size_t i = gRand.Next() % bag.size();
        n = bag[i];
        bag[i] = bag.back();
        bag.pop_back();
    }
    // A count below 1, from pickNum, the bag or count 0, becomes a random 1 to children.size().
    if (n < 1)
        n = static_cast<int>(gRand.Next() % children.size()) + 1;

    int64_t remaining = totalWeight;
    bool allZero = true;
    for (EvalInfo& entry : children) {
        entry.selected = false;
        if (entry.weight != 0)
            allZero = false;
    }
    // Certain children use up picks, so with n = 2 and one certain child only one draw follows; n
    // may go below zero, and then no draw follows.
    for (EvalInfo& entry : children) {
        if (entry.weight > 99) {
            entry.selected = true;
            remaining -= entry.weight;
            --n;
        }
    }
    // When every weight is zero, each becomes 1 so the draw is uniform; this changes the stored
    // weights and totalWeight from then on.
    if (allZero) {
        for (EvalInfo& entry : children) {
            entry.weight = 1;
            ++totalWeight;
        }
        remaining = totalWeight;
    }
    // Selected entries are skipped and their weight is taken out of the range. Weights 10, 20, 70
    // with n = 2: r = 50 picks the third child (sums 10, 30, 100); then r in 0..29, say 15, picks
    // the second (sums 10, 30). The loop stops once no weight remains.
    for (int k = 0; k < n && remaining >= 1; ++k) {
        uint32_t r = gRand.Next() % static_cast<uint32_t>(remaining);
        int64_t sum = 0;
        for (EvalInfo& entry : children) {
            if (entry.selected)
                continue;
            sum += entry.weight;
            if (sum > static_cast<int64_t>(r)) {
                entry.selected = true;
                remaining -= entry.weight;
                break;
            }
        }
    }
    // All draws finish before any child runs, and the children then run in table order, not in
    // draw order.
    std::vector<SmartPtr<EvalChance>> picked;
    for (EvalInfo& entry : children)
        if (entry.selected)
            picked.push_back(entry.child);
    for (SmartPtr<EvalChance>& child : picked)
        DoEvalChild(child);
}

} // namespace Plix
