// A node of the weighted chance tree that customer files build. A node with
// children picks among them by weight (or takes them all, or each by its own
// chance); a node without children is a leaf that produces something: a
// customer, an item, a flair, a customer image, a customer time or a count.
#pragma once

#include "framework/foundation/MTRand.h"
#include "framework/foundation/RefCount.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Plix {

class EvalChance : public RefCount {
public:
    struct EvalInfo {
        SmartPtr<EvalChance> child;
        int32_t weight = 0;
        bool copy = false;        // evaluate `weight` times from one seed
        bool reseedBelow = false; // with copy: the first draw below reseeds
        bool selected = false;    // scratch of one evaluation
        bool required = false;    // pruning it away empties the parent
    };

    // Evaluation limits: a tree (or a damaged file) that would recurse deeper
    // or take more steps than this fails with a message instead.
    static constexpr int MAX_EVAL_DEPTH = 200;
    static constexpr long MAX_EVAL_STEPS = 100000;

    EvalChance();
    ~EvalChance() override;

    virtual void EvalSelf() {}
    virtual void EvalChild(EvalChance* child);
    void Eval();

    void AddChild(EvalChance* child, int weight, bool copy, bool required, bool reseedBelow);
    void PopulatePickVar(const std::string& list);
    void DoEvalChild(EvalChance* child);
    // The config id when there is one, else the id.
    const std::string& GetConfigOrId() const { return configId.empty() ? id : configId; }
    // True when the node has no type of its own (or lost it) and no children.
    virtual bool IsEmpty() const { return children.empty(); }
    // Raises an entry to a certainty for the rest of the level.
    void DoForceChild(EvalInfo& entry);

    std::vector<EvalInfo> children;
    bool multi;
    bool listMode;
    bool shuffle;
    bool atLeastOne;
    int32_t count;
    int32_t totalWeight;
    std::string id;
    std::string configId;
    int32_t minLevel;
    std::vector<int32_t> pickVarBag;
    SmartPtr<class EvalPickNum> pickNum;
    int32_t pruneCategory;
    bool itemChoose;

    static bool mAlwaysPickFirstOne;
    // Counters of the evaluation under way; ResetEvalLimits starts a new one.
    static long mEvalSteps;
    static int mEvalDepth;
    static void ResetEvalLimits();
};

// The prune categories; 16 is none.
enum ItemPruneCategory : int32_t { PRUNECAT_GENERIC = 0, PRUNECAT_DONUT = 5, PRUNECAT_CLOWN = 15, PRUNECAT_NONE = 16 };
// The category by name (case ignored); PRUNECAT_NONE for an empty name, -1
// for an unknown one.
int GetPruneCategoryByName(const std::string& name);

// The generators of the tree: draws, and reseeding and shuffling.
extern MTRand gRand;
extern MTRand gRand2;
extern std::vector<int32_t>* gPickVar;
extern bool gMultiCopyLevel1;
extern bool gDefItemChoose;
extern std::vector<int32_t> gPruneCatStack;
extern int32_t gCurPruneCategory;
extern bool gAllowWeirdOrders;

void SyncCurPruneCategory();

// Pushes a node's prune category for a scope.
class AutoPruneCat {
public:
    explicit AutoPruneCat(const EvalChance* node);
    ~AutoPruneCat();
    AutoPruneCat(const AutoPruneCat&) = delete;
    AutoPruneCat& operator=(const AutoPruneCat&) = delete;

private:
    bool mPushed;
};

// Shuffles [first, last) of v with gRand2.
template <class T> void ShuffleWithRand2(std::vector<T>& v, size_t first)
{
    for (size_t i = v.size(); i > first + 1; --i) {
        size_t j = first + gRand2.Next() % (i - first);
        std::swap(v[i - 1], v[j]);
    }
}

} // namespace Plix
