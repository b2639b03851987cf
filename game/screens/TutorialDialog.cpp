/*
 * Builds and draws recipe pages as lists of lines, each line a row of elements (texts, machine
 * pictures, item pictures) read like "A + machine = B", with wrapped text lines between.
 * InitFromInfo clears the lines and DoInitFromInfo and its helpers add elements through
 * AddElement, which starts a new line around any wrapped text. PositionElements then scales and
 * lays out each line, stacks them and resizes the dialog. As a plain dialog it shows one recipe;
 * in book mode it holds a sorted list of every recipe and two index pages browsed with buttons,
 * with mCurRecipe -2 and -1 standing for the first and second index page. Enlarged pictures are
 * drawn into an offscreen image that is stretched into place.
 */
#include "game/screens/TutorialDialog.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/KeyCode.h"
#include "game/board/Station.h"
#include "game/board/StationFactory.h"
#include "game/items/ComplexItem.h"
#include "game/items/GameButtons.h"
#include "game/items/GameHelpers.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemHelpers.h"
#include "game/items/PizzaItem.h"
#include "game/players/FlipwickProfile.h"
#include "game/resources/Resources.h"
#include "game/rules/ItemChooser.h"
#include "game/screens/RecipePageArt.h"
#include "game/screens/ScreenServices.h"

namespace Plix {

namespace {

// Looks up an item type by its configuration name, for the recipe builders below.
ItemType T(const char* name)
{
    return GetItemTypeByName(name);
}

bool IsWrappedText(Element* e)
{
    // Only text elements flagged to wrap count; AddElement keeps these alone on their own line.
    auto* text = dynamic_cast<Element_Text*>(e);
    return text && text->mWrap;
}

} // namespace

// ---------------------------------------------------------------------------
// Element_Text

Element_Text::Element_Text(const std::string& text, Font* font, int x, int y, int color)
    : mFont(font), mText(text), mX(x), mY(y), mColor(color), mWrapWidth(0), mExtraHeight(0), mWrap(false)
{
}

void Element_Text::Draw(Graphics* g)
{
    // A text with no font draws nothing and measures as a zero-size box at its anchor.
    if (!mFont)
        return;
    g->SetFont(mFont);
    g->SetColor(Color(mColor));
    // mExtraHeight moves the drawing down and is also added to the measured height, keeping the
    // two in step.
    if (!mWrap)
        g->DrawString(mText, mX, mY + mExtraHeight);
    else
        g->WriteWordWrapped(TRect<int>(mX, mY + mExtraHeight, mWrapWidth, 0), mText, -1, 0);
}

TRect<int> Element_Text::ElementGetBounds()
{
    if (!mFont)
        return TRect<int>(mX, mY, 0, 0);
    // Unwrapped bounds start at mY minus the ascent, since mY is the baseline DrawString draws at.
    if (!mWrap)
        return TRect<int>(mX, mY - mFont->GetAscent(), mFont->StringWidth(mText), mFont->GetHeight() + mExtraHeight);
    // A wrapped text with no width yet measures as empty; PositionElements gives it the content
    // width later.
    if (mWrapWidth == 0)
        return TRect<int>(0, 0, 0, 0);
    // A temporary Graphics is used only to measure the wrapped height in this font.
    Graphics g;
    g.SetFont(mFont);
    return TRect<int>(mX, mY, mWrapWidth, g.GetWordWrappedHeight(mWrapWidth, mText) + mExtraHeight);
}

PlixVector2 Element_Text::ElementGetAnchorPoint()
{
    return PlixVector2(static_cast<float>(mX), static_cast<float>(mY));
}

void Element_Text::ElementSetAnchorPoint(float x, float y)
{
    mX = static_cast<int>(x);
    mY = static_cast<int>(y);
}

// ---------------------------------------------------------------------------
// TutorialDialog

TutorialDialog::TutorialDialog(bool withCancel)
    : SimpleDialog(DIALOG_ID, true, StrLookup(132), "", withCancel ? "" : StrLookup(134),
                   withCancel ? BUTTONS_OK_CANCEL : BUTTONS_FOOTER),
      mCurInfoId(0), mCurRecipe(0), mTotalHeight(0), mBookMode(false), mSized(false), mContentWidth(400), mOpenAtIndex(false)
{
    // With cancel, the first button takes label 134 and the second 135; without it, the single
    // footer button already has 134 from the base constructor.
    if (withCancel) {
        if (mYesButton)
            mYesButton->mLabel = StrLookup(134);
        if (mNoButton)
            mNoButton->mLabel = StrLookup(135);
    }
    mPrevButton = CreateArrowButton(ID_PREV, this, false);
    mNextButton = CreateArrowButton(ID_NEXT, this, true);
    // Both arrows get the larger of the two widths so they match.
    int arrowWidth = std::max(mPrevButton->mWidth, mNextButton->mWidth);
    mPrevButton->Resize(0, 0, arrowWidth, mPrevButton->mHeight);
    mNextButton->Resize(0, 0, arrowWidth, mNextButton->mHeight);
    mIndexButton = CreateOvalButton(ID_INDEX, this, StrLookup(139).c_str());
    mCloseButton = CreateOvalButton(ID_CLOSE, this, StrLookup(136).c_str());
    int labelWidth = 0;
    if (FONT_LABEL)
        labelWidth = std::max(FONT_LABEL->StringWidth(StrLookup(139)), FONT_LABEL->StringWidth(StrLookup(136)));
    // Oval buttons share a width of the wider label plus 50, at least 120; labels of 60 and 85
    // pixels give 135.
    int ovalWidth = std::max(labelWidth + 50, 120);
    mIndexButton->Resize(0, 0, ovalWidth, mIndexButton->mHeight);
    mCloseButton->Resize(0, 0, ovalWidth, mCloseButton->mHeight);
    // Hidden until SetShowRecipes turns on book mode.
    for (DialogButton* b : {mPrevButton, mNextButton, mIndexButton, mCloseButton}) {
        b->SetVisible(false);
        AddWidget(b);
    }
    mIndex1 = new RecipeIndex(this);
    mIndex2 = new RecipeIndex(this);
    // The second index page; SetShowRecipes fills both pages with parts of the recipe list.
    mIndex2->mPageNum = 2;
    // A starting size until PositionElements sizes the dialog to its content.
    Resize(0, 0, 300, 300);
}

TutorialDialog::~TutorialDialog()
{
    // Each of the six widgets is detached if it still has a parent, then deleted; index pages
    // never added have no parent.
    for (Widget* w : std::initializer_list<Widget*>{mPrevButton, mNextButton, mIndexButton, mCloseButton, mIndex1,
                                                    mIndex2}) {
        if (w->mParent)
            RemoveWidget(w);
        delete w;
    }
}

void TutorialDialog::ClearLines()
{
    mLines.clear();
    mTotalHeight = 0;
}

// ---- Lines ----

void TutorialDialog::AddLine()
{
    mLines.emplace_back();
}

void TutorialDialog::AddElement(Element* element)
{
    if (!element)
        return;
    // The element is held in a SmartPtr before ElementInit and is stored in the line through that
    // pointer.
    SmartPtr<Element> hold(element);
    element->ElementInit();
    // The first element starts the first line.
    if (mLines.empty())
        AddLine();
    LineInfo* line = &mLines.back();
    // A wrapped text never shares a line: adding one to a non-empty line, or adding anything after
    // one, starts a new line. Text, item, '+' gives line one the text and line two the item and
    // '+'.
    if (!line->mElements.empty() && (IsWrappedText(element) || IsWrappedText(line->mElements.front()))) {
        AddLine();
        line = &mLines.back();
    }
    line->mElements.push_back(hold);
}

void TutorialDialog::AddElement(int machine)
{
    // The number is cast to a MachineType; a number that makes no station adds nothing.
    SmartPtr<Station> picture = CreateMachine(static_cast<MachineType>(machine));
    if (picture.get())
        AddElement(picture.get());
}

void TutorialDialog::AddElement(ItemType base, ItemType i1, ItemType i2, ItemType i3, ItemType i4)
{
    // Builds the item from a base and up to four ingredients; if none is made nothing is added.
    SmartPtr<Item> item = CreateFromIngredients(base, i1, i2, i3, i4);
    if (!item.get())
        return;
    item->CreateBubbles();
    AddElement(item.get());
}

void TutorialDialog::AddElement(const std::string& text, int color)
{
    AddElement(new Element_Text(text, FONT_LABEL, 0, 0, color));
}

void TutorialDialog::AddSmallText(const std::string& text, bool wrap, int color, Font* font)
{
    // Color -1 selects the default small-text colour, and a null font falls back to FONT_SMALL.
    auto* e = new Element_Text(text, font ? font : FONT_SMALL, 0, 0, color == -1 ? 0xAB4D0F : color);
    e->mWrap = wrap;
    AddElement(e);
}

void TutorialDialog::AddResult(Item* item)
{
    if (!item)
        return;
    item->CreateBubbles();
    AddElement(item);
}

bool TutorialDialog::AddComplex(Item* item)
{
    // Anything other than a complex item adds nothing and returns false.
    auto* complex = dynamic_cast<ComplexItem*>(item);
    if (!complex)
        return false;
    // result is a fresh construction of the dish, filled only with the parts shown, so the picture
    // after '=' matches the row before it.
    SmartPtr<ComplexItem> result(complex->Construct());
    size_t start = 0;
    bool first = true;
    ItemType prev = IT_None;
    const auto& parts = complex->mItems;
    // A salad starting with a bowl and then lettuce shows those two as one combined picture and
    // puts both into the result; the loop then starts at the third part with lettuce as the
    // previous type.
    if (result.get() && complex->mType == IT_Salad && parts.size() > 2 && parts[0]->mType == IT_Bowl &&
        parts[1]->mType == IT_Lettuce) {
        AddElement(IT_Bowl, IT_Lettuce);
        for (int i = 0; i < 2; ++i) {
            SmartPtr<Item> part(parts[i]->Duplicate());
            result->AddItem(part.get(), true);
        }
        start = 2;
        first = false;
        prev = IT_Lettuce;
    }
    for (size_t i = start; i < parts.size(); ++i) {
        ItemType t = parts[i]->mType;
        bool repeat = t == prev;
        prev = t;
        // A type repeating the one before it, the muffin tops and the small entree plate are left
        // out of both the row and the result, so parts A, A, B show as A + B.
        if (repeat || t == IT_EnglishMuffinTopRaw || t == IT_EnglishMuffinTop || t == IT_PlateEntreeSmall)
            continue;
        if (!first)
            AddElement("+", 0x401500);
        first = false;
        if (result.get()) {
            SmartPtr<Item> part(parts[i]->Duplicate());
            result->AddItem(part.get(), true);
        }
        // These four types are shown as a machine picture, numbered as AddElement(int) takes it,
        // instead of as the item.
        int machine = t == IT_HotFudge ? 3 : t == IT_Gravy ? 30 : t == IT_Syrup ? 28 : t == IT_WhipCream ? 29 : 0;
        if (machine) {
            AddElement(machine);
        } else {
            SmartPtr<Item> copy(parts[i]->Duplicate());
            // Loose copies get the "belt" owner name and keep their existing owner id.
            copy->SetOwnerId("belt", copy->mOwnerId);
            AddElement(copy.get());
        }
    }
    // The row always ends in '=', followed by the assembled result when the dish could be
    // constructed.
    AddElement("=", 0x401500);
    if (result.get())
        AddResult(result.get());
    return true;
}

// ---- One recipe ----

std::string TutorialDialog::GetInfoName(const ItemChooseInfo* info)
{
    if (!info)
        return std::string();
    // Choice 355 uses string 142 as its name instead of its display name.
    if (info->mStrId == 355)
        return StrLookup(142);
    return info->mDisplayName;
}

void TutorialDialog::InitFromInfo(const ItemChooseInfo* info)
{
    ClearLines();
    if (!info)
        return;
    // In book mode the recipe's name heads the page as a line of its own.
    if (mBookMode) {
        AddElement(GetInfoName(info), 0x401500);
        AddLine();
    }
    mCurInfoId = info->mId;
    // Laid out only when the recipe itself added an element; a book title alone is left
    // unpositioned.
    if (DoInitFromInfo(info))
        PositionElements();
}

void TutorialDialog::AddText(int strId)
{
    // A negative string id means no text.
    if (strId >= 0)
        AddSmallText(StrLookup(strId), true, -1);
}

void TutorialDialog::AddPre(const ItemChooseInfo* info)
{
    AddText(info->mRecipeTextBefore);
}

void TutorialDialog::AddPost(const ItemChooseInfo* info)
{
    AddText(info->mRecipeTextAfter);
}

bool TutorialDialog::DoInitFromInfo(const ItemChooseInfo* info)
{
    // Counted by elements: a recipe that adds only one text puts it on the
    // title's empty line and adds no line, yet must still be laid out.
    const size_t before = CountElements();
    Item* item = info->mItem.get();
    if (info->mStrId == 249) {
        // Salad, cheese and toppings: each part of the choice's item on its own line.
        AddPre(info);
        if (auto* complex = dynamic_cast<ComplexItem*>(item)) {
            for (auto& part : complex->mItems) {
                AddComplex(part.get());
                if (!mLines.empty())
                    mLines.back().mGap = 20;
                AddLine();
            }
        }
        AddPost(info);
    } else if (info->mStrId == 377) {
        // Jam: the dish, then jam on a muffin.
        AddPre(info);
        AddComplex(item);
        AddPost(info);
        AddText(182);
        AddElement(T("EnglishMuffin"));
        AddElement("+", 0x401500);
        AddElement(T("Jam"));
        AddElement("=", 0x401500);
        AddElement(T("EnglishMuffin"), T("Jam"));
    } else if (info->mChooseType == 18) {
        AddText(155);
        AddElement(T("LargeDrinkCont"));
        AddElement("+", 0x401500);
        AddElement(22);
        AddElement("+", 0x401500);
        AddElement(2);
        AddElement("=", 0x401500);
        AddElement(T("LargeVanillaShake"));
        AddText(156);
    } else if (info->mCategory == 25) {
        InitPasta(info);
    } else if (info->mCategory == 26) {
        InitPizza(info);
    } else if (info->mCategory == 24 && info->ConfigNameEquals("Veg_PeasCarrots")) {
        AddText(171);
        AddElement(T("PeasRaw"));
        AddElement("+", 0x401500);
        AddElement(T("CarrotsRaw"));
        AddElement("+", 0x401500);
        AddElement(6);
        AddElement("=", 0x401500);
        AddElement(T("PeasBoiled"), T("CarrotsBoiled"));
        AddText(172);
    } else if (!InitMachine(info)) {
        // Pre and post texts around the dish's parts; a choice without a
        // dish keeps its texts.
        AddPre(info);
        AddComplex(item);
        AddPost(info);
    }
    return CountElements() > before;
}

size_t TutorialDialog::CountElements() const
{
    size_t n = 0;
    for (const LineInfo& line : mLines)
        n += line.mElements.size();
    return n;
}

bool TutorialDialog::InitMachine(const ItemChooseInfo* info)
{
    ItemType t = info->mItemType;
    // Only item types 32 to 152 can be machine recipes; others return false so DoInitFromInfo
    // falls back to the dish's parts.
    if (t < 32 || t > 152)
        return false;
    auto plus = [this] { AddElement("+", 0x401500); };
    auto equals = [this] { AddElement("=", 0x401500); };
    // Ketchup, mustard and ranch are shown on a plain burger: burger + machine = burger with that
    // sauce.
    if (t == T("Ketchup") || t == T("Mustard") || t == T("Ranch")) {
        int machine = t == T("Ketchup") ? 25 : t == T("Mustard") ? 26 : 27;
        AddText(159);
        AddElement(T("BottomBun"), T("BeefPatty"), T("TopBun"));
        plus();
        AddElement(machine);
        equals();
        AddElement(T("BottomBun"), T("BeefPatty"), T("TopBun"), t);
        AddText(160);
        return true;
    }
    if (t == T("LargeVanillaColaFloat")) {
        AddText(157);
        AddElement(T("LargeDrinkCont"));
        plus();
        AddElement(22);
        plus();
        AddElement(7);
        equals();
        AddElement(t);
        AddText(158);
        return true;
    }
    if (t == T("FlakesMilkBowl") || t == T("FruityOsMilkBowl") || t == T("OatmealMilkBowl")) {
        int machine = t == T("FlakesMilkBowl") ? 16 : t == T("FruityOsMilkBowl") ? 17 : 18;
        AddText(143);
        AddElement(T("Bowl"));
        plus();
        AddElement(machine);
        plus();
        AddElement(12);
        equals();
        AddElement(t);
        AddText(144);
        return true;
    }
    if (t == T("HotChocolate")) {
        AddText(145);
        AddElement(T("CoffeeMug"));
        plus();
        AddElement(12);
        plus();
        AddElement(3);
        equals();
        AddElement(t);
        AddText(146);
        return true;
    }
    // Item name to machine number for one-step recipes, shown as simpler item + machine = item.
    static const struct {
        const char* name;
        int machine;
    } kMachines[] = {
        {"LargeCola", 7},          {"LargeOrangeSoda", 8},        {"LargeLemonLimeSoda", 9},
        {"LargeFries", 13},        {"LargeOnionRings", 14},       {"LargeCurlyFries", 15},
        {"LargeVanillaSundae", 22}, {"LargeChocolateSundae", 23}, {"LargeStrawberrySundae", 24},
        {"Coffee", 10},            {"MilkGlass", 12},             {"Toast", 4},
        {"Waffle", 4},             {"EnglishMuffin", 4},          {"CarrotsBoiled", 6},
        {"PeasBoiled", 6},         {"PotatoMashed", 6},           {"PastaBoiled", 6},
        {"PotatoBaked", 5},        {"ChickenSoup", 19},           {"PotatoSoup", 20},
        {"TomatoSoup", 21},
    };
    int machine = 0;
    // Type 136 is matched by number before the table; after that the first table match wins.
    if (t == 136)
        machine = 11;
    for (const auto& m : kMachines)
        if (!machine && t == T(m.name))
            machine = m.machine;
    // The grilled meats, ChickenGrilled to SteakGrilled, come off the oven.
    ItemType firstMeat = T("ChickenGrilled");
    ItemType lastMeat = T("SteakGrilled");
    // The range is used only when both end names resolve to item types.
    if (!machine && firstMeat != IT_None && lastMeat != IT_None && t >= firstMeat && t <= lastMeat)
        machine = 5;
    if (!machine)
        return false;
    AddPre(info);
    // The simpler form, the machine and the item itself, between the choice's before and after
    // texts.
    AddElement(GetSimplerType(t, IT_None));
    plus();
    AddElement(machine);
    equals();
    AddElement(t);
    AddPost(info);
    return true;
}

void TutorialDialog::InitPasta(const ItemChooseInfo* info)
{
    auto* complex = dynamic_cast<ComplexItem*>(info->mItem.get());
    // Cheese in the dish picks texts 168 to 170 and a cheese topping, otherwise texts 165 to 167
    // and tomato sauce; the first row boils raw pasta, the second tops it.
    bool cheese = complex && complex->GetCount(IT_DinnerCheese) > 0;
    int text = cheese ? 168 : 165;
    ItemType topping = cheese ? IT_DinnerCheese : IT_TomatoSauce;
    AddText(text);
    AddElement(T("PastaRaw"));
    AddElement("+", 0x401500);
    AddElement(6);
    AddElement("=", 0x401500);
    AddElement(IT_PastaBoiled);
    AddText(text + 1);
    AddElement(IT_PastaBoiled);
    AddElement("+", 0x401500);
    AddElement(topping);
    AddElement("=", 0x401500);
    AddElement(IT_PastaBoiled, topping);
    AddText(text + 2);
}

void TutorialDialog::InitPizza(const ItemChooseInfo* info)
{
    ItemType t = info->mItemType;
    // Plain dough gets two rows, assembling the base pizza and then cooking it, with the cooked
    // pizza built from its three parts; any other topping shows base + topping + machine = the
    // pizza from CreatePizza.
    if (t == IT_PizzaDough) {
        AddText(163);
        AddElement(IT_PizzaDough);
        AddElement("+", 0x401500);
        AddElement(IT_TomatoSauce);
        AddElement("+", 0x401500);
        AddElement(IT_DinnerCheese);
        AddElement("=", 0x401500);
        AddElement(IT_PizzaDough, IT_TomatoSauce, IT_DinnerCheese);
        AddText(164);
        AddElement(IT_PizzaDough, IT_TomatoSauce, IT_DinnerCheese);
        AddElement("+", 0x401500);
        AddElement(5);
        AddElement("=", 0x401500);
        SmartPtr<ComplexItem> cooked(new PizzaItem(true));
        for (ItemType part : {IT_PizzaDough, IT_TomatoSauce, IT_DinnerCheese})
            cooked->AddIngredient(part, false);
        AddResult(cooked.get());
        return;
    }
    AddText(161);
    AddElement(IT_PizzaDough, IT_TomatoSauce, IT_DinnerCheese);
    AddElement("+", 0x401500);
    AddElement(t);
    AddElement("+", 0x401500);
    AddElement(5);
    AddElement("=", 0x401500);
    SmartPtr<ComplexItem> pizza = PizzaItem::CreatePizza(t, true);
    AddResult(pizza.get());
    AddText(162);
}

float TutorialDialog::WantedScale(Element* element, bool result)
{
    // Texts keep their size, as do elements with an empty box.
    if (!element || dynamic_cast<Element_Text*>(element))
        return 1.0f;
    const TRect<int> bounds = element->ElementGetBounds();
    if (bounds.mWidth <= 0 || bounds.mHeight <= 0)
        return 1.0f;
    // Machines are only shrunk, to kMachineHeight tall; a station twice that height gets 0.5.
    if (dynamic_cast<Station*>(element))
        return bounds.mHeight > kMachineHeight ? static_cast<float>(kMachineHeight) / bounds.mHeight : 1.0f;
    // Other pictures grow until their larger side reaches kPictureSize, or kResultSize after '=',
    // capped at kMaxEnlarge and never below 1, so an oversized picture is not shrunk here.
    const int larger = std::max(bounds.mWidth, bounds.mHeight);
    const int size = result ? kResultSize : kPictureSize;
    return std::max(1.0f, std::min(kMaxEnlarge, static_cast<float>(size) / larger));
}

TRect<int> TutorialDialog::DrawnBounds(LineInfo& line, size_t i)
{
    TRect<int> bounds = line.mElements[i]->ElementGetBounds();
    // The box keeps its position and only its size is scaled; a missing scale entry counts as 1.
    const float scale = i < line.mScales.size() ? line.mScales[i] : 1.0f;
    if (scale != 1.0f) {
        bounds.mWidth = static_cast<int>(std::lround(bounds.mWidth * scale));
        bounds.mHeight = static_cast<int>(std::lround(bounds.mHeight * scale));
    }
    return bounds;
}

void TutorialDialog::PositionLine(LineInfo& line)
{
    const size_t n = line.mElements.size();
    // Scales are reset and cached pictures dropped on every positioning, so DrawElement makes them
    // again.
    line.mScales.assign(n, 1.0f);
    line.mPictures.assign(n, nullptr);
    bool result = false;
    for (size_t i = 0; i < n; ++i) {
        Element* element = line.mElements[i].get();
        // result turns true only after an '=' text has been seen, so only the elements after it
        // are sized as results.
        line.mScales[i] = WantedScale(element, result);
        auto* text = dynamic_cast<Element_Text*>(element);
        result = result || (text && text->mText == "=");
    }
    LayOutLine(line);
    // Too wide for the page: the enlarged pictures give way, step by step.
    const int limit = mBookMode ? kBookLineWidth : kDialogLineWidth;
    // Each round cuts every enlarged scale by 7%, floored at 1, and lays out again. It stops when
    // the line fits, nothing is left to shrink, or 30 rounds have passed, so a line of unscaled
    // pictures can stay too wide.
    for (int round = 0; round < 30 && line.mWidth > limit; ++round) {
        bool shrunk = false;
        for (float& scale : line.mScales) {
            if (scale > 1.0f) {
                scale = std::max(1.0f, scale * 0.93f);
                shrunk = true;
            }
        }
        if (!shrunk)
            break;
        LayOutLine(line);
    }
}

void TutorialDialog::LayOutLine(LineInfo& line)
{
    // The first pass places elements left to right, 20 apart, and gathers the vertical extent of
    // their scaled boxes; the second centres each box on the middle of that extent. Boxes spanning
    // -10 to 30 and 0 to 100 give a middle of 45, so a 40-tall box gets y = 45 + 10 - 20 = 35.
    int x = 0;
    int top = INT_MAX;
    int bottom = INT_MIN;
    for (size_t i = 0; i < line.mElements.size(); ++i) {
        line.mElements[i]->ElementSetUpperLeftCorner(x, 0);
        TRect<int> r = DrawnBounds(line, i);
        top = std::min(top, r.mY);
        bottom = std::max(bottom, r.mY + r.mHeight);
        x += r.mWidth + 20;
    }
    // An empty line has no extent.
    if (line.mElements.empty())
        top = bottom = 0;
    line.mWidth = 0;
    line.mHeight = 0;
    for (size_t i = 0; i < line.mElements.size(); ++i) {
        TRect<int> r = DrawnBounds(line, i);
        int y = (top + bottom) / 2 - top - r.mHeight / 2;
        line.mElements[i]->ElementSetUpperLeftCorner(r.mX, y);
        r = DrawnBounds(line, i);
        // The line's size runs from the origin to the far edges of the boxes as read after the
        // move.
        line.mWidth = std::max(line.mWidth, r.mX + r.mWidth);
        line.mHeight = std::max(line.mHeight, r.mY + r.mHeight);
    }
}

void TutorialDialog::DrawElement(Graphics* g, LineInfo& line, size_t i)
{
    Element* element = line.mElements[i].get();
    const float scale = i < line.mScales.size() ? line.mScales[i] : 1.0f;
    // Unscaled elements draw directly; scaled ones go through an offscreen picture.
    if (scale == 1.0f || i >= line.mPictures.size()) {
        element->ElementDrawNoShadow(g);
        return;
    }
    // Drawn as made into a picture of its own (with room around it for
    // steam and bubbles), which is then stretched over its place.
    const TRect<int> bounds = element->ElementGetBounds();
    const int pad = 12;
    const int padTop = 40; // steam rises above a hot dish
    const int width = bounds.mWidth + 2 * pad;
    const int height = bounds.mHeight + pad + padTop;
    std::shared_ptr<MemoryImage>& picture = line.mPictures[i];
    // The picture is made again only when its size changes; otherwise it is cleared and reused
    // from frame to frame.
    if (!picture || picture->mWidth != width || picture->mHeight != height) {
        picture = std::make_shared<MemoryImage>();
        picture->Create(width, height);
        picture->SetImageMode(true, true);
    } else {
        picture->Clear();
    }
    {
        Graphics inner(picture.get());
        // Puts the element's box at (pad, padTop) inside the picture.
        inner.Translate(pad - bounds.mX, padTop - bounds.mY);
        element->ElementDrawNoShadow(&inner);
    }
    // The padding is scaled too, so the element's box lands at its own top-left; at scale 1.5 the
    // destination starts 18 to the left and 60 above the box.
    const TRect<int> dest(bounds.mX - static_cast<int>(std::lround(pad * scale)),
                          bounds.mY - static_cast<int>(std::lround(padTop * scale)),
                          static_cast<int>(std::lround(width * scale)), static_cast<int>(std::lround(height * scale)));
    g->DrawImage(picture.get(), dest, TRect<int>(0, 0, width, height));
}

namespace {

// A line that is one wrapped text still waiting for its wrap width.
Element_Text* UnsizedWrappedText(TutorialDialog::LineInfo& line)
{
    if (line.mElements.size() != 1)
        return nullptr;
    auto* text = dynamic_cast<Element_Text*>(line.mElements[0].get());
    return text && text->mWrap && text->mWrapWidth == 0 ? text : nullptr;
}

} // namespace

void TutorialDialog::PositionElements()
{
    // Content width is at least 400; wrapped texts are skipped in this pass because they take the
    // width the other lines need.
    int content = 400;
    for (auto& line : mLines) {
        if (UnsizedWrappedText(line))
            continue;
        PositionLine(line);
        content = std::max(content, line.mWidth);
    }
    mContentWidth = content;
    // The page's spare height given out last time is taken back first.
    for (size_t i = 0; i + 1 < mLines.size() && mSpreadAdd + mCentreAdd > 0; ++i)
        mLines[i].mGap = std::max(0, mLines[i].mGap - mSpreadAdd - (i == 0 ? mCentreAdd : 0));
    mSpreadAdd = 0;
    mCentreAdd = 0;
    mTotalHeight = 0;
    for (size_t i = 0; i < mLines.size(); ++i) {
        LineInfo& line = mLines[i];
        if (i > 0) {
            // mGap is the space below a line. Each line after the first keeps at least 20; a first
            // line that is a lone text with less than 20 gets 10, or 0 when it is the only line.
            line.mGap = std::max(line.mGap, 20);
        } else if (line.mElements.size() == 1 && dynamic_cast<Element_Text*>(line.mElements[0].get()) &&
                   line.mGap < 20) {
            line.mGap = mLines.size() == 1 ? 0 : 10;
        }
        // Wrapped texts take the content width now and are laid out, so their height counts in the
        // total.
        if (Element_Text* text = UnsizedWrappedText(line)) {
            text->mWrapWidth = content;
            PositionLine(line);
        }
        mTotalHeight += line.mHeight + line.mGap;
    }
    // Book pages are a fixed 650 by 520. A plain dialog is content + 100 wide and total + 210
    // tall, centred on 800 by 600, so content 500 and total 300 give 600 by 510 at (100, 45).
    int width = mBookMode ? 650 : content + 100;
    int height = mBookMode ? 520 : mTotalHeight + 210;
    // Resized only on the first layout or when the size changes.
    if (!mSized || width != mWidth || height != mHeight) {
        mSized = true;
        Resize((800 - width) / 2, (600 - height) / 2, width, height);
    }
    if (mBookMode)
        SpreadBookLines();
}

bool TutorialDialog::FitBookLines()
{
    // A recipe of many lines gives up some of its pictures' enlargement
    // rather than run off the page's card.
    const TRect<int> card = BookCard();
    // The room runs from where the lines start at 105 down to 16 above the card's bottom.
    const int room = card.mY + card.mHeight - 16 - 105;
    // Each round cuts enlarged scales by 5% and lays out every line again, for up to 30 rounds;
    // gaps count in the height but are not reduced. Returns whether the lines now fit.
    for (int round = 0; round < 30 && mTotalHeight > room; ++round) {
        bool shrunk = false;
        mTotalHeight = 0;
        for (LineInfo& line : mLines) {
            for (float& scale : line.mScales) {
                if (scale > 1.0f) {
                    scale = std::max(1.0f, scale * 0.95f);
                    shrunk = true;
                }
            }
            LayOutLine(line);
            mTotalHeight += line.mHeight + line.mGap;
        }
        if (!shrunk)
            break;
    }
    return mTotalHeight <= room;
}

TRect<int> TutorialDialog::BookCard() const
{
    // The card sits 12 inside the content insets but at least 8 from each side. Its bottom is 10
    // above the arrow buttons once they lie below its top, otherwise 80 above the dialog's bottom.
    const int left = std::max(8, mContentInsets.mLeft - 12);
    const int right = std::max(8, mContentInsets.mRight - 12);
    const int top = 92;
    const int bottom = mPrevButton && mPrevButton->mY > top ? mPrevButton->mY - 10 : mHeight - 80;
    return TRect<int>(left, top, mWidth - left - right, bottom - top);
}

void TutorialDialog::SpreadBookLines()
{
    // A short recipe does not huddle under its title: the page's spare
    // height goes into the gaps between its lines, up to a measure.
    FitBookLines();
    const int n = static_cast<int>(mLines.size());
    // With fewer than two lines nothing is spread; mSpreadAdd and mCentreAdd stay at the 0 that
    // PositionElements set.
    if (n < 2)
        return;
    const TRect<int> card = BookCard();
    const int spare = card.mY + card.mHeight - 16 - 105 - mTotalHeight;
    if (spare <= 0)
        return;
    // Each gap gets an equal share of the spare height, at most kBookMaxGap - 20, and half of what
    // remains goes under the title. With spare 300, 4 lines and kBookMaxGap 60 that is 40 per gap,
    // then (300 - 120) / 2 = 90 more under the title.
    mSpreadAdd = std::min(spare / (n - 1), kBookMaxGap - 20);
    for (int i = 0; i + 1 < n; ++i)
        mLines[i].mGap += mSpreadAdd;
    mTotalHeight += mSpreadAdd * (n - 1);
    mCentreAdd = (spare - mSpreadAdd * (n - 1)) / 2;
    mLines[0].mGap += mCentreAdd;
    mTotalHeight += mCentreAdd;
}

void TutorialDialog::Draw(Graphics* g)
{
    SimpleDialog::Draw(g);
    if (mZoomDir != 0)
        return;
    // The card is drawn when there is a recipe or a visible index page to sit on it.
    if (mBookMode && (!mLines.empty() || mIndex1->mVisible || mIndex2->mVisible))
        RecipePageArt::DrawCard(g, BookCard());
    int y = mBookMode ? 105 : 110;
    for (size_t l = 0; l < mLines.size(); ++l) {
        LineInfo& line = mLines[l];
        g->PushState();
        // Each line is centred across the dialog and drawn in its own translated state.
        g->Translate((mWidth - line.mWidth) / 2, y);
        bool result = false;
        for (size_t i = 0; i < line.mElements.size(); ++i) {
            auto* text = dynamic_cast<Element_Text*>(line.mElements[i].get());
            // Food stands on tiles; the machines stand on their own feet.
            if (mBookMode && !text && !dynamic_cast<Station*>(line.mElements[i].get())) {
                const TRect<int> r = DrawnBounds(line, i);
                RecipePageArt::DrawTile(g, TRect<int>(r.mX - kTilePad, r.mY - kTilePad, r.mWidth + 2 * kTilePad,
                                                      r.mHeight + 2 * kTilePad),
                                        result);
            }
            DrawElement(g, line, i);
            result = result || (text && text->mText == "=");
        }
        g->PopState();
        // The recipe's name is set off from the recipe by a rule.
        if (mBookMode && l == 0 && mLines.size() > 1 && line.mGap >= 16)
            RecipePageArt::DrawRule(g, mWidth / 2, y + line.mHeight + std::min(line.mGap / 2, 14) - 1, 260);
        y += line.mHeight + line.mGap;
    }
    // The recipe's place in the book, as the index numbers it.
    if (mBookMode && !mLines.empty() && mCurRecipe >= 0 && FONT_LABEL) {
        const TRect<int> card = BookCard();
        const std::string number = IntToString(mCurRecipe + 1);
        g->SetFont(FONT_LABEL);
        g->SetColor(Color(171, 77, 15));
        g->DrawString(number, card.mX + card.mWidth - 18 - FONT_LABEL->StringWidth(number),
                      card.mY + card.mHeight - 14);
    }
}

void TutorialDialog::Update()
{
    // When strings are reloaded the current recipe is rebuilt in place.
    if (GetScreenServices().StringsReloaded())
        InitTest(0);
    SimpleDialog::Update();
    PlixAppBase* app = GetScreenServices().GetAppBase();
    // Elements animate and the dialog redraws on every update while the app is active, or when
    // there is no app.
    if (!app || app->mActive) {
        for (auto& line : mLines)
            for (auto& e : line.mElements)
                e->Update();
        MarkDirty();
    }
}

void TutorialDialog::Resize(int x, int y, int width, int height)
{
    SimpleDialog::Resize(x, y, width, height);
    // Only book mode uses the extra buttons and index pages; the plain dialog keeps the base
    // layout.
    if (!mBookMode)
        return;
    DialogButton* own = mYesButton;
    // Positions are relative to y and taken from the hidden footer button when there is one,
    // otherwise 60 and 20 up from the bottom.
    int ownTop = own ? own->mY - y : height - 60;
    int ownBottom = own ? own->mY + own->mHeight - y : height - 20;
    // The arrows meet at the centre, 2 above the footer button's bottom; Close goes to the right
    // inset and Index to the left, both level with the footer's top.
    mPrevButton->Resize(width / 2 - mPrevButton->mWidth, ownBottom - mPrevButton->mHeight - 2, mPrevButton->mWidth,
                        mPrevButton->mHeight);
    mNextButton->Resize(mPrevButton->mX + mPrevButton->mWidth, mPrevButton->mY, mNextButton->mWidth,
                        mNextButton->mHeight);
    mCloseButton->Resize(width - mContentInsets.mRight - mCloseButton->mWidth, ownTop, mCloseButton->mWidth,
                         mCloseButton->mHeight);
    mIndexButton->Resize(mContentInsets.mLeft, mCloseButton->mY, mIndexButton->mWidth, mIndexButton->mHeight);
    int indexWidth = width - mContentInsets.mRight - mContentInsets.mLeft;
    // The index pages fill the space from y 105 down to 5 above the arrows.
    int indexHeight = mPrevButton->mY - 110;
    mIndex1->Resize(mContentInsets.mLeft, 105, indexWidth, indexHeight);
    mIndex2->Resize(mContentInsets.mLeft, 105, indexWidth, indexHeight);
}

void TutorialDialog::KeyChar(char key)
{
    // The cheat keys step to the previous or next choice with a recipe, rebuild the current one,
    // or lay it out again.
    if (CheatEnabled()) {
        switch (key) {
        case 'm': case 'M': InitTest(-1); return;
        case 'n': case 'N': InitTest(+1); return;
        case 'r': case 'R': InitTest(0); return;
        case 'p': case 'P': PositionElements(); return;
        default: break;
        }
    }
    SimpleDialog::KeyChar(key);
}

void TutorialDialog::InitTest(int step)
{
    int start = mCurInfoId;
    int id = mCurInfoId;
    // Steps through choice ids until one has a recipe, trying at most the count + 3 ids; a missing
    // id restores the start id and stops. With step 0 only the current id is tried.
    int limit = gItemChooser.GetNumInfos() + 2;
    for (int tries = 0; tries <= limit; ++tries) {
        if (tries > 0 || step != 0)
            id += step;
        const ItemChooseInfo* info = gItemChooser.GetInfoById(id);
        if (!info) {
            mCurInfoId = start;
            return;
        }
        if (info->mHasRecipe) {
            mCurInfoId = id;
            InitFromInfo(info);
            return;
        }
        if (step == 0)
            return;
    }
}

void TutorialDialog::ButtonDepress(int id)
{
    switch (id) {
    case ID_NEXT: DoNextRecipe(+1); return;
    case ID_PREV: DoNextRecipe(-1); return;
    case ID_INDEX:
        if (mCurRecipe >= 0 && mCurRecipe < static_cast<int>(mRecipes.size())) {
            // Jumps to the index page listing the current recipe: the second page (-1) when
            // mIndex2 has it, otherwise the first (-2).
            mCurRecipe = mIndex2->HasId(mCurRecipe) ? -1 : -2;
            DoNextRecipe(0);
        }
        return;
    // Close acts as OK.
    case ID_CLOSE: SimpleDialog::ButtonDepress(ID_OK); return;
    default: SimpleDialog::ButtonDepress(id); return;
    }
}

// ---- The book ----

bool TutorialDialog::SetShowRecipes(FlipwickProfile* profile)
{
    mDialogHeader = StrLookup(133);
    mBookMode = true;
    mCurRecipe = 0;
    if (!InitRecipesFromProfile(profile))
        return false;
    int count = static_cast<int>(mRecipes.size());
    // The first index page takes half the recipes, raised to an even number: 10 gives 5, raised to
    // 6, and 12 stays 6.
    int split = SplitIndex(count);
    // The choices the player has made, passed to both index pages.
    std::set<int> done(profile->mItemChoices.begin(), profile->mItemChoices.end());
    mIndex1->Init(mRecipes, 1, 0, split, done);
    mIndex2->Init(mRecipes, 2, split, count, done);
    for (RecipeIndex* index : {mIndex1, mIndex2}) {
        index->SetVisible(false);
        // Added only once, since this can run again.
        if (!index->mParent)
            AddWidget(index);
    }
    if (mYesButton)
        mYesButton->SetVisible(false);
    for (DialogButton* b : {mPrevButton, mNextButton, mIndexButton, mCloseButton})
        b->SetVisible(true);
    // Makes the next layout resize to the book size.
    mSized = false;
    PositionElements();
    // A player with no recipe among their choices sees the first index page instead.
    if (mOpenAtIndex) {
        mCurRecipe = -2;
        DoNextRecipe(0);
    }
    return true;
}

int TutorialDialog::SplitIndex(int count)
{
    int split = count / 2;
    if (split % 2 == 1)
        ++split;
    return split;
}

bool TutorialDialog::InitRecipesFromProfile(FlipwickProfile* profile)
{
    if (!profile)
        return false;
    mRecipes.clear();
    int remembered = -1;
    // The last choice in the profile that has a recipe is the one the book opens at.
    for (unsigned char id : profile->mItemChoices) {
        const ItemChooseInfo* info = gItemChooser.GetInfoById(id);
        if (info && info->mHasRecipe)
            remembered = id;
    }
    // With no recipe among the player's choices yet the book opens at its index.
    mOpenAtIndex = remembered < 0;
    for (const ItemChooseInfo& info : gItemChooser.mInfos)
        if (info.mHasRecipe)
            mRecipes.emplace_back(GetInfoName(&info), info.mId);
    // The stable sort keeps the chooser's order among recipes RecipeVecSort ranks equal.
    std::stable_sort(mRecipes.begin(), mRecipes.end(), RecipeVecSort());
    mCurRecipe = 0;
    for (size_t i = 0; i < mRecipes.size(); ++i)
        if (mRecipes[i].second == remembered)
            mCurRecipe = static_cast<int>(i);
    // Shows the remembered recipe, or the first; SetShowRecipes may switch to the index page.
    DoNextRecipe(0);
    return true;
}

const ItemChooseInfo* TutorialDialog::GetInfoForNextRecipe(int step)
{
    int count = static_cast<int>(mRecipes.size());
    if (count == 0)
        return nullptr;
    // Stepping past the last recipe lands on the first index page, and going below -2 wraps to the
    // last recipe. With 10 recipes, +1 from 9 gives -2, -1 from -2 gives 9, and -1 from 0 gives
    // -1, the second index page.
    int p = mCurRecipe + step;
    if (p >= count) {
        mCurRecipe = -2;
        return nullptr;
    }
    if (p < -2)
        p = count - 1;
    if (p >= 0) {
        const ItemChooseInfo* info = gItemChooser.GetInfoById(mRecipes[p].second);
        // An id the chooser no longer knows leaves mCurRecipe unchanged.
        if (!info)
            return nullptr;
        mCurRecipe = p;
        return info;
    }
    mCurRecipe = p;
    return nullptr;
}

bool TutorialDialog::DoNextRecipe(int step)
{
    // Both index pages are hidden first, and at most one is shown again.
    mIndex1->SetVisible(false);
    mIndex2->SetVisible(false);
    const ItemChooseInfo* info = GetInfoForNextRecipe(step);
    if (!info) {
        // With no recipes nothing changes except a redraw.
        if (!mRecipes.empty()) {
            (mCurRecipe <= -2 ? mIndex1 : mIndex2)->SetVisible(true);
            ClearLines();
        }
        MarkDirty();
        return false;
    }
    InitFromInfo(info);
    MarkDirty();
    return true;
}

void TutorialDialog::GotoRecipe(int n)
{
    if (n < 0 || n > static_cast<int>(mRecipes.size()))
        return;
    mCurRecipe = n;
    DoNextRecipe(0);
}

} // namespace Plix
