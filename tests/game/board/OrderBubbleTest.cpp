// The order bubble with two, three and four lines: every such order the
// career's levels queue (first and second orders), laid out as the customer
// lays it out and drawn by the software renderer; every item pixel must lie
// on the bubble picture's light inside, clear of its dark rim (but for a few
// pixels of steam or fizz). The worst
// order of each size is written to <build>/board-pictures/bubble-<n>-worst.png
// for a look.
#include "BoardPicturesKit.h"

#include "framework/graphics/MemoryImage.h"
#include "game/items/ComplexItem.h"

#include <set>
#include <sstream>

using namespace Plix;
using namespace BoardTestKit;

namespace {

class OrderBubbleTest : public BoardPicturesFixture {
};

// The lines of an order that sit in the main bubble.
int MainLines(const std::vector<Customer::ItemInfo>& lines, int customerId)
{
    int n = static_cast<int>(lines.size());
    if (customerId == CUSTOMER_DOGBAG && n > 1)
        --n;
    return n;
}

// Whether (u, v) of the bubble picture lies on its light inside: not off the
// picture, not clear, and not on the dark rim drawn round it.
bool InsideRim(Image* bubble, int u, int v)
{
    if (u < 0 || v < 0 || u >= bubble->mWidth || v >= bubble->mHeight)
        return false;
    const uint32_t p = GetPixelFromImage(bubble, u, v);
    if ((p >> 24) < 255)
        return false;
    const int r = (p >> 16) & 0xFF;
    const int g = (p >> 8) & 0xFF;
    const int b = p & 0xFF;
    return r * 30 + g * 59 + b * 11 > 140 * 100;
}

void NoSteam(Item* item)
{
    item->mSteam = false;
    if (ComplexItem* dish = dynamic_cast<ComplexItem*>(item))
        for (const SmartPtr<Item>& part : dish->mItems)
            NoSteam(part.get());
}

std::string Describe(const std::vector<Customer::ItemInfo>& lines)
{
    std::ostringstream s;
    for (const Customer::ItemInfo& line : lines)
        s << line.mCount << "x" << GetItemTypeName(line.mItem->mType) << " ";
    return s.str();
}

TEST_F(OrderBubbleTest, OrdersStayInsideTheBubble)
{
    Image* const bubble = IMAGE_SPEECHBUBBLE_PERFECT;
    ASSERT_NE(bubble, nullptr);
    const int cx = 400;
    const int cy = 300;
    // Lines in the bubble, and how many different orders of that size the
    // career must queue at the least.
    const struct {
        int lines;
        size_t least;
    } kSizes[] = {{2, 5}, {3, 5}, {4, 1}};
    for (const auto& size : kSizes) {
        SCOPED_TRACE(std::to_string(size.lines) + " lines");
        std::set<std::string> seen;
        int worst = 0;
        std::string worstOrder;
        MemoryImage worstPicture;
        for (int level = 0; level < mParser.GetNumLevels(); ++level) {
            Start(level);
            if (HasFatalFailure())
                return;
            for (const SmartPtr<Customer>& queued : mBoard->mCustomersToCome) {
                for (bool second : {false, true}) {
                    const std::vector<Customer::ItemInfo>& order = second ? queued->mNextItems : queued->mItems;
                    if (MainLines(order, queued->mCustomerId) != size.lines)
                        continue;
                    const std::string name = Describe(order);
                    if (!seen.insert(name).second)
                        continue;
                    SmartPtr<Customer> c(new Customer());
                    c->mCustomerId = queued->mCustomerId;
                    for (const Customer::ItemInfo& line : order) {
                        Customer::ItemInfo copy = line;
                        copy.mItem = SmartPtr<Item>(line.mItem->Duplicate());
                        copy.mShow = true;
                        c->mItems.push_back(copy);
                    }
                    c->AddedToBoard(mBoard.get());
                    c->SetPos(cx, cy);
                    c->mWalkTimer = 0;
                    c->mAge = 300;
                    c->mWait = 0;
                    c->ArrangeItems();
                    // The steam of a hot drink or soup rises out of the bubble,
                    // also that of a soup inside a dish.
                    for (Customer::ItemInfo& line : c->mItems)
                        NoSteam(line.mItem.get());
                    // The items alone, then where the bubble lies.
                    MemoryImage items;
                    items.Create(800, 600);
                    items.Clear();
                    IMAGE_SPEECHBUBBLE_PERFECT = nullptr;
                    Image* const bad = IMAGE_SPEECHBUBBLE_BAD;
                    IMAGE_SPEECHBUBBLE_BAD = nullptr;
                    {
                        Graphics g(&items);
                        c->DrawOrder(&g);
                    }
                    IMAGE_SPEECHBUBBLE_PERFECT = bubble;
                    IMAGE_SPEECHBUBBLE_BAD = bad;
                    const int bx = cx - 81;
                    const int by = c->GetCenterY() - 45;
                    int drawn = 0;
                    int outside = 0;
                    const uint32_t* bits = items.GetBits();
                    for (int y = 0; y < 600; ++y)
                        for (int x = 0; x < 800; ++x) {
                            if ((bits[y * 800 + x] >> 24) <= 128)
                                continue;
                            ++drawn;
                            const int u = x - bx;
                            const int v = y - by;
                            outside += InsideRim(bubble, u, v) ? 0 : 1;
                        }
                    EXPECT_GT(drawn, 200) << name << "(level " << level << "): the items are drawn";
                    // A steam wisp of a soup or a drink's fizz may rise a little
                    // past the edge; an item itself may not, nor lie over the rim.
                    EXPECT_LE(outside, 24) << name << "(level " << level << "): item pixels off the bubble or over its rim";
                    if (outside > worst || worstOrder.empty()) {
                        worst = outside;
                        worstOrder = name;
                        worstPicture.Create(240, 180);
                        worstPicture.Clear();
                        Graphics g(&worstPicture);
                        g.SetColor(Color(90, 140, 160));
                        g.FillRect(0, 0, 240, 180);
                        g.Translate(-(bx - 40), -(by - 40));
                        c->DrawOrder(&g);
                    }
                    c->RemovedFromBoard();
                }
            }
        }
        EXPECT_GE(seen.size(), size.least) << "orders of this size found in the career";
        if (!worstOrder.empty())
            Save(mOut + "bubble-" + std::to_string(size.lines) + "-worst.png", &worstPicture);
        std::cout << seen.size() << " orders of " << size.lines << " lines; worst " << worst
                  << " pixels off: " << worstOrder << "\n";
    }
}

} // namespace
