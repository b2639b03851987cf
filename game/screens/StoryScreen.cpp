/*
 * Holds the backdrop behind the story dialog and controls that dialog's lifetime. The constructor
 * loads the "Story" resources and places the two links. Adding the screen to a manager creates the
 * dialog, starts it at panel 0 and registers it under StoryDialog::kDialogId. Removing the screen
 * kills the dialog and frees both story resource groups. Later calls find the dialog by that id,
 * so they do nothing while no StoryDialog is registered.
 */
#include "game/screens/StoryScreen.h"

#include "framework/app/PlixAppBase.h"
#include "framework/app/ResourceManager.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/HyperlinkWidget.h"
#include "framework/widgets/WidgetManager.h"
#include "game/players/FlipwickProfile.h"
#include "game/resources/Resources.h"
#include "game/screens/ScreenServices.h"
#include "game/screens/StoryDialog.h"

namespace Plix {

namespace {

// Returns a new link that the caller owns, sized to its label. Without the medium font it keeps
// its default font and is 10 pixels high.
HyperlinkWidget* MakeLink(int id, ButtonListener* listener, int label)
{
    HyperlinkWidget* link = new HyperlinkWidget(id, listener);
    link->mLabel = StrLookup(label);
    if (FONT_MEDIUM != nullptr)
        link->SetFont(FONT_MEDIUM);
    link->mColor = Color(255, 255, 255);
    link->mOverColor = Color(136, 255, 136);
    link->mUnderlineSize = 0;
    link->mDoFinger = true;
    const int height = FONT_MEDIUM != nullptr ? FONT_MEDIUM->GetHeight() + 10 : 10;
    link->Resize(0, 0, link->GetLabelWidth(), height);
    return link;
}

} // namespace

StoryScreen::StoryScreen(ScreenServices* app, int storyNum, bool replay)
    : mApp(app), mStoryNum(storyNum), mReplay(replay)
{
    if (FlipwickProfile* profile = mApp->GetCurProfile())
        profile->SetShowStory(false);

    PlixAppBase* base = mApp->GetAppBase();
    ResourceManager* resources = base != nullptr ? base->mResourceManager.get() : nullptr;
    // A failure to load or extract the resources is reported through the app base, but
    // construction goes on and both links are still made.
    if (resources == nullptr || !resources->LoadResources("Story") || !ExtractStoryResources(resources)) {
        if (base != nullptr)
            base->ShowResourceError(true);
    }

    mSkipLink.reset(MakeLink(ID_SKIP, this, 1608));
    // Each link's right or bottom edge ends at x 780 or y 585. For example, a link 100 wide and 30
    // high goes to (680, 555).
    mSkipLink->Resize(780 - mSkipLink->mWidth, 585 - mSkipLink->mHeight, mSkipLink->mWidth, mSkipLink->mHeight);
    mMapLink.reset(MakeLink(ID_MAP, this, 1609));
    mMapLink->Resize(20, 585 - mMapLink->mHeight, mMapLink->mWidth, mMapLink->mHeight);
    mMapLink->SetVisible(false);
    AddWidget(mSkipLink.get());
    AddWidget(mMapLink.get());
}

StoryScreen::~StoryScreen()
{
    RemoveWidget(mSkipLink.get());
    RemoveWidget(mMapLink.get());
}

void StoryScreen::AddedToManager(WidgetManager* manager)
{
    Widget::AddedToManager(manager);
    StoryDialog* dialog = new StoryDialog(this);
    // Centred: (800 - 600) / 2 puts the dialog at x 100.
    dialog->Resize((800 - StoryDialog::kWidth) / 2, 20, StoryDialog::kWidth, StoryDialog::kHeight);
    dialog->SetStoryNum(mStoryNum, 0);
    if (PlixAppBase* base = mApp->GetAppBase()) {
        base->AddDialog(StoryDialog::kDialogId, dialog);
        manager->SetFocus(dialog);
    } else {
        // Without an app base the dialog cannot be registered, so it is deleted and no story
        // shows.
        delete dialog;
    }
}

void StoryScreen::RemovedFromManager(WidgetManager* manager)
{
    Widget::RemovedFromManager(manager);
    if (PlixAppBase* base = mApp->GetAppBase()) {
        base->KillDialog(StoryDialog::kDialogId);
        if (ResourceManager* resources = base->mResourceManager.get()) {
            resources->DeleteResources("Story");
            resources->DeleteResources("StoryEnd");
        }
    }
}

void StoryScreen::Draw(Graphics* g)
{
    g->SetColor(Color(kBackColor, 255));
    g->FillRect(0, 0, mWidth, mHeight);
}

StoryDialog* StoryScreen::GetStoryDialog()
{
    PlixAppBase* base = mApp->GetAppBase();
    return base != nullptr ? dynamic_cast<StoryDialog*>(base->GetDialog(StoryDialog::kDialogId)) : nullptr;
}

void StoryScreen::ButtonDepress(int id)
{
    if (id == ID_SKIP) {
        // Skipping takes the same path as reading the last panel.
        if (StoryDialog* dialog = GetStoryDialog())
            dialog->Finish();
    } else if (id == ID_MAP) {
        mApp->ShowMapScreen(true, -1);
    }
}

void StoryScreen::ReparseModVal()
{
    if (StoryDialog* dialog = GetStoryDialog())
        dialog->ReparseModVal();
}

} // namespace Plix
