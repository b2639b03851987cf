// The recipe dialog: for one menu choice, lines of small item and machine
// pictures joined by "+" and "=" with the explaining texts, ingredients plus
// machine giving the result. As the recipe book it leafs through every
// choice that has a recipe, in a ring with two index pages.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/RefCount.h"
#include "framework/widgets/SimpleDialog.h"
#include "game/effects/Element.h"
#include "game/items/ItemType.h"
#include "game/screens/RecipeIndex.h"

namespace Plix {

class DialogButton;
class FlipwickProfile;
class Font;
class Item;
class ItemChooseInfo;
class MemoryImage;

// A text placed on a line of the recipe dialog.
class Element_Text : public Element {
public:
    Font* mFont; // not owned
    std::string mText;
    int mX;
    int mY; // baseline unwrapped, top wrapped
    int mColor;
    int mWrapWidth; // 0: not yet set
    int mExtraHeight;
    bool mWrap;

    Element_Text(const std::string& text, Font* font, int x, int y, int color);

    void Draw(Graphics* g) override;
    TRect<int> ElementGetBounds() override;
    PlixVector2 ElementGetAnchorPoint() override;
    void ElementSetAnchorPoint(float x, float y) override;
};

class TutorialDialog : public SimpleDialog {
public:
    enum { DIALOG_ID = 16 };
    enum { ID_NEXT = 1, ID_PREV = 2, ID_INDEX = 3, ID_CLOSE = 4 };

    struct LineInfo {
        std::vector<SmartPtr<Element>> mElements;
        // Parallel to mElements: how much bigger (or smaller) each is drawn
        // than made; 1 for texts.
        std::vector<float> mScales;
        // Parallel to mElements: the picture a scaled element is drawn into
        // before it is stretched onto the page (made on first draw).
        std::vector<std::shared_ptr<MemoryImage>> mPictures;
        int mWidth = 0;
        int mHeight = 0;
        int mGap = 0; // below the line
    };

    // Pictures are drawn big enough to recognise: an item's larger side is
    // brought up to kPictureSize, enlarged by at most kMaxEnlarge; a machine
    // taller than kMachineHeight is drawn at that height, so that it does not
    // dwarf the food beside it. A line wider than the page may hold is drawn
    // smaller again, never below the items' own size.
    static constexpr int kPictureSize = 80;
    // The dish a line makes (after its "=") is shown a little bigger still.
    static constexpr int kResultSize = 96;
    static constexpr float kMaxEnlarge = 2.5f;
    static constexpr int kMachineHeight = 128;
    static constexpr int kBookLineWidth = 540;
    static constexpr int kDialogLineWidth = 640;
    // The largest gap the book puts between lines to fill its page; what
    // is left over goes above the recipe, centring it under its name.
    static constexpr int kBookMaxGap = 36;
    // How far the tile a picture stands on in the book reaches around it.
    static constexpr int kTilePad = 8;

    int mCurInfoId;
    int mCurRecipe; // -2 first index page, -1 second
    int mTotalHeight;
    std::vector<RecipeEntry> mRecipes;
    bool mBookMode;
    DialogButton* mPrevButton;  // owned child
    DialogButton* mNextButton;  // owned child
    DialogButton* mIndexButton; // owned child
    DialogButton* mCloseButton; // owned child
    RecipeIndex* mIndex1;       // owned child
    RecipeIndex* mIndex2;       // owned child
    std::vector<LineInfo> mLines;
    bool mSized;

    explicit TutorialDialog(bool withCancel);
    ~TutorialDialog() override;

    using SimpleDialog::Resize;
    void Update() override;
    void Draw(Graphics* g) override;
    void Resize(int x, int y, int width, int height) override;
    void KeyChar(char key) override;
    void ButtonDepress(int id) override;

    // ---- Lines ----
    void AddLine();
    void AddElement(Element* element);
    // A machine's picture; nothing when it cannot be made.
    void AddElement(int machine);
    // An item of up to five types (153 none), with its bubbles.
    void AddElement(ItemType base, ItemType i1 = IT_None, ItemType i2 = IT_None, ItemType i3 = IT_None,
                    ItemType i4 = IT_None);
    // A title-size text ("+", "=", names).
    void AddElement(const std::string& text, int color);
    void AddSmallText(const std::string& text, bool wrap, int color = -1, Font* font = nullptr);
    // The parts of a complex item joined by "+", then "=" and the whole;
    // false for an item that is not complex.
    bool AddComplex(Item* item);

    // ---- One recipe ----
    void InitFromInfo(const ItemChooseInfo* info);
    static std::string GetInfoName(const ItemChooseInfo* info);
    size_t CountElements() const;
    bool DoInitFromInfo(const ItemChooseInfo* info);
    void PositionLine(LineInfo& line);
    // The rectangle an element covers on its line as drawn, its scale applied.
    static TRect<int> DrawnBounds(LineInfo& line, size_t i);
    // The scale an element is drawn at before a line is fitted to the page.
    // `result`: the element stands after the line's "=".
    static float WantedScale(Element* element, bool result = false);
    // The card the recipe sits on in the book, in the dialog's coordinates.
    TRect<int> BookCard() const;
    void PositionElements();

    // ---- The book ----
    // Debug walker: the next choice with a recipe `step` ids on (0: the current one).
    void InitTest(int step);
    bool SetShowRecipes(FlipwickProfile* profile);
    bool InitRecipesFromProfile(FlipwickProfile* profile);
    const ItemChooseInfo* GetInfoForNextRecipe(int step);
    bool DoNextRecipe(int step);
    void GotoRecipe(int n);
    // Entries on the first index page of a book of `count` recipes: half,
    // made even by one more when odd.
    static int SplitIndex(int count);
    // The content width of the last layout.
    int GetContentWidth() const { return mContentWidth; }

private:
    int mContentWidth;
    bool mOpenAtIndex; // no recipe among the player's choices: the book opens at its index
    int mSpreadAdd = 0; // added to the book's line gaps to fill the page
    int mCentreAdd = 0; // added below the book's title to centre the recipe
    void ClearLines();
    void AddText(int strId);
    void AddPre(const ItemChooseInfo* info);
    void AddPost(const ItemChooseInfo* info);
    bool InitMachine(const ItemChooseInfo* info);
    void InitPasta(const ItemChooseInfo* info);
    void InitPizza(const ItemChooseInfo* info);
    void AddResult(Item* item);
    void LayOutLine(LineInfo& line);
    void DrawElement(Graphics* g, LineInfo& line, size_t i);
    void SpreadBookLines();
    // False when the recipe is taller than the card even at its pictures' own size.
    bool FitBookLines();
};

} // namespace Plix
