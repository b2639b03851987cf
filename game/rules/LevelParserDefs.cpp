// The definition files: items, flairs, customers and their chance trees.
#include "game/rules/LevelParser.h"

#include "framework/foundation/Common.h"
#include "framework/foundation/UvoException.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemCombiner.h"
#include "game/items/ItemCounterMap.h"
#include "game/items/WordList.h"

#include <cctype>
#include <functional>
#include <set>

namespace Plix {

namespace {

// Selects which branch of EvalCallback reads the words of a definition body. ParseEval and
// EvalCallback pass it around as a plain int.
enum DefKind { KIND_ITEM, KIND_FLAIR, KIND_CUSTOMER, KIND_TIME, KIND_IMAGE, KIND_PICKNUM };

// Id given to the flair list that AttachFlair builds when an item gets a second flair. A third or
// later flair is then appended to that same list instead of being nested again.
const char* const INTERNAL_FLAIR_LIST = "@@@INTERNAL@@@";
// A weight is a chance in percent or a repeat count; more than this is a
// damaged file, not a wish.
const int MAX_WEIGHT = 100000;

// Exact, case-sensitive lookup in a definition table. It returns a plain pointer, or nullptr when
// the id is absent. Callers use nullptr to report an unknown name or to fall back to another
// table.
template <class T> T* Find(const std::map<std::string, SmartPtr<T>>& map, const std::string& id)
{
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second.get();
}

// True when `node` can reach `target` through children and flairs.
bool Reaches(EvalChance* node, EvalChance* target, std::set<EvalChance*>& seen)
{
    if (node == nullptr)
        return false;
    // Reaching the target is tested before the seen check, so a target that was already visited is
    // still found.
    if (node == target)
        return true;
    // A node seen before ends that branch with false. This stops endless recursion on trees that
    // already share or repeat nodes.
    if (!seen.insert(node).second)
        return false;
    for (EvalChance::EvalInfo& entry : node->children)
        if (Reaches(entry.child, target, seen))
            return true;
    // Only items carry a flair, so only they search one extra edge beyond their children.
    if (EvalItem* item = dynamic_cast<EvalItem*>(node))
        return Reaches(item->flair.get(), target, seen);
    return false;
}

} // namespace

// Reads a whole definitions document into the tables. Names are resolved while parsing, so an
// Item, Flair, CustomerTime, CustomerImage or PickNum must appear before anything that names it.
// Any unknown top-level element throws.
void LevelParser::DoParseDefinitions()
{
    mCustomers.clear();
    mFlairs.clear();
    // Every table and default is reset first, so parsing a second file never mixes in definitions
    // from the last one.
    mItems.clear();
    mCustomerTimes.clear();
    mCustomerImages.clear();
    mPickNums.clear();
    mIgnoreCustomerXML = false;
    gDefItemChoose = false;
    // These are carried-forward defaults, not constants: a customer's wait or decwait attribute
    // overwrites them for every later customer.
    mDefWait = 3000.0f;
    mDefDecWait = 800.0f;
    // Cleared so that item-only customers created in EvalCallback copy no properties from a
    // customer parsed earlier.
    EvalCustomer::mParseParent = nullptr;

    while (NextElement(true)) {
        // Each top-level entry must open with a start tag. Text or end tags at this level are
        // errors.
        if (mElement.mType != XMLElement::TYPE_START)
            ThrowUnexpectedElement(XMLElement::TYPE_START);
        const std::string name = mElement.mValue;
        if (name == "Item")
            ParseItemDef();
        else if (name == "Flair")
            ParseFlairDef();
        else if (name == "Customer")
            ParseCustomerDef();
        else if (name == "CustomerTime")
            ParseCustomerTimeDef();
        else if (name == "CustomerImage")
            ParseCustomerImageDef();
        else if (name == "PickNum")
            ParsePickNumDef();
        else if (name == "IncludeFile")
            DoInclude();
        else if (name == "IfDef")
            DoIfDef();
        else if (name == "ItemChoose") {
            // Both switches are bodiless elements whose "val" attribute is required. EndElement
            // then consumes their closing tag.
            gDefItemChoose = mElement.GetBoolReq("val");
            EndElement(true);
        } else if (name == "IgnoreCustomerXML") {
            mIgnoreCustomerXML = mElement.GetBoolReq("val");
            EndElement(true);
        } else if (name == "ReplaceItem")
            ParseReplaceItem();
        else if (name == "Level")
            ParseLevelDef();
        else
            ThrowUvoException("Unexpected element: %s", name.c_str());
    }
}

// Returns the text between the current start tag and its end tag, and consumes the end tag. For an
// empty element such as <Customer id="x"></Customer>, it returns an empty string when not required
// and throws when required.
std::string LevelParser::ReadBody(bool required)
{
    if (!NextElement(true))
        ThrowUvoException("Unexpected end of file");
    if (mElement.mType == XMLElement::TYPE_ELEMENT) {
        std::string body = mElement.mValue;
        // A body must be one text run followed directly by the end tag. Nested elements inside a
        // body are rejected.
        if (!NextElement(true) || mElement.mType != XMLElement::TYPE_END)
            ThrowUvoException("Expecting end element");
        return body;
    }
    if (mElement.mType != XMLElement::TYPE_END)
        ThrowUvoException("Expecting end element");
    if (required)
        ThrowUvoException("Expecting a list of names");
    return std::string();
}

// Reads the attributes shared by every definition node. Without a type, "picknum" gives either a
// literal count (first character a digit) or the name of an earlier PickNum. The named types set
// the multi, atLeastOne, listMode or shuffle flags, and "pickvar" sets count to -1. "pickone"
// changes nothing.
void LevelParser::ParseEvalChance(EvalChance* node)
{
    const std::string& type = mElement.GetString("type");
    const char* t = type.c_str();
    if (type.empty()) {
        const std::string& pick = mElement.GetString("picknum");
        if (!pick.empty()) {
            // The cast to unsigned char keeps isdigit defined for characters with the high bit
            // set.
            if (isdigit(static_cast<unsigned char>(pick[0]))) {
                node->count = UvoParseInt(pick, "picknum", true, 1);
            } else {
                EvalPickNum* num = Find(mPickNums, pick);
                if (num == nullptr)
                    ThrowUvoException("Picknum not found: %s", pick.c_str());
                node->pickNum = num;
            }
        }
    } else if (stricmp(t, "pickone") == 0) {
    } else if (stricmp(t, "pickmult") == 0) {
        node->multi = true;
    } else if (stricmp(t, "PickOneOrMore") == 0) {
        node->multi = true;
        node->atLeastOne = true;
    } else if (stricmp(t, "list") == 0) {
        node->multi = true;
        node->listMode = true;
    } else if (stricmp(t, "shufflelist") == 0) {
        node->multi = true;
        node->listMode = true;
        node->shuffle = true;
    } else if (stricmp(t, "pickvar") == 0) {
        node->count = -1;
    } else {
        ThrowUvoException("Invalid type: %s", type.c_str());
    }
    node->id = mElement.GetStringReq("id");
    node->configId = mElement.GetString("configid");
    node->minLevel = mElement.GetInt("minlevel", 0);
    const std::string& pickVar = mElement.GetString("pickvar");
    if (!pickVar.empty())
        node->PopulatePickVar(pickVar);
    // Any prune category name that GetPruneCategoryByName cannot resolve (negative result) rejects
    // the whole definition.
    int cat = GetPruneCategoryByName(mElement.GetString("prunecat"));
    if (cat < 0)
        ThrowUvoException("Unknown Prune Category: %s", mElement.GetString("prunecat").c_str());
    node->pruneCategory = cat;
}

// Splits a body on commas into entries. Each entry is a list of words: an optional leading weight,
// then names that EvalCallback folds into one child. That child is added with the entry's weight.
void LevelParser::ParseEval(EvalChance* node, int kind, const std::string& body)
{
    // single is true only for a one-entry body on a node that is not multi and has count 1.
    // ItemWord then writes a basic item type into the node itself rather than making a child.
    const bool single = body.find(',') == std::string::npos && !node->multi && node->count == 1;
    size_t start = 0;
    for (;;) {
        size_t comma = body.find(',', start);
        std::string term = body.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::vector<std::string> words = SplitWordList(term, false);
        // An empty entry (two commas in a row, or a comma at the end) adds nothing.
        if (!words.empty()) {
            int weight = 1;
            bool copy = false;
            bool reseed = false;
            bool hasWeight = false;
            int names = 0;
            bool lastPlus = false;
            SmartPtr<EvalChance> child;
            bool named = false;
            for (size_t i = 0; i < words.size(); ++i) {
                std::string word = words[i];
                // A trailing '+' or '*' is a marker, not part of the name. A word consisting only
                // of the marker is rejected.
                char sign = word.back();
                if (sign == '+' || sign == '*') {
                    word.pop_back();
                    if (word.empty())
                        ThrowUvoException(sign == '+' ? "Found isolated plus sign" : "Found isolated times sign");
                } else {
                    sign = 0;
                }
                // Only the first word of an entry can be a weight, and only when it starts with a
                // digit. For "3* burger", weight is 3 and both copy and reseed are true. "3+
                // burger" sets copy only.
                if (i == 0 && isdigit(static_cast<unsigned char>(word[0]))) {
                    hasWeight = true;
                    weight = UvoParseInt(word, "weight", true, 1);
                    if (weight < 0 || weight > MAX_WEIGHT)
                        ThrowUvoException("Weight out of range: %s", word.c_str());
                    copy = sign != 0;
                    reseed = sign == '*';
                    // A zero weight on a node with a pickvar bag becomes the bag size. With a
                    // 4-entry bag, "0 burger" gets weight 4.
                    if (weight == 0 && !node->pickVarBag.empty())
                        weight = static_cast<int>(node->pickVarBag.size());
                    continue;
                }
                ++names;
                lastPlus = sign == '+';
                // Bit 1 means this name carried '+'; bit 2 passes the single flag on to ItemWord.
                int flags = (lastPlus ? 1 : 0) | (single ? 2 : 0);
                // The child is threaded through the loop, so each later word works on what earlier
                // words built (alternate types, flairs, time parameters).
                child = EvalCallback(node, kind, child.get(), word, flags, named);
            }
            // A lone number such as "5" is rejected here instead of adding an empty child.
            if (names == 0 && hasWeight)
                ThrowUvoException("Weight without a name: %s", Trim(term).c_str());
            // child equals node when ItemWord stored the type in the node itself, so nothing is
            // added. The entry counts as required only for exactly one '+'-marked name: "burger+"
            // gives required, "burger cheese+" does not.
            if (child.get() != nullptr && child.get() != node)
                node->AddChild(child, weight, copy, names == 1 && lastPlus, reseed);
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
}

// Turns one word into a node for the given kind. child is the result of the entry's earlier words,
// or nullptr for the first. named is set to true when the returned node is a shared definition
// from a table rather than a fresh leaf. ItemWord relies on this to avoid changing shared
// definitions.
EvalChance* LevelParser::EvalCallback(EvalChance* node, int kind, EvalChance* child, const std::string& word, int flags,
                                      bool& named)
{
    const char* w = word.c_str();
    switch (kind) {
    case KIND_ITEM: return ItemWord(static_cast<EvalItem*>(node), static_cast<EvalItem*>(child), word, flags, named);
    case KIND_FLAIR: {
        // Flair entries cannot combine words; a second name in one entry throws.
        if (child != nullptr)
            ThrowUvoException("Invalid flair combo: %s", w);
        EvalFlair* leaf = nullptr;
        if (stricmp(w, "noflair") == 0) {
            leaf = new EvalFlair();
            leaf->flairType = ITEM_TYPE_NOFLAIR;
        } else if (GetItemTypeByName(word) != IT_None) {
            leaf = new EvalFlair();
            leaf->flairType = GetItemTypeByName(word);
        }
        if (leaf != nullptr) {
            // Under item-choose, a built-in leaf carries its parent's config (or id) name, which
            // PruneFlair checks with the chooser.
            if (node->itemChoose)
                leaf->configId = node->GetConfigOrId();
            named = false;
            return leaf;
        }
        EvalFlair* def = Find(mFlairs, word);
        if (def == nullptr)
            ThrowUvoException("Unknown flair type: %s", w);
        named = true;
        return def;
    }
    case KIND_CUSTOMER: {
        if (child != nullptr)
            ThrowUvoException("No multi customer items allowed.");
        // An existing customer definition is shared as-is. Otherwise the word must name an item,
        // and a new customer is wrapped around it.
        if (EvalCustomer* def = Find(mCustomers, word)) {
            named = true;
            return def;
        }
        EvalItem* item = Find(mItems, word);
        if (item == nullptr)
            ThrowUvoException("Id not found: %s", w);
        EvalCustomer* customer = new EvalCustomer();
        customer->id = word;
        customer->items = item;
        // mParseParent is the customer whose body is being parsed. Its properties (wait,
        // restrictions and so on) pass to each wrapped item.
        if (EvalCustomer::mParseParent != nullptr)
            customer->CopyProps(EvalCustomer::mParseParent);
        named = false;
        return customer;
    }
    case KIND_TIME: {
        // "time" starts a new anonymous time node, and each later word of the entry adds a float
        // parameter. "time 10 20" gives params {10, 20} with numParams 2. A fifth number throws.
        if (child == nullptr) {
            if (stricmp(w, "time") == 0) {
                named = false;
                return new EvalCustomerTime();
            }
            EvalCustomerTime* def = Find(mCustomerTimes, word);
            if (def == nullptr)
                ThrowUvoException("Time not found: %s", w);
            named = true;
            return def;
        }
        EvalCustomerTime* time = static_cast<EvalCustomerTime*>(child);
        if (time->numParams >= 4)
            ThrowUvoException("Too many parameters for customer time.");
        time->params[time->numParams++] = UvoParseFloat(word, "time", true, 0.0f);
        return child;
    }
    case KIND_IMAGE: {
        if (child != nullptr)
            ThrowUvoException("You probably missed a comma in your image list.");
        int image = GetCustomerImageByName(word);
        // Built-in image names (non-negative index) take precedence over CustomerImage definitions
        // with the same id.
        if (image >= 0) {
            EvalCustomerImage* leaf = new EvalCustomerImage();
            leaf->image = image;
            named = false;
            return leaf;
        }
        EvalCustomerImage* def = Find(mCustomerImages, word);
        if (def == nullptr)
            ThrowUvoException("Customer image not found: %s", w);
        named = true;
        return def;
    }
    case KIND_PICKNUM: {
        if (child != nullptr)
            ThrowUvoException("You probably missed a comma in your picknum list.");
        // Each PickNum entry must be a bare integer. "3" becomes a leaf whose value is 3.
        int value = UvoParseInt(word, "picknum", true, 1);
        EvalPickNum* leaf = new EvalPickNum();
        leaf->value = value;
        named = false;
        return leaf;
    }
    default: return child;
    }
}

// Item words. A first word is a basic type or an Item definition; under single, the type goes into
// node itself. A later word is first tried as an alternate type of the previous basic type, when
// its counter map counts it. Otherwise it must be a flair, which is attached to the child built so
// far.
EvalChance* LevelParser::ItemWord(EvalItem* node, EvalItem* child, const std::string& word, int flags, bool& named)
{
    const char* w = word.c_str();
    ItemType type = GetItemTypeByName(word);
    if (child == nullptr) {
        if (type != IT_None) {
            if ((flags & 2) != 0) {
                node->itemType = type;
                named = false;
                return node;
            }
            EvalItem* leaf = new EvalItem();
            leaf->itemType = type;
            if (node->itemChoose)
                leaf->configId = node->GetConfigOrId();
            named = false;
            return leaf;
        }
        EvalItem* def = Find(mItems, word);
        if (def == nullptr)
            ThrowUvoException("Unknown item type: %s", w);
        named = true;
        return def;
    }

    if (child->itemType != IT_None && type != IT_None) {
        ItemCounterMap* map = gItemCombiner.GetItemCounterMapByType(child->itemType);
        if (map != nullptr && map->Counts(type)) {
            child->altTypes.push_back(type);
            return child;
        }
    }
    // A flair: a flair word makes a new leaf, else a "Flair" definition.
    SmartPtr<EvalFlair> flair;
    ItemType flairType = GetFlairItemTypeByName(word);
    if (flairType != IT_None) {
        flair = new EvalFlair();
        flair->flairType = flairType;
    } else {
        flair = Find(mFlairs, word);
    }
    if (flair.get() == nullptr)
        ThrowUvoException("Invalid item combo: %s", w);
    // A named child is a shared definition used elsewhere. It is wrapped in a fresh one-child item
    // so the flair is attached to the wrapper and the definition stays unchanged. When child is
    // node itself, nothing is shared and no wrapper is needed.
    if (named && child != node) {
        EvalItem* wrapper = new EvalItem();
        wrapper->AddChild(child, 1, false, false, false);
        child = wrapper;
        named = false;
    }
    AttachFlair(child, flair, (flags & 1) != 0);
    return child;
}

// The first flair is stored directly. The second turns the slot into an INTERNAL_FLAIR_LIST list
// holding both, and later flairs are appended to it. Each entry keeps its own required flag.
void LevelParser::AttachFlair(EvalItem* item, EvalFlair* flair, bool required)
{
    if (item->flair.get() == nullptr) {
        item->flair = flair;
        item->flairRequired = required;
    } else if (item->flair->id != INTERNAL_FLAIR_LIST) {
        SmartPtr<EvalFlair> list(new EvalFlair());
        list->id = INTERNAL_FLAIR_LIST;
        list->multi = true;
        list->listMode = true;
        list->AddChild(item->flair, 1, false, item->flairRequired, false);
        list->AddChild(flair, 1, false, required, false);
        item->flair = list;
    } else {
        item->flair->AddChild(flair, 1, false, required, false);
    }
    // The item's flairRequired becomes true once any attached flair is required, and a later
    // optional flair never clears it.
    if (required)
        item->flairRequired = true;
}

// Reads an Item definition. The flair attribute must name an earlier Flair. The id is checked only
// after the body is parsed, so a body cannot refer to its own id; the id must differ from every
// basic type name and every earlier Item.
void LevelParser::ParseItemDef()
{
    SmartPtr<EvalItem> node(new EvalItem());
    ParseEvalChance(node);
    const std::string& flairId = mElement.GetString("flair");
    if (!flairId.empty()) {
        node->flair = Find(mFlairs, flairId);
        if (node->flair.get() == nullptr)
            ThrowUvoException("Flair not found: %s", flairId.c_str());
    }
    mElement.GetBoolIfPresent("AllowPrune", node->allowPrune);
    mElement.GetBoolIfPresent("Secondary", node->secondary);
    mElement.GetBoolIfPresent("Prune", node->prune);
    mElement.GetBoolIfPresent("AllowRearrange", node->allowRearrange);
    mElement.GetBoolIfPresent("AllowGroup", node->allowGroup);
    ParseEval(node, KIND_ITEM, ReadBody(true));
    if (GetItemTypeByName(node->id) != IT_None)
        ThrowUvoException("Item id already exists as basic type: %s", node->id.c_str());
    if (mItems.count(node->id) != 0)
        ThrowUvoException("Item id already exists: %s", node->id.c_str());
    mItems[node->id] = node;
    // The ordered list is kept only when mKeepDefList is set. GetEvalItemByName's config lookup
    // searches only this list.
    if (mKeepDefList)
        mItemList.push_back(node);
}

void LevelParser::ParseFlairDef()
{
    SmartPtr<EvalFlair> node(new EvalFlair());
    ParseEvalChance(node);
    ParseEval(node, KIND_FLAIR, ReadBody(true));
    if (mFlairs.count(node->id) != 0)
        ThrowUvoException("Flair id already exists: %s", node->id.c_str());
    mFlairs[node->id] = node;
    if (mKeepDefList)
        mFlairList.push_back(node);
}

// With IgnoreCustomerXML set by an earlier element, Customer elements are skipped whole.
void LevelParser::ParseCustomerDef()
{
    if (mIgnoreCustomerXML) {
        SkipElement();
        return;
    }
    SmartPtr<EvalCustomer> node(new EvalCustomer());
    ParseEvalChance(node);
    // The attribute, when present, updates the running default first, so the value also applies to
    // later customers that omit it. If the first customer has wait="2000", the next one without
    // wait also gets 2000.
    mElement.GetFloatIfPresent("wait", mDefWait);
    node->wait = mDefWait;
    mElement.GetFloatIfPresent("decwait", mDefDecWait);
    node->decWait = mDefDecWait;
    std::string image;
    // A built-in image name sets image directly. Any other name must be an earlier CustomerImage,
    // kept in imageNode.
    if (mElement.GetStringIfPresent("image", image)) {
        int kind = GetCustomerImageByName(image);
        if (kind >= 0) {
            node->image = kind;
        } else {
            node->imageNode = Find(mCustomerImages, image);
            if (node->imageNode.get() == nullptr)
                ThrowUvoException("Customer image not found: %s", image.c_str());
        }
    }
    std::string time;
    if (mElement.GetStringIfPresent("time", time)) {
        node->timeNode = Find(mCustomerTimes, time);
        if (node->timeNode.get() == nullptr)
            ThrowUvoException("Customer time not found: %s", time.c_str());
    }
    node->spaceItemNum = mElement.GetInt("SpaceItemNum", 0);
    node->spaceCustomerNum = mElement.GetInt("SpaceCustomerNum", 0);
    mElement.GetBoolIfPresent("SundaeShakeRestriction", node->sundaeShakeRestriction);
    mElement.GetBoolIfPresent("ShakeDrinkRestriction", node->shakeDrinkRestriction);
    mElement.GetBoolIfPresent("SideSnackRestriction", node->sideSnackRestriction);
    mElement.GetBoolIfPresent("SnackFlairRestriction", node->snackFlairRestriction);
    mElement.GetBoolIfPresent("AllowWeirdOrders", node->allowWeirdOrders);
    mElement.GetBoolIfPresent("SecondaryRequired", node->secondaryRequired);
    // The duplicate check comes before the body is read, so the body's customers are never built
    // for a repeated id.
    if (mCustomers.count(node->id) != 0)
        ThrowUvoException("Customer id already exists: %s", node->id.c_str());
    // Set only while this body is parsed, so that EvalCallback copies this customer's properties
    // into item-wrapping customers.
    EvalCustomer::mParseParent = node;
    std::string body = ReadBody(false);
    // A customer body is optional; without one, the customer keeps only its attributes.
    if (!body.empty())
        ParseEval(node, KIND_CUSTOMER, body);
    EvalCustomer::mParseParent = nullptr;
    mCustomers[node->id] = node;
}

void LevelParser::ParseCustomerTimeDef()
{
    SmartPtr<EvalCustomerTime> node(new EvalCustomerTime());
    ParseEvalChance(node);
    ParseEval(node, KIND_TIME, ReadBody(true));
    if (mCustomerTimes.count(node->id) != 0)
        ThrowUvoException("CustomerTime id already exists: %s", node->id.c_str());
    mCustomerTimes[node->id] = node;
}

void LevelParser::ParseCustomerImageDef()
{
    SmartPtr<EvalCustomerImage> node(new EvalCustomerImage());
    ParseEvalChance(node);
    ParseEval(node, KIND_IMAGE, ReadBody(true));
    if (mCustomerImages.count(node->id) != 0)
        ThrowUvoException("CustomerImage id already exists: %s", node->id.c_str());
    mCustomerImages[node->id] = node;
}

void LevelParser::ParsePickNumDef()
{
    SmartPtr<EvalPickNum> node(new EvalPickNum());
    ParseEvalChance(node);
    if (mPickNums.count(node->id) != 0)
        ThrowUvoException("PickNum id already exists: %s", node->id.c_str());
    // The PickNum id is checked before the body, unlike Item and Flair, which check after.
    ParseEval(node, KIND_PICKNUM, ReadBody(true));
    mPickNums[node->id] = node;
}

// Swaps every entry named in the body, anywhere under the parent item, for the "new" item. Names
// are compared without regard to case against child ids. The walk does not descend into the
// replacement or into entries it has matched.
void LevelParser::ParseReplaceItem()
{
    std::string parentId = mElement.GetStringReq("parent");
    std::string newId = mElement.GetStringReq("new");
    EvalItem* parent = Find(mItems, parentId);
    if (parent == nullptr)
        ThrowUvoException("Parent item not found: %s", parentId.c_str());
    EvalItem* replacement = Find(mItems, newId);
    if (replacement == nullptr)
        ThrowUvoException("Parent item not found: %s", newId.c_str());
    std::string body = ReadBody(true);
    std::vector<std::string> names = SplitWordList(body, true);
    // Find every entry to replace first; a replacement that would make a
    // definition contain itself (an endless order) fails before anything changes.
    std::vector<std::pair<EvalChance*, size_t>> targets;
    for (const std::string& name : names) {
        // seen is fresh for each name, so a node shared by several branches is searched once per
        // name, and a matching entry is collected once.
        std::set<EvalChance*> seen;
        std::function<void(EvalChance*)> walk = [&](EvalChance* node) {
            if (node == replacement || !seen.insert(node).second)
                return;
            for (size_t i = 0; i < node->children.size(); ++i) {
                EvalChance* child = node->children[i].child.get();
                if (child != replacement && stricmp(child->id.c_str(), name.c_str()) == 0)
                    targets.push_back(std::make_pair(node, i));
                else
                    walk(child);
            }
        };
        walk(parent);
    }
    // Each target is checked before any change. If the replacement can reach the node that would
    // hold it, the result would be a loop, so the whole element fails with no entries swapped.
    for (const auto& target : targets) {
        std::set<EvalChance*> seen;
        if (Reaches(replacement, target.first, seen))
            ThrowUvoException("ReplaceItem makes %s contain itself",
                              target.first->id.empty() ? parentId.c_str() : target.first->id.c_str());
    }
    for (const auto& target : targets)
        target.first->children[target.second].child = replacement;
}

// Outside a level set-up there is no current settings record. The Level element is then parsed
// into a throwaway record so the file still reads through.
void LevelParser::ParseLevelDef()
{
    LevelSettings scratch;
    LevelSettings& s = mCurSettings != nullptr ? *mCurSettings : scratch;
    ParseLevelSettings(s);
    ParseSampleTray(s);
    ParsePowerups(s);
    ParseMedalSettings(s);
    EndElement(true);
}

// With byConfig, this is a linear, case-insensitive search of the kept list, returning the first
// match or an empty pointer. Otherwise it is the exact id lookup.
SmartPtr<EvalItem> LevelParser::GetEvalItemByName(const std::string& name, bool byConfig) const
{
    if (byConfig) {
        for (const SmartPtr<EvalItem>& node : mItemList)
            if (stricmp(node->configId.c_str(), name.c_str()) == 0)
                return node;
        return SmartPtr<EvalItem>();
    }
    return SmartPtr<EvalItem>(Find(mItems, name));
}

SmartPtr<EvalFlair> LevelParser::GetEvalFlairByName(const std::string& name, bool byConfig) const
{
    if (byConfig) {
        for (const SmartPtr<EvalFlair>& node : mFlairList)
            if (stricmp(node->configId.c_str(), name.c_str()) == 0)
                return node;
        return SmartPtr<EvalFlair>();
    }
    return SmartPtr<EvalFlair>(Find(mFlairs, name));
}

SmartPtr<EvalCustomer> LevelParser::GetCustomerById(const std::string& id) const
{
    return SmartPtr<EvalCustomer>(Find(mCustomers, id));
}

// Mimic orders copy the order before them. A leading mimic is swapped with the first non-mimic so
// it has one to copy. Copies run front to back, so a run of mimics all end up with the same order:
// [M, A, M, M] becomes [A, M, M, M], all copying A. If every order is a mimic, none is swapped.
void LevelParser::PostParseCustomerVec(std::vector<SmartPtr<CustomerOrder>>& customers)
{
    if (customers.empty())
        return;
    if (customers[0]->mImage == CustomerOrder::IMAGE_MIMIC) {
        for (size_t i = 1; i < customers.size(); ++i) {
            if (customers[i]->mImage != CustomerOrder::IMAGE_MIMIC) {
                std::swap(customers[0], customers[i]);
                break;
            }
        }
    }
    for (size_t i = 1; i < customers.size(); ++i)
        if (customers[i]->mImage == CustomerOrder::IMAGE_MIMIC)
            customers[i]->CopyOrderFrom(customers[i - 1]);
}

} // namespace Plix
