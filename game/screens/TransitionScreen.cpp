/*
 * Runs a screen change on its update count. At tick 1 it may play the start sound. At the swap
 * tick (31) it kills the queued dialogs and runs the callback that builds the new screen. At tick
 * 50 it asks to be removed. A counting banner holds the clock, because Update returns before the
 * base update. The bun subclass turns those ticks into positions for the two halves.
 */
#include "game/screens/TransitionScreen.h"

#include <algorithm>

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Transform.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/WidgetHelpers.h"
#include "game/resources/Resources.h"
#include "game/screens/ScreenServices.h"

namespace Plix {

TransitionScreen::TransitionScreen(ScreenServices* app, std::function<void()> callback, bool playStartSound)
    : mApp(app), mCallback(std::move(callback)), mTotalTicks(50), mCloseTicks(19), mSwapTick(31),
      mPlayStartSound(playStartSound), mBannerType(0), mBannerCounter(0), mBannerTicks(80)
{
    mHasAlpha = true;
    mHasTransparencies = true;
    mPriority = 100;
    mZOrder = 1000;
}

TransitionScreen::~TransitionScreen() {}

void TransitionScreen::SetBannerType(int type)
{
    mBannerType = type;
    // Types below 1 leave the counter alone. Other types start it at 1, with 150 ticks for type 3
    // and 100 for the rest.
    if (type < 1)
        return;
    mBannerCounter = 1;
    mBannerTicks = type == 3 ? 150 : 100;
}

void TransitionScreen::AddKillDialog(Dialog* dialog)
{
    if (!dialog)
        return;
    if (mUpdateCnt < mSwapTick)
        mKillDialogs.push_back(dialog);
    else
        mApp->GetAppBase()->KillDialog(dialog);
}

void TransitionScreen::KillDialogs()
{
    std::vector<Dialog*> dialogs;
    // Swapping first means a dialog queued during a kill lands in the empty member list, not in
    // the list being looped over.
    dialogs.swap(mKillDialogs);
    PlixAppBase* app = mApp->GetAppBase();
    for (Dialog* dialog : dialogs)
        if (app)
            app->KillDialog(dialog);
}

void TransitionScreen::RemovedFromManager(WidgetManager* manager)
{
    Widget::RemovedFromManager(manager);
    KillDialogs();
}

void TransitionScreen::Update()
{
    // Each update while the banner counts skips the base update, so the tick stands still. Type 3
    // pauses for 149 updates.
    if (mBannerCounter > 0 && mBannerCounter < mBannerTicks) {
        ++mBannerCounter;
        MarkDirty();
        return;
    }
    Widget::Update();
    MarkDirty();
    PlixAppBase* app = mApp->GetAppBase();
    if (mUpdateCnt == 1) {
        if (mPlayStartSound && app)
            app->PlaySample(SOUND_TRANSITION_START);
    } else if (mUpdateCnt == mSwapTick) {
        // The swap ends any banner that is still counting.
        mBannerCounter = 0;
        KillDialogs();
        if (mCallback) {
            if (app)
                app->DrawDirtyStuff();
            mCallback();
            if (app) {
                app->DrawDirtyStuff();
                app->ClearUpdateBacklog(false);
            }
            mApp->SyncScreenFlagsForTransition();
        }
    }
    if (mUpdateCnt >= mTotalTicks)
        mApp->KillTransitionScreen();
}

void TransitionScreen_Buns::GetBunTops(int tick, int swapTick, int totalTicks, int closeTicks, int h, int topHeight,
                                       int bottomHeight, int* topY, int* bottomY)
{
    // The halves close over closeTicks ticks and open over totalTicks - swapTick ticks. With the
    // defaults these are 19 and 50 - 31 = 19.
    if (tick <= swapTick) {
        *topY = LinearCombine(tick, -topHeight, 0, closeTicks);
        *bottomY = LinearCombine(tick, h, h - bottomHeight, closeTicks);
        return;
    }
    const int t = tick - swapTick;
    const int openTicks = totalTicks - swapTick;
    *topY = LinearCombine(t, 0, -topHeight, openTicks);
    *bottomY = LinearCombine(t, h - bottomHeight, h, openTicks);
}

void TransitionScreen_Buns::Draw(Graphics* g)
{
    if (mBannerCounter > 0 && DrawBanner(g))
        return;
    Image* top = IMAGE_SW_GIANTBUN_TOP;
    Image* bottom = IMAGE_SW_GIANTBUN_BOTTOM;
    if (!top || !bottom)
        return;
    int topY = 0;
    int bottomY = 0;
    GetBunTops(mUpdateCnt, mSwapTick, mTotalTicks, mCloseTicks, mHeight, top->GetHeight(), bottom->GetHeight(), &topY,
               &bottomY);
    g->DrawImage(top, 0, topY);
    g->DrawImage(bottom, 0, bottomY);
}

bool TransitionScreen_Buns::DrawBanner(Graphics* g)
{
    const int counter = mBannerCounter;
    // Both the shade and the scale grow over 20 ticks. At counter 10 the overlay has alpha 64 and
    // the image is at half size.
    const int shade = counter < 0 ? 0 : 128 * std::min(counter, 20) / 20;
    g->SetColor(Color(0, 0, 0, shade));
    g->FillRect(0, 0, mWidth, mHeight);
    const float scale = counter < 20 ? static_cast<float>(counter) / 20.0f : 1.0f;
    if (scale <= 0)
        return true;
    Image* image = mBannerType == 2 ? IMAGE_EXPERT : mBannerType == 3 ? IMAGE_PERFECT : IMAGE_LEVELUP;
    if (image) {
        Transform transform;
        if (scale < 1.0f)
            transform.Scale(scale, scale);
        g->DrawImageTransform(image, transform, 400.0f, 250.0f);
    }
    // Returns false once the count reaches mBannerTicks, so Draw goes on to draw the buns.
    return mBannerCounter < mBannerTicks;
}

} // namespace Plix
