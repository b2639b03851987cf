// Levels of the real career played as a person plays them: with the game's
// pictures loaded, items are taken by clicks on their pictures at pixel
// places, laid on the work table, and dishes clicked onto the customers who
// ordered them, through the board's own mouse operations.
#include "BoardPicturesKit.h"

#include "game/board/ConveyorBelt.h"
#include "game/items/ComplexItem.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemHelpers.h"

using namespace Plix;
using namespace BoardTestKit;

namespace {

class BoardClickPlayTest : public BoardPicturesFixture {};

// The diner's first level as a person plays it: the parts of the first
// customer's dish are taken off the belt by clicks on their pictures, laid
// on the work table one by one, and the finished dish is taken from the
// table and clicked onto the customer's order bubble.
TEST_F(BoardClickPlayTest, DinerFirstDishBuiltOnTheTableAndServedByClicks)
{
    Start(0);
    mBoard->mStations.erase(mBoard->mStations.begin()); // no helper station: only the layout's
    ASSERT_NE(mBoard->mConveyorBelt.get(), nullptr);
    Station* table = mBoard->GetStationById("workstation");
    ASSERT_NE(table, nullptr);
    Customer* customer = WaitForCustomerAt(0, 2000);
    ASSERT_NE(customer, nullptr);
    ASSERT_FALSE(customer->mItems.empty());
    Item* wanted = customer->mItems[0].mItem.get();
    ASSERT_TRUE(wanted->IsComplex()) << "the diner's first orders are dishes";
    std::vector<ItemType> parts;
    for (const SmartPtr<Item>& part : static_cast<ComplexItem*>(wanted)->mItems)
        parts.push_back(part->mType);
    ASSERT_GE(parts.size(), 2u);

    auto click = [this](int x, int y) {
        mBoard->MouseMove(x, y);
        Tick(1);
        mBoard->MouseDown(x, y, 1);
    };
    for (ItemType type : parts) {
        // Wait for the part to come along the belt, then click its picture.
        Item* onBelt = nullptr;
        for (int t = 0; t < 3000 && onBelt == nullptr; ++t) {
            for (const ConveyorBelt::BeltItem& b : mBoard->mConveyorBelt->GetBeltItems())
                if (b.mItem->mType == type && b.mIndex > 100)
                    onBelt = b.mItem.get();
            if (onBelt == nullptr)
                Tick(1);
        }
        ASSERT_NE(onBelt, nullptr) << "no item of type " << type << " came along the belt";
        const PlixVector2 spot = onBelt->GetHotSpot();
        click(static_cast<int>(spot.x), static_cast<int>(spot.y));
        ASSERT_NE(mBoard->GetDragItem(), nullptr) << "type " << type << " not taken at " << spot.x << "," << spot.y;
        EXPECT_EQ(type, mBoard->GetDragItem()->mType);
        // On the table; a part that combines with what lies there comes
        // back to the hand as the combined item, which goes down again.
        click(table->mX, table->mY);
        if (mBoard->GetDragItem() != nullptr) {
            EXPECT_TRUE(mBoard->GetDragItem()->IsComplex()) << "type " << type << " did not combine";
            click(table->mX, table->mY);
        }
        ASSERT_EQ(mBoard->GetDragItem(), nullptr) << "type " << type << " not laid on the work table";
    }
    std::vector<Item*> onTable;
    table->GetItems(onTable);
    ASSERT_EQ(1u, onTable.size());
    EXPECT_TRUE(wanted->IsEqual(onTable[0])) << "the table holds the dish the customer ordered";
    const PlixVector2 dish = onTable[0]->GetHotSpot();
    click(static_cast<int>(dish.x), static_cast<int>(dish.y));
    ASSERT_NE(mBoard->GetDragItem(), nullptr) << "the dish is not taken from the table";
    // Onto the customer: a click on the order bubble, below its middle.
    click(customer->mX, customer->GetCenterY() + 20);
    EXPECT_EQ(mBoard->GetDragItem(), nullptr) << "the customer did not take the dish";
    EXPECT_EQ(1, customer->mItems[0].mDelivered);
}

// A narrow item (a fry box, a cup) in the hand, clicked on the customer's
// figure: on the face and on the chest, left of the order bubble, as a player
// hands it over. The figure takes it as the bubble does; a click beside the
// figure, at the board's left edge, still takes nothing.
TEST_F(BoardClickPlayTest, ANarrowItemClickedOnTheCustomersFigureIsTaken)
{
    Start(0);
    Customer* customer = WaitForCustomerAt(0, 2000);
    ASSERT_NE(customer, nullptr);
    ASSERT_FALSE(customer->mItems.empty());
    for (const char* name : {"LargeFries", "LargeCola"}) {
        SCOPED_TRACE(name);
        const ItemType type = GetItemTypeByName(name);
        customer->mItems[0].mItem = new Item(type);
        customer->mItems[0].mDelivered = 0;
        customer->mItems[0].mCount = 2;
        const PlixVector2 head = customer->GetHeadPos(false);
        const int hx = static_cast<int>(head.x);
        const int hy = static_cast<int>(head.y);
        ASSERT_LT(hx + 20, customer->mX - 75) << "the face stands clear of the bubble's area";
        struct Spot {
            const char* what;
            int x, y;
            bool taken;
        };
        const Spot spots[] = {
            {"left of the figure", hx - 80, hy + 40, false},
            {"the face", hx, hy + 30, true},
            {"the chest", hx, hy + 90, true},
        };
        for (const Spot& spot : spots) {
            SCOPED_TRACE(spot.what);
            mBoard->SetDragItem(new Item(type));
            mBoard->mDragOffsetX = mBoard->mDragOffsetY = 0;
            const int before = customer->mItems[0].mDelivered;
            mBoard->MouseMove(spot.x, spot.y);
            Tick(1);
            mBoard->MouseDown(spot.x, spot.y, 1);
            EXPECT_EQ(spot.taken, mBoard->GetDragItem() == nullptr);
            EXPECT_EQ(before + (spot.taken ? 1 : 0), customer->mItems[0].mDelivered);
            mBoard->SetDragItem(nullptr);
            customer->mItems[0].mDelivered = 0;
        }
    }
}

} // namespace

namespace {

// Pixels of the picture drawn at 100 % that have the yolk's orange.
int YolkPixels(Item* dish)
{
    MemoryImage canvas;
    canvas.Create(200, 120);
    Graphics g(&canvas);
    g.SetColor(Color(255, 255, 255));
    g.FillRect(0, 0, 200, 120);
    dish->SetPos(100.0f, 80.0f);
    dish->Draw(&g);
    int n = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x) {
            const uint32_t p = GetPixelFromImage(&canvas, x, y);
            const int r = (p >> 16) & 0xFF, gr = (p >> 8) & 0xFF, b = p & 0xFF;
            if (r > 200 && gr > 100 && gr < 200 && b < 90)
                ++n;
        }
    return n;
}

// A dish of two fried eggs shows two yolks: a player reads the order's
// count from the bubble, and one egg hidden under the other reads as one.
TEST_F(BoardClickPlayTest, TwoEggsOnAPlateShowTwoYolks)
{
    SmartPtr<Item> one = CreateFromIngredients(IT_PlateEntreeSmall, IT_EggFried);
    SmartPtr<Item> two = CreateFromIngredients(IT_PlateEntreeSmall, IT_EggFried, IT_EggFried);
    SmartPtr<Item> twoAndBacon = CreateFromIngredients(IT_PlateEntreeSmall, IT_EggFried, IT_EggFried, IT_Bacon);
    ASSERT_NE(one.get(), nullptr);
    ASSERT_NE(two.get(), nullptr);
    ASSERT_NE(twoAndBacon.get(), nullptr);
    const int yolk = YolkPixels(one.get());
    ASSERT_GT(yolk, 10);
    EXPECT_GE(YolkPixels(two.get()), yolk * 17 / 10) << "one yolk of " << yolk << " pixels";
    EXPECT_GE(YolkPixels(twoAndBacon.get()), yolk * 17 / 10);
}

// Every part a breakfast order may hold twice shows both copies: of the
// copy underneath more than half stays uncovered by the one on top.
// The dishes are saved side by side for a look.
TEST_F(BoardClickPlayTest, DoubledBreakfastPartsReadAsTwo)
{
    const ItemType parts[] = {IT_EggFried, IT_SausagePatty, IT_SausageLink, IT_Hashbrown};
    MemoryImage sheet;
    sheet.Create(200 * 4, 240);
    Graphics sg(&sheet);
    sg.SetColor(Color(255, 255, 255));
    sg.FillRect(0, 0, sheet.mWidth, sheet.mHeight);
    int column = 0;
    for (ItemType part : parts) {
        SmartPtr<Item> one = CreateFromIngredients(IT_PlateEntreeSmall, part);
        SmartPtr<Item> two = CreateFromIngredients(IT_PlateEntreeSmall, part, part);
        ASSERT_NE(one.get(), nullptr) << part;
        ASSERT_NE(two.get(), nullptr) << part;
        for (int k = 0; k < 2; ++k) {
            Item* dish = k == 0 ? one.get() : two.get();
            dish->SetPos(static_cast<float>(100 + 200 * column), static_cast<float>(80 + 120 * k));
            dish->Draw(&sg);
        }
        ++column;
        std::vector<Item*> copies;
        for (SmartPtr<Item>& child : static_cast<ComplexItem*>(two.get())->mItems)
            if (child->mType == part)
                copies.push_back(child.get());
        ASSERT_EQ(2u, copies.size()) << part;
        Image* picture = GetImageByItemType(copies[0]->mDisplayType);
        ASSERT_NE(picture, nullptr) << part;
        const int dx = static_cast<int>(copies[1]->mPos.x - copies[0]->mPos.x);
        const int dy = static_cast<int>(copies[1]->mPos.y - copies[0]->mPos.y);
        auto opaque = [picture](int x, int y) {
            return x >= 0 && y >= 0 && x < picture->mWidth && y < picture->mHeight &&
                   (GetPixelFromImage(picture, x, y) >> 24) > 128;
        };
        int own = 0;
        int shown = 0;
        for (int y = 0; y < picture->mHeight; ++y)
            for (int x = 0; x < picture->mWidth; ++x)
                if (opaque(x, y)) {
                    ++own;
                    if (!opaque(x - dx, y - dy))
                        ++shown;
                }
        EXPECT_GE(shown * 20, own * 11) << "part " << part << ": " << shown << " of " << own
                                      << " pixels of the lower copy show (step " << dx << ", " << dy << ")";
    }
    Save(mOut + "breakfast-doubles.png", &sheet);
}

} // namespace
