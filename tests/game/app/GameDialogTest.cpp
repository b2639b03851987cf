// The game's dialog skin and its dialogs: the sparkles with their budget and
// size rules, the colours and insets it gives, the watched word, the debug
// keys that need cheats, and the command-line switches.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameAppKit.h"
#include "framework/foundation/Common.h"
#include "support/PlatformTestKit.h"
#include "game/app/MyDialogSkin.h"
#include "game/app/MyDialogSkinInst.h"
#include "game/effects/TypingCheck.h"
#include "framework/foundation/Common.h"
#include "game/items/GameHelpers.h"
#include "game/items/ItemCatalogue.h"
#include "framework/widgets/KeyCode.h"
#include "framework/widgets/SimpleCheckbox.h"
#include "framework/widgets/SimpleDialog.h"
#include "framework/widgets/SimpleLabel.h"
#include "framework/widgets/Slider.h"
#include "framework/widgets/SliderListener.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/ListWidget.h"
#include "framework/widgets/WidgetHelpers.h"
#include "support/TextContrastKit.h"
#include "support/WidgetTestKit.h"

using namespace Plix;
using namespace PlixTest;

namespace {

// Installs the game skin as the default skin for the test's life.
class GameSkinTest : public ::testing::Test {
protected:
    void SetUp() override { DialogSkin::mDefSkin = new MyDialogSkin(); }
    void TearDown() override { DialogSkin::StaticDestroy(); }

    MyDialogSkinInst* SkinOf(SimpleDialog& dialog) { return dynamic_cast<MyDialogSkinInst*>(dialog.mSkinInst.get()); }

    TestGameApp mApp;
};

TEST_F(GameSkinTest, DialogsGetTheGameSkinInsetsAndColours)
{
    SimpleDialog dialog(30, false, "Title", "Lines", "", Dialog::BUTTONS_NONE);
    ASSERT_NE(nullptr, SkinOf(dialog));
    EXPECT_EQ(48, dialog.mContentInsets.mLeft);
    EXPECT_EQ(48, dialog.mContentInsets.mTop);
    EXPECT_EQ(48, dialog.mContentInsets.mRight);
    EXPECT_EQ(36, dialog.mContentInsets.mBottom);
    EXPECT_EQ(Color(0x494744), dialog.GetColor(1));
    EXPECT_FALSE(dialog.mDrawBackground) << "the skin draws it, under its sparkles";

    std::unique_ptr<Widget> label(DialogSkin::mDefSkin->CreateLabel("Label", nullptr));
    EXPECT_EQ(Color(0x494744), static_cast<SimpleLabel*>(label.get())->mColor);
    std::unique_ptr<SimpleCheckbox> box(DialogSkin::mDefSkin->CreateCheckbox("Box", 3, nullptr));
    EXPECT_EQ(Color(0x494744), box->mLabelColor);
    EXPECT_EQ(Color(0x494744), box->mUncheckedLabelColor);
}

TEST_F(GameSkinTest, ListLinesReadInEveryState)
{
    // A list of the game skin drawn with one line plain, one under the
    // mouse, one selected and one selected under the mouse: the letters of
    // each line stand out from the box behind them.
    struct Case {
        const char* what;
        int select;
        int hilite;
    };
    const Case cases[] = {{"plain", -1, -1}, {"under the mouse", -1, 0}, {"selected", 0, -1}, {"both", 0, 0}};
    BoxFont font;
    for (const Case& c : cases) {
        std::unique_ptr<ListWidget> list(DialogSkin::mDefSkin->CreateListBox(1, nullptr));
        list->mFont = &font;
        list->AddLine("Ann", false);
        list->mJustify = 0; // letters from x 4
        list->Resize(0, 0, 120, 60);
        list->SetSelect(c.select);
        list->mHiliteIdx = c.hilite;
        MemoryImage shot;
        shot.Create(120, 60);
        {
            Graphics g(&shot);
            list->Draw(&g);
        }
        list->mFont = nullptr;
        // The first letter's box and the line's box beside the letters.
        const int y = 4 + 4;
        const uint32_t letter = GetPixelFromImage(&shot, 6, y) & 0xFFFFFF;
        const uint32_t behind = GetPixelFromImage(&shot, 100, y) & 0xFFFFFF;
        EXPECT_GE(PlixTest::Contrast(PlixTest::Luminance(letter), PlixTest::Luminance(behind)), 4.5)
            << c.what << ": letters " << std::hex << letter << " on " << behind;
    }
}

TEST_F(GameSkinTest, SlidersShowTheirLevel)
{
    // A slider of the game skin (a white track, a 10-pixel thumb, a track
    // length of 200) drawn at several values: the groove is tinted teal from
    // its start up to the middle of the thumb and stays white after it, so
    // that a player sees the level without reading the thumb's place.
    std::unique_ptr<MemoryImage> track = SolidImage(30, 10, 0xFFFFFFFF);
    std::unique_ptr<MemoryImage> thumb = SolidImage(10, 20, 0xFF800000);
    DialogSkin::mDefSkin->mSliderTrackImage.Set(track.get(), false);
    DialogSkin::mDefSkin->mSliderThumbImage.Set(thumb.get(), false);
    struct : SliderListener {
    } listener;
    std::unique_ptr<Slider> slider(DialogSkin::mDefSkin->CreateSlider(3, &listener));
    EXPECT_EQ(3, slider->mId);
    EXPECT_EQ(20, slider->mHeight) << "as high as its thumb";
    slider->Resize(0, 0, 210, 20);
    for (double value : {0.0, 0.25, 0.5, 1.0}) {
        slider->SetValue(value);
        MemoryImage shot;
        shot.Create(210, 20);
        {
            Graphics g(&shot);
            slider->Draw(&g);
        }
        const int thumbX = static_cast<int>(200 * value);
        const int litEnd = thumbX + 5;
        int wrong = 0;
        int firstWrong = -1;
        for (int x = 0; x < 210; ++x) {
            if (x >= thumbX && x < thumbX + 10)
                continue;
            const uint32_t got = GetPixelFromImage(&shot, x, 10) & 0xFFFFFF;
            const uint32_t want = x < litEnd ? 0x3AA6A0 : 0xFFFFFF;
            // The tint's multiply rounds each channel down by a step or two.
            if (!NearScreenColor(got, want)) {
                ++wrong;
                if (firstWrong < 0)
                    firstWrong = x;
            }
        }
        EXPECT_EQ(0, wrong) << "value " << value << ": first wrong at x " << firstWrong << ", " << std::hex
                            << (firstWrong < 0 ? 0u : GetPixelFromImage(&shot, firstWrong, 10)) << std::dec;
        EXPECT_TRUE(NearColor(GetPixelFromImage(&shot, thumbX + 5, 2) & 0xFFFFFF, 0x800000))
            << "the thumb lies over the lit groove at value " << value;
    }
    DialogSkin::mDefSkin->mSliderTrackImage.Set(nullptr, false);
    DialogSkin::mDefSkin->mSliderThumbImage.Set(nullptr, false);
}

TEST_F(GameSkinTest, SparklesNeedRoomAndComeOnce)
{
    struct Case {
        int width;
        int height;
        bool sparkles;
    };
    const Case cases[] = {{160, 400, false}, {161, 180, false}, {161, 181, true}, {500, 300, true}};
    for (const Case& c : cases) {
        SimpleDialog dialog(30, false, "", "", "", Dialog::BUTTONS_NONE);
        dialog.Resize(0, 0, c.width, c.height);
        MyDialogSkinInst* inst = SkinOf(dialog);
        ASSERT_NE(nullptr, inst);
        inst->MakeSparkles();
        if (!c.sparkles) {
            EXPECT_TRUE(inst->mSparkles.empty()) << c.width << " x " << c.height;
            continue;
        }
        ASSERT_EQ(2u, inst->mSparkles.size()) << c.width << " x " << c.height;
        EXPECT_EQ(60, inst->mSparkles[0].x);
        EXPECT_EQ(c.width - 60, inst->mSparkles[1].x);
        for (const MyDialogSkinInst::SparkleInfo& s : inst->mSparkles) {
            EXPECT_GE(s.y, 100);
            EXPECT_LT(s.y, 100 + c.height - 180);
            EXPECT_GE(s.cel, 0);
            EXPECT_LT(s.cel, 6);
        }
        // The budget is spent: no second set.
        const std::vector<MyDialogSkinInst::SparkleInfo> first = inst->mSparkles;
        inst->MakeSparkles();
        ASSERT_EQ(first.size(), inst->mSparkles.size());
        EXPECT_EQ(first[0].y, inst->mSparkles[0].y);
    }
    SimpleDialog none(31, false, "", "", "", Dialog::BUTTONS_NONE);
    none.Resize(0, 0, 400, 400);
    SkinOf(none)->DontAddSparkles();
    SkinOf(none)->MakeSparkles();
    EXPECT_TRUE(SkinOf(none)->mSparkles.empty());
}

TEST_F(GameSkinTest, NewDialogMakesItsSparkles)
{
    Dialog* dialog = mApp.NewDialog(30, true, "Header", "Some lines", "Ok", Dialog::BUTTONS_FOOTER);
    SimpleDialog* simple = dynamic_cast<SimpleDialog*>(dialog);
    ASSERT_NE(nullptr, simple);
    EXPECT_GE(dialog->mWidth, 500);
    if (dialog->mHeight >= 181)
        EXPECT_EQ(2u, SkinOf(*simple)->mSparkles.size());
    else
        EXPECT_TRUE(SkinOf(*simple)->mSparkles.empty());
    delete dialog;
}

TEST(TypingCheckTest, WatchedWordIsMatchedCaseSensitivelyOncePerTyping)
{
    struct Case {
        const char* typed;
        int matches;
    };
    const Case cases[] = {
        {"vandrel", 1},        {"vanxvandrel", 1}, // a wrong letter starts over, the whole word still counts
        {"vavandrel", 0},                          // the mismatched "v" does not start a new match
        {"vvandrel", 0},                           // ... nor here
        {"vavxvandrel", 1},    {"Vandrel", 0},     // letter case counts
        {"vandrelvandrel", 2},                     // each complete typing once
        {"vandre", 0},
    };
    for (const Case& c : cases) {
        TypingCheck check;
        check.Init("vandrel");
        int matches = 0;
        for (const char* p = c.typed; *p; ++p)
            matches += check.CheckChar(*p) ? 1 : 0;
        EXPECT_EQ(c.matches, matches) << c.typed;
    }
    TypingCheck empty;
    EXPECT_FALSE(empty.CheckChar('a'));
}

TEST(DebugKeyTest, StringKeyNeedsCheatsAndTogglesWithModifiers)
{
    struct Case {
        bool cheat;
        bool shift;
        bool ctrl;
        bool localize;
        bool mac;
        bool reloaded;
    };
    const Case cases[] = {
        {false, true, true, false, false, false},
        {true, false, false, false, false, true},
        {true, true, false, false, true, true},
        {true, true, true, true, false, true},
    };
    // The key reads the string table again: the test runs beside a copy.
    PlatTempDir dir;
    dir.MakeDir("properties");
    for (const char* file : {"strings.xml", "story.xml"}) {
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(ReadWholeFile(std::string(FLIPWICK_RESOURCE_DIR) + "/properties/" + file, &bytes));
        dir.WriteFile(std::string("properties/") + file, std::string(bytes.begin(), bytes.end()));
    }
    const std::string oldCwd = GetCurDir();
    ChangeDir(dir.Path());
    // The trophies of the string table name item types: the catalogue first.
    CommonInit();
    for (const Case& c : cases) {
        TestGameApp app;
        gLocalize = false;
        gMacBuild = false;
        gStringsReloaded = false;
        gCheatAllowed = c.cheat;
        app.mDebugKeysEnabled = true;
        app.mWidgetManager->mKeyDown[KEYCODE_SHIFT] = c.shift;
        app.mWidgetManager->mKeyDown[KEYCODE_CONTROL] = c.ctrl;
        EXPECT_TRUE(app.DebugKeyDown(KEYCODE_F1));
        EXPECT_EQ(c.localize, gLocalize);
        EXPECT_EQ(c.mac, gMacBuild);
        EXPECT_EQ(c.reloaded, gStringsReloaded);
        app.UpdateFrames();
        EXPECT_FALSE(gStringsReloaded) << "cleared at the end of the update";
    }
    ChangeDir(oldCwd);
    gLocalize = false;
    gMacBuild = false;
    gCheatAllowed = true;
}

TEST(CommandLineTest, PlayDialogEndsTheProgramAndTimeLoadIsRemembered)
{
    TestGameApp app;
    app.HandleCmdLineParam("-timeload", "");
    EXPECT_TRUE(app.mTimeLoad);
    EXPECT_EXIT(
        {
            TestGameApp other;
            other.HandleCmdLineParam("-playdlg", "");
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
