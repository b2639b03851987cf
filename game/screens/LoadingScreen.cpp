/*
 * Drives the game's first screen as a tick-driven sequence of phases: an optional black delay,
 * then the partner entries read from the numbered "PartnerImage" properties (one of which may name
 * the drawn maker logo), then the loading bar while the loading thread runs. Update advances the
 * counter of the current phase, and Draw picks the matching Draw method from the same fields, so
 * both must test mStartDelay, then mPartnerTicks, then fall through to loading.
 * CheckNextPartnerImage moves to the next entry and starts the music when none is left. The
 * loading thread is started from Update rather than automatically, and the screen ends with
 * FinishLoadingScreen, or Shutdown if loading failed.
 */
#include "game/screens/LoadingScreen.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "framework/app/Platform.h"
#include "framework/app/PlixAppBase.h"
#include "framework/app/ResourceManager.h"
#include "framework/foundation/Transform.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/NativeImage.h"
#include "framework/widgets/WidgetHelpers.h"
#include "game/effects/UiFunctions.h"
#include "game/items/GameHelpers.h"
#include "game/players/GameStrings.h"
#include "game/resources/Resources.h"
#include "game/screens/ScreenServices.h"

namespace Plix {

namespace {

// The cursor is shown once in the life of the process.
bool gLoadingCursorShown = false;

// Compares after tolower and stops at the shorter string; it is equal only when both end together,
// so "_Zeptu" matches "_zeptu" but "_zeptux" does not. The cast to unsigned char keeps tolower
// defined for bytes above 127.
bool EqualsNoCase(const std::string& a, const char* b)
{
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && !b[i];
}

// Turns a tick offset into an animation fraction: 20 / 15 = 1.33 becomes 1, and a negative offset
// before an animation starts becomes 0.
float Clamp01(float t)
{
    return t < 0 ? 0 : t > 1 ? 1 : t;
}

} // namespace

// Takes the thread start away from the app base so that Update can start the loading thread
// itself. The first partner entry is looked up here, so mPartnerTicks already decides the phase on
// the first Update.
LoadingScreen::LoadingScreen(ScreenServices* app)
    : mApp(app), mStartDelay(0), mFinishCount(0), mTickCount(0), mPartnerTicks(0), mPartnerCount(0),
      mPartnerIndex(0), mShowMakerLogo(false)
{
    PlixAppBase* base = mApp->GetAppBase();
    if (base) {
        base->mAutoStartLoadingThread = false;
        base->mYieldMainThread = false;
        // The black pause lets a monitor settle after a mode switch; in a
        // window, or full screen at the desktop's own size, nothing switches.
        const bool desktopSize = base->mDDInterface && base->mDDInterface->IsDesktopResolution();
        mStartDelay = base->mIsWindowed || desktopSize ? 0 : base->GetInteger("FSDelay", 150);
    }
    // mPartnerIndex starts at 0 and is incremented before the lookup, so the first key read is
    // "PartnerImage1"; with no entry the music starts at once.
    CheckNextPartnerImage();
    if (base)
        base->ClearUpdateBacklog(false);
}

// Frees what the resource manager holds under the "LoadingScreen" group; the partner and
// background images are unique_ptr members and go with the object.
LoadingScreen::~LoadingScreen()
{
    PlixAppBase* base = mApp->GetAppBase();
    if (base && base->mResourceManager)
        base->mResourceManager->DeleteResources("LoadingScreen");
    RemoveAllWidgets(true);
}

bool LoadingScreen::ParsePartnerEntry(const std::string& entry, std::string* name, int* ticks)
{
    if (entry.empty())
        return false;
    // The name is everything before the first comma, or the whole entry when there is none.
    const size_t comma = entry.find(',');
    *name = entry.substr(0, comma);
    *ticks = comma == std::string::npos ? 0 : std::atoi(entry.c_str() + comma + 1);
    // atoi gives 0 for a missing or non-numeric count, so "logo", "logo," and "logo,0" all get 200
    // ticks, while "logo,90" gets 90.
    if (*ticks < 1)
        *ticks = 200;
    return true;
}

// Returns true while a partner entry is showing; once the entries run out, loading music plays if
// the app wants it, otherwise the main music.
bool LoadingScreen::CheckNextPartnerImage()
{
    if (DoCheckNextPartnerImage())
        return true;
    if (mApp->WantsLoadingMusic())
        mApp->PlayLoadingMusic();
    else
        mApp->PlayMainMusic();
    return false;
}

bool LoadingScreen::DoCheckNextPartnerImage()
{
    // State is reset before the lookup so that a failed lookup leaves mPartnerTicks at 0, which
    // sends Update and Draw to the loading phase.
    mPartnerImage.reset();
    mPartnerTicks = 0;
    mPartnerCount = 0;
    mShowMakerLogo = false;
    // The index only grows, so an empty or missing key ends the sequence for good; with entries 1,
    // 2 and 4, entry 4 is never reached.
    ++mPartnerIndex;
    PlixAppBase* base = mApp->GetAppBase();
    if (!base)
        return false;
    char key[32];
    std::snprintf(key, sizeof(key), "PartnerImage%d", mPartnerIndex);
    std::string name;
    int ticks = 0;
    if (!ParsePartnerEntry(base->GetString(key, ""), &name, &ticks))
        return false;
    mPartnerTicks = ticks;
    // This name, in any case, selects the drawn logo animation instead of a picture file.
    if (EqualsNoCase(name, "_zeptu"))
        mShowMakerLogo = true;
    else
        mPartnerImage.reset(base->GetImage("properties/" + name, true));
    MarkDirty();
    base->ClearUpdateBacklog(false);
    return true;
}

void LoadingScreen::UpdatePartnerLogo()
{
    // Redraws only while DrawPartner fades in or out; with 200 ticks, counts 36 to 169 skip
    // MarkDirty because the picture is static there.
    if (mPartnerCount > 35 && mPartnerCount < mPartnerTicks - 30)
        return;
    MarkDirty();
}

void LoadingScreen::UpdateLogoAnim()
{
    // The logo moves on every tick, so it always redraws. The sounds fall on counts 10, 40 and 60,
    // near the ends of the three slide-ins in DrawLogo (15, 45 and 60).
    MarkDirty();
    PlixAppBase* base = mApp->GetAppBase();
    if (!base)
        return;
    if (mPartnerCount == 10 || mPartnerCount == 40)
        base->PlaySample(SOUND_RIGHTCLICK_COMPLETE);
    else if (mPartnerCount == 60)
        base->PlaySample(SOUND_ZEPTU_BOING);
}

void LoadingScreen::CreateBackgroundImage()
{
    PlixAppBase* base = mApp->GetAppBase();
    // Builds an 800x600 copy of the menu background under a half-transparent black fill, so
    // DrawLoading blits one image per frame.
    mBackgroundImage.reset(new MemoryImage(base));
    mBackgroundImage->Create(800, 600);
    Graphics g(mBackgroundImage.get());
    if (IMAGE_MM_BACKGROUND)
        g.DrawImage(IMAGE_MM_BACKGROUND, 0, 0);
    g.SetColor(Color(0, 0, 0, 128));
    g.FillRect(0, 0, mWidth, mHeight);
    if (base)
        base->ClearUpdateBacklog(false);
}

void LoadingScreen::Update()
{
    Widget::Update();
    // During the start delay nothing else advances: not the cursor, the partner entries or the
    // loading thread.
    if (mStartDelay > 0) {
        --mStartDelay;
        return;
    }
    PlixAppBase* base = mApp->GetAppBase();
    // The flag is file-scoped, so a second LoadingScreen in the same process does not turn the
    // cursor on again.
    if (!gLoadingCursorShown) {
        gLoadingCursorShown = true;
        if (base && base->mPlatform)
            base->mPlatform->ShowCursor(true);
    }
    if (mPartnerTicks > 0) {
        ++mPartnerCount;
        if (mShowMakerLogo)
            UpdateLogoAnim();
        else
            UpdatePartnerLogo();
        // When the last entry ends, the screen finishes at once if loading is already complete;
        // otherwise mPartnerTicks is now 0 and the next tick enters the loading phase.
        if (mPartnerCount >= mPartnerTicks && !CheckNextPartnerImage() && base && base->mLoadingThreadCompleted)
            mApp->FinishLoadingScreen();
        return;
    }
    ++mTickCount;
    // Tick 40 comes after DrawLoading's 20-tick fade-in and 20-tick slide-in, so the thread starts
    // only once the bar is in place.
    if (mTickCount == kThreadStartTick && base && !base->mLoadingThreadStarted) {
        base->mYieldMainThread = true;
        base->StartLoadingThread();
    }
    // Until the thread completes, every tick redraws so the fill follows the progress;
    // mFinishCount then counts up while the bar fades.
    if (mFinishCount == 0) {
        if (base && base->mLoadingThreadCompleted)
            mFinishCount = 1;
        MarkDirty();
        return;
    }
    ++mFinishCount;
    // On count 11, after ten fade ticks, pending dirty areas are drawn before the app either shuts
    // down or shows the main menu.
    if (mFinishCount > 10) {
        if (base)
            base->DrawDirtyStuff();
        if (mApp->LoadingFailed()) {
            if (base)
                base->Shutdown();
        } else {
            mApp->FinishLoadingScreen();
        }
        return;
    }
    MarkDirty();
}

void LoadingScreen::Draw(Graphics* g)
{
    // Tests the phases in the same order as Update so that each tick draws the phase it advanced.
    if (mStartDelay > 0) {
        g->SetColor(Color(0, 0, 0));
        g->FillRect(0, 0, mWidth, mHeight);
        return;
    }
    if (mPartnerTicks > 0) {
        if (mShowMakerLogo)
            DrawLogo(g);
        else
            DrawPartner(g);
        return;
    }
    DrawLoading(g);
}

void LoadingScreen::DrawLoading(Graphics* g)
{
    if (!mBackgroundImage)
        CreateBackgroundImage();
    g->DrawImage(mBackgroundImage.get(), 0, 0);
    // Ticks 0 to 19 fade in from black: tick 0 gives overlay alpha 255, tick 10 gives 255 - 127 =
    // 128, and tick 19 gives 13.
    if (mTickCount <= 19) {
        g->SetColor(Color(0, 0, 0, 255 - mTickCount * 255 / 20));
        g->FillRect(0, 0, mWidth, mHeight);
        return;
    }
    Image* bar = IMAGE_LOADING_LOADINGBAR;
    Image* fill = IMAGE_LOADING_LOADINGBAR_FILL;
    Font* font = FONT_TITLE;
    if (!bar)
        return;
    const std::string text = StrLookup(23);
    const int textWidth = font ? font->StringWidth(text) : 0;
    // The text is centred over the bar, whose resting left edge is x 252.
    const int centredX = (bar->GetWidth() - textWidth) / 2 + 252;
    int barX = 252;
    int textX = centredX;
    // For ticks 20 to 39, s runs 0 to 19; the bar's x comes from mWidth and 252, and the text's x
    // from -textWidth and centredX.
    if (mTickCount < kThreadStartTick) {
        const int s = mTickCount - 20;
        barX = LinearCombine(s, mWidth, 252, 20);
        textX = LinearCombine(s, -textWidth, centredX, 20);
    }
    const int fillX = barX + 16;
    int alpha = 255;
    // The fade-out alpha steps down by about 25 per tick: count 1 gives 230, count 5 gives 128,
    // and count 10 gives 0, so nothing is drawn.
    if (mFinishCount > 0) {
        alpha = 255 - mFinishCount * 255 / 10;
        if (alpha <= 0)
            return;
        g->SetColorizeImages(true);
        g->SetColor(Color(255, 255, 255, alpha));
    }
    g->DrawImage(bar, barX, 444);
    if (fill) {
        PlixAppBase* base = mApp->GetAppBase();
        const double progress = base ? base->GetLoadingThreadProgress() : 0.0;
        // Progress from 0 to 1 maps to a fill up to 275 pixels wide, so 0.5 gives 137; the fill
        // starts 16 pixels right of the bar.
        const int width = static_cast<int>(progress * 275);
        if (width > 0)
            g->DrawImageBox(TRect<int>(fillX, 461, width, fill->GetHeight()), fill);
    }
    // Colorizing is turned off before the text, so the font colour alone carries the fade alpha.
    g->SetColorizeImages(false);
    if (font) {
        g->SetFont(font);
        g->SetColor(Color(255, 255, 255, alpha));
        g->DrawString(text, textX, 439);
    }
}

void LoadingScreen::DrawPartner(Graphics* g)
{
    Image* image = mPartnerImage.get();
    // Without a picture, the entry's ticks show plain black.
    if (!image) {
        g->SetColor(Color(0, 0, 0));
        g->FillRect(0, 0, mWidth, mHeight);
        return;
    }
    const int n = mPartnerCount;
    const int total = mPartnerTicks;
    // The picture is fully shown from count 30 to total - 30.
    if (n >= 30 && n <= total - 30) {
        g->DrawImage(image, 0, 0);
        return;
    }
    // v is the distance to the nearer end, so count 15 gives a = 127 and a black overlay with
    // alpha 128.
    const int v = n < 30 ? n : total - n;
    const int a = v * 255 / 30;
    if (a >= 1) {
        g->DrawImage(image, 0, 0);
    }
    if (a < 255) {
        g->SetColor(Color(0, 0, 0, a < 0 ? 255 : 255 - a));
        g->FillRect(0, 0, mWidth, mHeight);
    }
}

void LoadingScreen::DrawLogo(Graphics* g)
{
    const int n = mPartnerCount;
    const int total = mPartnerTicks;
    // The background rises from black to white over counts 0 to 29 and darkens over the last 20;
    // with total 200, count 190 gives (10 * 255 - 255) / 20 = 114.
    int level = 255;
    if (n < 30)
        level = n * 255 / 30;
    else if (n > total - 21)
        level = std::max(((total - n) * 255 - 255) / 20, 0);
    g->SetColor(Color(level, level, level));
    g->FillRect(0, 0, mWidth, mHeight);

    Image* word = IMAGE_LOADING_ZEPTU_ZEPTU;
    Image* games = IMAGE_LOADING_ZEPTU_GAMES;
    Image* person = IMAGE_LOADING_ZEPTU_PERSON;
    if (!word || !games || !person)
        return;
    int alpha = 255;
    // The images fade earlier than the background: with total 200, count 185 gives (15 * 255 -
    // 2550) / 10 = 127, and from count 190 on the alpha is below 1 and nothing is drawn.
    if (n > total - 20) {
        alpha = ((total - n) * 255 - 2550) / 10;
        if (alpha < 1)
            return;
        g->SetColorizeImages(true);
        g->SetColor(Color(255, 255, 255, std::min(alpha, 255)));
    }
    // These are three slide-in fractions: the word over counts 0 to 15, the games image over 30 to
    // 45, and the person image over 50 to 60.
    const float t1 = Clamp01(n / 15.0f);
    const float t2 = Clamp01((n - 30) / 15.0f);
    const float t3 = Clamp01((n - 50) / 10.0f);
    // The word moves from fully off the left edge to x 144, and the games image from the right
    // edge to x 394.
    const float wordX = -word->GetWidth() * (1 - t1) + 144 * t1;
    const float gamesX = mWidth * (1 - t2) + 394 * t2;
    const float gamesY = static_cast<float>(word->GetHeight() + 181);
    const float personX = static_cast<float>(word->GetWidth() + 134);
    // Once t3 reaches 1, the person's y rests so that its bottom lies at the word's height plus
    // 180, plus a LinearRamp offset driven by n - 60.
    const float personY = -person->GetHeight() * (1 - t3) + (word->GetHeight() + 180 - person->GetHeight()) * t3 +
                          LinearRamp(n - 60, 0, 25, 0, 8, 8);
    g->DrawImage(word, static_cast<int>(wordX), 186);
    g->DrawImage(person, static_cast<int>(personX), static_cast<int>(personY));
    // A nonzero angle in degrees is converted to radians for the rotated draw; 0 takes the plain
    // draw.
    const int angle = LinearRamp(n - 60, 0, -20, 0, 10, 10);
    if (angle != 0) {
        g->DrawImageRotated(games, static_cast<int>(gamesX), static_cast<int>(gamesY), angle * 3.14159265358979 / 180.0);
    } else {
        g->DrawImage(games, static_cast<int>(gamesX), static_cast<int>(gamesY));
    }
    g->SetColorizeImages(false);
}

void LoadingScreen::KeyChar(char ch)
{
    // Only with cheats enabled, each key plays a click whose pitch is the letter's distance from
    // 'm': 'a' gives -12 and 'z' gives 13, and uppercase counts as lowercase.
    if (!CheatEnabled())
        return;
    PlaySoundPitch(SOUND_BUTTON_CLICK, std::tolower(static_cast<unsigned char>(ch)) - 'm');
}

} // namespace Plix
