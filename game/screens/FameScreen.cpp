/*
 * Builds and draws the hall of fame, a screen with tabbed pages: trophies, story scores, challenge
 * scores by restaurant, relax scores and a scrolling statistics page. The tab and menu buttons
 * live as long as the screen. Each page's widgets are created into mPageWidgets by InitColumns and
 * deleted again on every page change, through ClearPageWidgets. The score pages fill a fixed grid
 * of text cells that DrawColumns paints over a rounded card. The statistics page feeds two linked
 * list widgets from CollectStatsLines and paints its title ribbons, coins and share bars over them
 * in DrawOverlay. The current page, trophy page, restaurant and scroll position are static, so
 * reopening the screen returns to where it was left.
 */
#include "game/screens/FameScreen.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "framework/app/PlixAppBase.h"
#include "framework/app/ResourceManager.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/DialogSkin.h"
#include "framework/widgets/ListWidget.h"
#include "framework/widgets/ScrollbarWidget.h"
#include "framework/widgets/SimpleLabelButton.h"
#include "framework/widgets/WidgetManager.h"
#include "game/effects/SoundMgr.h"
#include "game/effects/UiFunctions.h"
#include "game/items/GameButtons.h"
#include "game/items/GameHelpers.h"
#include "game/items/ItemCatalogue.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/GameStrings.h"
#include "game/players/HighScoreMgr.h"
#include "game/players/ProfileMgr.h"
#include "game/resources/Resources.h"
#include "game/rules/LevelParser.h"
#include "game/rules/LevelSettings.h"
#include "game/rules/TrophyMgr.h"
#include "game/screens/ScreenServices.h"

namespace Plix {

// One bit per trophy slot; a set bit draws that slot as won. The cheat keys on the trophy page
// toggle it, and the constructor clears it.
int gDebugTrophies = 0;
// These are static, so they outlive the screen and the next FameScreen opens on the same page,
// trophy page, restaurant and statistics scroll position.
int FameScreen::mPage = FameScreen::PAGE_TROPHIES;
int FameScreen::mTrophyPage = 0;
int FameScreen::mChallengePage = 0;
double FameScreen::mStatsScrollPos = 0.0;

namespace {

// Cap on the restaurant buttons' height. With rows at 457 and 494 (37 apart), a button no taller
// than this leaves a gap of at least 4 pixels.
constexpr int kDinerButtonHeight = 33;
// The trophy page's arrows end 3 pixels above the slots (at 208).
constexpr int kArrowHeight = 30;
// The statistics page: cream stripes, and the bands under the titles.
constexpr unsigned kStatsStripeEven = 0xFFFFFAF0;
// The odd lines of the statistics lists take this stripe and the even ones kStatsStripeEven. The
// blank lines between groups always take the even stripe.
constexpr unsigned kStatsStripeOdd = 0xFFF5E6C8;
// Band behind an ordinary group or customer title. kStatsPageTitleBand is used only for the page's
// first line.
constexpr int kStatsTitleBand = 0x2B7F7A;
constexpr int kStatsPageTitleBand = 0xB83226;
constexpr int kStatsValueColor = 0x454442;
constexpr int kStatsTitleBandLight = 0x5FB7B1;
constexpr int kStatsBarLight = 0xF9D67A;
constexpr int kStatsBarShade = 0xD1942A;
// The share bars' empty track.
constexpr int kStatsTrack = 0xEFE2C6;
constexpr int kStatsTrackRim = 0xD8C3A0;
constexpr int kStatsTrackShade = 0xCDB58E;
// The coins at the lines' left ends, and their leaders to the labels.
constexpr int kStatsMarkerLeft = 10;
constexpr int kStatsCoin = 0xF2B632;
constexpr int kStatsCoinRim = 0x3B2A20;
constexpr int kStatsLeaderCounted = 0xC9A56A;
// Where the share bars start, right of the values.
constexpr int kStatsBarLeft = 110;

// Case-insensitive ordering, used to sort the statistics groups by name. Each byte goes through
// unsigned char because std::tolower is undefined for negative char values.
bool LessNoCase(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// Takes its argument by value and returns the lowered copy. GetStatsCount uses it so that the '@'
// bundle names match in any case.
std::string LowerCase(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Sums the served counts of the named item types. Every name goes through GetItemTypeByName, with
// no check for an unknown name.
int SumServed(FlipwickProfile* profile, std::initializer_list<const char*> names)
{
    int sum = 0;
    for (const char* name : names)
        sum += profile->GetItemsServed(GetItemTypeByName(name));
    return sum;
}

// Adds up every item type from `first` to `last`, both included, by walking the enum's numeric
// order. It returns 0 when either name is unknown, and also when `first` comes after `last`, since
// the loop then never runs.
int SumServedRange(FlipwickProfile* profile, const char* first, const char* last)
{
    ItemType a = GetItemTypeByName(first);
    ItemType b = GetItemTypeByName(last);
    if (a == IT_None || b == IT_None)
        return 0;
    int sum = 0;
    for (int t = a; t <= b; ++t)
        sum += profile->GetItemsServed(static_cast<ItemType>(t));
    return sum;
}

// Left edges of the four tabs. The statistics page (4) shares the fourth position with the tab
// shown for it.
const int kTabX[4] = {25, 216, 408, 599};

// Outline colour of every plate and of the coin rims.
constexpr int kOutline = 0x3B2A20;
// The score tables: every other row on a warm stripe, a row of this run on
// light mustard; the rows' red reads on both (4.5:1 or more).
constexpr int kTableStripe = 0xF9EFDC;
constexpr int kTableMarked = 0xFFF0BF;
constexpr int kTableHeadBand = 0xDDF0EC;
constexpr int kPlateCream = 0xFFFAF0;
constexpr int kTeal = 0x3AA6A0;

// A rectangle with its corners cut round by `corner` pixels (at most 3).
void FillRounded(Graphics* g, const TRect<int>& r, int corner)
{
    // Too small a rectangle to round is not drawn at all. With a corner of 3 that means any width
    // or height of 6 or less.
    if (r.mWidth <= 2 * corner || r.mHeight <= 2 * corner)
        return;
    // The middle cross, then one step further into each corner a row.
    g->FillRect(r.mX + corner, r.mY, r.mWidth - 2 * corner, r.mHeight);
    // The two full-length bars form a cross and leave a corner×corner square missing at each
    // corner. The loop then fills the staircase. With a corner of 3, i=1 reaches 1 pixel in from
    // the sides and 2 rows from the ends, and i=2 reaches 2 in and 1 row from the ends. A corner
    // of 1 skips the loop and only drops the four corner pixels.
    g->FillRect(r.mX, r.mY + corner, r.mWidth, r.mHeight - 2 * corner);
    for (int i = 1; i < corner; ++i)
        g->FillRect(r.mX + i, r.mY + corner - i, r.mWidth - 2 * i, r.mHeight - 2 * (corner - i));
}

// A plate of the page's look: a dark warm outline, a rim of `rim` pixels in
// its colour and a light inside.
void DrawPlate(Graphics* g, const TRect<int>& r, int rimColour, int rim, int fill)
{
    // Three nested fills. The outline covers all of r with corners of 3. The rim colour, 1 pixel
    // in, has corners of 2. The fill, 1 + rim pixels in, has corners of 1. So for the score card
    // (rim 4) the cream starts 5 pixels inside the outer edge.
    g->SetColor(Color(kOutline));
    FillRounded(g, r, 3);
    g->SetColor(Color(rimColour));
    FillRounded(g, TRect<int>(r.mX + 1, r.mY + 1, r.mWidth - 2, r.mHeight - 2), 2);
    g->SetColor(Color(fill));
    FillRounded(g, TRect<int>(r.mX + 1 + rim, r.mY + 1 + rim, r.mWidth - 2 - 2 * rim, r.mHeight - 2 - 2 * rim), 1);
}

// A trophy slot's hover and click area; the screen draws the slot.
class SlotButton : public ButtonWidget {
public:
    // Has no look of its own. DrawTrophy paints each slot at the button's position and passes
    // mIsOver along, and the button only reports hover and click by its id.
    SlotButton(int id, ButtonListener* listener) : ButtonWidget(id, listener) {}
    void Draw(Graphics*) override {}
};

} // namespace

// Orders groups by name, ignoring case, for the stable_sort in CollectStatsLines.
bool StatsGroup::StatsGroupPred::operator()(const SmartPtr<StatsGroup>& a, const SmartPtr<StatsGroup>& b) const
{
    return LessNoCase(a->mName, b->mName);
}

// Reads the parameter `param` of string `strId` as a comma-separated list of item names and sums
// their served counts. Empty names are skipped. For example, "a,,b" counts a and b, and a trailing
// comma adds nothing: the last pass finds no comma and stops. A missing profile yields 0.
int GetItemsServed(FlipwickProfile* profile, int strId, const std::string& param)
{
    if (!profile)
        return 0;
    std::string list = StrGetParamByName(strId, param);
    int sum = 0;
    size_t start = 0;
    // The `<=` lets the pass that starts just after a trailing comma run once with an empty name.
    // The npos check then ends the loop.
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        std::string name = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!name.empty())
            sum += profile->GetItemsServed(GetItemTypeByName(name));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return sum;
}

int GetStatsCount(FlipwickProfile* profile, int strId, const std::string& type)
{
    if (!profile)
        return 0;
    int count = 0;
    // A type starting with '@' names a bundle of item types, matched by its lowered word. An
    // unknown bundle word counts 0. Any other type is a single item name.
    if (!type.empty() && type[0] == '@') {
        std::string word = LowerCase(type.substr(1));
        if (word == "cups") {
            count = SumServedRange(profile, "SmallCola", "LargeLemonLimeSoda") +
                    SumServed(profile, {"SmallVanillaColaFloat", "LargeVanillaColaFloat"}) +
                    SumServedRange(profile, "SmallVanillaShake", "LargeStrawberryShake");
        } else if (word == "frypacks") {
            count = SumServedRange(profile, "SmallFries", "LargeCurlyFries") +
                    SumServed(profile, {"SmallSideCont", "LargeSideCont"});
        } else if (word == "bowls") {
            count = SumServed(profile, {"FlakesMilkBowl", "FruityOsMilkBowl", "OatmealMilkBowl", "ChickenSoup",
                                        "PotatoSoup", "TomatoSoup", "Salad"});
        }
    } else {
        count = profile->GetItemsServed(GetItemTypeByName(type));
    }
    // The string's own "minus" list is taken off the count and its "plus" list added, so one
    // statistic can leave out or bring in particular items.
    return count - GetItemsServed(profile, strId, "minus") + GetItemsServed(profile, strId, "plus");
}

// ---------------------------------------------------------------------------

FameScreen::FameScreen(ScreenServices* app)
    : mApp(app), mHighScoreMgr(app ? app->GetHighScoreMgr() : nullptr), mTrophyMgr(app ? app->GetTrophyMgr() : nullptr),
      mProfile(app ? app->GetCurProfile() : nullptr), mSpinTicks(0), mPrevArrow(nullptr), mNextArrow(nullptr),
      mStatsLists{nullptr, nullptr}, mStatsScrollbar(nullptr), mTrophyButtons{}, mRowStep(26), mMedalColumn(-1),
      mGroupLoaded(false)
{
    // Opening the screen always starts with no debug trophies forced.
    gDebugTrophies = 0;
    PlixAppBase* base = app ? app->GetAppBase() : nullptr;
    // Also feeds the three sign flickers below and is updated in Update.
    mSoundMgr.reset(new SoundMgr(base));
    // The high score lists are brought in line with the profiles before any page reads them.
    if (mHighScoreMgr && app && app->GetProfileMgr())
        mHighScoreMgr->SyncScoresWithProfileMgr(app->GetProfileMgr());
    if (base && base->mResourceManager) {
        // Records whether the "Fame" resources both loaded and extracted; a failure shows the
        // app's resource error.
        bool ok = base->mResourceManager->LoadResources("Fame") && ExtractFameResources(base->mResourceManager.get());
        mGroupLoaded = ok;
        if (!ok)
            base->ShowResourceError(true);
    }
    // One flicker for each of the three sign words, panned left, centre and right to match their
    // places on the sign. Draw hides a word while its flicker is off.
    const float pans[3] = {-0.85f, 0.0f, 0.85f};
    for (int i = 0; i < 3; ++i) {
        mFlickers[i].SetSoundMgr(mSoundMgr.get(), pans[i]);
        mFlickers[i].SetParams(50, 1600, 1600);
        mFlickers[i].InitNextFlickerTimeToRand(1600);
    }
    // No score row starts marked or with a medal; ClearCells resets these again on every page.
    for (auto& row : mRowMarked)
        row = false;
    for (auto& medal : mRowMedal)
        medal = -1;
    InitMenuAndTabButtons();
    // Trophies are checked against the current profile before the trophy page reads their
    // completion.
    if (mTrophyMgr && mProfile)
        mTrophyMgr->CheckTrophies(mProfile, -1, false);
}

FameScreen::~FameScreen()
{
    // Page widgets are deleted here because only mPageWidgets tracks them. The menu and tab
    // buttons are held by their unique_ptrs and are only detached.
    ClearPageWidgets();
    RemoveAllWidgets(false);
}

TPoint<int> FameScreen::GetTabPos(int page)
{
    // Pages outside 0..4 get the origin. Page 4 (statistics) clamps to index 3 and so shares the
    // fourth tab's place, 133 pixels down.
    if (page < 0 || page > 4)
        return TPoint<int>(0, 0);
    return TPoint<int>(kTabX[std::min(page, 3)], 133);
}

void FameScreen::InitMenuAndTabButtons()
{
    mMenuButton.reset(CreateSmallMenuButton(ID_MENU, this));
    // The four tabs carry page ids 0, 1, 2 and 4; page 3 (relax) gets no tab here, and ButtonPress
    // switches to whichever id is pressed.
    const int pages[4] = {0, 1, 2, 4};
    // The tab buttons are as wide as the tab picture, so a click anywhere on the drawn tab hits
    // the button; 176 stands in when the image is missing.
    int tabWidth = IMAGE_FAME_TAB_FRONT1 ? IMAGE_FAME_TAB_FRONT1->GetWidth() : 176;
    for (int i = 0; i < 4; ++i) {
        int page = pages[i];
        SimpleLabelButton* tab =
            CreateSmallLabelButton(FONT_MAINMENU_BUTTON_SMALL, page, this, StrLookup(124 + page), 0, 128);
        TPoint<int> pos = GetTabPos(page);
        // Placed 5 pixels below the drawn tab image at the same x.
        tab->Resize(pos.mX, pos.mY + 5, tabWidth, tab->mHeight);
        // Reassigning the unique_ptr deletes any earlier tab. Update relies on this when it
        // rebuilds the buttons after a string reload.
        mTabButtons[i].reset(tab);
    }
}

void FameScreen::AddedToManager(WidgetManager* manager)
{
    Widget::AddedToManager(manager);
    AddWidget(mMenuButton.get());
    for (auto& tab : mTabButtons)
        AddWidget(tab.get());
    // Forced, because mPage already equals the saved page and SetPage would otherwise return
    // without building the page's widgets.
    SetPage(mPage, true);
}

void FameScreen::RemovedFromManager(WidgetManager* manager)
{
    // The page widgets are deleted on removal and rebuilt by AddedToManager's forced SetPage if
    // the screen is added again.
    ClearPageWidgets();
    RemoveAllWidgets(false);
    Widget::RemovedFromManager(manager);
}

void FameScreen::ClearPageWidgets()
{
    // The screen owns every page widget. Each one is detached first if it still has a parent, then
    // deleted.
    for (Widget* w : mPageWidgets) {
        if (w->mParent)
            RemoveWidget(w);
        delete w;
    }
    mPageWidgets.clear();
    // The shortcut pointers point into the deleted widgets, so they are nulled here. DrawTrophy,
    // DrawOverlay and Update test them before use.
    mPrevArrow = mNextArrow = nullptr;
    mStatsLists[0] = mStatsLists[1] = nullptr;
    mStatsScrollbar = nullptr;
    for (auto& b : mTrophyButtons)
        b = nullptr;
}

void FameScreen::AddPageWidget(Widget* widget)
{
    // Every page widget must come through here, or ClearPageWidgets will neither detach nor delete
    // it.
    mPageWidgets.push_back(widget);
    AddWidget(widget);
}

void FameScreen::SetPage(int page, bool force)
{
    // Picking the page already shown does nothing unless forced. A forced call rebuilds the page
    // from scratch.
    if (page == mPage && !force)
        return;
    // Hover text from the old page must not show on the new one. The trophy page sets both texts
    // again in InitTrophy.
    mHoverText.clear();
    mDefaultText.clear();
    mPage = page;
    InitColumns();
}

void FameScreen::ClearCells()
{
    for (int r = 0; r < NUM_ROWS; ++r) {
        for (auto& cell : mCells[r])
            cell.clear();
        mRowMarked[r] = false;
        mRowMedal[r] = -1;
    }
}

void FameScreen::InitColumns()
{
    // Rebuilding starts from no page widgets and every column blank. Then column 0, a
    // left-justified name column, is set up for all pages before the page's own Init fills columns
    // 1 to 3.
    ClearPageWidgets();
    for (int c = 0; c < NUM_COLS; ++c) {
        mColJustify[c] = 0;
        mColLeft[c] = mColCentre[c] = mColRight[c] = 0;
        mColHeaders[c].clear();
    }
    mColLeft[0] = 80;
    mColCentre[0] = 163;
    mColHeaders[0] = StrLookup(112);
    mColJustify[0] = -1;
    // The tall row step is the default. Only InitChallenge narrows it, to make room for its title
    // and the restaurant buttons.
    mRowStep = 26;
    mTitle.clear();
    mMedalColumn = -1;
    // Focus goes back to the screen itself; InitStats moves it on to the label list.
    if (mWidgetManager)
        mWidgetManager->SetFocus(this);
    ClearCells();
    switch (mPage) {
    case PAGE_TROPHIES: InitTrophy(true); break;
    case PAGE_STORY: InitStory(); break;
    case PAGE_CHALLENGE: InitChallenge(true); break;
    case PAGE_RELAX: InitRelax(); break;
    case PAGE_STATS: InitStats(); break;
    default: break;
    }
    MarkDirty();
}

// ---- Trophies ----

bool FameScreen::IsTrophyWon(int slot) const
{
    // A slot counts as won when its trophy is completed or when its bit is set in gDebugTrophies.
    // An empty slot is never won.
    const TrophyInfo* trophy = mTrophies[slot].get();
    return trophy && (trophy->completed || (gDebugTrophies & (1 << slot)) != 0);
}

void FameScreen::InitTrophy(bool create)
{
    int completed = 0;
    int total = 0;
    for (int slot = 0; slot < NUM_SLOTS; ++slot) {
        // Slots on trophy page p show trophies 8p onward, so page 1's first slot is trophy 8.
        int index = slot + 8 * mTrophyPage;
        bool held = mProfile && mProfile->HasTrophy(index);
        // The trophy manager is given whether the profile already holds the trophy. Without a
        // manager every slot is left empty.
        mTrophies[slot] = mTrophyMgr ? SmartPtr<TrophyInfo>(mTrophyMgr->GetTrophyByIndex(index, held)) : nullptr;
    }
    if (mTrophyMgr) {
        completed = mTrophyMgr->GetNumTrophiesCompleted();
        total = mTrophyMgr->GetNumTrophies();
    }
    // The resting text shows the completed and total counts; hovering a slot replaces mHoverText
    // until ButtonMouseLeave restores it.
    mDefaultText = mHoverText = StrSub(121, StrFormat("%d", completed), StrFormat("%d", total));
    // With create false (a page turn), the slot buttons and arrows already exist and only the
    // trophies and the text are refreshed.
    if (create) {
        int w = IMAGE_FAME_TROPHY_BORDER_COMPLETE ? IMAGE_FAME_TROPHY_BORDER_COMPLETE->GetWidth() : 160;
        int h = IMAGE_FAME_TROPHY_BORDER_COMPLETE ? IMAGE_FAME_TROPHY_BORDER_COMPLETE->GetHeight() : 170;
        for (int i = 0; i < NUM_SLOTS; ++i) {
            auto* button = new SlotButton(ID_TROPHY_FIRST + i, this);
            int col = i % 4;
            // Four columns spread across 732 pixels from x=34. With the default 160-pixel frame
            // the gap is (732 − 640) / 3 = 30, giving x = 34, 224, 414 and 604. Slots from index 4
            // on go to the second row, which starts 4 pixels before the first row's frames end, so
            // the frames overlap.
            button->Resize(34 + col * ((732 - 4 * w) / 3 + w), i < 4 ? 208 : 208 + h - 4, w, h);
            mTrophyButtons[i] = button;
            AddPageWidget(button);
        }
        mPrevArrow = CreateArrowButton(ID_PREV_TROPHIES, this, false);
        mNextArrow = CreateArrowButton(ID_NEXT_TROPHIES, this, true);
        // Both arrows take the wider width. The previous arrow's right edge sits at 355 and the
        // next arrow starts at 445, leaving the gap between them for the page count that
        // DrawTrophy writes.
        int width = std::max(mPrevArrow->mWidth, mNextArrow->mWidth);
        // Low enough to end above the first row of slots.
        mPrevArrow->Resize(355 - width, 175, width, std::min(mPrevArrow->mHeight, kArrowHeight));
        mNextArrow->Resize(445, 175, width, std::min(mNextArrow->mHeight, kArrowHeight));
        AddPageWidget(mPrevArrow);
        AddPageWidget(mNextArrow);
    }
    MarkDirty();
}

void FameScreen::SetTrophyPage(int page)
{
    // Wraps the page into 0..n−1 both ways. With n = 3, page −1 becomes 3 − 1 = 2, page −3 gives 3
    // − 0 = 3 and so falls back to 0, and page 4 becomes 1. A manager with no pages always lands
    // on 0.
    int n = mTrophyMgr ? mTrophyMgr->GetNumPages() : 1;
    if (n < 1) {
        page = 0;
    } else if (page < 0) {
        page = n - ((-page) % n);
        if (page == n)
            page = 0;
    } else {
        page %= n;
    }
    mTrophyPage = page;
    InitTrophy(false);
}

void FameScreen::ButtonMouseEnter(int id)
{
    // Only slot buttons with a trophy change the hover text. Ids outside the slot range and empty
    // slots are ignored.
    int slot = id - ID_TROPHY_FIRST;
    if (slot < 0 || slot >= NUM_SLOTS || !mTrophies[slot].get())
        return;
    TrophyInfo* trophy = mTrophies[slot].get();
    std::string text;
    if (IsTrophyWon(slot)) {
        text = trophy->name;
        // A won trophy's progress text goes in before the name's closing full stop, so that it
        // stays last. For example, "Ace." with " 2/3" reads "Ace 2/3.".
        if (!trophy->progress2.empty()) {
            bool dot = !text.empty() && text.back() == '.';
            if (dot)
                text.pop_back();
            text += trophy->progress2;
            if (dot)
                text += ".";
        }
    } else {
        text = trophy->description;
    }
    // An empty text leaves the previous hover text in place rather than blanking the line.
    if (!text.empty()) {
        mHoverText = text;
        MarkDirty();
    }
}

void FameScreen::ButtonMouseLeave(int id)
{
    // Leaving any trophy slot restores the page's resting text. Other buttons leave the hover text
    // alone.
    if (id >= ID_TROPHY_FIRST && id < ID_TROPHY_FIRST + NUM_SLOTS) {
        mHoverText = mDefaultText;
        MarkDirty();
    }
}

// ---- Score tables ----

void FameScreen::FillScoreRows(HighScoreList* list, int page)
{
    // Columns 0 and 1 (name and money) are the same on every page. Columns 2 and 3 depend on the
    // page, and only PAGE_STORY and PAGE_CHALLENGE are told apart; any other page gets customers
    // and time.
    if (!list)
        return;
    // At most NUM_ROWS rows are shown, however long the list. Null entries leave their row blank,
    // and DrawColumns then skips it, number and all.
    int rows = std::min(list->GetNumShown(), static_cast<int>(NUM_ROWS));
    for (int r = 0; r < rows; ++r) {
        HighScoreInfo* entry = list->mEntries[r].get();
        if (!entry)
            continue;
        mCells[r][0] = entry->mName;
        mCells[r][1] = GetMoneyString(entry->mScore, true);
        // The row is striped in mustard and tagged by DrawColumns when the entry is new.
        mRowMarked[r] = entry->mIsNew;
        if (page == PAGE_STORY) {
            // A level reached of 119 or less is shown counted from 1. From 120 on, a fixed string
            // is shown instead of a number.
            mCells[r][2] = entry->mLevelReached < 120 ? StrFormat("%d", entry->mLevelReached + 1) : StrLookup(119);
            mCells[r][3] = StrSub(120, StrFormat("%1.2f", entry->mService));
        } else if (page == PAGE_CHALLENGE) {
            mCells[r][2] = CommaSeperate(entry->mLevelReached + 1);
            mCells[r][3] = CommaSeperate(entry->mCustomers);
        } else {
            mCells[r][2] = CommaSeperate(entry->mCustomers);
            mCells[r][3] = GetTimeString(entry->mTime);
        }
    }
}

// Columns 1 to 3 take their headers from the string ids given. Headers are centred at 380, 520 and
// 665, and the cells are right-justified at the given right edges.
void FameScreen::SetScoreColumns(const std::array<int, 3>& headers, const std::array<int, 3>& rights)
{
    const int centres[3] = {380, 520, 665};
    for (int c = 1; c < 4; ++c) {
        mColHeaders[c] = StrLookup(headers[c - 1]);
        mColCentre[c] = centres[c - 1];
        mColRight[c] = rights[c - 1];
        mColJustify[c] = 1;
    }
}

void FameScreen::InitStory()
{
    // The service column is centred.
    SetScoreColumns({113, 114, 115}, {415, 545, 0});
    // Overrides the right-justification SetScoreColumns just set, so the 0 right edge given for
    // this column is never used.
    mColJustify[3] = 0;
    FillScoreRows(mHighScoreMgr ? &mHighScoreMgr->mStoryList : nullptr, PAGE_STORY);
}

void FameScreen::InitChallenge(bool create)
{
    // The smaller step makes the ten rows end higher, so the card (see TableCard) clears the two
    // rows of restaurant buttons that start at 457.
    mRowStep = 19;
    mTitle = StrSub(584, StrLookup(529 + mChallengePage));
    SetScoreColumns({113, 118, 116}, {415, 545, 685});
    // A restaurant click comes here without InitColumns, so the previous restaurant's cells, marks
    // and medals must be cleared first.
    if (!create)
        ClearCells();
    HighScoreList* list = mHighScoreMgr ? mHighScoreMgr->GetChallengeList(mChallengePage + 1) : nullptr;
    FillScoreRows(list, PAGE_CHALLENGE);
    LevelParser* parser = mApp ? mApp->GetLevelParser() : nullptr;
    // The challenge levels begin at the first level of stage 12, one per restaurant page, so
    // restaurant 3 reads level first + 3. Without a parser or level no medals are shown.
    int first = parser ? parser->GetLevelNumForStage(12) : -1;
    LevelSettings* level = first >= 0 && parser ? parser->GetLevelByIndex(first + mChallengePage) : nullptr;
    // The medals are drawn beside the money column, 30 pixels right of its right edge.
    mMedalColumn = level ? 1 : -1;
    if (level && list) {
        int rows = std::min(list->GetNumShown(), static_cast<int>(NUM_ROWS));
        for (int r = 0; r < rows; ++r)
            mRowMedal[r] = level->GetMedalForScore(list->mEntries[r]->mScore);
    }
    if (create) {
        const int xs[4] = {40, 223, 406, 589};
        for (int i = 0; i < 8; ++i) {
            std::string label = GetDinerName(i);
            // The restaurant names are long: the small bold face keeps the
            // longest inside the 165-pixel button, and the two rows, 37
            // apart, a few pixels clear of each other.
            DialogButton* b = DialogSkin::mDefSkin.get() ? DialogSkin::mDefSkin->CreateDialogButton(
                                                         ID_DINER_FIRST + i, this, label.c_str(), FONT_SMALL_PLUS)
                                                   : new DialogButton(nullptr, ID_DINER_FIRST + i, this);
            // Eight buttons in two rows of four, each 165 pixels wide, in the same x layout as the
            // tabs a little shifted.
            b->Resize(xs[i % 4], i < 4 ? 457 : 494, 165, std::min(b->mHeight, kDinerButtonHeight));
            AddPageWidget(b);
        }
    }
    MarkDirty();
}

void FameScreen::InitRelax()
{
    SetScoreColumns({113, 116, 117}, {420, 555, 695});
    FillScoreRows(mHighScoreMgr ? &mHighScoreMgr->mRelaxList : nullptr, PAGE_RELAX);
}

// ---- Statistics ----

void FameScreen::AddStatsLine(const std::string& label, const std::string& value, bool force, double share)
{
    // Both lists must exist, since every line is written to the label list and the value list at
    // the same index.
    if (!mStatsLists[0] || !mStatsLists[1])
        return;
    // The lists are linked: a line added to the first is added to both.
    int index = mStatsLists[0]->AddLine(label, false);
    mStatsLists[1]->SetLine(index, value);
    // Warm stripes of the page's cream, a shade apart.
    int back = (index % 2) ? static_cast<int>(kStatsStripeOdd) : static_cast<int>(kStatsStripeEven);
    // A blank line between groups is left unstriped, so that the groups
    // stand apart rather than run on as one long list.
    if (label.empty() && value.empty())
        back = static_cast<int>(kStatsStripeEven);
    // mStatsTitles and mStatsShares grow to match the list lines. Their default fills (0 means not
    // a title, −1 means no bar) cover any gap.
    if (static_cast<int>(mStatsTitles.size()) <= index)
        mStatsTitles.resize(index + 1, 0);
    // Marks the line as a title ribbon for DrawStatsTitles when it has a label but no value and is
    // not forced. The page's first line gets 2 and the others 1. Forced and valued lines get 0.
    mStatsTitles[index] = value.empty() && !label.empty() && !force ? (index == 0 ? 2 : 1) : 0;
    if (static_cast<int>(mStatsShares.size()) <= index)
        mStatsShares.resize(index + 1, -1);
    // A share of −1 means no bar; 0 draws an empty track and a ringed coin; above 0 draws a filled
    // bar and a gold coin.
    mStatsShares[index] = share;
    for (ListWidget* list : mStatsLists) {
        if (static_cast<int>(list->mLineBackColors.size()) <= index)
            list->mLineBackColors.resize(index + 1, 0);
        list->mLineBackColors[index] = back;
        // Titles and forced lines are written in black in both lists.
        if (value.empty() || force)
            list->SetLineColor(index, Color(0, 0, 0, 255));
    }
    // A line added through the labels takes their colour in both lists; the
    // values keep their own, and a count of 0 is quiet in both.
    ListWidget* values = mStatsLists[1];
    if (!value.empty() && !force && index < static_cast<int>(values->mLineColors.size()))
        values->mLineColors[static_cast<size_t>(index)] = Color(kStatsValueColor);
    // (A share of 0, or a total of 0.)
    if ((share == 0 || value == CommaSeperate(0)) && !value.empty() && !force)
        for (ListWidget* list : mStatsLists)
            list->SetLineColor(index, Color(kStatsQuietColor));
}

namespace {

void AddLine(std::vector<StatsLine>& out, const std::string& label, const std::string& value, bool force = false,
             double share = -1)
{
    // StatsLine is filled in member order: label, value, force, share.
    out.push_back({label, value, force, share});
}

void FlushGroup(std::vector<StatsLine>& out, StatsGroup* group)
{
    // A group with no statistics writes nothing, not even its title.
    if (!group || group->mStats.empty())
        return;
    // Descending by count. The sort is stable, so ties keep the order their strings appear in.
    std::stable_sort(group->mStats.begin(), group->mStats.end(),
                     [](const StatsGroup::StatPair& a, const StatsGroup::StatPair& b) { return a.mCount > b.mCount; });
    // Empty value with a label: AddStatsLine turns this into a title ribbon.
    AddLine(out, group->mName, "");
    // Sorted: the first is the most served.
    const int most = group->mStats.front().mCount;
    for (const auto& stat : group->mStats)
        AddLine(out, stat.mName, CommaSeperate(stat.mCount), false,
                most > 0 ? static_cast<double>(std::max(stat.mCount, 0)) / most : 0.0);
    AddLine(out, "", "");
}

void AddCustomerLines(std::vector<StatsLine>& out, FlipwickProfile* profile, int customer)
{
    // The six service levels of one customer kind, summed for the percentages.
    int counts[6] = {0, 0, 0, 0, 0, 0};
    int total = 0;
    for (int s = 0; s < 6; ++s) {
        counts[s] = profile ? profile->GetCustomerService(customer, s, true, false) : 0;
        total += counts[s];
    }
    // The heading is one fixed string for all customer kinds together, else a string chosen by the
    // customer number (three ids apart per kind).
    AddLine(out, customer == FlipwickProfile::ALL_CUSTOMER_KINDS ? StrLookup(1596) : StrLookup(48 + 3 * customer), "");
    // Listed from level 5 down to 0. Each percent is rounded to nearest. For example, 3 of 8 gives
    // 37.5 + 0.5, truncated to 38. The share 3 / 8 = 0.375 sizes its bar against the total, not
    // against the best level.
    for (int s = 5; s >= 0; --s) {
        int percent = total > 0 ? static_cast<int>(counts[s] * 100.0 / total + 0.5) : 0;
        AddLine(out, StrLookup(1598 + s), StrSub(1597, CommaSeperate(counts[s]), IntToString(percent)), false,
                total > 0 ? static_cast<double>(counts[s]) / total : 0.0);
    }
    // The total line has the default share of −1 and so gets no bar or coin.
    AddLine(out, StrLookup(1604), CommaSeperate(total));
    AddLine(out, "", "");
}

} // namespace

// Lays out the whole statistics page as plain lines: the page title, the item groups sorted by
// name, a forced heading line, then one section per customer kind in the table and one for all
// kinds together.
std::vector<StatsLine> CollectStatsLines(FlipwickProfile* profile)
{
    std::vector<StatsLine> out;
    AddLine(out, StrLookup(1426), "");
    AddLine(out, "", "");
    std::vector<SmartPtr<StatsGroup>> groups;
    // Strings in this id range without a "type" parameter open a new group. The ones with a type
    // are statistics of the group opened last.
    for (int id = 1427; id <= 1592; ++id) {
        std::string type = StrGetParamByName(id, "type");
        if (type.empty()) {
            groups.push_back(SmartPtr<StatsGroup>(new StatsGroup(StrLookup(id))));
            continue;
        }
        // A statistic before any group has nowhere to go.
        if (groups.empty())
            continue;
        groups.back()->AddStat(StrLookup(id), GetStatsCount(profile, id, type));
    }
    // Groups sort by name ignoring case. Within each group FlushGroup sorts the statistics by
    // count.
    std::stable_sort(groups.begin(), groups.end(), StatsGroup::StatsGroupPred());
    for (auto& group : groups)
        FlushGroup(out, group.get());
    AddLine(out, "", "");
    // Forced: its label and value share a line in black, without counting as a title or getting a
    // bar.
    AddLine(out, StrLookup(1594), StrLookup(1595), true);
    AddLine(out, "", "");
    for (int i = 0; i < gCustomerTableSize; ++i)
        AddCustomerLines(out, profile, gCustomerTable[i] - FlipwickProfile::FIRST_CUSTOMER_ID);
    AddCustomerLines(out, profile, FlipwickProfile::ALL_CUSTOMER_KINDS);
    return out;
}

void FameScreen::InitStats()
{
    // The title and share arrays restart with the new lists. AddStatsLine grows them line by line.
    mStatsTitles.clear();
    mStatsShares.clear();
    DialogSkin* skin = DialogSkin::mDefSkin.get();
    for (int i = 0; i < 2; ++i) {
        // Index 0 holds the right-justified labels and index 1 the left-justified values; the
        // lines are filled in below. Without a dialog skin, plain widgets are made instead.
        ListWidget* list = skin ? skin->CreateListBox(i, this) : new ListWidget(i, FONT_SMALL, this);
        list->mFont = FONT_SMALL;
        list->mItemHeight = FONT_SMALL ? FONT_SMALL->GetHeight() : -1;
        list->mDrawOutline = false;
        list->mUseLineBackColors = true;
        mStatsLists[i] = list;
    }
    // The scrollbar is tied to the label list. The label list scrolls its linked value list
    // through mNextList and mPrevList, which keeps the rows of both lists aligned.
    mStatsScrollbar = skin ? skin->CreateScrollbar(2, mStatsLists[0]) : new ScrollbarWidget(2, mStatsLists[0]);
    int sbw = mStatsScrollbar->mWidth > 0 ? mStatsScrollbar->mWidth : 16;
    mStatsLists[0]->mJustify = 2;
    mStatsLists[1]->mJustify = 0;
    mStatsLists[1]->SetColor(ListWidget::COLOR_TEXT, Color(kStatsValueColor));
    // Labels span x 50 to 430 and values from 430 up to the scrollbar, whose right edge is at 750
    // whatever its width (16 when the skin gives none).
    mStatsLists[0]->Resize(50, 200, 380, 320);
    mStatsLists[1]->Resize(430, 200, 320 - sbw, 320);
    mStatsScrollbar->Resize(750 - sbw, 200, sbw, 320);
    mStatsLists[0]->mScrollbar = mStatsScrollbar;
    mStatsLists[0]->mNextList = mStatsLists[1];
    mStatsLists[1]->mPrevList = mStatsLists[0];

    for (const StatsLine& line : CollectStatsLines(mProfile))
        AddStatsLine(line.mLabel, line.mValue, line.mForce, line.mShare);

    AddPageWidget(mStatsLists[0]);
    AddPageWidget(mStatsLists[1]);
    AddPageWidget(mStatsScrollbar);
    mStatsLists[0]->Resize(50, 200, 380, 320);
    mStatsLists[1]->Resize(430, 200, 320 - sbw, 320);
    // The saved position is restored after all lines are in. Update writes it back every frame
    // while the page is shown.
    mStatsScrollbar->SetValue(mStatsScrollPos);
    if (mWidgetManager)
        mWidgetManager->SetFocus(mStatsLists[0]);
}

// ---- Input and time ----

void FameScreen::ButtonPress(int id)
{
    // Tabs switch page on press rather than release, and only for ids 0 to 4 that name a different
    // page. The other buttons act in ButtonDepress.
    if (id >= 0 && id <= 4 && id != mPage)
        SetPage(id, false);
}

void FameScreen::ButtonDepress(int id)
{
    if (id == ID_MENU) {
        if (mApp)
            mApp->ShowMainMenu();
    } else if (id >= ID_DINER_FIRST && id < ID_DINER_FIRST + 8) {
        // A restaurant click only refills the challenge table for that restaurant. Its buttons
        // stay, and DrawChosenDiner moves the gold plate.
        mChallengePage = id - ID_DINER_FIRST;
        InitChallenge(false);
    } else if (id == ID_NEXT_TROPHIES) {
        SetTrophyPage(mTrophyPage + 1);
    } else if (id == ID_PREV_TROPHIES) {
        SetTrophyPage(mTrophyPage - 1);
    }
}

void FameScreen::KeyChar(char key)
{
    // Every key here is a cheat and does nothing unless cheats are enabled.
    if (!CheatEnabled())
        return;
    if (key == 'r') {
        // 'r' rebuilds the current page; 't' re-reads the trophies, rechecks them and forces the
        // trophy page.
        InitColumns();
    } else if (key == 't') {
        if (mTrophyMgr) {
            mTrophyMgr->InitTrophies();
            if (mProfile)
                mTrophyMgr->CheckTrophies(mProfile, -1, false);
        }
        SetPage(PAGE_TROPHIES, true);
        MarkDirty();
    } else if (mPage == PAGE_TROPHIES && key >= '1' && key <= '9') {
        // Keys '1' to '9' toggle the won look of slots 0 to 8.
        gDebugTrophies ^= 1 << (key - '1');
        MarkDirty();
    } else if (mPage == PAGE_TROPHIES && key == '0') {
        // '0' forces the low 24 slot bits all on, or clears them all if any was set.
        gDebugTrophies = gDebugTrophies == 0 ? 0xFFFFFF : 0;
        MarkDirty();
    }
}

void FameScreen::Update()
{
    Widget::Update();
    // After a string reload the tabs and menu button are remade with the new labels. The old ones
    // are detached first, and the unique_ptr reassignments in InitMenuAndTabButtons delete them.
    // The page is then rebuilt, and trophies are rechecked so their texts follow.
    if (mApp && mApp->StringsReloaded()) {
        if (mTrophyMgr && mProfile)
            mTrophyMgr->CheckTrophies(mProfile, -1, false);
        if (mMenuButton && mMenuButton->mParent)
            RemoveWidget(mMenuButton.get());
        for (auto& tab : mTabButtons)
            if (tab && tab->mParent)
                RemoveWidget(tab.get());
        InitMenuAndTabButtons();
        AddWidget(mMenuButton.get());
        for (auto& tab : mTabButtons)
            AddWidget(tab.get());
        InitColumns();
    }
    // Keeps the static scroll position current, so the statistics page reopens where it was left.
    if (mStatsScrollbar)
        mStatsScrollPos = mStatsScrollbar->mValue;
    PlixAppBase* app = mApp ? mApp->GetAppBase() : nullptr;
    // The flickering sign is drawn only when not localized, so the flickers and their sounds run
    // only then. A frame where any flicker changed is redrawn.
    if (!(mApp && mApp->IsLocalized())) {
        bool changed = false;
        for (auto& flicker : mFlickers)
            changed |= flicker.Update(app);
        mSoundMgr->Update();
        if (changed)
            MarkDirty();
    }
    // The starburst spins only on the trophy page of an active, 3D-accelerated app. Every such
    // frame is a redraw, and mSpinTicks sets the angle in DrawTrophyInfo.
    if (mPage == PAGE_TROPHIES && app && app->mActive && app->Is3DAccelerated()) {
        ++mSpinTicks;
        MarkDirty();
    }
}

// ---- Drawing ----

void FameScreen::Draw(Graphics* g)
{
    // Layering order: the background, the sign words, the tabs, the page's content, and the hover
    // text last, on top of everything.
    if (IMAGE_FAME_BACKGROUND)
        g->DrawImage(IMAGE_FAME_BACKGROUND, 0, 0);
    if (!(mApp && mApp->IsLocalized())) {
        Image* words[3] = {IMAGE_FAME_SIGN_HALL, IMAGE_FAME_SIGN_OF, IMAGE_FAME_SIGN_FAME};
        const int pos[3][2] = {{165, 10}, {322, 8}, {408, 12}};
        for (int i = 0; i < 3; ++i)
            if (words[i] && !mFlickers[i].mOff)
                g->DrawImage(words[i], pos[i][0], pos[i][1]);
    }
    Image* fronts[4] = {IMAGE_FAME_TAB_FRONT1, IMAGE_FAME_TAB_FRONT2, IMAGE_FAME_TAB_FRONT3, IMAGE_FAME_TAB_FRONT4};
    // The statistics page lights the fourth tab; the other pages light the tab at their own index.
    int current = mPage == PAGE_STATS ? 3 : mPage;
    for (int pos = 0; pos < 4; ++pos) {
        Image* tab = pos == current ? fronts[pos] : IMAGE_FAME_TAB_BACK;
        TPoint<int> p = GetTabPos(pos);
        if (tab)
            g->DrawImage(tab, p.mX, p.mY);
    }
    // The statistics page draws nothing here: its ribbons, bars and frame are painted in
    // DrawOverlay instead.
    if (mPage == PAGE_TROPHIES)
        DrawTrophy(g);
    else if (mPage == PAGE_STATS)
        DeferOverlay();
    else
        DrawColumns(g);
    // The hover or resting text line, centred at x 350, baseline 573.
    if (!mHoverText.empty() && FONT_MEDIUM) {
        g->SetFont(FONT_MEDIUM);
        g->SetColor(Color(0x202020));
        DrawCenteredString(g, mHoverText, 350, 573);
    }
}

// The card's top is 176 with a title and 206 without. For a row step of 26, bottom = 265 + 9·26 −
// 18 + 26 + 6 = 513 (height 307). For 19 it is 448, above the restaurant buttons at 457.
TRect<int> FameScreen::TableCard() const
{
    // Round the title (when there is one), the headers and all ten rows.
    const int top = mTitle.empty() ? 206 : 176;
    // The last row's band ends inside the rim (outline and 4 pixels).
    const int bottom = 265 + (NUM_ROWS - 1) * mRowStep - mRowStep * 72 / 100 + mRowStep + 6;
    return TRect<int>(36, top, 728, bottom - top);
}

TRect<int> FameScreen::TableRowBand(int row) const
{
    // From a little above the letters' tops to below their descents.
    const int baseline = 265 + row * mRowStep;
    // With a step of 26 the band reaches 18 pixels above the baseline. Row 0's band is then y 247
    // to 273, and x 42 across 716 pixels inside the card.
    const int above = mRowStep * 72 / 100; // as TableCard reckons
    const TRect<int> card = TableCard();
    return TRect<int>(card.mX + 6, baseline - above, card.mWidth - 12, mRowStep);
}

void FameScreen::DrawTableCard(Graphics* g)
{
    const TRect<int> card = TableCard();
    // A teal rim of 4, then a cream inside from 5 pixels in.
    DrawPlate(g, card, kTeal, 4, kPlateCream);
    // The title and the headers on a light teal band down to the red bar.
    g->SetColor(Color(kTableHeadBand));
    // The header band runs from just inside the rim down to y 240, where DrawColumns draws the red
    // bar.
    g->FillRect(card.mX + 5, card.mY + 5, card.mWidth - 10, 240 - (card.mY + 5));
    for (int r = 0; r < NUM_ROWS; ++r) {
        // Odd rows get the warm stripe and even rows stay cream, but a marked (new) row always
        // takes mustard.
        int band = r % 2 ? kTableStripe : -1;
        if (mRowMarked[r])
            band = kTableMarked;
        if (band < 0)
            continue;
        g->SetColor(Color(band));
        g->FillRect(TableRowBand(r));
    }
}

void FameScreen::DrawChosenDiner(Graphics* g)
{
    for (Widget* w : mPageWidgets) {
        auto* b = dynamic_cast<ButtonWidget*>(w);
        // The chosen restaurant's button gets a gold plate 5 pixels wider on each side and 4
        // taller above and below, drawn behind the buttons.
        if (b && b->mId == ID_DINER_FIRST + mChallengePage)
            DrawPlate(g, TRect<int>(b->mX - 5, b->mY - 4, b->mWidth + 10, b->mHeight + 8), 0xF2B632, 3, 0xF2B632);
    }
}

void FameScreen::DrawColumns(Graphics* g)
{
    DrawTableCard(g);
    if (mPage == PAGE_CHALLENGE)
        DrawChosenDiner(g);
    g->SetColor(Color(0xBD4244));
    // The red bar under the headers, at the header band's bottom edge.
    g->FillRect(75, 240, 650, 3);
    if (!mTitle.empty() && FONT_LABEL) {
        g->SetFont(FONT_LABEL);
        g->SetColor(Color(0x343432));
        DrawCenteredString(g, mTitle, 400, 200);
    }
    if (FONT_MEDIUM_PLUS) {
        g->SetFont(FONT_MEDIUM_PLUS);
        g->SetColor(Color(0x343432));
        for (int c = 0; c < NUM_COLS; ++c)
            if (!mColHeaders[c].empty())
                DrawCenteredString(g, mColHeaders[c], mColCentre[c], 233);
    }
    if (!FONT_MEDIUM)
        return;
    g->SetFont(FONT_MEDIUM);
    for (int r = 0; r < NUM_ROWS; ++r) {
        bool any = false;
        for (auto& cell : mCells[r])
            any |= !cell.empty();
        // A row with every cell empty gets no number either, so short lists end cleanly.
        if (!any)
            continue;
        int y = 265 + r * mRowStep;
        g->SetColor(Color(0xBD4244));
        // Each row number ends 25 pixels left of the name column. Row 10's two digits move 10 more
        // to the left.
        g->DrawString(StrFormat("%d)", r + 1), mColLeft[0] - 25 - (r == 9 ? 10 : 0), y);
        for (int c = 0; c < NUM_COLS; ++c) {
            const std::string& cell = mCells[r][c];
            if (cell.empty())
                continue;
            // The column's justify picks the alignment: negative means from mColLeft, 0 means
            // centred on mColCentre, positive means right-aligned to mColRight.
            if (mColJustify[c] < 0)
                g->DrawString(cell, mColLeft[c], y);
            else if (mColJustify[c] == 0)
                DrawCenteredString(g, cell, mColCentre[c], y);
            else
                DrawStringRight(g, cell, mColRight[c], y);
        }
        // Only medals 0 to 2 are drawn; −1 means none. The picture is centred 30 pixels right of
        // the medal column's right edge and 10 pixels above the baseline.
        if (mMedalColumn >= 0 && mRowMedal[r] >= 0 && mRowMedal[r] <= 2) {
            Image* medals[3] = {IMAGE_FAME_BRONZE, IMAGE_FAME_SILVER, IMAGE_FAME_GOLD};
            if (Image* m = medals[mRowMedal[r]])
                g->DrawImage(m, mColRight[mMedalColumn] + 30 - m->GetWidth() / 2, y - 10 - m->GetHeight() / 2);
        }
        // A new row is tagged just past the third column's right edge.
        if (mRowMarked[r])
            g->DrawString(StrLookup(122), mColRight[2] + 10, y);
    }
}

TRect<int> FameScreen::PagerPlate() const
{
    // No arrows (another page, or widgets cleared) gives an empty plate.
    if (!mPrevArrow || !mNextArrow)
        return TRect<int>();
    // Between the arrows and on under their ends, so that they stand on it.
    const int left = mPrevArrow->mX + mPrevArrow->mWidth - 12;
    const int right = mNextArrow->mX + 12;
    // 2 pixels shorter than the arrows top and bottom, and reaching 12 pixels under each.
    return TRect<int>(left, mPrevArrow->mY + 2, right - left, mPrevArrow->mHeight - 4);
}

void FameScreen::DrawTrophy(Graphics* g)
{
    if (mPrevArrow && FONT_LABEL) {
        // The page count goes on a small teal plate between the arrows, from 5 pixels right of the
        // previous arrow. Page numbers count from 1.
        int pages = mTrophyMgr ? mTrophyMgr->GetNumPages() : 1;
        DrawPlate(g, PagerPlate(), kTeal, 2, kPlateCream);
        g->SetFont(FONT_LABEL);
        g->SetColor(Color(0x494744));
        g->DrawString(StrSub(123, StrFormat("%d", mTrophyPage + 1), StrFormat("%d", pages)),
                      mPrevArrow->mX + mPrevArrow->mWidth + 5, mPrevArrow->mY + mPrevArrow->mHeight - 12);
    }
    for (int slot = 0; slot < NUM_SLOTS; ++slot) {
        ButtonWidget* b = mTrophyButtons[slot];
        // Slots are drawn at their buttons' places. Cleared button pointers, after a page change,
        // skip the slot.
        if (b)
            DrawTrophyInfo(g, mTrophies[slot].get(), b->mX, b->mY, b->mIsOver, slot);
    }
}

namespace {

// A trophy not yet won is drawn as a shadow of itself: its picture darkened
// (the metal still tints it, so that bronze, silver and gold tell apart) and
// partly seen through.
const Color kUnwonShade(96, 92, 106, 200);

// The shelf a won trophy stands on, across the slot's inner area (the
// frame's 12-pixel rim left clear): a light top where the trophy's foot
// stands, and a wooden front that carries its caption.
const int kSlotRim = 12;
// A won trophy's picture is placed with its trophy part ending 115 pixels down, 6 below the
// shelf's top edge, so that its foot stands on the shelf.
const int kShelfTop = 109;   // from the slot's top; the trophy stands at 115
const int kShelfFront = 117; // where the front begins
// A trophy not yet won stands from here (2 below the rim) down to 105 above
// its caption.
const int kShadowTop = kSlotRim + 2;
// Leaves 105 − 14 = 91 pixels for a trophy not yet won; DrawTrophyInfo shrinks taller ones to fit.
const int kShadowBottom = 105;
constexpr int kShelfTopColor = 0xD9A066;
constexpr int kShelfTopLight = 0xF0C48C;
constexpr int kShelfFrontColor = 0x8E5A34;
constexpr int kShelfFrontShade = 0x70432A;

void DrawTrophyShelf(Graphics* g, int x, int y, int width, int height)
{
    // Both the shelf and the front stay inside the frame's rim on the left, the right and the
    // bottom.
    const int left = x + kSlotRim;
    const int w = width - 2 * kSlotRim;
    const int bottom = y + height - kSlotRim;
    g->SetColor(Color(kShelfTopColor));
    g->FillRect(left, y + kShelfTop, w, kShelfFront - kShelfTop);
    g->SetColor(Color(kShelfTopLight));
    g->FillRect(left, y + kShelfTop, w, 2);
    g->SetColor(Color(0x3B2A20));
    // Dark lines one pixel above the shelf top and two along the front's top edge.
    g->FillRect(left, y + kShelfTop - 1, w, 1);
    g->FillRect(left, y + kShelfFront, w, 2);
    // The front down to the inner area's rounded lower corners.
    g->SetColor(Color(kShelfFrontColor));
    // The front stops 6 pixels above the inner bottom. The shade rows below then narrow by 2
    // pixels a side at each step (3 rows full width, 2 rows inset 2, 1 row inset 4) to follow the
    // rounded corners.
    g->FillRect(left, y + kShelfFront + 2, w, bottom - (y + kShelfFront + 2) - 6);
    g->SetColor(Color(kShelfFrontShade));
    g->FillRect(left, bottom - 6, w, 3);
    g->FillRect(left + 2, bottom - 3, w - 4, 2);
    g->FillRect(left + 4, bottom - 1, w - 8, 1);
}

} // namespace

void FameScreen::DrawTrophyInfo(Graphics* g, TrophyInfo* trophy, int x, int y, bool /*over*/, int slot)
{
    if (!trophy)
        return;
    // The won state includes the debug bits, so a forced slot gets the starburst, shelf and full
    // picture of a won trophy.
    bool won = IsTrophyWon(slot);


    // Asks the trophy manager to make the trophy's picture before it is read below.
    if (mTrophyMgr)
        mTrophyMgr->CheckCreateTrophyImage(trophy);
    Image* border = IMAGE_FAME_TROPHY_BORDER_COMPLETE;
    int bw = border ? border->GetWidth() : 160;
    if (border)
        g->DrawImage(border, x, y);
    // The starburst is clipped to the frame's inside (12 pixels in on each side) and centred
    // there. It turns by 0.002 per spin tick when accelerated and is drawn still otherwise.
    if (won && IMAGE_FAME_TROPHY_STARBURST && border) {
        Image* burst = IMAGE_FAME_TROPHY_STARBURST;
        int ix = x + 12;
        int iy = y + 12;
        int iw = bw - 24;
        int ih = border->GetHeight() - 24;
        g->PushState();
        g->ClipRect(ix, iy, iw, ih);
        float cx = ix + iw / 2.0f - burst->GetWidth() / 2.0f;
        float cy = iy + ih / 2.0f - burst->GetHeight() / 2.0f;
        PlixAppBase* app = mApp ? mApp->GetAppBase() : nullptr;
        if (app && app->Is3DAccelerated())
            g->DrawImageRotatedF(burst, cx, cy, mSpinTicks * 0.002);
        else
            g->DrawImage(burst, static_cast<int>(cx), static_cast<int>(cy));
        g->PopState();
    }
    // Three ways to draw: won with a picture on a shelf, the shaded shadow for an unwon trophy
    // that has a picture and a height, and otherwise the cutout for its shape. A won trophy
    // without a picture also falls through to the cutout.
    if (won && trophy->image) {
        DrawTrophyShelf(g, x, y, bw, border ? border->GetHeight() : 170);
        Image* image = trophy->image.get();
        const int ix = x + (bw - image->GetWidth()) / 2;
        const int iy = y + 115 - trophy->trophyHeight;
        // A picture no wider than the frame's inside, or no outline font to write with, is drawn
        // whole, caption included.
        if (image->GetWidth() <= bw - 2 * kSlotRim || !FONT_MEDIUM_OUTLINE) {
            g->DrawImage(image, ix, iy);
        } else {
            // The picture's caption is one line, wider than the slot: the
            // trophy alone, and its title written on the shelf's front in
            // the picture's letters, over as many lines as it takes.
            g->PushState();
            // The clip keeps only the trophy's own height and the inner width, cutting off the
            // picture's caption. The name is then written word-wrapped in white with a red outline
            // on the shelf front below.
            g->ClipRect(x + kSlotRim, iy, bw - 2 * kSlotRim, trophy->trophyHeight);
            g->DrawImage(image, ix, iy);
            g->PopState();
            FontLayerColorScope layers(FONT_MEDIUM_OUTLINE);
            FONT_MEDIUM_OUTLINE->SetLayerColor("Outline", Color(0xA01010));
            g->SetFont(FONT_MEDIUM_OUTLINE);
            g->SetColor(Color(0xFFFFFF));
            g->WriteWordWrapped(TRect<int>(x + kSlotRim + 2, y + kShelfFront + 2, bw - 2 * kSlotRim - 4, 0),
                                trophy->name, -1, 0);
        }
    } else if (trophy->image && trophy->trophyHeight > 0) {
        // Only the trophy itself: its caption below is written in the tiny
        // font. A tall trophy (or one with a tall flair) is made a little
        // smaller, so that it stands between the frame's rim and the caption.
        Image* image = trophy->image.get();
        // Only the trophy part of the picture is shown, never more than the image's height. It is
        // scaled down to fit 91 pixels. For example, a height of 120 gives scale 91 / 120 ≈ 0.758,
        // so a 100-pixel-wide picture draws 76 by 91, its bottom at 105.
        const int h = std::min(trophy->trophyHeight, image->GetHeight());
        const double scale = std::min(1.0, static_cast<double>(kShadowBottom - kShadowTop) / h);
        const int dw = static_cast<int>(image->GetWidth() * scale + 0.5);
        const int dh = static_cast<int>(h * scale + 0.5);
        const int ix = x + (bw - dw) / 2;
        const int iy = y + kShadowBottom - dh;
        g->PushState();
        // Colourizing multiplies the picture by kUnwonShade, darkening it and making it partly
        // see-through.
        g->SetColorizeImages(true);
        g->SetColor(kUnwonShade);
        if (scale < 1.0) {
            g->SetFastStretch(false);
            g->DrawImage(image, TRect<int>(ix, iy, dw, dh), TRect<int>(0, 0, image->GetWidth(), h));
        } else {
            // At full size the clip to the trophy's height drops the caption part of the picture
            // instead of scaling.
            g->ClipRect(ix, iy, image->GetWidth(), h);
            g->DrawImage(image, ix, iy);
        }
        g->SetColorizeImages(false);
        g->PopState();
    } else {
        Image* cutouts[7] = {IMAGE_FAME_TROPHY1_CUTOUT, IMAGE_FAME_TROPHY2_CUTOUT, IMAGE_FAME_TROPHY3_CUTOUT,
                             IMAGE_FAME_TROPHY4_CUTOUT, IMAGE_FAME_TROPHY5_CUTOUT, IMAGE_FAME_TROPHY6_CUTOUT,
                             IMAGE_FAME_TROPHY7_CUTOUT};
        // Shapes 1 to 7 pick a cutout, standing with its bottom 105 pixels down. Any other shape
        // draws nothing.
        Image* cutout = trophy->shape >= 1 && trophy->shape <= 7 ? cutouts[trophy->shape - 1] : nullptr;
        if (cutout)
            g->DrawImage(cutout, x + (bw - cutout->GetWidth()) / 2, y + 105 - cutout->GetHeight());
    }
    if (!won && FONT_TINY) {
        g->SetFont(FONT_TINY);
        g->SetColor(Color(0x900000));
        // Every unwon trophy has its name in the tiny dark red font below the shadow, from 109
        // pixels down and inset 16 on each side.
        g->WriteWordWrapped(TRect<int>(x + 16, y + 109, bw - 32, 0), trophy->name, 14, 0);
    }
}

int FameScreen::StatsItemHeight() const
{
    const ListWidget* labels = mStatsLists[0];
    if (!labels || !labels->mFont)
        return 0;
    // The list's item height when set, else its font's height. 0 (no list or font) makes the
    // drawing helpers below draw nothing.
    return labels->mItemHeight > 0 ? labels->mItemHeight : labels->mFont->GetHeight();
}

int FameScreen::StatsLineTop(int line) const
{
    const ListWidget* labels = mStatsLists[0];
    return labels->mY + 4 + static_cast<int>((line - labels->mPosition) * StatsItemHeight());
}

TRect<int> FameScreen::StatsBarArea(int line) const
{
    ListWidget* values = mStatsLists[1];
    const int itemHeight = StatsItemHeight();
    if (!values || itemHeight <= 0)
        return TRect<int>();
    // The bar starts 110 pixels into the value list, right of the values, and ends 12 short of its
    // right edge. It sits 3 pixels down and is 5 shorter than the line.
    const int y = StatsLineTop(line);
    // Right of the longest value ("1,234,567 (100%)").
    const int left = values->mX + kStatsBarLeft;
    const int right = values->mX + values->mWidth - 12;
    return TRect<int>(left, y + 3, right - left, itemHeight - 5);
}

void FameScreen::DrawStatsMarker(Graphics* g, int line, bool counted)
{
    ListWidget* labels = mStatsLists[0];
    const int itemHeight = StatsItemHeight();
    const int y = StatsLineTop(line);
    // A coin at the line's left end: gold with a dark rim once the player
    // has served it, an empty ring like the bar's empty track before, so
    // that a new player's page reads as coins still to earn.
    const int radius = std::max(2, (itemHeight - 2) / 2);
    const int cx = labels->mX + kStatsMarkerLeft + radius;
    const int cy = y + itemHeight / 2;
    auto disc = [&](int r, const Color& colour) {
        g->SetColor(colour);
        for (int dy = -r; dy <= r; ++dy) {
            // Each row of the disc is a span of half-width √(r² − dy²) rounded. With r = 7 the
            // middle row is 15 pixels wide and the top and bottom rows one pixel. The inner disc,
            // one smaller, leaves a one-pixel rim.
            const int half = static_cast<int>(std::sqrt(static_cast<double>(r * r - dy * dy)) + 0.5);
            g->FillRect(cx - half, cy + dy, 2 * half + 1, 1);
        }
    };
    disc(radius, Color(counted ? kStatsCoinRim : kStatsTrackRim));
    disc(radius - 1, Color(counted ? kStatsCoin : kStatsTrack));
    if (counted && radius >= 3) {
        // A glint at the upper left.
        g->SetColor(Color(kStatsBarLight));
        g->FillRect(cx - radius / 2, cy - radius / 2, 2, 1);
        g->FillRect(cx - radius / 2, cy - radius / 2 + 1, 1, 1);
    }
    // Dotted leaders from the coin to the label, as on a menu board.
    Font* font = labels->mFont;
    const std::string& text = labels->mLines[static_cast<size_t>(line)];
    // The labels are right-justified, so a label starts 4 pixels short of the list's right edge
    // less its width. The dots, 2 pixels wide every 4, run from 6 past the coin to 6 before that
    // start.
    const int labelLeft = labels->mX + labels->mWidth - 4 - (font ? font->StringWidth(text) : 0);
    const int dotY = y + itemHeight / 2 + 2;
    g->SetColor(Color(counted ? kStatsLeaderCounted : kStatsTrackRim));
    for (int x = cx + radius + 6; x + 1 < labelLeft - 6; x += 4)
        g->FillRect(x, dotY, 2, 1);
}

void FameScreen::DrawStatsTitles(Graphics* g)
{
    ListWidget* labels = mStatsLists[0];
    ListWidget* values = mStatsLists[1];
    Font* font = labels->mFont;
    const int itemHeight = StatsItemHeight();
    if (!font || !values || itemHeight <= 0)
        return;
    const int left = labels->mX;
    const int right = values->mX + values->mWidth;
    g->PushState();
    // Where the lists draw their lines.
    g->ClipRect(left, labels->mY + 4, right - left, labels->mHeight - 8);
    g->SetFont(font);
    // Walks from the first visible line and stops at the first line whose top is below the list.
    // It reads no further than the shorter of mStatsTitles and the label list.
    const int first = std::max(0, static_cast<int>(labels->mPosition));
    const int count = std::min(static_cast<int>(mStatsTitles.size()), labels->GetLineCount());
    for (int i = first; i < count; ++i) {
        const int y = StatsLineTop(i);
        if (y >= labels->mY + labels->mHeight)
            break;
        if (!mStatsTitles[static_cast<size_t>(i)]) {
            const double share = i < static_cast<int>(mStatsShares.size()) ? mStatsShares[static_cast<size_t>(i)] : -1;
            const TRect<int> area = StatsBarArea(i);
            // Lines with no share (−1), such as totals and blanks, get neither a coin nor a bar.
            if (share < 0 || area.mWidth <= 0)
                continue;
            DrawStatsMarker(g, i, share > 0);
            // Every counted line has its bar's track, so that the bars read
            // as one scale down the page: a sunken groove with rounded ends.
            g->SetColor(Color(kStatsTrackRim));
            g->FillRect(area.mX + 1, area.mY, area.mWidth - 2, area.mHeight);
            g->FillRect(area.mX, area.mY + 1, area.mWidth, area.mHeight - 2);
            g->SetColor(Color(kStatsTrack));
            g->FillRect(area.mX + 1, area.mY + 1, area.mWidth - 2, area.mHeight - 2);
            if (area.mHeight >= 6) {
                g->SetColor(Color(kStatsTrackShade));
                g->FillRect(area.mX + 1, area.mY + 1, area.mWidth - 2, 1);
            }
            // A share of 0 keeps just the empty track and the ringed coin.
            if (share == 0)
                continue;
            // A mustard bar with a dark rim, as long as the line's share.
            const int length = std::max(3, static_cast<int>(area.mWidth * std::min(share, 1.0) + 0.5));
            g->SetColor(Color(0x3B2A20));
            g->FillRect(area.mX, area.mY, length, area.mHeight);
            g->SetColor(Color(0xF2B632));
            g->FillRect(area.mX + 1, area.mY + 1, length - 2, area.mHeight - 2);
            // Lit from above: a light top row, a deeper bottom one.
            if (area.mHeight >= 6 && length >= 4) {
                g->SetColor(Color(kStatsBarLight));
                g->FillRect(area.mX + 1, area.mY + 1, length - 2, 1);
                g->SetColor(Color(kStatsBarShade));
                g->FillRect(area.mX + 1, area.mY + area.mHeight - 2, length - 2, 1);
            }
            continue;
        }
        // A title ribbon spans both lists at the line's full height, in red for the page's title
        // and teal for the others. The label is drawn again, centred over the whole width in
        // white.
        const bool pageTitle = mStatsTitles[static_cast<size_t>(i)] == 2;
        const int band = pageTitle ? kStatsPageTitleBand : kStatsTitleBand;
        g->SetColor(Color(band));
        g->FillRect(left, y, right - left, itemHeight);
        // A ribbon: a lighter top edge, and on the page's title a mustard
        // line above and below.
        g->SetColor(Color(pageTitle ? 0xF2B632 : kStatsTitleBandLight));
        g->FillRect(left, y, right - left, 1);
        if (pageTitle)
            g->FillRect(left, y + itemHeight - 2, right - left, 1);
        g->SetColor(Color(0x3B2A20));
        g->FillRect(left, y + itemHeight - 1, right - left, 1);
        g->SetColor(Color(255, 255, 255));
        const std::string& text = labels->mLines[static_cast<size_t>(i)];
        const int x = left + (right - left - font->StringWidth(text)) / 2;
        // Vertically centred in the line: half the spare height, plus the ascent to reach the
        // baseline.
        g->DrawString(text, x, y + (itemHeight - font->GetHeight()) / 2 + font->GetAscent());
    }
    g->PopState();
}

void FameScreen::DrawOverlay(Graphics* g)
{
    // Draws only on the statistics page with its lists present. The ribbons and bars go first,
    // then the skin's inner window frame on top of them.
    if (mPage != PAGE_STATS || !mStatsLists[0])
        return;
    DrawStatsTitles(g);
    DialogSkin* skin = DialogSkin::mDefSkin.get();
    Image* frame = skin ? skin->mInnerWindowImage.Get() : nullptr;
    if (!frame)
        return;
    TRect<int> r(mStatsLists[0]->mX, mStatsLists[0]->mY, mStatsLists[0]->mWidth, mStatsLists[0]->mHeight);
    // A visible scrollbar is taken into the frame, so the frame surrounds both lists and the bar.
    // Otherwise it covers only the label list's width.
    if (mStatsScrollbar && mStatsScrollbar->mVisible)
        r.mWidth = mStatsScrollbar->mX + mStatsScrollbar->mWidth - r.mX;
    // The skin's offsets, as the list dialog applies them (negative left and
    // top move the frame out).
    const Insets& in = skin->mInnerWindowInsets;
    r = TRect<int>(r.mX + in.mLeft, r.mY + in.mTop, r.mWidth + in.mRight - in.mLeft, r.mHeight + in.mBottom - in.mTop);
    g->DrawImageBox(r, frame);
}

} // namespace Plix
