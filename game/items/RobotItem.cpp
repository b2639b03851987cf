/*
 * Draws and hit-tests the robot as one cel of a rotation strip, with the strip anchored 28 pixels
 * left and 56 up from the robot's position, matching GetOrig. SetRotationAng picks the cel. The
 * bounding rect, pixel test and drawing all use cel size or the current cel, while the cached
 * outline is built from cel 0.
 */
#include "game/items/RobotItem.h"

#include "game/items/ItemServices.h"

#include "game/effects/UiFunctions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "game/items/GameHelpers.h"
#include "game/resources/Resources.h"

#include <cstdlib>

namespace Plix {

RobotItem::RobotItem() : Item(IT_Robot), mRobotFlag(false), mRotationCel(0) {}

Image* RobotItem::GetImage()
{
    return IMAGE_DUDIZIZUD_ROTATE;
}

void RobotItem::SetRotationAng(float radians)
{
    // Converts radians to whole degrees plus 60, truncating toward zero; one added turn lifts any
    // value down to -360 back into range.
    int deg = static_cast<int>(180.0f * radians / 3.1415927f + 60.0f);
    if (deg < 0)
        deg += 360;
    Image* img = GetImage();
    int cels = img != nullptr ? img->mNumCols : 0;
    // The double modulo keeps the cel within 0..cels-1 even past a full turn. With 12 cels, 0
    // radians gives 60 degrees and cel 2, while 6 radians gives 403 degrees, then 13, then cel 1.
    // A strip with no columns gives cel 0.
    mRotationCel = cels > 0 ? ((deg * cels / 360) % cels + cels) % cels : 0;
}

TRect<int> RobotItem::GetBoundingRect()
{
    Image* img = GetImage();
    TRect<int> r(static_cast<int>(mPos.x - 28.0f), static_cast<int>(mPos.y - 56.0f),
                 img != nullptr ? img->GetCelWidth() : 0, img != nullptr ? img->GetCelHeight() : 0);
    if (!mBoundingRectExact)
        WidenToClickMinimum(r);
    return r;
}

bool RobotItem::CreateOutline()
{
    // The outline is built once and kept; a later cel change doesn't rebuild it.
    if (mOutline)
        return true;
    MemoryImage* img = dynamic_cast<MemoryImage*>(GetImage());
    // Only a MemoryImage can be outlined; otherwise no outline is drawn.
    if (img == nullptr)
        return false;
    TRect<int> cel = img->GetCelRect(0);
    mOutline.reset(CreateOutlineImage(img, static_cast<unsigned long>(GetOutlineColor()), GetOutlineThickness(), &cel));
    return true;
}

bool RobotItem::CheckPixelCollision(int x, int y)
{
    Image* img = GetImage();
    if (img == nullptr)
        return false;
    int left = static_cast<int>(mPos.x - 28.0f);
    int top = static_cast<int>(mPos.y - 56.0f);
    return ImageAlphaHit(img, x - left, y - top, img->GetCelRect(mRotationCel));
}

void RobotItem::Draw(Graphics* g)
{
    // ItemServices can veto the highlight, and both the outline and the body draw use the combined
    // answer.
    bool hilite = mHilite && GetItemServices().AllowRobotHilite();
    Image* img = GetImage();
    int x = static_cast<int>(mPos.x - 28.0f);
    int y = static_cast<int>(mPos.y - 56.0f);
    // While mCreatingOutline is set, the exhaust and the outline are skipped and only the body is
    // drawn.
    if (!mCreatingOutline) {
        Image* blast = IMAGE_DUDIZIZUDBLAST_ROTATE;
        if (blast != nullptr) {
            int bx = static_cast<int>(mPos.x - 28.0f + 3.0f);
            int by = static_cast<int>(mPos.y - 56.0f + 50.0f);
            TRect<int> cel = blast->GetCelRect(mRotationCel);
            g->DrawImage(blast, bx, by, cel);
            // On each unpaused frame the exhaust is drawn a second time, colourised with a random
            // grey from 0 to 99, which makes it flicker. A paused board shows it steady.
            if (!BoardIsPaused()) {
                int r = std::rand() % 100;
                g->PushState();
                g->SetDrawMode(1);
                g->SetColorizeImages(true);
                g->SetColor(Color(r, r, r, 255));
                g->DrawImage(blast, bx, by, cel);
                g->PopState();
            }
        }
        if (hilite && CreateOutline()) {
            TRect<int> r = GetBoundingRectExact();
            DrawOutline(g, mOutline.get(), r.mX, r.mY, GetOutlineThickness(), false);
        }
    }
    if (img != nullptr)
        DrawImageHilite(g, img, x, y, img->GetCelRect(mRotationCel), 96, hilite);
}

} // namespace Plix
