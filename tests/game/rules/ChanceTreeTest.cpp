// Evaluating chance trees: weights, certainties, lists and copies, pick
// counts and pick variables, customers and their spacing, and the limits
// that stop a runaway tree.
#include "RulesTestEnv.h"

#include "framework/foundation/UvoException.h"

#include <gmock/gmock.h>

#include <set>

using namespace Plix;
using ::testing::HasSubstr;

namespace {

// Builds a childless node whose only set field is its item type; the tests use it as a terminal
// that yields one item of that type.
SmartPtr<EvalItem> Leaf(ItemType type)
{
    SmartPtr<EvalItem> leaf(new EvalItem());
    leaf->itemType = type;
    return leaf;
}

// Adds each child with its given weight and every flag argument false, so the node stays a plain
// pick with no copies, required entries or reseeding.
SmartPtr<EvalItem> Node(std::initializer_list<std::pair<SmartPtr<EvalItem>, int>> children)
{
    SmartPtr<EvalItem> node(new EvalItem());
    for (const auto& c : children)
        node->AddChild(c.first, c.second, false, false, false);
    return node;
}

// Both generators are seeded from the one seed (the second as seed*7+1) and the evaluation limits
// are reset first. The same seed therefore gives the same draws, and size or depth counters left
// by an earlier evaluation cannot trip this one. Only the item types are kept, so tests compare
// plain type lists.
std::vector<ItemType> EvalTypes(EvalItem* node, uint32_t seed)
{
    gRand.SRand(seed);
    gRand2.SRand(seed * 7 + 1);
    EvalChance::ResetEvalLimits();
    std::vector<SmartPtr<Item>> out;
    node->Eval(out);
    std::vector<ItemType> types;
    for (auto& item : out)
        types.push_back(item->mType);
    return types;
}

// Every test starts from a freshly initialised rules environment, so no state carries over between
// tests.
class ChanceTreeTest : public ::testing::Test {
protected:
    void SetUp() override { PlixTest::InitRulesEnv(); }
};

// Weight 100 beats weight 5 on every seed, so a single pick always takes cheese. With count 2 both
// children are taken, cheese first, showing that 100 means a certain choice rather than a large
// share.
TEST_F(ChanceTreeTest, WeightOfAHundredIsACertaintyInAPick)
{
    SmartPtr<EvalItem> one = Node({{Leaf(IT_Cheese), 100}, {Leaf(IT_Lettuce), 5}});
    SmartPtr<EvalItem> two = Node({{Leaf(IT_Cheese), 100}, {Leaf(IT_Lettuce), 5}});
    two->count = 2;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        EXPECT_EQ(EvalTypes(one, seed), (std::vector<ItemType>{IT_Cheese}));
        EXPECT_EQ(EvalTypes(two, seed), (std::vector<ItemType>{IT_Cheese, IT_Lettuce}));
    }
}

// In a multi node each child is kept or dropped on its own, with its weight read as a percent: 100
// always, 0 never, 99 missed about once in a hundred. Over 3000 seeds that is about 30 misses, and
// the bounds 0 and 120 leave room for spread. Cheese staying first shows that kept children come
// out in child order.
TEST_F(ChanceTreeTest, PickMultDecidesEachChildByItsPercent)
{
    SmartPtr<EvalItem> node = Node({{Leaf(IT_Cheese), 100}, {Leaf(IT_Lettuce), 99}, {Leaf(IT_Tomato), 0}});
    node->multi = true;
    int lettuceMissing = 0;
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        std::vector<ItemType> types = EvalTypes(node, seed);
        ASSERT_FALSE(types.empty());
        EXPECT_EQ(types[0], IT_Cheese);
        EXPECT_EQ(std::count(types.begin(), types.end(), IT_Tomato), 0);
        if (std::count(types.begin(), types.end(), IT_Lettuce) == 0)
            ++lettuceMissing;
    }
    EXPECT_GT(lettuceMissing, 0);   // 99 is a chance
    EXPECT_LT(lettuceMissing, 120); // of about one in a hundred
}

// Cheese has a 1% chance and lettuce 0%, yet every seed yields exactly cheese. When nothing
// survives the percent draws, at-least-one forces a result, and a weight of 0 is still never
// chosen.
TEST_F(ChanceTreeTest, PickOneOrMoreAlwaysYieldsSomething)
{
    SmartPtr<EvalItem> node = Node({{Leaf(IT_Cheese), 1}, {Leaf(IT_Lettuce), 0}});
    node->multi = true;
    node->atLeastOne = true;
    for (uint32_t seed = 1; seed <= 300; ++seed)
        EXPECT_EQ(EvalTypes(node, seed), (std::vector<ItemType>{IT_Cheese})) << seed;
}

// Count 0 draws how many children to take. Over 300 seeds every size from 1 to all three appears,
// and no child is repeated within one draw.
TEST_F(ChanceTreeTest, CountZeroPicksBetweenOneAndAll)
{
    SmartPtr<EvalItem> node = Node({{Leaf(IT_Cheese), 10}, {Leaf(IT_Lettuce), 10}, {Leaf(IT_Tomato), 10}});
    node->count = 0;
    std::set<size_t> sizes;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        std::vector<ItemType> types = EvalTypes(node, seed);
        sizes.insert(types.size());
        std::set<ItemType> distinct(types.begin(), types.end());
        EXPECT_EQ(distinct.size(), types.size()); // a pick takes each child once
    }
    EXPECT_EQ(sizes, (std::set<size_t>{1, 2, 3}));
}

// With every weight zero, each weight is raised to 1 (total 2) so a pick can still choose. The
// change is made on the node itself and is read back after evaluation.
TEST_F(ChanceTreeTest, AllZeroWeightsBecomeOne)
{
    SmartPtr<EvalItem> node = Node({{Leaf(IT_Cheese), 0}, {Leaf(IT_Lettuce), 0}});
    node->count = 1;
    std::set<ItemType> seen;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        std::vector<ItemType> types = EvalTypes(node, seed);
        ASSERT_EQ(types.size(), 1u);
        seen.insert(types[0]);
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(node->totalWeight, 2);
    EXPECT_EQ(node->children[0].weight, 1);
}

// The pick count comes from the PickNum node, whose only child has value 2. The node therefore
// takes 2 of its 3 children on every seed, and DoEval on the PickNum gives the same 2.
TEST_F(ChanceTreeTest, PickCountFromAPickNumNode)
{
    SmartPtr<EvalPickNum> num(new EvalPickNum());
    SmartPtr<EvalPickNum> two(new EvalPickNum());
    two->value = 2;
    num->AddChild(two, 1, false, false, false);
    SmartPtr<EvalItem> node = Node({{Leaf(IT_Cheese), 10}, {Leaf(IT_Lettuce), 10}, {Leaf(IT_Tomato), 10}});
    node->pickNum = num;
    for (uint32_t seed = 1; seed <= 50; ++seed)
        EXPECT_EQ(EvalTypes(node, seed).size(), 2u);
    EXPECT_EQ(num->DoEval(), 2);
}

// The child has count -1, so each of its 3 list copies draws its pick count from the root's bag.
// With the bag {2, 2, 3} that is 2+2+3 = 7 items, and the bag is empty afterwards. A second run
// finds no bag at all and throws. A refilled bag of one entry is too short for three copies and
// throws a different message.
TEST_F(ChanceTreeTest, PickVariablesAreDrawnFromTheNearestBagAndUsedUp)
{
    SmartPtr<EvalItem> pick = Node({{Leaf(IT_Cheese), 10}, {Leaf(IT_Lettuce), 10}, {Leaf(IT_Tomato), 10}});
    pick->count = -1;
    SmartPtr<EvalItem> root(new EvalItem());
    root->multi = true;
    root->listMode = true;
    root->PopulatePickVar("0,2,1");
    EXPECT_EQ(root->pickVarBag, (std::vector<int32_t>{2, 2, 3}));
    root->AddChild(pick, 3, false, false, false);
    EXPECT_EQ(EvalTypes(root, 5).size(), 7u);
    EXPECT_TRUE(root->pickVarBag.empty());

    // The bag is spent: no enclosing bag any more.
    try {
        EvalTypes(root, 5);
        ADD_FAILURE() << "no bag must fail";
    } catch (const UvoException& e) {
        EXPECT_EQ(e.GetMessage(), "No pickvar defined.");
    }
    // A bag that runs dry during one evaluation.
    root->PopulatePickVar("1");
    try {
        EvalTypes(root, 5);
        ADD_FAILURE() << "a dry bag must fail";
    } catch (const UvoException& e) {
        EXPECT_EQ(e.GetMessage(), "Not enough entries in pickvar empty.");
    }
}

// The root lists 3 copies of the two-group node. With reseeding off, all three copies repeat one
// draw, so all three types match. With reseeding on, the group choice above is still shared, but
// the draws below it differ. More than 10 of 40 seeds must show a mix.
TEST_F(ChanceTreeTest, ListCopiesRepeatOrReseedBelow)
{
    auto group = [](ItemType a, ItemType b, ItemType c, ItemType d) {
        return Node({{Leaf(a), 10}, {Leaf(b), 10}, {Leaf(c), 10}, {Leaf(d), 10}});
    };
    std::set<ItemType> firstGroup = {IT_Cheese, IT_Lettuce, IT_Tomato, IT_Bacon};
    auto makeRoot = [&](bool reseed) {
        SmartPtr<EvalItem> above = Node({{group(IT_Cheese, IT_Lettuce, IT_Tomato, IT_Bacon), 10},
                                         {group(IT_BeefPatty, IT_ChickenPatty, IT_Onions, IT_Ketchup), 10}});
        SmartPtr<EvalItem> root(new EvalItem());
        root->multi = true;
        root->listMode = true;
        root->AddChild(above, 3, true, false, reseed);
        return root;
    };
    SmartPtr<EvalItem> same = makeRoot(false);
    SmartPtr<EvalItem> reseeded = makeRoot(true);
    int differing = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        std::vector<ItemType> a = EvalTypes(same, seed);
        ASSERT_EQ(a.size(), 3u);
        EXPECT_TRUE(a[0] == a[1] && a[1] == a[2]) << seed;
        std::vector<ItemType> b = EvalTypes(reseeded, seed);
        ASSERT_EQ(b.size(), 3u);
        // The draw above the child is shared: all three from one group.
        bool inFirst = firstGroup.count(b[0]) != 0;
        for (ItemType t : b)
            EXPECT_EQ(firstGroup.count(t) != 0, inFirst) << seed;
        if (!(b[0] == b[1] && b[1] == b[2]))
            ++differing;
    }
    EXPECT_GT(differing, 10);
}

// Without the copy flag, a list weight is a repeat count and each repeat draws afresh. Weight 4
// gives four independent picks, mixed in more than 20 of 30 seeds. The bacon leaf with weight 2
// adds two bacons, which come last because output follows child order.
TEST_F(ChanceTreeTest, ListWithoutCopyDrawsEachTimeAnew)
{
    SmartPtr<EvalItem> pick = Node({{Leaf(IT_Cheese), 10}, {Leaf(IT_Lettuce), 10}, {Leaf(IT_Tomato), 10}});
    SmartPtr<EvalItem> root(new EvalItem());
    root->multi = true;
    root->listMode = true;
    root->AddChild(pick, 4, false, false, false);
    root->AddChild(Leaf(IT_Bacon), 2, false, false, false);
    int mixed = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        std::vector<ItemType> t = EvalTypes(root, seed);
        ASSERT_EQ(t.size(), 6u);
        EXPECT_EQ(t[4], IT_Bacon);
        EXPECT_EQ(t[5], IT_Bacon);
        if (!(t[0] == t[1] && t[1] == t[2] && t[2] == t[3]))
            ++mixed;
    }
    EXPECT_GT(mixed, 20);
}

// Shuffling reorders but never adds or drops items: each run has the same three items. Over 60
// seeds more than 3 of the 6 possible orders must appear.
TEST_F(ChanceTreeTest, ShuffledListKeepsItsItems)
{
    SmartPtr<EvalItem> root = Node({{Leaf(IT_Cheese), 1}, {Leaf(IT_Lettuce), 1}, {Leaf(IT_Tomato), 1}});
    root->multi = root->listMode = root->shuffle = true;
    std::set<std::vector<ItemType>> orders;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        std::vector<ItemType> t = EvalTypes(root, seed);
        EXPECT_EQ(std::multiset<ItemType>(t.begin(), t.end()),
                  (std::multiset<ItemType>{IT_Cheese, IT_Lettuce, IT_Tomato}));
        orders.insert(t);
    }
    EXPECT_GT(orders.size(), 3u);
}

// Twelve draws from three children make two different seeds very unlikely to give identical lists,
// while the reseeding in EvalTypes keeps seed 42 repeatable.
TEST_F(ChanceTreeTest, SameSeedSameDraws)
{
    SmartPtr<EvalItem> pick = Node({{Leaf(IT_Cheese), 10}, {Leaf(IT_Lettuce), 10}, {Leaf(IT_Tomato), 10}});
    SmartPtr<EvalItem> root(new EvalItem());
    root->multi = root->listMode = true;
    root->AddChild(pick, 12, false, false, false);
    EXPECT_EQ(EvalTypes(root, 42), EvalTypes(root, 42));
    EXPECT_NE(EvalTypes(root, 42), EvalTypes(root, 43));
}

// 100000 copies of a list of 100000 items would be 10^10 items, so evaluation must stop on its
// size limit. A chain nested five levels past MAX_EVAL_DEPTH must stop on its depth limit. After
// that throw the depth counter must be back at 0, so it unwinds even when evaluation ends in an
// exception.
TEST_F(ChanceTreeTest, RunawayTreesStopWithAMessage)
{
    SmartPtr<EvalItem> inner(new EvalItem());
    inner->multi = inner->listMode = true;
    inner->AddChild(Leaf(IT_Cheese), 100000, false, false, false);
    SmartPtr<EvalItem> outer(new EvalItem());
    outer->multi = outer->listMode = true;
    outer->AddChild(inner, 100000, false, false, false);
    try {
        EvalTypes(outer, 1);
        ADD_FAILURE() << "a huge list must stop";
    } catch (const UvoException& e) {
        EXPECT_THAT(e.GetMessage(), HasSubstr("Evaluation too large"));
    }

    SmartPtr<EvalItem> deep = Leaf(IT_Cheese);
    for (int i = 0; i < EvalChance::MAX_EVAL_DEPTH + 5; ++i)
        deep = Node({{deep, 1}});
    try {
        EvalTypes(deep, 1);
        ADD_FAILURE() << "a deep chain must stop";
    } catch (const UvoException& e) {
        EXPECT_THAT(e.GetMessage(), HasSubstr("Evaluation too deep"));
    }
    EXPECT_EQ(EvalChance::mEvalDepth, 0);
}

// Seeds the second generator as seed+11 instead of EvalTypes' seed*7+1, so the same seed gives
// different draws here than in item-only tests.
std::vector<SmartPtr<CustomerOrder>> EvalCustomers(EvalCustomer* node, uint32_t seed)
{
    gRand.SRand(seed);
    gRand2.SRand(seed + 11);
    EvalChance::ResetEvalLimits();
    std::vector<SmartPtr<CustomerOrder>> out;
    node->Eval(out);
    return out;
}

// Both items have weight 100 and count is 2, so the order always holds two distinct items. Wait,
// decrease, image and side-snack flag are copied into the order, and the order points back to the
// customer node that made it. The sundae-shake flag is expected true although the test never sets
// it.
TEST_F(ChanceTreeTest, CustomerTakesItsOrderTimeAndImage)
{
    SmartPtr<EvalCustomer> c(new EvalCustomer());
    c->items = Node({{Leaf(IT_Cheese), 100}, {Leaf(IT_Lettuce), 100}});
    c->items->count = 2;
    c->wait = 2500;
    c->decWait = 700;
    c->image = 4;
    c->sideSnackRestriction = false;
    std::vector<SmartPtr<CustomerOrder>> out = EvalCustomers(c, 3);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->GetNumUniqueItems(0), 2);
    EXPECT_EQ(out[0]->mAngerTime, 2500);
    EXPECT_EQ(out[0]->mDecWait, 700);
    EXPECT_EQ(out[0]->mImage, 4);
    EXPECT_EQ(out[0]->GetImageId(), 315);
    EXPECT_FALSE(out[0]->mSideSnackRestriction);
    EXPECT_TRUE(out[0]->mSundaeShakeRestriction);
    EXPECT_EQ(out[0]->mChanceNode, c.get());

    // A time node with three numbers sets patience, stars and decrease.
    SmartPtr<EvalCustomerTime> time(new EvalCustomerTime());
    time->numParams = 3;
    time->params[0] = 4000;
    time->params[1] = 4;
    time->params[2] = 600;
    c->timeNode = time;
    out = EvalCustomers(c, 3);
    EXPECT_EQ(out[0]->mAngerTime, 4000);
    EXPECT_EQ(out[0]->mNumStars, 4);
    EXPECT_EQ(out[0]->mDecWait, 600);
    // Two numbers do nothing.
    time->numParams = 2;
    out = EvalCustomers(c, 3);
    EXPECT_EQ(out[0]->mAngerTime, 3000);
}

// The only item is marked secondary, so the primary list stays empty. The customer is still
// produced after its tries run out, with one item in the secondary list.
TEST_F(ChanceTreeTest, CustomerWithoutPrimaryItemIsStillMadeAfterItsTries)
{
    SmartPtr<EvalItem> second = Leaf(IT_Cheese);
    second->secondary = true;
    SmartPtr<EvalCustomer> c(new EvalCustomer());
    c->items = second;
    std::vector<SmartPtr<CustomerOrder>> out = EvalCustomers(c, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->GetNumUniqueItems(0), 0);
    EXPECT_EQ(out[0]->GetNumUniqueItems(1), 1);

    // A required second order draws until it has one.
    SmartPtr<EvalItem> first = Leaf(IT_Lettuce);
    // The secondary leaf is kept only half the time. Because the customer requires a secondary
    // order, each of 30 seeds must end with exactly one primary and one secondary item.
    SmartPtr<EvalItem> maybe = Node({{second, 50}});
    maybe->multi = true;
    SmartPtr<EvalItem> both(new EvalItem());
    both->multi = both->listMode = true;
    both->AddChild(first, 1, false, false, false);
    both->AddChild(maybe, 1, false, false, false);
    c->items = both;
    c->secondaryRequired = true;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        out = EvalCustomers(c, seed);
        EXPECT_EQ(out[0]->GetNumUniqueItems(0), 1);
        EXPECT_EQ(out[0]->GetNumUniqueItems(1), 1) << seed;
    }
}

// Each order gets its first `items` types from a three-entry table, so `items` must not exceed
// three.
SmartPtr<CustomerOrder> MakeCustomer(int image, int items)
{
    SmartPtr<CustomerOrder> c(new CustomerOrder());
    c->mImage = image;
    static const ItemType types[] = {IT_Cheese, IT_Lettuce, IT_Tomato};
    for (int i = 0; i < items; ++i)
        c->AddItem(new Item(types[i]), false);
    return c;
}

// Two orders have two items and four have one; with spaceItemNum 2 the big ones must sit exactly 3
// apart, the first within the first three slots (for example 0 and 3, or 2 and 5). The big ones
// keep their relative order, and the small ones keep theirs (images 10 to 13). The checks hold in
// each of 20 rounds.
TEST_F(ChanceTreeTest, BigOrdersAreSpreadEvenly)
{
    for (int round = 0; round < 20; ++round) {
        std::vector<SmartPtr<CustomerOrder>> v;
        v.push_back(MakeCustomer(0, 2));
        v.push_back(MakeCustomer(1, 2));
        for (int i = 0; i < 4; ++i)
            v.push_back(MakeCustomer(10 + i, 1));
        EvalCustomer node;
        node.spaceItemNum = 2;
        node.SpaceCustomers(v, 0);
        std::vector<int> big;
        std::vector<int> smallImages;
        for (int i = 0; i < 6; ++i) {
            if (v[static_cast<size_t>(i)]->GetNumUniqueItems(0) >= 2)
                big.push_back(i);
            else
                smallImages.push_back(v[static_cast<size_t>(i)]->mImage);
        }
        ASSERT_EQ(big.size(), 2u);
        EXPECT_EQ(big[1] - big[0], 3);
        EXPECT_LT(big[0], 3);
        EXPECT_EQ(v[static_cast<size_t>(big[0])]->mImage, 0); // big ones keep their order
        EXPECT_EQ(smallImages, (std::vector<int>{10, 11, 12, 13}));
    }
}

// With spaceCustomerNum 2, no more than two orders with the same image may stand in a row. A later
// different image is moved forward to break a run: {1,1,1,2,3} becomes {1,1,2,1,3}. When no
// different image follows the run, as in {1,1,1,1} or {2,3,3,3,3}, the order is left unchanged.
TEST_F(ChanceTreeTest, AtMostTwoOfOnePictureInARow)
{
    struct Case {
        std::vector<int> in;
        std::vector<int> out;
    } cases[] = {
        {{1, 1, 1, 2, 3}, {1, 1, 2, 1, 3}},
        {{1, 1, 1, 1}, {1, 1, 1, 1}},
        {{5, 5, 5, 5, 6, 7}, {5, 5, 6, 5, 5, 7}},
        {{2, 3, 3, 3, 3}, {2, 3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        std::vector<SmartPtr<CustomerOrder>> v;
        for (int image : c.in)
            v.push_back(MakeCustomer(image, 1));
        EvalCustomer node;
        node.spaceCustomerNum = 2;
        node.SpaceCustomersByType(v, 0);
        std::vector<int> images;
        for (auto& cust : v)
            images.push_back(cust->mImage);
        EXPECT_EQ(images, c.out);
    }
}

} // namespace
