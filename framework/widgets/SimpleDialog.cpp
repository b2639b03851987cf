/*
 * Builds the skinned dialog on top of Dialog and drives its entrance and exit animations.
 * Construction takes the default skin, makes the standard buttons through it and lets the skin
 * adjust the dialog; an optional third button is a separate widget that follows the dialog into
 * and out of the manager and stays in front of it. Update advances the skin instance, a slide and
 * a zoom one step each; a zoom first captures the dialog and its buttons into one picture, hides
 * them and draws only that picture scaled. Exits first detach the dialog from the app and block
 * its buttons, then remove and delete it when the motion ends.
 */
#include "framework/widgets/SimpleDialog.h"

#include <cmath>
#include <cstdlib>

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Transform.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

namespace {
// The current default skin; without one installed the built-in one is.
DialogSkin* DefaultSkin()
{
    if (!DialogSkin::mDefSkin.get())
        DialogSkin::StaticInit();
    return DialogSkin::mDefSkin.get();
}
} // namespace

SimpleDialog::SimpleDialog(int id, bool isModal, const std::string& header, const std::string& lines,
                           const std::string& footer, int buttonMode)
    : Dialog(nullptr, nullptr, id, isModal, header, lines, footer, BUTTONS_NONE), mSkin(DefaultSkin()),
      mZoomImage(nullptr), mScrollTarget(0), mScrollDir(0), mScrollSpeed(20), mScrollVertical(true), mZoomTick(0),
      mZoomTime(15), mZoomDir(0), mZoomFromX(-1000.0f), mZoomFromY(0.0f), mZoomCenterX(0.0f), mZoomCenterY(0.0f),
      mZoomScale(1.0f), mCapturingZoom(false), mKillOnScrollEnd(false), mThirdButton(nullptr),
      mThirdButtonAtBottom(false)
{
    // The base is built with no buttons; the real mode is set afterwards so SetupBaseButtons makes
    // them through the skin.
    mButtonMode = buttonMode;
    mComponentImage = mSkin->mBackImage;
    SetupBaseButtons();
    // A third of the skin's button image height, or 0 without one; GetPreferredHeight uses it for
    // the third button's row.
    mButtonHeight = mSkin->mDialogButtonImage ? mSkin->mDialogButtonImage->GetHeight() / 3 : 0;
    SetHeaderFont(mSkin->mHeaderFont);
    SetLinesFont(mSkin->mLinesFont);
    mContentInsets = Insets(24, 10, 24, 24);
    mSpaceAfterHeader = 20;
    // Called after the defaults above, so whatever the skin sets on the dialog takes precedence.
    mSkin->DialogInit(this);
}

SimpleDialog::~SimpleDialog()
{
    delete mThirdButton;
    mThirdButton = nullptr;
    delete mZoomImage;
    mZoomImage = nullptr;
    mZoomHiddenWidgets.clear();
    mSkinInst = nullptr;
    mSkin = nullptr;
}

void SimpleDialog::StaticInit()
{
    DialogSkin::StaticInit();
}

void SimpleDialog::StaticDestroy()
{
    DialogSkin::StaticDestroy();
}

void SimpleDialog::SetupBaseButtons()
{
    // Yes/No and OK/Cancel share the ids ID_YES and ID_NO and differ only in labels; footer mode
    // makes one button labelled with the footer text; other modes make none here.
    if (mButtonMode == BUTTONS_YES_NO || mButtonMode == BUTTONS_OK_CANCEL) {
        mYesButton = mSkin->CreateDialogButton(ID_YES, this, nullptr, nullptr);
        mNoButton = mSkin->CreateDialogButton(ID_NO, this, nullptr, nullptr);
        mYesButton->mLabel = mButtonMode == BUTTONS_YES_NO ? DIALOG_YES_STRING : DIALOG_OK_STRING;
        mNoButton->mLabel = mButtonMode == BUTTONS_YES_NO ? DIALOG_NO_STRING : DIALOG_CANCEL_STRING;
    } else if (mButtonMode == BUTTONS_FOOTER) {
        mYesButton = mSkin->CreateDialogButton(ID_YES, this, nullptr, nullptr);
        mYesButton->mLabel = mDialogFooter;
    }
}

void SimpleDialog::DoThirdButton(const std::string& label, bool atBottom)
{
    // A third button needs both standard buttons to lay out against, and it is made at most once.
    if (!mYesButton || !mNoButton || mThirdButton)
        return;
    mThirdButton = mSkin->CreateDialogButton(ID_FOOTER, this, label.c_str(), nullptr);
    mThirdButtonAtBottom = atBottom;
    // If the dialog is already in a manager the button joins now; otherwise AddedToManager adds it
    // later.
    if (mWidgetManager)
        mWidgetManager->AddWidget(mThirdButton);
}

void SimpleDialog::AddedToManager(WidgetManager* manager)
{
    Dialog::AddedToManager(manager);
    if (mThirdButton)
        manager->AddWidget(mThirdButton);
}

void SimpleDialog::RemovedFromManager(WidgetManager* manager)
{
    Dialog::RemovedFromManager(manager);
    if (mThirdButton)
        manager->RemoveWidget(mThirdButton);
}

void SimpleDialog::OrderInManagerChanged()
{
    Dialog::OrderInManagerChanged();
    // Keeps the third button, a separate widget, in front of the dialog whenever the dialog's
    // order changes.
    if (mThirdButton && mWidgetManager)
        mWidgetManager->PutInfront(mThirdButton, this);
}

int SimpleDialog::GetPreferredHeight(int width)
{
    int height = Dialog::GetPreferredHeight(width);
    // Room for the third button's row: its height plus 16 pixels.
    if (mThirdButton)
        height += mButtonHeight + 16;
    return height;
}

void SimpleDialog::Resize(int x, int y, int width, int height)
{
    Dialog::Resize(x, y, width, height);
    if (mSkinInst.get())
        mSkinInst->Resize(x, y, width, height);
    if (!mThirdButton || !mYesButton || !mNoButton)
        return;
    // The third button takes the yes button's left edge and height, 10 pixels above it, then grows
    // towards the no button so it spans the pair.
    mThirdButton->Layout(LAYOUT_SAME_HEIGHT | LAYOUT_ABOVE | LAYOUT_SAME_LEFT, mYesButton, 0, -10, 0, 0);
    mThirdButton->Layout(LAYOUT_GROW_TO_RIGHT, mNoButton, 0, 0, 0, 0);
    // At the bottom the rows swap: the third button takes the pair's row and both standard buttons
    // move up to where it was.
    if (mThirdButtonAtBottom) {
        const int t = mThirdButton->mY;
        mThirdButton->mY = mYesButton->mY;
        mYesButton->mY = t;
        mNoButton->mY = t;
    }
}

void SimpleDialog::Draw(Graphics* g)
{
    // During a zoom only the captured picture is drawn; the live dialog is not.
    if (mZoomDir != 0 && mZoomImage) {
        DrawZoom(g);
        return;
    }
    if (!mSkinInst.get()) {
        Dialog::Draw(g);
        return;
    }
    // The skin instance draws both under and over the dialog's own drawing.
    mSkinInst->PreDraw(g);
    Dialog::Draw(g);
    mSkinInst->Draw(g);
}

void SimpleDialog::Update()
{
    Dialog::Update();
    if (mSkinInst.get())
        mSkinInst->Update();
    if (mScrollDir != 0)
        UpdateScroll();
    if (mZoomDir != 0)
        UpdateZoom();
}

void SimpleDialog::PreventInteraction()
{
    mMouseChildren = false;
    // Each button is also made mouse-invisible; a null button is skipped.
    for (DialogButton* button : {mYesButton, mNoButton, mThirdButton})
        if (button)
            button->mMouseVisible = false;
}

void SimpleDialog::LeaveApplication()
{
    if (mWidgetManager && mWidgetManager->mApp)
        mWidgetManager->mApp->KillDialog(mId, false, false);
}

void SimpleDialog::RemoveAndDelete()
{
    // Manager and app are taken into locals first so both are still at hand after the dialog
    // leaves the manager; deletion is handed to the app rather than done here.
    WidgetManager* manager = mWidgetManager;
    if (!manager)
        return;
    PlixAppBase* app = manager->mApp;
    manager->RemoveWidget(this);
    if (app)
        app->SafeDeleteWidget(this);
}

void SimpleDialog::ScrollOn()
{
    mKillOnScrollEnd = false;
    mScrollVertical = true;
    mScrollTarget = mY;
    mScrollDir = 1;
    // Starts a full height above the top edge and slides down to where the dialog was placed.
    Move(mX, -mHeight);
}

void SimpleDialog::ScrollOff()
{
    mKillOnScrollEnd = true;
    // KillDialog is called as the exit starts; removal and deletion come from UpdateScroll when
    // the slide lands.
    LeaveApplication();
    mScrollVertical = true;
    // A dialog's own height above the top is fully off screen.
    mScrollTarget = -mHeight;
    mScrollDir = -1;
    PreventInteraction();
}

void SimpleDialog::ScrollOffHorz(int direction)
{
    mKillOnScrollEnd = true;
    LeaveApplication();
    mScrollVertical = false;
    if (direction > 0) {
        mScrollDir = 1;
        // Off to the right means x equal to the app's width, taken from the manager's app, else
        // the global one, else 0.
        mScrollTarget = mWidgetManager && mWidgetManager->mApp ? mWidgetManager->mApp->mWidth
                                                               : (gPlixAppBase ? gPlixAppBase->mWidth : 0);
    } else {
        mScrollDir = -1;
        mScrollTarget = -mWidth;
    }
    PreventInteraction();
}

// Call after the slide has started, since the speed comes from the current distance to the target:
// 300 pixels in 7 updates gives ceil(42.9) = 43 per update.
void SimpleDialog::SetScrollTime(int updates)
{
    // Fewer than one update would divide by nothing: one update.
    if (updates < 1)
        updates = 1;
    const int position = mScrollVertical ? mY : mX;
    const float distance = static_cast<float>(std::abs(position - mScrollTarget));
    mScrollSpeed = static_cast<int>(std::ceil(distance / static_cast<float>(updates)));
    if (mScrollSpeed < 1)
        mScrollSpeed = 1;
}

bool SimpleDialog::IsScrolling()
{
    return mScrollDir != 0;
}

void SimpleDialog::UpdateScroll()
{
    int p = (mScrollVertical ? mY : mX) + mScrollDir * mScrollSpeed;
    // An overshoot is cut to the target and ends the slide: at 43 per update from y -100 to 20 the
    // steps are -57, -14, then 29 becomes 20.
    if ((mScrollDir == 1 && p > mScrollTarget) || (mScrollDir == -1 && p < mScrollTarget)) {
        p = mScrollTarget;
        mScrollDir = 0;
    }
    if (mScrollVertical)
        Move(mX, p);
    else
        Move(p, mY);
    // An exit slide removes and deletes the dialog once it lands.
    if (mScrollDir == 0 && mKillOnScrollEnd)
        RemoveAndDelete();
}

void SimpleDialog::AddZoomWidget(Graphics* g, Widget* widget)
{
    // Null or invisible widgets are left out of the picture.
    if (!widget || !widget->mVisible)
        return;
    if (widget != this) {
        // Widgets other than the dialog are hidden while the picture stands in for them and listed
        // so EndZoom shows them again; the dialog stays visible and stops drawing its children
        // instead.
        mZoomHiddenWidgets.push_back(widget);
        widget->SetVisible(false);
    }
    // Drawing goes through a copy so the translation and filtering apply to this widget only: fast
    // stretch without 3D, linear blending with it.
    Graphics copy(*g);
    copy.SetFastStretch(!copy.mIs3D);
    copy.SetLinearBlend(copy.mIs3D);
    copy.Translate(widget->mX, widget->mY);
    // Drawing and clipping are enabled both over and under the modal level, so the whole widget is
    // captured.
    ModalFlags flags;
    flags.mOverFlags = WF_DRAW | WF_CLIP;
    flags.mUnderFlags = WF_DRAW | WF_CLIP;
    flags.mOverModal = false;
    widget->DrawAll(&flags, &copy);
}

void SimpleDialog::CreateZoomImage()
{
    // An existing picture is kept; ZoomOn and ZoomOff call EndZoom first to drop it.
    if (mZoomImage)
        return;
    mCapturingZoom = true;
    MemoryImage* image = new MemoryImage();
    image->Create(mWidth, mHeight);
    image->SetImageMode(true, true);
    {
        Graphics g(image);
        // Widgets draw at their manager positions, so shifting by the dialog's position puts the
        // dialog at the picture's origin and the buttons where they sit relative to it.
        g.Translate(-mX, -mY);
        AddZoomWidget(&g, this);
        AddZoomWidget(&g, mYesButton);
        AddZoomWidget(&g, mNoButton);
        AddZoomWidget(&g, mThirdButton);
    }
    mZoomImage = image;
    PlixAppBase* app = mWidgetManager && mWidgetManager->mApp ? mWidgetManager->mApp : gPlixAppBase;
    if (app) {
        app->ClearUpdateBacklog(true);
        app->mNoCatchUpTimeLeft = 50;
    }
    mCapturingZoom = false;
}

void SimpleDialog::ZoomOn()
{
    // Ending any earlier zoom first frees the old picture and shows hidden widgets again, so the
    // capture sees the live dialog.
    EndZoom();
    CreateZoomImage();
    mZoomDir = 1;
    mZoomTick = 0;
    mDrawChildren = false;
    // A near-zero start keeps the picture drawable, since DrawZoom skips a scale of 0 or less,
    // while it grows from nothing.
    mZoomScale = 0.001f;
}

void SimpleDialog::ZoomOff()
{
    EndZoom();
    CreateZoomImage();
    mZoomDir = -1;
    mZoomTick = 0;
    mDrawChildren = false;
    mZoomScale = 1.0f;
    // A zoom out also blocks the buttons and detaches from the app; UpdateZoom removes and deletes
    // the dialog when it ends.
    PreventInteraction();
    LeaveApplication();
}

void SimpleDialog::EndZoom()
{
    delete mZoomImage;
    mZoomImage = nullptr;
    mZoomDir = 0;
    mZoomTick = 0;
    mDrawChildren = true;
    for (Widget* widget : mZoomHiddenWidgets)
        widget->SetVisible(true);
    mZoomHiddenWidgets.clear();
}

void SimpleDialog::UpdateZoom()
{
    MarkDirty();
    ++mZoomTick;
    // After mZoomTime updates (15 by default) a zoom out removes the dialog, and a zoom in hands
    // back to the live dialog.
    if (mZoomTick >= mZoomTime) {
        if (mZoomDir < 0) {
            RemoveAndDelete();
        } else {
            mZoomTick = 0;
            mZoomDir = 0;
            EndZoom();
        }
        return;
    }
    const float a = mZoomDir > 0 ? 0.0f : 1.0f;
    const float b = mZoomDir > 0 ? 1.0f : 0.0f;
    // Linear from a to b over the ticks: zooming out over 15 updates, tick 5 gives (15 - 5) / 15 =
    // 0.67.
    mZoomScale =
        (a * static_cast<float>(mZoomTime) + (b - a) * static_cast<float>(mZoomTick)) / static_cast<float>(mZoomTime);
    float cx = static_cast<float>(mWidth / 2);
    float cy = static_cast<float>(mHeight / 2);
    // With a source point set, the centre moves from that point, in dialog coordinates, towards
    // the dialog's middle as the scale grows.
    if (mZoomFromX != -1000.0f) {
        const float fromX = mZoomFromX - static_cast<float>(mX);
        const float fromY = mZoomFromY - static_cast<float>(mY);
        cx = fromX + (cx - fromX) * mZoomScale;
        cy = fromY + (cy - fromY) * mZoomScale;
    }
    mZoomCenterX = cx;
    mZoomCenterY = cy;
}

void SimpleDialog::DrawZoom(Graphics* g)
{
    if (mZoomScale <= 0.0f || !mZoomImage)
        return;
    Transform transform;
    // The picture is scaled about the centre UpdateZoom computed.
    transform.Scale(mZoomScale, mZoomScale);
    g->DrawImageTransform(mZoomImage, transform, mZoomCenterX, mZoomCenterY);
}

} // namespace Plix
