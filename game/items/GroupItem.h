// A group of items shown together (menu pictures): its children arrange
// themselves and are drawn inside an optional crop rectangle.
#pragma once

#include "game/items/ComplexItem.h"

namespace Plix {

class GroupItem : public ComplexItem {
public:
    GroupItem();
    ComplexItem* Construct() override { return new GroupItem(); }
    void Draw(Graphics* g) override;
    void Update() override;
    void ArrangeItems() override;
    Item* Duplicate() override;

    // Appends the item as a child without counting it.
    void AddItem(Item* item);
    using ComplexItem::AddItem;
    void SetCropRect(int x, int y, int width, int height);

    bool mCrop;
    TRect<int> mCropRect;
};

} // namespace Plix
