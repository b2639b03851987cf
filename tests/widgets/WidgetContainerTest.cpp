// The widget tree's child list (z-order bands and reordering), the update
// traversal (once per frame, safe against removal and reordering during an
// update, flag sets through nested containers), dirty marking with overlap
// propagation among the top-level widgets, the draw traversal and the hit test.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "support/WidgetTestKit.h"
#include "framework/widgets/WidgetManager.h"

using namespace Plix;
using PlixTest::LogWidget;
using PlixTest::LogWith;
using PlixTest::WidgetLog;

namespace {

// Collects the mName of each child in the order mWidgets keeps them, which the expectations below
// read as bottom to top. The cast assumes every child is a LogWidget.
std::vector<std::string> Names(WidgetContainer& c)
{
    std::vector<std::string> names;
    for (Widget* w : c.mWidgets)
        names.push_back(static_cast<LogWidget*>(w)->mName);
    return names;
}

// Each test gets one 800x600 manager, one shared log and the widgets built by Make. The manager
// never owns those widgets; they live in owned.
class WidgetContainerTest : public ::testing::Test {
protected:
    WidgetLog log;
    WidgetManager wm{nullptr};
    std::vector<std::unique_ptr<LogWidget>> owned;

    void SetUp() override { wm.Resize(TRect<int>(0, 0, 800, 600), TRect<int>(0, 0, 800, 600)); }
    // Widgets must leave the manager before owned deletes them. Removing without deleting (first
    // argument false) and recursively (second argument true) keeps owned the only owner. Clearing
    // owned first would leave the manager holding freed pointers.
    void TearDown() override
    {
        wm.RemoveAllWidgets(false, true);
        owned.clear();
    }

    // Builds a LogWidget that writes to the shared log, with the given z-order and rectangle. It
    // is not yet a child of anything.
    LogWidget* Make(const std::string& name, int z = 0, int x = 0, int y = 0, int w = 10, int h = 10)
    {
        owned.emplace_back(new LogWidget(name, &log, x, y, w, h));
        owned.back()->mZOrder = z;
        return owned.back().get();
    }
};

// ---- Child list ----

TEST_F(WidgetContainerTest, AddingPlacesEachWidgetAtTheTopOfItsBand)
{
    // The manager is used through its WidgetContainer base, so only the child-list behaviour is
    // exercised.
    WidgetContainer& c = wm;
    // Trace: a(0), b(5), c(0), d(5), e(3). Band 0 gets a then c, band 3 gets e, band 5 gets b then
    // d. So each new widget goes after the last child with the same z and before any higher band:
    // a, c, e, b, d.
    for (auto z : {std::make_pair("a", 0), std::make_pair("b", 5), std::make_pair("c", 0), std::make_pair("d", 5),
                   std::make_pair("e", 3)})
        c.AddWidget(Make(z.first, z.second));
    EXPECT_EQ(Names(c), std::vector<std::string>({"a", "c", "e", "b", "d"}));
    // Adding a widget that is already a child neither duplicates it nor moves it.
    c.AddWidget(c.mWidgets.front()); // already a child: nothing
    EXPECT_EQ(Names(c), std::vector<std::string>({"a", "c", "e", "b", "d"}));
}

TEST_F(WidgetContainerTest, ReorderingKeepsTheBands)
{
    // Example: zs {0, 0, 5} makes a and b band 0 and c band 5. BringToFront(a) can only lift a to
    // the top of band 0, which gives b, a, c.
    struct Case {
        const char* what;
        std::vector<int> zs; // children a, b, c, ... with these z-orders, added in order
        const char* op;
        const char* widget;
        const char* ref; // null: the op takes no reference; "x": a widget that is not a child
        std::vector<std::string> expected;
    } cases[] = {
        {"back of the last of band 0", {0, 0, 5}, "back", "b", nullptr, {"b", "a", "c"}},
        {"front never above a higher band", {0, 0, 5}, "front", "a", nullptr, {"b", "a", "c"}},
        {"front within the band", {0, 0, 0}, "front", "a", nullptr, {"b", "c", "a"}},
        {"in front of a sibling of its band", {0, 0, 0}, "infront", "c", "a", {"a", "c", "b"}},
        {"in front of a higher band stays in its own", {0, 5, 5}, "infront", "a", "b", {"a", "b", "c"}},
        {"behind a sibling of its band", {0, 0, 0}, "behind", "c", "b", {"a", "c", "b"}},
        {"behind a higher band ends at the top of its own", {0, 0, 5}, "behind", "a", "c", {"b", "a", "c"}},
        {"a reference that is no child acts like front", {0, 0, 0}, "behind", "a", "x", {"b", "c", "a"}},
        {"in front of no child acts like front", {0, 0, 0}, "infront", "a", "x", {"b", "c", "a"}},
        {"a widget that is no child: nothing", {0, 0, 0}, "front", "x", nullptr, {"a", "b", "c"}},
    };
    // Each case builds its own manager so one case's reordering never shows in the next.
    for (const Case& k : cases) {
        WidgetManager m(nullptr);
        std::vector<std::unique_ptr<LogWidget>> kids;
        std::string name = "a";
        for (int z : k.zs) {
            kids.emplace_back(new LogWidget(name, nullptr));
            kids.back()->mZOrder = z;
            m.AddWidget(kids.back().get());
            // Bumps the first letter, so the children are named a, b, c in order.
            ++name[0];
        }
        // Never added to m; it stands for "x", the widget that is not a child.
        LogWidget outsider("x", nullptr);
        auto find = [&](const char* n) -> Widget* {
            if (std::string(n) == "x")
                return &outsider;
            // Maps a letter to its index in kids, e.g. "c" gives 2.
            return kids[static_cast<size_t>(n[0] - 'a')].get();
        };
        Widget* w = find(k.widget);
        const std::string op = k.op;
        if (op == "front")
            m.BringToFront(w);
        else if (op == "back")
            m.BringToBack(w);
        else if (op == "infront")
            m.PutInfront(w, find(k.ref));
        else
            m.PutBehind(w, find(k.ref));
        EXPECT_EQ(Names(m), k.expected) << k.what;
        // kids is destroyed before m, so m must drop its pointers to them first.
        m.RemoveAllWidgets();
    }
}

TEST_F(WidgetContainerTest, RemoveAllDeletesOnlyWhenAskedAndRecursesOnlyWhenAsked)
{
    int deleted = 0;
    // Counts destructor runs in the shared counter, so deleted tells how many widgets
    // RemoveAllWidgets actually deleted.
    struct Counted : public LogWidget {
        int* mCount;
        Counted(int* count) : LogWidget("n", nullptr), mCount(count) {}
        ~Counted() override { ++*mCount; }
    };
    Counted* parent = new Counted(&deleted);
    Counted* child = new Counted(&deleted);
    parent->AddWidget(child);
    wm.AddWidget(parent);
    // Neither deletes nor recurses: the manager's list empties and nothing is destroyed.
    wm.RemoveAllWidgets(false, false);
    EXPECT_TRUE(wm.mWidgets.empty());
    EXPECT_EQ(deleted, 0);
    EXPECT_TRUE(parent->HasWidget(child)) << "not recursive: the child stays inside";
    EXPECT_EQ(child->mWidgetManager, nullptr) << "but it left the manager with its parent";

    wm.AddWidget(parent);
    // With delete and recurse both set, the destructors of both parent and child run, so the count
    // reaches 2.
    wm.RemoveAllWidgets(true, true);
    EXPECT_EQ(deleted, 2);
}

// ---- Update traversal ----

TEST_F(WidgetContainerTest, AWidgetUpdatesOncePerFrameWhateverItsSiblingsDo)
{
    LogWidget* a = Make("a");
    LogWidget* b = Make("b");
    LogWidget* c = Make("c");
    LogWidget* d = Make("d");
    for (LogWidget* w : {a, b, c, d})
        wm.AddWidget(w);

    // b removes itself, c moves a to the front (a would be met twice).
    b->mOnUpdate = [&] { wm.RemoveWidget(b); };
    c->mOnUpdate = [&] { wm.BringToFront(a); };
    wm.UpdateFrame();
    EXPECT_EQ(LogWith(log, ""), WidgetLog({"a update", "b update", "c update", "d update"}));
    EXPECT_EQ(Names(wm), std::vector<std::string>({"c", "d", "a"}));

    // d removes its lower sibling c and itself; a new widget added above is
    // visited in the same frame.
    log.clear();
    // Clears the first frame's actions so they don't repeat in the second frame.
    b->mOnUpdate = nullptr;
    c->mOnUpdate = nullptr;
    LogWidget* e = Make("e");
    // d removes c, which lies below it and was already updated, then removes itself and appends e.
    // The order is then a, e, and the traversal must go on to e in this same frame.
    d->mOnUpdate = [&] {
        wm.RemoveWidget(c);
        wm.RemoveWidget(d);
        wm.AddWidget(e);
    };
    wm.UpdateFrame();
    EXPECT_EQ(log, WidgetLog({"c update", "d update", "a update", "e update"}));
    // Two UpdateFrame calls so far give a count of 2.
    EXPECT_EQ(wm.mUpdateCnt, 2);
}

TEST_F(WidgetContainerTest, UpdateFlagsFollowTheFlagsModsOfNestedContainers)
{
    LogWidget* outer = Make("outer");
    LogWidget* inner = Make("inner");
    LogWidget* deep = Make("deep");
    LogWidget* back = Make("back");
    outer->AddWidget(inner);
    inner->AddWidget(deep);
    wm.AddWidget(outer);
    // back joins outer after outer is already in the manager.
    outer->AddWidget(back);

    struct Case {
        // From the cases: the first member of a FlagsMod adds flags, the second removes them, and
        // a container's mod applies to its whole subtree. A child's own mod can add back what an
        // ancestor removed, as inner does in the third case.
        FlagsMod outerMod, innerMod, deepMod;
        WidgetLog updated;
    } cases[] = {
        {{}, {}, {}, {"outer update", "inner update", "deep update", "back update"}},
        {{0, WF_UPDATE}, {}, {}, {}},
        {{0, WF_UPDATE}, {WF_UPDATE, 0}, {}, {"inner update", "deep update"}},
        {{0, WF_UPDATE}, {}, {WF_UPDATE, 0}, {"deep update"}},
        // Removal wins over addition in one FlagsMod.
        {{}, {WF_UPDATE, WF_UPDATE}, {}, {"outer update", "back update"}},
        {{}, {0, WF_UPDATE}, {WF_UPDATE, 0}, {"outer update", "deep update", "back update"}},
    };
    // All cases share one tree; each sets all three mods, so nothing carries over between cases.
    for (const Case& k : cases) {
        outer->mWidgetFlagsMod = k.outerMod;
        inner->mWidgetFlagsMod = k.innerMod;
        deep->mWidgetFlagsMod = k.deepMod;
        log.clear();
        wm.UpdateFrame();
        EXPECT_EQ(log, k.updated);
    }
}

TEST_F(WidgetContainerTest, MarkDirtyFlagMarksEveryFrameAndInvisibleWidgetsStillUpdate)
{
    LogWidget* w = Make("w");
    wm.AddWidget(w);
    w->SetVisible(false);
    // Cleared so that the assertion sees only the dirty mark made during this frame's update.
    w->mDirty = false;
    w->mWidgetFlagsMod = FlagsMod(WF_MARK_DIRTY, 0);
    log.clear();
    wm.UpdateFrame();
    EXPECT_EQ(log, WidgetLog({"w update"}));
    EXPECT_TRUE(w->mDirty);
}

TEST_F(WidgetContainerTest, AThrowingUpdateLeavesTheFlagRecordAsItWas)
{
    LogWidget* w = Make("w");
    // Both adds and removes a flag, so an exception mid-update could leave the changed flag set in
    // the record.
    w->mWidgetFlagsMod = FlagsMod(WF_MARK_DIRTY, WF_DRAW);
    w->mOnUpdate = [] { throw std::runtime_error("boom"); };
    wm.AddWidget(w);
    ModalFlags flags;
    wm.InitModalFlags(&flags);
    ++wm.mUpdateCnt;
    // UpdateAll is called directly with the test's own ModalFlags, so the record can still be read
    // after the exception escapes.
    EXPECT_THROW(wm.UpdateAll(&flags), std::runtime_error);
    EXPECT_EQ(flags.mOverFlags, 61);
    EXPECT_EQ(flags.mUnderFlags, 61);
    // The loop position was given back: the next frame updates normally.
    w->mOnUpdate = nullptr;
    log.clear();
    wm.UpdateFrame();
    EXPECT_EQ(log, WidgetLog({"w update"}));
}

TEST_F(WidgetContainerTest, ANestedFrameInsideAnUpdateDoesNotDerailTheOuterLoop)
{
    // A widget running a nested main-loop step from its update (as a dialog
    // waiting for its result does) and removing a sibling inside it.
    LogWidget* a = Make("a");
    LogWidget* b = Make("b");
    LogWidget* c = Make("c");
    for (LogWidget* w : {a, b, c})
        wm.AddWidget(w);
    // Guards against recursion: inside the nested frame, b's update returns at once.
    bool nested = false;
    b->mOnUpdate = [&] {
        if (nested)
            return;
        nested = true;
        // The nested frame logs a, b (returning early) and c. After it, b removes itself, and the
        // outer loop must not visit c a second time.
        wm.UpdateFrame();
        wm.RemoveWidget(b);
    };
    wm.UpdateFrame();
    // The nested frame is the newer one: c updated in it and not again after it.
    EXPECT_EQ(log, WidgetLog({"a update", "b update", "a update", "b update", "c update"}));
    log.clear();
    wm.UpdateFrame();
    // b is gone, so the next frame is only a and c.
    EXPECT_EQ(log, WidgetLog({"a update", "c update"}));
}

// ---- Dirty marking ----

TEST_F(WidgetContainerTest, DirtyMarkingSpreadsUpToOverlappingWidgetsAbove)
{
    // bottom spans 0..100 on both axes and over spans 50..150. apart starts at x 100, exactly
    // where bottom ends. chained spans 140..160, inside over's range but past bottom's.
    LogWidget* bottom = Make("bottom", 0, 0, 0, 100, 100);
    LogWidget* over = Make("over", 0, 50, 50, 100, 100);       // overlaps bottom
    LogWidget* apart = Make("apart", 0, 100, 0, 50, 50);       // touches bottom only
    LogWidget* chained = Make("chained", 0, 140, 140, 20, 20); // overlaps over only
    for (LogWidget* w : {bottom, over, apart, chained})
        wm.AddWidget(w);
    // Clears every flag so that only MarkDirty's effects are seen.
    for (Widget* w : wm.mWidgets)
        w->mDirty = false;
    wm.mDirty = false;

    bottom->MarkDirty();
    EXPECT_TRUE(bottom->mDirty);
    EXPECT_TRUE(over->mDirty);
    EXPECT_FALSE(apart->mDirty) << "touching edges do not overlap";
    EXPECT_TRUE(chained->mDirty) << "the rule repeats for each widget marked";
    EXPECT_TRUE(wm.mDirty);

    // Marking an already dirty widget changes nothing, not even its parent.
    wm.mDirty = false;
    // over is already dirty, so MarkDirty has nothing to spread: neither the manager nor chained
    // gets marked.
    over->mDirty = true;
    chained->mDirty = false;
    over->MarkDirty();
    EXPECT_FALSE(wm.mDirty);
    EXPECT_FALSE(chained->mDirty);
}

TEST_F(WidgetContainerTest, AnAlphaWidgetRedrawsWhatLiesUnderItDownToTheFirstCoveringOpaqueWidget)
{
    // alpha spans 100..160. seeThrough (90..140) overlaps it, and cover (0..300) wholly contains
    // it.
    LogWidget* floor = Make("floor", 0, 0, 0, 800, 600);
    LogWidget* cover = Make("cover", 0, 0, 0, 300, 300); // opaque, covers the alpha widget's area
    LogWidget* seeThrough = Make("seeThrough", 0, 90, 90, 50, 50);
    seeThrough->mHasTransparencies = true; // never counts as covering
    LogWidget* alpha = Make("alpha", 0, 100, 100, 60, 60);
    alpha->mHasAlpha = true;
    for (LogWidget* w : {floor, cover, seeThrough, alpha})
        wm.AddWidget(w);
    for (Widget* w : wm.mWidgets)
        w->mDirty = false;

    // The walk goes down from alpha. seeThrough is marked and passed over because it has
    // transparencies; cover is marked and ends the walk, so floor stays clean.
    alpha->MarkDirty();
    EXPECT_TRUE(alpha->mDirty);
    EXPECT_TRUE(seeThrough->mDirty);
    EXPECT_TRUE(cover->mDirty);
    EXPECT_FALSE(floor->mDirty) << "the walk down ends at the covering widget";

    // Without the cover, the walk goes on to the floor.
    cover->SetVisible(false);
    for (Widget* w : wm.mWidgets)
        w->mDirty = false;
    alpha->MarkDirty();
    EXPECT_TRUE(floor->mDirty);
}

TEST_F(WidgetContainerTest, ANestedWidgetMarksItsTopLevelAncestorAndTheOverlapsOfThat)
{
    // child covers 10..30 inside screen, while above covers 300..350. So above overlaps screen but
    // not the child's area.
    LogWidget* screen = Make("screen", 0, 0, 0, 400, 400);
    LogWidget* child = Make("child", 0, 10, 10, 20, 20);
    LogWidget* above = Make("above", 0, 300, 300, 50, 50); // overlaps the screen, not the child
    screen->AddWidget(child);
    wm.AddWidget(screen);
    wm.AddWidget(above);
    for (Widget* w : {static_cast<Widget*>(screen), static_cast<Widget*>(child), static_cast<Widget*>(above)})
        w->mDirty = false;
    child->MarkDirty();
    EXPECT_TRUE(child->mDirty);
    EXPECT_TRUE(screen->mDirty);
    EXPECT_TRUE(above->mDirty) << "overlaps are those of the top-level widget";
}

TEST_F(WidgetContainerTest, HidingMovingAndRemovingRedrawWhatWasUnder)
{
    LogWidget* floor = Make("floor", 0, 0, 0, 800, 600);
    LogWidget* w = Make("w", 0, 10, 10, 50, 50);
    wm.AddWidget(floor);
    wm.AddWidget(w);
    auto clean = [&] {
        floor->mDirty = false;
        w->mDirty = false;
    };
    clean();
    w->SetVisible(false);
    EXPECT_TRUE(floor->mDirty);
    clean();
    // Visibility does not change, so nothing below is marked.
    w->SetVisible(false); // unchanged: nothing
    EXPECT_FALSE(floor->mDirty);
    w->SetVisible(true);
    clean();
    // Same rectangle as before, so neither widget is marked.
    w->Resize(10, 10, 50, 50); // unchanged: nothing
    EXPECT_FALSE(floor->mDirty);
    EXPECT_FALSE(w->mDirty);
    // A real move marks both the widget itself and what it used to cover.
    w->Move(400, 300);
    EXPECT_TRUE(floor->mDirty);
    EXPECT_TRUE(w->mDirty);
    clean();
    wm.RemoveWidget(w);
    EXPECT_TRUE(floor->mDirty);
}

// ---- Draw traversal ----

TEST_F(WidgetContainerTest, DrawingGoesParentFirstChildrenBottomToTopInTheirOwnCoordinates)
{
    // A 100x100 target the manager draws into once it is set as mImage.
    MemoryImage image;
    image.Create(100, 100);
    // parent covers 10..70. low sits at parent (5,5), i.e. 15..35 on the image. high at (15,15)
    // reaches 25..75, past the parent's edge at 70.
    LogWidget* parent = Make("parent", 0, 10, 10, 60, 60);
    LogWidget* low = Make("low", 0, 5, 5, 20, 20);
    LogWidget* high = Make("high", 0, 15, 15, 50, 50); // reaches past the parent's right edge
    LogWidget* hidden = Make("hidden", 0, 0, 0, 5, 5);
    parent->AddWidget(low);
    parent->AddWidget(high);
    parent->AddWidget(hidden);
    hidden->SetVisible(false);
    wm.AddWidget(parent);
    auto fill = [](Color c) {
        return [c](Graphics* g) {
            g->SetColor(c);
            g->FillRect(0, 0, 1000, 1000); // clipped to the widget
        };
    };
    parent->mOnDraw = fill(Color(255, 0, 0));
    low->mOnDraw = fill(Color(0, 255, 0));
    high->mOnDraw = fill(Color(0, 0, 255));
    // Marked dirty so the test can show that a hidden child is neither drawn nor cleaned.
    hidden->mDirty = true;
    wm.mImage = &image;
    log.clear();
    EXPECT_TRUE(wm.DrawScreen());
    EXPECT_EQ(LogWith(log, ""), WidgetLog({"parent draw", "low draw", "high draw"}));
    EXPECT_TRUE(hidden->mDirty) << "an invisible child keeps its dirty flag";
    EXPECT_FALSE(low->mDirty);
    uint32_t* px = image.GetBits();
    // Rows are 100 pixels wide; the mask drops the top byte, leaving 0xRRGGBB.
    auto at = [&](int x, int y) { return px[y * 100 + x] & 0xFFFFFFu; };
    // Inside the parent but before both children, which start at 15.
    EXPECT_EQ(at(12, 12), 0xFF0000u);
    // Inside low (15..35) but before high, which starts at 25.
    EXPECT_EQ(at(16, 16), 0x00FF00u);
    EXPECT_EQ(at(30, 30), 0x0000FFu) << "the upper child covers the lower one";
    // The last pixel of the parent, which high also covers.
    EXPECT_EQ(at(69, 69), 0x0000FFu);
    // Inside high's 25..75 range but outside the parent's 10..70, so nothing was drawn there.
    EXPECT_EQ(at(70, 70), 0u) << "the parent clips its children";

    // A parent that does not draw its children, and WF_DRAW removed.
    parent->mDrawChildren = false;
    parent->MarkDirty();
    log.clear();
    wm.DrawScreen();
    EXPECT_EQ(log, WidgetLog({"parent draw"}));
    parent->mDrawChildren = true;
    // The parent takes WF_DRAW away from its subtree and low adds it back, so only low draws.
    parent->mWidgetFlagsMod = FlagsMod(0, WF_DRAW);
    low->mWidgetFlagsMod = FlagsMod(WF_DRAW, 0);
    parent->MarkDirty();
    log.clear();
    wm.DrawScreen();
    EXPECT_EQ(log, WidgetLog({"low draw"}));
}

// ---- Hit test ----

TEST_F(WidgetContainerTest, HitTestFindsTheDeepestTopmostWidgetInItsOwnCoordinates)
{
    // Screen coordinates: panel covers 100..300 by 50..150. button covers 110..140 by 60..80.
    // holed covers 150..180 by 60..80. inset covers 200..240 by 60..100.
    LogWidget* screen = Make("screen", 0, 0, 0, 400, 300);
    LogWidget* panel = Make("panel", 0, 100, 50, 200, 100);
    LogWidget* button = Make("button", 0, 10, 10, 30, 20);
    LogWidget* holed = Make("holed", 0, 50, 10, 30, 20);
    LogWidget* inset = Make("inset", 0, 100, 10, 40, 40);
    // From the cases below: 5 is left, 6 is top, 7 is right and 8 is bottom. The first point
    // inside is (205, 66) and the last is (232, 91).
    inset->mMouseInsets = Insets(5, 6, 7, 8);
    panel->AddWidget(button);
    panel->AddWidget(holed);
    panel->AddWidget(inset);
    screen->AddWidget(panel);
    wm.AddWidget(screen);
    // holed's area lets points through, so (160, 65) lands on the panel beneath it.
    holed->mPointVisible = false;

    struct Case {
        int x, y;
        const char* hit;
        int wx, wy;
    } cases[] = {
        {115, 65, "button", 5, 5},   {110, 60, "button", 0, 0},  // left and top edges inside
        {140, 60, "panel", 40, 10},                              // right edge outside
        {139, 79, "button", 29, 19}, {160, 65, "panel", 60, 15}, // a hole passes the point to what lies below
        {205, 66, "inset", 5, 6},                                // first point inside the insets
        {204, 66, "panel", 104, 16},                             // inside the rectangle, outside the insets
        {232, 91, "inset", 32, 31},                              // last point inside (40 - 7 - 1, 40 - 8 - 1)
        {233, 91, "panel", 133, 41}, {5, 5, "screen", 5, 5},     {500, 5, nullptr, -1, -1},
    };
    for (const Case& k : cases) {
        // Starting at -1 shows the outputs are left untouched on a miss, as in the (500, 5) case
        // outside the 400-wide screen.
        int wx = -1;
        int wy = -1;
        Widget* w = wm.GetWidgetAt(k.x, k.y, &wx, &wy);
        std::string got = w ? static_cast<LogWidget*>(w)->mName : "none";
        EXPECT_EQ(got, k.hit ? k.hit : "none") << k.x << "," << k.y;
        EXPECT_EQ(wx, k.wx) << k.x << "," << k.y;
        EXPECT_EQ(wy, k.wy) << k.x << "," << k.y;
    }

    // Children that cannot be hit: the panel itself still can.
    panel->mMouseChildren = false;
    EXPECT_EQ(wm.GetWidgetAt(115, 65, nullptr, nullptr), panel);
    panel->mMouseChildren = true;
    // A widget that cannot be hit itself passes the point on; its children still take it.
    panel->mMouseVisible = false;
    EXPECT_EQ(wm.GetWidgetAt(160, 65, nullptr, nullptr), screen);
    EXPECT_EQ(wm.GetWidgetAt(115, 65, nullptr, nullptr), button);
    panel->mMouseVisible = true;
    // No mouse for a subtree; a disabled widget counts as none for GetWidgetAt only.
    panel->mWidgetFlagsMod = FlagsMod(0, WF_ALLOW_MOUSE);
    EXPECT_EQ(wm.GetWidgetAt(115, 65, nullptr, nullptr), screen);
    panel->mWidgetFlagsMod = FlagsMod();
    // Disabled, the button makes GetWidgetAt return null rather than the panel below it, while
    // GetAnyWidgetAt still returns the button.
    button->SetDisabled(true);
    EXPECT_EQ(wm.GetWidgetAt(115, 65, nullptr, nullptr), nullptr);
    EXPECT_EQ(wm.GetAnyWidgetAt(115, 65, nullptr, nullptr), button);
}

TEST_F(WidgetContainerTest, IsBelowFollowsTheDrawingOrder)
{
    // Drawing order is a, then its child a1, then b.
    LogWidget* a = Make("a");
    LogWidget* a1 = Make("a1");
    LogWidget* b = Make("b");
    a->AddWidget(a1);
    wm.AddWidget(a);
    wm.AddWidget(b);
    LogWidget outside("x", nullptr);
    EXPECT_TRUE(wm.IsBelow(a, b));
    EXPECT_FALSE(wm.IsBelow(b, a));
    EXPECT_TRUE(wm.IsBelow(a, a1)) << "a container lies below its children";
    EXPECT_TRUE(wm.IsBelow(a1, b));
    // The order is inclusive: a widget counts as below itself.
    EXPECT_TRUE(wm.IsBelow(a, a));
    EXPECT_TRUE(wm.IsBelow(a1, nullptr));
    EXPECT_FALSE(wm.IsBelow(&outside, &outside));
    // The outsider is never met, so b, met first, decides and the answer is false. In the next
    // line a1 is met first, so that answer is true.
    EXPECT_FALSE(wm.IsBelow(&outside, b)) << "the one met decides";
    EXPECT_TRUE(wm.IsBelow(a1, &outside));
}

TEST_F(WidgetContainerTest, RemovalTakesTheWholeSubtreeOutOfTheManager)
{
    // field sits at screen (10,10), so the mouse at (15,15) is field's (5,5).
    LogWidget* screen = Make("screen", 0, 0, 0, 400, 300);
    LogWidget* field = Make("field", 0, 10, 10, 50, 20);
    LogWidget* other = Make("other", 0, 500, 10, 50, 20);
    screen->AddWidget(field);
    wm.AddWidget(screen);
    wm.AddWidget(other);
    wm.SetFocus(field);
    wm.MouseMove(15, 15);
    wm.MouseDown(15, 15, 1);
    EXPECT_EQ(wm.mLastDownWidget, field);
    wm.AddBaseModal(other, FlagsMod()); // records field as the focus before it
    wm.mDefaultTab = field;
    log.clear();
    wm.RemoveWidget(screen);
    // On removal the field gets, in order: leave, an up at its own (5,5) with b0 n1, and
    // lostfocus.
    EXPECT_EQ(log, WidgetLog({"field leave", "field up 5,5 b0 n1", "field lostfocus"}));
    EXPECT_EQ(wm.mOverWidget, nullptr);
    EXPECT_EQ(wm.mLastDownWidget, nullptr);
    EXPECT_EQ(wm.mFocusWidget, nullptr);
    EXPECT_EQ(wm.mDefaultTab, nullptr);
    // The focus recorded by AddBaseModal is cleared too, not only the live pointers.
    EXPECT_EQ(wm.mPreModalInfoList.back().mPrevFocusWidget, nullptr);
    EXPECT_EQ(field->mWidgetManager, nullptr);
    EXPECT_EQ(screen->mWidgetManager, nullptr);
    // Only the manager is left: the subtree itself stays together.
    EXPECT_TRUE(screen->HasWidget(field));
    // Popping the modal gives back no focus to a widget that is gone.
    wm.RemoveBaseModal(other);
    EXPECT_EQ(wm.mFocusWidget, nullptr);
}

} // namespace
