// The hall of fame: under a flickering title sign five pages: the player's
// trophies, the story, challenge and relax high-score tables and a long list
// of statistics from the current profile. The small menu button leads back
// to the main menu.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/RefCount.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/ListListener.h"
#include "framework/widgets/Widget.h"
#include "game/effects/Flicker.h"

namespace Plix {

class ButtonWidget;
class DialogButton;
class FlipwickProfile;
class HighScoreList;
class HighScoreMgr;
class ListWidget;
class ScreenServices;
class ScrollbarWidget;
class SoundMgr;
class TrophyInfo;
class TrophyMgr;

// Bit i shows trophy slot i as won (debug).
extern int gDebugTrophies;

// One group of the statistics page: its name and its counts.
class StatsGroup : public RefCount {
public:
    struct StatPair {
        std::string mName;
        int mCount;
    };
    std::string mName;
    std::vector<StatPair> mStats;

    explicit StatsGroup(const std::string& name) : mName(name) {}
    void AddStat(const std::string& name, int count) { mStats.push_back({name, count}); }

    // Groups by name without regard to case.
    struct StatsGroupPred {
        bool operator()(const SmartPtr<StatsGroup>& a, const SmartPtr<StatsGroup>& b) const;
    };
};

// The items served of every name in the string entry's parameter (names
// separated by ","), summed; 0 for an empty parameter.
int GetItemsServed(FlipwickProfile* profile, int strId, const std::string& param);
// The count a statistics entry shows: its "type" read as an item name, or
// after "@" as a sum ("cups", "frypacks", "bowls"; any other word 0); then
// less its "minus" items and plus its "plus" items.
int GetStatsCount(FlipwickProfile* profile, int strId, const std::string& type);

// One line of the statistics page: label, value, whether it is written in
// black like a header, and the length of the bar drawn beside the value as a
// share of the largest (items: the group's most served; services: all of
// that customer's), -1 for none.
struct StatsLine {
    std::string mLabel;
    std::string mValue;
    bool mForce;
    double mShare = -1;
};
// Every line of the statistics page for the profile: the title, the groups
// of item counts sorted by name (each sorted by count), the forced line, and
// the service shares of every customer and of all together.
std::vector<StatsLine> CollectStatsLines(FlipwickProfile* profile);

class FameScreen : public Widget, public ButtonListener, public ListListener {
public:
    enum { PAGE_TROPHIES = 0, PAGE_STORY = 1, PAGE_CHALLENGE = 2, PAGE_RELAX = 3, PAGE_STATS = 4 };
    enum { ID_MENU = 5, ID_DINER_FIRST = 100, ID_NEXT_TROPHIES = 200, ID_PREV_TROPHIES = 201, ID_TROPHY_FIRST = 1000 };
    enum { NUM_COLS = 4, NUM_ROWS = 10, NUM_SLOTS = 8 };
    // The statistics: a line whose count is 0 (label and value) steps back
    // in a quiet brown (still dark enough to read on either stripe), so that
    // the counts a player has made stand out.
    static constexpr int kStatsQuietColor = 0x6E5E50;

    ScreenServices* mApp; // not owned
    std::unique_ptr<SoundMgr> mSoundMgr;
    HighScoreMgr* mHighScoreMgr; // not owned
    TrophyMgr* mTrophyMgr;       // not owned
    FlipwickProfile* mProfile;   // not owned
    Flicker mFlickers[3];
    int mSpinTicks;
    std::unique_ptr<ButtonWidget> mMenuButton;
    std::unique_ptr<ButtonWidget> mTabButtons[4]; // pages 0, 1, 2, 4
    // Children made by the page (deleted with the page).
    DialogButton* mPrevArrow;
    DialogButton* mNextArrow;
    ListWidget* mStatsLists[2];
    ScrollbarWidget* mStatsScrollbar;
    // Per statistics line: 1 for a section's title (drawn on a band across
    // both lists), 2 for the page's own title, 0 otherwise.
    std::vector<char> mStatsTitles;
    std::vector<double> mStatsShares; // per line: its bar's share, -1 for none
    ButtonWidget* mTrophyButtons[NUM_SLOTS];
    std::vector<Widget*> mPageWidgets; // owned
    std::string mHoverText;
    std::string mDefaultText;
    SmartPtr<TrophyInfo> mTrophies[NUM_SLOTS];
    std::string mTitle;
    int mRowStep;
    int mColJustify[NUM_COLS];
    int mColLeft[NUM_COLS];
    int mColCentre[NUM_COLS];
    int mColRight[NUM_COLS];
    std::string mColHeaders[NUM_COLS];
    std::string mCells[NUM_ROWS][NUM_COLS];
    bool mRowMarked[NUM_ROWS];
    int mRowMedal[NUM_ROWS];
    int mMedalColumn;
    bool mGroupLoaded;

    static int mPage;
    static int mTrophyPage;
    static int mChallengePage;
    static double mStatsScrollPos;

    explicit FameScreen(ScreenServices* app);
    ~FameScreen() override;
    FameScreen(const FameScreen&) = delete;
    FameScreen& operator=(const FameScreen&) = delete;

    void Update() override;
    void Draw(Graphics* g) override;
    void DrawOverlay(Graphics* g) override;
    void KeyChar(char key) override;
    void AddedToManager(WidgetManager* manager) override;
    void RemovedFromManager(WidgetManager* manager) override;
    void ButtonPress(int id) override;
    void ButtonDepress(int id) override;
    void ButtonMouseEnter(int id) override;
    void ButtonMouseLeave(int id) override;

    void SetPage(int page, bool force);
    void InitColumns();
    void InitMenuAndTabButtons();
    void InitTrophy(bool create);
    void SetTrophyPage(int page);
    void InitStory();
    void InitChallenge(bool create);
    void InitRelax();
    void InitStats();
    void AddStatsLine(const std::string& label, const std::string& value, bool force = false, double share = -1);
    static TPoint<int> GetTabPos(int page);
    void DrawColumns(Graphics* g);
    // The score tables' card (round title, headers and rows) and the band
    // of one row on it.
    TRect<int> TableCard() const;
    TRect<int> TableRowBand(int row) const;
    // The plate under the trophy page's counter, between the arrows.
    TRect<int> PagerPlate() const;
    void DrawTrophy(Graphics* g);
    // The statistics' section titles and share bars, over the lines the
    // lists drew for them.
    void DrawStatsTitles(Graphics* g);
    // The coin and leaders at the left of a counted line.
    void DrawStatsMarker(Graphics* g, int line, bool counted);
    // Where the share bar of a statistics line stands, in the value list's
    // free space (screen coordinates).
    TRect<int> StatsBarArea(int line) const;
    // The statistics lists' line height, and where a line's top is drawn as
    // the lists are scrolled now.
    int StatsItemHeight() const;
    int StatsLineTop(int line) const;
    void DrawTrophyInfo(Graphics* g, TrophyInfo* trophy, int x, int y, bool over, int slot);
    bool IsTrophyWon(int slot) const;

private:
    void ClearPageWidgets();
    void AddPageWidget(Widget* widget);
    void ClearCells();
    // Columns 1-3 of a score table: headers by string id, centred at 380,
    // 520, 665, values right-aligned to the given x.
    void SetScoreColumns(const std::array<int, 3>& headers, const std::array<int, 3>& rights);
    void FillScoreRows(HighScoreList* list, int page);
    void DrawTableCard(Graphics* g);
    // A mustard frame round the button of the restaurant shown.
    void DrawChosenDiner(Graphics* g);
};

} // namespace Plix
