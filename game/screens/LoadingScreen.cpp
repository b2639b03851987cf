#include "game/screens/LoadingScreen.h"

#include "framework/app/PlixAppBase.h"
#include "game/screens/ScreenServices.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/resources/Resources.h"

namespace Plix {

LoadingScreen::LoadingScreen(ScreenServices* app) : mApp(app), mStarted(false), mDone(false), mLastShown(-1) {}

double LoadingScreen::GetProgress() const
{
    const int total = mApp->GetAppBase()->mNumLoadingThreadTasks;
    if (total <= 0)
        return mApp->GetAppBase()->mLoadingThreadCompleted ? 1.0 : 0.0;
    const int done = mApp->GetAppBase()->mCompletedLoadingThreadTasks;
    return done >= total ? 1.0 : static_cast<double>(done) / total;
}

void LoadingScreen::Update()
{
    Widget::Update();
    if (!mStarted) {
        mStarted = true;
        if (mApp->WantsLoadingMusic())
            mApp->PlayLoadingMusic();
        mApp->GetAppBase()->StartLoadingThread();
    }
    const int done = mApp->GetAppBase()->mCompletedLoadingThreadTasks;
    if (done != mLastShown) {
        mLastShown = done;
        MarkDirty();
    }
    if (mDone || !mApp->GetAppBase()->mLoadingThreadCompleted)
        return;
    mDone = true;
    if (mApp->LoadingFailed())
        mApp->GetAppBase()->Shutdown();
    else
        mApp->FinishLoadingScreen();
}

void LoadingScreen::Draw(Graphics* g)
{
    g->SetColor(Color(kBackColor));
    g->FillRect(0, 0, mWidth, mHeight);
    int y = 150;
    if (Image* word = IMAGE_LOADING_ZEPTU_ZEPTU) {
        g->DrawImage(word, (mWidth - word->GetWidth()) / 2, y);
        y += word->GetHeight() + 10;
    }
    if (Image* games = IMAGE_LOADING_ZEPTU_GAMES) {
        g->DrawImage(games, (mWidth - games->GetWidth()) / 2, y);
        y += games->GetHeight();
    }
    if (Image* person = IMAGE_LOADING_ZEPTU_PERSON)
        g->DrawImage(person, 120, 150);

    Image* bar = IMAGE_LOADING_LOADINGBAR;
    Image* fill = IMAGE_LOADING_LOADINGBAR_FILL;
    const int barY = 480;
    if (bar) {
        const int barX = (mWidth - bar->GetWidth()) / 2;
        g->DrawImage(bar, barX, barY);
        if (fill) {
            const int fillX = (mWidth - fill->GetWidth()) / 2;
            const int fillY = barY + (bar->GetHeight() - fill->GetHeight()) / 2;
            const int shown = static_cast<int>(fill->GetWidth() * GetProgress());
            if (shown > 0)
                g->DrawImage(fill, fillX, fillY, TRect<int>(0, 0, shown, fill->GetHeight()));
        }
    } else {
        g->SetColor(Color(60, 60, 60));
        g->FillRect(200, barY, 400, 20);
        g->SetColor(Color(240, 180, 40));
        g->FillRect(202, barY + 2, static_cast<int>(396 * GetProgress()), 16);
    }
}

} // namespace Plix
