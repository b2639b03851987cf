// The recipe dialog: for one menu choice, lines of small item and machine
// pictures joined by "+" and "=" with the explaining texts, ingredients plus
// machine giving the result. As the recipe book it leafs through every
// choice that has a recipe, in a ring with two index pages.
#pragma once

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
        int mWidth = 0;
        int mHeight = 0;
        int mGap = 0; // below the line
    };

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
    void ClearLines();
    void AddText(int strId);
    void AddPre(const ItemChooseInfo* info);
    void AddPost(const ItemChooseInfo* info);
    bool InitMachine(const ItemChooseInfo* info);
    void InitPasta(const ItemChooseInfo* info);
    void InitPizza(const ItemChooseInfo* info);
    void AddResult(Item* item);
};

} // namespace Plix
