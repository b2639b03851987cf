/*
 * Shows one help picture per page in a SimpleDialog that has a single footer button, with two
 * arrow buttons above that footer and a page caption, built from string 131, between the arrows.
 * The arrows are owned raw pointers. InitButtons rebuilds them, deleting any old pair first, and
 * Update calls it again when the strings reload, so their labels and widths follow. Resize then
 * places them against the footer. The page's picture is looked up by name on every draw, and the
 * "Help" resource group is released when the dialog leaves the manager.
 */
#include "game/screens/HelpDialog.h"

#include <algorithm>
#include <string>

#include "framework/app/PlixAppBase.h"
#include "framework/app/ResourceManager.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/DialogButton.h"
#include "game/effects/UiFunctions.h"
#include "game/players/GameStrings.h"
#include "game/resources/Resources.h"
#include "game/screens/ScreenServices.h"

namespace Plix {

HelpDialog::HelpDialog()
    : SimpleDialog(DIALOG_ID, true, StrLookup(129), "", StrLookup(130), BUTTONS_FOOTER), mPage(0),
      mPrevButton(nullptr), mNextButton(nullptr)
{
    InitButtons();
    // The arrows already exist at this point; without them Resize would stop before placing
    // anything.
    Resize(mX, mY, 600, 520);
}

HelpDialog::~HelpDialog()
{
    DeleteButtons();
}

void HelpDialog::DeleteButtons()
{
    // Null pointers are skipped, so this can run both from InitButtons and again from the
    // destructor.
    for (DialogButton** button : {&mPrevButton, &mNextButton}) {
        if (!*button)
            continue;
        RemoveWidget(*button);
        delete *button;
        *button = nullptr;
    }
}

void HelpDialog::InitButtons()
{
    DeleteButtons();
    mPrevButton = CreateArrowButton(ID_PREV, this, false);
    mNextButton = CreateArrowButton(ID_NEXT, this, true);
    // Both arrows take the wider of their two widths, so they match.
    const int width = std::max(mPrevButton->mWidth, mNextButton->mWidth);
    mPrevButton->Resize(mPrevButton->mX, mPrevButton->mY, width, mPrevButton->mHeight);
    mNextButton->Resize(mNextButton->mX, mNextButton->mY, width, mNextButton->mHeight);
    AddWidget(mPrevButton);
    AddWidget(mNextButton);
}

void HelpDialog::IncPage(int delta)
{
    const int pages = GetNumPages();
    // The double modulo keeps the page in 0 to pages-1 for steps in either direction: from page 0
    // with -1, (-1 % 10 + 10) % 10 = 9; from page 9 with +1, (10 % 10 + 10) % 10 = 0.
    mPage = ((mPage + delta) % pages + pages) % pages;
    MarkDirty();
}

void HelpDialog::Resize(int x, int y, int width, int height)
{
    SimpleDialog::Resize(x, y, width, height);
    DialogButton* footer = mYesButton;
    if (!footer || !mPrevButton || !mNextButton)
        return;
    // The footer button lies beside the dialog in the widget manager: screen
    // coordinates; the arrows are the dialog's own children.
    footer->Resize(x + (width - 165) / 2, footer->mY, 165, footer->mHeight);
    // The footer's edges are turned into dialog-local coordinates by subtracting the dialog's x
    // and y, because the arrows are positioned relative to the dialog.
    const int footerLeft = footer->mX - x;
    const int footerRight = footerLeft + footer->mWidth;
    const int footerTop = footer->mY - y;
    // An offset read from the string table: the previous arrow's right edge lands d to the right
    // of the footer's left edge, the next arrow's left edge lands d to the left of the footer's
    // right edge, and both arrows' bottoms sit on the footer's top.
    const int d = StrIntLookup(131 * 256);
    mPrevButton->Resize(footerLeft + d - mPrevButton->mWidth, footerTop - mPrevButton->mHeight, mPrevButton->mWidth,
                        mPrevButton->mHeight);
    mNextButton->Resize(footerRight - d, footerTop - mNextButton->mHeight, mNextButton->mWidth, mNextButton->mHeight);
}

void HelpDialog::ButtonDepress(int id)
{
    // The base dialog's handling runs first, and only then are the arrow ids turned into page
    // steps.
    Dialog::ButtonDepress(id);
    if (id == ID_PREV)
        IncPage(-1);
    else if (id == ID_NEXT)
        IncPage(1);
}

void HelpDialog::Update()
{
    SimpleDialog::Update();
    if (!gStringsReloaded)
        return;
    // After a string reload the arrows are rebuilt and laid out again, because their labels and
    // therefore their sizes may have changed.
    InitButtons();
    Resize(mX, mY, mWidth, mHeight);
    MarkDirty();
}

void HelpDialog::Draw(Graphics* g)
{
    SimpleDialog::Draw(g);
    if (mPrevButton && mNextButton) {
        if (Font* font = FONT_LABEL) {
            // The caption is centred between the previous arrow's right edge and the next arrow's
            // left edge, with its baseline 12 above the arrows' bottom.
            const std::string caption = StrSub(131, std::to_string(mPage + 1), std::to_string(GetNumPages()));
            const int left = mPrevButton->mX + mPrevButton->mWidth;
            const int centre = (left + mNextButton->mX) / 2;
            g->SetFont(font);
            g->SetColor(Color(0x494744));
            g->DrawString(caption, centre - font->StringWidth(caption) / 2,
                          mPrevButton->mY + mPrevButton->mHeight - 12);
        }
    }
    Image* picture = nullptr;
    if (gPlixAppBase && gPlixAppBase->mResourceManager) {
        // The picture's resource id is looked up by name, IMAGE_HELP_PAGE1 through
        // IMAGE_HELP_PAGE10, from mPage + 1.
        const int id = GetIdByStringId(("IMAGE_HELP_PAGE" + std::to_string(mPage + 1)).c_str());
        picture = LoadImageById(gPlixAppBase->mResourceManager.get(), id);
    }
    if (!picture)
        return;
    const int x = (mWidth - picture->GetWidth()) / 2;
    g->DrawImage(picture, x, 110);
    // The inner-window frame starts 9 px left of and 9 px above the picture, and is 21 px larger
    // than the picture in each direction.
    if (IMAGE_DIALOG_INNER_WINDOW)
        g->DrawImageBox(TRect<int>(x - 9, 101, picture->GetWidth() + 21, picture->GetHeight() + 21),
                        IMAGE_DIALOG_INNER_WINDOW);
}

void HelpDialog::RemovedFromManager(WidgetManager* manager)
{
    SimpleDialog::RemovedFromManager(manager);
    // The help pictures are released once the dialog has been removed from the manager.
    if (gPlixAppBase && gPlixAppBase->mResourceManager)
        gPlixAppBase->mResourceManager->DeleteResources("Help");
}

} // namespace Plix
