// Every dialog laid out with the game's own string table, fonts and dialog
// skin, drawn into a picture: each text it writes must lie inside the dialog's
// painted frame and clear of every button, or a player reads half a word or
// a line hidden under "OK". The fonts are wrapped so that each string drawn
// is noted with the box it covers. With PLIX_FRAME_DIR set, the drawn
// dialogs are also written there as pictures to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ScreenTestKit.h"
#include "support/FontTestKit.h"
#include "support/TextContrastKit.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/SimpleDialog.h"
#include "framework/widgets/WidgetHelpers.h"
#include "game/app/MyDialogSkin.h"
#include "game/board/Board.h"
#include "game/board/Customer.h"
#include "game/board/TutorialMgr2.h"
#include "game/effects/BubbleText.h"
#include "game/effects/UiFunctions.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/GameStrings.h"
#include "game/resources/ResourceTables.h"
#include "game/resources/Resources.h"
#include "game/rules/LevelParser.h"
#include "game/rules/LevelSettings.h"
#include "game/rules/RelaxBadgeInfo.h"
#include "game/rules/TrophyMgr.h"
#include "game/rules/ItemChooser.h"
#include "game/screens/BadgeParticle.h"
#include "game/screens/BeginLevelScreen.h"
#include "game/screens/CustomerIntroDialog.h"
#include "game/screens/EndLevelScreen.h"
#include "game/screens/HelpDialog.h"
#include "game/screens/ItemChooseDialog.h"
#include "game/screens/ModeIntroDialog.h"
#include "game/screens/ModeScreen.h"
#include "game/screens/TrophyDialog.h"

using namespace Plix;
using namespace PlixTest;

namespace {

// The draw calls of one frame of a screen, in order.
template <class Screen>
std::vector<FontTestKit::DrawCall> RecordDrawCalls(Screen& screen)
{
    FontTestKit::RecordingImage record(800, 600);
    {
        Graphics g(&record);
        screen.Draw(&g);
    }
    return std::move(record.mCalls);
}

struct DrawnText {
    std::string text;
    TRect<int> box; // in the drawing's own coordinates
    Image* target;  // what it was drawn on
    Color color;
};

// A font that draws through the game's font and notes every string drawn.
class RecordingFont : public Font {
public:
    RecordingFont(Font* inner, std::vector<DrawnText>* drawn) : Font(*inner), mInner(inner), mDrawn(drawn) {}
    ~RecordingFont() override
    {
        if (mOwnsInner)
            delete mInner;
    }
    RecordingFont(const RecordingFont&) = delete;
    RecordingFont& operator=(const RecordingFont&) = delete;

    int GetAscent() override { return mInner->GetAscent(); }
    int GetAscentPadding() override { return mInner->GetAscentPadding(); }
    int GetDescent() override { return mInner->GetDescent(); }
    int GetHeight() override { return mInner->GetHeight(); }
    int GetLineSpacingOffset() override { return mInner->GetLineSpacingOffset(); }
    int GetLineSpacing() override { return mInner->GetLineSpacing(); }
    int StringWidth(const std::string& text) override { return mInner->StringWidth(text); }
    int CharWidth(char c) override { return mInner->CharWidth(c); }
    int CharWidthKern(char c, char prev) override { return mInner->CharWidthKern(c, prev); }
    void SetLayerColor(const char* layer, const Color& color) override { mInner->SetLayerColor(layer, color); }
    void SetLayerColorMult(const char* layer, const Color& color) override
    {
        mInner->SetLayerColorMult(layer, color);
    }
    void DrawString(Graphics* g, int x, int y, const std::string& text, const Color& color,
                    const TRect<int>& clip) override
    {
        const std::string shown = Trimmed(text);
        if (!shown.empty()) {
            // The ink of the string: from the first to the last drawn letter.
            const int lead = static_cast<int>(text.find(shown));
            const int left = x + static_cast<int>(g->mTransX) + mInner->StringWidth(text.substr(0, lead));
            const int top = y + static_cast<int>(g->mTransY) - mInner->GetAscent() + mInner->GetAscentPadding();
            const int height = mInner->GetAscent() - mInner->GetAscentPadding() + mInner->GetDescent();
            mDrawn->push_back(
                {shown, TRect<int>(left, top, mInner->StringWidth(shown), height), g->mDestImage, color});
        }
        mInner->DrawString(g, x, y, text, color, clip);
    }
    Font* Duplicate() override
    {
        auto* copy = new RecordingFont(mInner->Duplicate(), mDrawn);
        copy->mOwnsInner = true;
        return copy;
    }

private:
    static std::string Trimmed(const std::string& text)
    {
        const size_t first = text.find_first_not_of(" \t\r\n");
        if (first == std::string::npos)
            return std::string();
        const size_t last = text.find_last_not_of(" \t\r\n");
        return text.substr(first, last - first + 1);
    }

    Font* mInner;
    std::vector<DrawnText>* mDrawn;
    bool mOwnsInner = false;
};

// How far in from a dialog's edge its painted frame ends: text nearer the
// edge lies on the frame or past it.
constexpr int kFrame = 20;

class TextFitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mKit.mLoaded) << "the start-up resource groups of the built resource folder";
        ResourceManager* resources = mKit.Resources();
        ASSERT_TRUE(resources->LoadResources("Mode") && ExtractModeResources(resources));
        for (int id = 0; id < kNumResources; ++id) {
            Font** ref = GetFontRefById(id);
            if (!ref || !*ref)
                continue;
            mOriginals.push_back({ref, *ref});
            mWrappers.emplace_back(new RecordingFont(*ref, &mDrawn));
            *ref = mWrappers.back().get();
        }
        ASSERT_FALSE(mWrappers.empty()) << "no font was loaded";
        DialogSkin::mDefSkin = new MyDialogSkin();
    }

    void TearDown() override
    {
        DialogSkin::StaticDestroy();
        for (const auto& original : mOriginals)
            *original.first = original.second;
    }

    // The faults of one dialog: texts outside its frame or over its buttons.
    std::vector<std::string> FaultsOf(SimpleDialog& dialog, const std::string& name)
    {
        std::vector<TRect<int>> buttons;
        // The standard buttons stand beside the dialog, in screen coordinates.
        for (Widget* button : {static_cast<Widget*>(dialog.mYesButton), static_cast<Widget*>(dialog.mNoButton),
                               static_cast<Widget*>(dialog.mThirdButton)})
            if (button && button->mVisible)
                buttons.push_back(TRect<int>(button->mX - dialog.mX, button->mY - dialog.mY, button->mWidth,
                                             button->mHeight));
        for (Widget* child : dialog.mWidgets)
            if (dynamic_cast<ButtonWidget*>(child) && child->mVisible)
                buttons.push_back(TRect<int>(child->mX, child->mY, child->mWidth, child->mHeight));

        mDrawn.clear();
        MemoryImage target(mKit.mApp.get());
        target.Create(dialog.mWidth, dialog.mHeight);
        Graphics g(&target);
        dialog.mZoomDir = 0;
        dialog.Draw(&g);
        // Texts the children draw are their own (button labels, trophy
        // captions): only the dialog's count. They are drawn for the picture.
        const std::vector<DrawnText> own = mDrawn;
        DrawChildren(g, dialog);
        for (Widget* button : {static_cast<Widget*>(dialog.mYesButton), static_cast<Widget*>(dialog.mNoButton),
                               static_cast<Widget*>(dialog.mThirdButton)}) {
            if (!button || !button->mVisible)
                continue;
            g.PushState();
            g.Translate(button->mX - dialog.mX, button->mY - dialog.mY);
            button->Draw(&g);
            g.PopState();
        }
        mDrawn = own;
        SaveScreenPicture(target, name);

        std::vector<std::string> faults;
        const TRect<int> frame(kFrame, kFrame, dialog.mWidth - 2 * kFrame, dialog.mHeight - 2 * kFrame);
        for (const DrawnText& text : mDrawn) {
            // Texts drawn into pictures of their own are placed with those.
            if (text.target != &target)
                continue;
            const TRect<int>& b = text.box;
            const bool inside = b.mX >= frame.mX && b.mY >= frame.mY && b.mX + b.mWidth <= frame.mX + frame.mWidth &&
                                b.mY + b.mHeight <= frame.mY + frame.mHeight;
            if (!inside)
                faults.push_back(name + ": \"" + text.text + "\" at " + Describe(b) + " runs outside the frame " +
                                 Describe(frame));
            for (const TRect<int>& button : buttons)
                if (Overlaps(b, button) && !Within(b, button))
                    faults.push_back(name + ": \"" + text.text + "\" at " + Describe(b) + " lies over the button at " +
                                     Describe(button));
        }
        return faults;
    }

    static bool Overlaps(const TRect<int>& a, const TRect<int>& b)
    {
        return a.mX < b.mX + b.mWidth && b.mX < a.mX + a.mWidth && a.mY < b.mY + b.mHeight && b.mY < a.mY + a.mHeight;
    }

    // A text entirely inside a button is that button's label.
    static bool Within(const TRect<int>& a, const TRect<int>& b)
    {
        return a.mX >= b.mX && a.mY >= b.mY && a.mX + a.mWidth <= b.mX + b.mWidth &&
               a.mY + a.mHeight <= b.mY + b.mHeight;
    }

    static std::string Describe(const TRect<int>& r)
    {
        std::ostringstream out;
        out << "(" << r.mX << ", " << r.mY << ", " << r.mWidth << " x " << r.mHeight << ")";
        return out.str();
    }

    // The eight levels of a mode (stage 12 challenge, 13 relax).
    std::vector<LevelSettings*> ModeLevels(int stage)
    {
        std::vector<LevelSettings*> levels;
        LevelParser* parser = mKit.mApp->GetLevelParser();
        const int first = parser ? parser->GetLevelNumForStage(stage) : -1;
        for (int i = 0; first >= 0 && i < 8 && first + i < parser->GetNumLevels(); ++i)
            if (LevelSettings* level = parser->GetLevelByIndex(first + i))
                if (level->mStage == stage)
                    levels.push_back(level);
        return levels;
    }

    // A career level of `stage` just ended, played by the kit's player at
    // level 4 of the first restaurant: the takings given, a goal of 100, and
    // one customer done for each entry of `points` (its tip points). The
    // end-of-level screen made over it takes it.
    Board* EndedCareerBoard(int stage, int food, int tips, bool won, const std::vector<int>& points)
    {
        FlipwickProfile* profile = mKit.Profile();
        profile->mStoryIndex = 0;
        profile->SetCurMaxLevel(4);
        profile->mPlayLevel = 4;
        auto* board = new Board();
        board->mLevelSettings->mMode = GAMEMODE_ADVENTURE;
        board->mLevelSettings->mStage = stage;
        board->mFoodMoney = food;
        board->mTipMoney = tips;
        board->mScore = food + tips;
        board->mEarningGoal = 100;
        board->mLevelWon = won;
        for (int p : points) {
            SmartPtr<Customer> customer(new Customer());
            customer->mTipPoints = p;
            board->mCustomersDone.push_back(customer);
            board->mPointsTotal += p;
        }
        board->mCustomersInLevel = static_cast<int>(points.size());
        return board;
    }

    // A finished relax round: three customers, and the coins' money given.
    static Board* EndedRelaxBoard(int coins)
    {
        auto* board = new Board();
        board->mLevelSettings->mMode = GAMEMODE_RELAX;
        board->mLevelSettings->mStage = 13;
        board->mFoodMoney = 120;
        board->mTipMoney = 40;
        board->mPowerupMoney = coins;
        board->mScore = 160 + coins;
        board->mLevelWon = true;
        for (int p : {5, 4, 5}) {
            SmartPtr<Customer> customer(new Customer());
            customer->mTipPoints = p;
            board->mCustomersDone.push_back(customer);
            board->mPointsTotal += p;
        }
        board->mCustomersInLevel = 3;
        return board;
    }

    static std::string Join(const std::vector<std::string>& faults)
    {
        std::string all;
        for (const std::string& fault : faults)
            all += fault + "\n";
        return all;
    }

    GameScreenKit mKit;
    std::vector<DrawnText> mDrawn;
    std::vector<std::pair<Font**, Font*>> mOriginals;
    std::vector<std::unique_ptr<RecordingFont>> mWrappers;
};

TEST_F(TextFitTest, ModeIntroDialogsKeepTheirTextsInside)
{
    for (int stage : {int(ModeScreen::STAGE_CHALLENGE), int(ModeScreen::STAGE_RELAX)}) {
        const std::vector<LevelSettings*> levels = ModeLevels(stage);
        ASSERT_EQ(8u, levels.size()) << "stage " << stage;
        for (size_t i = 0; i < levels.size(); ++i) {
            ModeIntroDialog dialog(levels[i]);
            const std::string name = std::string(stage == ModeScreen::STAGE_RELAX ? "relax" : "challenge") +
                                     "_intro_" + std::to_string(i + 1);
            const std::vector<std::string> faults = FaultsOf(dialog, name);
            EXPECT_TRUE(faults.empty()) << Join(faults);
            EXPECT_FALSE(mDrawn.empty()) << name << " drew no text";
            if (stage != ModeScreen::STAGE_RELAX || !IMAGE_PERFECT_TINY)
                continue;
            // The perfect badge is a picture, not a text: its row must end above the button too.
            const int badgeBottom = dialog.mTextEndY + ModeIntroDialog::kRelaxRowsTop +
                                    ModeIntroDialog::kRelaxBadgeRow + IMAGE_PERFECT_TINY->GetHeight();
            ASSERT_NE(nullptr, dialog.mYesButton);
            EXPECT_LE(badgeBottom, dialog.mYesButton->mY - dialog.mY) << name << ": the perfect badge lies over OK";
        }
    }
}

TEST_F(TextFitTest, ModeIntroTextsAreSeparateSentences)
{
    // The intro's text is two strings joined: a sentence must not run into the next.
    for (int stage : {int(ModeScreen::STAGE_CHALLENGE), int(ModeScreen::STAGE_RELAX)}) {
        for (LevelSettings* level : ModeLevels(stage)) {
            ModeIntroDialog dialog(level);
            const std::string& lines = dialog.mDialogLines;
            for (size_t at = lines.find('.'); at != std::string::npos; at = lines.find('.', at + 1)) {
                if (at + 1 < lines.size()) {
                    EXPECT_FALSE(std::isalpha(static_cast<unsigned char>(lines[at + 1])))
                        << "no space after a full stop: " << lines;
                }
            }
        }
    }
}

TEST_F(TextFitTest, GameDialogsKeepTheirTextsInside)
{
    struct Case {
        std::string name;
        std::function<SimpleDialog*()> make;
    };
    std::vector<Case> cases;
    for (int kind = 0; kind <= 20; ++kind)
        cases.push_back({"customer_intro_" + std::to_string(kind), [kind] { return new CustomerIntroDialog(kind); }});
    cases.push_back({"help", [] { return new HelpDialog(); }});
    TrophyMgr* trophies = mKit.mApp->mTrophyMgr.get();
    ASSERT_NE(nullptr, trophies);
    for (size_t first = 0; first < trophies->trophies.size(); first += 4)
        cases.push_back({"trophy_" + std::to_string(first), [trophies, first] {
                             trophies->newTrophies.clear();
                             for (size_t i = first; i < first + 4 && i < trophies->trophies.size(); ++i)
                                 trophies->newTrophies.push_back(trophies->trophies[i]);
                             return new TrophyDialog(0, 0, trophies);
                         }});
    for (const Case& c : cases) {
        std::unique_ptr<SimpleDialog> dialog(c.make());
        const std::vector<std::string> faults = FaultsOf(*dialog, c.name);
        EXPECT_TRUE(faults.empty()) << Join(faults);
    }
    trophies->newTrophies.clear();

    // The main menu's notices, made as the menu makes them: the modes and the
    // expert career still closed, then opened.
    struct Notice {
        int header;
        std::string text;
    };
    const Notice notices[] = {{551, StrLookup(555)},
                              {551, StrLookup(556)},
                              {549, StrLookup(557) + "\n\n" + StrLookup(558)},
                              {548, StrLookup(559)}};
    for (const Notice& notice : notices) {
        Dialog* made = mKit.mApp->DoDialog(12, true, StrLookup(notice.header), notice.text, StrLookup(0),
                                           Dialog::BUTTONS_FOOTER);
        auto* dialog = dynamic_cast<SimpleDialog*>(made);
        ASSERT_NE(nullptr, dialog);
        const std::vector<std::string> faults = FaultsOf(*dialog, "notice_" + std::to_string(notice.header));
        EXPECT_TRUE(faults.empty()) << Join(faults);
        mKit.mApp->KillDialog(12);
    }
    mKit.mApp->ProcessSafeDeleteList();
}

// Each help page as the dialog frames it (from 9 pixels left of and above
// the picture, 21 wider and taller, the frame's shadow included) stands at
// least 8 pixels above what shows of the arrow buttons: a page a few pixels
// taller ran its frame into them.
TEST_F(TextFitTest, HelpPagesStandClearOfTheArrows)
{
    HelpDialog dialog;
    ASSERT_NE(nullptr, dialog.mPrevButton);
    ASSERT_NE(nullptr, dialog.mNextButton);
    // The first row of the arrows' pictures with anything drawn in it.
    int arrowsTop = 1 << 20;
    for (DialogButton* arrow : {dialog.mPrevButton, dialog.mNextButton}) {
        Image* sheet = arrow->mComponentImage;
        ASSERT_NE(nullptr, sheet);
        auto drawnIn = [sheet](int row) {
            for (int x = 0; x < sheet->GetWidth(); ++x) {
                if ((GetPixelFromImage(sheet, x, row) >> 24) != 0)
                    return true;
            }
            return false;
        };
        int row = 0;
        while (row < arrow->mHeight && !drawnIn(row))
            ++row;
        arrowsTop = std::min(arrowsTop, arrow->mY + row);
    }
    for (int page = 1; page <= 10; ++page) {
        const int id = GetIdByStringId(("IMAGE_HELP_PAGE" + std::to_string(page)).c_str());
        Image* picture = LoadImageById(mKit.Resources(), id);
        ASSERT_NE(nullptr, picture) << "page " << page;
        const int frameBottom = 101 + picture->GetHeight() + 21;
        EXPECT_LE(frameBottom + 8, arrowsTop) << "page " << page;
        EXPECT_LE(picture->GetWidth() + 21, dialog.mWidth - 2 * 48) << "page " << page << " inside the panel";
    }
    mKit.Resources()->DeleteResources("Help");
}

// The challenge panels as a player sees them, each restaurant with its own
// best score: no medal, bronze, silver and gold in turn. Every text stays
// inside its panel and off the play button's plate; the texts below the
// name read against what lies around their letters (the medal star stands
// behind them); the plate is not covered by the star; and each panel shows
// its own restaurant's best score.
TEST_F(TextFitTest, ChallengePanelsKeepTheirTextsInsideAndReadable)
{
    FlipwickProfile* profile = mKit.Profile();
    profile->SetCurMaxLevel(1000); // every restaurant open
    const std::vector<LevelSettings*> levels = ModeLevels(ModeScreen::STAGE_CHALLENGE);
    ASSERT_EQ(8u, levels.size());
    // Restaurant i + 1 gets medal (i % 4) - 1: none, bronze, silver, gold.
    std::vector<int> scores;
    for (int i = 0; i < 8; ++i) {
        const int medal = i % 4 - 1;
        const int score = medal < 0 ? 0 : levels[static_cast<size_t>(i)]->mMedal[medal] + 7 * (i + 1);
        profile->mBestChallengeScore[i] = 0;
        profile->CheckChallengeScore(i + 1, score);
        scores.push_back(score);
    }
    ModeScreen screen(&mKit.mServices, true);
    screen.Resize(0, 0, 800, 600);
    mDrawn.clear();
    MemoryImage shot(mKit.mApp.get());
    shot.Create(800, 600);
    {
        Graphics g(&shot);
        screen.Draw(&g);
    }
    const std::vector<DrawnText> drawn = mDrawn;
    {
        // With the play labels, for the picture only.
        MemoryImage picture(mKit.mApp.get());
        picture.Create(800, 600);
        Graphics g(&picture);
        g.DrawImage(&shot, 0, 0);
        DrawChildren(g, screen);
        SaveScreenPicture(picture, "challenge_panels");
    }

    for (int i = 0; i < 8; ++i) {
        const TRect<int> panel = ModeScreen::GetMenuRect(i);
        const TRect<int> inner(panel.mX + 8, panel.mY + 8, panel.mWidth - 16, panel.mHeight - 16);
        const TRect<int> band = ModeScreen::GetNameBandRect(i);
        const TRect<int> plate = screen.GetPlayPlateRect(i);
        ASSERT_GT(plate.mWidth, 0) << "panel " << i << " has no play plate";
        const std::string name = "panel " + std::to_string(i) + " (" + StrLookup(529 + i) + ")";
        // The last copy drawn of each text is the text itself (copies drawn
        // before it may rim it).
        std::vector<DrawnText> texts;
        for (const DrawnText& text : drawn) {
            const int cx = text.box.mX + text.box.mWidth / 2;
            const int cy = text.box.mY + text.box.mHeight / 2;
            if (!Overlaps(TRect<int>(cx, cy, 1, 1), panel))
                continue;
            bool replaced = false;
            for (DrawnText& seen : texts)
                if (seen.text == text.text) {
                    seen = text;
                    replaced = true;
                }
            if (!replaced)
                texts.push_back(text);
        }
        bool shown = false;
        for (const DrawnText& text : texts) {
            const TRect<int>& b = text.box;
            EXPECT_TRUE(Within(b, inner)) << name << ": \"" << text.text << "\" at " << Describe(b)
                                          << " runs outside the panel's inside " << Describe(inner);
            EXPECT_FALSE(Overlaps(b, plate)) << name << ": \"" << text.text << "\" at " << Describe(b)
                                             << " lies over the play plate " << Describe(plate);
            shown |= text.text == GetMoneyString(scores[static_cast<size_t>(i)], true);
            if (b.mY < band.mY + band.mHeight)
                continue; // the name, white with its own dark edge
            // Letters: the pixels of the text's own colour; around them, the
            // pixels within two pixels that are not letters.
            const uint32_t ink = text.color.ToInt() & 0xFFFFFF;
            auto isInk = [&](int x, int y) {
                const uint32_t p = GetPixelFromImage(&shot, x, y) & 0xFFFFFF;
                int d = 0;
                for (int shift : {0, 8, 16})
                    d += std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((ink >> shift) & 0xFF));
                return d < 40;
            };
            double sum = 0;
            int rim = 0;
            for (int y = b.mY - 2; y < b.mY + b.mHeight + 2; ++y)
                for (int x = b.mX - 2; x < b.mX + b.mWidth + 2; ++x) {
                    if (isInk(x, y))
                        continue;
                    bool near = false;
                    for (int dy = -2; dy <= 2 && !near; ++dy)
                        for (int dx = -2; dx <= 2 && !near; ++dx)
                            near = isInk(x + dx, y + dy);
                    if (near) {
                        sum += Luminance(GetPixelFromImage(&shot, x, y) & 0xFFFFFF);
                        ++rim;
                    }
                }
            ASSERT_GT(rim, 0) << name << ": \"" << text.text << "\" drew no letters";
            const double contrast = Contrast(Luminance(ink), sum / rim);
            EXPECT_GE(contrast, 3.0) << name << ": \"" << text.text << "\" is hard to read over what lies around it";
        }
        EXPECT_TRUE(shown) << name << " does not show its best score "
                           << GetMoneyString(scores[static_cast<size_t>(i)], true);
        // The plate lies over the star: inside its rim only its own colours.
        int other = 0;
        for (int y = plate.mY + 4; y < plate.mY + plate.mHeight - 4; ++y)
            for (int x = plate.mX + 4; x < plate.mX + plate.mWidth - 4; ++x) {
                const uint32_t p = GetPixelFromImage(&shot, x, y) & 0xFFFFFF;
                other += !(p == 0xF2B632 || p == 0xD99A1C || p == 0xFBE3A0 || p == 0xF8CC5C);
            }
        EXPECT_EQ(0, other) << name << ": the star covers the play plate";
    }
}

// A lesson bubble that shows the right mouse button keeps its words clear of
// the picture: a last line running under it hid "customer." in the toaster
// lesson.
TEST_F(TextFitTest, LessonBubblesKeepTheirWordsClearOfTheMousePicture)
{
    ASSERT_NE(IMAGE_RIGHTMOUSE, nullptr);
    const TRect<int> picture(0, 0, IMAGE_RIGHTMOUSE->GetWidth(), IMAGE_RIGHTMOUSE->GetHeight());
    std::vector<std::string> faults;
    int withPicture = 0;
    for (int id = 1600; id <= 1800; ++id) {
        const std::string name = StrGetStrName(id);
        if (name.compare(0, 3, "Tut") != 0)
            continue;
        for (int variant : {0, 1, 2}) {
            const TutorialMgr2::BubbleSpec spec = TutorialMgr2::BubbleTextOf(id, variant);
            if (spec.text.empty() || spec.rx == 0)
                continue;
            ++withPicture;
            BubbleText bubble;
            int mouseX = -1;
            int mouseY = -1;
            mDrawn.clear();
            TutorialMgr2::LayOutBubble(bubble, spec, &mouseX, &mouseY);
            const TRect<int> mouse(mouseX, mouseY, picture.mWidth, picture.mHeight);
            int lines = 0;
            for (const DrawnText& text : mDrawn) {
                if (text.target != bubble.mImage.get())
                    continue;
                ++lines;
                if (Overlaps(text.box, mouse))
                    faults.push_back(name + " (variant " + std::to_string(variant) + "): \"" + text.text + "\" at " +
                                     Describe(text.box) + " lies under the mouse picture at " + Describe(mouse));
            }
            // The bubble as the lesson shows it, picture and all.
            MemoryImage shown(mKit.mApp.get());
            shown.Create(bubble.mWidth, bubble.mHeight);
            Graphics g(&shown);
            g.DrawImage(bubble.mImage.get(), 0, 0);
            g.DrawImage(IMAGE_RIGHTMOUSE, mouse.mX, mouse.mY);
            SaveScreenPicture(shown, "lesson-" + name + "-" + std::to_string(variant));
            EXPECT_GE(lines, 1) << name << ": no words drawn into the bubble";
            EXPECT_GE(mouse.mX, 0) << name;
            EXPECT_LE(mouse.mX + mouse.mWidth, bubble.mWidth) << name << ": the picture stands beside the bubble";
        }
    }
    EXPECT_GE(withPicture, 10) << "lesson texts that show the mouse picture";
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

} // namespace

// The expert and perfect badges land at the service box's bottom right with
// their bonus ("+$100") written under their middle; the rating line beside
// them ends before the badge. The label must stand clear of the rating stars
// (it stood against the fifth star, the "+" touching its point) and inside
// the service box, for small and large bonuses and for a crowd that widens
// the box.
TEST_F(TextFitTest, BadgeBonusStandsClearOfTheRatingStars)
{
    ASSERT_TRUE(IMAGE_LS_STAR_BIG && IMAGE_LS_BADGE_PERFECT && IMAGE_LS_BADGE_EXPERT);
    struct Case {
        const char* name;
        int badge;
        int stage;
        int customers;
    };
    const Case cases[] = {{"perfect, stage 1", BadgeParticle::PERFECT, 1, 6},
                          {"perfect, stage 8", BadgeParticle::PERFECT, 8, 6},
                          {"perfect, a crowd", BadgeParticle::PERFECT, 8, 30},
                          {"expert, stage 8", BadgeParticle::EXPERT, 8, 6}};
    // The money font's dark edge reaches past the letters' advance, as the
    // star's points reach past its middle: this much room between them.
    constexpr int kGap = 6;
    for (const Case& c : cases) {
        std::vector<int> points;
        for (int i = 0; i < c.customers; ++i)
            points.push_back(c.badge == BadgeParticle::PERFECT || i > 0 ? 5 : 4);
        FlipwickProfile* profile = mKit.Profile();
        Board* board = EndedCareerBoard(c.stage, 150, 30, true, points);
        EndLevelScreen screen(mKit.mApp.get(), board);
        screen.MouseDown(10, 10, 1, 1);
        ASSERT_EQ(EndLevelScreen::STATE_DONE, screen.mState) << c.name;
        ASSERT_GT(screen.mBonus, 0) << c.name;
        screen.CalcDrawDimensions();

        const std::vector<FontTestKit::DrawCall> calls = RecordDrawCalls(screen);
        std::vector<TRect<int>> stars;
        for (const FontTestKit::DrawCall& call : calls)
            if (call.mSource == IMAGE_LS_STAR_BIG)
                stars.push_back(TRect<int>(static_cast<int>(call.mX), static_cast<int>(call.mY), call.mSrc.mWidth,
                                           call.mSrc.mHeight));
        ASSERT_GE(stars.size(), 4u) << c.name << ": the rating line's stars";

        BadgeParticle badge(&screen, c.badge, screen.mBonus);
        Font* font = screen.GetMoneyFont();
        ASSERT_TRUE(font && !badge.mLabel.empty()) << c.name;
        const TRect<int> label(badge.mLabelX, badge.mLabelY - font->GetAscent(), font->StringWidth(badge.mLabel),
                               font->GetAscent() + font->GetDescent());
        for (const TRect<int>& star : stars) {
            const TRect<int> room(star.mX - kGap, star.mY - kGap, star.mWidth + 2 * kGap, star.mHeight + 2 * kGap);
            EXPECT_FALSE(Overlaps(label, room)) << c.name << ": \"" << badge.mLabel << "\" at " << Describe(label)
                                                << " crowds the star at " << Describe(star);
        }
        const TRect<int> box = screen.mServiceRect;
        EXPECT_TRUE(Within(label, box)) << c.name << ": \"" << badge.mLabel << "\" at " << Describe(label)
                                        << " runs outside the service box " << Describe(box);
        {
            MemoryImage picture(mKit.mApp.get());
            picture.Create(800, 600);
            Graphics g(&picture);
            screen.Draw(&g);
            for (int i = 0; i < 30; ++i)
                badge.Update(nullptr);
            badge.Draw(&g);
            SaveScreenPicture(picture, std::string("badge_") + c.name);
        }
        profile->CurStory().ResetProgressToLevel(0);
    }
}

// The relax badge's words are light with a dark edge, made for the mode
// screen's dark card; on the tally's cream box they showed pale ("$500",
// "Getting started!"). What lies right beside the words, left and right of
// them on their middle row, must be dark enough for light letters.
TEST_F(TextFitTest, RelaxBadgeWordsReadOnTheTallyBox)
{
    TrophyMgr* trophies = mKit.mApp->GetTrophyMgr();
    ASSERT_NE(nullptr, trophies);
    if (trophies->trophies.empty()) {
        ASSERT_TRUE(trophies->InitTrophies()) << trophies->errorText;
    }
    // The first badge (its words are its picture), a silver and a gold one.
    for (int money : {0, 700, 1200}) {
        const std::string name = "relax money " + std::to_string(money);
        RelaxBadgeInfo* badge = trophies->GetRelaxBadge(money);
        ASSERT_TRUE(badge && badge->image) << name;
        EndLevelScreen screen(mKit.mApp.get(), EndedRelaxBoard(0));
        screen.MouseDown(10, 10, 1, 1);
        ASSERT_EQ(EndLevelScreen::STATE_DONE, screen.mState) << name;
        EndLevelScreen::gDebugMoney = money;
        screen.CalcDrawDimensions();

        // Where the badge's picture went gives where its words are.
        const std::vector<FontTestKit::DrawCall> calls = RecordDrawCalls(screen);
        TRect<int> words;
        for (const FontTestKit::DrawCall& call : calls)
            if (call.mSource == badge->image) {
                const int x = static_cast<int>(call.mX);
                const int y = static_cast<int>(call.mY);
                words = EndLevelScreen::GetRelaxWordsRect(badge, x + badge->image->GetWidth() / 2, y,
                                                          y + badge->GetImageHeight());
            }
        ASSERT_GT(words.mWidth, 0) << name << ": the badge shows no words";

        MemoryImage shot(mKit.mApp.get());
        shot.Create(800, 600);
        {
            Graphics g(&shot);
            screen.Draw(&g);
        }
        SaveScreenPicture(shot, "relax_tally_" + std::to_string(money));
        EndLevelScreen::gDebugMoney = -1;
        double sum = 0;
        int count = 0;
        const int row = words.mY + words.mHeight / 2;
        for (int dy = -1; dy <= 1; ++dy)
            for (int d = 3; d <= 5; ++d)
                for (int x : {words.mX - d, words.mX + words.mWidth - 1 + d}) {
                    sum += Luminance(GetPixelFromImage(&shot, x, row + dy) & 0xFFFFFF);
                    ++count;
                }
        const double contrast = Contrast(Luminance(0xEFEEED), sum / count);
        EXPECT_GE(contrast, 4.5) << name << ": the words at " << Describe(words)
                                 << " stand on a light ground";
        mKit.Profile()->ClearModeState();
    }
}

// The coins' line of the money box: its coin stood over the line above
// ("Tips") and pushed its word against its money. The coin must stay clear
// of the line above, and the word must end short of the money.
TEST_F(TextFitTest, CoinLineKeepsItsCoinAndWordClearOfItsNeighbours)
{
    ASSERT_TRUE(IMAGE_POWERUP_MONEY);
    EndLevelScreen screen(mKit.mApp.get(), EndedRelaxBoard(40));
    screen.MouseDown(10, 10, 1, 1);
    ASSERT_EQ(EndLevelScreen::STATE_DONE, screen.mState);
    screen.CalcDrawDimensions();
    mDrawn.clear();
    const std::vector<FontTestKit::DrawCall> calls = RecordDrawCalls(screen);
    TRect<int> coin;
    for (const FontTestKit::DrawCall& call : calls)
        if (call.mSource == IMAGE_POWERUP_MONEY)
            coin = call.mOp == "StretchBlt" ? call.mDest
                                            : TRect<int>(static_cast<int>(call.mX), static_cast<int>(call.mY),
                                                         call.mSrc.mWidth, call.mSrc.mHeight);
    ASSERT_GT(coin.mWidth, 0) << "no coin on the money box";
    auto find = [this](const std::string& text) {
        for (const DrawnText& drawn : mDrawn)
            if (drawn.text == text)
                return drawn.box;
        return TRect<int>();
    };
    const TRect<int> tips = find(StrLookup(500));
    const TRect<int> word = find(StrLookup(501));
    ASSERT_GT(tips.mWidth, 0);
    ASSERT_GT(word.mWidth, 0);
    EXPECT_FALSE(Overlaps(coin, tips)) << "the coin at " << Describe(coin) << " covers \"" << StrLookup(500)
                                       << "\" at " << Describe(tips);
    EXPECT_LE(coin.mX + coin.mWidth, word.mX) << "the coin runs into its word";
    // The money on the coins' line: the text drawn right of the word on its row.
    TRect<int> money;
    for (const DrawnText& drawn : mDrawn)
        if (drawn.box.mX > word.mX && std::abs(drawn.box.mY - word.mY) < 4 && drawn.text != StrLookup(501))
            money = drawn.box;
    ASSERT_GT(money.mWidth, 0) << "no money beside \"" << StrLookup(501) << "\"";
    EXPECT_GE(money.mX - (word.mX + word.mWidth), 6)
        << "\"" << StrLookup(501) << "\" at " << Describe(word) << " runs against its money at " << Describe(money);
    MemoryImage picture(mKit.mApp.get());
    picture.Create(800, 600);
    {
        Graphics g(&picture);
        screen.Draw(&g);
    }
    SaveScreenPicture(picture, "relax_tally_coins");
}

// The rating line after the service label always holds five star places:
// the stars earned drawn whole, the rest as faint places where they would
// stand, so that a level whose customers all walked out reads "no stars"
// rather than a label with nothing after it (it showed "Service:" alone).
// The places stand still as stars are earned. The slots of rows nobody fell
// into are faded back, those holding customers drawn whole.
TEST_F(TextFitTest, RatingLineShowsEveryStarPlaceAndEmptyRowsFadeBack)
{
    ASSERT_TRUE(IMAGE_LS_STAR_BIG && IMAGE_LS_SERVICE_SLOT);
    struct Case {
        const char* name;
        std::vector<int> points;
        bool won;
        int stars;
    };
    const Case cases[] = {{"all walked out", {0, 0, 0, 0, 0, 0, 0, 0}, false, 0},
                          {"one star", {1, 1, 1, 2, 0}, false, 1},
                          {"three stars", {3, 3, 4, 2}, true, 3},
                          {"four stars, some lost", {5, 5, 5, 5, 0, 4}, true, 4}};
    std::vector<int> placesX;
    for (const Case& c : cases) {
        std::vector<int> inRow(6, 0);
        for (int p : c.points)
            ++inRow[5 - p];
        FlipwickProfile* profile = mKit.Profile();
        Board* board = EndedCareerBoard(1, c.won ? 150 : 0, 0, c.won, c.points);
        EndLevelScreen screen(mKit.mApp.get(), board);
        screen.MouseDown(10, 10, 1, 1);
        ASSERT_EQ(EndLevelScreen::STATE_DONE, screen.mState) << c.name;
        ASSERT_EQ(c.stars, screen.mServiceStars) << c.name;
        screen.CalcDrawDimensions();

        const std::vector<FontTestKit::DrawCall> calls = RecordDrawCalls(screen);
        const TRect<int> box = screen.mServiceRect;
        std::vector<FontTestKit::DrawCall> whole;
        std::vector<FontTestKit::DrawCall> faint;
        std::vector<int> xs;
        for (const FontTestKit::DrawCall& call : calls) {
            if (call.mSource == IMAGE_LS_STAR_BIG) {
                const bool isWhole = call.mColor.mAlpha == 255 && call.mColor.mRed == 255;
                (isWhole ? whole : faint).push_back(call);
                xs.push_back(static_cast<int>(call.mX));
                const TRect<int> star(static_cast<int>(call.mX), static_cast<int>(call.mY), call.mSrc.mWidth,
                                      call.mSrc.mHeight);
                EXPECT_TRUE(Within(star, box)) << c.name << ": star place " << Describe(star)
                                               << " outside the service box " << Describe(box);
            }
        }
        EXPECT_EQ(c.stars, static_cast<int>(whole.size())) << c.name << ": stars drawn whole";
        EXPECT_EQ(5 - c.stars, static_cast<int>(faint.size())) << c.name << ": faint star places";
        for (const FontTestKit::DrawCall& call : faint) {
            EXPECT_LE(call.mColor.mAlpha, 128) << c.name << ": a place not earned must stay faint";
            EXPECT_GT(call.mColor.mAlpha, 0) << c.name << ": a place not earned must still show";
        }
        std::sort(xs.begin(), xs.end());
        ASSERT_EQ(5u, xs.size()) << c.name;
        for (size_t i = 1; i < xs.size(); ++i)
            EXPECT_EQ(IMAGE_LS_STAR_BIG->GetWidth() - 2, xs[i] - xs[i - 1]) << c.name << ": places evenly apart";
        if (placesX.empty())
            placesX = xs;
        else
            EXPECT_EQ(placesX, xs) << c.name << ": the star places moved with the rating";

        // The slots, row by row: faded back exactly where nobody stands.
        const int rowH = IMAGE_LS_SERVICE_SLOT->GetHeight() + 1;
        std::vector<int> fadedCalls(6, 0);
        std::vector<int> wholeCalls(6, 0);
        for (const FontTestKit::DrawCall& call : calls) {
            if (call.mSource != IMAGE_LS_SERVICE_SLOT)
                continue;
            const int y = call.mOp == "StretchBlt" ? call.mDest.mY : static_cast<int>(call.mY);
            const int row = (y - 327) / rowH;
            ASSERT_TRUE(row >= 0 && row < 6) << c.name << ": a slot piece at y " << y;
            ++(call.mColor.mAlpha < 255 ? fadedCalls : wholeCalls)[row];
        }
        for (int row = 0; row < 6; ++row) {
            const bool empty = inRow[row] == 0;
            EXPECT_GT(empty ? fadedCalls[row] : wholeCalls[row], 0) << c.name << ": row " << row;
            EXPECT_EQ(0, empty ? wholeCalls[row] : fadedCalls[row])
                << c.name << ": row " << row << (empty ? " is empty but drawn whole" : " holds customers but faded");
        }
        {
            MemoryImage picture(mKit.mApp.get());
            picture.Create(800, 600);
            Graphics g(&picture);
            screen.Draw(&g);
            SaveScreenPicture(picture, std::string("rating_") + c.name);
        }
        profile->CurStory().ResetProgressToLevel(0);
    }
}

// The menu choice on the begin-level screen: its heading (light letters in a
// dark rim) stands over the top of the first card, where the screen's header
// band ends. It must stand on the plain wall of every meal's background, not
// across the band's light chrome edge or the title plate's rim (it stood on
// the band's edge, its letters cut by a white stripe).
TEST_F(TextFitTest, MenuChoiceHeadingStandsOnThePlainWall)
{
    FlipwickProfile* profile = mKit.Profile();
    profile->mStoryIndex = 0;
    int level = -1;
    for (int l = 2; l < 20 && level < 0; ++l) {
        profile->SetCurMaxLevel(l);
        profile->mPlayLevel = l;
        std::vector<ItemChooseInfo> choices;
        gItemChooser.GetChoices(profile, choices, l + 1);
        if (choices.size() >= 3)
            level = l;
    }
    ASSERT_GE(level, 0) << "no early level offers three choices";
    auto* screen = new BeginLevelScreen(mKit.mApp.get());
    screen->Resize(0, 0, 800, 600);
    mKit.mApp->mBeginLevelScreen = screen;
    mKit.mApp->mWidgetManager->AddWidget(screen);
    ItemChooseDialog* dialog = screen->GetChooseDialog();
    ASSERT_NE(nullptr, dialog) << "level " << level << " opens no menu choice";
    mDrawn.clear();
    {
        MemoryImage target(mKit.mApp.get());
        target.Create(dialog->mWidth, dialog->mHeight);
        Graphics g(&target);
        dialog->Draw(&g);
    }
    const std::string heading = StrLookup(450);
    TRect<int> box;
    bool found = false;
    for (const DrawnText& text : mDrawn)
        if (text.text == heading) {
            box = text.box; // the last copy is the letters, the ones before their rim
            found = true;
        }
    ASSERT_TRUE(found) << "the heading \"" << heading << "\" is not drawn";
    box.mX += dialog->mX;
    box.mY += dialog->mY;
    // The letters and their rim.
    const TRect<int> area(box.mX - 3, box.mY - 3, box.mWidth + 6, box.mHeight + 6);
    for (int meal = 1; meal <= 3; ++meal) {
        const std::string file =
            std::string(FLIPWICK_RESOURCE_DIR) + "/images/ls_background" + std::to_string(meal) + "a.png";
        std::unique_ptr<ImageLib::Image> back(ImageLib::GetPNGImage(file));
        ASSERT_TRUE(back) << file;
        ASSERT_LE(area.mY + area.mHeight, back->mHeight) << file;
        double darkest = 1.0;
        double lightest = 0.0;
        for (int y = area.mY; y < area.mY + area.mHeight; ++y)
            for (int x = area.mX; x < area.mX + area.mWidth; ++x) {
                const double l = Luminance(back->mBits[y * back->mWidth + x] & 0xFFFFFFu);
                darkest = std::min(darkest, l);
                lightest = std::max(lightest, l);
            }
        // The wall's own shading and faint stripes and the plate's dark
        // edge stay within 2.5; a light chrome edge there gives 5 and more.
        EXPECT_LT(Contrast(lightest, darkest), 2.5)
            << "meal " << meal << ": behind the heading at " << Describe(box) << " the background runs from "
            << darkest << " to " << lightest << " (luminance)";
    }
    mKit.mApp->KillWidgets();
    mKit.mApp->ProcessSafeDeleteList();
}
