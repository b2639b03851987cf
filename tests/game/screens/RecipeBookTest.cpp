// The recipe dialog and the recipe book: the order and split of the index,
// the two-column pages with their check marks, the ring of pages the arrows
// walk, and the lines a recipe is built of.
#include "ScreenTestEnv.h"

#include <algorithm>

#include "framework/widgets/HyperlinkWidget.h"
#include "game/board/Station.h"
#include "game/items/ComplexItem.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemHelpers.h"
#include "game/items/SaladItem.h"
#include "game/rules/ItemChooser.h"
#include "game/screens/RecipeIndex.h"
#include "game/screens/TutorialDialog.h"

using namespace Plix;
using namespace PlixTest;

namespace {

std::vector<RecipeEntry> Entries(std::initializer_list<const char*> names)
{
    std::vector<RecipeEntry> out;
    int id = 100;
    for (const char* n : names)
        out.emplace_back(n, id++);
    return out;
}

TEST(RecipeIndexTest, OrderIgnoresCase)
{
    std::vector<RecipeEntry> v = Entries({"Banana", "apple", "Cherry", "banana split", "APRICOT"});
    std::sort(v.begin(), v.end(), RecipeVecSort());
    std::vector<std::string> names;
    for (auto& e : v)
        names.push_back(e.first);
    EXPECT_EQ((std::vector<std::string>{"apple", "APRICOT", "Banana", "banana split", "Cherry"}), names);
}

TEST(RecipeIndexTest, FiveEntriesStandThreeLeftTwoRightWithMarks)
{
    RecipeIndex index(nullptr);
    index.Resize(0, 0, 500, 300);
    std::vector<RecipeEntry> all = Entries({"a", "b", "c", "d", "e", "f", "g"});
    index.Init(all, 2, 2, 7, {104, 106});
    ASSERT_EQ(5u, index.mLinks.size());
    EXPECT_EQ(2, index.mPageNum);
    // Link ids are places in the whole list.
    EXPECT_EQ(2, index.mLinks[0]->mId);
    EXPECT_TRUE(index.HasId(6));
    EXPECT_FALSE(index.HasId(1));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(20, index.mLinks[i]->mX) << i;
    for (int i = 3; i < 5; ++i)
        EXPECT_EQ(500 - index.mRightWidth - 20, index.mLinks[i]->mX) << i;
    EXPECT_EQ(40, index.mLinks[0]->mY);
    EXPECT_EQ(40 + index.mLinks[0]->mHeight, index.mLinks[1]->mY);
    EXPECT_EQ(40, index.mLinks[3]->mY);
    EXPECT_EQ((std::vector<bool>{false, false, true, false, true}), index.mDone);
    EXPECT_EQ(3 * index.mLinks[0]->mHeight, index.mColumnHeight);
}

TEST(RecipeIndexTest, EmptyPageHasNoLinks)
{
    RecipeIndex index(nullptr);
    index.Init(Entries({"a"}), 1, 0, 0, {});
    EXPECT_TRUE(index.mLinks.empty());
    EXPECT_EQ(0, index.mLeftWidth);
    EXPECT_EQ(0, index.mColumnHeight);
}

TEST(RecipeIndexTest, FirstPageAlwaysHoldsAnEvenNumber)
{
    const int cases[][3] = {{7, 4, 3}, {10, 6, 4}, {8, 4, 4}, {47, 24, 23}, {0, 0, 0}, {1, 0, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(c[1], TutorialDialog::SplitIndex(c[0])) << c[0];
        EXPECT_EQ(c[2], c[0] - TutorialDialog::SplitIndex(c[0])) << c[0];
    }
}

class RecipeBookTest : public ScreenTest {};

TEST_F(RecipeBookTest, BookListsEveryRecipeSortedAndMarksTheChosen)
{
    int withRecipe = 0;
    int chosen = -1;
    for (const ItemChooseInfo& info : gItemChooser.mInfos) {
        if (!info.mHasRecipe)
            continue;
        ++withRecipe;
        if (chosen < 0)
            chosen = info.mId;
    }
    ASSERT_GT(withRecipe, 10);
    mProfile->ChooseItem(chosen, 0);
    TutorialDialog book(false);
    ASSERT_TRUE(book.SetShowRecipes(mProfile));
    ASSERT_EQ(static_cast<size_t>(withRecipe), book.mRecipes.size());
    EXPECT_TRUE(std::is_sorted(book.mRecipes.begin(), book.mRecipes.end(), RecipeVecSort()));
    EXPECT_EQ(static_cast<size_t>(TutorialDialog::SplitIndex(withRecipe)), book.mIndex1->mLinks.size());
    EXPECT_EQ(book.mRecipes.size(), book.mIndex1->mLinks.size() + book.mIndex2->mLinks.size());
    // The book opens at the player's recipe, which is marked on its page.
    ASSERT_GE(book.mCurRecipe, 0);
    EXPECT_EQ(chosen, book.mRecipes[book.mCurRecipe].second);
    EXPECT_EQ(chosen, book.mCurInfoId);
    RecipeIndex* page = book.mIndex1->HasId(book.mCurRecipe) ? book.mIndex1 : book.mIndex2;
    int marks = static_cast<int>(std::count(page->mDone.begin(), page->mDone.end(), true));
    EXPECT_EQ(1, marks);
    EXPECT_EQ(650, book.mWidth);
    EXPECT_EQ(520, book.mHeight);
}

TEST_F(RecipeBookTest, ArrowsWalkARingThroughBothIndexPages)
{
    TutorialDialog book(false);
    ASSERT_TRUE(book.SetShowRecipes(mProfile));
    // No recipe chosen yet: the book opens at its first index page.
    EXPECT_EQ(-2, book.mCurRecipe);
    EXPECT_TRUE(book.mIndex1->mVisible);
    EXPECT_FALSE(book.mIndex2->mVisible);
    int n = static_cast<int>(book.mRecipes.size());
    book.ButtonDepress(TutorialDialog::ID_NEXT);
    EXPECT_EQ(-1, book.mCurRecipe);
    EXPECT_TRUE(book.mIndex2->mVisible);
    EXPECT_TRUE(book.mLines.empty());
    book.ButtonDepress(TutorialDialog::ID_NEXT);
    EXPECT_EQ(0, book.mCurRecipe);
    EXPECT_FALSE(book.mIndex1->mVisible || book.mIndex2->mVisible);
    EXPECT_FALSE(book.mLines.empty());
    // Back from the first recipe: the second index page.
    book.ButtonDepress(TutorialDialog::ID_PREV);
    EXPECT_EQ(-1, book.mCurRecipe);
    book.GotoRecipe(n - 1);
    EXPECT_EQ(n - 1, book.mCurRecipe);
    book.ButtonDepress(TutorialDialog::ID_NEXT);
    EXPECT_EQ(-2, book.mCurRecipe);
    EXPECT_TRUE(book.mIndex1->mVisible);
    // From the first index page "previous" goes round to the last recipe.
    book.ButtonDepress(TutorialDialog::ID_PREV);
    EXPECT_EQ(n - 1, book.mCurRecipe);
    // The index button goes to the page that lists the recipe.
    book.ButtonDepress(TutorialDialog::ID_INDEX);
    EXPECT_EQ(book.mIndex2->HasId(n - 1) ? -1 : -2, book.mCurRecipe);
    // A click on an index entry opens that recipe; the count opens the first page.
    book.GotoRecipe(3);
    EXPECT_EQ(3, book.mCurRecipe);
    book.GotoRecipe(n);
    EXPECT_EQ(-2, book.mCurRecipe);
    book.GotoRecipe(n + 1);
    EXPECT_EQ(-2, book.mCurRecipe);
}

TEST_F(RecipeBookTest, EmptyBookKeepsItsPlace)
{
    TutorialDialog book(false);
    book.mBookMode = true;
    book.mCurRecipe = 0;
    EXPECT_FALSE(book.DoNextRecipe(1));
    EXPECT_EQ(0, book.mCurRecipe);
    EXPECT_FALSE(book.DoNextRecipe(-1));
    EXPECT_EQ(0, book.mCurRecipe);
}

// The lines of every recipe: a wrapped text always stands alone and is as
// wide as the content, which is at least 400.
TEST_F(RecipeBookTest, WrappedTextsStandAloneAtTheContentWidth)
{
    int checked = 0;
    for (const ItemChooseInfo& info : gItemChooser.mInfos) {
        if (!info.mHasRecipe)
            continue;
        TutorialDialog dialog(true);
        dialog.InitFromInfo(&info);
        ASSERT_FALSE(dialog.mLines.empty()) << info.mDisplayName;
        EXPECT_GE(dialog.GetContentWidth(), 400);
        for (auto& line : dialog.mLines) {
            for (size_t i = 0; i < line.mElements.size(); ++i) {
                auto* text = dynamic_cast<Element_Text*>(line.mElements[i].get());
                if (!text || !text->mWrap)
                    continue;
                EXPECT_EQ(1u, line.mElements.size()) << info.mDisplayName;
                EXPECT_EQ(dialog.GetContentWidth(), text->mWrapWidth) << info.mDisplayName;
            }
        }
        EXPECT_EQ(dialog.GetContentWidth() + 100, dialog.mWidth);
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

TEST_F(RecipeBookTest, SaladBowlAndLettuceAreOnePictureAndRepeatsShowOnce)
{
    TutorialDialog dialog(true);
    // The parts as a dish holds them, a repeated part included.
    SmartPtr<ComplexItem> salad(new SaladItem());
    for (ItemType t : {IT_Bowl, IT_Lettuce, IT_Tomato, IT_Tomato, IT_Onions})
        salad->mItems.push_back(SmartPtr<Item>(new Item(t)));
    ASSERT_TRUE(dialog.AddComplex(salad.get()));
    ASSERT_EQ(1u, dialog.mLines.size());
    std::vector<std::string> shown;
    for (auto& e : dialog.mLines[0].mElements) {
        if (auto* text = dynamic_cast<Element_Text*>(e.get()))
            shown.push_back(text->mText);
        else if (auto* item = dynamic_cast<Item*>(e.get()))
            shown.push_back(item->IsComplex() ? "dish" : "part");
    }
    // bowl+lettuce, tomato once, onions, then the whole.
    EXPECT_EQ((std::vector<std::string>{"dish", "+", "part", "+", "part", "=", "dish"}), shown);
    EXPECT_FALSE(dialog.AddComplex(nullptr));
    SmartPtr<Item> plain(new Item(IT_Lettuce));
    EXPECT_FALSE(dialog.AddComplex(plain.get()));
}

// The book's pages are laid out whatever they hold (a page whose only
// content was one text stood unplaced, its text wrapped a letter a line),
// a dish the choice pictures is shown in pictures, and the machines a
// recipe names are drawn (they were left out).
TEST_F(RecipeBookTest, EveryPageIsLaidOutWithItsPicturesAndMachines)
{
    int checked = 0;
    int machineRecipes = 0;
    for (const ItemChooseInfo& info : gItemChooser.mInfos) {
        if (!info.mHasRecipe)
            continue;
        TutorialDialog book(false);
        book.mBookMode = true;
        book.InitFromInfo(&info);
        int pictures = 0;
        int machines = 0;
        for (auto& line : book.mLines)
            for (auto& e : line.mElements) {
                if (auto* text = dynamic_cast<Element_Text*>(e.get()))
                    EXPECT_TRUE(!text->mWrap || text->mWrapWidth >= 400) << info.mDisplayName;
                else if (dynamic_cast<Station*>(e.get()))
                    ++machines;
                else
                    ++pictures;
            }
        if (info.mItem.get()) {
            EXPECT_GE(pictures, 2) << info.mDisplayName;
        }
        // No page is text alone: every recipe shows its dish.
        EXPECT_GE(pictures, 1) << info.mDisplayName << " (choice " << info.mId << ")";
        const ItemType t = info.mItemType;
        if (t == GetItemTypeByName("LargeVanillaColaFloat")) {
            EXPECT_EQ(2, machines) << info.mDisplayName;
        }
        if (t == GetItemTypeByName("LargeFries") || t == GetItemTypeByName("Toast")) {
            EXPECT_EQ(1, machines) << info.mDisplayName;
        }
        machineRecipes += machines > 0;
        for (auto& line : book.mLines)
            EXPECT_LE(line.mWidth, 650 - 60) << info.mDisplayName;
        ++checked;
    }
    EXPECT_GT(checked, 10);
    EXPECT_GT(machineRecipes, 5);
}

// The condiment recipe: a burger, plus the condiment's machine, makes the
// burger with the condiment on it; both burgers are whole pictures.
TEST_F(RecipeBookTest, CondimentRecipeShowsTheBurgerBeforeAndAfter)
{
    const ItemChooseInfo* info = gItemChooser.GetInfoById(68);
    ASSERT_NE(nullptr, info);
    ASSERT_TRUE(info->mHasRecipe);
    TutorialDialog book(false);
    book.mBookMode = true;
    book.InitFromInfo(info);
    std::vector<ComplexItem*> burgers;
    int machines = 0;
    for (auto& line : book.mLines)
        for (auto& e : line.mElements) {
            if (dynamic_cast<Station*>(e.get()))
                ++machines;
            else if (auto* dish = dynamic_cast<ComplexItem*>(e.get()))
                burgers.push_back(dish);
        }
    EXPECT_EQ(1, machines);
    ASSERT_EQ(2u, burgers.size());
    for (ComplexItem* burger : burgers) {
        EXPECT_EQ(1, burger->GetCount(IT_BottomBun));
        EXPECT_EQ(1, burger->GetCount(IT_BeefPatty));
        EXPECT_EQ(1, burger->GetCount(IT_TopBun));
    }
    EXPECT_EQ(0, burgers[0]->GetCount(IT_Ketchup));
    EXPECT_EQ(1, burgers[1]->GetCount(IT_Ketchup));
}

} // namespace
