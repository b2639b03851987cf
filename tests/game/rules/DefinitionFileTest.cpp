// Reading definition files: body lists, flairs, customers, the other
// definitions, replacements, and the messages of damaged files.
#include "RulesTestEnv.h"

#include "game/items/ComplexItem.h"

#include <gmock/gmock.h>

using namespace Plix;
using ::testing::HasSubstr;

namespace {

// Every test starts from a freshly initialised rules environment; definitions then accumulate in
// the one parser for the whole test.
class DefinitionFileTest : public ::testing::Test {
protected:
    void SetUp() override { PlixTest::InitRulesEnv(); }

    // Writes the text to the scratch file defs.xml and parses it with the fixture's parser. The
    // result is false on failure, with the reason in GetError.
    bool Parse(const std::string& text)
    {
        std::string path = mDir.Write("defs.xml", text);
        return mParser.Parse(path);
    }
    // Returns null for an unknown id. The pointer belongs to the parser's map and is valid only
    // while the parser lives.
    EvalItem* ItemDef(const std::string& id)
    {
        auto it = mParser.mItems.find(id);
        return it == mParser.mItems.end() ? nullptr : it->second.get();
    }

    PlixTest::XmlScratchDir mDir;
    LevelParser mParser;
};

// A one-word body turns the element itself into the leaf: type set, no children. Two words
// separated by a comma make two children of weight 1 each, total 2, with no type of its own. A
// body naming an earlier definition links that very node as a child, not a copy. A space-separated
// combo puts its first word in itemType and the rest in altTypes.
TEST_F(DefinitionFileTest, SingleTermBodyMakesTheElementItsOwnLeaf)
{
    ASSERT_TRUE(Parse("<Item id=\"Cola\">SmallCola</Item>\n"
                      "<Item id=\"Two\">SmallCola, SmallFries</Item>\n"
                      "<Item id=\"Named\">Cola</Item>\n"
                      "<Item id=\"Burger\">Sandwich BottomBun BeefPatty TopBun</Item>\n"
                      "<Item id=\"Spaced\"> 3 SmallCola , 1 SmallFries , </Item>\n"))
        << mParser.GetError();
    EvalItem* cola = ItemDef("Cola");
    EXPECT_EQ(cola->itemType, IT_SmallCola);
    EXPECT_TRUE(cola->children.empty());
    EvalItem* two = ItemDef("Two");
    EXPECT_EQ(two->itemType, IT_None);
    ASSERT_EQ(two->children.size(), 2u);
    EXPECT_EQ(static_cast<EvalItem*>(two->children[1].child.get())->itemType, IT_SmallFries);
    EXPECT_EQ(two->totalWeight, 2);
    EvalItem* named = ItemDef("Named");
    ASSERT_EQ(named->children.size(), 1u);
    EXPECT_EQ(named->children[0].child.get(), cola);
    EvalItem* burger = ItemDef("Burger");
    EXPECT_EQ(burger->itemType, IT_Sandwich);
    EXPECT_EQ(burger->altTypes, (std::vector<ItemType>{IT_BottomBun, IT_BeefPatty, IT_TopBun}));
    // Blanks before a comma and a comma at the end are accepted.
    EvalItem* spaced = ItemDef("Spaced");
    ASSERT_EQ(spaced->children.size(), 2u);
    EXPECT_EQ(spaced->children[0].weight, 3);
    EXPECT_EQ(spaced->children[1].weight, 1);
}

// A weight followed by * marks a copy that also reseeds below, while + after a weight marks a copy
// without reseeding. A + after a name marks the entry required, but + on a flair word (Cherry+)
// does not make the entry required. In a pickvar list, a weight of 0 takes the bag's size: four
// entries give weight 4.
TEST_F(DefinitionFileTest, WeightsCopiesAndRequiredEntries)
{
    ASSERT_TRUE(
        Parse("<Item id=\"Cola\">SmallCola</Item>\n"
              "<Item id=\"L\" type=\"list\">3* Cola, 2+ SmallFries, Cola+, 1 LargeVanillaSundae Cherry+</Item>\n"
              "<Item id=\"V\" type=\"list\" pickvar=\"1,1,1,1\">0 Cola, 2 SmallFries</Item>\n"))
        << mParser.GetError();
    EvalItem* list = ItemDef("L");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->multi && list->listMode);
    ASSERT_EQ(list->children.size(), 4u);
    const EvalChance::EvalInfo& a = list->children[0];
    EXPECT_EQ(a.weight, 3);
    EXPECT_TRUE(a.copy);
    EXPECT_TRUE(a.reseedBelow);
    EXPECT_FALSE(a.required);
    const EvalChance::EvalInfo& b = list->children[1];
    EXPECT_EQ(b.weight, 2);
    EXPECT_TRUE(b.copy);
    EXPECT_FALSE(b.reseedBelow);
    EXPECT_TRUE(list->children[2].required);
    EXPECT_FALSE(list->children[3].required);
    EXPECT_EQ(ItemDef("V")->children[0].weight, 4); // 0 takes the bag's size
    EXPECT_EQ(ItemDef("V")->children[1].weight, 2);
}

// Type names match regardless of case. A pickvar node gets count -1, a numeric picknum becomes the
// count, and a named picknum links the PickNum node. Prune category, minimum level and config id
// are read from attributes, and a node without prunecat gets PRUNECAT_NONE. The PickNum body "1 2,
// 1 3" gives two children.
TEST_F(DefinitionFileTest, TypesOfNodes)
{
    ASSERT_TRUE(Parse("<PickNum id=\"P\">1 2, 1 3</PickNum>\n"
                      "<Item id=\"A\" type=\"pickone\">SmallCola, SmallFries</Item>\n"
                      "<Item id=\"B\" type=\"PICKMULT\">SmallCola, SmallFries</Item>\n"
                      "<Item id=\"C\" type=\"PickOneOrMore\">SmallCola, SmallFries</Item>\n"
                      "<Item id=\"D\" type=\"shufflelist\">SmallCola, SmallFries</Item>\n"
                      "<Item id=\"E\" type=\"pickvar\">SmallCola, SmallFries</Item>\n"
                      "<Item id=\"F\" picknum=\"2\">SmallCola, SmallFries</Item>\n"
                      "<Item id=\"G\" picknum=\"P\" prunecat=\"donut\" minlevel=\"2\" configid=\"Cfg\">SmallCola, "
                      "SmallFries</Item>\n"))
        << mParser.GetError();
    EXPECT_FALSE(ItemDef("A")->multi);
    EXPECT_TRUE(ItemDef("B")->multi && !ItemDef("B")->atLeastOne && !ItemDef("B")->listMode);
    EXPECT_TRUE(ItemDef("C")->multi && ItemDef("C")->atLeastOne);
    EXPECT_TRUE(ItemDef("D")->listMode && ItemDef("D")->shuffle);
    EXPECT_EQ(ItemDef("E")->count, -1);
    EXPECT_EQ(ItemDef("F")->count, 2);
    EvalItem* g = ItemDef("G");
    EXPECT_EQ(g->pickNum.get(), mParser.mPickNums["P"].get());
    EXPECT_EQ(g->pruneCategory, 5);
    EXPECT_EQ(g->minLevel, 2);
    EXPECT_EQ(g->configId, "Cfg");
    EXPECT_EQ(ItemDef("A")->pruneCategory, PRUNECAT_NONE);
    ASSERT_EQ(mParser.mPickNums["P"]->children.size(), 2u);
}

// A flair word after the item type sets flairType, even though a Flair definition named Cherry
// also exists. Several flair words after one item are joined into an internal list with one child
// per word, and a + makes that entry required and the item's flair required. A named definition
// such as Base is never given a flair itself: a new node wraps it and carries the flair.
TEST_F(DefinitionFileTest, FlairsOnItems)
{
    ASSERT_TRUE(Parse("<Flair id=\"Cherry\">Sprinkles</Flair>\n"
                      "<Flair id=\"Top\">Cherry, HotFudge</Flair>\n"
                      "<Item id=\"S\">LargeVanillaSundae Cherry</Item>\n"
                      "<Item id=\"T\">LargeVanillaSundae Cherry Top+ Sprinkles</Item>\n"
                      "<Item id=\"Base\">LargeVanillaSundae</Item>\n"
                      "<Item id=\"W\">Base HotFudge+</Item>\n"))
        << mParser.GetError();
    EvalItem* s = ItemDef("S");
    ASSERT_NE(s->flair.get(), nullptr);
    EXPECT_EQ(s->flair->flairType, IT_Cherry); // the flair word wins over the definition id
    EvalItem* t = ItemDef("T");
    ASSERT_NE(t->flair.get(), nullptr);
    EXPECT_EQ(t->flair->id, "@@@INTERNAL@@@");
    ASSERT_EQ(t->flair->children.size(), 3u); // the third joined the list
    EXPECT_TRUE(t->flair->listMode);
    EXPECT_FALSE(t->flair->children[0].required);
    EXPECT_TRUE(t->flair->children[1].required);
    EXPECT_EQ(t->flair->children[1].child.get(), mParser.mFlairs["Top"].get());
    EXPECT_TRUE(t->flairRequired);
    // A named definition gets no flair: it is wrapped first.
    EvalItem* w = ItemDef("W");
    EXPECT_EQ(ItemDef("Base")->flair.get(), nullptr);
    ASSERT_EQ(w->children.size(), 1u);
    EvalItem* wrapper = static_cast<EvalItem*>(w->children[0].child.get());
    ASSERT_NE(wrapper->flair.get(), nullptr);
    EXPECT_TRUE(wrapper->flairRequired);

    // Evaluated, the flair goes onto the sundae.
    gRand.SRand(1);
    gRand2.SRand(2);
    EvalChance::ResetEvalLimits();
    std::vector<SmartPtr<Item>> out;
    s->Eval(out);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_TRUE(out[0]->IsComplex());
    EXPECT_EQ(static_cast<ComplexItem*>(out[0].get())->mCounter.GetCount(IT_Cherry), 1);
    EXPECT_TRUE(out[0]->HasCreateId("S"));
}

// A customer's wait becomes the running default: B has no wait attribute yet gets A's 2500, and
// A's decrease defaults to 800. The image word cowboy resolves to 4, while named image and time
// nodes are linked. A's body becomes a child leaf customer whose items are the Cola node and which
// carries A's image and side-snack flag. A "2 A" entry in a list gives weight 2.
TEST_F(DefinitionFileTest, CustomersInheritWaitAndBecomeLeaves)
{
    ASSERT_TRUE(
        Parse("<Item id=\"Cola\">SmallCola</Item>\n"
              "<CustomerImage id=\"Look\">3 Standard, 1 OldChap</CustomerImage>\n"
              "<CustomerTime id=\"Quick\">time 2000 4 500</CustomerTime>\n"
              "<Customer id=\"A\" wait=\"2500\" image=\"cowboy\" SideSnackRestriction=\"false\">Cola</Customer>\n"
              "<Customer id=\"B\" image=\"Look\" time=\"Quick\"/>\n"
              "<Customer id=\"Root\" type=\"list\">2 A, B</Customer>\n"))
        << mParser.GetError();
    EvalCustomer* a = mParser.mCustomers["A"];
    EvalCustomer* b = mParser.mCustomers["B"];
    EXPECT_FLOAT_EQ(a->wait, 2500);
    EXPECT_FLOAT_EQ(a->decWait, 800);
    EXPECT_FLOAT_EQ(b->wait, 2500); // the running default
    EXPECT_EQ(a->image, 4);
    EXPECT_EQ(b->imageNode.get(), mParser.mCustomerImages["Look"].get());
    EXPECT_EQ(b->timeNode.get(), mParser.mCustomerTimes["Quick"].get());
    ASSERT_EQ(mParser.mCustomerTimes["Quick"]->children.size(), 1u);
    EXPECT_EQ(static_cast<EvalCustomerTime*>(mParser.mCustomerTimes["Quick"]->children[0].child.get())->numParams, 3);
    ASSERT_EQ(a->children.size(), 1u) << a->id << " " << a->items.get();
    EvalCustomer* leaf = static_cast<EvalCustomer*>(a->children[0].child.get());
    EXPECT_EQ(leaf->items.get(), ItemDef("Cola"));
    EXPECT_EQ(leaf->image, 4); // the enclosing customer's properties
    EXPECT_FALSE(leaf->sideSnackRestriction);
    EXPECT_EQ(mParser.mCustomers["Root"]->children[0].weight, 2);
}

// While IgnoreCustomerXML is on, customers are neither stored nor checked, so X's unknown names
// cause no error. Switching it off restores normal parsing for Y.
TEST_F(DefinitionFileTest, IgnoredCustomersAreNotChecked)
{
    ASSERT_TRUE(Parse("<IgnoreCustomerXML val=\"true\"/>\n"
                      "<Customer id=\"X\">Nothing Known, At All</Customer>\n"
                      "<IgnoreCustomerXML val=\"false\"/>\n"
                      "<Item id=\"Cola\">SmallCola</Item>\n"
                      "<Customer id=\"Y\">Cola</Customer>\n"))
        << mParser.GetError();
    EXPECT_EQ(mParser.mCustomers.count("X"), 0u);
    EXPECT_EQ(mParser.mCustomers.count("Y"), 1u);
}

// ItemChoose marks only the nodes parsed while it is on. The leaves made inside such a node also
// take its configid.
TEST_F(DefinitionFileTest, ItemChooseMarksLaterNodes)
{
    ASSERT_TRUE(Parse("<Item id=\"A\">SmallCola</Item>\n"
                      "<ItemChoose val=\"true\"/>\n"
                      "<Item id=\"B\" configid=\"San_Lettuce\">SmallCola, SmallFries</Item>\n"
                      "<ItemChoose val=\"false\"/>\n"
                      "<Item id=\"C\">SmallCola</Item>\n"))
        << mParser.GetError();
    EXPECT_FALSE(ItemDef("A")->itemChoose);
    EXPECT_TRUE(ItemDef("B")->itemChoose);
    EXPECT_FALSE(ItemDef("C")->itemChoose);
    // Leaves made inside a chosen node carry its name.
    EXPECT_EQ(ItemDef("B")->children[0].child->configId, "San_Lettuce");
}

// The body name is matched regardless of case (cola finds Cola). Matching children are replaced in
// Meal and also inside the Inner node it contains, while Fries stays in place. Because Inner is a
// shared node, its change is visible through every definition that links it.
TEST_F(DefinitionFileTest, ReplaceItemSwapsNamedChildren)
{
    ASSERT_TRUE(Parse("<Item id=\"Cola\">SmallCola</Item>\n"
                      "<Item id=\"Fries\">SmallFries</Item>\n"
                      "<Item id=\"Rings\">SmallOnionRings</Item>\n"
                      "<Item id=\"Inner\">Cola, Fries</Item>\n"
                      "<Item id=\"Meal\" type=\"list\">Inner, Cola</Item>\n"
                      "<ReplaceItem parent=\"Meal\" new=\"Rings\">cola</ReplaceItem>\n"))
        << mParser.GetError();
    EvalItem* meal = ItemDef("Meal");
    EXPECT_EQ(meal->children[1].child.get(), ItemDef("Rings"));
    EXPECT_EQ(ItemDef("Inner")->children[0].child.get(), ItemDef("Rings"));
    EXPECT_EQ(ItemDef("Inner")->children[1].child.get(), ItemDef("Fries"));
}

// Each entry is a damaged body paired with a substring its error message must contain. The cases
// show, among other rules, that an id may not reuse a basic type name, that a list weight may not
// exceed 100000, and that a replacement may not make a node contain itself.
TEST_F(DefinitionFileTest, DamagedFilesFailWithTheirMessage)
{
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"<Item id=\"Cheese\">SmallCola</Item>", "Item id already exists as basic type: Cheese"},
        {"<Item id=\"A\">SmallCola</Item><Item id=\"A\">SmallFries</Item>", "Item id already exists: A"},
        {"<Item id=\"A\">Unknownium</Item>", "Unknown item type: Unknownium"},
        {"<Item id=\"A\">Sandwich SmallCola</Item>", "Invalid item combo: SmallCola"},
        {"<Item id=\"A\">SmallCola Nonsense</Item>", "Invalid item combo: Nonsense"},
        {"<Item id=\"A\">SmallCola, +</Item>", "Found isolated plus sign"},
        {"<Item id=\"A\">SmallCola, *</Item>", "Found isolated times sign"},
        {"<Item id=\"A\">SmallCola, 3</Item>", "Weight without a name: 3"},
        {"<Item id=\"A\" type=\"pickmany\">SmallCola</Item>", "Invalid type: pickmany"},
        {"<Item id=\"A\" picknum=\"Count\">SmallCola</Item>", "Picknum not found: Count"},
        {"<Item id=\"A\" prunecat=\"Pasta2\">SmallCola</Item>", "Unknown Prune Category: Pasta2"},
        {"<Item id=\"A\" flair=\"F\">SmallCola</Item>", "Flair not found: F"},
        {"<Item>SmallCola</Item>", "id parameter required"},
        {"<Item id=\"A\"/>", "Expecting a list of names"},
        {"<Flair id=\"F\">Unknownium</Flair>", "Unknown flair type: Unknownium"},
        {"<Flair id=\"F\">Cherry Sprinkles</Flair>", "Invalid flair combo: Sprinkles"},
        {"<Flair id=\"F\">Cherry</Flair><Flair id=\"F\">Cherry</Flair>", "Flair id already exists: F"},
        {"<Customer id=\"C\">Nobody</Customer>", "Id not found: Nobody"},
        {"<Item id=\"A\">SmallCola</Item><Customer id=\"C\">A A</Customer>", "No multi customer items allowed."},
        {"<Customer id=\"C\"/><Customer id=\"C\"/>", "Customer id already exists: C"},
        {"<Customer id=\"C\" image=\"Robot\"/>", "Customer image not found: Robot"},
        {"<Customer id=\"C\" time=\"Slow\"/>", "Customer time not found: Slow"},
        {"<CustomerTime id=\"T\">time 1 2 3 4 5</CustomerTime>", "Too many parameters for customer time."},
        {"<CustomerTime id=\"T\">slow</CustomerTime>", "Time not found: slow"},
        {"<CustomerImage id=\"I\">Standard Punk</CustomerImage>", "You probably missed a comma in your image list."},
        {"<CustomerImage id=\"I\">Robot</CustomerImage>", "Customer image not found: Robot"},
        {"<PickNum id=\"P\">1 2 3</PickNum>", "You probably missed a comma in your picknum list."},
        {"<PickNum id=\"P\">1 2</PickNum><PickNum id=\"P\">1 2</PickNum>", "PickNum id already exists: P"},
        {"<ReplaceItem parent=\"Nope\" new=\"X\">a</ReplaceItem>", "Parent item not found: Nope"},
        {"<Item id=\"A\">SmallCola</Item><ReplaceItem parent=\"A\" new=\"X\">a</ReplaceItem>",
         "Parent item not found: X"},
        {"<Item id=\"Cola\">SmallCola</Item><Item id=\"In\">Cola, SmallFries</Item><Item id=\"Out\">In, "
         "SmallFries</Item>"
         "<ReplaceItem parent=\"Out\" new=\"Out\">In</ReplaceItem><ReplaceItem parent=\"In\" "
         "new=\"Out\">Cola</ReplaceItem>",
         "ReplaceItem makes In contain itself"},
        {"<ItemChoose/>", "val parameter required"},
        {"<Recipe id=\"A\"/>", "Unexpected element: Recipe"},
        {"<Item id=\"A\" type=\"list\">100001 SmallCola</Item>", "Weight out of range: 100001"},
    };
    // A fresh parser for each case stops definitions from earlier cases from causing or hiding a
    // duplicate-id error. The same scratch file is overwritten each time.
    for (const Case& c : cases) {
        LevelParser parser;
        std::string path = mDir.Write("bad.xml", c.text);
        EXPECT_FALSE(parser.Parse(path)) << c.text;
        EXPECT_THAT(parser.GetError(), HasSubstr(c.message)) << c.text;
    }
}

// A Level element writes straight into the settings the parser's mCurSettings points at;
// Medal_Gold lands in mMedal[2].
TEST_F(DefinitionFileTest, LevelElementWritesTheLevelBeingStarted)
{
    LevelSettings settings;
    mParser.mCurSettings = &settings;
    ASSERT_TRUE(Parse("<Level CustomerSlots=\"5\" Seed=\"12\" Medal_Gold=\"1000\"/>")) << mParser.GetError();
    EXPECT_EQ(settings.mCustomerSlots, 5);
    EXPECT_EQ(settings.mSeed, 12);
    EXPECT_EQ(settings.mMedal[2], 1000);
}

// mKeepDefList is set before parsing, then lookups are checked. With true, GetEvalItemByName
// searches config ids regardless of case, and the first of two matching definitions wins. With
// false it searches ids, so a config id alone is not found. GetCustomerImageByName ignores case,
// needs the whole name ("Dog" does not match "DogBag") and gives -1 when nothing matches.
TEST_F(DefinitionFileTest, LookupsByIdAndByConfigName)
{
    mParser.mKeepDefList = true;
    ASSERT_TRUE(Parse("<Item id=\"First\" configid=\"San_Tomato\">SmallCola</Item>\n"
                      "<Item id=\"Second\" configid=\"san_tomato\">SmallFries</Item>\n"
                      "<Flair id=\"F\" configid=\"Pasta_Cheese\">Cheese</Flair>\n"))
        << mParser.GetError();
    EXPECT_EQ(mParser.GetEvalItemByName("SAN_TOMATO", true).get(), ItemDef("First"));
    EXPECT_EQ(mParser.GetEvalItemByName("Second", false).get(), ItemDef("Second"));
    EXPECT_EQ(mParser.GetEvalItemByName("San_Tomato", false).get(), nullptr);
    EXPECT_EQ(mParser.GetEvalFlairByName("pasta_cheese", true).get(), mParser.mFlairs["F"].get());
    EXPECT_EQ(GetCustomerImageByName("standard"), 9);
    EXPECT_EQ(GetCustomerImageByName("DogBag"), 20);
    EXPECT_EQ(GetCustomerImageByName("Dog"), -1);
}

// Each order with image 16 ends with the single SmallCola of the image-3 order, including the
// leading one, which also takes image 3. An empty vector is accepted and stays empty.
TEST_F(DefinitionFileTest, MimicsRepeatThePreviousOrder)
{
    auto make = [](int image, ItemType type) {
        SmartPtr<CustomerOrder> c(new CustomerOrder());
        c->mImage = image;
        c->AddItem(new Item(type), false);
        return c;
    };
    std::vector<SmartPtr<CustomerOrder>> v = {make(16, IT_SmallFries), make(16, IT_Tomato), make(3, IT_SmallCola),
                                         make(16, IT_Cheese)};
    LevelParser::PostParseCustomerVec(v);
    EXPECT_EQ(v[0]->mImage, 3);
    for (auto& c : v) {
        ASSERT_EQ(c->GetNumUniqueItems(0), 1);
        EXPECT_EQ(c->GetItemByIndex(0, 0)->mType, IT_SmallCola);
    }
    std::vector<SmartPtr<CustomerOrder>> empty;
    LevelParser::PostParseCustomerVec(empty);
    EXPECT_TRUE(empty.empty());
}

} // namespace
