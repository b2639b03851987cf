/*
 * Lays out and draws the dialog's text, builds and places its standard buttons, and turns their
 * releases into a result. The buttons are owned here but live as separate widgets in the same
 * manager: they join and leave with the dialog and are put in front of it when its order changes.
 * Draw and GetPreferredHeight take the same vertical steps, so a height from one fits the other,
 * and Resize lines the buttons up along the bottom of the content area. WaitForResult runs
 * application steps until ButtonDepress sets mResult, sharing a small state with the destructor so
 * that a deletion during the wait is noticed.
 */
#include "framework/widgets/Dialog.h"

#include "framework/app/PlixAppBase.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/SysFont.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/DialogListener.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

std::string DIALOG_YES_STRING = "Yes";
std::string DIALOG_NO_STRING = "No";
std::string DIALOG_OK_STRING = "Ok";
std::string DIALOG_CANCEL_STRING = "Cancel";

int gDialogColors[7][3] = {{255, 255, 255}, {255, 255, 0}, {255, 255, 255}, {255, 255, 255},
                           {255, 255, 255}, {80, 80, 80},  {255, 255, 255}};

Dialog::Dialog(Image* componentImage, Image* buttonImage, int id, bool isModal, const std::string& header,
               const std::string& lines, const std::string& footer, int buttonMode)
    : mDialogListener(gPlixAppBase), mKeyCharTarget(nullptr), mComponentImage(componentImage), mYesButton(nullptr),
      mNoButton(nullptr), mDialogHeader(header), mDialogFooter(footer), mDialogLines(lines), mButtonMode(buttonMode),
      mHeaderFont(nullptr), mLinesFont(nullptr), mTextAlign(0), mLineSpacingOffset(0),
      mButtonHeight(buttonImage ? buttonImage->GetHeight() : 24), mContentInsets(24, 24, 24, 24), mSpaceAfterHeader(10),
      mDragging(false), mDragMouseX(0), mDragMouseY(0), mId(id), mIsModal(isModal), mResult(RESULT_PENDING),
      mTextEndY(0), mButtonHorzSpacing(8), mButtonSidePadding(0), mDrawBackground(true)
{
    // Two-button modes take their labels from the shared strings. Footer mode makes one button
    // labelled with the footer, which Draw then leaves out of the text.
    if (buttonMode == BUTTONS_YES_NO || buttonMode == BUTTONS_OK_CANCEL) {
        mYesButton = new DialogButton(buttonImage, ID_YES, this);
        mNoButton = new DialogButton(buttonImage, ID_NO, this);
        mYesButton->mLabel = buttonMode == BUTTONS_YES_NO ? DIALOG_YES_STRING : DIALOG_OK_STRING;
        mNoButton->mLabel = buttonMode == BUTTONS_YES_NO ? DIALOG_NO_STRING : DIALOG_CANCEL_STRING;
    } else if (buttonMode == BUTTONS_FOOTER) {
        mYesButton = new DialogButton(buttonImage, ID_YES, this);
        mYesButton->mLabel = footer;
    }
    mHasTransparencies = true;
    mHasAlpha = true;
    mPriority = 1;
    // Without a button image the label rows of the shared table are made black, which holds for
    // this dialog and every one built later.
    if (!buttonImage) {
        for (int row = COLOR_BUTTON_TEXT; row <= COLOR_BUTTON_TEXT_HILITE; ++row)
            for (int c = 0; c < 3; ++c)
                gDialogColors[row][c] = 0;
    }
    SetColors(gDialogColors, 7);
}

Dialog::~Dialog()
{
    // Tells a wait still running on this dialog that it is gone, and what result it had.
    if (mWaitState) {
        mWaitState->alive = false;
        mWaitState->result = mResult;
    }
    // The buttons leave the manager with the dialog; one still linked is
    // taken out by its own destruction.
    delete mYesButton;
    mYesButton = nullptr;
    delete mNoButton;
    mNoButton = nullptr;
    delete mHeaderFont;
    delete mLinesFont;
}

void Dialog::SetCursor(int cursor)
{
    if (mWidgetManager && mWidgetManager->mApp)
        mWidgetManager->mApp->SetCursor(cursor);
}

void Dialog::SetColor(int index, const Color& color)
{
    Widget::SetColor(index, color);
    // Only the two button-label slots reach the buttons, as their label and label-while-over
    // colours.
    for (DialogButton* button : {mYesButton, mNoButton}) {
        if (!button)
            continue;
        if (index == COLOR_BUTTON_TEXT)
            button->SetColor(0, color);
        else if (index == COLOR_BUTTON_TEXT_HILITE)
            button->SetColor(1, color);
    }
}

void Dialog::SetButtonFont(Font* font)
{
    if (mYesButton)
        mYesButton->SetFont(font);
    if (mNoButton)
        mNoButton->SetFont(font);
}

void Dialog::SetHeaderFont(Font* font)
{
    // The dialog keeps its own duplicate. Null leaves the slot empty, so EnsureFonts puts the
    // fallback back before the next draw.
    delete mHeaderFont;
    mHeaderFont = font ? font->Duplicate() : nullptr;
}

void Dialog::SetLinesFont(Font* font)
{
    delete mLinesFont;
    mLinesFont = font ? font->Duplicate() : nullptr;
}

void Dialog::EnsureFonts()
{
    // Draw and GetPreferredHeight dereference both fonts, so each calls this first. The
    // application comes from the manager when there is one.
    PlixAppBase* app = mWidgetManager ? mWidgetManager->mApp : gPlixAppBase;
    if (!mHeaderFont)
        mHeaderFont = new SysFont(app, "Arial Unicode MS", 14, 0, false, false, false);
    if (!mLinesFont)
        mLinesFont = new SysFont(app, "Arial Unicode MS", 12, 0, false, false, false);
}

void Dialog::AddedToManager(WidgetManager* manager)
{
    Widget::AddedToManager(manager);
    if (mYesButton)
        manager->AddWidget(mYesButton);
    if (mNoButton)
        manager->AddWidget(mNoButton);
}

void Dialog::RemovedFromManager(WidgetManager* manager)
{
    Widget::RemovedFromManager(manager);
    if (mYesButton)
        manager->RemoveWidget(mYesButton);
    if (mNoButton)
        manager->RemoveWidget(mNoButton);
}

void Dialog::OrderInManagerChanged()
{
    Widget::OrderInManagerChanged();
    if (!mWidgetManager)
        return;
    if (mYesButton)
        mWidgetManager->PutInfront(mYesButton, this);
    if (mNoButton)
        mWidgetManager->PutInfront(mNoButton, this);
}

void Dialog::Update()
{
    Widget::Update();
}

bool Dialog::IsModal()
{
    return mIsModal;
}

void Dialog::DrawBack(Graphics* g)
{
    const int w = mWidth;
    const int h = mHeight;
    const Insets& bg = mBackgroundInsets;
    if (mComponentImage) {
        g->DrawImageBox(TRect<int>(bg.mLeft, bg.mTop, w - bg.mLeft - bg.mRight, h - bg.mTop - bg.mBottom),
                        mComponentImage);
        return;
    }
    // Without a component image: an outline and fill inset by 12, then a translucent shadow strip
    // down the right side and along the bottom.
    g->SetColor(GetColor(COLOR_OUTLINE, Color(gDialogColors[6][0], gDialogColors[6][1], gDialogColors[6][2])));
    g->DrawRect(12, 12, w - 25, h - 25);
    g->SetColor(GetColor(COLOR_BKG, Color(gDialogColors[5][0], gDialogColors[5][1], gDialogColors[5][2])));
    g->FillRect(13, 13, w - 26, h - 26);
    g->SetColor(Color(0, 0, 0, 128));
    g->FillRect(w - 12, 24, 12, h - 36);
    g->FillRect(24, h - 12, w - 24, 12);
}

void Dialog::Draw(Graphics* g)
{
    EnsureFonts();
    if (mDrawBackground)
        DrawBack(g);
    const Insets& ct = mContentInsets;
    const Insets& bg = mBackgroundInsets;
    // The header baseline sits ascent minus padding below the top. The next line starts below the
    // descent plus the gap after the header.
    int y = ct.mTop + bg.mTop;
    if (!mDialogHeader.empty()) {
        const int baseline = y + mHeaderFont->GetAscent() - mHeaderFont->GetAscentPadding();
        g->SetFont(mHeaderFont);
        g->SetColor(GetColor(COLOR_HEADER));
        WriteCenteredLine(g, baseline, mDialogHeader);
        y = baseline + (mHeaderFont->GetHeight() - mHeaderFont->GetAscent()) + mSpaceAfterHeader;
    }
    g->SetFont(mLinesFont);
    g->SetColor(GetColor(COLOR_LINES));
    const TRect<int> rect(ct.mLeft + bg.mLeft + 2, y, mWidth - ct.mLeft - ct.mRight - bg.mLeft - bg.mRight - 4, 0);
    // y moves down by the value the wrapped body returns, at the font's line spacing plus the
    // offset.
    y += WriteWordWrapped(g, rect, mDialogLines, mLinesFont->GetLineSpacing() + mLineSpacingOffset, mTextAlign);
    // In footer mode the footer is the button's label, so it is not written here.
    if (!mDialogFooter.empty() && mButtonMode != BUTTONS_FOOTER) {
        y += 8 + mHeaderFont->GetLineSpacing();
        g->SetFont(mHeaderFont);
        g->SetColor(GetColor(COLOR_FOOTER));
        WriteCenteredLine(g, y, mDialogFooter);
    }
    // Kept as the y where the text ended in the last draw.
    mTextEndY = y;
}

int Dialog::GetPreferredHeight(int width)
{
    EnsureFonts();
    const Insets& ct = mContentInsets;
    const Insets& bg = mBackgroundInsets;
    // Mirrors Draw's steps, and the 8-pixel gaps are added only when something is above them. E.g.
    // content insets 24 each, no background insets, header only, 24-pixel buttons: 48 + header
    // height minus padding + 8 + 24 + 8.
    int h = ct.mTop + ct.mBottom + bg.mTop + bg.mBottom;
    bool something = false;
    if (!mDialogHeader.empty()) {
        h += mHeaderFont->GetHeight() - mHeaderFont->GetAscentPadding();
        something = true;
    }
    if (!mDialogLines.empty()) {
        if (something)
            h += mSpaceAfterHeader;
        // A graphics object with no target is used only to measure the wrapping.
        Graphics measure(nullptr);
        measure.SetFont(mLinesFont);
        h += GetWordWrappedHeight(&measure, width - ct.mLeft - ct.mRight - bg.mLeft - bg.mRight - 4, mDialogLines,
                                  mLinesFont->GetLineSpacing() + mLineSpacingOffset);
        something = true;
    }
    if (!mDialogFooter.empty() && mButtonMode != BUTTONS_FOOTER) {
        h += (something ? 8 : 0) + mHeaderFont->GetLineSpacing();
        something = true;
    }
    if (mYesButton)
        h += (something ? 8 : 0) + mButtonHeight + 8;
    return h;
}

void Dialog::Resize(int x, int y, int width, int height)
{
    Widget::Resize(x, y, width, height);
    if (!mYesButton)
        return;
    const Insets& ct = mContentInsets;
    const Insets& bg = mBackgroundInsets;
    const int bh = mButtonHeight;
    const int inner = width - ct.mLeft - ct.mRight - bg.mLeft - bg.mRight;
    // Buttons sit on the bottom edge of the content area, in manager coordinates, since x and y
    // are the dialog's position.
    const int buttonY = y + height - ct.mBottom - bg.mBottom - bh;
    if (mNoButton) {
        // Two buttons split the inner width evenly. Width 400, content insets 24, background
        // insets 0, no side padding and spacing 8 give an inner width of 352 and buttons 172 wide,
        // at x + 24 and x + 204.
        const int bw = (inner - 2 * mButtonSidePadding - mButtonHorzSpacing) / 2;
        const int yesX = x + bg.mLeft + ct.mLeft + mButtonSidePadding;
        mYesButton->Resize(yesX, buttonY, bw, bh);
        mNoButton->Resize(yesX + bw + mButtonHorzSpacing, buttonY, bw, bh);
    } else {
        mYesButton->Resize(x + bg.mLeft + ct.mLeft, buttonY, inner, bh);
    }
}

int Dialog::WaitForResult(bool autoKill)
{
    PlixAppBase* app = gPlixAppBase;
    // The state is held here as well, so it outlives the dialog if a step deletes it.
    std::shared_ptr<WaitState> state = std::make_shared<WaitState>();
    state->result = RESULT_PENDING;
    mWaitState = state;
    if (app) {
        for (;;) {
            const bool running = app->UpdateAppStep(nullptr);
            // Nothing of the dialog is touched once alive is false.
            if (!state->alive)
                break; // deleted meanwhile
            if (!running || !mWidgetManager || mResult != RESULT_PENDING)
                break;
        }
    }
    if (!state->alive)
        return state->result; // killed and deleted meanwhile: the result it had then
    // The wait is over, so the destructor has nothing left to report to.
    mWaitState.reset();
    if (autoKill && app)
        app->KillDialog(mId);
    return mResult;
}

void Dialog::ButtonPress(int id)
{
    // Only ids 1000 to 1002 are forwarded. A press only informs the listener; it does not set the
    // result.
    if (id >= ID_YES && id <= ID_FOOTER && mDialogListener)
        mDialogListener->DialogButtonPress(mId, id);
}

void Dialog::ButtonDepress(int id)
{
    if (id < ID_YES || id > ID_FOOTER)
        return;
    // Setting the result is what ends WaitForResult's loop.
    mResult = id;
    if (mDialogListener)
        mDialogListener->DialogButtonDepress(mId, id);
}

void Dialog::ButtonDownTick(int /*id*/) {}

void Dialog::KeyChar(char c)
{
    if (mKeyCharTarget)
        mKeyCharTarget->KeyChar(c);
}

void Dialog::MouseDown(int x, int y, int button, int count)
{
    // Only a single click starts a drag. The grab point is kept in the dialog's own coordinates.
    if (count == 1) {
        SetCursor(2);
        mDragging = true;
        mDragMouseX = x;
        mDragMouseY = y;
    }
    Widget::MouseDown(x, y, button, count);
}

void Dialog::MouseUp(int x, int y, int button, int count)
{
    if (mDragging) {
        SetCursor(0);
        mDragging = false;
    }
    Widget::MouseUp(x, y, button, count);
}

void Dialog::MouseDrag(int x, int y)
{
    Widget::MouseDrag(x, y);
    if (!mDragging || !mWidgetManager)
        return;
    // The mouse position in manager coordinates. The new position keeps the grab point under the
    // mouse, limited to 8 pixels beyond each edge of the manager.
    const int ax = x + mX;
    const int ay = y + mY;
    const int areaWidth = mWidgetManager->mWidth;
    const int areaHeight = mWidgetManager->mHeight;
    int nx = ax - mDragMouseX;
    if (nx < -8)
        nx = -8;
    else if (nx + mWidth > areaWidth + 8)
        nx = areaWidth - mWidth + 8;
    int ny = ay - mDragMouseY;
    if (ny < -8)
        ny = -8;
    else if (ny + mHeight > areaHeight + 8)
        ny = areaHeight - mHeight + 8;
    // The grab point is then recomputed and held at least 8 pixels inside each edge. E.g. manager
    // 800 wide, dialog 300, mouse at 850 with grab 100: nx is 750, clamped to 508, so the grab
    // becomes 342 and then 291.
    mDragMouseX = ax - nx;
    mDragMouseY = ay - ny;
    if (mDragMouseX <= 7)
        mDragMouseX = 8;
    else if (mDragMouseX > mWidth - 9)
        mDragMouseX = mWidth - 9;
    if (mDragMouseY <= 7)
        mDragMouseY = 8;
    else if (mDragMouseY > mHeight - 9)
        mDragMouseY = mHeight - 9;
    Move(nx, ny);
}

} // namespace Plix
