/*
 * Holds shared game helpers. Highlight drawing paints an image again, colourised in a grey
 * intensity, under draw mode 1. Black-and-white images are made on demand and cached per resource
 * id. Diner backdrops are loaded by path and reused while the path matches. Mask lookups find a
 * container's back and front images. Small helpers format times and names and compute ratings.
 * BeginDrawHilite and EndDrawHilite share saved state in globals, so each Begin needs its End
 * before the next Begin.
 */
#include "game/items/GameHelpers.h"

#include "framework/app/PlixAppBase.h"
#include "game/items/ItemServices.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageUtil.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/NativeImage.h"
#include "game/resources/Resources.h"
#include "framework/widgets/Widget.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Plix {

// Black at half alpha. The shadow draws copy it and raise or lower only the alpha.
Color gShadowColor(0, 0, 0, 128);
// Grey images per resource id, filled on demand by GetBWImageById. They belong to this cache and
// are freed by DeleteBWImages.
Image* gBWImages[kNumResources];
// The graphics state BeginDrawHilite saves and EndDrawHilite restores.
int gOldMode = 0;
bool gOldColorize = false;
Color gOldColor(0, 0, 0);
Image* gDinerImage = nullptr;
Image* gCounterImage = nullptr;
Image* gCloudImage1 = nullptr;
Image* gCloudImage2 = nullptr;
bool gCheatAllowed = true;

namespace {

Color Intensity(int i)
{
    return Color(i, i, i, 255);
}

uint32_t GreyPixel(uint32_t argb)
{
    float r = static_cast<float>((argb >> 16) & 0xFF);
    float g = static_cast<float>((argb >> 8) & 0xFF);
    float b = static_cast<float>(argb & 0xFF);
    // A weighted grey whose weights add up to 1, with alpha kept. Pure red 255 gives 73.95, stored
    // as 73.
    uint32_t v = static_cast<uint32_t>(0.29f * r + 0.58f * g + 0.13f * b);
    if (v > 255)
        v = 255;
    return (argb & 0xFF000000u) | (v << 16) | (v << 8) | v;
}

int Clamp255(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// A new image with hue, saturation and lightness shifted (0..255 scales).
MemoryImage* HslShiftedCopy(MemoryImage* src, int hue, int saturation, int lightness)
{
    MemoryImage* out = new MemoryImage();
    out->Create(src->mWidth, src->mHeight);
    const uint32_t* bits = src->GetBits();
    uint32_t* dest = out->GetBits();
    size_t count = static_cast<size_t>(src->mWidth) * static_cast<size_t>(src->mHeight);
    for (size_t i = 0; i < count; ++i) {
        uint32_t p = bits[i];
        uint32_t hsl = RGBToHSL((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        // Hue wraps around modulo 256, while saturation and lightness are clamped to 0..255.
        int h = (static_cast<int>(hsl & 0xFF) + hue) & 0xFF;
        int s = Clamp255(static_cast<int>((hsl >> 8) & 0xFF) + saturation);
        int l = Clamp255(static_cast<int>((hsl >> 16) & 0xFF) + lightness);
        dest[i] = (p & 0xFF000000u) | (HSLToRGB(h, s, l) & 0x00FFFFFFu);
    }
    out->BitsChanged();
    return out;
}

MemoryImage* GreyCopy(MemoryImage* src)
{
    MemoryImage* out = new MemoryImage();
    out->Create(src->mWidth, src->mHeight);
    size_t count = static_cast<size_t>(src->mWidth) * static_cast<size_t>(src->mHeight);
    // For a palette image, only the indices are copied and the 256 table entries are greyed, which
    // leaves the image in palette form.
    if (src->mColorTable != nullptr && src->mColorIndices != nullptr && src->mBits == nullptr) {
        out->mColorTable = new uint32_t[256];
        out->mColorIndices = new unsigned char[count];
        std::memcpy(out->mColorIndices, src->mColorIndices, count);
        for (int i = 0; i < 256; ++i)
            out->mColorTable[i] = GreyPixel(src->mColorTable[i]);
    } else {
        const uint32_t* bits = src->GetBits();
        uint32_t* dest = out->GetBits();
        for (size_t i = 0; i < count; ++i)
            dest[i] = GreyPixel(bits[i]);
    }
    out->BitsChanged();
    return out;
}

bool IsHslGreyId(int id)
{
    static const char* const kDrinkImages[] = {"IMAGE_FOOD_CoffeeMug",
                                               "IMAGE_FOOD_SmallCola",
                                               "IMAGE_FOOD_LargeCola",
                                               "IMAGE_FOOD_SmallVanillaColaFloat",
                                               "IMAGE_FOOD_LargeVanillaColaFloat",
                                               "IMAGE_FOOD_Coffee",
                                               "IMAGE_FOOD_MilkMug",
                                               "IMAGE_FOOD_FudgeMug",
                                               "IMAGE_FOOD_HotChocolate"};
    // Compares each name's id on every call. Matching drink images get the HSL greying instead of
    // the weighted one.
    for (const char* name : kDrinkImages)
        if (GetIdByStringId(name) == id)
            return true;
    return false;
}

} // namespace

int GetCurGameMode()
{
    return GetItemServices().GetGameMode();
}

bool IsRelaxMoneyPowerup(int powerup)
{
    // Only indices 0 to 5 can pass. Mask 0x36 has bits 1, 2, 4 and 5 set, so in game mode 2 those
    // four powerups qualify.
    if (powerup < 0 || powerup >= 6)
        return false;
    return GetCurGameMode() == 2 && ((0x36 >> powerup) & 1) != 0;
}

bool CheckNewMachineBlink()
{
    // Blinks only for the first 150 ticks: on for ticks 0 to 19, off for 20 to 39, and so on.
    if (gLevelTime > 149)
        return false;
    return (gLevelTime / 20) % 2 == 0;
}

bool CheatEnabled()
{
    return gPlixAppBase != nullptr && gPlixAppBase->mDebugKeysEnabled && gCheatAllowed;
}

std::string GetMedalName(int medal)
{
    // Medals 0 to 2 map to strings 610 to 612, and diners 0 to 7 below map to 529 to 536. Anything
    // out of range looks up -1.
    return StrLookup(medal >= 0 && medal <= 2 ? 610 + medal : -1);
}

std::string GetDinerName(int diner)
{
    return StrLookup(diner >= 0 && diner <= 7 ? 529 + diner : -1);
}

std::string GetTimeString(int ticks)
{
    // Ticks are divided by 100 to get seconds. 6150 gives "1:01" and 360000 gives "1:00:00".
    int s = ticks / 100;
    if (s < 60)
        return StrFormat("0:%02d", s);
    int m = s / 60;
    if (m < 60)
        return StrFormat("%d:%02d", m, s % 60);
    return StrFormat("%d:%02d:%02d", m / 60, m % 60, s % 60);
}

float CalcServiceRating(int total, int count)
{
    if (count == 0)
        return 0.0f;
    // Gives exactly 5 only when every count scored 5. Any other average of 5 or more comes back as
    // 4.9999; for example, 49 over 10 gives 4.9. No count gives 0.
    if (static_cast<long long>(total) == 5LL * count)
        return 5.0f;
    float rating = static_cast<float>(total) / static_cast<float>(count);
    return rating >= 5.0f ? 4.9999f : rating;
}

void BeginDrawHilite(Graphics* g, int intensity)
{
    gOldMode = g->GetDrawMode();
    gOldColorize = g->GetColorizeImages();
    gOldColor = g->GetColor();
    g->SetDrawMode(1);
    g->SetColorizeImages(true);
    g->SetColor(Intensity(intensity));
}

void EndDrawHilite(Graphics* g)
{
    g->SetDrawMode(gOldMode);
    g->SetColorizeImages(gOldColorize);
    g->SetColor(gOldColor);
}

void DrawImageHilite(Graphics* g, Image* img, int x, int y, int intensity)
{
    if (img == nullptr)
        return;
    DrawImageHilite(g, img, x, y, TRect<int>(0, 0, img->mWidth, img->mHeight), intensity);
}

// Saves and restores the state in locals, so unlike Begin/End it can be used anywhere.
void DrawImageHilite(Graphics* g, Image* img, int x, int y, const TRect<int>& src, int intensity)
{
    if (img == nullptr)
        return;
    int mode = g->GetDrawMode();
    bool colorize = g->GetColorizeImages();
    Color color = g->GetColor();
    g->SetDrawMode(1);
    g->SetColorizeImages(true);
    g->SetColor(Intensity(intensity));
    g->DrawImage(img, x, y, src);
    g->SetDrawMode(mode);
    g->SetColorizeImages(colorize);
    g->SetColor(color);
}

// Draws the image normally, then adds the highlight pass on top when hilite is set.
void DrawImageHilite(Graphics* g, Image* img, int x, int y, int intensity, bool hilite)
{
    if (img == nullptr)
        return;
    g->DrawImage(img, x, y);
    if (hilite)
        DrawImageHilite(g, img, x, y, intensity);
}

void DrawImageHilite(Graphics* g, Image* img, int x, int y, const TRect<int>& src, int intensity, bool hilite)
{
    if (img == nullptr)
        return;
    g->DrawImage(img, x, y, src);
    if (hilite)
        DrawImageHilite(g, img, x, y, src, intensity);
}

void DrawOutline(Graphics* g, Image* outline, int x, int y, int thickness, bool error)
{
    // Afterwards colourising is off and the colour stays green or red, whatever it was before the
    // call.
    g->SetColor(Color(error ? 0xFF0000 : 0x00FF00, 255));
    g->SetColorizeImages(true);
    if (outline != nullptr)
        g->DrawImage(outline, x - thickness, y - thickness);
    g->SetColorizeImages(false);
}

// Frames an 800 by 600 screen and skips any piece whose image is missing. The top and bottom start
// after the left piece's width.
void DrawScreenFrame(Graphics* g, bool menuCorner)
{
    Image* left = IMAGE_SCREENFRAME_LEFT;
    Image* top = IMAGE_SCREENFRAME_TOP;
    Image* right = IMAGE_SCREENFRAME_RIGHT;
    Image* bottom = IMAGE_SCREENFRAME_BOTTOM;
    Image* corner = menuCorner ? IMAGE_SCREENFRAME_MENUCORNER : IMAGE_SCREENFRAME_CORNER;
    int leftWidth = left != nullptr ? left->mWidth : 0;
    if (left != nullptr)
        g->DrawImage(left, 0, 0);
    if (top != nullptr)
        g->DrawImage(top, leftWidth, 0);
    if (right != nullptr)
        g->DrawImage(right, 800 - right->mWidth, 0);
    if (bottom != nullptr)
        g->DrawImage(bottom, leftWidth, 600 - bottom->mHeight);
    if (corner != nullptr)
        g->DrawImage(corner, 800 - corner->mWidth, 600 - corner->mHeight);
}

void DrawWidget(Graphics* g, Widget* w)
{
    // The widget draws in its own coordinates, so g is moved there and back.
    g->Translate(w->mX, w->mY);
    w->Draw(g);
    g->Translate(-w->mX, -w->mY);
}

void DrawCenteredString(Graphics* g, const std::string& s, int x, int y)
{
    if (g->GetFont() == nullptr)
        return;
    g->DrawString(s, x - g->StringWidth(s) / 2, y);
}

void FillRoundedBox(Graphics* g, const TRect<int>& r)
{
    // Three overlapping rectangles cut the corners into a rounded look. Boxes under 6 pixels on a
    // side are plain rectangles.
    if (r.mWidth < 6 || r.mHeight < 6) {
        g->FillRect(r);
        return;
    }
    g->FillRect(r.mX + 3, r.mY, r.mWidth - 6, r.mHeight);
    g->FillRect(r.mX + 1, r.mY + 1, r.mWidth - 2, r.mHeight - 2);
    g->FillRect(r.mX, r.mY + 3, r.mWidth, r.mHeight - 6);
}

void DrawPlate(Graphics* g, const TRect<int>& r, const Color& body, const Color& shade, const Color& light)
{
    // A dark outline two pixels larger comes first. The full shade goes on next, then the body 4
    // pixels shorter, so the shade shows as the lower edge. Last comes a 2-pixel light stripe
    // inset 6 pixels.
    g->SetColor(Color(0x3B2A20));
    FillRoundedBox(g, TRect<int>(r.mX - 2, r.mY - 2, r.mWidth + 4, r.mHeight + 4));
    g->SetColor(shade);
    FillRoundedBox(g, r);
    g->SetColor(body);
    FillRoundedBox(g, TRect<int>(r.mX, r.mY, r.mWidth, r.mHeight - 4));
    g->SetColor(light);
    g->FillRect(r.mX + 6, r.mY + 2, r.mWidth - 12, 2);
}

void DrawStringRight(Graphics* g, const std::string& s, int x, int y)
{
    if (g->GetFont() == nullptr)
        return;
    g->DrawString(s, x - g->StringWidth(s), y);
}

Image* GetBWImageById(int id, bool bw)
{
    // Ids that are not black-and-white requests, or out of range, return the normal image.
    if (!bw || id < 0 || id >= kNumResources)
        return GetImageById(id);
    if (gBWImages[id] != nullptr)
        return gBWImages[id];
    MemoryImage* src = dynamic_cast<MemoryImage*>(GetImageById(id));
    // A non-memory image returns null and is not cached, so every later call tries again.
    if (src == nullptr)
        return nullptr;
    MemoryImage* grey = IsHslGreyId(id) ? HslShiftedCopy(src, 0, -255, 50) : GreyCopy(src);
    grey->CopyAttributes(src);
    gBWImages[id] = grey;
    return grey;
}

void DeleteBWImages()
{
    for (Image*& img : gBWImages) {
        delete img;
        img = nullptr;
    }
}

bool gTryOldDinerImages = false;
bool gForceLoadDinerImage = false;

void GetDinerImage(Image*& image, const std::string& name)
{
    const std::string path = (gTryOldDinerImages ? "images/diners/old/" : "images/diners/") + name;
    // An image already loaded from the same path, compared without letter case, is kept unless
    // gForceLoadDinerImage is set. Otherwise the old image is deleted first.
    if (image && !gForceLoadDinerImage && stricmp(image->mFilePath.c_str(), path.c_str()) == 0)
        return;
    delete image;
    image = nullptr;
    // An empty name, or no application, leaves the image null.
    if (!name.empty() && gPlixAppBase)
        image = gPlixAppBase->GetImage(path, true);
}

void DrawShadow(Graphics* g, Image* image, int x, int y, int alphaDelta)
{
    if (!gEnableShadows || !image)
        return;
    Color color = gShadowColor;
    // Same colourised draw as the ImageInfo shadow, with the alpha kept in 0..255.
    if (alphaDelta != 0)
        color.mAlpha = std::max(0, std::min(255, color.mAlpha + alphaDelta));
    const Color oldColor = g->GetColor();
    const bool oldColorize = g->GetColorizeImages();
    g->SetColorizeImages(true);
    g->SetColor(color);
    g->DrawImage(image, x, y);
    g->SetColor(oldColor);
    g->SetColorizeImages(oldColorize);
}

void DeleteDinerImages()
{
    for (Image** img : {&gDinerImage, &gCounterImage, &gCloudImage1, &gCloudImage2}) {
        delete *img;
        *img = nullptr;
    }
}

namespace {

// The container families and the masks drawn behind and in front of their contents.
struct MaskFamily {
    // The masks are references to the image pointers, so each lookup reads a pointer's current
    // value rather than its value when the table was built.
    std::vector<ItemType> mTypes;
    Image*& mBack;
    Image*& mFront;
};

// Stays null for families that have no back or no front mask.
Image* gNoMask = nullptr;

const MaskFamily* FindMaskFamily(ItemType type)
{
    static const MaskFamily kFamilies[] = {
        {{IT_SnackTray}, gNoMask, IMAGE_FOOD_SnackTrayFront},
        {{IT_SmallDrinkCont, IT_SmallCola, IT_SmallOrangeSoda, IT_SmallLemonLimeSoda, IT_SmallVanillaShakePre,
          IT_SmallChocolateShakePre, IT_SmallStrawberryShakePre, IT_SmallVanillaShake, IT_SmallChocolateShake,
          IT_SmallStrawberryShake},
         IMAGE_CONT_DRINKBACK_SM,
         IMAGE_CONT_DRINKFRONT_SM},
        {{IT_LargeDrinkCont, IT_LargeCola, IT_LargeOrangeSoda, IT_LargeLemonLimeSoda, IT_LargeVanillaShakePre,
          IT_LargeChocolateShakePre, IT_LargeStrawberryShakePre, IT_LargeVanillaShake, IT_LargeChocolateShake,
          IT_LargeStrawberryShake},
         IMAGE_CONT_DRINKBACK_LG,
         IMAGE_CONT_DRINKFRONT_LG},
        {{IT_SmallSideCont, IT_SmallFries, IT_SmallOnionRings, IT_SmallCurlyFries}, gNoMask, IMAGE_CONT_SIDESFRONT_SM},
        {{IT_LargeSideCont, IT_LargeFries, IT_LargeOnionRings, IT_LargeCurlyFries}, gNoMask, IMAGE_CONT_SIDESFRONT_LG},
        {{IT_SmallSundaeCont, IT_SmallVanillaSundae, IT_SmallChocolateSundae, IT_SmallStrawberrySundae},
         IMAGE_CONT_SUNDAEBACK_SM,
         IMAGE_CONT_SUNDAEFRONT_SM},
        {{IT_LargeSundaeCont, IT_LargeVanillaSundae, IT_LargeChocolateSundae, IT_LargeStrawberrySundae},
         IMAGE_CONT_SUNDAEBACK_LG,
         IMAGE_CONT_SUNDAEFRONT_LG},
        {{IT_Glass, IT_MilkGlass, IT_OJ}, IMAGE_GLASS_BACK, IMAGE_GLASS_FRONT},
        {{IT_CoffeeMug, IT_Coffee, IT_HotChocolate, IT_MilkMug, IT_FudgeMug}, gNoMask, IMAGE_COFFEEMUG_FRONT},
        {{IT_Bowl, IT_MilkBowl, IT_FlakesBowl, IT_FruityOsBowl, IT_OatmealBowl}, IMAGE_BOWL_BACK, IMAGE_BOWL_FRONT},
        {{IT_FlakesMilkBowl, IT_FruityOsMilkBowl, IT_OatmealMilkBowl}, IMAGE_BOWL_BACK, gNoMask},
    };
    // Scans linearly and returns the first family listing the type, or null for any type not
    // listed.
    for (const MaskFamily& family : kFamilies)
        for (ItemType member : family.mTypes)
            if (member == type)
                return &family;
    return nullptr;
}

} // namespace

Image* GetBackMaskImage(ItemType type)
{
    const MaskFamily* family = FindMaskFamily(type);
    return family != nullptr ? family->mBack : nullptr;
}

Image* GetFrontMaskImage(ItemType type)
{
    const MaskFamily* family = FindMaskFamily(type);
    return family != nullptr ? family->mFront : nullptr;
}

TPoint<int> GetOvenAnchorPoint()
{
    return TPoint<int>(55, 100);
}

TPoint<int> GetBoilingPotAnchorPoint()
{
    return TPoint<int>(38, 16);
}

void PlaySound(int soundId)
{
    // Plays nothing while there is no application object.
    if (gPlixAppBase != nullptr)
        gPlixAppBase->PlaySample(soundId);
}

} // namespace Plix
