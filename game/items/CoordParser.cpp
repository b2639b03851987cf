/*
 * Loads a coordinate description into a table of ItemInfo indexed by item type, plus a map from a
 * machine name and item type to the type shown on that machine. DoParse walks top-level Item,
 * SubItem and DisplayType elements, with NextDataElement resolving conditional and include
 * elements on the way. It then turns each hot point into an offset from the item origin. The
 * global gCoordParser backs GetDisplayTypeForMachine.
 */
#include "game/items/CoordParser.h"

#include "framework/foundation/StringParser.h"
#include "framework/foundation/UvoException.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemRecipe.h"
#include "game/items/WordList.h"

namespace Plix {

CoordParser* gCoordParser = nullptr;

CoordParser::CoordParser() {}

CoordParser::~CoordParser()
{
    // Clears each global only when it still refers to this parser, so a newer parser's
    // registration survives.
    if (gItemInfo == mItemInfo)
        gItemInfo = nullptr;
    if (gCoordParser == this)
        gCoordParser = nullptr;
}

void CoordParser::Clear()
{
    mDisplayTypes.clear();
    for (ItemInfo& info : mItemInfo)
        info.Clear();
}

const ItemInfo& CoordParser::GetInfo(int type) const
{
    static const ItemInfo defaults;
    // Out-of-range types get a shared default-constructed info instead of indexing the table.
    return IsValidItemType(type) ? mItemInfo[type] : defaults;
}

ItemType CoordParser::GetDisplayType(const std::string& machine, ItemType type) const
{
    auto it = mDisplayTypes.find(std::make_pair(machine, type));
    // With no entry the item looks the same on every machine.
    return it == mDisplayTypes.end() ? type : it->second;
}

bool CoordParser::NextDataElement()
{
    for (;;) {
        if (!NextElement(true))
            return false;
        // IfDef and IncludeFile are handled here and never reach the callers; the loop returns
        // only another element or the end.
        if (mElement.mType == XMLElement::TYPE_START && mElement.mValue == "IfDef") {
            DoIfDef();
            continue;
        }
        if (mElement.mType == XMLElement::TYPE_START && mElement.mValue == "IncludeFile") {
            DoInclude();
            continue;
        }
        return true;
    }
}

ItemType CoordParser::ReadTypeReq(const char* attribute)
{
    const std::string& name = mElement.GetStringReq(attribute);
    ItemType type = GetItemTypeByName(name);
    if (type == IT_None)
        ThrowUvoException("Unknown type: %s", name.c_str());
    return type;
}

void CoordParser::DoParse()
{
    Clear();
    while (NextDataElement()) {
        // Every top-level entry must be a start element named Item, SubItem or DisplayType;
        // anything else throws.
        if (mElement.mType != XMLElement::TYPE_START)
            ThrowUnexpectedElement(XMLElement::TYPE_START);
        std::string name = mElement.mValue;
        if (name == "Item")
            ParseItem();
        else if (name == "SubItem")
            ParseSubItem();
        else if (name == "DisplayType")
            ParseDisplayType();
        else
            ThrowUvoException("Unexpected element: %s", name.c_str());
        EndElement(true);
    }

    // ParseItemInfo defaults the hot point to the origin, so it becomes an offset here: ox 30 with
    // no hotx gives 0, and hotx 40 gives 10. Info whose hot point is still unset gets 0.
    for (ItemInfo& info : mItemInfo) {
        info.mHotX = info.mHotX == ITEM_POS_UNSET ? 0 : info.mHotX - info.mOX;
        info.mHotY = info.mHotY == ITEM_POS_UNSET ? 0 : info.mHotY - info.mOY;
    }
}

void CoordParser::ParseItem()
{
    ItemType type = ReadTypeReq("type");
    ItemInfo& info = mItemInfo[type];

    // copy takes another type's whole info, keeping sub-infos only when subcopy is true; the
    // attributes read next override it.
    const std::string& copyName = mElement.GetString("copy");
    if (!copyName.empty()) {
        ItemType copyType = GetItemTypeByName(copyName);
        if (copyType == IT_None)
            ThrowUvoException("Unknown copy type: %s", copyName.c_str());
        if (copyType != type)
            info = mItemInfo[copyType];
        if (!mElement.GetBool("subcopy", false))
            info.mSubInfos.clear();
    }

    ParseItemInfo(info);

    // Children are read until one is not a sub-item. Text is the recipe and ends the item's
    // contents, while an end tag is pushed back for DoParse to consume.
    for (;;) {
        if (!NextDataElement())
            return;
        if (mElement.mType == XMLElement::TYPE_ELEMENT) {
            ParseRecipe(type);
            return;
        }
        if (mElement.mType != XMLElement::TYPE_START) {
            PushElement();
            return;
        }
        if (mElement.mValue != "SubItem")
            ThrowUvoException("Unexpected element: %s", mElement.mValue.c_str());
        info.mSubInfos.push_back(ItemSubInfo());
        ParseSubItemInfo(info.mSubInfos.back());
        EndElement(true);
    }
}

void CoordParser::ParseSubItem()
{
    ItemType type = ReadTypeReq("type");
    ItemInfo& info = mItemInfo[type];
    // A top-level SubItem appends to the named type's sub-infos, after any it already has.
    info.mSubInfos.push_back(ItemSubInfo());
    ParseSubItemInfo(info.mSubInfos.back());
}

void CoordParser::ParseDisplayType()
{
    const std::string typeName = mElement.GetStringReq("type");
    const std::string displayName = mElement.GetStringReq("display");
    ItemType type = GetItemTypeByName(typeName);
    ItemType display = GetItemTypeByName(displayName);
    if (type == IT_None)
        ThrowUvoException("Unknown type: %s", typeName.c_str());
    if (display == IT_None)
        ThrowUvoException("Unknown type: %s", displayName.c_str());

    // The element's text is a word list of machine names, each mapped for this type to the display
    // type.
    NextElementReq(XMLElement::TYPE_ELEMENT, true);
    for (const std::string& word : SplitWordList(mElement.mValue, true))
        mDisplayTypes.insert(std::make_pair(std::make_pair(word, type), display));
}

void CoordParser::ParseRecipe(ItemType type)
{
    SmartPtr<ItemRecipe> recipe = new ItemRecipe(type);
    // Each word must name an item type, else parsing throws.
    for (const std::string& word : SplitWordList(mElement.mValue, true)) {
        ItemType part = GetItemTypeByName(word);
        if (part == IT_None)
            ThrowUvoException("Unknown item type: %s", word.c_str());
        recipe->AddType(part);
    }
}

void CoordParser::ParseSubItemInfo(ItemSubInfo& info)
{
    const XMLElementEx& e = mElement;
    // Only attributes present overwrite, so copied or earlier values survive.
    e.GetStringIfPresent("id", info.mId);
    e.GetIntIfPresent("absx", info.mAbsX);
    e.GetIntIfPresent("absy", info.mAbsY);
    e.GetIntIfPresent("adjustx", info.mAdjustX);
    e.GetIntIfPresent("adjusty", info.mAdjustY);
    e.GetIntIfPresent("layer", info.mLayer);
    e.GetIntIfPresent("height", info.mHeight);
}

void CoordParser::ParseItemInfo(ItemInfo& info)
{
    info.mDefined = true;
    // The item's own position, layer and height use the sub-item attributes.
    ParseSubItemInfo(info);
    const XMLElementEx& e = mElement;
    e.GetIntIfPresent("ox", info.mOX);
    e.GetIntIfPresent("oy", info.mOY);
    e.GetIntIfPresent("pux", info.mPUX);
    e.GetIntIfPresent("puy", info.mPUY);
    e.GetIntIfPresent("maskdx", info.mMaskDX);
    e.GetIntIfPresent("maskdy", info.mMaskDY);
    e.GetIntIfPresent("dupextraheight", info.mDupExtraHeight);
    e.GetIntIfPresent("condimentx", info.mCondimentX);
    e.GetIntIfPresent("condimenty", info.mCondimentY);
    e.GetIntIfPresent("condimenticonx", info.mCondimentIconX);
    e.GetIntIfPresent("condimenticony", info.mCondimentIconY);
    e.GetIntIfPresent("idx", info.mIdX);
    e.GetIntIfPresent("idy", info.mIdY);
    e.GetIntIfPresent("brightness", info.mBrightness);
    e.GetIntIfPresent("price", info.mPrice);
    e.GetIntIfPresent("hotx", info.mHotX);
    e.GetIntIfPresent("hoty", info.mHotY);
    e.GetFloatIfPresent("angerdecmult", info.mAngerDecMult);
    e.GetBoolIfPresent("conveyor", info.mConveyor);
    e.GetBoolIfPresent("icon", info.mIcon);
    e.GetBoolIfPresent("allowpowerup", info.mAllowPowerup);
    e.GetBoolIfPresent("allowrightclick", info.mAllowRightClick);
    // An unset hot point defaults to the origin; DoParse later makes it relative.
    if (info.mHotX == ITEM_POS_UNSET)
        info.mHotX = info.mOX;
    if (info.mHotY == ITEM_POS_UNSET)
        info.mHotY = info.mOY;
}

ItemType GetDisplayTypeForMachine(const std::string& machine, ItemType type)
{
    // Without a parser the type is returned unchanged.
    return gCoordParser != nullptr ? gCoordParser->GetDisplayType(machine, type) : type;
}

} // namespace Plix
