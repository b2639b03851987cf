// Every machine type 2 to 30 built by its factory with the game's own
// pictures, set on a board, ticked through a whole fill and drawn in the
// software renderer: empty, half filled and full. Each picture must show
// something, and the item must change what the machine shows. The pictures
// are gathered in one contact sheet, <build>/station-pictures/machines.png,
// for a look.
#include "StationPicturesKit.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/WidgetHelpers.h"
#include "game/board/BoilingPot.h"
#include "game/board/Board.h"
#include "game/board/FillingStation.h"
#include "game/board/LayoutParser.h"
#include "game/board/Oven.h"
#include "game/board/StationFactory.h"
#include "game/board/Toaster.h"
#include "game/items/ItemHelpers.h"
#include "game/items/PizzaItem.h"
#include "game/resources/ResourceTables.h"
#include "support/DiskFileServices.h"
#include "support/ResourceTestKit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Plix;
using namespace Plix::ResourceTestKit;
using namespace PlixTest;

namespace {

// Every pixel of a picture is first set to this ground, so Drawn counts exactly the pixels whose
// value the station's drawing changed away from it.
const uint32_t kBack = 0xFF3C5A46; // the sheet's ground, a colour no machine is drawn in

// What each machine is shown working on.
SmartPtr<Item> ItemFor(MachineType type)
{
    // Each machine gets an item it accepts, so DropItem in the fill test succeeds. Types without
    // their own case fall to the default, where lemon-lime gets a large drink cup and every other
    // type a small one.
    switch (type) {
    case MACHINE_MILKSHAKE: return MakeItem(IT_SmallChocolateShakePre);
    case MACHINE_HOTFUDGE: return MakeItem(IT_LargeVanillaSundae);
    case MACHINE_TOASTER: return MakeItem(IT_Bread);
    // The oven is the one case that builds its item through PizzaItem and wraps the raw pointer in
    // a new SmartPtr.
    case MACHINE_OVEN: return SmartPtr<Item>(PizzaItem::CreatePizza(IT_Pepperoni, false).get());
    // The pot works on an item made from two raw ingredients rather than on a single item type.
    case MACHINE_POT: return CreateFromIngredients(IT_CarrotsRaw, IT_PeasRaw);
    case MACHINE_COFFEE: return MakeItem(IT_CoffeeMug);
    case MACHINE_OJ:
    case MACHINE_MILK: return MakeItem(IT_Glass);
    case MACHINE_FRIES:
    case MACHINE_CURLYFRIES: return MakeItem(IT_SmallSideCont);
    case MACHINE_ONIONRINGS: return MakeItem(IT_LargeSideCont);
    case MACHINE_FLAKES:
    case MACHINE_FRUITYOS:
    case MACHINE_OATMEAL:
    case MACHINE_CHICKENSOUP:
    case MACHINE_POTATOSOUP:
    case MACHINE_TOMATOSOUP: return MakeItem(IT_Bowl);
    case MACHINE_VANILLA:
    case MACHINE_STRAWBERRY: return MakeItem(IT_SmallSundaeCont);
    case MACHINE_CHOCOLATE: return MakeItem(IT_LargeDrinkCont);
    case MACHINE_KETCHUP:
    case MACHINE_MUSTARD:
    case MACHINE_RANCH: return MakeItem(IT_BottomBun);
    case MACHINE_SYRUP: return MakeItem(IT_Pancake);
    case MACHINE_WHIPCREAM: return MakeItem(IT_ApplePie);
    case MACHINE_GRAVY: return MakeItem(IT_ChickenGrilled);
    default: return MakeItem(type == MACHINE_LEMONLIME ? IT_LargeDrinkCont : IT_SmallDrinkCont);
    }
}

// The fixture adds, on top of the shared station-pictures setup, the directory the contact sheet
// is written to.
class MachinePicturesTest : public StationPicturesFixture {
protected:
    void SetUp() override
    {
        StationPicturesFixture::SetUp();
        // The output directory sits next to the resource directory, one level up, and ends in a
        // slash so file names can be appended directly.
        mOut = std::string(FLIPWICK_RESOURCE_DIR) + "/../station-pictures/";
        // The return value is not checked, so a directory left by an earlier run is simply reused.
        mkdir(mOut.c_str(), 0755);
    }

    std::string mOut;
};

// The area a station's pictures cover, grown a little and kept on the board.
TRect<int> Area(Station* station)
{
    // The station's own bounds are used when they have a size; a zero or negative width or height
    // falls back to a 120 by 120 square centred on the station's position.
    TRect<int> r = station->ElementGetBounds();
    if (r.mWidth <= 0 || r.mHeight <= 0)
        r = TRect<int>(station->mX - 60, station->mY - 60, 120, 120);
    // The area grows by 20 px left and right and by 30 px above and below, so bounds (100, 50, 80,
    // 60) become (80, 20, 120, 120).
    r = TRect<int>(r.mX - 20, r.mY - 30, r.mWidth + 40, r.mHeight + 60);
    // Clipping to the 800 by 600 board keeps every index passed to the counting predicate inside
    // the picture.
    return r.Intersection(TRect<int>(0, 0, 800, 600));
}

// The number of pixels of `area` for which `counts(x, y)` holds.
template <class Pred> int CountPixels(const TRect<int>& area, Pred counts)
{
    // The predicate gets a linear index with a fixed stride of 800, so it only works on 800 px
    // wide pictures: pixel (5, 2) is index 1605.
    int n = 0;
    for (int y = area.mY; y < area.mY + area.mHeight; ++y)
        for (int x = area.mX; x < area.mX + area.mWidth; ++x)
            if (counts(y * 800 + x))
                ++n;
    return n;
}

// Pixels of `area` in `board` that are not the ground.
int Drawn(MemoryImage& board, const TRect<int>& area)
{
    // A pixel counts as drawn when it is not exactly the ground value set by DrawStation.
    return CountPixels(area, [&](int i) { return board.GetBits()[i] != kBack; });
}

// Pixels of `area` that differ between two pictures of the board.
int Differ(MemoryImage& a, MemoryImage& b, const TRect<int>& area)
{
    // Both pictures must share the same size and stride, since the same index is read from each.
    return CountPixels(area, [&](int i) { return a.GetBits()[i] != b.GetBits()[i]; });
}

// Each picture starts from a fresh ground, so nothing from the previous machine or state remains,
// and the tests can compare pictures pixel by pixel.
void DrawStation(Station* station, MemoryImage& board)
{
    uint32_t* bits = board.GetBits();
    for (int i = 0; i < 800 * 600; ++i)
        bits[i] = kBack;
    // BitsChanged comes after the direct writes and before any drawing, so the graphics context
    // sees the new ground.
    board.BitsChanged();
    Graphics g(&board);
    // The static background is drawn first and the live state over it, the order a board would
    // use.
    station->DrawStaticBackground(&g);
    station->Draw(&g);
}

// Every picture the stations draw is in the content, and every animated one
// has as many rows of cels as its station gives it.
const char* const kStationPictures[] = {
    "IMAGE_BOILINGPOT", "IMAGE_BOILINGPOTANIM_BOILBACK", "IMAGE_BOILINGPOTANIM_BOILFLAME",
    "IMAGE_BOILINGPOTANIM_BOILFRONT", "IMAGE_BOILINGPOTANIM_BOILSTEAM", "IMAGE_BOILINGPOTANIM_SIMMERBACK",
    "IMAGE_BOILINGPOTANIM_SIMMERFLAME", "IMAGE_BOILINGPOTANIM_SIMMERFRONT", "IMAGE_BOILINGPOTANIM_SIMMERSTEAM",
    "IMAGE_BOILINGPOT_BOLT", "IMAGE_BOILINGPOT_FRONT", "IMAGE_BOILINGPOT_LIGHTS", "IMAGE_CAGEBACK_CURLYFRIES",
    "IMAGE_CAGEBACK_FRIES", "IMAGE_CAGEBACK_ONIONRINGS", "IMAGE_CAGE_CURLYFRIES", "IMAGE_CAGE_FRIES",
    "IMAGE_CAGE_ONIONRINGS", "IMAGE_CEREAL_FLAKES_FILL", "IMAGE_CEREAL_FLAKES_SINGLE",
    "IMAGE_CEREAL_FRUITYOS_FILL", "IMAGE_CEREAL_FRUITYOS_SINGLE", "IMAGE_CHICKENSOUP_POUR",
    "IMAGE_CHICKENSOUP_SHAKE", "IMAGE_CHICKENSOUP_TOP", "IMAGE_CHOCOLATE_MACHINE",
    "IMAGE_CHOCOLATE_MACHINE_SHADOW", "IMAGE_COFFEE_MACHINE", "IMAGE_COFFEE_NOZZLE", "IMAGE_COFFEE_TUBE_TOP",
    "IMAGE_COLA_ANIM", "IMAGE_COLA_MACHINE", "IMAGE_COLA_MACHINE_SHADOW", "IMAGE_COLA_NOZZLE",
    "IMAGE_CONVEYOR_WORKTABLE", "IMAGE_CURLYFRY_MACHINE", "IMAGE_CURLYFRY_MACHINE_SHADOW",
    "IMAGE_FILL_CHOCOLATE_LG", "IMAGE_FILL_CHOCOLATE_SM", "IMAGE_FILL_CURLYFRIES_LG", "IMAGE_FILL_CURLYFRIES_SM",
    "IMAGE_FILL_FRIES_LG", "IMAGE_FILL_FRIES_SM", "IMAGE_FILL_FUDGE_DONUT", "IMAGE_FILL_FUDGE_LG",
    "IMAGE_FILL_FUDGE_MUG", "IMAGE_FILL_FUDGE_SM", "IMAGE_FILL_ONIONRINGS_LG", "IMAGE_FILL_ONIONRINGS_SM",
    "IMAGE_FILL_STRAWBERRY_LG", "IMAGE_FILL_STRAWBERRY_SM", "IMAGE_FILL_SUNDAE_CHOCOLATE_LG",
    "IMAGE_FILL_SUNDAE_CHOCOLATE_SM", "IMAGE_FILL_SUNDAE_STRAWBERRY_LG", "IMAGE_FILL_SUNDAE_STRAWBERRY_SM",
    "IMAGE_FILL_SUNDAE_VANILLA_LG", "IMAGE_FILL_SUNDAE_VANILLA_SM", "IMAGE_FILL_VANILLA_LG",
    "IMAGE_FILL_VANILLA_SM", "IMAGE_FIZZY_COLA", "IMAGE_FIZZY_LIME", "IMAGE_FIZZY_ORANGE",
    "IMAGE_FLAKESBOWL_FRONT", "IMAGE_FLAKES_MILK_RING", "IMAGE_FLAKES_SHAKE", "IMAGE_FLOATMID_COLA_LG",
    "IMAGE_FLOATMID_COLA_SM", "IMAGE_FOOD_CoffeeMug", "IMAGE_FOOD_FlakesBowl", "IMAGE_FOOD_FruityOsBowl",
    "IMAGE_FOOD_OatmealBowl", "IMAGE_FRENCHFRY_MACHINE", "IMAGE_FRENCHFRY_MACHINE_SHADOW",
    "IMAGE_FRUITYOSBOWL_FRONT", "IMAGE_FRUITYOS_MILK_RING", "IMAGE_FRUITYOS_SHAKE", "IMAGE_HOTCHOCOLATE_TOP",
    "IMAGE_HOTCHOCOLATE_TOP_FRONT", "IMAGE_HOTFUDGEMACHINE", "IMAGE_HOTFUDGESTREAM",
    "IMAGE_HOTFUDGE_PLAFORM_SHADOW", "IMAGE_INDIVIDUAL_CURLYFRIES", "IMAGE_INDIVIDUAL_FRIES",
    "IMAGE_INDIVIDUAL_ONIONRINGS", "IMAGE_KETCHUP_MACHINE", "IMAGE_KETCHUP_MACHINE_SHADOW",
    "IMAGE_KNOB_CHOCOLATE", "IMAGE_KNOB_STRAWBERRY", "IMAGE_KNOB_VANILLA", "IMAGE_LEMONLIME_MACHINE",
    "IMAGE_LEMONLIME_MACHINE_SHADOW", "IMAGE_LEMONLIME_NOZZLE", "IMAGE_LIME_ANIM", "IMAGE_MACHINE_BUTTON_DOWN",
    "IMAGE_MACHINE_BUTTON_UP", "IMAGE_MELT_CHOCOLATE_LG", "IMAGE_MELT_CHOCOLATE_SM", "IMAGE_MELT_STRAWBERRY_LG",
    "IMAGE_MELT_STRAWBERRY_SM", "IMAGE_MELT_VANILLA_LG", "IMAGE_MELT_VANILLA_SM", "IMAGE_MILKBOWL_TOP",
    "IMAGE_MILKMUG_TOP", "IMAGE_MILKMUG_TOP_FRONT", "IMAGE_MILK_ANIM", "IMAGE_MILK_MACHINE", "IMAGE_MILK_NOZZLE",
    "IMAGE_MILK_TUBE", "IMAGE_MILK_TUBE_TOP", "IMAGE_MUSTARD_MACHINE", "IMAGE_MUSTARD_MACHINE_SHADOW",
    "IMAGE_OATMEALBOWL_FRONT", "IMAGE_OATMEAL_MILK_RING", "IMAGE_OATMEAL_POUR", "IMAGE_OATMEAL_SHAKE",
    "IMAGE_OATMEAL_TOP", "IMAGE_OJ_MACHINE", "IMAGE_OJ_NOZZLE", "IMAGE_OJ_TUBE", "IMAGE_OJ_TUBE_TOP",
    "IMAGE_ONIONRING_MACHINE", "IMAGE_ONIONRING_MACHINE_SHADOW", "IMAGE_ORANGE_ANIM", "IMAGE_ORANGE_MACHINE",
    "IMAGE_ORANGE_MACHINE_SHADOW", "IMAGE_ORANGE_NOZZLE", "IMAGE_OVEN", "IMAGE_OVENANIM_GRILL",
    "IMAGE_OVENDOOR_ANIM", "IMAGE_OVENDOOR_CLOSED", "IMAGE_OVENDOOR_OPEN", "IMAGE_OVENGRILL_CLOSED",
    "IMAGE_OVEN_BOLT", "IMAGE_OVEN_FEET", "IMAGE_OVEN_HILITE", "IMAGE_OVEN_LIGHTS", "IMAGE_OVEN_SHADOW",
    "IMAGE_PLATFORMLIGHT_CHOCOLATE", "IMAGE_PLATFORMLIGHT_COLA", "IMAGE_PLATFORMLIGHT_HOTFUDGE",
    "IMAGE_PLATFORMLIGHT_KETCHUP", "IMAGE_PLATFORMLIGHT_LIME", "IMAGE_PLATFORMLIGHT_MUSTARD",
    "IMAGE_PLATFORMLIGHT_ORANGE", "IMAGE_PLATFORMLIGHT_RANCH", "IMAGE_PLATFORMLIGHT_SHAKE",
    "IMAGE_PLATFORMLIGHT_STRAWBERRY", "IMAGE_PLATFORMLIGHT_VANILLA", "IMAGE_PLATFORM_CHOCOLATE",
    "IMAGE_PLATFORM_COLA", "IMAGE_PLATFORM_CURLYFRIES", "IMAGE_PLATFORM_FRIES", "IMAGE_PLATFORM_HOTFUDGE",
    "IMAGE_PLATFORM_KETCHUP", "IMAGE_PLATFORM_LIME", "IMAGE_PLATFORM_MUSTARD", "IMAGE_PLATFORM_ONIONRING",
    "IMAGE_PLATFORM_ORANGE", "IMAGE_PLATFORM_RANCH", "IMAGE_PLATFORM_SHAKE", "IMAGE_PLATFORM_STRAWBERRY",
    "IMAGE_PLATFORM_VANILLA", "IMAGE_POTATOSOUP_POUR", "IMAGE_POTATOSOUP_SHAKE", "IMAGE_POTATOSOUP_TOP",
    "IMAGE_RANCH_MACHINE", "IMAGE_RANCH_MACHINE_SHADOW", "IMAGE_SHAKEMID_CHOCOLATE_LG",
    "IMAGE_SHAKEMID_CHOCOLATE_SM", "IMAGE_SHAKEMID_STRAWBERRY_LG", "IMAGE_SHAKEMID_STRAWBERRY_SM",
    "IMAGE_SHAKEMID_VANILLA_LG", "IMAGE_SHAKEMID_VANILLA_SM", "IMAGE_SHAKEMIXERANIM",
    "IMAGE_SHAKE_PLATFORM_SHADOW", "IMAGE_SIDE_OIL", "IMAGE_SODAMID_COLA_LG", "IMAGE_SODAMID_COLA_SM",
    "IMAGE_SODAMID_LEMONLIME_LG", "IMAGE_SODAMID_LEMONLIME_SM", "IMAGE_SODAMID_ORANGE_LG",
    "IMAGE_SODAMID_ORANGE_SM", "IMAGE_STRAWBERRY_MACHINE", "IMAGE_STRAWBERRY_MACHINE_SHADOW",
    "IMAGE_STREAM_CHOCOLATE", "IMAGE_STREAM_KETCHUP", "IMAGE_STREAM_MUSTARD", "IMAGE_STREAM_RANCH",
    "IMAGE_STREAM_STRAWBERRY", "IMAGE_STREAM_SYRUP", "IMAGE_STREAM_VANILLA", "IMAGE_STREAM_WHIP",
    "IMAGE_SYRUP_MACHINE", "IMAGE_TOASTER", "IMAGE_TOASTER_BOLT", "IMAGE_TOASTER_KNOB",
    "IMAGE_TOASTER_MASK_LEFT", "IMAGE_TOASTER_MASK_RIGHT", "IMAGE_TOASTER_SHADOW", "IMAGE_TOMATOSOUP_POUR",
    "IMAGE_TOMATOSOUP_SHAKE", "IMAGE_TOMATOSOUP_TOP", "IMAGE_VANILLA_MACHINE", "IMAGE_VANILLA_MACHINE_SHADOW",
    "IMAGE_WHIPCREAM_MACHINE", "IMAGE_WORKSTATION_SHADOW",
};

TEST_F(MachinePicturesTest, EveryStationPictureIsThereWithItsCels)
{
    for (const char* name : kStationPictures) {
        const int id = GetIdByStringId(name);
        // An id at or past kNumResources means the name is unknown; the assertion stops the test
        // at the first such name.
        ASSERT_LT(id, kNumResources) << name;
        Image* image = GetImageById(id);
        EXPECT_NE(image, nullptr) << name << " is missing";
        // The size check runs only when the image exists, so a missing image is reported once, not
        // dereferenced.
        if (image != nullptr) {
            EXPECT_GT(image->mWidth * image->mHeight, 0) << name;
        }
    }
    // The squirt blobs of ketchup, mustard and ranch.
    for (int type = MACHINE_KETCHUP; type <= MACHINE_RANCH; ++type) {
        // For each type from ketchup to ranch, the image looked up is the one at the machine type
        // shifted by a fixed offset.
        EXPECT_NE(GetImageById(type + 223), nullptr) << type;
    }
    // Machine types 2 to 30 are built by the factory, and only those that turn out to be filling
    // stations have their image lists checked.
    for (int type = 2; type <= 30; ++type) {
        SmartPtr<Station> station = CreateMachine(static_cast<MachineType>(type));
        FillingStation* s = dynamic_cast<FillingStation*>(station.get());
        if (s == nullptr)
            continue;
        std::vector<ImageInfo*> infos;
        for (auto& i : s->mBackImages)
            infos.push_back(i.get());
        for (auto& i : s->mFrontImages)
            infos.push_back(i.get());
        // The single optional pictures are added only when set, while each entry of the back and
        // front lists is taken as it is and checked by the assertion below.
        for (ImageInfo* i : {s->mShadowImage.get(), s->mPourAnim.get(), s->mPourAnim2.get(), s->mProgressImage.get(),
                             s->mMachineImage.get()})
            if (i != nullptr)
                infos.push_back(i);
        for (ImageInfo* info : infos) {
            ASSERT_NE(info->mImage, nullptr) << GetMachineTypeName(static_cast<MachineType>(type));
            // A strip must split evenly into its cels: 240 px high with 4 cels passes, 250 px does
            // not.
            EXPECT_EQ(info->mImage->mHeight % info->mNumCels, 0)
                << GetMachineTypeName(static_cast<MachineType>(type)) << ": "
                << GetStringIdById(GetIdByImage(info->mImage)) << " is not " << info->mNumCels << " cels high";
        }
    }
}

TEST_F(MachinePicturesTest, EveryMachineEmptyFillingAndFull)
{
    const int cellW = 260;
    const int cellH = 260;
    // One sheet row for each of the 29 machine types from 2 to 30, with three columns for empty,
    // filling and full.
    const int rows = 29;
    MemoryImage sheet;
    sheet.Create(cellW * 3, cellH * rows);
    for (int i = 0; i < sheet.mWidth * sheet.mHeight; ++i)
        sheet.GetBits()[i] = 0xFF202020;
    MemoryImage empty;
    MemoryImage filling;
    MemoryImage full;
    for (MemoryImage* m : {&empty, &filling, &full})
        m->Create(800, 600);
    // One board is reused; its station list is emptied after each machine so every machine is set
    // up and drawn alone.
    Board board;

    for (int type = 2; type <= 30; ++type) {
        SCOPED_TRACE(GetMachineTypeName(static_cast<MachineType>(type)));
        SmartPtr<Station> station = CreateMachine(static_cast<MachineType>(type));
        ASSERT_TRUE(station.get() != nullptr);
        // The toaster alone is placed at a fixed spot before it is set up; the other machines keep
        // the position the factory gives them.
        if (type == MACHINE_TOASTER)
            PlaceStation(station.get(), 160, 300);
        board.mStations.push_back(station);
        // The station is pushed onto the board before InitLevel so its setup runs against the
        // board it is drawn on.
        station->InitLevel(&board);
        DrawStation(station.get(), empty);

        SmartPtr<Item> item = ItemFor(static_cast<MachineType>(type));
        // The item is moved onto the machine first, so DropItem finds it at the station's
        // position.
        item->SetPos(static_cast<float>(station->mX), static_cast<float>(station->mY));
        ASSERT_TRUE(station->DropItem(item.get(), false, nullptr)) << "the machine takes its sample item";
        FillingStation* filler = dynamic_cast<FillingStation*>(station.get());
        Toaster* toaster = dynamic_cast<Toaster*>(station.get());
        // The number of ticks to finish comes from the fill time of a filling station, otherwise
        // from the toaster's toast time.
        const int time = filler != nullptr ? filler->GetFillTime() : toaster->mToastTime;
        // Half the ticks give the filling picture; the loop below runs up to five past the full
        // time, so for a time of 100 the machine gets 50 ticks, then 55 more, 105 in all.
        for (int t = 0; t < time / 2; ++t)
            station->Update();
        DrawStation(station.get(), filling);
        for (int t = time / 2; t < time + 5; ++t)
            station->Update();
        if (filler != nullptr) {
            EXPECT_TRUE(filler->IsFillComplete());
        } else {
            // A finished toaster is recognised by one done slot, since it is not a filling
            // station.
            EXPECT_EQ(toaster->mDoneSlots, 1);
        }
        DrawStation(station.get(), full);

        const TRect<int> area = Area(station.get());
        // The thresholds are lower bounds: over 400 drawn pixels for the empty machine, then over
        // 30 and over 10 changed pixels between the states.
        EXPECT_GT(Drawn(empty, area), 400) << "the empty machine shows";
        EXPECT_GT(Differ(empty, filling, area), 30) << "the item and its fill show";
        EXPECT_GT(Differ(filling, full, area), 10) << "the finished item differs from the half-filled one";

        board.mStations.clear();

        // One row of the sheet: empty, filling, full, each centred on the machine.
        const int cx = area.mX + area.mWidth / 2 - cellW / 2;
        // Each cell is centred on the machine's area: an area at (80, 20, 120, 120) gives cx = 80
        // + 60 - 130 = 10.
        const int cy = area.mY + area.mHeight / 2 - cellH / 2;
        MemoryImage* shots[3] = {&empty, &filling, &full};
        // Only cellW - 4 by cellH - 4 pixels are copied, leaving a 4 px strip of the dark fill
        // between neighbouring cells.
        for (int col = 0; col < 3; ++col)
            for (int y = 0; y < cellH - 4; ++y)
                for (int x = 0; x < cellW - 4; ++x) {
                    const int bx = cx + x;
                    const int by = cy + y;
                    // Cell pixels outside the 800 by 600 board are skipped and keep the sheet's
                    // dark fill.
                    if (bx < 0 || by < 0 || bx >= 800 || by >= 600)
                        continue;
                    // The destination row is the machine's sheet row, (type - 2) * cellH, plus y;
                    // the column starts at col * cellW.
                    sheet.GetBits()[(static_cast<size_t>(type - 2) * cellH + y) * sheet.mWidth + col * cellW + x] =
                        shots[col]->GetBits()[by * 800 + bx];
                }
    }
    // The writer reads the sheet through a callback, one pixel per (x, y).
    WritePng(mOut + "machines.png", sheet.mWidth, sheet.mHeight,
             [&sheet](int x, int y) { return sheet.GetBits()[y * sheet.mWidth + x]; });
}

// The drink, sides and soup cabinets stand on the back counter in front of
// the room's window band: in every real layout, at the places it gives them,
// what their pictures show at rest starts at least 16 px below the screen's
// top edge, so the band's valance and a strip of sky stay open above them.
TEST_F(MachinePicturesTest, CabinetsOfEveryLayoutStandBelowTheTopEdge)
{
    // The first visible row of each picture must lie at screen y 16 or lower down.
    const int kTopMargin = 16;
    // The layouts are read from the game's real level files on disk.
    UseDiskFiles();
    int cabinets = 0;
    for (const char* file : {"Layout_Breakfast.xml", "Layout_Lunch.xml", "Layout_Dinner.xml"}) {
        Board board;
        LayoutParser layout(&board);
        ASSERT_TRUE(layout.Parse(gPlixWorkingDir + "levels/" + file)) << file << ": " << layout.GetError();
        for (const SmartPtr<Station>& station : board.mStations) {
            FillingStation* s = dynamic_cast<FillingStation*>(station.get());
            const int type = station->mMachineType;
            // Drink and sides machines are picked by ranges of the machine type, so the test
            // depends on the order of the MachineType values.
            const bool drink = type >= MACHINE_COLA && type <= MACHINE_MILK;
            const bool sides = type >= MACHINE_FRIES && type <= MACHINE_TOMATOSOUP;
            if (s == nullptr || !(drink || sides))
                continue;
            ++cabinets;
            std::vector<ImageInfo*> shown;
            // Back, front and machine pictures are checked; shadows and pour animations are left
            // out of the rest pose.
            for (auto* list : {&s->mBackImages, &s->mFrontImages})
                for (SmartPtr<ImageInfo>& info : *list)
                    shown.push_back(info.get());
            if (s->mMachineImage.get())
                shown.push_back(s->mMachineImage.get());
            for (ImageInfo* info : shown) {
                ASSERT_NE(info->mImage, nullptr) << file << " " << station->mId;
                // Only the first cel is scanned, taken as the picture at rest.
                const TRect<int> cel = info->mImage->GetCelRect(0);
                int top = -1;
                // Rows are scanned from the top for the first pixel with nonzero alpha; the break
                // leaves the row and the outer condition stops once top is set.
                for (int y = 0; y < cel.mHeight && top < 0; ++y)
                    for (int x = 0; x < cel.mWidth; ++x)
                        if ((GetPixelFromImage(info->mImage, cel.mX + x, cel.mY + y) >> 24) != 0) {
                            top = y;
                            break;
                        }
                // A picture with no visible pixel in its first cel has nothing that could reach
                // the top edge and is skipped.
                if (top >= 0) {
                    // The picture's y plus its first visible row gives the screen height of its
                    // top: y 4 with top 14 is 18, which passes.
                    EXPECT_GE(info->mY + top, kTopMargin)
                        << file << " " << station->mId << ": a " << cel.mWidth << " x " << cel.mHeight
                        << " picture at y " << info->mY;
                }
            }
        }
    }
    // The count of at least 12 cabinets over the three layouts keeps the test from passing while
    // it checks almost nothing.
    EXPECT_GE(cabinets, 12);
}

} // namespace
