// The recipe book as the player reads it, with the real strings, fonts and
// pictures, opened as the options dialog opens it: every recipe's pictures
// are drawn big enough to recognise (they were 15-35 px), its content sits on
// the page's card clear of the buttons and of the page number, a short recipe
// does not huddle under its name at the top of an empty page, and the index
// keeps each column, its leaders and numbers on its own half of the spread.
// A recipe shown alone (from the menu choice) still fits the screen. With
// PLIX_FRAME_DIR set, every page is drawn there as a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ScreenTestKit.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/HyperlinkWidget.h"
#include "game/app/MyDialogSkin.h"
#include "game/board/Station.h"
#include "game/resources/Resources.h"
#include "game/rules/ItemChooser.h"
#include "game/screens/RecipePageArt.h"
#include "game/screens/TutorialDialog.h"

using namespace Plix;
using namespace PlixTest;

namespace {

// The smallest a food picture may be drawn (its larger side), in pixels.
constexpr int kMinPicture = 40;

std::string Describe(const TRect<int>& r)
{
    std::ostringstream out;
    out << "(" << r.mX << ", " << r.mY << ", " << r.mWidth << " x " << r.mHeight << ")";
    return out.str();
}

bool Overlaps(const TRect<int>& a, const TRect<int>& b)
{
    return a.mX < b.mX + b.mWidth && b.mX < a.mX + a.mWidth && a.mY < b.mY + b.mHeight && b.mY < a.mY + a.mHeight;
}

bool Inside(const TRect<int>& inner, const TRect<int>& outer)
{
    return inner.mX >= outer.mX && inner.mY >= outer.mY && inner.mX + inner.mWidth <= outer.mX + outer.mWidth &&
           inner.mY + inner.mHeight <= outer.mY + outer.mHeight;
}

// One element of a page as drawn, in the dialog's coordinates.
struct Placed {
    TRect<int> rect;
    int line;
    bool text;
    bool machine;
};

class RecipeBookLooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mKit.mLoaded) << "the start-up resource groups of the built resource folder";
        ASSERT_NE(nullptr, FONT_SMALL);
        ASSERT_NE(nullptr, FONT_TINY);
        DialogSkin::mDefSkin = new MyDialogSkin();
    }
    void TearDown() override { DialogSkin::StaticDestroy(); }

    // The book as the options dialog opens it.
    std::unique_ptr<TutorialDialog> OpenBook()
    {
        std::unique_ptr<TutorialDialog> book(new TutorialDialog(false));
        EXPECT_TRUE(book->SetShowRecipes(mKit.Profile()));
        book->Resize((800 - book->mWidth) / 2, 20, book->mWidth, book->mHeight);
        book->mZoomDir = 0;
        return book;
    }

    // The page drawn into a picture of the dialog's size, its buttons and indexes included.
    std::unique_ptr<MemoryImage> Draw(TutorialDialog& dialog, const std::string& name)
    {
        std::unique_ptr<MemoryImage> target(new MemoryImage(mKit.mApp.get()));
        target->Create(dialog.mWidth, dialog.mHeight);
        Graphics g(target.get());
        dialog.Draw(&g);
        DrawChildren(g, dialog);
        SaveScreenPicture(*target, name);
        return target;
    }

    // Every element of the shown recipe where the dialog draws it.
    static std::vector<Placed> Layout(TutorialDialog& dialog)
    {
        std::vector<Placed> out;
        int y = dialog.mBookMode ? 105 : 110;
        for (size_t l = 0; l < dialog.mLines.size(); ++l) {
            TutorialDialog::LineInfo& line = dialog.mLines[l];
            const int x = (dialog.mWidth - line.mWidth) / 2;
            for (size_t i = 0; i < line.mElements.size(); ++i) {
                TRect<int> r = TutorialDialog::DrawnBounds(line, i);
                r.mX += x;
                r.mY += y;
                Element* e = line.mElements[i].get();
                out.push_back({r, static_cast<int>(l), dynamic_cast<Element_Text*>(e) != nullptr,
                               dynamic_cast<Station*>(e) != nullptr});
            }
            y += line.mHeight + line.mGap;
        }
        return out;
    }

    // The box of the pixels in `area` that differ from the card's paper and tiles.
    static TRect<int> Ink(MemoryImage& picture, const TRect<int>& area)
    {
        const uint32_t* bits = picture.GetBits();
        auto near = [](uint32_t p, const Color& c) {
            const int dr = static_cast<int>((p >> 16) & 0xFF) - c.mRed;
            const int dg = static_cast<int>((p >> 8) & 0xFF) - c.mGreen;
            const int db = static_cast<int>(p & 0xFF) - c.mBlue;
            return std::abs(dr) + std::abs(dg) + std::abs(db) < 24;
        };
        int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
        for (int y = std::max(0, area.mY); y < std::min(picture.mHeight, area.mY + area.mHeight); ++y) {
            for (int x = std::max(0, area.mX); x < std::min(picture.mWidth, area.mX + area.mWidth); ++x) {
                const uint32_t p = bits[y * picture.mWidth + x];
                // The card's paper and the tile the picture stands on are not the picture.
                if (near(p, RecipePageArt::kPaper) || near(p, RecipePageArt::kStripe))
                    continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (right < 0)
            return TRect<int>(0, 0, 0, 0);
        return TRect<int>(left, top, right - left + 1, bottom - top + 1);
    }

    GameScreenKit mKit;
};

// Each recipe page of the book, walked with the book's own arrows.
TEST_F(RecipeBookLooksTest, RecipePicturesAreBigAndSitOnTheCardClearOfTheButtons)
{
    std::unique_ptr<TutorialDialog> book = OpenBook();
    const int count = static_cast<int>(book->mRecipes.size());
    ASSERT_GT(count, 10);
    book->GotoRecipe(0);
    int pictures = 0;
    for (int page = 0; page < count; ++page, book->ButtonDepress(TutorialDialog::ID_NEXT)) {
        ASSERT_EQ(page, book->mCurRecipe);
        const std::string name = book->mRecipes[page].first;
        std::unique_ptr<MemoryImage> picture = Draw(*book, "recipe_book_" + std::to_string(page + 1));
        const std::vector<Placed> placed = Layout(*book);
        ASSERT_FALSE(placed.empty()) << name;
        const TRect<int> card = book->BookCard();
        // Content on the card, off its rim; the page number in the card's corner is clear of it.
        const TRect<int> inner(card.mX + 8, card.mY + 8, card.mWidth - 16, card.mHeight - 16);
        const std::string number = std::to_string(page + 1);
        const TRect<int> numberBox(card.mX + card.mWidth - 18 - FONT_LABEL->StringWidth(number),
                                   card.mY + card.mHeight - 14 - FONT_LABEL->GetAscent(),
                                   FONT_LABEL->StringWidth(number), FONT_LABEL->GetAscent());
        std::vector<TRect<int>> buttons;
        for (Widget* child : book->mWidgets)
            if (dynamic_cast<DialogButton*>(child) && child->mVisible)
                buttons.push_back(TRect<int>(child->mX, child->mY, child->mWidth, child->mHeight));
        ASSERT_EQ(4u, buttons.size());
        int lowest = 0;
        for (size_t a = 0; a < placed.size(); ++a) {
            const Placed& p = placed[a];
            lowest = std::max(lowest, p.rect.mY + p.rect.mHeight);
            EXPECT_TRUE(Inside(p.rect, inner)) << name << ": " << Describe(p.rect) << " off the card " << Describe(inner);
            EXPECT_FALSE(Overlaps(p.rect, numberBox)) << name << ": " << Describe(p.rect) << " under the page number";
            for (const TRect<int>& button : buttons)
                EXPECT_FALSE(Overlaps(p.rect, button)) << name << ": " << Describe(p.rect) << " under a button";
            for (size_t b = a + 1; b < placed.size(); ++b)
                EXPECT_FALSE(Overlaps(p.rect, placed[b].rect))
                    << name << ": " << Describe(p.rect) << " overlaps " << Describe(placed[b].rect);
            if (!p.text && !p.machine) {
                // The tile the food stands on: on the card, clear of the other elements.
                const int pad = TutorialDialog::kTilePad;
                const TRect<int> tile(p.rect.mX - pad, p.rect.mY - pad, p.rect.mWidth + 2 * pad,
                                      p.rect.mHeight + 2 * pad);
                EXPECT_TRUE(Inside(tile, inner)) << name << ": a tile at " << Describe(tile) << " off the card";
                for (size_t b = 0; b < placed.size(); ++b)
                    EXPECT_TRUE(b == a || !Overlaps(tile, placed[b].rect))
                        << name << ": the tile at " << Describe(tile) << " lies under " << Describe(placed[b].rect);
            }
            if (p.text || p.machine)
                continue;
            // A food picture: big enough, and really drawn that big.
            ++pictures;
            EXPECT_GE(std::max(p.rect.mWidth, p.rect.mHeight), kMinPicture)
                << name << ": a picture of " << Describe(p.rect) << " in line " << p.line;
            const TRect<int> ink = Ink(*picture, TRect<int>(p.rect.mX - 2, p.rect.mY - 2, p.rect.mWidth + 4,
                                                            p.rect.mHeight + 4));
            EXPECT_GE(std::max(ink.mWidth, ink.mHeight) * 10, std::max(p.rect.mWidth, p.rect.mHeight) * 8)
                << name << ": the picture at " << Describe(p.rect) << " was drawn as " << Describe(ink);
        }
        // A short recipe is not left at the top of an empty page.
        EXPECT_GT(lowest, card.mY + card.mHeight / 2) << name << ": the recipe ends at y " << lowest
                                                         << " on a card " << Describe(card);
    }
    EXPECT_GT(pictures, 3 * count);
}

// Both index pages: the links, their leaders and numbers, the check marks
// and the row of dishes each keep to their own places.
TEST_F(RecipeBookLooksTest, IndexColumnsKeepToTheirHalvesOfTheSpread)
{
    // One recipe on the player's menu: its check mark is drawn too.
    const ItemChooseInfo* chosen = nullptr;
    for (const ItemChooseInfo& info : gItemChooser.mInfos)
        if (info.mHasRecipe)
            chosen = &info;
    ASSERT_NE(nullptr, chosen);
    mKit.Profile()->ChooseItem(chosen->mId, 0);
    std::unique_ptr<TutorialDialog> book = OpenBook();
    int marks = 0;
    for (RecipeIndex* index : {book->mIndex1, book->mIndex2}) {
        book->mCurRecipe = index == book->mIndex1 ? -2 : -1;
        book->DoNextRecipe(0);
        ASSERT_TRUE(index->mVisible);
        Draw(*book, "recipe_book_index_" + std::to_string(index->mPageNum));
        const std::string page = "index page " + std::to_string(index->mPageNum);
        const int mid = index->mWidth / 2;
        const int left = (static_cast<int>(index->mLinks.size()) + 1) / 2;
        const TRect<int> whole(0, 0, index->mWidth, index->mHeight);
        const int titleWidth = FONT_LABEL->StringWidth(StrSub(138, std::to_string(index->mPageNum), "2"));
        EXPECT_LE(titleWidth, index->mWidth - 40) << page;
        for (size_t i = 0; i < index->mLinks.size(); ++i) {
            HyperlinkWidget* link = index->mLinks[i];
            const TRect<int> box(link->mX, link->mY, link->mWidth, link->mHeight);
            const int numberWidth = FONT_TINY->StringWidth(std::to_string(link->mId + 1));
            EXPECT_EQ(FONT_TINY->StringWidth(link->mLabel), link->mWidth) << link->mLabel;
            EXPECT_TRUE(Inside(box, whole)) << page << ": \"" << link->mLabel << "\" at " << Describe(box);
            int markLeft = box.mX;
            if (index->mDone[i]) {
                ++marks;
                markLeft -= IMAGE_CHECKMARK_MINI->GetWidth() + 2;
                EXPECT_GE(markLeft, 0) << page << ": the check mark of \"" << link->mLabel << "\"";
            }
            if (static_cast<int>(i) < left) {
                // The name, a gap for its leader, then its number before the gutter.
                EXPECT_LE(box.mX + box.mWidth + 10, mid - 12 - numberWidth)
                    << page << ": \"" << link->mLabel << "\" runs into its number";
            } else {
                EXPECT_GE(markLeft - 10, mid + 12 + numberWidth)
                    << page << ": \"" << link->mLabel << "\" runs into its number";
            }
        }
        // The dishes stand below the names, inside the page, and are drawn whole.
        const TRect<int> shelf = index->ShowcaseArea();
        EXPECT_FALSE(index->mShowcase.empty()) << page;
        for (auto& dish : index->mShowcase) {
            const TRect<int> r = dish->ElementGetBounds();
            EXPECT_TRUE(Inside(r, shelf)) << page << ": a dish at " << Describe(r) << " off " << Describe(shelf);
        }
    }
    EXPECT_EQ(1, marks);
}

// A recipe shown on its own (from the menu choice) grows with its pictures:
// it must still fit the 800 x 600 screen.
TEST_F(RecipeBookLooksTest, EveryRecipeShownAloneFitsTheScreen)
{
    int checked = 0;
    for (const ItemChooseInfo& info : gItemChooser.mInfos) {
        if (!info.mHasRecipe)
            continue;
        TutorialDialog dialog(true);
        dialog.InitFromInfo(&info);
        dialog.mZoomDir = 0;
        EXPECT_LE(dialog.mWidth, 800 - 40) << info.mDisplayName;
        EXPECT_LE(dialog.mHeight, 600 - 20) << info.mDisplayName;
        EXPECT_GE(dialog.mX, 0) << info.mDisplayName;
        EXPECT_GE(dialog.mY, 0) << info.mDisplayName;
        if (checked % 8 == 0)
            Draw(dialog, "recipe_alone_" + std::to_string(info.mId));
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

} // namespace
