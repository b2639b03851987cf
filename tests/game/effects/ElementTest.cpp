// The element base: corner placement, anchor offset, shadowless drawing.
#include "game/effects/Element.h"

#include <gtest/gtest.h>

using namespace Plix;

namespace {

// An element whose bounds sit at a fixed offset from its anchor.
class Box : public Element {
public:
    // Box keeps its anchor at the fixed offset (mDX, mDY) right of and below the top-left corner
    // of its bounds. That gives ElementSetUpperLeftCorner a known delta to undo.
    Box(float dx, float dy) : mDX(dx), mDY(dy) {}
    TRect<int> ElementGetBounds() override
    {
        // The bounds are a 10 by 10 rectangle whose corner is the anchor minus the offset. The
        // cast to int truncates any fraction.
        return TRect<int>(static_cast<int>(mAnchor.x - mDX), static_cast<int>(mAnchor.y - mDY), 10, 10);
    }
    PlixVector2 ElementGetAnchorPoint() override { return mAnchor; }
    void ElementSetAnchorPoint(float x, float y) override { mAnchor = PlixVector2(x, y); }
    // Records the global shadow switch as it stands during drawing, so a test can see what
    // ElementDrawNoShadow set.
    void Draw(Graphics*) override { mShadowsSeen = gEnableShadows; }

    float mDX;
    float mDY;
    PlixVector2 mAnchor;
    bool mShadowsSeen = true;
};

TEST(ElementTest, UpperLeftCornerLandsWhereAsked)
{
    SmartPtr<Box> box = new Box(5, 7);
    // Asking for corner (100, 200) with offset (5, 7) puts the anchor at (105, 207). The position
    // delta read back is the anchor minus the bounds corner.
    box->ElementSetUpperLeftCorner(100, 200);
    EXPECT_EQ(box->ElementGetBounds().mX, 100);
    EXPECT_EQ(box->ElementGetBounds().mY, 200);
    EXPECT_EQ(box->mAnchor, PlixVector2(105, 207));
    EXPECT_EQ(box->ElementGetPosDelta(), PlixVector2(5, 7));
}

TEST(ElementTest, AFractionalAnchorOffsetIsTruncated)
{
    SmartPtr<Box> box = new Box(0, 0);
    box->mAnchor = PlixVector2(10.5f, 20.25f);
    // Bounds at (10, 20): the anchor lies 0.5 and 0.25 inside, truncated to 0.
    EXPECT_EQ(box->ElementGetPosDelta(), PlixVector2(0, 0));
    // With a zero offset, the anchor lands exactly on the requested corner.
    box->ElementSetUpperLeftCorner(50, 60);
    EXPECT_EQ(box->mAnchor, PlixVector2(50, 60));
}

TEST(ElementTest, DrawingWithoutShadowRestoresTheSwitch)
{
    SmartPtr<Box> box = new Box(0, 0);
    gEnableShadows = true;
    // Draw sees shadows off, and afterwards the switch returns to its prior value. The second call
    // shows this also holds when that value was false.
    box->ElementDrawNoShadow(nullptr);
    EXPECT_FALSE(box->mShadowsSeen);
    EXPECT_TRUE(gEnableShadows);
    gEnableShadows = false;
    box->ElementDrawNoShadow(nullptr);
    EXPECT_FALSE(gEnableShadows);
    // Puts the global back on so later tests start with shadows enabled.
    gEnableShadows = true;
}

TEST(ElementTest, OutlineLook)
{
    EXPECT_EQ(Element::GetOutlineThickness(), 4);
    EXPECT_EQ(Element::GetOutlineColor(), 0x00FF00);
}

} // namespace
