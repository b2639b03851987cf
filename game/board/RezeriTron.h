// The item machine that feeds the conveyor belt: it makes the items the
// customers need, one at a time, slides each out of its mouth and puts it on
// the belt. It pulls an angry face when the board passes customer anger on.
#pragma once

#include "framework/foundation/Spline.h"
#include "game/board/Station.h"

#include <list>
#include <memory>

namespace Plix {

class AvailableItems;
class Board;
class ConveyorBelt;
class Image;
class ImageInfo;

enum RezeriTronExpr { REZERITRON_NORMAL = 1, REZERITRON_ANGRY = 2, REZERITRON_THIRD = 3 };

class RezeriTron : public Station {
public:
    explicit RezeriTron(Board* board);
    ~RezeriTron() override;

    // ---- Station ----
    void Draw(Graphics* g) override;
    void Update() override;
    void SetPos(int x, int y) override;
    void DrawStaticBackground(Graphics* g) override;
    bool CheckDrop(Item* item, float& dist) override;
    bool DropItem(Item* /*item*/, bool /*testOnly*/, SmartPtr<Item>* /*out*/) override { return false; }
    SmartPtr<Item> GrabItem(int /*x*/, int /*y*/, bool /*testOnly*/) override { return SmartPtr<Item>(); }
    void GetItems(std::vector<Item*>& /*items*/) override {}
    void GetAvailableItems(AvailableItems& items) override;

    // ---- Machine ----
    // Joins the belt: the belt's first curve becomes the path inside the
    // machine and the belt starts where its second curve starts.
    void SetBelt(ConveyorBelt* belt);
    ConveyorBelt* GetBelt() const { return mBelt.get(); }
    // Queues an item to come out before anything else; ends any pause.
    void AddNextItem(Item* item);
    void PauseItemGen(int ticks) { mPauseTicks = ticks; }
    void AddAnger(int ticks);
    void SetExpression(RezeriTronExpr expr, bool now);
    // A picture of the machine from the layout (owned; replaces the old one).
    void SetImage(Image* image);
    void GenerateItem();
    void GenerateItemFromCustomers();
    bool CheckForPriorityItem(AvailableItems& items);
    void DrawEyes(Graphics* g);
    void DrawItems(Graphics* g);
    void DebugClearItems();
    const PointPath& GetExitPath() const { return mExitPath; }
    Item* GetCurItem() const { return mCurItem.get(); }
    // The machine's ground line, for drawing in depth order.
    int GetGroundY() const { return mGroundY; }

    Board* mBoard;
    SmartPtr<Item> mCurItem;
    SmartPtr<ConveyorBelt> mBelt;
    float mProgress;
    int mPauseTicks;
    bool mSoundStarted;
    std::list<SmartPtr<Item>> mNextItems;
    int mEyeFrame;
    int mEyeTarget;
    int mAngerTicks;
    RezeriTronExpr mExpression;
    int mGroundY;

private:
    void MakeItem(ItemType type);

    PointPath mExitPath;
    SmartPtr<ImageInfo> mEyes;
    std::unique_ptr<Image> mImage;
};

} // namespace Plix
