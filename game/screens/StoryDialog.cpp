/*
 * Shows a story as a series of panels inside a dialog. SetStoryNum fetches a panel's elements from
 * the story parser. InitStoryPanel loads the panel's picture and sorts its elements into captions
 * and speech bubbles, and Draw places the picture, bubbles and captions. ButtonDepress steps
 * through the panels, and past the last one Finish asks the screen services for the next screen. A
 * panel whose image is "!aliens" switches to the ending art: a scrolling space strip with animated
 * eyes, which Update moves.
 */
#include "game/screens/StoryDialog.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "framework/app/PlixAppBase.h"
#include "framework/app/ResourceManager.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/KeyCode.h"
#include "framework/widgets/WidgetManager.h"
#include "game/items/GameHelpers.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/StoryElement.h"
#include "game/players/StoryParser.h"
#include "game/resources/Resources.h"
#include "game/items/GameButtons.h"
#include "game/screens/ScreenServices.h"
#include "game/screens/StoryScreen.h"

namespace Plix {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;
constexpr int kPictureTop = 110;
constexpr int kNoPictureWidth = 475;
constexpr int kNoPictureHeight = 318;
constexpr int kLastStory = 8;

// An attribute as an integer in any base ("0xFF8000", "-3"); the default
// when it is missing or not a number.
int AttrInt(const StoryElement& element, const char* name, int defaultValue)
{
    const std::string& text = element.mElement.GetString(name);
    // An empty attribute keeps the default.
    if (text.empty())
        return defaultValue;
    char* end = nullptr;
    // Base 0 lets strtol read a 0x prefix as hex and a leading 0 as octal. The value is used when
    // at least one character parsed, so "12px" gives 12 and "px" gives the default.
    const long value = std::strtol(text.c_str(), &end, 0);
    return end != text.c_str() ? static_cast<int>(value) : defaultValue;
}

bool AttrBool(const StoryElement& element, const char* name, bool defaultValue)
{
    std::string text = element.mElement.GetString(name);
    // The text is lower-cased first, so "TRUE" and "Yes" count. Anything outside the eight listed
    // words, including an empty attribute, gives the default.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true" || text == "on" || text == "yes" || text == "1")
        return true;
    if (text == "false" || text == "off" || text == "no" || text == "0")
        return false;
    return defaultValue;
}

int WrappedHeight(Font* font, int width, const std::string& text)
{
    if (font == nullptr)
        return 0;
    // Measures on a 1x1 scratch image, because word-wrapped height needs a Graphics with the font
    // set even though nothing is drawn.
    MemoryImage scratch;
    scratch.Create(1, 1);
    Graphics g(&scratch);
    g.SetFont(font);
    return g.GetWordWrappedHeight(width, text, -1);
}

// The file part of a path without its folder and extension.
std::string FileStem(const std::string& path)
{
    // Either slash counts as a folder separator.
    size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Only the last dot is cut, so "x.tar.gz" gives "x.tar".
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool SameNoCase(const std::string& a, const std::string& b)
{
    // The sizes must match before the case-free byte comparison.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The top of a text block standing in the middle of a box.
int CentredTextTop(int boxTop, int boxHeight, int textHeight)
{
    // The result is above boxTop when the text is taller than the box. Callers take the larger of
    // this and their own top, so the text never moves up.
    return boxTop + (boxHeight - textHeight) / 2;
}

} // namespace

// ---- Captions and bubbles ----

StoryDialog::StoryInfo::StoryInfo(const StoryElement& element)
    : mText(element.mText), mX(AttrInt(element, "x", 0)), mY(AttrInt(element, "y", 0)),
      mVAlign(AttrInt(element, "valign", 0)), mWidth(AttrInt(element, "width", 0)),
      mColor(AttrInt(element, "color", 0)), mOutlineColor(AttrInt(element, "outlinecolor", 0)),
      mTint(AttrBool(element, "tint", false)), mJustify(AttrInt(element, "justify", -1))
{}

// Bubble defaults: 300 wide, and a height of 0 that Layout computes. An mPX1 of -10 means no
// pointer attribute was given.
StoryDialog::SpeechBubbleInfo::SpeechBubbleInfo(const StoryElement& element)
    : mText(element.mText), mX(AttrInt(element, "x", 0)), mY(AttrInt(element, "y", 0)),
      mWidth(AttrInt(element, "width", 300)), mHeight(AttrInt(element, "height", 0)),
      mJustify(AttrInt(element, "justify", 0)), mPX1(AttrInt(element, "px1", -10)), mPX2(AttrInt(element, "px2", 0)),
      mPX3(AttrInt(element, "px3", 0)), mPY(AttrInt(element, "py", 0)), mVAlign(AttrInt(element, "valign", -1))
{
    Layout(AttrInt(element, "pymid", 0));
}

void StoryDialog::SpeechBubbleInfo::Layout(int pymid)
{
    // A positive pymid sets the pointer's y and later centres the bubble on it.
    if (pymid > 0)
        mPY = pymid;
    // When a pointer y is given without px1, the bubble gets a left pointer (-1).
    if (mPY >= 1 && mPX1 == -10)
        mPX1 = -1;
    // A height of 0 is computed from the text wrapped 20 pixels narrower than the bubble.
    if (mHeight == 0) {
        const int h = WrappedHeight(FONT_MEDIUM, mWidth - 20, mText);
        const int lineHeight = FONT_MEDIUM != nullptr ? FONT_MEDIUM->GetHeight() : 0;
        if (mPX1 < 0) {
            // A side-pointer bubble of several lines is padded by 15. A single line is padded by
            // 25, and mPX2 of -5 makes Draw move its text 5 pixels down.
            if (h > lineHeight) {
                mHeight = h + 15;
                mPX2 = 0;
            } else {
                mHeight = h + 25;
                mPX2 = -5;
            }
        } else {
            mHeight = h + 15;
        }
    }
    // Centres the bubble on pymid, so height 60 and pymid 100 give mY 70. A side pointer with no y
    // points at the bubble's middle.
    if (pymid > 0)
        mY = pymid - mHeight / 2;
    else if (mPX1 < 0 && mPY == 0)
        mPY = mY + mHeight / 2;
    // valign 1 measures mY up from the bottom of a 300-pixel area, so y 20 and height 60 give mY
    // 220.
    if (mVAlign == 1)
        mY = 300 - mHeight - mY;
}

void StoryDialog::SpeechBubbleInfo::Draw(Graphics* g) const
{
    g->SetFont(FONT_MEDIUM);
    if (IMAGE_STORY_SPEECHBUBBLE != nullptr)
        g->DrawImageBox(TRect<int>(mX, mY, mWidth, mHeight), IMAGE_STORY_SPEECHBUBBLE);
    TRect<int> textRect(mX + 10, mY + 2, mWidth - 20, mHeight - 4);
    // A negative mPX1 selects side pointers: -1 left, -3 right and -2 both, each centred
    // vertically on mPY.
    if (mPX1 < 0) {
        Image* left = IMAGE_STORY_SPEECHBUBBLE_POINTER_LEFT;
        Image* right = IMAGE_STORY_SPEECHBUBBLE_POINTER_RIGHT;
        if ((mPX1 == -1 || mPX1 == -2) && left != nullptr)
            g->DrawImage(left, mX - left->GetWidth() + 8, mPY - left->GetHeight() / 2);
        if ((mPX1 == -2 || mPX1 == -3) && right != nullptr)
            g->DrawImage(right, mX + mWidth - 8, mPY - right->GetHeight() / 2);
        if (mPX2 < 0)
            textRect.mY -= mPX2;
    } else if (mPX1 > 0) {
        // A positive mPX1 draws up to three pointers at x values mPX1 to mPX3, skipping zeros.
        // They sit above the bubble when mPY is negative and below it otherwise.
        Image* pointer = mPY < 0 ? IMAGE_STORY_SPEECHBUBBLE_POINTER_UP : IMAGE_STORY_SPEECHBUBBLE_POINTER_DOWN;
        if (pointer != nullptr) {
            const int top = mPY < 0 ? mY - 13 : mY + mHeight - 8;
            for (int px : {mPX1, mPX2, mPX3})
                if (px != 0)
                    g->DrawImage(pointer, px - pointer->GetWidth() / 2, top);
        }
    }
    // The font's letters fill their line from its top, so text laid at the
    // box's top edge would touch the outline: the lines stand in the middle
    // of the bubble, never above the place given above.
    const int th = g->GetWordWrappedHeight(textRect.mWidth, mText, -1);
    textRect.mY = std::max(textRect.mY, CentredTextTop(mY, mHeight, th));
    g->SetColor(Color(32, 32, 32));
    g->WriteWordWrapped(textRect, mText, -1, mJustify);
}

// ---- The dialog ----

StoryDialog::StoryDialog(StoryScreen* storyScreen)
    : SimpleDialog(kDialogId, false, StrLookup(1607), "", StrLookup(1605), 3), mStoryScreen(storyScreen),
      mPanelImage(nullptr), mStoryNum(0), mPanelNum(0), mNumPanels(1), mExpert(false), mEndImagesLoaded(false),
      mSpaceScroll(0.0f), mEndStory(false), mOfficePanel(false), mClockMinutes(1300.0f)
{
    FlipwickProfile* profile = mStoryScreen->mApp->GetCurProfile();
    // Expert comes from the current profile's story index being 1; without a profile it stays off.
    mExpert = profile != nullptr && profile->mStoryIndex == 1;
    if (mYesButton != nullptr)
        mYesButton->SetVisible(false);
    mPrevButton.reset(CreateArrowButton(ID_PREV, this, false));
    mNextButton.reset(CreateArrowButton(ID_NEXT, this, true));
    // Both arrows get one shared width of at least 150.
    const int width = std::max(150, std::max(mPrevButton->mWidth, mNextButton->mWidth));
    mPrevButton->Resize(mPrevButton->mX, mPrevButton->mY, width, mPrevButton->mHeight);
    mNextButton->Resize(mNextButton->mX, mNextButton->mY, width, mNextButton->mHeight);
    AddWidget(mPrevButton.get());
    AddWidget(mNextButton.get());
}

StoryDialog::~StoryDialog()
{
    // The arrows are unique_ptr members, so they are detached here before the members delete them.
    RemoveWidget(mPrevButton.get());
    RemoveWidget(mNextButton.get());
    mCaptions.clear();
    mBubbles.clear();
    mPanelImages.clear();
}

void StoryDialog::Resize(int x, int y, int width, int height)
{
    SimpleDialog::Resize(x, y, width, height);
    if (mYesButton != nullptr)
        mYesButton->Resize(x + (width - 165) / 2, mYesButton->mY, 165, mYesButton->mHeight);
    if (mPrevButton && mNextButton) {
        const int by = height - mContentInsets.mBottom - mPrevButton->mHeight;
        mPrevButton->Resize(mContentInsets.mLeft + 5, by, mPrevButton->mWidth, mPrevButton->mHeight);
        mNextButton->Resize(width - mContentInsets.mRight - mNextButton->mWidth - 5, by, mNextButton->mWidth,
                            mNextButton->mHeight);
    }
}

void StoryDialog::SetStoryNum(int story, int panel)
{
    // All per-panel state resets first, so a panel the parser lacks shows an empty dialog counted
    // as one panel.
    MarkDirty();
    mStoryNum = story;
    mPanelNum = panel;
    mPanelImage = nullptr;
    mNumPanels = 1;
    mCaptions.clear();
    mBubbles.clear();
    mEndStory = false;
    mOfficePanel = false;
    // The office clock starts at 1300 minutes and advances 5 minutes per panel; Draw turns this
    // into hand angles.
    mClockMinutes = static_cast<float>(panel * 5 + 1300);

    StoryParser* parser = mStoryScreen->mApp->GetStoryParser();
    const StoryParser::Panel* elements = parser != nullptr ? parser->GetStoryPanel(story, panel) : nullptr;
    if (elements != nullptr) {
        // The count is at least 1, so Finish's test mPanelNum + 1 >= mNumPanels still ends a story
        // that reports zero panels.
        mNumPanels = std::max(1, parser->GetNumPanels(story));
        InitStoryPanel(*elements);
        if (mYesButton != nullptr)
            mYesButton->mLabel = StrLookup(mNumPanels == 1 ? 1605 : 1606);
    }
    if (PlixAppBase* base = mStoryScreen->mApp->GetAppBase())
        base->ClearUpdateBacklog(false);
    // The prev arrow is hidden on the first panel.
    if (mPrevButton)
        mPrevButton->SetVisible(mPanelNum != 0);
}

void StoryDialog::InitStoryPanel(const std::vector<SmartPtr<StoryElement>>& elements)
{
    for (const SmartPtr<StoryElement>& ptr : elements) {
        const StoryElement* element = ptr.get();
        if (element == nullptr)
            continue;
        // Only the first element with an image chooses the picture. Later images are ignored, and
        // so is every image once the ending has started.
        if (mPanelImage == nullptr && !mEndStory && !element->mImage.empty()) {
            if (element->mImage == "!aliens") {
                mEndStory = true;
                InitEndStoryImages();
            } else {
                if (SameNoCase(FileStem(element->mImage), "dudizizud_office"))
                    mOfficePanel = true;
                // The name comes from the story file: only a plain file name
                // inside the story picture folder is loaded.
                const std::string& name = element->mImage;
                // A name containing "..", "/" or "\" is not loaded, and the panel then has no
                // picture.
                const bool plain = name.find("..") == std::string::npos && name.find('/') == std::string::npos &&
                                   name.find('\\') == std::string::npos;
                PlixAppBase* base = mStoryScreen->mApp->GetAppBase();
                if (plain && base != nullptr) {
                    const std::string path = "images/story/" + name;
                    SharedImageRef ref = base->GetSharedImage(path);
                    Image* image = ref;
                    if (image != nullptr) {
                        // The shared reference is kept in mPanelImages, keyed by path, beyond this
                        // scope while mPanelImage, a raw pointer, is in use.
                        mPanelImages[path] = ref;
                        mPanelImage = image;
                    }
                }
            }
        }
        // Every element, with an image or without, also becomes a caption (mIsText 1) or a bubble
        // (any other value).
        if (element->mIsText == 1)
            mCaptions.push_back(StoryInfo(*element));
        else
            mBubbles.push_back(SpeechBubbleInfo(*element));
    }
}

void StoryDialog::InitEndStoryImages()
{
    if (mEndImagesLoaded)
        return;
    // The flag is set before loading, so a failed load is attempted and reported only once per
    // dialog.
    mEndImagesLoaded = true;
    PlixAppBase* base = mStoryScreen->mApp->GetAppBase();
    ResourceManager* resources = base != nullptr ? base->mResourceManager.get() : nullptr;
    if (resources == nullptr || !resources->LoadResources("StoryEnd") || !ExtractStoryEndResources(resources)) {
        if (base != nullptr)
            base->ShowResourceError(true);
        return;
    }
    // Three eye animations at fixed offsets inside the ending picture, each played back and forth.
    mAlienEyes[0].InitImage(IMAGE_STORYEND_ALIEN_LEFT_EYES, 70, 103);
    mAlienEyes[1].InitImage(IMAGE_STORYEND_ALIEN_CENTER_EYES, 207, 119);
    mAlienEyes[2].InitImage(IMAGE_STORYEND_ALIEN_RIGHT_EYES, 344, 109);
    for (AnimHelper& eyes : mAlienEyes)
        eyes.InitAnimInfo("pingpong", 300, 0, 10);
    mSpaceScroll = 0.0f;
}

void StoryDialog::ButtonDepress(int id)
{
    // Next and yes go forward. Any other id goes back one panel, but not below panel 0.
    if (id == ID_NEXT || id == ID_YES) {
        // On the last panel the story ends instead of advancing.
        if (mPanelNum + 1 >= mNumPanels) {
            Finish();
            return;
        }
        ++mPanelNum;
    } else {
        mPanelNum = std::max(0, mPanelNum - 1);
    }
    SetStoryNum(mStoryNum, mPanelNum);
}

void StoryDialog::Finish()
{
    ScreenServices* app = mStoryScreen->mApp;
    const bool replay = mStoryScreen->mReplay;
    // The last story leads to the credits, and story 0 outside a replay leads to the level start.
    // Every other case goes to the map, which is given the next story's number unless this is a
    // replay or story 0, when it gets -1.
    if (mStoryNum == kLastStory)
        app->ShowCreditsScreen(replay);
    else if (mStoryNum == 0 && !replay)
        app->ShowBeginLevelScreen();
    else
        app->ShowMapScreen(false, replay || mStoryNum == 0 ? -1 : mStoryNum + 1);
}

void StoryDialog::Update()
{
    SimpleDialog::Update();
    // Reloaded strings rebuild the current panel so its text is current.
    if (mStoryScreen->mApp->StringsReloaded())
        SetStoryNum(mStoryNum, mPanelNum);
    PlixAppBase* base = mStoryScreen->mApp->GetAppBase();
    // The ending animates only while the application is active, or when there is no application
    // base.
    if ((base == nullptr || base->mActive) && mEndStory)
        UpdateStoryEnd();
}

void StoryDialog::UpdateStoryEnd()
{
    for (AnimHelper& eyes : mAlienEyes)
        if (eyes.Update())
            MarkDirty();
    // Redraws only when the whole-pixel part of the scroll changes, which at 0.2 per update is
    // every fifth update.
    const int before = static_cast<int>(mSpaceScroll);
    mSpaceScroll += 0.2f;
    if (static_cast<int>(mSpaceScroll) != before)
        MarkDirty();
}

void StoryDialog::DrawCaption(Graphics* g, const StoryInfo& caption, int px, int w, int h)
{
    // Tinted captions sit inside a bubble, so they get 20-pixel margins instead of 10.
    const int left = caption.mTint ? px + 20 : px + 10;
    const int right = caption.mTint ? px + w - 20 : px + w - 10;
    const int defaultTop = caption.mTint && caption.mY == 0 ? 120 : 110;
    const int x = caption.mX != 0 ? px + caption.mX : left;
    // A caption's y is relative to the picture's top; 0 means the default top.
    int top = caption.mY != 0 ? kPictureTop + caption.mY : defaultTop;
    Font* font = caption.mFont != nullptr ? caption.mFont : FONT_MEDIUM;
    if (font == nullptr)
        return;
    g->SetFont(font);
    int width = right - x;
    if (caption.mWidth > 0)
        width = caption.mWidth;
    else if (caption.mWidth < 0 && caption.mTint)
        width = std::min(right - x, font->StringWidth(caption.mText) - caption.mWidth);
    const int th = g->GetWordWrappedHeight(width, caption.mText, -1);
    if (caption.mVAlign == 1)
        top = (h + kPictureTop) - th - (top - defaultTop) - (caption.mTint ? 20 : 15);
    Color color = caption.mColor != 0 ? Color(caption.mColor, 255) : Color(255, 255, 255);
    if (caption.mTint) {
        if (IMAGE_STORY_SPEECHBUBBLE != nullptr)
            g->DrawImageBox(TRect<int>(x - 10, top - 2, width + 20, th + 14), IMAGE_STORY_SPEECHBUBBLE);
        color = Color(32, 32, 32);
        top = std::max(top, CentredTextTop(top - 2, th + 14, th));
    } else if (caption.mOutlineColor != -1) {
        g->SetColor(caption.mOutlineColor != 0 ? Color(caption.mOutlineColor, 255) : Color(0, 0, 0, 150));
        g->WriteWordWrapped(TRect<int>(x + 2, top + 2, width, th), caption.mText, -1, caption.mJustify);
    }
    g->SetColor(color);
    g->WriteWordWrapped(TRect<int>(x, top, width, th), caption.mText, -1, caption.mJustify);
}

void StoryDialog::Draw(Graphics* g)
{
    SimpleDialog::Draw(g);
    // While the dialog is zooming, only its base drawing is done.
    if (mZoomDir != 0)
        return;
    if (mEndStory) {
        DrawEnd(g);
        return;
    }
    const int w = mPanelImage != nullptr ? mPanelImage->GetWidth() : kNoPictureWidth;
    const int h = mPanelImage != nullptr ? mPanelImage->GetHeight() : kNoPictureHeight;
    const int px = (mWidth - w) / 2;
    if (mPanelImage != nullptr) {
        g->DrawImage(mPanelImage, px, kPictureTop);
        if (mOfficePanel) {
            const std::pair<Image*, TPoint<int>> hands[] = {
                {IMAGE_STORY_CLOCK_HOUR, TPoint<int>(px + 321, 129)},
                {IMAGE_STORY_CLOCK_MINUTE, TPoint<int>(px + 322, 125)}};
            // The hour hand turns once per 720 minutes and the minute hand once per 60, so 1300
            // minutes puts the minute hand 40 minutes round.
            const double angles[] = {-kTwoPi * mClockMinutes / 720.0, -kTwoPi * mClockMinutes / 60.0};
            for (int i = 0; i < 2; ++i) {
                Image* hand = hands[i].first;
                // Each hand rotates about the centre of its bottom edge.
                if (hand != nullptr)
                    g->DrawImageRotated(hand, hands[i].second.mX, hands[i].second.mY, angles[i], hand->GetWidth() / 2,
                                        hand->GetHeight());
            }
        }
        if (IMAGE_DIALOG_INNER_WINDOW != nullptr)
            g->DrawImageBox(TRect<int>(px - 9, 101, w + 21, h + 21), IMAGE_DIALOG_INNER_WINDOW);
    }
    g->SetFont(FONT_MEDIUM);
    g->PushState();
    // Bubble coordinates are relative to (px, 120), 10 pixels below the picture's top.
    g->Translate(px, 120);
    for (const SpeechBubbleInfo& bubble : mBubbles)
        bubble.Draw(g);
    g->PopState();
    for (const StoryInfo& caption : mCaptions)
        DrawCaption(g, caption, px, w, h);
}

void StoryDialog::DrawEnd(Graphics* g)
{
    Image* background = IMAGE_STORYEND_BACKGROUND;
    if (background == nullptr)
        return;
    const int bw = background->GetWidth();
    const int bh = background->GetHeight();
    const int bx = (mWidth - bw) / 2;
    g->PushState();
    g->Translate(bx, kPictureTop);
    g->ClipRect(0, 0, bw, bh);
    if (Image* space = IMAGE_STORYEND_SPACE) {
        const int sw = std::max(1, space->GetWidth());
        // The space strip wraps at its own width and is drawn twice, the second copy one width
        // left with a 1-pixel overlap, so the scroll shows no gap.
        const int x = static_cast<int>(mSpaceScroll) % sw + 38;
        g->DrawImage(space, x, 27);
        g->DrawImage(space, x - sw + 1, 27);
    }
    g->DrawImage(background, 0, 0);
    // The saucer window appears only from panel 8 of the last story, and never in expert mode.
    if (mStoryNum == kLastStory && mPanelNum >= 8 && !mExpert && IMAGE_STORYEND_SAUCERWINDOW != nullptr)
        g->DrawImage(IMAGE_STORYEND_SAUCERWINDOW, 331, 21);
    for (AnimHelper& eyes : mAlienEyes)
        eyes.Draw(g);
    g->SetFont(FONT_MEDIUM);
    for (const SpeechBubbleInfo& bubble : mBubbles)
        bubble.Draw(g);
    g->PopState();
    if (IMAGE_DIALOG_INNER_WINDOW != nullptr)
        g->DrawImageBox(TRect<int>(bx - 9, 101, bw + 21, bh + 21), IMAGE_DIALOG_INNER_WINDOW);
}

void StoryDialog::KeyChar(char c)
{
    // Without cheats, keys go to the dialog as usual.
    if (!CheatEnabled()) {
        SimpleDialog::KeyChar(c);
        return;
    }
    const bool ctrl = mWidgetManager != nullptr && mWidgetManager->mKeyDown[KEYCODE_CONTROL];
    // With ctrl held, r or R restarts the story, as does character 18. The digits 1 to 9 open
    // stories 0 to 8, plain r reloads the panel, m and n step panels within range, e toggles
    // expert and restarts, and q returns to the main menu.
    if ((ctrl && (c == 'r' || c == 'R')) || c == 18) {
        SetStoryNum(mStoryNum, 0);
    } else if (c >= '1' && c <= '9') {
        SetStoryNum(c - '1', 0);
    } else if (c == 'r') {
        SetStoryNum(mStoryNum, mPanelNum);
    } else if (c == 'm') {
        SetStoryNum(mStoryNum, std::max(0, mPanelNum - 1));
    } else if (c == 'n') {
        SetStoryNum(mStoryNum, std::min(mNumPanels - 1, mPanelNum + 1));
    } else if (c == 'e') {
        mExpert = !mExpert;
        SetStoryNum(mStoryNum, 0);
    } else if (c == 'q') {
        mStoryScreen->mApp->ShowMainMenu();
    }
}

} // namespace Plix
