/*
 * Builds and draws one page of the recipe book's index. Init takes a slice of the sorted entry
 * list and makes a HyperlinkWidget for each entry, with the entry's index in the whole list as its
 * id. It also records which entries are done, measures the two columns, picks up to kMaxShowcase
 * dishes, and then calls Resize, which lays the links out in columns and places the dishes under
 * them. Draw paints the stripes, leaders, numbers, shelf and check marks. A click on a link
 * reaches ButtonDepress, which passes the id on to the tutorial dialog.
 */
#include "game/screens/RecipeIndex.h"

#include <algorithm>
#include <cctype>

#include "framework/foundation/Common.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/HyperlinkWidget.h"
#include "game/items/GameHelpers.h"
#include "game/items/Item.h"
#include "game/resources/Resources.h"
#include "game/rules/ItemChooser.h"
#include "game/screens/RecipePageArt.h"
#include "game/screens/TutorialDialog.h"

namespace Plix {

namespace {
// The rule under the title, between its letters and the first links (at 40).
constexpr int kHeadRuleY = 33;
} // namespace

// Compares the names byte by byte after tolower; the cast to unsigned char keeps high bytes valid
// input for tolower. At the first difference the lower character wins. When one name is a prefix
// of the other, the shorter one sorts first, so "Pie" comes before "pie crust", and "Tea" and
// "tea" are equal.
bool RecipeVecSort::operator()(const RecipeEntry& a, const RecipeEntry& b) const
{
    const std::string& x = a.first;
    const std::string& y = b.first;
    size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        int cx = std::tolower(static_cast<unsigned char>(x[i]));
        int cy = std::tolower(static_cast<unsigned char>(y[i]));
        if (cx != cy)
            return cx < cy;
    }
    return x.size() < y.size();
}

RecipeIndex::RecipeIndex(TutorialDialog* dialog)
    : mTutorialDialog(dialog), mLeftWidth(0), mRightWidth(0), mColumnHeight(0), mPageNum(1)
{
}

RecipeIndex::~RecipeIndex()
{
    // The links are raw pointers added as children, so they have to be detached and deleted here.
    DeleteLinks();
}

// Each link is removed from the widget before it is deleted. The mDone flags are then emptied
// along with the links, so both stay the same length.
void RecipeIndex::DeleteLinks()
{
    for (HyperlinkWidget* link : mLinks) {
        RemoveWidget(link);
        delete link;
    }
    mLinks.clear();
    mDone.clear();
    mShowcase.clear();
}

// A linear search over this page's ids, which are whole-list entry indices, telling whether entry
// `id` falls on this page.
bool RecipeIndex::HasId(int id) const
{
    for (HyperlinkWidget* link : mLinks)
        if (link->mId == id)
            return true;
    return false;
}

void RecipeIndex::Init(const std::vector<RecipeEntry>& entries, int page, int first, int last,
                       const std::set<int>& done)
{
    // The old links go first, so calling Init again never leaves stale children behind.
    DeleteLinks();
    mPageNum = page;
    // Clamps the range to the list. If first >= last, the loop adds nothing and the page shows
    // only its title.
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(entries.size()));
    for (int i = first; i < last; ++i) {
        // The id is the entry's index in the full vector, not its place on the page. The click and
        // the drawn number (id + 1) therefore both refer to the whole book.
        auto* link = new HyperlinkWidget(i, this);
        link->SetFont(FONT_TINY);
        link->mColor = Color(171, 77, 15);
        link->mOverColor = Color(0, 0, 128);
        link->mLabel = entries[i].first;
        int width = FONT_TINY ? FONT_TINY->StringWidth(link->mLabel) : 0;
        // Without the font a link is 0 wide and 5 tall. The 5 extra pixels leave room in every row
        // for the underline 2 pixels down.
        int height = (FONT_TINY ? FONT_TINY->GetHeight() : 0) + 5;
        link->mUnderlineOffset = 2;
        link->Resize(0, 0, width, height);
        mLinks.push_back(link);
        // mDone is pushed in the same step as the link so both stay indexed alike. The check mark
        // is matched by choice id, not by index.
        mDone.push_back(done.count(entries[i].second) != 0);
        AddWidget(link);
    }
    // The column widths must be known before Resize runs, because it uses mRightWidth to place the
    // right column.
    CalcLinkDimensions();
    MakeShowcase(entries, first, last);
    Resize(mX, mY, mWidth, mHeight);
}

// Gathers the item of each entry in range whose choice info has one; entries without an item are
// skipped.
void RecipeIndex::MakeShowcase(const std::vector<RecipeEntry>& entries, int first, int last)
{
    mShowcase.clear();
    std::vector<Item*> dishes;
    for (int i = first; i < last; ++i) {
        const ItemChooseInfo* info = gItemChooser.GetInfoById(entries[i].second);
        if (info && info->mItem.get())
            dishes.push_back(info->mItem.get());
    }
    // Spread over the page: the first, the last and evenly between.
    const int count = std::min<int>(kMaxShowcase, static_cast<int>(dishes.size()));
    for (int k = 0; k < count; ++k) {
        // k*(n-1)/(count-1) spreads the picks evenly. With 12 dishes and count 5, k = 0..4 gives
        // 0, 2, 5, 8 and 11. A single pick is the first dish.
        const int at = count == 1 ? 0 : k * (static_cast<int>(dishes.size()) - 1) / (count - 1);
        // What is stored is Duplicate()'s element, after ElementInit. PlaceShowcase positions
        // these elements, not the chooser's items.
        SmartPtr<Element> copy(dishes[at]->Duplicate());
        copy->ElementInit();
        mShowcase.push_back(copy);
    }
}

int RecipeIndex::ColumnsBottom() const
{
    int bottom = 0;
    for (HyperlinkWidget* link : mLinks)
        bottom = std::max(bottom, link->mY + link->mHeight);
    return bottom;
}

TRect<int> RecipeIndex::ShowcaseArea() const
{
    // Leaves a 14-pixel gap under the columns and stops 4 pixels above the widget's bottom. The
    // height is clamped to 0 when the columns reach that far.
    const int top = ColumnsBottom() + 14;
    return TRect<int>(0, top, mWidth, std::max(0, mHeight - 4 - top));
}

void RecipeIndex::PlaceShowcase()
{
    if (mShowcase.empty())
        return;
    const TRect<int> area = ShowcaseArea();
    // One equal-width slot per dish; each dish is centred horizontally in its slot.
    const int slot = area.mWidth / static_cast<int>(mShowcase.size());
    // The dishes stand side by side on one floor, the tallest in the middle
    // of the area.
    int tallest = 0;
    for (auto& dish : mShowcase)
        tallest = std::max(tallest, dish->ElementGetBounds().mHeight);
    // All dishes share one floor so that the tallest is centred vertically. For example, with area
    // y 200, height 60 and tallest 40, the floor is 250 and the tallest spans 210 to 250.
    const int floor = area.mY + (area.mHeight + tallest) / 2;
    for (size_t k = 0; k < mShowcase.size(); ++k) {
        const TRect<int> bounds = mShowcase[k]->ElementGetBounds();
        mShowcase[k]->ElementSetUpperLeftCorner(area.mX + static_cast<int>(k) * slot + (slot - bounds.mWidth) / 2,
                                                floor - bounds.mHeight);
    }
}

void RecipeIndex::CalcLinkDimensions()
{
    // All three values reset, so an empty page reports zero widths and zero height.
    mLeftWidth = mRightWidth = mColumnHeight = 0;
    int n = static_cast<int>(mLinks.size());
    if (n == 0)
        return;
    // When the count is odd the left column takes the extra link, so 7 links give 4 on the left
    // and 3 on the right.
    int left = (n + 1) / 2;
    for (int i = 0; i < n; ++i) {
        int& widest = i < left ? mLeftWidth : mRightWidth;
        widest = std::max(widest, mLinks[i]->mWidth);
    }
    // This takes the first link's height for every row. Init gives all links the same font height
    // plus 5.
    mColumnHeight = left * mLinks[0]->mHeight;
}

void RecipeIndex::Resize(int x, int y, int width, int height)
{
    // The base resize runs first so that the showcase placement below sees the new mWidth and
    // mHeight.
    Widget::Resize(x, y, width, height);
    int n = static_cast<int>(mLinks.size());
    int left = (n + 1) / 2;
    // Both columns start at y 40, below the title and the head rule at kHeadRuleY.
    int leftY = 40;
    int rightY = 40;
    for (int i = 0; i < n; ++i) {
        HyperlinkWidget* link = mLinks[i];
        if (i < left) {
            link->Resize(20, leftY, link->mWidth, link->mHeight);
            leftY += link->mHeight;
        } else {
            // The right column's links share one left edge, so the widest of them ends 20 pixels
            // from the right edge.
            link->Resize(width - mRightWidth - 20, rightY, link->mWidth, link->mHeight);
            rightY += link->mHeight;
        }
    }
    // The showcase position depends on ColumnsBottom, so it is placed only after the links have
    // moved.
    PlaceShowcase();
}

void RecipeIndex::Draw(Graphics* g)
{
    g->SetFont(FONT_LABEL);
    g->SetColor(Color(64, 21, 0));
    std::string title = StrSub(138, IntToString(mPageNum), "2");
    if (FONT_LABEL)
        g->DrawString(title, (mWidth - FONT_LABEL->StringWidth(title)) / 2, 25);
    // An empty page draws only its title.
    if (mLinks.empty())
        return;
    const int mid = mWidth / 2;
    const int left = (static_cast<int>(mLinks.size()) + 1) / 2;
    const int bottom = ColumnsBottom();
    // A rule under the title across both columns, its diamond on top of
    // the book's gutter between them.
    RecipePageArt::DrawRule(g, mid, kHeadRuleY, mWidth - 24);
    g->SetColor(RecipePageArt::kRule);
    // The gutter line runs from just below the head rule to 2 pixels past the columns' bottom.
    g->FillRect(mid - 1, kHeadRuleY + 2, 2, bottom - kHeadRuleY + 2);
    for (size_t i = 0; i < mLinks.size(); ++i) {
        HyperlinkWidget* link = mLinks[i];
        const bool leftColumn = static_cast<int>(i) < left;
        const int row = leftColumn ? static_cast<int>(i) : static_cast<int>(i) - left;
        // Rows are counted within each column, so both columns begin with a striped row.
        if (row % 2 == 0) {
            g->SetColor(RecipePageArt::kStripe);
            if (leftColumn)
                g->FillRect(2, link->mY, mid - 10, link->mHeight);
            else
                g->FillRect(mid + 8, link->mY, mWidth - mid - 10, link->mHeight);
        }
        if (!FONT_TINY)
            continue;
        // Dotted leaders join the name to the recipe's number in the book.
        const int baseline = link->mY + (link->mHeight + FONT_TINY->GetAscent()) / 2 - 1;
        const std::string number = IntToString(link->mId + 1);
        const int numberWidth = FONT_TINY->StringWidth(number);
        int numberX;
        int from;
        int to;
        if (leftColumn) {
            // In the left column the number is right-aligned 12 pixels left of the gutter, and the
            // leaders run from the end of the name up to it.
            numberX = mid - 12 - numberWidth;
            from = link->mX + link->mWidth + 5;
            to = numberX - 5;
        } else {
            numberX = mid + 12;
            from = numberX + numberWidth + 5;
            // In the right column the leaders stop short of the check mark, which the last loop
            // draws to the left of a done link.
            to = link->mX - 5 - (mDone[i] && IMAGE_CHECKMARK_MINI ? IMAGE_CHECKMARK_MINI->GetWidth() + 2 : 0);
        }
        g->SetColor(Color(214, 160, 110));
        // Dots are 2 pixels wide every 5 pixels; a gap shorter than 2 pixels gets none.
        for (int x = from; x + 2 <= to; x += 5)
            g->FillRect(x, baseline - 2, 2, 2);
        g->SetFont(FONT_TINY);
        g->SetColor(Color(64, 21, 0));
        g->DrawString(number, numberX, baseline);
    }
    // A few of the page's dishes below the columns, when there is room.
    const TRect<int> shelf = ShowcaseArea();
    // The dishes are drawn only when the area is at least 24 pixels tall and every dish fits in
    // it; otherwise none are shown.
    bool fits = shelf.mHeight >= 24;
    for (auto& dish : mShowcase)
        fits = fits && dish->ElementGetBounds().mHeight <= shelf.mHeight;
    if (fits && !mShowcase.empty()) {
        // The dishes stand on a shelf along the foot of the page.
        int floor = 0;
        for (auto& dish : mShowcase) {
            const TRect<int> bounds = dish->ElementGetBounds();
            // The shelf follows the lowest dish bottom, so it relies on the positions
            // PlaceShowcase set.
            floor = std::max(floor, bounds.mY + bounds.mHeight);
        }
        // The 9-pixel shelf overlaps the dishes' feet by 8 pixels and is drawn before them, so
        // they stand on it.
        const TRect<int> shelf(16, floor - 8, mWidth - 32, 9);
        g->SetColor(RecipePageArt::kRule);
        RecipePageArt::FillRoundRect(g, shelf, 4);
        g->SetColor(RecipePageArt::kStripe);
        RecipePageArt::FillRoundRect(g, TRect<int>(shelf.mX + 2, shelf.mY + 2, shelf.mWidth - 4, 3), 1);
        for (auto& dish : mShowcase)
            dish->ElementDrawNoShadow(g);
    }
    // The check marks come last, on top of the stripes. Without the image, none are drawn.
    if (!IMAGE_CHECKMARK_MINI)
        return;
    for (size_t i = 0; i < mLinks.size(); ++i) {
        if (!mDone[i])
            continue;
        HyperlinkWidget* link = mLinks[i];
        // The mark sits 2 pixels left of its link and is centred vertically on the row.
        int x = link->mX - IMAGE_CHECKMARK_MINI->GetWidth() - 2;
        int y = link->mY + (link->mHeight - IMAGE_CHECKMARK_MINI->GetHeight()) / 2;
        g->DrawImage(IMAGE_CHECKMARK_MINI, x, y);
    }
}

void RecipeIndex::ButtonDepress(int id)
{
    // The id is passed on unchanged as the entry's index in the whole list.
    PlaySound(SOUND_BUTTON_CLICK);
    if (mTutorialDialog)
        mTutorialDialog->GotoRecipe(id);
}

} // namespace Plix
