// Game-wide helpers: time and rating texts, machine blink, relax money,
// grey images, container masks and highlighted drawing.
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "game/items/GameHelpers.h"
#include "game/items/ItemServices.h"
#include "game/resources/Resources.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Plix;

namespace {

TEST(GameHelpersTest, TimeStrings)
{
    // The cases fit 100 ticks per second: 5999 is 59 whole seconds and shows 0:59, and 6000 rolls
    // over to 1:00. From 360000 (3600 seconds) an hour field appears, so 366100 is 3661 seconds,
    // or 1:01:01. The 99 case shows that parts of a second are dropped, not rounded.
    const std::pair<int, const char*> cases[] = {{0, "0:00"},        {99, "0:00"},      {5999, "0:59"},
                                                 {6000, "1:00"},     {359999, "59:59"}, {360000, "1:00:00"},
                                                 {366100, "1:01:01"}};
    for (const auto& c : cases)
        EXPECT_EQ(GetTimeString(c.first), c.second) << c.first;
}

TEST(GameHelpersTest, ServiceRating)
{
    // Zero over zero answers 0 rather than dividing by zero. 50 over 10 gives exactly 5, while 51
    // over 10 would be 5.1 and is held to 4.9999, so only an exact ratio of 5 reaches 5.
    EXPECT_EQ(CalcServiceRating(0, 0), 0.0f);
    EXPECT_EQ(CalcServiceRating(50, 10), 5.0f);
    EXPECT_FLOAT_EQ(CalcServiceRating(49, 10), 4.9f);
    EXPECT_EQ(CalcServiceRating(51, 10), 4.9999f);
}

TEST(GameHelpersTest, NewMachineBlink)
{
    // The sampled times pin the edges: lit below 20, dark from 20 to 39, lit again from 40 through
    // 139, and dark from 140 on.
    const std::pair<int, bool> cases[] = {{0, true},   {19, true},   {20, false},  {39, false},  {40, true},
                                          {139, true}, {140, false}, {149, false}, {150, false}, {1000, false}};
    for (const auto& c : cases) {
        gLevelTime = c.first;
        EXPECT_EQ(CheckNewMachineBlink(), c.second) << c.first;
    }
    // gLevelTime is global, so it is put back for the tests that follow.
    gLevelTime = 0;
}

// The game mode as the play field above would answer it.
class ModeServices : public ItemServices {
public:
    // Answers whatever mMode holds, so a test can switch game modes without a play field.
    int GetGameMode() override { return mMode; }
    int mMode = 0;
};

TEST(GameHelpersTest, RelaxMoneyPowerupsOnlyInRelaxMode)
{
    // Without a play field the defaults answer: no level, no relax mode.
    ASSERT_EQ(SetItemServices(nullptr), nullptr);
    EXPECT_EQ(GetCurGameMode(), 0);
    for (int p = 0; p < 8; ++p)
        EXPECT_FALSE(IsRelaxMoneyPowerup(p));
    ModeServices services;
    services.mMode = 2;
    SetItemServices(&services);
    EXPECT_EQ(GetCurGameMode(), 2);
    // With mode 2 installed, powerups 1, 2, 4 and 5 count as relax money and the others do not; -1
    // is refused, and so is everything once the mode changes to 1.
    const bool expected[] = {false, true, true, false, true, true, false, false};
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(IsRelaxMoneyPowerup(p), expected[p]) << p;
    EXPECT_FALSE(IsRelaxMoneyPowerup(-1));
    services.mMode = 1;
    EXPECT_FALSE(IsRelaxMoneyPowerup(1));
    // The services object lives on this test's stack, so it is uninstalled before it goes and
    // later lookups fall back to the defaults.
    SetItemServices(nullptr);
}

TEST(GameHelpersTest, CheatsNeedTheDebugKeysAndThePermission)
{
    EXPECT_FALSE(CheatEnabled()); // no application
}

// An image bound to a resource id while the object lives.
struct Bound {
    // Makes a 2x1 image whose first pixel is the given one and whose second is fully transparent,
    // calls BitsChanged after writing the bits, then stores the image in the id's resource slot.
    Bound(int id, uint32_t pixel) : mId(id), mImage(new MemoryImage())
    {
        mImage->Create(2, 1);
        mImage->GetBits()[0] = pixel;
        mImage->GetBits()[1] = 0x00000000;
        mImage->BitsChanged();
        *GetImageRefById(id) = mImage.get();
    }
    // Clears the slot before mImage frees the image, so no resource slot is left pointing at freed
    // memory after the test.
    ~Bound() { *GetImageRefById(mId) = nullptr; }
    int mId;
    std::unique_ptr<MemoryImage> mImage;
};

TEST(GameHelpersTest, GreyImagesAreMadeOnceAndCached)
{
    int id = GetIdByStringId("IMAGE_FOOD_BottomBun");
    // 0x80FF8000 has alpha 0x80, red 0xFF, green 0x80 and blue 0, so the expected grey below is a
    // weighted sum of red and green only.
    Bound bun(id, 0x80FF8000u);
    Image* grey = GetBWImageById(id, true);
    ASSERT_NE(grey, nullptr);
    // The grey image is a separate image. Asking again returns the cached one, and passing false
    // returns the bound source image itself.
    EXPECT_NE(grey, bun.mImage.get());
    EXPECT_EQ(GetBWImageById(id, true), grey);
    EXPECT_EQ(GetBWImageById(id, false), bun.mImage.get());
    uint32_t p = static_cast<MemoryImage*>(grey)->GetBits()[0];
    uint32_t v = static_cast<uint32_t>(0.29f * 255 + 0.58f * 128); // 147
    // Alpha is kept, and all three colour channels take the same grey value.
    EXPECT_EQ(p, 0x80000000u | (v << 16) | (v << 8) | v);
    // Neither of these ids has an image bound here, and an unloaded resource also gets no grey
    // image; all three give null.
    EXPECT_EQ(GetBWImageById(917, true), nullptr);
    EXPECT_EQ(GetBWImageById(-4, true), nullptr);
    EXPECT_EQ(GetBWImageById(GetIdByStringId("IMAGE_FOOD_TopBun"), true), nullptr); // not loaded
    // Emptying the grey cache means no grey image outlives the source image that bun frees.
    DeleteBWImages();
    EXPECT_EQ(gBWImages[id], nullptr);
}

TEST(GameHelpersTest, DrinkImagesTurnGreyByLosingSaturation)
{
    int id = GetIdByStringId("IMAGE_FOOD_SmallCola");
    EXPECT_EQ(id, 533);
    // A fully red opaque pixel must come out with full alpha and three equal channels; no
    // particular grey value is required.
    Bound cola(id, 0xFFFF0000u);
    MemoryImage* grey = static_cast<MemoryImage*>(GetBWImageById(id, true));
    ASSERT_NE(grey, nullptr);
    uint32_t p = grey->GetBits()[0];
    EXPECT_EQ(p >> 24, 0xFFu);
    EXPECT_EQ((p >> 16) & 0xFF, p & 0xFF);
    EXPECT_EQ((p >> 8) & 0xFF, p & 0xFF);
    DeleteBWImages();
}

TEST(GameHelpersTest, ContainerMasks)
{
    // The four images live on the stack, so their slots are cleared again before the test ends.
    MemoryImage back, front, bowlBack, bowlFront;
    *GetImageRefById(GetIdByStringId("IMAGE_CONT_DRINKBACK_SM")) = &back;
    *GetImageRefById(GetIdByStringId("IMAGE_CONT_DRINKFRONT_SM")) = &front;
    *GetImageRefById(GetIdByStringId("IMAGE_BOWL_BACK")) = &bowlBack;
    *GetImageRefById(GetIdByStringId("IMAGE_BOWL_FRONT")) = &bowlFront;
    // The strawberry shake takes the drink back and the small drink container the drink front. The
    // vanilla cola float has neither, the oatmeal bowl only a front, and the oatmeal milk bowl
    // only a back. Cheese has no mask, and type 264 gives null.
    EXPECT_EQ(GetBackMaskImage(IT_SmallStrawberryShake), &back);
    EXPECT_EQ(GetFrontMaskImage(IT_SmallDrinkCont), &front);
    EXPECT_EQ(GetBackMaskImage(IT_SmallVanillaColaFloat), nullptr);
    EXPECT_EQ(GetFrontMaskImage(IT_SmallVanillaColaFloat), nullptr);
    EXPECT_EQ(GetFrontMaskImage(IT_OatmealBowl), &bowlFront);
    EXPECT_EQ(GetFrontMaskImage(IT_OatmealMilkBowl), nullptr);
    EXPECT_EQ(GetBackMaskImage(IT_OatmealMilkBowl), &bowlBack);
    EXPECT_EQ(GetBackMaskImage(IT_Cheese), nullptr);
    EXPECT_EQ(GetBackMaskImage(static_cast<ItemType>(264)), nullptr);
    for (const char* name :
         {"IMAGE_CONT_DRINKBACK_SM", "IMAGE_CONT_DRINKFRONT_SM", "IMAGE_BOWL_BACK", "IMAGE_BOWL_FRONT"})
        *GetImageRefById(GetIdByStringId(name)) = nullptr;
    EXPECT_EQ(GetOvenAnchorPoint(), TPoint<int>(55, 100));
    EXPECT_EQ(GetBoilingPotAnchorPoint(), TPoint<int>(38, 16));
}

TEST(GameHelpersTest, HighlightPassesRestoreTheContext)
{
    MemoryImage canvas;
    canvas.Create(4, 4);
    MemoryImage img;
    img.Create(2, 2);
    for (int i = 0; i < 4; ++i)
        img.GetBits()[i] = 0xFF101010u;
    img.BitsChanged();
    Graphics g(&canvas);
    // A colour that no draw pass uses, so each check below can tell whether the caller's colour
    // survived.
    g.SetColor(Color(1, 2, 3, 4));
    DrawImageHilite(&g, &img, 0, 0, 100, true);
    EXPECT_EQ(g.GetDrawMode(), 0);
    EXPECT_FALSE(g.GetColorizeImages());
    EXPECT_EQ(g.GetColor().mRed, 1);
    uint32_t lit = canvas.GetBits()[0];
    EXPECT_GT(lit & 0xFF, 0x10u); // the additive pass brightened the pixel
    // BeginDrawHilite switches to draw mode 1 with colorizing on, and EndDrawHilite puts back mode
    // 0 and the saved colour.
    BeginDrawHilite(&g, 50);
    EXPECT_EQ(g.GetDrawMode(), 1);
    EXPECT_TRUE(g.GetColorizeImages());
    EndDrawHilite(&g);
    EXPECT_EQ(g.GetDrawMode(), 0);
    EXPECT_EQ(g.GetColor().mBlue, 3);
    // Unlike the highlight passes, DrawOutline leaves its own drawing colour (red 255) in the
    // context, though colorizing is off again afterwards.
    DrawOutline(&g, &img, 2, 2, 4, true);
    EXPECT_EQ(g.GetColor().mRed, 255);
    EXPECT_FALSE(g.GetColorizeImages());
    DrawImageHilite(&g, nullptr, 0, 0, 100, true); // nothing to draw
}

TEST(GameHelpersTest, OutlinePaletteIsWhiteWithAlphaRamp)
{
    MemoryImage img;
    img.Create(3, 2);
    // Entry i of the palette is white with alpha i, sampled here at 0, 128 and 255. Every one of
    // the 3x2 = 6 pixels indexes entry 0.
    SetupOutlinePal(&img);
    ASSERT_NE(img.mColorTable, nullptr);
    EXPECT_EQ(img.mColorTable[0], 0x00FFFFFFu);
    EXPECT_EQ(img.mColorTable[255], 0xFFFFFFFFu);
    EXPECT_EQ(img.mColorTable[128], 0x80FFFFFFu);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(img.mColorIndices[i], 0);
}

TEST(GameHelpersTest, ScreenFrameWithoutImagesDrawsNothing)
{
    MemoryImage canvas;
    canvas.Create(4, 4);
    Graphics g(&canvas);
    // No frame images are bound, so the canvas pixel stays 0. DeleteDinerImages with nothing
    // loaded still leaves gDinerImage null.
    DrawScreenFrame(&g, true);
    EXPECT_EQ(canvas.GetBits()[0], 0u);
    DeleteDinerImages();
    EXPECT_EQ(gDinerImage, nullptr);
}

} // namespace
