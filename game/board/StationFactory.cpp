/*
 * Builds each kind of machine station. Single-purpose creators cover the shake, hot fudge,
 * toaster, oven and pot stations, and range-checked creators cover the drink, sides, ice cream and
 * condiment families, which read a shared picture layout from a cabinet table. Each creator sets
 * the machine type, the fill and done sounds, the conversions from input item to product, the
 * pictures, and finally the authored position that later moves are measured against. CreateMachine
 * dispatches a machine type to its creator, and CreateMachineAt then names and places the result.
 */
#include "game/board/StationFactory.h"

#include "framework/foundation/Common.h"
#include "framework/foundation/UvoException.h"
#include "game/resources/ResourceTables.h"
#include "game/resources/Resources.h"
#include "game/rules/LevelParser.h"

namespace Plix {

namespace {

// Default animation rate for Pic, in cels per second.
const int kSpeed = 60;

// A picture placed at (x, y): cels, the loop (-1: none), whether cel 0 shows
// at rest, and the animation speed.
SmartPtr<ImageInfo> Pic(Image* image, int x, int y, int cels = 1, int loopStart = -1, int loopEnd = -1,
                        bool atRest = false, int speed = kSpeed)
{
    SmartPtr<ImageInfo> info(new ImageInfo(image, x, y, cels, loopStart, loopEnd, atRest));
    info->mCelsPerSecond = speed;
    return info;
}

// Records (x, y) as both the layout position and the last position with zero delta, then moves the
// station there. TranslateFromOldPos is not called, so every delta starts at zero and later
// placements are measured from this point.
void SetAuthored(Station* station, int x, int y)
{
    station->mLayoutPos.x = x;
    station->mLayoutPos.y = y;
    station->mLayoutPos.dx = 0;
    station->mLayoutPos.dy = 0;
    // Copying the layout position means the first TranslateFromOldPos sees the same delta in
    // mLayoutPos and mLastPos.
    station->mLastPos = station->mLayoutPos;
    station->SetPos(x, y);
}

// Stores pointers to the sound id variables rather than their current values; the lead defaults to
// 20 when a creator omits it.
void SetSounds(FillingStation* s, const int* fill, const int* done, int lead = 20)
{
    s->mFillSoundId = fill;
    s->mDoneSoundId = done;
    s->mDoneSoundLead = lead;
}

// Casts an int to ItemType so the creators can reach a product by an offset from a base type.
ItemType T(int value)
{
    return static_cast<ItemType>(value);
}


// Where a machine cabinet's pictures stand: shadow, body, machine (the
// platform), pour, gauge and the authored position. The pictures are read
// when a machine is built, after its group is bound.
struct Cabinet {
    // The brace lists in the cabinet helpers fill these fields in declaration order, so inserting
    // or reordering a field shifts every entry.
    Image* shadow;
    int sx, sy;
    Image* body;
    int bx, by;
    Image* machine;
    int mx, my;
    // Where the pour animation stands. The sides cabinets leave it at 0, 0 because their pour
    // pictures are placed separately.
    int px, py;
    Image* light;
    int lx, ly;
    // Authored position, passed to SetAuthored.
    int ax, ay;
    Image* stream = nullptr;      // the pour of the cabinet's own machine
    Image* otherBody = nullptr;   // the body and pour of the second machine
    Image* otherStream = nullptr; // that stands in the cabinet
};

// Three cabinets serve six drinks. The body stays null because CreateDrinkStation picks each
// drink's body from its own table, and types not named fall to the lemon-lime cabinet.
Cabinet DrinkCabinet(MachineType type)
{
    switch (type) {
    case MACHINE_COLA:
    case MACHINE_OJ:
        return {IMAGE_COLA_MACHINE_SHADOW, 443, 134, nullptr, 504, 0, IMAGE_PLATFORM_COLA, 509, 99, 529, 42,
                IMAGE_PLATFORMLIGHT_COLA, 512, 107, 530, 104};
    case MACHINE_ORANGE:
    case MACHINE_MILK:
        return {IMAGE_ORANGE_MACHINE_SHADOW, 484, 120, nullptr, 461, 0, IMAGE_PLATFORM_ORANGE, 448, 96, 470, 39,
                IMAGE_PLATFORMLIGHT_ORANGE, 449, 104, 472, 101};
    default:
        return {IMAGE_LEMONLIME_MACHINE_SHADOW, 566, 134, nullptr, 533, 0, IMAGE_PLATFORM_LIME, 564, 96, 583, 39,
                IMAGE_PLATFORMLIGHT_LIME, 572, 102, 585, 99};
    }
}

// Each cabinet serves three machine types; any type not listed falls to the curly fries cabinet.
Cabinet SidesCabinet(MachineType type)
{
    Cabinet c;
    switch (type) {
    case MACHINE_FRIES:
    case MACHINE_FRUITYOS:
    case MACHINE_TOMATOSOUP:
        c = {IMAGE_FRENCHFRY_MACHINE_SHADOW, 196, 0, IMAGE_FRENCHFRY_MACHINE, 247, 0, IMAGE_PLATFORM_FRIES, 267, 97,
             0, 0, IMAGE_PLATFORMLIGHT_COLA, 269, 105, 287, 101};
        break;
    case MACHINE_ONIONRINGS:
    case MACHINE_FLAKES:
    case MACHINE_CHICKENSOUP:
        c = {IMAGE_ONIONRING_MACHINE_SHADOW, 173, 0, IMAGE_ONIONRING_MACHINE, 221, 0, IMAGE_PLATFORM_ONIONRING, 212, 97,
             0, 0, IMAGE_PLATFORMLIGHT_ORANGE, 213, 104, 234, 101};
        break;
    default:
        c = {IMAGE_CURLYFRY_MACHINE_SHADOW, 212, 0, IMAGE_CURLYFRY_MACHINE, 289, 0, IMAGE_PLATFORM_CURLYFRIES, 316, 93,
             0, 0, IMAGE_PLATFORMLIGHT_LIME, 323, 99, 342, 96};
        break;
    }
    return c;
}

// Vanilla and chocolate are matched explicitly; every other type gets the strawberry cabinet.
Cabinet IceCreamCabinet(MachineType type)
{
    Cabinet c;
    switch (type) {
    case MACHINE_VANILLA:
        c = {IMAGE_VANILLA_MACHINE_SHADOW, 677, 32, IMAGE_VANILLA_MACHINE, 638, 32, IMAGE_PLATFORM_VANILLA, 617, 136,
             628, 66, IMAGE_PLATFORMLIGHT_VANILLA, 618, 142, 643, 142};
        break;
    case MACHINE_CHOCOLATE:
        c = {IMAGE_CHOCOLATE_MACHINE_SHADOW, 720, 22, IMAGE_CHOCOLATE_MACHINE, 677, 35, IMAGE_PLATFORM_CHOCOLATE, 675,
             143, 685, 73, IMAGE_PLATFORMLIGHT_CHOCOLATE, 676, 151, 698, 150};
        break;
    default:
        c = {IMAGE_STRAWBERRY_MACHINE_SHADOW, 768, 165, IMAGE_STRAWBERRY_MACHINE, 729, 36, IMAGE_PLATFORM_STRAWBERRY, 737,
             143, 750, 74, IMAGE_PLATFORMLIGHT_STRAWBERRY, 743, 152, 765, 150};
        break;
    }
    return c;
}

// Ketchup shares its cabinet with syrup and gravy, and mustard with whipped cream. Ranch has no
// second machine, so its other pictures are null; they are never read, since ranch takes its own
// body and stream.
Cabinet CondimentCabinet(MachineType type)
{
    Cabinet c;
    switch (type) {
    case MACHINE_KETCHUP:
    case MACHINE_SYRUP:
    case MACHINE_GRAVY:
        c = {IMAGE_KETCHUP_MACHINE_SHADOW, 84, 334, IMAGE_KETCHUP_MACHINE, 59, 238, IMAGE_PLATFORM_KETCHUP, 118, 339,
             130, 265, IMAGE_PLATFORMLIGHT_KETCHUP, 124, 351, 142, 347, IMAGE_STREAM_KETCHUP, IMAGE_SYRUP_MACHINE,
             IMAGE_STREAM_SYRUP};
        break;
    case MACHINE_MUSTARD:
    case MACHINE_WHIPCREAM:
        c = {IMAGE_MUSTARD_MACHINE_SHADOW, 0, 364, IMAGE_MUSTARD_MACHINE, 0, 257, IMAGE_PLATFORM_MUSTARD, 42, 360,
             47, 284, IMAGE_PLATFORMLIGHT_MUSTARD, 54, 371, 69, 367, IMAGE_STREAM_MUSTARD, IMAGE_WHIPCREAM_MACHINE,
             IMAGE_STREAM_WHIP};
        break;
    default:
        c = {IMAGE_RANCH_MACHINE_SHADOW, 182, 320, IMAGE_RANCH_MACHINE, 174, 233, IMAGE_PLATFORM_RANCH, 191, 334,
             212, 260, IMAGE_PLATFORMLIGHT_RANCH, 195, 346, 215, 342, IMAGE_STREAM_RANCH, nullptr, nullptr};
        break;
    }
    return c;
}

} // namespace

// After SetPos the move is recorded against the authored position: a cola station authored at
// (530, 104) and placed at (540, 104) gets a layout delta of (10, 0). Null stations are ignored.
void PlaceStation(Station* station, int x, int y)
{
    if (station == nullptr)
        return;
    station->SetPos(x, y);
    station->TranslateFromOldPos();
}

SmartPtr<FillingStation> CreateMilkShakeStation()
{
    SmartPtr<FillingStation> s(new FillingStation());
    s->SetMachineType(MACHINE_MILKSHAKE);
    SetSounds(s.get(), &SOUND_MILKSHAKE, &SOUND_MILKSHAKE_DONE, 30);
    // Six pre-shake types each turn into the product at the same offset from the first shake type.
    for (int i = 0; i < 6; ++i)
        s->AddType(T(IT_SmallVanillaShakePre + i), T(IT_SmallVanillaShake + i));
    s->mHiliteFrontImages = true;
    s->mMachineImage = Pic(IMAGE_PLATFORM_SHAKE, 710, 333, 3);
    s->mShadowImage = Pic(IMAGE_SHAKE_PLATFORM_SHADOW, 710, 333, 1);
    s->mShadowIsShadow = false;
    // 45 cels looping from 6 to 39, with cel 0 shown at rest.
    s->mPourAnim = Pic(IMAGE_SHAKEMIXERANIM, 722, 234, 45, 6, 39, true);
    s->mProgressImage = Pic(IMAGE_PLATFORMLIGHT_SHAKE, 711, 343, 4);
    SetAuthored(s.get(), 739, 339);
    return s;
}

SmartPtr<FillingStation> CreateHotFudgeStation()
{
    SmartPtr<FillingStation> s(new FillingStation());
    s->SetMachineType(MACHINE_HOTFUDGE);
    SetSounds(s.get(), &SOUND_FUDGE_FILL, &SOUND_FUDGE_FILL_DONE);
    // Every sundae type in the enum range from small vanilla to large strawberry gets the fudge
    // ingredient.
    for (int i = IT_SmallVanillaSundae; i <= IT_LargeStrawberrySundae; ++i)
        s->AddTypeWithIngredient(T(i), IT_HotFudge);
    s->AddTypeWithIngredient(IT_SundaeItem, IT_HotFudge);
    s->AddTypeWithIngredient(IT_Donut, IT_HotFudge);
    s->AddTypeWithIngredient(IT_BreakfastSide, IT_HotFudge);
    // Mugs use AddType, so they change type instead of taking the fudge ingredient: a coffee mug
    // becomes a fudge mug and a milk mug becomes hot chocolate.
    s->AddType(IT_CoffeeMug, IT_FudgeMug);
    s->AddType(IT_MilkMug, IT_HotChocolate);
    s->mBackImages.push_back(Pic(IMAGE_HOTFUDGEMACHINE, 666, 220));
    s->mMachineImage = Pic(IMAGE_PLATFORM_HOTFUDGE, 652, 317, 3);
    s->mShadowImage = Pic(IMAGE_HOTFUDGE_PLAFORM_SHADOW, 652, 317);
    s->mShadowIsShadow = false;
    s->mPourAnim = Pic(IMAGE_HOTFUDGESTREAM, 679, 261, 61, 20, 40);
    s->mProgressImage = Pic(IMAGE_PLATFORMLIGHT_HOTFUDGE, 654, 327, 4);
    SetAuthored(s.get(), 685, 325);
    return s;
}

SmartPtr<Toaster> CreateToaster()
{
    // Built with no sounds, types or authored position here.
    return SmartPtr<Toaster>(new Toaster());
}

SmartPtr<Oven> CreateOven(bool bottom)
{
    // The fill sound loops, with mFillSoundDelay 20; the close sound marks the start and the open
    // sound the end.
    SmartPtr<Oven> s(new Oven(bottom));
    s->mFillSoundId = &SOUND_SIDE_FILL;
    s->mLoopFillSound = true;
    s->mDoneSoundId = &SOUND_OVEN_OPEN;
    s->mStartSoundId = &SOUND_OVEN_CLOSE;
    s->mFillSoundDelay = 20;
    s->AddType(IT_ChickenRaw, IT_ChickenGrilled);
    s->AddType(IT_HamRaw, IT_HamGrilled);
    s->AddType(IT_RibSteakRaw, IT_RibSteakGrilled);
    s->AddType(IT_SalmonRaw, IT_SalmonGrilled);
    s->AddType(IT_SteakRaw, IT_SteakGrilled);
    s->AddType(IT_PotatoRaw, IT_PotatoBaked);
    // Only the bottom oven gets feet and a shadow, pushed before the oven body.
    if (bottom) {
        s->mBackImages.push_back(Pic(IMAGE_OVEN_FEET, -1, 107));
        s->mShadowImage = Pic(IMAGE_OVEN_SHADOW, -25, 109);
    }
    s->mBackImages.push_back(Pic(IMAGE_OVEN, 0, 0));
    // 11 cels at 15 per second, slower than the default 60.
    s->mPourAnim = Pic(IMAGE_OVENANIM_GRILL, 10, 30, 11, 0, 10, false, 15);
    SetAuthored(s.get(), 55, 100);
    return s;
}

SmartPtr<BoilingPot> CreateBoilingPot()
{
    SmartPtr<BoilingPot> s(new BoilingPot());
    SetSounds(s.get(), &SOUND_BOILINGPOT, &SOUND_BOILINGPOT_END);
    s->mBackImages.push_back(Pic(IMAGE_BOILINGPOT, 0, 0));
    // Raw potatoes mash here while the oven bakes them, so the product depends on the station the
    // potato is dropped on.
    s->AddType(IT_CarrotsRaw, IT_CarrotsBoiled);
    s->AddType(IT_PeasRaw, IT_PeasBoiled);
    s->AddType(IT_PotatoRaw, IT_PotatoMashed);
    s->AddType(IT_PastaRaw, IT_PastaBoiled);
    SetAuthored(s.get(), 38, 16);
    return s;
}

SmartPtr<FillingStation> CreateDrinkStation(MachineType type)
{
    // Types outside the cola-to-milk range give a null station; the picture tables below are
    // indexed by the offset from cola and hold six entries.
    if (type < MACHINE_COLA || type > MACHINE_MILK)
        return SmartPtr<FillingStation>();
    SmartPtr<FillingStation> s(new FillingStation());
    s->SetMachineType(type);
    const bool soda = type <= MACHINE_LEMONLIME;
    if (soda)
        SetSounds(s.get(), &SOUND_SODA_FILL, &SOUND_SODA_FILL_DONE, 40);
    else
        SetSounds(s.get(), &SOUND_DRINK_FILL, &SOUND_DRINK_FILL_DONE, 40);

    // Products.
    if (soda) {
        // Each soda's small and large cups sit two apart from the cola ones: with k = 1 the small
        // cup becomes IT_SmallCola + 2.
        const int k = type - MACHINE_COLA;
        s->AddType(IT_SmallDrinkCont, T(IT_SmallCola + 2 * k));
        s->AddType(IT_LargeDrinkCont, T(IT_LargeCola + 2 * k));
        // Only cola also makes floats from the vanilla pre-shakes.
        if (type == MACHINE_COLA) {
            s->AddType(IT_SmallVanillaShakePre, IT_SmallVanillaColaFloat);
            s->AddType(IT_LargeVanillaShakePre, IT_LargeVanillaColaFloat);
        }
    } else if (type == MACHINE_COFFEE) {
        s->AddType(IT_CoffeeMug, IT_Coffee);
    } else if (type == MACHINE_OJ) {
        s->AddType(IT_Glass, IT_OJ);
    } else {
        // Milk fills glasses, bowls, cereal bowls and mugs, and turns a fudge mug into hot
        // chocolate, the same product the hot fudge station makes from a milk mug.
        s->AddType(IT_Glass, IT_MilkGlass);
        s->AddType(IT_Bowl, IT_MilkBowl);
        s->AddType(IT_FlakesBowl, IT_FlakesMilkBowl);
        s->AddType(IT_FruityOsBowl, IT_FruityOsMilkBowl);
        s->AddType(IT_OatmealBowl, IT_OatmealMilkBowl);
        s->AddType(IT_CoffeeMug, IT_MilkMug);
        s->AddType(IT_FudgeMug, IT_HotChocolate);
        s->AddComplexBaseCheck(IT_Cereal);
        s->AddDestType(IT_MugItem, IT_None);
    }

    // Pictures, by cabinet: cola and oj, orange and milk, lemon-lime and coffee.
    const int k = type - MACHINE_COLA;
    // The cabinet gives positions only; bodies, nozzles and pours come from the tables below.
    const Cabinet c = DrinkCabinet(type);
    Image* const bodies[] = {IMAGE_COLA_MACHINE,      IMAGE_ORANGE_MACHINE, IMAGE_LEMONLIME_MACHINE,
                             IMAGE_COFFEE_MACHINE,    IMAGE_OJ_MACHINE,     IMAGE_MILK_MACHINE};
    Image* const nozzles[] = {IMAGE_COLA_NOZZLE,   IMAGE_ORANGE_NOZZLE, IMAGE_LEMONLIME_NOZZLE,
                              IMAGE_COFFEE_NOZZLE, IMAGE_OJ_NOZZLE,     IMAGE_MILK_NOZZLE};
    Image* const pours[] = {IMAGE_COLA_ANIM, IMAGE_ORANGE_ANIM, IMAGE_LIME_ANIM,
                            IMAGE_COLA_ANIM, IMAGE_ORANGE_ANIM, IMAGE_MILK_ANIM};
    const int nozzleX[] = {506, 459, 549, 549, 506, 460};
    // The shadow is added only while gBackMachineShadows is set. The same flag gates the sides and
    // ice cream shadows, while condiment stations always get one.
    if (gBackMachineShadows)
        s->mShadowImage = Pic(c.shadow, c.sx, c.sy);
    s->mBackImages.push_back(Pic(bodies[k], c.bx, c.by));
    s->mFrontImages.push_back(Pic(nozzles[k], nozzleX[k], 0));
    // Seven cels looping from 0 to 6 at 30 per second.
    s->mPourAnim = Pic(pours[k], c.px, c.py, 7, 0, 6, false, 30);
    s->mMachineImage = Pic(c.machine, c.mx, c.my, 3);
    s->mProgressImage = Pic(c.light, c.lx, c.ly, 4);
    switch (type) {
    // Only the three sodas get bubbles.
    case MACHINE_COLA: s->mBubbles = new BubbleSystem(509, 0, 40, 73, 40, 20, 0.2f, 0.1f, 50, 50); break;
    case MACHINE_ORANGE: s->mBubbles = new BubbleSystem(468, 0, 36, 68, 40, 20, 0.2f, 0.1f, 30, 50); break;
    case MACHINE_LEMONLIME: s->mBubbles = new BubbleSystem(553, 0, 33, 69, 50, 10, 0.2f, 0.1f, 30, 30); break;
    default: break;
    }
    SetAuthored(s.get(), c.ax, c.ay);
    return s;
}

SmartPtr<FillingStation> CreateSidesStation(MachineType type)
{
    // Types outside fries to tomato soup give a null station.
    if (type < MACHINE_FRIES || type > MACHINE_TOMATOSOUP)
        return SmartPtr<FillingStation>();
    SmartPtr<FillingStation> s(new FillingStation());
    s->SetMachineType(type);
    // Side fill sounds are the default; the cereal, oatmeal and soup branches replace them below.
    SetSounds(s.get(), &SOUND_SIDE_FILL, &SOUND_SIDE_FILL_DONE);

    // Products and sounds.
    if (type <= MACHINE_CURLYFRIES) {
        // With k = 1 the containers become IT_SmallFries + 2 and IT_LargeFries + 2, and the same
        // pair is the destination entry.
        const int k = type - MACHINE_FRIES;
        s->AddType(IT_SmallSideCont, T(IT_SmallFries + 2 * k));
        s->AddType(IT_LargeSideCont, T(IT_LargeFries + 2 * k));
        s->AddDestType(IT_FryItem, T(IT_SmallFries + 2 * k), T(IT_LargeFries + 2 * k));
    } else if (type <= MACHINE_FRUITYOS) {
        const bool flakes = type == MACHINE_FLAKES;
        s->AddType(IT_Bowl, flakes ? IT_FlakesBowl : IT_FruityOsBowl);
        const ItemType milk = flakes ? IT_FlakesMilkBowl : IT_FruityOsMilkBowl;
        s->AddType(IT_MilkBowl, milk);
        // Pouring cereal into a milk bowl gets its own done sound, separate from the station's.
        s->GetOrAddFillInfo(IT_MilkBowl).mDoneSound = &SOUND_CEREAL_MILK_DONE;
        s->AddDestType(IT_Cereal, milk);
        SetSounds(s.get(), &SOUND_CEREAL_LOOP, &SOUND_CEREAL_DONE);
        s->mLoopFillSound = true;
    } else if (type == MACHINE_OATMEAL) {
        s->AddDestType(IT_Cereal, IT_OatmealMilkBowl, IT_OatmealBowl);
        s->AddType(IT_Bowl, IT_OatmealBowl);
        s->AddType(IT_MilkBowl, IT_OatmealMilkBowl);
        SetSounds(s.get(), &SOUND_OATMEAL_LOOP, &SOUND_OATMEAL_DONE);
        s->mLoopFillSound = true;
    } else {
        // Soup machines map to their soup item by a fixed offset of 131 from the machine type.
        const ItemType soup = T(type + 131);
        s->AddType(IT_Bowl, soup);
        s->AddDestType(IT_Soup, soup);
        SetSounds(s.get(), &SOUND_SOUP, &SOUND_OATMEAL_DONE);
        s->mLoopFillSound = true;
    }

    // The cabinet: fries, onion rings or curly fries.
    const Cabinet c = SidesCabinet(type);
    if (gBackMachineShadows)
        s->mShadowImage = Pic(c.shadow, c.sx, c.sy);
    s->mBackImages.push_back(Pic(c.body, c.bx, c.by));
    s->mMachineImage = Pic(c.machine, c.mx, c.my, 3);
    s->mProgressImage = Pic(c.light, c.lx, c.ly, 4);

    // The fries and cereal cases below set no pour animation; only oatmeal and the soups do.
    switch (type) {
    case MACHINE_FRIES:
        s->mBackImages.push_back(Pic(IMAGE_CAGEBACK_FRIES, 262, 0));
        s->mFrontImages.push_back(Pic(IMAGE_CAGE_FRIES, 262, 0));
        break;
    case MACHINE_ONIONRINGS:
        s->mBackImages.push_back(Pic(IMAGE_CAGEBACK_ONIONRINGS, 209, 0));
        s->mFrontImages.push_back(Pic(IMAGE_CAGE_ONIONRINGS, 209, 0));
        break;
    case MACHINE_CURLYFRIES:
        s->mBackImages.push_back(Pic(IMAGE_CAGEBACK_CURLYFRIES, 313, 0));
        s->mFrontImages.push_back(Pic(IMAGE_CAGE_CURLYFRIES, 314, 0));
        break;
    // The cereal and soup machines draw a four-cel shaking picture in front.
    case MACHINE_FLAKES: s->mFrontImages.push_back(Pic(IMAGE_FLAKES_SHAKE, 210, 0, 4)); break;
    case MACHINE_FRUITYOS: s->mFrontImages.push_back(Pic(IMAGE_FRUITYOS_SHAKE, 260, 0, 4)); break;
    case MACHINE_OATMEAL:
        s->mFrontImages.push_back(Pic(IMAGE_OATMEAL_SHAKE, 310, 0, 4));
        // 26 cels with no loop, at the default rate.
        s->mPourAnim = Pic(IMAGE_OATMEAL_POUR, 330, 20, 26);
        break;
    case MACHINE_CHICKENSOUP:
        s->mFrontImages.push_back(Pic(IMAGE_CHICKENSOUP_SHAKE, 210, 0, 4));
        s->mPourAnim = Pic(IMAGE_CHICKENSOUP_POUR, 229, 20, 26);
        break;
    case MACHINE_POTATOSOUP:
        s->mFrontImages.push_back(Pic(IMAGE_POTATOSOUP_SHAKE, 310, -2, 4));
        s->mPourAnim = Pic(IMAGE_POTATOSOUP_POUR, 337, 20, 26);
        break;
    // Any type the switch does not name gets the tomato soup pictures.
    default:
        s->mFrontImages.push_back(Pic(IMAGE_TOMATOSOUP_SHAKE, 260, -2, 4));
        s->mPourAnim = Pic(IMAGE_TOMATOSOUP_POUR, 282, 20, 26);
        break;
    }
    SetAuthored(s.get(), c.ax, c.ay);
    return s;
}

SmartPtr<FillingStation> CreateIceCreamStation(MachineType type)
{
    // Types outside vanilla to strawberry give a null station.
    if (type < MACHINE_VANILLA || type > MACHINE_STRAWBERRY)
        return SmartPtr<FillingStation>();
    SmartPtr<FillingStation> s(new FillingStation());
    s->SetMachineType(type);
    SetSounds(s.get(), &SOUND_ICECREAM_FILL, &SOUND_ICECREAM_FILL_DONE, 30);
    const int t = type;
    // Products are reached by offsets from the machine's own value, so small and large sit side by
    // side: drink cups at 2t + 62 and 2t + 63, and sundaes at 2t + 74 and 2t + 75.
    s->AddType(IT_SmallDrinkCont, T(2 * t + 62));
    s->AddType(IT_LargeDrinkCont, T(2 * t + 63));
    if (type == MACHINE_VANILLA) {
        s->AddType(IT_SmallCola, IT_SmallVanillaColaFloat);
        s->AddType(IT_LargeCola, IT_LargeVanillaColaFloat);
    }
    s->AddType(IT_SmallSundaeCont, T(2 * t + 74));
    s->AddType(IT_LargeSundaeCont, T(2 * t + 75));
    s->AddDestType(IT_SundaeItem, T(2 * t + 74), T(2 * t + 75));

    const Cabinet c = IceCreamCabinet(type);
    if (gBackMachineShadows)
        s->mShadowImage = Pic(c.shadow, c.sx, c.sy);
    s->mBackImages.push_back(Pic(c.body, c.bx, c.by));
    s->mMachineImage = Pic(c.machine, c.mx, c.my, 3);
    // These tables are indexed by k, the offset from vanilla.
    Image* const streams[] = {IMAGE_STREAM_VANILLA, IMAGE_STREAM_CHOCOLATE, IMAGE_STREAM_STRAWBERRY};
    Image* const knobs[] = {IMAGE_KNOB_VANILLA, IMAGE_KNOB_CHOCOLATE, IMAGE_KNOB_STRAWBERRY};
    const int knobX[] = {625, 680, 743};
    const int knobY[] = {37, 44, 45};
    const int k = type - MACHINE_VANILLA;
    // The stream runs 41 cels looping from 20 to 41, and the knob 51 cels with no loop; both show
    // cel 0 at rest.
    s->mPourAnim = Pic(streams[k], c.px, c.py, 41, 20, 41, true);
    s->mPourAnim2 = Pic(knobs[k], knobX[k], knobY[k], 51, -1, -1, true);
    s->mProgressImage = Pic(c.light, c.lx, c.ly, 4);
    SetAuthored(s.get(), c.ax, c.ay);
    return s;
}

SmartPtr<FillingStation> CreateCondimentStation(MachineType type)
{
    // Types outside ketchup to gravy give a null station.
    if (type < MACHINE_KETCHUP || type > MACHINE_GRAVY)
        return SmartPtr<FillingStation>();
    SmartPtr<FillingStation> s(new FillingStation());
    s->SetMachineType(type);
    if (type == MACHINE_WHIPCREAM)
        SetSounds(s.get(), &SOUND_WHIPCREAM_FILL, &SOUND_WHIPCREAM_END, 40);
    else
        SetSounds(s.get(), &SOUND_CONDIMENT_FILL, &SOUND_CONDIMENT_FILL_DONE, 30);
    s->mFadeInIngredient = true;

    static const ItemType kSauceList[] = {
        IT_FryItem,         IT_Pizza,           IT_Sandwich,       IT_Snack,          IT_Salad,
        IT_SundaeItem,      IT_BottomBun,       IT_BeefPatty,      IT_ChickenPatty,   IT_Cheese,
        IT_Lettuce,         IT_Tomato,          IT_Bacon,          IT_TopBun,         IT_SmallFries,
        IT_LargeFries,      IT_SmallOnionRings, IT_LargeOnionRings, IT_SmallCurlyFries, IT_LargeCurlyFries,
        IT_LargeVanillaSundae, IT_LargeChocolateSundae, IT_LargeStrawberrySundae, IT_LargeSideCont, IT_SnackTray,
        IT_Onions,          IT_Olives,          IT_Croutons,       IT_BaconBits,      IT_GreenOnions,
        IT_GreenPeppers,    IT_DinnerCheese,    IT_Mushrooms,      IT_Bowl};
    static const ItemType kSyrupList[] = {IT_Breakfast, IT_Pancake, IT_Waffle};
    static const ItemType kWhipList[] = {
        IT_Breakfast,     IT_Pancake,     IT_Waffle,         IT_ApplePie,      IT_CarrotCake,  IT_CheeseCake,
        IT_CherryPie,     IT_ChocolateCake, IT_StrawberryCake, IT_Dessert,     IT_HotChocolate, IT_MugItem,
        IT_Dinner,        IT_ChickenGrilled, IT_HamGrilled,     IT_RibSteakGrilled, IT_SteakGrilled, IT_SalmonGrilled,
        IT_Pizza,         IT_ChickenSoup, IT_PotatoSoup,     IT_TomatoSoup,    IT_Soup};
    static const ItemType kGravyList[] = {IT_Dinner,          IT_ChickenGrilled, IT_HamGrilled,
                                          IT_PotatoMashed,    IT_RibSteakGrilled, IT_SteakGrilled};
    const ItemType* list = kSauceList;
    size_t count = sizeof(kSauceList) / sizeof(kSauceList[0]);
    // Types the switch does not name reach their ingredient by an offset of 7 from the machine
    // type and use the sauce list; syrup, whipped cream and gravy override both.
    ItemType ingredient = T(type + 7);
    switch (type) {
    case MACHINE_SYRUP:
        ingredient = IT_Syrup;
        list = kSyrupList;
        count = sizeof(kSyrupList) / sizeof(kSyrupList[0]);
        break;
    case MACHINE_WHIPCREAM:
        ingredient = IT_WhipCream;
        list = kWhipList;
        count = sizeof(kWhipList) / sizeof(kWhipList[0]);
        break;
    case MACHINE_GRAVY:
        ingredient = IT_Gravy;
        list = kGravyList;
        count = sizeof(kGravyList) / sizeof(kGravyList[0]);
        break;
    default: break;
    }
    for (size_t i = 0; i < count; ++i)
        s->AddTypeWithIngredient(list[i], ingredient);
    // Machines up to ranch fade in from -20 and squirt a picture found by id type + 223; the
    // others fade from 20 and clip their pour.
    if (type <= MACHINE_RANCH) {
        s->mFadeStart = -20;
        s->mSquirtImage = GetImageById(type + 223);
    } else {
        s->mFadeStart = 20;
        s->mClipPour = true;
    }

    // The cabinet: ketchup (with syrup and gravy), mustard (with whipped cream) or ranch.
    const Cabinet c = CondimentCabinet(type);
    // The same test picks the cabinet's own body and stream, or those of the second machine it
    // houses.
    const bool own = type <= MACHINE_RANCH;
    s->mShadowImage = Pic(c.shadow, c.sx, c.sy);
    s->mBackImages.push_back(Pic(own ? c.body : c.otherBody, c.bx, c.by));
    s->mMachineImage = Pic(c.machine, c.mx, c.my, 3);
    s->mPourAnim = Pic(own ? c.stream : c.otherStream, c.px, c.py, 61, 20, 41);
    s->mProgressImage = Pic(c.light, c.lx, c.ly, 4);
    SetAuthored(s.get(), c.ax, c.ay);
    return s;
}

SmartPtr<Station> CreateMachine(MachineType type)
{
    switch (type) {
    // Single-purpose machines come first, then the four ranges; a type matching none gives a null
    // station. The oven is always built as the bottom oven.
    case MACHINE_MILKSHAKE: return SmartPtr<Station>(CreateMilkShakeStation().get());
    case MACHINE_HOTFUDGE: return SmartPtr<Station>(CreateHotFudgeStation().get());
    case MACHINE_TOASTER: return SmartPtr<Station>(CreateToaster().get());
    case MACHINE_OVEN: return SmartPtr<Station>(CreateOven(true).get());
    case MACHINE_POT: return SmartPtr<Station>(CreateBoilingPot().get());
    default: break;
    }
    if (type >= MACHINE_COLA && type <= MACHINE_MILK)
        return SmartPtr<Station>(CreateDrinkStation(type).get());
    if (type >= MACHINE_FRIES && type <= MACHINE_TOMATOSOUP)
        return SmartPtr<Station>(CreateSidesStation(type).get());
    if (type >= MACHINE_VANILLA && type <= MACHINE_STRAWBERRY)
        return SmartPtr<Station>(CreateIceCreamStation(type).get());
    if (type >= MACHINE_KETCHUP && type <= MACHINE_GRAVY)
        return SmartPtr<Station>(CreateCondimentStation(type).get());
    return SmartPtr<Station>();
}

SmartPtr<Station> CreateMachineAt(MachineType type, const std::string& id, int x, int y)
{
    // Unknown types come back null without an id or a placement.
    SmartPtr<Station> station = CreateMachine(type);
    if (!station.get())
        return station;
    station->mId = id;
    // Placement runs after the id is set and is measured from the authored position the creator
    // recorded.
    PlaceStation(station.get(), x, y);
    return station;
}

const char* GetMachineTypeName(MachineType type)
{
    static const char* const kNames[] = {"",           "",           "milkshake",  "hotfudge",    "toaster",
                                         "oven",       "pot",        "cola",       "orange",      "lemonlime",
                                         "coffee",     "oj",         "milk",       "fries",       "onionrings",
                                         "curlyfries", "flakes",     "fruityos",   "oatmeal",     "chickensoup",
                                         "potatosoup", "tomatosoup", "vanilla",    "chocolate",   "strawberry",
                                         "ketchup",    "mustard",    "ranch",      "syrup",       "whipcream",
                                         "gravy"};
    // Values outside 0 to 30 give an empty name instead of reading past the table.
    const int index = static_cast<int>(type);
    return index >= 0 && index <= 30 ? kNames[index] : "";
}

} // namespace Plix

// Only the name hotfudge, matched case-insensitively, builds a station; any other name is passed
// to ThrowUvoException in its message.
Plix::SmartPtr<Plix::FillingStation> CreateToppingStation(const std::string& type)
{
    if (Plix::stricmp(type.c_str(), "hotfudge") == 0)
        return Plix::CreateHotFudgeStation();
    Plix::ThrowUvoException("Invalid topping type: %s", type.c_str());
    return Plix::SmartPtr<Plix::FillingStation>();
}
