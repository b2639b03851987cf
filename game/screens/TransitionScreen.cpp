#include "game/screens/TransitionScreen.h"

#include "framework/app/PlixAppBase.h"

#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "game/resources/Resources.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

TransitionScreen::TransitionScreen(ScreenServices* app, std::function<void()> swap, bool flag)
    : mApp(app), mSwap(std::move(swap)), mFlag(flag), mTick(0), mBannerType(0), mCovered(false)
{
    mHasTransparencies = true;
}

void TransitionScreen::AddKillDialog(Dialog* dialog)
{
    if (dialog)
        mKillDialogIds.push_back(dialog->mId);
}

int TransitionScreen::GetEndTick() const
{
    return kCloseTicks + (mBannerType > 0 ? kBannerHoldTicks : kHoldTicks) + kOpenTicks;
}

double TransitionScreen::GetCover() const
{
    if (mTick <= kCloseTicks)
        return static_cast<double>(mTick) / kCloseTicks;
    const int openFrom = GetEndTick() - kOpenTicks;
    if (mTick <= openFrom)
        return 1.0;
    const int left = GetEndTick() - mTick;
    return left <= 0 ? 0.0 : static_cast<double>(left) / kOpenTicks;
}

void TransitionScreen::Update()
{
    Widget::Update();
    ++mTick;
    MarkDirty();
    if (!mCovered && mTick >= GetMidTick()) {
        mCovered = true;
        mApp->SyncScreenFlagsForTransition();
        mSwap();
        // The new screen went on top: the transition covers it again and
        // opens over it, and it stays still until the transition has opened.
        if (mWidgetManager)
            mWidgetManager->BringToFront(this);
        mApp->SyncScreenFlagsForTransition();
    }
    if (mTick >= GetEndTick())
        End();
}

void TransitionScreen::End()
{
    std::vector<int> ids;
    ids.swap(mKillDialogIds);
    for (int id : ids)
        mApp->GetAppBase()->KillDialog(id, true, true);
    // Removes this widget and hands it to the deferred deletion.
    mApp->KillTransitionScreen();
}

void TransitionScreen_Buns::Draw(Graphics* g)
{
    const double cover = GetCover();
    const int half = mHeight / 2;
    const int reach = static_cast<int>(half * cover + 0.5);
    if (reach <= 0)
        return;
    // The top bun comes down, the bottom bun comes up; sesame seeds on top.
    g->SetColor(Color(214, 150, 66));
    g->FillRect(0, 0, mWidth, reach);
    g->FillRect(0, mHeight - reach, mWidth, reach);
    g->SetColor(Color(166, 104, 40));
    g->FillRect(0, reach - 6, mWidth, 6);
    g->FillRect(0, mHeight - reach, mWidth, 6);
    g->SetColor(Color(248, 236, 200));
    for (int i = 0; i < 12; ++i) {
        const int x = 30 + i * 67;
        const int y = reach - 60 + (i % 3) * 14;
        if (y > 0)
            g->FillRect(x, y, 10, 5);
    }

    static const char* const kBanners[] = {"", "Level Complete!", "Expert!", "Perfect!", "Well Done!"};
    if (mBannerType > 0 && mBannerType <= 4 && cover >= 1.0) {
        g->SetColor(Color(180, 30, 30));
        g->FillRect(0, half - 40, mWidth, 80);
        if (Font* font = FONT_TITLE) {
            g->SetFont(font);
            g->SetColor(Color(255, 255, 255));
            const std::string text = kBanners[mBannerType];
            g->DrawString(text, (mWidth - font->StringWidth(text)) / 2, half + font->GetAscent() / 2 - 4);
        }
    }
}

} // namespace Plix
