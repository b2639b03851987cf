/*
 * Holds each skinned dialog's drawing state: the background, the sparkles and the robot heads
 * drawn under the dialog's content, plus a set of flickers. Update steps the flickers only while
 * the dialog is the topmost in the application's dialog list, and repaints it when any flicker
 * changed. Resize caches the dialog's size, which MakeSparkles needs, so MakeSparkles must run
 * after the dialog has been sized, as MyApp::NewDialog does.
 */
#include "game/app/MyDialogSkinInst.h"

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Common.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/resources/Resources.h"
#include "framework/widgets/SimpleDialog.h"

namespace Plix {

namespace {

// Dialogs whose lights stay still.
constexpr int kStillDialogA = 1;
// Dialog 7 is both still and drawn without robot heads.
constexpr int kStillDialogB = 7;
// The dialog drawn without the robot heads.
constexpr int kNoRobotDialog = 7;

} // namespace

// The sparkle budget starts positive so that the first MakeSparkles call can place sparkles; every
// flicker gets the same parameters.
MyDialogSkinInst::MyDialogSkinInst(SimpleDialog* dialog)
    : DialogSkinInst(dialog), mWidth(0), mHeight(0), mSparkleBudget(5)
{
    for (Flicker& flicker : mFlickers)
        flicker.SetParams(50, 300, 800);
}

MyDialogSkinInst::~MyDialogSkinInst() {}

void MyDialogSkinInst::Update()
{
    // Still dialogs never step their flickers, so they never repaint from here.
    if (!mDialog || mDialog->mId == kStillDialogA || mDialog->mId == kStillDialogB)
        return;
    PlixAppBase* app = gPlixAppBase;
    // Only the topmost dialog animates; dialogs underneath keep their lights as they were.
    if (!app || app->mDialogList.empty() || app->mDialogList.back() != mDialog)
        return;
    bool changed = false;
    // The call comes before the "||" so that every flicker is stepped, even after one has already
    // changed.
    for (Flicker& flicker : mFlickers)
        changed = flicker.Update(app) || changed;
    if (changed)
        mDialog->MarkDirty();
}

void MyDialogSkinInst::PreDraw(Graphics* g)
{
    if (!mDialog)
        return;
    // The background goes down first, then the sparkles, then the heads, all beneath the dialog's
    // own content.
    mDialog->DrawBack(g);
    if (Image* sparkle = IMAGE_DIALOG_SPARKLE) {
        for (const SparkleInfo& s : mSparkles)
            g->DrawImageCel(sparkle, s.x - sparkle->GetCelWidth() / 2, s.y - sparkle->GetCelHeight() / 2, s.cel);
    }
    if (mDialog->mId == kNoRobotDialog)
        return;
    Font* font = mDialog->mHeaderFont;
    const int titleWidth = font ? font->StringWidth(mDialog->mDialogHeader) : 0;
    // The heads flank the header text 15 pixels out at y 40: for a 500-wide dialog with a 200-wide
    // title, x0 is 150, the right head sits at 365 and the left head ends at 135.
    const int x0 = (mDialog->mWidth - titleWidth) / 2;
    if (Image* left = IMAGE_DIALOG_ROBO_LEFT)
        g->DrawImage(left, x0 - left->GetWidth() - 15, 40);
    if (Image* right = IMAGE_DIALOG_ROBO_RIGHT)
        g->DrawImage(right, x0 + titleWidth + 15, 40);
}

void MyDialogSkinInst::Resize(int x, int y, int width, int height)
{
    // These cached sizes are the only ones MakeSparkles reads.
    mWidth = width;
    mHeight = height;
    DialogSkinInst::Resize(x, y, width, height);
}

void MyDialogSkinInst::MakeSparkles()
{
    // AddSparkle zeroes the budget, so sparkles are made once per instance; later calls keep the
    // first set.
    if (mSparkleBudget <= 0)
        return;
    mSparkles.clear();
    // Sparkles land 100 pixels below the top and at least 80 above the bottom: for a height of
    // 400, h is 220 and y runs from 100 to 319; a width under 161 or a height under 181 gives
    // none.
    const int h = mHeight - 180;
    if (mWidth - 160 < 1 || h < 1)
        return;
    // One sparkle sits 60 pixels in from each side, each with one of six cels chosen at random.
    AddSparkle(60, Rand() % h + 100, Rand() % 6);
    AddSparkle(mWidth - 60, Rand() % h + 100, Rand() % 6);
}

void MyDialogSkinInst::AddSparkle(int x, int y, int cel)
{
    mSparkles.push_back(SparkleInfo{x, y, cel});
    mSparkleBudget = 0;
}

bool MyDialogSkinInst::Overlaps(const SparkleInfo& sparkle) const
{
    Image* image = IMAGE_DIALOG_SPARKLE;
    if (!image)
        return false;
    const int w = image->GetCelWidth();
    const int h = image->GetCelHeight();
    for (const SparkleInfo& other : mSparkles) {
        const int dx = sparkle.x - other.x;
        const int dy = sparkle.y - other.y;
        if ((dx < 0 ? -dx : dx) < w && (dy < 0 ? -dy : dy) < h)
            return true;
    }
    return false;
}

} // namespace Plix
