// Free functions and globals that the items, the play field, the stations
// and the screens share: highlighted and outlined drawing, the screen frame,
// centred and right-aligned text, grey versions of images, container masks,
// fixed station anchors, queries on the running game, and a few texts.
#pragma once

#include "framework/foundation/Point.h"
#include "framework/foundation/Rect.h"
#include "framework/graphics/Color.h"
#include "game/items/ItemType.h"
#include "game/effects/UiFunctions.h"
#include "game/resources/ResourceTables.h"

#include <string>

namespace Plix {

class Graphics;
class Image;
class MemoryImage;
class Widget;

extern bool gEnableShadows;
extern Color gShadowColor;
extern Image* gBWImages[kNumResources];
extern int gOldMode;
extern bool gOldColorize;
extern Color gOldColor;
extern Image* gDinerImage;
extern Image* gCounterImage;
extern Image* gCloudImage1;
extern Image* gCloudImage2;
extern bool gCheatAllowed;

// ---- Game queries ----
int GetCurGameMode();
bool IsRelaxMoneyPowerup(int powerup);
bool CheckNewMachineBlink();
bool CheatEnabled();

// ---- Text ----
std::string GetMedalName(int medal);
std::string GetDinerName(int diner);
std::string GetTimeString(int ticks);
float CalcServiceRating(int total, int count);

// ---- Drawing ----
void BeginDrawHilite(Graphics* g, int intensity);
void EndDrawHilite(Graphics* g);
void DrawImageHilite(Graphics* g, Image* img, int x, int y, int intensity);
void DrawImageHilite(Graphics* g, Image* img, int x, int y, const TRect<int>& src, int intensity);
void DrawImageHilite(Graphics* g, Image* img, int x, int y, int intensity, bool hilite);
void DrawImageHilite(Graphics* g, Image* img, int x, int y, const TRect<int>& src, int intensity, bool hilite);
void DrawOutline(Graphics* g, Image* outline, int x, int y, int thickness, bool error);
void DrawScreenFrame(Graphics* g, bool menuCorner);
void DrawWidget(Graphics* g, Widget* w);
void DrawCenteredString(Graphics* g, const std::string& s, int x, int y);
// A box whose corners are cut back a step at a time, so that it reads as rounded.
void FillRoundedBox(Graphics* g, const TRect<int>& r);
// A rounded plate: a dark rim, the body, a shade along its lower edge and a
// light line along its top.
void DrawPlate(Graphics* g, const TRect<int>& r, const Color& body, const Color& shade, const Color& light);
void DrawStringRight(Graphics* g, const std::string& s, int x, int y);

// ---- Images ----
// The grey version of a resource image (cached), or the image itself when
// bw is false or the id lies outside 0..916; null when the image is missing.
Image* GetBWImageById(int id, bool bw);
void DeleteBWImages();
void DeleteDinerImages();
// Look in "images/diners/old/" for the diner pictures; reload a picture held already.
extern bool gTryOldDinerImages;
extern bool gForceLoadDinerImage;
// Holds the diner picture of the name ("images/diners/" + name): a picture of
// the same file stays, another is freed first; an empty name only frees it.
void GetDinerImage(Image*& image, const std::string& name);
// Draws the image as a shadow in gShadowColor (alpha raised by alphaDelta),
// only while shadows are on.
void DrawShadow(Graphics* g, Image* image, int x, int y, int alphaDelta);
Image* GetBackMaskImage(ItemType type);
Image* GetFrontMaskImage(ItemType type);
TPoint<int> GetOvenAnchorPoint();
TPoint<int> GetBoilingPotAnchorPoint();

// ---- Sound ----
void PlaySound(int soundId);

} // namespace Plix
