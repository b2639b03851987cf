// An item made of other items (a sandwich, a plate of breakfast, a bowl of
// salad): its parts as children, counted by type over the dish class's
// ingredient map, laid out and drawn in layer order. The dish classes derive
// from it and give validity, sorting, layout and construction.
#pragma once

#include "game/items/Item.h"
#include "game/items/ItemCounter.h"

#include <vector>

namespace Plix {

class ComplexItem : public Item {
public:
    ComplexItem(ItemType kind, ItemCounterMap& map);
    ~ComplexItem() override;

    // ---- Item ----
    void Draw(Graphics* g) override;
    void Update() override;
    bool CreateOutline() override;
    bool HasCreateId(const std::string& id) override;
    void ClearErrorFlash() override;
    void DebugArrange() override;
    bool CheckPixelCollision(int x, int y) override;
    bool IsEqual(Item* other) override;
    TRect<int> GetBoundingRect() override;
    Item* Duplicate() override;
    ItemType GetBaseIngredient() override;
    int GetHeightFromOrigin() override;
    bool IsComplex() override { return true; }
    int GetPrice() override;

    // ---- ComplexItem ----
    virtual bool IsItemValid() { return false; }
    virtual void SortItems();
    virtual void DrawChild(Graphics* g, Item* child);
    virtual ComplexItem* Construct() = 0;
    virtual ComplexItem* ConstructForLevel() { return Construct(); }
    virtual void StartNewItemFade(Item* child);
    virtual void InitCounterCheck();
    virtual void FinishCreateFromLevel() {}
    virtual bool IsPrep() { return false; }
    virtual bool ConvertCheckItemsToPrepItems(bool /*testOnly*/) { return false; }

    bool AddItem(Item* item, bool validate);
    bool AddIngredient(ItemType type, bool bubbles);
    void InternalAddItemType(ItemType type);
    void BeginAddMultiple() { ++mBatchDepth; }
    void EndAddMultiple(bool force);
    void FinishAdd();
    void Rebuild();
    bool AddToItemCounter(Item* item);
    bool CheckAddToItemCounter(Item* item, bool testOnly);
    bool TestCanStartComplex(Item* a, Item* b, SmartPtr<ComplexItem>* out);
    bool HasAtLeastOneSameIngredient(Item* other);
    bool HasIngreidentWithPruneType(ItemType type, int category);
    Item* GetItemByTypeReverse(ItemType type);
    Item* GetLastRealItem();
    Item* GetFirstItem();
    ItemType GetFirstItemType();
    void SetNewItemFade(int alpha) { mNewItemFade = alpha; }
    void EndNewItemFade();
    bool SetFlashIngredient(ItemType type);
    bool FlashMissingIngredient(Item* a, Item* b);
    void ArrangeCondiments(Item* first);
    void ArrangeCondiments(ItemType type, int x, int y);
    void SortItemsByInternalLayer();
    int GetCount(ItemType type) const { return mCounter.GetCount(type); }
    int GetNumItems() const { return static_cast<int>(mItems.size()); }
    // Places a child relative to the dish anchor.
    static void PlaceChild(Item* child, int x, int y) { child->SetPos(static_cast<float>(x), static_cast<float>(y)); }

    ItemCounter mCounter;
    std::vector<SmartPtr<Item>> mItems;
    ItemType mFlashType;
    int mFlashTime;
    int mNewItemFade;
    bool mDrawOwnPowerups;
    int mBatchDepth;
    bool mPendingFinish;

protected:
    // Counts a plain item of type t as a child (with its layer, no fade).
    Item* AppendChild(Item* child);
    void DrawChildren(Graphics* g, bool hilite);
};

} // namespace Plix
