// How a filling station draws itself: the static background drawn once into
// the board's background, the per-frame background (hilite and machine), and
// the per-frame foreground that shows the item and its fill, chosen by the
// machine type, with the machine's front parts over it. A station may draw
// the foregrounds of up to two neighbours after its own background, so that
// a nozzle or a machine front overlaps the neighbour's cup correctly.
#include "game/board/FillingStation.h"

#include "framework/foundation/Transform.h"
#include "framework/graphics/Color.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/WidgetHelpers.h"
#include "game/board/FillingStationHelpers.h"
#include "game/items/ComplexItem.h"
#include "game/items/GameHelpers.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemHelpers.h"
#include "game/items/ItemInfo.h"
#include "game/resources/ResourceTables.h"

#include <algorithm>

namespace Plix {

namespace {

// Keeps a computed alpha within 0..255, so fade arithmetic that runs past the end of a fill cannot
// reach the colour as a negative or oversized value; for example -30 gives 0 and 300 gives 255.
int Clamp255(int a)
{
    return std::min(std::max(a, 0), 255);
}

// The item's origin: its position less the origin offset of its record.
int OriginX(Item* item, ItemType asType)
{
    // The offset comes from the record of `asType`, which need not be the item's own type, so a
    // renderer can place art as if the item were another type, as DrawFudge does with IT_Donut.
    // The float position is truncated before the offset is subtracted: x 120.7 with mOX 20 gives
    // 100.
    return static_cast<int>(item->mPos.x) - GetItemInfo(asType).mOX;
}

int OriginY(Item* item, ItemType asType)
{
    return static_cast<int>(item->mPos.y) - GetItemInfo(asType).mOY;
}

// Keeps the drawing context's clip and colour state around a block.
class SavedState {
public:
    // The constructor pushes and the destructor pops, so clip rectangles and colorize settings
    // made inside a block end with the block, early returns included. Copying is deleted because a
    // copy would pop the same state twice.
    explicit SavedState(Graphics* g) : mG(g) { mG->PushState(); }
    ~SavedState() { mG->PopState(); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    Graphics* mG;
};

// A null image draws nothing, and a one-cel image is drawn whole. Otherwise the cel is clamped
// into range, so a fill ratio that overshoots shows the last cel: with 8 cels, cel 9 draws cel 7
// and cel -2 draws cel 0.
void DrawCelOrImage(Graphics* g, Image* image, int x, int y, int cel)
{
    if (image == nullptr)
        return;
    if (image->GetNumCels() >= 2)
        g->DrawImageCel(image, x, y, std::min(std::max(cel, 0), image->GetNumCels() - 1));
    else
        g->DrawImage(image, x, y);
}

// The bottom `rows` rows of an image drawn at (x, y + its height - rows).
void DrawBottomRows(Graphics* g, Image* image, int x, int y, int rows)
{
    // The row count is capped at the cel height, and the source rectangle is taken from the
    // bottom. With height 40 and rows 10, source rows 30..39 are drawn at y + 30, so the bottom
    // edge stays put and the picture rises as `rows` grows.
    if (image == nullptr || rows <= 0)
        return;
    const int h = image->GetCelHeight();
    rows = std::min(rows, h);
    g->DrawImage(image, x, y + h - rows, TRect<int>(0, h - rows, image->GetCelWidth(), rows));
}

// An image scaled about its centre (cx, cy).
void DrawScaled(Graphics* g, Image* image, float cx, float cy, float scale)
{
    // A scale of zero is skipped, which is what callers pass at the very start of a fill, when f
    // is 0.
    if (image == nullptr || scale <= 0.0f)
        return;
    Transform t;
    t.Scale(scale, scale);
    g->DrawImageTransformF(image, t, cx, cy);
}

} // namespace

bool FillingStation::IsBlinkHidden() const
{
    // The blink applies only while the station counts as a new machine; CheckNewMachineBlink
    // decides which phase hides it.
    return mNewMachine && CheckNewMachineBlink();
}

bool FillingStation::IsHiliteShown() const
{
    // Besides mHilite, the attention counter shows the hilite in alternating 20-tick phases:
    // values 1..19 show it, 20..39 hide it and 40..59 show it again. A counter of 0 means no
    // blink.
    return mHilite || (mAttentionBlink >= 1 && (mAttentionBlink / 20) % 2 == 0);
}

void FillingStation::DrawTinted(Graphics* g, Image* image, int x, int y, int cel, int alpha)
{
    // Clamping comes first, so callers may pass raw fade arithmetic. An alpha of 0 returns before
    // any state is pushed.
    alpha = Clamp255(alpha);
    if (image == nullptr || alpha == 0)
        return;
    SavedState saved(g);
    // The colour and colorize settings exist only for this one draw; SavedState restores both when
    // the function returns.
    g->SetColor(Color(255, 255, 255, alpha));
    g->SetColorizeImages(true);
    DrawCelOrImage(g, image, x, y, cel);
}

// ---- Layers ----

void FillingStation::DrawStaticBackground(Graphics* g)
{
    // With mShadowIsShadow set, the image is drawn through the station's DrawShadow routine with
    // cel 0; otherwise it is drawn as an ordinary image.
    if (mShadowImage.get() && mShadowImage->mImage != nullptr) {
        if (mShadowIsShadow)
            DrawShadow(g, mShadowImage->mImage, mShadowImage->mX, mShadowImage->mY, 0);
        else
            mShadowImage->Draw(g);
    }
    // The back images are drawn after the shadow, so they sit on top of it.
    for (SmartPtr<ImageInfo>& image : mBackImages)
        image->Draw(g);
}

void FillingStation::ElementDraw(Graphics* g)
{
    // The static layer goes first, so the per-frame layers in Draw cover it, the same order the
    // board uses when the static background has already been drawn.
    DrawStaticBackground(g);
    Draw(g);
}

TRect<int> FillingStation::ElementGetBounds()
{
    // The rectangle starts as (-1, -1, -1, -1) and is grown by DoUnion. With no images, that value
    // is returned as is.
    TRect<int> r(-1, -1, -1, -1);
    for (SmartPtr<ImageInfo>& image : mBackImages)
        image->DoUnion(r);
    for (SmartPtr<ImageInfo>& image : mFrontImages)
        image->DoUnion(r);
    // The pour animation counts only while its mFlag is set, the same flag DrawForeground checks
    // before drawing it.
    if (mPourAnim.get() && mPourAnim->mFlag)
        mPourAnim->DoUnion(r);
    if (mMachineImage.get())
        mMachineImage->DoUnion(r);
    return r;
}

StationOutline* FillingStation::CreateOutline()
{
    // The outline is built once from cel 0 of the machine image and then cached. Without a machine
    // image, null is returned and DrawBackground draws no outline.
    if (mOutline != nullptr)
        return mOutline;
    if (!mMachineImage.get() || mMachineImage->mImage == nullptr)
        return nullptr;
    mOutline = new PictureOutline(mMachineImage->mImage, 0);
    return mOutline;
}

void FillingStation::Draw(Graphics* g)
{
    // While the blink hides this station, its own layers are skipped, but the neighbours'
    // foregrounds that it is responsible for are still drawn, so their items do not vanish with
    // it.
    if (IsBlinkHidden()) {
        for (FillingStation* other : mForegroundStations)
            if (other != nullptr)
                other->DrawForeground(g);
        return;
    }
    // Cleared each frame before any foreground is drawn. Renderers set it when they draw the pour
    // themselves, and DrawForeground reads it to avoid drawing the pour again.
    mFrontDrawnByRenderer = false;
    DrawBackground(g);
    // Neighbours' foregrounds land above this station's background and below its own foreground.
    for (FillingStation* other : mForegroundStations)
        if (other != nullptr)
            other->DrawForeground(g);
    // When this is off, the station's foreground is drawn only if another station lists it in
    // mForegroundStations.
    if (mDrawOwnForeground)
        DrawForeground(g);
}

void FillingStation::DrawBackground(Graphics* g)
{
    // The back images are normally left to the static background and are redrawn here only under
    // the hilite or on a one-shot request. Clearing the flag makes the request last one frame, and
    // setting the partner's flag makes the partner redraw its own back images on its next pass.
    if (mHilite || mRedrawBackground) {
        mRedrawBackground = false;
        if (mBackgroundPartner != nullptr)
            mBackgroundPartner->mRedrawBackground = true;
        for (SmartPtr<ImageInfo>& image : mBackImages)
            image->Draw(g);
        // A second pass at mHiliteAlpha lays the hilite over the plain back images.
        if (mHilite) {
            BeginDrawHilite(g, mHiliteAlpha);
            for (SmartPtr<ImageInfo>& image : mBackImages)
                image->Draw(g);
            EndDrawHilite(g);
        }
    }
    if (mMachineImage.get() && mMachineImage->mImage != nullptr) {
        ImageInfo& machine = *mMachineImage;
        // The outline is drawn under the machine during both the hilite and the attention blink's
        // visible phases.
        if (IsHiliteShown()) {
            if (PictureOutline* outline = static_cast<PictureOutline*>(CreateOutline()))
                outline->Draw(g, machine.mX, machine.mY);
        }
        int cel = 0;
        // Speed cels apply only once the spawn countdown is over. With 3 or more cels, cel 2 shows
        // when the blink counter is 0 or in an odd 20-tick phase, so counter 25 gives cel 2 and
        // counter 45 gives cel 1; a 2-cel machine always uses cel 1.
        if (mSpeedy && mSpeedySpawn <= 0) {
            const int cels = machine.mImage->GetNumCels();
            const int speedCel = cels > 2 && (mSpeedyBlink == 0 || (mSpeedyBlink / 20) % 2 == 1) ? 2 : 1;
            // During the first 19 blink ticks, cel 0 is drawn and cel 1 fades in over it: counter
            // 10 gives alpha 10 × 255 / 20 = 127. A cel of -1 then stops the plain draw below.
            if (mSpeedyBlink >= 1 && mSpeedyBlink < 20) {
                machine.DrawCel(g, 0);
                DrawTinted(g, machine.mImage, machine.mX, machine.mY, std::min(1, cels - 1),
                           mSpeedyBlink * 255 / 20);
                cel = -1;
            } else {
                cel = speedCel;
            }
        }
        if (cel >= 0)
            machine.DrawCel(g, cel);
        // The hilite pass repeats the shown cel at alpha 80, and falls back to cel 0 after a
        // fade-in frame.
        if (mHilite) {
            BeginDrawHilite(g, 80);
            machine.DrawCel(g, cel >= 0 ? cel : 0);
            EndDrawHilite(g);
        }
    }
    // Bubbles are drawn after the machine, so they show over it.
    if (mBubbles.get())
        mBubbles->Draw(g);
}

void FillingStation::DrawForeground(Graphics* g)
{
    // A hidden station draws no foreground, even when a neighbour asks for it.
    if (IsBlinkHidden())
        return;
    // Reset before each fill draw; DrawSoup clears it after drawing the last front image itself,
    // so the loop at the end does not draw that image twice.
    mDrawFrontImages = true;
    DrawForegroundFill(g);
    if (!mFrontDrawnByRenderer) {
        // This range test relies on the three side machines being consecutive in the machine enum.
        if (mMachineType >= MACHINE_FRIES && mMachineType <= MACHINE_CURLYFRIES)
            DrawSides(g);
        for (SmartPtr<ImageInfo>* anim : {&mPourAnim, &mPourAnim2})
            if (anim->get() && (*anim)->mFlag)
                (*anim)->DrawCel(g, 0);
        // The hilite pass over the pour animations runs only for machines that enable
        // mHiliteFrontImages.
        if (mHiliteFrontImages && mHilite) {
            BeginDrawHilite(g, 140);
            for (SmartPtr<ImageInfo>* anim : {&mPourAnim, &mPourAnim2})
                if (anim->get() && (*anim)->mFlag)
                    (*anim)->DrawCel(g, 0);
            EndDrawHilite(g);
        }
    }
    // Front images are drawn last, so machine parts overlap the item and its fill.
    if (mDrawFrontImages)
        for (SmartPtr<ImageInfo>& image : mFrontImages)
            image->Draw(g);
}

void FillingStation::DrawForegroundFill(Graphics* g)
{
    // An empty station draws no fill.
    if (!mItem.get())
        return;
    // Once the fill is complete, the progress image shows cel 3, one past the 0..2 that mFillCount
    // × 3 / mFillTime gives during the fill. The item is then drawn plainly, with no
    // machine-specific renderer.
    if (IsFillComplete()) {
        if (mProgressImage.get() && !mSpeedy)
            mProgressImage->DrawCel(g, 3);
        mItem->Draw(g);
        return;
    }
    // Speedy machines show no progress indicator.
    if (!mSpeedy) {
        if (mProgressImage.get()) {
            mProgressImage->DrawCel(g, mFillTime > 0 ? mFillCount * 3 / mFillTime : 0);
        } else if (mShowProgressBar) {
            SavedState saved(g);
            const int x = mX - 25;
            const int y = mY + mProgressBarDY;
            g->SetColor(Color(0, 255, 0));
            g->FillRect(x, y, mFillTime > 0 ? mFillCount * 50 / mFillTime : 0, 10);
            g->SetColor(Color(0, 0, 0));
            g->DrawRect(x, y, 50, 10);
        }
    }
    // The renderer is chosen by machine type; any type not listed, such as a condiment dispenser,
    // goes through DrawOther.
    switch (mMachineType) {
    case MACHINE_MILKSHAKE: DrawShake(g); break;
    case MACHINE_HOTFUDGE: DrawFudge(g); break;
    case MACHINE_COLA:
    case MACHINE_ORANGE:
    case MACHINE_LEMONLIME: DrawSoda(g); break;
    case MACHINE_COFFEE:
    case MACHINE_OJ:
    case MACHINE_MILK: DrawLiquid(g); break;
    case MACHINE_FRIES:
    case MACHINE_ONIONRINGS:
    case MACHINE_CURLYFRIES: DrawSideFill(g); break;
    case MACHINE_FLAKES:
    case MACHINE_FRUITYOS:
    case MACHINE_OATMEAL: DrawCereal(g); break;
    case MACHINE_CHICKENSOUP:
    case MACHINE_POTATOSOUP:
    case MACHINE_TOMATOSOUP: DrawSoup(g); break;
    case MACHINE_VANILLA:
    case MACHINE_CHOCOLATE:
    case MACHINE_STRAWBERRY: DrawIceCream(g); break;
    default: DrawOther(g); break;
    }
    // Powerups are drawn after the renderer, so they sit on top of the fill.
    mItem->DrawPowerups(g);
}

// Renderers pass their own count and span, so a pour can run over only part of the fill time.
void FillingStation::DrawPour(Graphics* g, int count, int span)
{
    if (mPourAnim.get())
        mPourAnim->DrawAnim(g, count, span);
}

// A scoop or sundae that builds cel by cel: cel floor(f) - 1 whole, cel
// floor(f) fading in, f = count x cels / time.
void FillingStation::DrawBuild(Graphics* g, Image* image, int cels, int x, int y, int count, int time)
{
    // Invalid input draws nothing, and the check keeps the division below safe.
    if (image == nullptr || cels <= 0 || time <= 0)
        return;
    // With 4 cels, time 100 and count 60, f is 2.4, so cel 1 is drawn solid and cel 2 fades in at
    // alpha 102. A count at or past time draws the last cel with no fade. A negative count is
    // raised to 0, which draws nothing.
    const float f = static_cast<float>(std::max(count, 0)) * static_cast<float>(cels) / static_cast<float>(time);
    const int whole = static_cast<int>(f);
    if (whole > 0)
        g->DrawImageCel(image, x, y, std::min(whole - 1, image->GetNumCels() - 1));
    if (whole < cels && whole < image->GetNumCels())
        DrawTinted(g, image, x, y, whole, static_cast<int>((f - static_cast<float>(whole)) * 255.0f));
}

// ---- Renderers ----

void FillingStation::DrawShake(Graphics* g)
{
    Item* item = mItem.get();
    const ItemType dest = CurDestType();
    // Only shake destinations get the layered drawing; any other result is drawn as the plain
    // item.
    if (dest < IT_SmallVanillaShake || dest > IT_LargeStrawberryShake) {
        item->Draw(g);
        return;
    }
    // The six tables are indexed by this offset, which relies on the six shake types being
    // consecutive and alternating small and large from vanilla to strawberry, so an even k is a
    // small cup.
    const int k = dest - IT_SmallVanillaShake;
    const bool small = k % 2 == 0;
    Image* const bodies[] = {IMAGE_SHAKEMID_VANILLA_SM,   IMAGE_SHAKEMID_VANILLA_LG,    IMAGE_SHAKEMID_CHOCOLATE_SM,
                             IMAGE_SHAKEMID_CHOCOLATE_LG, IMAGE_SHAKEMID_STRAWBERRY_SM, IMAGE_SHAKEMID_STRAWBERRY_LG};
    Image* const melts[] = {IMAGE_MELT_VANILLA_SM,   IMAGE_MELT_VANILLA_LG,    IMAGE_MELT_CHOCOLATE_SM,
                            IMAGE_MELT_CHOCOLATE_LG, IMAGE_MELT_STRAWBERRY_SM, IMAGE_MELT_STRAWBERRY_LG};
    Image* const fills[] = {IMAGE_FILL_VANILLA_SM,   IMAGE_FILL_VANILLA_LG,    IMAGE_FILL_CHOCOLATE_SM,
                            IMAGE_FILL_CHOCOLATE_LG, IMAGE_FILL_STRAWBERRY_SM, IMAGE_FILL_STRAWBERRY_LG};
    const int ox = OriginX(item, item->mDisplayType);
    const int oy = OriginY(item, item->mDisplayType);
    const int t = mFillCount;
    // At least 1, so every ratio below is safe when the fill time is 0.
    const int T = std::max(mFillTime, 1);
    // The mixer runs in the pour; its resting picture is not drawn over it.
    mFrontDrawnByRenderer = true;
    item->DrawBackMask(g);
    // The shake body is drawn like the cup itself, at the item's origin.
    Image* body = bodies[k];
    const int bx = ox;
    const int by = oy;
    if (body != nullptr)
        g->DrawImage(body, bx, by);
    DrawPour(g, t, T);
    if (mPourAnim2.get())
        mPourAnim2->DrawAnim(g, t, T);
    // The body's alpha rises from 150 to 255 across the fill: with T 100 and t 40 it is 192.
    const int bodyAlpha = 150 + t * 105 / T;
    if (body != nullptr) {
        // The body's rows from `row` down are drawn again over the pour at bodyAlpha, so the pour
        // shows through less as the fill goes on.
        const int row = small ? 24 : 18;
        if (row < body->mHeight) {
            SavedState saved(g);
            g->SetColor(Color(255, 255, 255, Clamp255(bodyAlpha)));
            g->SetColorizeImages(true);
            g->DrawImage(body, bx, by + row, TRect<int>(0, row, body->mWidth, body->mHeight - row));
        }
    }
    // The melt steps through its cels while fading out: with t 50, T 100 and 8 cels, it draws cel
    // 4 at alpha 128.
    if (Image* melt = melts[k])
        DrawTinted(g, melt, ox + (small ? 11 : 1), oy + (small ? 6 : 0), t * melt->GetNumCels() / T,
                   255 - t * 255 / T);
    if (Image* scoop = fills[k]) {
        // The scoop uses the cel six before the last (at least 0) and fades from bodyAlpha to 0 by
        // the end of the fill.
        const int cel = std::max(scoop->GetNumCels() - 6 - 1, 0);
        const int b = Clamp255(bodyAlpha);
        DrawTinted(g, scoop, ox + (small ? 12 : 3), oy, cel, b - b * t / T);
    }
    item->DrawFrontMask(g);
}

void FillingStation::DrawFudge(Graphics* g)
{
    Item* item = mItem.get();
    const ItemType base = item->GetBaseIngredient();
    // On a milk mug the fudge machine makes hot chocolate, which has its own renderer.
    if (base == IT_MilkMug) {
        DrawFudgeHotChocolate(g);
        return;
    }
    Image* fudge = nullptr;
    // The defaults serve sundaes: the fudge starts after `delay` ticks, and the pour is clipped
    // `clip` rows below the origin. Mugs and donuts override these values below.
    int delay = 15;
    int clip = 9;
    int offX = 0;
    int offY = 0;
    bool pourFirst = true;
    bool frontMask = false;
    ItemType placeAs = item->mDisplayType;
    if (base == IT_CoffeeMug) {
        fudge = IMAGE_FILL_FUDGE_MUG;
        delay = 105;
        clip = 20;
        offX = 1;
        frontMask = true;
    } else if (base == IT_Donut || base == IT_PlateEntreeSmall) {
        fudge = IMAGE_FILL_FUDGE_DONUT;
        delay = 105;
        clip = 7;
        offY = -2;
        pourFirst = false;
        placeAs = IT_Donut;
    } else if (base == IT_SmallVanillaSundae || base == IT_SmallChocolateSundae || base == IT_SmallStrawberrySundae) {
        fudge = IMAGE_FILL_FUDGE_SM;
    } else {
        fudge = IMAGE_FILL_FUDGE_LG;
    }
    // The item is drawn whole first; the fudge and pour go on top of it.
    item->Draw(g);
    const int ox = OriginX(item, placeAs);
    const int oy = OriginY(item, placeAs);
    const int T = std::max(mFillTime, 1);
    // The stream is clipped at the dish's surface row, oy + clip, so it does not run through the
    // dish.
    auto pour = [&] {
        SavedState saved(g);
        g->ClipRect(0, 0, 800, oy + clip);
        DrawPour(g, mFillCount, T);
    };
    // Donuts and plates take the fudge first, with the pour over it; other bases take the pour
    // under the fudge.
    if (pourFirst)
        pour();
    if (fudge != nullptr) {
        int span = T;
        int count = mFillCount;
        // With delay 105 and T 150, the span is 45 and the count starts at fill 105; at fill 120
        // the cel is 15 × cels / 45. If the delay is not shorter than T, no delay applies.
        if (delay < T) {
            span = T - delay;
            count = mFillCount - delay;
        }
        if (count > 0) {
            const int cels = fudge->GetNumCels();
            const int cel = count < span ? count * cels / span : cels - 1;
            DrawCelOrImage(g, fudge, ox + offX, oy + offY, cel);
        }
    }
    if (!pourFirst)
        pour();
    // Only mugs redraw their front over the fudge.
    if (frontMask)
        item->DrawFrontMask(g);
}

void FillingStation::DrawFudgeHotChocolate(Graphics* g)
{
    Item* item = mItem.get();
    const int T = std::max(mFillTime, 1);
    // The chocolate top fades in linearly: with T 60 and 30 ticks it is drawn at alpha 127.
    const int a = Clamp255(mFillCount * 255 / T);
    item->Draw(g);
    // Each milk top is drawn before its chocolate counterpart, so the chocolate fades in over the
    // milk, first at the back and then at the front.
    item->DrawMask(g, IMAGE_MILKMUG_TOP, 2, 1);
    const int ox = OriginX(item, item->mDisplayType);
    const int oy = OriginY(item, item->mDisplayType);
    if (a > 0)
        DrawTinted(g, IMAGE_HOTCHOCOLATE_TOP, ox + 3, oy + 1, 0, a);
    DrawPour(g, mFillCount, T);
    item->DrawMask(g, IMAGE_MILKMUG_TOP_FRONT, 3, 7);
    if (a > 0)
        DrawTinted(g, IMAGE_HOTCHOCOLATE_TOP_FRONT, ox + 3, oy + 7, 0, a);
    item->DrawFrontMask(g);
}

void FillingStation::DrawSoda(Graphics* g)
{
    Item* item = mItem.get();
    const ItemType dest = CurDestType();
    Image* liquid = nullptr;
    Image* fizz = nullptr;
    Image* vanilla = nullptr;
    bool small = true;
    // The destination picks the liquid column and fizz; floats add a vanilla scoop. Any other
    // destination is drawn plain.
    switch (dest) {
    case IT_SmallCola: liquid = IMAGE_SODAMID_COLA_SM; fizz = IMAGE_FIZZY_COLA; break;
    case IT_LargeCola: liquid = IMAGE_SODAMID_COLA_LG; fizz = IMAGE_FIZZY_COLA; small = false; break;
    case IT_SmallOrangeSoda: liquid = IMAGE_SODAMID_ORANGE_SM; fizz = IMAGE_FIZZY_ORANGE; break;
    case IT_LargeOrangeSoda: liquid = IMAGE_SODAMID_ORANGE_LG; fizz = IMAGE_FIZZY_ORANGE; small = false; break;
    case IT_SmallLemonLimeSoda: liquid = IMAGE_SODAMID_LEMONLIME_SM; fizz = IMAGE_FIZZY_LIME; break;
    case IT_LargeLemonLimeSoda: liquid = IMAGE_SODAMID_LEMONLIME_LG; fizz = IMAGE_FIZZY_LIME; small = false; break;
    case IT_SmallVanillaColaFloat:
        liquid = IMAGE_FLOATMID_COLA_SM;
        vanilla = IMAGE_FILL_VANILLA_SM;
        fizz = IMAGE_FIZZY_COLA;
        break;
    case IT_LargeVanillaColaFloat:
        liquid = IMAGE_FLOATMID_COLA_LG;
        vanilla = IMAGE_FILL_VANILLA_LG;
        fizz = IMAGE_FIZZY_COLA;
        small = false;
        break;
    default: item->Draw(g); return;
    }
    item->DrawBackMask(g);
    const int ox = OriginX(item, item->mDisplayType);
    const int oy = OriginY(item, item->mDisplayType);
    const int T = std::max(mFillTime, 1);
    // When T is over 40, the last 40 ticks are kept for the fizz fade, so the level rises over S =
    // T - 40 ticks. With T 100, S is 60; a 50-row liquid is at 25 rows at tick 30 and stays capped
    // at 50 after tick 60.
    const int S = T > 40 ? T - 40 : T;
    const int h = liquid != nullptr ? liquid->GetCelHeight() : 0;
    const int level = std::min(std::max(h > 0 ? mFillCount * h / S : 0, 0), h);
    int lx = ox + (small ? 11 : 3);
    int ly = oy + (small ? 18 : 14);
    // For a float, while the level is more than 5 rows below full, the scoop's last cel is drawn
    // and the liquid column moves to the float position.
    if (vanilla != nullptr && level < h - 5) {
        g->DrawImageCel(vanilla, ox + (small ? 12 : 3), oy + (small ? 7 : 0), vanilla->GetNumCels() - 1);
        lx = ox + (small ? 11 : 1);
        ly = oy + (small ? 11 : 3);
    }
    // The pour ends when the level reaches the top, at tick S.
    if (mFillCount < S)
        DrawPour(g, mFillCount, S);
    DrawBottomRows(g, liquid, lx, ly, level);
    // This is the liquid's top edge. Bubbles are clipped to below it, so they show only inside the
    // liquid.
    const int surface = ly + h - level;
    {
        SavedState saved(g);
        g->ClipRect(0, surface, 800, 600);
        item->DrawBubbles(g);
    }
    if (fizz != nullptr && level > 0) {
        // The fizz grows by 0.3 across S from 0.6 (small) or 0.7 (large), and changes cel every 8
        // ticks. It fades over the last 40 ticks: T 100 at tick 80 gives alpha 127.
        const float scale = (small ? 0.6f : 0.7f) + 0.3f * static_cast<float>(mFillCount) / static_cast<float>(S);
        const int cel = (mFillCount / 8) % std::max(fizz->GetNumCels(), 1);
        const int alpha = T > 40 && mFillCount >= T - 40 ? (T - mFillCount) * 255 / 40 : 255;
        if (alpha > 0) {
            SavedState saved(g);
            g->SetColor(Color(255, 255, 255, Clamp255(alpha)));
            g->SetColorizeImages(true);
            Transform t;
            t.Scale(scale, scale);
            // The fizz is centred on the liquid column at the surface row.
            const float cx = static_cast<float>(lx) + static_cast<float>(liquid->GetCelWidth()) / 2.0f;
            g->DrawImageTransformF(fizz, t, fizz->GetCelRect(cel), cx, static_cast<float>(surface));
        }
    }
    item->DrawFrontMask(g);
}

void FillingStation::DrawLiquid(Graphics* g)
{
    Item* item = mItem.get();
    const ItemType dest = CurDestType();
    const int T = std::max(mFillTime, 1);
    // A delay above 1 is a count of ticks; at or below 1 it is a fraction of the fill time.
    // `start` is the top's scale when the liquid first shows.
    struct Row {
        ItemType dest;
        Image* liquid;
        Image* top;
        Image* under;
        Image* front;
        int dx;
        int dy;
        float delay; // of the fill time; a whole number of ticks when above 1
        float start;
        bool ownUnder;
    };
    const Row rows[] = {
        {IT_MilkBowl, IMAGE_MILKBOWL_TOP, IMAGE_MILKBOWL_TOP, nullptr, nullptr, 3, 6, 0.8f, 0.8f, false},
        {IT_FlakesMilkBowl, IMAGE_FLAKES_MILK_RING, IMAGE_FLAKES_MILK_RING, IMAGE_FOOD_FlakesBowl,
         IMAGE_FLAKESBOWL_FRONT, 2, 7, 0.7f, 0.8f, false},
        {IT_FruityOsMilkBowl, IMAGE_FRUITYOS_MILK_RING, IMAGE_FRUITYOS_MILK_RING, IMAGE_FOOD_FruityOsBowl,
         IMAGE_FRUITYOSBOWL_FRONT, 3, 9, 0.7f, 0.8f, false},
        {IT_OatmealMilkBowl, IMAGE_OATMEAL_MILK_RING, IMAGE_OATMEAL_MILK_RING, IMAGE_FOOD_OatmealBowl,
         IMAGE_OATMEALBOWL_FRONT, 1, 8, 0.8f, 0.8f, false},
        {IT_Coffee, IMAGE_COFFEE_TUBE_TOP, IMAGE_COFFEE_TUBE_TOP, nullptr, nullptr, 3, 3, 0.8f, 0.8f, true},
        {IT_HotChocolate, IMAGE_HOTCHOCOLATE_TOP, IMAGE_HOTCHOCOLATE_TOP, nullptr, nullptr, 3, 1, 0.8f, 0.8f, true},
        {IT_MilkMug, IMAGE_MILKMUG_TOP, IMAGE_MILKMUG_TOP, nullptr, nullptr, 2, 1, 0.8f, 0.8f, true},
        {IT_MilkGlass, IMAGE_MILK_TUBE, IMAGE_MILK_TUBE_TOP, nullptr, nullptr, 0, 4, 15.0f, 0.7f, false},
        {IT_OJ, IMAGE_OJ_TUBE, IMAGE_OJ_TUBE_TOP, nullptr, nullptr, 0, 4, 15.0f, 0.7f, false},
    };
    const Row* row = nullptr;
    for (const Row& r : rows)
        if (r.dest == dest)
            row = &r;
    if (row == nullptr) {
        item->Draw(g);
        return;
    }
    // A cereal item is placed by the oatmeal milk bowl's record and drawn whole after the pour,
    // instead of through masks.
    const bool cereal = item->mType == IT_Cereal;
    const ItemType placeAs = cereal ? IT_OatmealMilkBowl : dest;
    const int ox = OriginX(item, placeAs);
    const int oy = OriginY(item, placeAs);
    const bool glass = dest == IT_MilkGlass || dest == IT_OJ;
    // With T 100, a 0.8 delay waits 80 ticks, while the glasses wait 15. Below 50 ticks, bowls and
    // mugs get no delay at all.
    int d = row->delay > 1.0f ? static_cast<int>(row->delay) : static_cast<int>(row->delay * static_cast<float>(T));
    if (!glass && T < 50)
        d = 0;
    int span = T;
    int count = mFillCount;
    // With d 80 and T 100, the span is 20 and the count stays 0 until tick 80.
    if (d < T) {
        span = T - d;
        count = std::max(0, mFillCount - d);
    }
    item->DrawBackMask(g);
    if (!cereal) {
        // ownUnder rows mask with the item's own display image.
        if (row->ownUnder)
            item->DrawMask(g, GetImageByItemType(item->mDisplayType), 0, 0);
        else if (row->under != nullptr)
            item->DrawMask(g, row->under, 0, 0);
        // Hot chocolate fades the coffee mug in across the span.
        if (dest == IT_HotChocolate)
            DrawTinted(g, IMAGE_FOOD_CoffeeMug, ox, oy, 0, count * 255 / std::max(span, 1));
    }
    // The stream is clipped between the pour animation's top and mY - 6. For fills of 50 ticks or
    // more, it extends downward over the first 15 ticks and its top drops over the last 15 ticks
    // of the span: with top 0 and bottom 60, tick 5 ends it at 20.
    if (count < span && mPourAnim.get() && mPourAnim->mImage != nullptr) {
        SavedState saved(g);
        int top = mPourAnim->mY;
        int bottom = mY - 6;
        if (T >= 50) {
            const int length = bottom - top;
            if (mFillCount < 15)
                bottom = top + length * mFillCount / 15;
            else if (count > span - 15)
                top = bottom - length * (span - count) / 15;
        }
        g->ClipRect(0, top, 800, std::max(bottom - top, 0));
        DrawPour(g, mFillCount, T);
    }
    if (cereal)
        item->Draw(g);
    else if (row->front != nullptr)
        item->DrawMask(g, row->front, 0, 0);
    // The surface rises v rows above the bottom, as LinearCombine derives v from count and span.
    // The top's scale goes from `start` to 1 as f goes from 0 to 1: start 0.8 at f 0.5 gives 0.9.
    if (count > 0 && row->top != nullptr && row->liquid != nullptr) {
        const int uh = row->top->GetCelHeight();
        const int uw = row->top->GetCelWidth();
        const int lh = row->liquid->GetCelHeight();
        const int v = LinearCombine(count, uh * 4 / 10, lh, span);
        const int lx = ox + row->dx;
        const int bottomY = oy + row->dy + lh;
        const int surface = bottomY - v;
        const float f = static_cast<float>(count) / static_cast<float>(span);
        float scale = (1.0f - f) * row->start + f;
        float cy = static_cast<float>(surface) + static_cast<float>(uh) / 2.0f;
        // A glass draws the bottom v + 6 rows of its tube. While v is still below the top's
        // height, the top is shrunk further by v / uh and recentred so its bottom rests on the
        // tube's bottom.
        if (glass) {
            const int rows = std::min(v + 6, lh);
            DrawBottomRows(g, row->liquid, lx, oy + row->dy, rows);
            if (v < uh && uh > 0) {
                const float s2 = static_cast<float>(v) / static_cast<float>(uh);
                scale *= s2;
                cy = static_cast<float>(bottomY) - static_cast<float>(uh) * scale / 2.0f;
            }
        }
        DrawScaled(g, row->top, static_cast<float>(lx) + static_cast<float>(uw) / 2.0f, cy, scale);
    }
    // Steam fades in with the fill; see DrawItemSteam.
    DrawItemSteam(g);
    item->DrawFrontMask(g);
}

void FillingStation::DrawSideFill(Graphics* g)
{
    Item* item = mItem.get();
    const ItemType dest = CurDestType();
    Image* fill = nullptr;
    Image* piece = nullptr;
    // clipX and the 37 by 53 clip box below set, per machine, where falling pieces may show,
    // relative to the layout position.
    int clipX = 270;
    switch (mMachineType) {
    case MACHINE_FRIES:
        fill = dest == IT_LargeFries ? IMAGE_FILL_FRIES_LG : IMAGE_FILL_FRIES_SM;
        piece = IMAGE_INDIVIDUAL_FRIES;
        break;
    case MACHINE_ONIONRINGS:
        fill = dest == IT_LargeOnionRings ? IMAGE_FILL_ONIONRINGS_LG : IMAGE_FILL_ONIONRINGS_SM;
        piece = IMAGE_INDIVIDUAL_ONIONRINGS;
        clipX = 215;
        break;
    default:
        fill = dest == IT_LargeCurlyFries ? IMAGE_FILL_CURLYFRIES_LG : IMAGE_FILL_CURLYFRIES_SM;
        piece = IMAGE_INDIVIDUAL_CURLYFRIES;
        clipX = 325;
        break;
    }
    item->Draw(g);
    auto falling = [&] {
        if (piece == nullptr)
            return;
        SavedState saved(g);
        g->ClipRect(mLayoutPos.dx + clipX, mLayoutPos.dy + 40, 37, 53);
        for (const SideInfo& p : mFallingPieces)
            DrawCelOrImage(g, piece, static_cast<int>(p.mX), static_cast<int>(p.mY), p.mCel);
    };
    const bool largeFries = dest == IT_LargeFries;
    // Large fries have the falling pieces drawn over the fill; every other container has them
    // under it.
    if (!largeFries)
        falling();
    if (fill != nullptr) {
        int k = mFillCount;
        int K = std::max(mFillTime, 1);
        // On fills longer than 20 ticks, the fill image animates only in the last 20: with T 100
        // at tick 90, k is 10 of 20, giving cel 10 × cels / 20.
        if (mFillTime > 20) {
            k = std::max(0, mFillCount - (mFillTime - 20));
            K = 20;
        }
        const int cels = fill->GetNumCels();
        if (k > 0)
            DrawCelOrImage(g, fill, OriginX(item, item->mDisplayType), OriginY(item, item->mDisplayType),
                           std::min(k * cels / K, cels - 1));
    }
    if (largeFries)
        falling();
    item->DrawFrontMask(g);
}

void FillingStation::DrawSides(Graphics* g)
{
    Image* piece = mMachineType == MACHINE_FRIES       ? IMAGE_INDIVIDUAL_FRIES
                   : mMachineType == MACHINE_ONIONRINGS ? IMAGE_INDIVIDUAL_ONIONRINGS
                                                        : IMAGE_INDIVIDUAL_CURLYFRIES;
    // The pieces need the first front image as their cage; without it, neither pieces nor oil are
    // drawn.
    if (mFrontImages.empty())
        return;
    ImageInfo& cage = *mFrontImages.front();
    if (cage.mImage == nullptr)
        return;
    const int cw = cage.mImage->GetCelWidth();
    const int ch = cage.mImage->GetCelHeight();
    if (piece != nullptr) {
        SavedState saved(g);
        // Pieces are clipped to the cage, inset by 2 pixels; onion rings lose 9 more rows at the
        // bottom.
        const int h = mMachineType == MACHINE_ONIONRINGS ? ch - 9 : ch;
        g->ClipRect(cage.mX + 2, cage.mY + 2, cw - 6, h);
        for (const SideInfo& p : mSidePieces)
            DrawCelOrImage(g, piece, static_cast<int>(p.mX) + p.mJiggleX, static_cast<int>(p.mY) + p.mJiggleY,
                           p.mCel);
    }
    // The oil rises over the first 25 ticks and sinks over the 25 ticks before end = T - 40, but
    // only when end is over 50. With T 200, end is 160: tick 10 and tick 150 both give 0.4 of its
    // rows, and from tick 160 on there is none.
    if (IsFilling() && IMAGE_SIDE_OIL != nullptr) {
        float p = 1.0f;
        const int end = mFillTime - 40;
        if (end > 50) {
            if (mFillCount < 25)
                p = static_cast<float>(mFillCount) / 25.0f;
            else if (mFillCount >= end - 25)
                p = std::max(0.0f, static_cast<float>(end - mFillCount) / 25.0f);
        }
        const int oilH = IMAGE_SIDE_OIL->GetCelHeight();
        const int rows = static_cast<int>(p * static_cast<float>(oilH));
        if (rows > 0) {
            SavedState saved(g);
            g->SetColor(Color(255, 255, 255, 150));
            g->SetColorizeImages(true);
            DrawBottomRows(g, IMAGE_SIDE_OIL, cage.mX, cage.mY, rows);
        }
    }
}

void FillingStation::DrawCereal(Graphics* g)
{
    Item* item = mItem.get();
    const int T = std::max(mFillTime, 1);
    // The pour takes the last 20 ticks, or the whole fill if that is shorter.
    const int P = std::min(20, T);
    item->Draw(g);
    Image* single = mMachineType == MACHINE_FLAKES     ? IMAGE_CEREAL_FLAKES_SINGLE
                    : mMachineType == MACHINE_FRUITYOS ? IMAGE_CEREAL_FRUITYOS_SINGLE
                                                       : nullptr;
    if (single != nullptr) {
        SavedState saved(g);
        // Falling flakes show only inside the horizontal band from y 23 to y 98.
        g->ClipRect(0, 23, 1000, 75);
        for (const SideInfo& p : mFallingPieces)
            DrawCelOrImage(g, single, static_cast<int>(p.mX), static_cast<int>(p.mY), p.mCel);
    }
    const int ox = OriginX(item, item->mDisplayType);
    const int oy = OriginY(item, item->mDisplayType);
    // With T 100 and P 20, tick 90 gives an `into` of 10 and an f of 0.5; before tick 80, no pour
    // or fill is drawn.
    const int into = mFillCount - (T - P);
    if (into >= 0) {
        const float f = static_cast<float>(into) / static_cast<float>(P);
        {
            SavedState saved(g);
            const TRect<int> bounds = item->GetBoundingRect();
            // The pour is clipped 5 rows above the bottom of the item's bounding rectangle.
            g->ClipRect(0, 0, 800, bounds.mY + bounds.mHeight - 5);
            DrawPour(g, into, P);
        }
        // The oatmeal top grows from scale 0 while rising from 10 pixels below its resting place.
        if (mMachineType == MACHINE_OATMEAL) {
            Image* top = IMAGE_OATMEAL_TOP;
            if (top != nullptr)
                DrawScaled(g, top, static_cast<float>(ox + 3) + static_cast<float>(top->GetCelWidth()) / 2.0f,
                           static_cast<float>(oy + (1.0f - f) * 10.0f + 2.0f) +
                               static_cast<float>(top->GetCelHeight()) / 2.0f,
                           f);
        } else {
            // Flakes and fruity o's step through the fill cels as f grows.
            Image* fill = mMachineType == MACHINE_FLAKES ? IMAGE_CEREAL_FLAKES_FILL : IMAGE_CEREAL_FRUITYOS_FILL;
            if (fill != nullptr) {
                const int cels = fill->GetNumCels();
                DrawCelOrImage(g, fill, ox + 2, oy + 3, std::min(static_cast<int>(f * static_cast<float>(cels)), cels - 1));
            }
        }
    }
    // On a milk bowl, the milk ring is drawn over the cereal, so the milk still shows.
    if (item->mType == IT_MilkBowl) {
        if (mMachineType == MACHINE_OATMEAL)
            item->DrawMask(g, IMAGE_OATMEAL_MILK_RING, 1, 8);
        else if (mMachineType == MACHINE_FRUITYOS)
            item->DrawMask(g, IMAGE_FRUITYOS_MILK_RING, 2, 8);
        else
            item->DrawMask(g, IMAGE_FLAKES_MILK_RING, 2, 7);
    }
}

void FillingStation::DrawSoup(Graphics* g)
{
    Item* item = mItem.get();
    const int T = std::max(mFillTime, 1);
    // The pour takes the last 40 ticks, or the whole fill if that is shorter.
    const int P = std::min(40, T);
    Image* top = mMachineType == MACHINE_CHICKENSOUP  ? IMAGE_CHICKENSOUP_TOP
                 : mMachineType == MACHINE_POTATOSOUP ? IMAGE_POTATOSOUP_TOP
                                                      : IMAGE_TOMATOSOUP_TOP;
    // The item's steam is turned off for this one draw and restored right after, so the item keeps
    // its own setting.
    const bool steam = item->mSteam;
    item->mSteam = false;
    item->Draw(g);
    item->mSteam = steam;
    const int into = mFillCount - (T - P);
    if (into >= 0) {
        const float f = static_cast<float>(into) / static_cast<float>(P);
        {
            SavedState saved(g);
            const TRect<int> bounds = item->GetBoundingRect();
            g->ClipRect(0, 0, 800, bounds.mY + bounds.mHeight - 5);
            DrawPour(g, into, P);
        }
        if (top != nullptr) {
            const int ox = OriginX(item, item->mDisplayType);
            const int oy = OriginY(item, item->mDisplayType);
            DrawScaled(g, top, static_cast<float>(ox + 2) + static_cast<float>(top->GetCelWidth()) / 2.0f,
                       static_cast<float>(oy) + (1.0f - f) * 15.0f + 5.0f + static_cast<float>(top->GetCelHeight()) / 2.0f,
                       f);
        }
    }
    item->DrawFrontMask(g);
    // The last front image cycles a cel every 10 ticks until 10 ticks into the pour, which
    // includes every tick before the pour starts, and is drawn still after that.
    if (!mFrontImages.empty()) {
        ImageInfo& shake = *mFrontImages.back();
        if (into < 10 && shake.mNumCels > 0)
            shake.DrawCel(g, (mFillCount / 10) % shake.mNumCels);
        else
            shake.Draw(g);
    }
    // Stops DrawForeground from drawing the front images again, the last one included.
    mDrawFrontImages = false;
}

void FillingStation::DrawIceCream(Graphics* g)
{
    Item* item = mItem.get();
    const ItemType dest = CurDestType();
    // The ice cream machine dispatches on the destination: pre-shakes, floats and sundaes have
    // their own drawing, and anything else is drawn plain.
    if (dest >= IT_SmallVanillaShakePre && dest <= IT_LargeStrawberryShakePre) {
        DrawShakePre(g);
        return;
    }
    if (dest == IT_SmallVanillaColaFloat || dest == IT_LargeVanillaColaFloat) {
        DrawFloat(g);
        return;
    }
    if (dest < IT_SmallVanillaSundae || dest > IT_LargeStrawberrySundae) {
        item->Draw(g);
        return;
    }
    Image* const sundaes[] = {IMAGE_FILL_SUNDAE_VANILLA_SM,   IMAGE_FILL_SUNDAE_VANILLA_LG,
                              IMAGE_FILL_SUNDAE_CHOCOLATE_SM, IMAGE_FILL_SUNDAE_CHOCOLATE_LG,
                              IMAGE_FILL_SUNDAE_STRAWBERRY_SM, IMAGE_FILL_SUNDAE_STRAWBERRY_LG};
    // The index relies on the six sundae types being consecutive in the same order as the table.
    Image* image = sundaes[dest - IT_SmallVanillaSundae];
    mFrontDrawnByRenderer = true;
    item->DrawBackMask(g);
    const int T = std::max(mFillTime, 1);
    DrawPour(g, mFillCount, T);
    if (mPourAnim2.get())
        mPourAnim2->DrawAnim(g, mFillCount, T);
    if (image != nullptr) {
        const int n = image->GetNumCels();
        int count = mFillCount;
        int time = T;
        // When 12 ticks per cel fit in the fill, the build takes only the last part: 5 cels with T
        // 100 shifts the count by 60, so the build runs over the last 40 ticks and draws nothing
        // before then.
        if (12 * n < T) {
            count -= 12 * n;
            time -= 12 * n;
        }
        DrawBuild(g, image, n, OriginX(item, item->mDisplayType) + 1, OriginY(item, item->mDisplayType), count, time);
    }
    item->DrawFrontMask(g);
}

void FillingStation::DrawShakePre(Graphics* g)
{
    Item* item = mItem.get();
    const ItemType dest = CurDestType();
    Image* const fills[] = {IMAGE_FILL_VANILLA_SM,   IMAGE_FILL_VANILLA_LG,    IMAGE_FILL_CHOCOLATE_SM,
                            IMAGE_FILL_CHOCOLATE_LG, IMAGE_FILL_STRAWBERRY_SM, IMAGE_FILL_STRAWBERRY_LG};
    const int k = dest - IT_SmallVanillaShakePre;
    const bool small = k % 2 == 0;
    mFrontDrawnByRenderer = true;
    item->DrawBackMask(g);
    const int T = std::max(mFillTime, 1);
    DrawPour(g, mFillCount, T);
    if (mPourAnim2.get())
        mPourAnim2->DrawAnim(g, mFillCount, T);
    if (Image* image = fills[k]) {
        int count = mFillCount;
        int time = T;
        // Fills longer than 25 ticks start the build 25 ticks in.
        if (T > 25) {
            count -= 25;
            time -= 25;
        }
        DrawBuild(g, image, image->GetNumCels(), OriginX(item, item->mDisplayType) + (small ? 12 : 3),
                  OriginY(item, item->mDisplayType) + (small ? 8 : 0), count, time);
    }
    item->DrawFrontMask(g);
}

void FillingStation::DrawFloat(Graphics* g)
{
    Item* item = mItem.get();
    const bool small = CurDestType() == IT_SmallVanillaColaFloat;
    const int ox = OriginX(item, item->mDisplayType);
    const int oy = OriginY(item, item->mDisplayType);
    const int T = std::max(mFillTime, 1);
    mFrontDrawnByRenderer = true;
    item->DrawBackMask(g);
    // The cola fades out as the fill goes on, while the float liquid drawn below fades in from
    // alpha 100 to 255.
    DrawTinted(g, small ? IMAGE_SODAMID_COLA_SM : IMAGE_SODAMID_COLA_LG, ox + (small ? 11 : 3), oy + (small ? 18 : 14),
               0, 255 - mFillCount * 255 / T);
    if (Image* scoop = small ? IMAGE_FILL_VANILLA_SM : IMAGE_FILL_VANILLA_LG) {
        int count = mFillCount;
        int time = T;
        if (T > 25) {
            count -= 25;
            time -= 25;
        }
        // The scoop builds over all but its last six cels, and over at least one.
        DrawBuild(g, scoop, std::max(scoop->GetNumCels() - 6, 1), ox + (small ? 12 : 3), oy + (small ? 8 : 0), count,
                  time);
    }
    DrawPour(g, mFillCount, T);
    if (mPourAnim2.get())
        mPourAnim2->DrawAnim(g, mFillCount, T);
    DrawTinted(g, small ? IMAGE_FLOATMID_COLA_SM : IMAGE_FLOATMID_COLA_LG, ox + (small ? 11 : 1), oy + (small ? 11 : 3),
               0, 100 + mFillCount * 155 / T);
    item->DrawBubbles(g);
    item->DrawFrontMask(g);
}

void FillingStation::DrawOther(Graphics* g)
{
    Item* item = mItem.get();
    ComplexItem* complex = item->IsComplex() ? static_cast<ComplexItem*>(item) : nullptr;
    // A top bun is shown open, so that the condiment lands on the bottom bun.
    if (item->mType == IT_TopBun) {
        const ItemType display = item->mDisplayType;
        item->mDisplayType = IT_BottomBun;
        item->Draw(g);
        item->mDisplayType = display;
    } else if (item->mType == IT_Sandwich && complex != nullptr && !complex->mItems.empty() &&
               complex->mItems.back()->mType == IT_TopBun) {
        Item* bun = complex->mItems.back().get();
        const ItemType display = bun->mDisplayType;
        bun->mDisplayType = IT_BottomBun;
        item->Draw(g);
        bun->mDisplayType = display;
    } else {
        item->Draw(g);
    }
    mFrontDrawnByRenderer = true;
    const int T = std::max(mFillTime, 1);
    // With mPourEndsEarly, the pour stops 20 ticks before the fill does; if that leaves less than
    // 1 tick, it runs over the whole fill time.
    int end = mPourEndsEarly ? mFillTime - 20 : mFillTime;
    if (end < 1)
        end = T;
    // A pour with no squirt and no clipping is drawn unclipped over the whole fill.
    if (mPourAnim.get() && mSquirtImage == nullptr && !mClipPour) {
        DrawPour(g, mFillCount, T);
    } else {
        // The dish's surface.
        const ItemType base = complex != nullptr ? item->GetBaseIngredient() : item->mType;
        // By default the surface is the top of the item, at height rows above its position. Bowls
        // and snack trays sit higher once their last real part is something other than the
        // container itself.
        const int height = item->GetHeightFromOrigin();
        Item* last = complex != nullptr ? complex->GetLastRealItem() : nullptr;
        int surfaceX = static_cast<int>(item->mPos.x);
        int surfaceY = static_cast<int>(item->mPos.y) - height;
        int clipBottom = 0;
        if (base == IT_Bowl) {
            surfaceY = static_cast<int>(item->mPos.y) - (last != nullptr && last->mType != IT_Bowl ? 15 : 5);
        } else if (base == IT_SnackTray) {
            surfaceY = static_cast<int>(item->mPos.y) - (last != nullptr && last->mType != IT_SnackTray ? 10 : 5);
        } else if (base == IT_PlateEntreeSmall) {
            if (item->mType == IT_Dinner || last == nullptr)
                surfaceY = static_cast<int>(item->mPos.y) - 5;
            else
                surfaceY = static_cast<int>(item->mPos.y + last->mPos.y) - last->GetHeightFromOrigin();
        } else if (IsItemSide(base)) {
            surfaceY = static_cast<int>(item->mPos.y) - (height - 18);
        } else if (IsItemSundae(base)) {
            // Sundaes clip the pour at the item's top, and the squirt lands 10 rows lower, 2
            // pixels to the right.
            clipBottom = static_cast<int>(item->mPos.y) - height;
            surfaceX += 2;
            surfaceY = clipBottom + 10;
        } else if (base == IT_HotChocolate) {
            surfaceY = static_cast<int>(item->mPos.y) - (height - 7);
        } else if (last != nullptr) {
            // A dish's parts stand relative to the dish.
            surfaceX = static_cast<int>(item->mPos.x + last->mPos.x);
            surfaceY = static_cast<int>(item->mPos.y + last->mPos.y) - last->GetHeightFromOrigin();
        }
        // Bases with no clip row of their own clip the pour at the surface.
        if (clipBottom == 0)
            clipBottom = surfaceY;
        if (mFillCount < end) {
            SavedState saved(g);
            g->ClipRect(0, 0, 800, clipBottom);
            DrawPour(g, mFillCount, end);
        }
        // The squirt starts at tick 15 and steps its cels until `end`: with end 80 and 6 cels,
        // tick 40 gives cel 25 × 6 / 65 = 2. After `end` the last cel fades over 20 ticks, to
        // alpha 127 at end + 10; past end + 20, DrawTinted clamps the alpha to 0.
        if (mSquirtImage != nullptr && mFillCount >= 15) {
            const int cels = mSquirtImage->GetNumCels();
            const int w = mSquirtImage->GetCelWidth();
            const int h = mSquirtImage->GetCelHeight();
            const int x = surfaceX - w / 2;
            const int y = surfaceY - 5 - h / 2;
            if (mFillCount < end) {
                const int span = end - 15 >= 1 ? end - 15 : T;
                DrawCelOrImage(g, mSquirtImage, x, y, std::min((mFillCount - 15) * cels / span, cels - 1));
            } else {
                DrawTinted(g, mSquirtImage, x, y, cels - 1, (end + 20 - mFillCount) * 255 / 20);
            }
        }
    }
    if (mPourAnim2.get())
        mPourAnim2->DrawAnim(g, mFillCount, T);
    // A complex item's front mask comes from its first part, drawn at the whole item's position,
    // and the part's own position is restored afterwards.
    if (complex != nullptr && complex->GetFirstItem() != nullptr) {
        Item* first = complex->GetFirstItem();
        const PlixVector2 pos = first->mPos;
        first->mPos = item->mPos;
        first->DrawFrontMask(g);
        first->mPos = pos;
    } else {
        item->DrawFrontMask(g);
    }
}

void FillingStation::DrawItemSteam(Graphics* g)
{
    Item* item = mItem.get();
    if (!item->mSteam)
        return;
    // Steam fades in with the fill, reaching alpha 255 at completion; with no steam or a zero
    // alpha nothing is drawn.
    const int alpha = std::min(mFillCount * 255 / std::max(mFillTime, 1), 255);
    if (alpha <= 0)
        return;
    SavedState saved(g);
    g->SetColor(Color(255, 255, 255, alpha));
    g->SetColorizeImages(true);
    item->DrawBubbles(g);
}

} // namespace Plix
