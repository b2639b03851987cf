// The resource tables: the globals, their addresses by id, the names, kinds
// and groups of the ids, and the binding order of every group. Produced by
// tools/resource_tables.py from resources/properties/resources.xml; do not
// edit (rerun the tool instead).
// clang-format off
#include "game/resources/ResourceCatalog.h"
#include "game/resources/Resources.h"

namespace Plix {

// Id 0. A global's id is its place in this list of definitions, and gResources and
// gResourceEntries list the same globals in the same order. Ids 0 to 12 form group 0, Init: two
// fonts, nine images and two sounds. Init binds this font second, right after FONT_TITLE, because
// byte-wise a name that is a prefix of another sorts before it.
Font* FONT_TITLE_NOOUTLINE = nullptr;
// Id 1 is the first Init global to bind.
Font* FONT_TITLE = nullptr;
// Ids 2 to 5, the four cursor images, already ascend by name, so Init binds them in id order in
// its fourth to seventh places. IMAGE_BLANKIMAGE (id 7) binds ahead of them because B sorts before
// C.
Image* IMAGE_CURSOR_DRAGGING = nullptr;
Image* IMAGE_CURSOR_HAND = nullptr;
Image* IMAGE_CURSOR_POINTER = nullptr;
Image* IMAGE_CURSOR_TEXT = nullptr;
// Id 6 binds eleventh of Init's thirteen. The group's other IMAGE_ names (BLANKIMAGE and the
// CURSOR_, LOADING_ and MM_ ones) all sort before SIMPLEBUBBLES, and only the two sounds come
// after it.
Image* IMAGE_SIMPLEBUBBLES = nullptr;
// Id 7 binds third in Init. If the manager lacks it, BindResourceGroup stops here: FONT_TITLE and
// FONT_TITLE_NOOUTLINE keep their new values, the other eleven Init globals keep their old ones,
// and the Extract call returns false.
Image* IMAGE_BLANKIMAGE = nullptr;
// Id 8 binds tenth, after ids 9 and 10, because LOADING sorts before MM even though this global is
// defined first.
Image* IMAGE_MM_BACKGROUND = nullptr;
// Id 9 binds eighth and its _FILL form, id 10, binds ninth: a name binds before every longer name
// that begins with it.
Image* IMAGE_LOADING_LOADINGBAR = nullptr;
Image* IMAGE_LOADING_LOADINGBAR_FILL = nullptr;
// Sound globals hold an int number, not a pointer. Id 11 is marked Sound in gResourceEntries, so
// KeyOfGlobal reads this slot through int* and widens the value with its sign. Reading it through
// Image** or Font** would take a pointer-wide value from an int. SOUND_ sorts after FONT_ and
// IMAGE_, so each group binds its sounds last.
int SOUND_BUTTON_CLICK = 0;
// Id 12 is last in Init both by id and in binding order, so it is bound only when all twelve
// before it were found.
int SOUND_RIGHTCLICK_COMPLETE = 0;
// Ids 13 to 16 form group 1, LoadingScreen. This image has the highest name of the group's three
// images, so it binds third, after ids 14 and 15.
Image* IMAGE_LOADING_ZEPTU_ZEPTU = nullptr;
// Id 14 is the first LoadingScreen global to bind.
Image* IMAGE_LOADING_ZEPTU_GAMES = nullptr;
Image* IMAGE_LOADING_ZEPTU_PERSON = nullptr;
// Id 16, the group's only sound, binds last.
int SOUND_ZEPTU_BOING = 0;
// Ids 17 to 751 form group 2, LoadingThread. With 735 members it is the largest group. Its first
// thirteen binds are its fonts, ids 17 to 29, in name order. This font comes fourth, after
// FONT_LABEL (19) and the two FONT_MAINMENU_ fonts (25, 26), because MA sorts before ME.
Font* FONT_MEDIUM = nullptr;
// Id 18 binds seventh. FONT_MEDIUM comes first as the prefix of this family, then
// FONT_MEDIUM_OUTLINE and FONT_MEDIUM_OUTLINE2 (28, 29), then this one, because O sorts before P.
Font* FONT_MEDIUM_PLUS = nullptr;
// Id 19 is the very first LoadingThread global to bind, since no other font name of the group
// sorts before LABEL.
Font* FONT_LABEL = nullptr;
Font* FONT_SMALL_PLUS = nullptr;
// Id 21 binds ninth, before FONT_SMALL_PLUS (20), of which it is the prefix. FONT_TINY (22)
// follows those two, then FONT_TITLE_MEDIUM (27) and FONT_TITLE_MEDIUM2 (24), because TIN sorts
// before TIT.
Font* FONT_SMALL = nullptr;
Font* FONT_TINY = nullptr;
Font* FONT_NANO = nullptr;
// Id 24 is the last LoadingThread font to bind, in thirteenth place, right after its prefix
// FONT_TITLE_MEDIUM. The images start at the fourteenth place.
Font* FONT_TITLE_MEDIUM2 = nullptr;
Font* FONT_MAINMENU_BUTTON = nullptr;
Font* FONT_MAINMENU_BUTTON_SMALL = nullptr;
Font* FONT_TITLE_MEDIUM = nullptr;
Font* FONT_MEDIUM_OUTLINE = nullptr;
Font* FONT_MEDIUM_OUTLINE2 = nullptr;
// Ids 30 to 108 are LoadingThread's 79 sounds. They come after every image in the group's binding
// order, so one missing image stops BindResourceGroup before any of them is reached, and all of
// them keep their previous numbers.
int SOUND_RECYCLE_SLURP = 0;
// Ids 31 to 35 are the last five entries of LoadingThread's binding order, in id order, so a walk
// that binds the whole group ends with SOUND_ZAPPY5.
int SOUND_ZAPPY1 = 0;
int SOUND_ZAPPY2 = 0;
int SOUND_ZAPPY3 = 0;
int SOUND_ZAPPY4 = 0;
int SOUND_ZAPPY5 = 0;
int SOUND_SODA_FILL = 0;
int SOUND_SODA_FILL_DONE = 0;
int SOUND_DRINK_FILL = 0;
int SOUND_DRINK_FILL_DONE = 0;
int SOUND_SIDE_FILL = 0;
int SOUND_SIDE_FILL_DONE = 0;
int SOUND_ICECREAM_FILL = 0;
int SOUND_ICECREAM_FILL_DONE = 0;
int SOUND_MILKSHAKE = 0;
int SOUND_MILKSHAKE_DONE = 0;
int SOUND_FUDGE_FILL = 0;
int SOUND_FUDGE_FILL_DONE = 0;
int SOUND_CONDIMENT_FILL = 0;
int SOUND_CONDIMENT_FILL_DONE = 0;
int SOUND_ITEM_DELIVERED = 0;
int SOUND_CUSTOMER_FINISHED_MID = 0;
int SOUND_CUSTOMER_FINISHED_LOW = 0;
int SOUND_CUSTOMER_FINISHED_HIGH = 0;
int SOUND_CONVEYOR = 0;
int SOUND_NEW_CUSTOMER = 0;
int SOUND_ERROR = 0;
int SOUND_EAT_COOKIE = 0;
int SOUND_CUSTOMER_ANGRY = 0;
int SOUND_DUDIZIZUD_ACTIVATED = 0;
int SOUND_DUDIZIZUD_BEEP = 0;
int SOUND_DUDIZIZUD_BEEP2 = 0;
int SOUND_DUDIZIZUD_BEEP3 = 0;
int SOUND_DUDIZIZUD_FLY_CD1 = 0;
int SOUND_DUDIZIZUD_FLY_CD2 = 0;
int SOUND_DUDIZIZUD_FLY_CD3 = 0;
int SOUND_DUDIZIZUD_FLY_CD4 = 0;
int SOUND_CUSTOMER_LOST = 0;
int SOUND_POWERUP = 0;
int SOUND_PERFECT = 0;
int SOUND_GOAL = 0;
int SOUND_NEW_MACHINE = 0;
int SOUND_LEVELCOMPLETE = 0;
int SOUND_EXPERTBADGE = 0;
int SOUND_LEVELFAIL = 0;
int SOUND_WHIPCREAM_FILL = 0;
int SOUND_WHIPCREAM_END = 0;
int SOUND_TOASTER_DROP = 0;
int SOUND_TOASTER_TICK = 0;
int SOUND_TOASTER_DONE = 0;
int SOUND_OATMEAL_LOOP = 0;
int SOUND_OATMEAL_DONE = 0;
// Id 82 binds after SOUND_CEREAL_DONE (83), though it is defined first, and before
// SOUND_CEREAL_MILK_DONE (84): D, L, M.
int SOUND_CEREAL_LOOP = 0;
int SOUND_CEREAL_DONE = 0;
int SOUND_CEREAL_MILK_DONE = 0;
int SOUND_BOILINGPOT = 0;
int SOUND_BOILINGPOT_END = 0;
int SOUND_OVEN_CLOSE = 0;
int SOUND_OVEN_OPEN = 0;
int SOUND_SOUP = 0;
int SOUND_SLOTSTART = 0;
int SOUND_SLOTBEEP = 0;
int SOUND_NINJAENTER = 0;
int SOUND_NINJALEAVE = 0;
int SOUND_TRANSITION_START = 0;
int SOUND_CONE_LAND = 0;
int SOUND_CONE_DROP = 0;
int SOUND_DOG_MAD = 0;
int SOUND_ANNOYING_MAD = 0;
int SOUND_FREEZE_POWERUP = 0;
int SOUND_LOLLIPOP_POWERUP = 0;
int SOUND_HAPPY_POWERUP = 0;
int SOUND_MONEY_POWERUP = 0;
int SOUND_OLDCHAP_MENU = 0;
int SOUND_OLDCHAP_MENU2 = 0;
int SOUND_SHIRT_ON = 0;
// Id 106 is the first sound bound in LoadingThread, right after IMAGE_YELLOW_STAR, since AI is the
// lowest opening among the group's sound names.
int SOUND_AIRPLANE = 0;
int SOUND_POP = 0;
int SOUND_PICKUP = 0;
// Id 109 is the group's first image by id, but binding goes by name. The first image bound is
// IMAGE_BBP_BANNER_LEFT (387), and this one waits for every image whose name sorts before
// REZERITRON.
Image* IMAGE_REZERITRON_LEFT = nullptr;
Image* IMAGE_REZERITRON_RIGHT = nullptr;
Image* IMAGE_REZERITRON_MASK = nullptr;
Image* IMAGE_KETCHUP_MACHINE = nullptr;
Image* IMAGE_MUSTARD_MACHINE = nullptr;
Image* IMAGE_RANCH_MACHINE = nullptr;
Image* IMAGE_SYRUP_MACHINE = nullptr;
Image* IMAGE_WHIPCREAM_MACHINE = nullptr;
Image* IMAGE_COLA_MACHINE = nullptr;
Image* IMAGE_LEMONLIME_MACHINE = nullptr;
Image* IMAGE_ORANGE_MACHINE = nullptr;
Image* IMAGE_MILK_MACHINE = nullptr;
Image* IMAGE_OJ_MACHINE = nullptr;
Image* IMAGE_COFFEE_MACHINE = nullptr;
Image* IMAGE_CURLYFRY_MACHINE = nullptr;
Image* IMAGE_FRENCHFRY_MACHINE = nullptr;
Image* IMAGE_ONIONRING_MACHINE = nullptr;
Image* IMAGE_CHOCOLATE_MACHINE = nullptr;
Image* IMAGE_STRAWBERRY_MACHINE = nullptr;
Image* IMAGE_ICECREAM_TANK = nullptr;
Image* IMAGE_VANILLA_MACHINE = nullptr;
Image* IMAGE_COLA_NOZZLE = nullptr;
Image* IMAGE_LEMONLIME_NOZZLE = nullptr;
Image* IMAGE_ORANGE_NOZZLE = nullptr;
Image* IMAGE_COFFEE_NOZZLE = nullptr;
Image* IMAGE_MILK_NOZZLE = nullptr;
Image* IMAGE_OJ_NOZZLE = nullptr;
Image* IMAGE_RECYCLER_LEFT = nullptr;
Image* IMAGE_RECYCLER_RIGHT = nullptr;
Image* IMAGE_RECYCLERTOP = nullptr;
Image* IMAGE_RECYCLER_BURG1 = nullptr;
Image* IMAGE_RECYCLER_BURG2 = nullptr;
Image* IMAGE_SHAKEANDHOTFUDGEBASE = nullptr;
Image* IMAGE_HOTFUDGEMACHINE = nullptr;
Image* IMAGE_SNACKTRAY_BASE = nullptr;
Image* IMAGE_SNACKTRAY_PLATE = nullptr;
// Id 145. The cage-back images bind in reverse id order, 147, 146, 145 (CURLYFRIES, FRIES,
// ONIONRINGS). All three bind before the IMAGE_CAGE_ images 150, 149 and 148, because B (0x42)
// sorts below the underscore (0x5F).
Image* IMAGE_CAGEBACK_ONIONRINGS = nullptr;
Image* IMAGE_CAGEBACK_FRIES = nullptr;
Image* IMAGE_CAGEBACK_CURLYFRIES = nullptr;
Image* IMAGE_CAGE_ONIONRINGS = nullptr;
Image* IMAGE_CAGE_FRIES = nullptr;
Image* IMAGE_CAGE_CURLYFRIES = nullptr;
Image* IMAGE_CONVEYOR_WORKTABLE = nullptr;
Image* IMAGE_MACHINE_BUTTON_UP = nullptr;
Image* IMAGE_MACHINE_BUTTON_DOWN = nullptr;
Image* IMAGE_TOASTER = nullptr;
Image* IMAGE_TOASTER_MASK_RIGHT = nullptr;
Image* IMAGE_TOASTER_MASK_LEFT = nullptr;
Image* IMAGE_TOASTER_KNOB = nullptr;
Image* IMAGE_TOASTER_SHADOW = nullptr;
Image* IMAGE_TOASTER_BOLT = nullptr;
// Id 160 binds first of its family as the prefix. The eight IMAGE_BOILINGPOTANIM_ images (ids 289
// to 296) come next, and only then IMAGE_BOILINGPOT_BOLT, _FRONT and _LIGHTS (163, 161, 162).
// After BOILINGPOT, the A of ANIM (0x41) sorts below the underscore (0x5F).
Image* IMAGE_BOILINGPOT = nullptr;
Image* IMAGE_BOILINGPOT_FRONT = nullptr;
Image* IMAGE_BOILINGPOT_LIGHTS = nullptr;
Image* IMAGE_BOILINGPOT_BOLT = nullptr;
Image* IMAGE_OVEN = nullptr;
Image* IMAGE_OVEN_FEET = nullptr;
Image* IMAGE_OVEN_LIGHTS = nullptr;
Image* IMAGE_OVENDOOR_CLOSED = nullptr;
Image* IMAGE_OVENDOOR_OPEN = nullptr;
Image* IMAGE_OVENDOOR_ANIM = nullptr;
Image* IMAGE_OVENGRILL_CLOSED = nullptr;
Image* IMAGE_OVEN_SHADOW = nullptr;
Image* IMAGE_OVEN_BOLT = nullptr;
Image* IMAGE_OVEN_HILITE = nullptr;
Image* IMAGE_REZERITRON_SHADOW = nullptr;
Image* IMAGE_WORKSTATION_SHADOW = nullptr;
Image* IMAGE_KETCHUP_MACHINE_SHADOW = nullptr;
Image* IMAGE_MUSTARD_MACHINE_SHADOW = nullptr;
Image* IMAGE_RANCH_MACHINE_SHADOW = nullptr;
Image* IMAGE_COLA_MACHINE_SHADOW = nullptr;
Image* IMAGE_LEMONLIME_MACHINE_SHADOW = nullptr;
Image* IMAGE_ORANGE_MACHINE_SHADOW = nullptr;
Image* IMAGE_CURLYFRY_MACHINE_SHADOW = nullptr;
Image* IMAGE_FRENCHFRY_MACHINE_SHADOW = nullptr;
Image* IMAGE_ONIONRING_MACHINE_SHADOW = nullptr;
Image* IMAGE_CHOCOLATE_MACHINE_SHADOW = nullptr;
Image* IMAGE_STRAWBERRY_MACHINE_SHADOW = nullptr;
Image* IMAGE_ICECREAM_TANK_SHADOW = nullptr;
Image* IMAGE_VANILLA_MACHINE_SHADOW = nullptr;
Image* IMAGE_RECYCLER_SHADOW = nullptr;
Image* IMAGE_TOPPINGSTATION_SHADOW = nullptr;
Image* IMAGE_HOTFUDGE_PLAFORM_SHADOW = nullptr;
Image* IMAGE_SHAKE_PLATFORM_SHADOW = nullptr;
Image* IMAGE_PLATFORM_CHOCOLATE = nullptr;
Image* IMAGE_PLATFORM_COLA = nullptr;
Image* IMAGE_PLATFORM_CURLYFRIES = nullptr;
Image* IMAGE_PLATFORM_FRIES = nullptr;
Image* IMAGE_PLATFORM_HOTFUDGE = nullptr;
Image* IMAGE_PLATFORM_KETCHUP = nullptr;
Image* IMAGE_PLATFORM_LIME = nullptr;
Image* IMAGE_PLATFORM_MUSTARD = nullptr;
Image* IMAGE_PLATFORM_ONIONRING = nullptr;
Image* IMAGE_PLATFORM_ORANGE = nullptr;
Image* IMAGE_PLATFORM_RANCH = nullptr;
Image* IMAGE_PLATFORM_SHAKE = nullptr;
Image* IMAGE_PLATFORM_STRAWBERRY = nullptr;
Image* IMAGE_PLATFORM_VANILLA = nullptr;
Image* IMAGE_PLATFORMLIGHT_CHOCOLATE = nullptr;
Image* IMAGE_PLATFORMLIGHT_COLA = nullptr;
Image* IMAGE_PLATFORMLIGHT_CURLYFRIES = nullptr;
Image* IMAGE_PLATFORMLIGHT_FRIES = nullptr;
Image* IMAGE_PLATFORMLIGHT_HOTFUDGE = nullptr;
Image* IMAGE_PLATFORMLIGHT_KETCHUP = nullptr;
Image* IMAGE_PLATFORMLIGHT_LIME = nullptr;
Image* IMAGE_PLATFORMLIGHT_MUSTARD = nullptr;
Image* IMAGE_PLATFORMLIGHT_ONIONRING = nullptr;
Image* IMAGE_PLATFORMLIGHT_ORANGE = nullptr;
Image* IMAGE_PLATFORMLIGHT_RANCH = nullptr;
Image* IMAGE_PLATFORMLIGHT_SHAKE = nullptr;
Image* IMAGE_PLATFORMLIGHT_STRAWBERRY = nullptr;
Image* IMAGE_PLATFORMLIGHT_VANILLA = nullptr;
Image* IMAGE_DUDIZIZUD_DORMANT = nullptr;
Image* IMAGE_DUDIZIZUD_DARKEYES = nullptr;
Image* IMAGE_DUDIZIZUD_20_BUTTON = nullptr;
Image* IMAGE_DUDIZIZUD_20_LABEL = nullptr;
Image* IMAGE_DUDIZIZUD_METER = nullptr;
Image* IMAGE_DUDIZIZUD_ROTATE = nullptr;
Image* IMAGE_DUDIZIZUD_RISE = nullptr;
Image* IMAGE_DUDIZIZUDBLAST_RISE = nullptr;
Image* IMAGE_DUDIZIZUDBLAST_ROTATE = nullptr;
Image* IMAGE_RECYCLER_ANIM = nullptr;
Image* IMAGE_COLA_ANIM = nullptr;
Image* IMAGE_ORANGE_ANIM = nullptr;
Image* IMAGE_LIME_ANIM = nullptr;
Image* IMAGE_MILK_ANIM = nullptr;
Image* IMAGE_STREAM_VANILLA = nullptr;
Image* IMAGE_STREAM_CHOCOLATE = nullptr;
Image* IMAGE_STREAM_STRAWBERRY = nullptr;
Image* IMAGE_KNOB_VANILLA = nullptr;
Image* IMAGE_KNOB_CHOCOLATE = nullptr;
Image* IMAGE_KNOB_STRAWBERRY = nullptr;
Image* IMAGE_HOTFUDGESTREAM = nullptr;
Image* IMAGE_SHAKEMIXERANIM = nullptr;
Image* IMAGE_STREAM_KETCHUP = nullptr;
Image* IMAGE_STREAM_MUSTARD = nullptr;
Image* IMAGE_STREAM_RANCH = nullptr;
Image* IMAGE_STREAM_SYRUP = nullptr;
Image* IMAGE_STREAM_WHIP = nullptr;
Image* IMAGE_SPLOOGE_KETCHUP = nullptr;
Image* IMAGE_SPLOOGE_MUSTARD = nullptr;
Image* IMAGE_SPLOOGE_RANCH = nullptr;
Image* IMAGE_MELT_VANILLA_LG = nullptr;
Image* IMAGE_MELT_CHOCOLATE_LG = nullptr;
Image* IMAGE_MELT_STRAWBERRY_LG = nullptr;
Image* IMAGE_MELT_VANILLA_SM = nullptr;
Image* IMAGE_MELT_CHOCOLATE_SM = nullptr;
Image* IMAGE_MELT_STRAWBERRY_SM = nullptr;
Image* IMAGE_REZERITRONEYES = nullptr;
Image* IMAGE_FILL_VANILLA_LG = nullptr;
Image* IMAGE_FILL_CHOCOLATE_LG = nullptr;
Image* IMAGE_FILL_STRAWBERRY_LG = nullptr;
Image* IMAGE_FILL_SUNDAE_VANILLA_LG = nullptr;
Image* IMAGE_FILL_SUNDAE_CHOCOLATE_LG = nullptr;
Image* IMAGE_FILL_SUNDAE_STRAWBERRY_LG = nullptr;
Image* IMAGE_FILL_FUDGE_LG = nullptr;
Image* IMAGE_FILL_FRIES_LG = nullptr;
Image* IMAGE_FILL_ONIONRINGS_LG = nullptr;
Image* IMAGE_FILL_FRIES_SM = nullptr;
Image* IMAGE_FILL_ONIONRINGS_SM = nullptr;
Image* IMAGE_FILL_CURLYFRIES_LG = nullptr;
Image* IMAGE_FILL_CURLYFRIES_SM = nullptr;
Image* IMAGE_FILL_VANILLA_SM = nullptr;
Image* IMAGE_FILL_CHOCOLATE_SM = nullptr;
Image* IMAGE_FILL_STRAWBERRY_SM = nullptr;
Image* IMAGE_FILL_SUNDAE_VANILLA_SM = nullptr;
Image* IMAGE_FILL_SUNDAE_CHOCOLATE_SM = nullptr;
Image* IMAGE_FILL_SUNDAE_STRAWBERRY_SM = nullptr;
Image* IMAGE_FILL_FUDGE_SM = nullptr;
Image* IMAGE_FIZZY_COLA = nullptr;
Image* IMAGE_FIZZY_ORANGE = nullptr;
Image* IMAGE_FIZZY_LIME = nullptr;
Image* IMAGE_SPLOOGE_SYRUP = nullptr;
Image* IMAGE_SPLOOGE_WHIP = nullptr;
Image* IMAGE_OATMEAL_POUR = nullptr;
Image* IMAGE_FLAKES_SHAKE = nullptr;
Image* IMAGE_OATMEAL_SHAKE = nullptr;
Image* IMAGE_FRUITYOS_SHAKE = nullptr;
Image* IMAGE_FILL_FUDGE_DONUT = nullptr;
Image* IMAGE_FILL_FUDGE_MUG = nullptr;
Image* IMAGE_BOILINGPOTANIM_BOILFRONT = nullptr;
Image* IMAGE_BOILINGPOTANIM_BOILBACK = nullptr;
Image* IMAGE_BOILINGPOTANIM_BOILSTEAM = nullptr;
Image* IMAGE_BOILINGPOTANIM_BOILFLAME = nullptr;
Image* IMAGE_BOILINGPOTANIM_SIMMERFRONT = nullptr;
Image* IMAGE_BOILINGPOTANIM_SIMMERBACK = nullptr;
Image* IMAGE_BOILINGPOTANIM_SIMMERSTEAM = nullptr;
Image* IMAGE_BOILINGPOTANIM_SIMMERFLAME = nullptr;
Image* IMAGE_OVENANIM_GRILL = nullptr;
Image* IMAGE_CHICKENSOUP_SHAKE = nullptr;
Image* IMAGE_POTATOSOUP_SHAKE = nullptr;
Image* IMAGE_TOMATOSOUP_SHAKE = nullptr;
Image* IMAGE_CHICKENSOUP_POUR = nullptr;
Image* IMAGE_POTATOSOUP_POUR = nullptr;
Image* IMAGE_TOMATOSOUP_POUR = nullptr;
// Id 304. Uppercase letters sort below lowercase ones, so this image binds between
// IMAGE_FOOD_RibSteakRaw (633) and IMAGE_FOOD_SaladBaconBits (615). After IMAGE_FOOD_S, the T
// (0x54) comes before every lowercase second letter, such as a (0x61).
Image* IMAGE_FOOD_STEAM = nullptr;
Image* IMAGE_POWERUP_COOKIE = nullptr;
Image* IMAGE_POWERUP_ALLHAPPY = nullptr;
Image* IMAGE_POWERUP_MONEY = nullptr;
Image* IMAGE_POWERUP_SPEED = nullptr;
Image* IMAGE_POWERUP_CLOSESLOT = nullptr;
Image* IMAGE_POWERUP_HAPPYGAS = nullptr;
Image* IMAGE_CUSTOMER_ALIEN = nullptr;
Image* IMAGE_CUSTOMER_BIZCHICK = nullptr;
Image* IMAGE_CUSTOMER_BIZDUDE = nullptr;
Image* IMAGE_CUSTOMER_CLOWN = nullptr;
Image* IMAGE_CUSTOMER_COWBOY = nullptr;
Image* IMAGE_CUSTOMER_COWGIRL = nullptr;
Image* IMAGE_CUSTOMER_HIPPY = nullptr;
Image* IMAGE_CUSTOMER_MOMANDKID = nullptr;
Image* IMAGE_CUSTOMER_PUNK = nullptr;
Image* IMAGE_CUSTOMER_RED = nullptr;
Image* IMAGE_CUSTOMER_SCHOOLGIRLS = nullptr;
Image* IMAGE_CUSTOMER_SPORTSCHICK = nullptr;
Image* IMAGE_CUSTOMER_SPORTSFAN = nullptr;
Image* IMAGE_CUSTOMER_SUMO = nullptr;
Image* IMAGE_CUSTOMER_SURFER = nullptr;
Image* IMAGE_CUSTOMER_OLDCHAP = nullptr;
Image* IMAGE_CUSTOMER_MIMIC = nullptr;
Image* IMAGE_CUSTOMER_SKATER = nullptr;
Image* IMAGE_CUSTOMER_ANNOYING = nullptr;
Image* IMAGE_CUSTOMER_NINJA = nullptr;
Image* IMAGE_CUSTOMER_DOGBAG = nullptr;
Image* IMAGE_CUSTOMER_ANNOYING2 = nullptr;
Image* IMAGE_CUSTOMER_DOGBAG_DOG = nullptr;
Image* IMAGE_CUSTOMER_ANNOYING_INTRO = nullptr;
// Id 335 and IMAGE_CUSTOMERS_SMALL (336) bind before every IMAGE_CUSTOMER_ image, because S (0x53)
// sorts below the underscore. Among those images, IMAGE_CUSTOMER_ANNOYING (329), ANNOYING2 (332)
// and ANNOYING_INTRO (334) follow ALIEN (311) in that order, a digit sorting before the
// underscore.
Image* IMAGE_CUSTOMERS_MICRO = nullptr;
Image* IMAGE_CUSTOMERS_SMALL = nullptr;
Image* IMAGE_SPEECHBUBBLE_PERFECT = nullptr;
Image* IMAGE_SPEECHBUBBLE_BAD = nullptr;
Image* IMAGE_THOUGHTBUBBLE = nullptr;
Image* IMAGE_SERVICE_1 = nullptr;
Image* IMAGE_SERVICE_2 = nullptr;
Image* IMAGE_SERVICE_3 = nullptr;
Image* IMAGE_SERVICE_4 = nullptr;
Image* IMAGE_SERVICE_5 = nullptr;
Image* IMAGE_PATIENCE_WIDGET = nullptr;
Image* IMAGE_PATIENCE_WIDGET_ANNOY = nullptr;
Image* IMAGE_PATIENCE_BAR = nullptr;
Image* IMAGE_PATIENCE_BAR_NOTCHES = nullptr;
Image* IMAGE_PATIENCE_BAR_BASE = nullptr;
Image* IMAGE_PATIENCE_ICE = nullptr;
Image* IMAGE_PATIENCE_STAR = nullptr;
Image* IMAGE_RED_STAR = nullptr;
// Id 353 is the last image LoadingThread binds, since Y is the highest first letter among its
// image names. The sounds start right after it.
Image* IMAGE_YELLOW_STAR = nullptr;
Image* IMAGE_GREEN_STAR = nullptr;
Image* IMAGE_CHECKMARK = nullptr;
Image* IMAGE_TRAFFIC_CONE = nullptr;
Image* IMAGE_TRAFFIC_CONE_MINI = nullptr;
Image* IMAGE_MODE_BRONZESTAR = nullptr;
Image* IMAGE_MODE_SILVERSTAR = nullptr;
Image* IMAGE_MODE_GOLDSTAR = nullptr;
Image* IMAGE_MM_MENU = nullptr;
Image* IMAGE_MM_FLIP_ON = nullptr;
Image* IMAGE_MM_WICK_ON = nullptr;
Image* IMAGE_MM_TWO_ON = nullptr;
Image* IMAGE_MM_WELCOME = nullptr;
Image* IMAGE_MM_WELCOMEBACK = nullptr;
Image* IMAGE_MM_LOCK = nullptr;
Image* IMAGE_LS_CHROME_BALL = nullptr;
Image* IMAGE_LS_STAR_BIG = nullptr;
Image* IMAGE_LS_STAR_MEDIUM = nullptr;
Image* IMAGE_LS_STAR_SMALL = nullptr;
Image* IMAGE_LS_CHECKMARK = nullptr;
Image* IMAGE_LS_BOX = nullptr;
Image* IMAGE_LS_BOX_CHECKERS = nullptr;
Image* IMAGE_LS_CHARBOX_SMALL = nullptr;
Image* IMAGE_LS_SERVICE_SLOT = nullptr;
Image* IMAGE_LS_NEW_BIG = nullptr;
Image* IMAGE_LS_NEW_SMALL = nullptr;
Image* IMAGE_LS_BADGE_EXPERT = nullptr;
Image* IMAGE_LS_BADGE_PERFECT = nullptr;
Image* IMAGE_LS_CUSTOMERS_ICON = nullptr;
Image* IMAGE_LS_DUDIZIZUD_TIP = nullptr;
Image* IMAGE_LS_TROPHY = nullptr;
Image* IMAGE_LS_CHALLENGE_BRONZE = nullptr;
Image* IMAGE_LS_CHALLENGE_SILVER = nullptr;
Image* IMAGE_LS_CHALLENGE_GOLD = nullptr;
// Id 387 is the first image bound in LoadingThread, in fourteenth place right after the fonts,
// because no other IMAGE_ name of the group sorts before IMAGE_BBP_. Ids 387 to 392 then bind in
// id order: LEFT, MID, RIGHT, WAVE, WAVE_LEFT, WAVE_RIGHT.
Image* IMAGE_BBP_BANNER_LEFT = nullptr;
Image* IMAGE_BBP_BANNER_MID = nullptr;
Image* IMAGE_BBP_BANNER_RIGHT = nullptr;
Image* IMAGE_BBP_BANNER_WAVE = nullptr;
Image* IMAGE_BBP_BANNER_WAVE_LEFT = nullptr;
Image* IMAGE_BBP_BANNER_WAVE_RIGHT = nullptr;
Image* IMAGE_BBP_HEAD = nullptr;
Image* IMAGE_BBP_PROP = nullptr;
// Id 395 binds before IMAGE_BBP_PROP (394), because PL sorts before PR. IMAGE_BBP_HEAD (393) binds
// before both.
Image* IMAGE_BBP_PLANE = nullptr;
Image* IMAGE_PAUSED = nullptr;
Image* IMAGE_GOAL = nullptr;
Image* IMAGE_LEVELUP = nullptr;
Image* IMAGE_EXPERT = nullptr;
Image* IMAGE_PERFECT = nullptr;
Image* IMAGE_PERFECT_TINY = nullptr;
Image* IMAGE_RIGHTMOUSE = nullptr;
Image* IMAGE_RIGHTMOUSE_ON = nullptr;
Image* IMAGE_INTERFACE_NORMAL_LEFT = nullptr;
Image* IMAGE_INTERFACE_NORMAL_RIGHT = nullptr;
Image* IMAGE_INTERFACE_CHALLENGE_LEFT = nullptr;
Image* IMAGE_INTERFACE_CHALLENGE_RIGHT = nullptr;
Image* IMAGE_INTERFACE_RELAX_LEFT = nullptr;
Image* IMAGE_INTERFACE_RELAX_RIGHT = nullptr;
Image* IMAGE_INTERFACE_PROGRESS_BAR = nullptr;
Image* IMAGE_DIALOG_BACK = nullptr;
// Id 412 binds right after IMAGE_DIALOG_BACK. Its variants follow by suffix: _LEFT (415), _RIGHT
// (416), _SMALL (413), _TINY (414). This is not the id order, in which SMALL and TINY are defined
// first.
Image* IMAGE_DIALOG_BUTTON = nullptr;
Image* IMAGE_DIALOG_BUTTON_SMALL = nullptr;
Image* IMAGE_DIALOG_BUTTON_TINY = nullptr;
Image* IMAGE_DIALOG_BUTTON_LEFT = nullptr;
Image* IMAGE_DIALOG_BUTTON_RIGHT = nullptr;
Image* IMAGE_SLIDER_BAR = nullptr;
Image* IMAGE_SLIDER = nullptr;
// Id 419 binds before IMAGE_CHECKERBOX1 (445) and its _OVER form (446), since CHECKB sorts below
// CHECKE. IMAGE_CHECKMARK (355) and IMAGE_CHECKMARK_MINI (431) come after them.
Image* IMAGE_CHECKBOX = nullptr;
Image* IMAGE_RADIOBUTTON = nullptr;
Image* IMAGE_JUKEBUTTON = nullptr;
Image* IMAGE_DIALOG_INNER_WINDOW = nullptr;
Image* IMAGE_ITEM_BUTTON = nullptr;
Image* IMAGE_HAPPY_HEART = nullptr;
Image* IMAGE_SHURIKEN = nullptr;
// Id 426 binds after IMAGE_FLAG_EXPERT (427), and IMAGE_FLAG_SUPER (428) follows it, because ST
// sorts before SU.
Image* IMAGE_FLAG_STORY = nullptr;
Image* IMAGE_FLAG_EXPERT = nullptr;
Image* IMAGE_FLAG_SUPER = nullptr;
Image* IMAGE_SPARKLE = nullptr;
// Id 430 binds right after the BBP images, because BI follows BB. It binds before the boiling pot
// family, because BO follows BI.
Image* IMAGE_BIGSMILEY = nullptr;
Image* IMAGE_CHECKMARK_MINI = nullptr;
Image* IMAGE_DIALOG_ROBO_LEFT = nullptr;
Image* IMAGE_DIALOG_ROBO_RIGHT = nullptr;
Image* IMAGE_DIALOG_SPARKLE = nullptr;
Image* IMAGE_SCROLLBAR_BAR = nullptr;
Image* IMAGE_SCROLLBAR_THUMB = nullptr;
Image* IMAGE_SCROLLBAR_UPARROW = nullptr;
Image* IMAGE_SCROLLBAR_DOWNARROW = nullptr;
Image* IMAGE_SCREENFRAME_LEFT = nullptr;
Image* IMAGE_SCREENFRAME_TOP = nullptr;
Image* IMAGE_SCREENFRAME_RIGHT = nullptr;
Image* IMAGE_SCREENFRAME_BOTTOM = nullptr;
Image* IMAGE_SCREENFRAME_CORNER = nullptr;
Image* IMAGE_SCREENFRAME_MENUCORNER = nullptr;
Image* IMAGE_CHECKERBOX1 = nullptr;
Image* IMAGE_CHECKERBOX1_OVER = nullptr;
Image* IMAGE_SPEEDBOLT = nullptr;
Image* IMAGE_SW_GIANTBUN_TOP = nullptr;
Image* IMAGE_SW_GIANTBUN_BOTTOM = nullptr;
Image* IMAGE_FOOD_BottomBun = nullptr;
Image* IMAGE_FOOD_BeefPatty = nullptr;
Image* IMAGE_FOOD_ChickenPatty = nullptr;
Image* IMAGE_FOOD_Cheese = nullptr;
Image* IMAGE_FOOD_Lettuce = nullptr;
Image* IMAGE_FOOD_Tomato = nullptr;
// Id 456 leads its family. The family binds as IMAGE_FOOD_Bacon (456), IMAGE_FOOD_BaconBits (607),
// its _Potato and _Soup forms (613, 610), then IMAGE_FOOD_Bacon_Plate (531). After Bacon, B (0x42)
// sorts below the underscore (0x5F).
Image* IMAGE_FOOD_Bacon = nullptr;
Image* IMAGE_FOOD_TopBun = nullptr;
Image* IMAGE_FOOD_CheeseMelt = nullptr;
Image* IMAGE_FOOD_TomatoConveyor = nullptr;
Image* IMAGE_FOOD_Onions = nullptr;
Image* IMAGE_FOOD_Olives = nullptr;
Image* IMAGE_FOOD_Croutons = nullptr;
Image* IMAGE_FOOD_SaladCroutons = nullptr;
Image* IMAGE_FOOD_SaladGreenPeppers = nullptr;
Image* IMAGE_FOOD_SaladLettuce = nullptr;
Image* IMAGE_FOOD_SaladMushrooms = nullptr;
Image* IMAGE_FOOD_SaladOlives = nullptr;
Image* IMAGE_FOOD_SaladOnions = nullptr;
Image* IMAGE_FOOD_SaladTomato = nullptr;
Image* IMAGE_FOOD_SnackTray = nullptr;
Image* IMAGE_FOOD_SnackNugget = nullptr;
Image* IMAGE_FOOD_SnackWing = nullptr;
Image* IMAGE_FOOD_SnackCelery = nullptr;
Image* IMAGE_FOOD_SnackCarrot = nullptr;
Image* IMAGE_FOOD_SnackFries = nullptr;
Image* IMAGE_FOOD_SnackOnionRings = nullptr;
Image* IMAGE_FOOD_SnackCurlyFries = nullptr;
Image* IMAGE_FOOD_SnackToy = nullptr;
Image* IMAGE_FOOD_SnackTrayFront = nullptr;
Image* IMAGE_FOOD_SnackDipKetchup = nullptr;
Image* IMAGE_FOOD_SnackDipMustard = nullptr;
Image* IMAGE_FOOD_SnackDipRanch = nullptr;
Image* IMAGE_FOOD_ChickenNugget = nullptr;
Image* IMAGE_FOOD_ChickenWing = nullptr;
Image* IMAGE_FOOD_Celery = nullptr;
Image* IMAGE_FOOD_Carrot = nullptr;
Image* IMAGE_FOOD_SmallDrinkCont = nullptr;
Image* IMAGE_FOOD_LargeDrinkCont = nullptr;
Image* IMAGE_FOOD_SmallSideCont = nullptr;
Image* IMAGE_FOOD_LargeSideCont = nullptr;
Image* IMAGE_FOOD_SmallSundaeCont = nullptr;
Image* IMAGE_FOOD_LargeSundaeCont = nullptr;
Image* IMAGE_FOOD_Treat = nullptr;
Image* IMAGE_FOOD_Menu = nullptr;
Image* IMAGE_FOOD_Shirt = nullptr;
Image* IMAGE_FOOD_DogBiscuit = nullptr;
Image* IMAGE_FOOD_Cherry = nullptr;
Image* IMAGE_FOOD_Sprinkles = nullptr;
Image* IMAGE_FOOD_HotFudge = nullptr;
Image* IMAGE_FOOD_Ketchup = nullptr;
Image* IMAGE_FOOD_Mustard = nullptr;
Image* IMAGE_FOOD_Ranch = nullptr;
Image* IMAGE_FOOD_Glass = nullptr;
Image* IMAGE_FOOD_CoffeeMug = nullptr;
Image* IMAGE_FOOD_Bread = nullptr;
Image* IMAGE_FOOD_BreadSide = nullptr;
Image* IMAGE_FOOD_WaffleRaw = nullptr;
Image* IMAGE_FOOD_WaffleRawSide = nullptr;
Image* IMAGE_FOOD_Pancake = nullptr;
Image* IMAGE_FOOD_EggFried = nullptr;
Image* IMAGE_FOOD_SausageLink = nullptr;
Image* IMAGE_FOOD_SausagePatty = nullptr;
Image* IMAGE_FOOD_HomeFries = nullptr;
Image* IMAGE_FOOD_Butter = nullptr;
Image* IMAGE_FOOD_Butter_Sugar = nullptr;
Image* IMAGE_FOOD_Syrup = nullptr;
Image* IMAGE_FOOD_WhipCream = nullptr;
Image* IMAGE_FOOD_Apples = nullptr;
Image* IMAGE_FOOD_Blueberries = nullptr;
Image* IMAGE_FOOD_Strawberries = nullptr;
Image* IMAGE_FOOD_Sugar = nullptr;
Image* IMAGE_FOOD_Syrup_Pancake = nullptr;
Image* IMAGE_FOOD_Jam = nullptr;
Image* IMAGE_FOOD_Jam_Toast = nullptr;
Image* IMAGE_FOOD_Jam_EnglishMuffin = nullptr;
Image* IMAGE_FOOD_Sugar_Waffle = nullptr;
Image* IMAGE_FOOD_EggFried_Plate = nullptr;
Image* IMAGE_FOOD_EggFried_Sandwich = nullptr;
Image* IMAGE_FOOD_SausagePatty_Plate = nullptr;
Image* IMAGE_FOOD_SausagePatty_Sandwich = nullptr;
Image* IMAGE_FOOD_Bacon_Plate = nullptr;
Image* IMAGE_FOOD_WhipCream_Mug = nullptr;
Image* IMAGE_FOOD_SmallCola = nullptr;
Image* IMAGE_FOOD_LargeCola = nullptr;
Image* IMAGE_FOOD_SmallOrangeSoda = nullptr;
Image* IMAGE_FOOD_LargeOrangeSoda = nullptr;
Image* IMAGE_FOOD_SmallLemonLimeSoda = nullptr;
Image* IMAGE_FOOD_LargeLemonLimeSoda = nullptr;
Image* IMAGE_FOOD_SmallVanillaColaFloat = nullptr;
Image* IMAGE_FOOD_LargeVanillaColaFloat = nullptr;
Image* IMAGE_FOOD_SmallFries = nullptr;
Image* IMAGE_FOOD_LargeFries = nullptr;
Image* IMAGE_FOOD_SmallOnionRings = nullptr;
Image* IMAGE_FOOD_LargeOnionRings = nullptr;
Image* IMAGE_FOOD_SmallCurlyFries = nullptr;
Image* IMAGE_FOOD_LargeCurlyFries = nullptr;
Image* IMAGE_FOOD_SmallVanillaShakePre = nullptr;
Image* IMAGE_FOOD_LargeVanillaShakePre = nullptr;
Image* IMAGE_FOOD_SmallChocolateShakePre = nullptr;
Image* IMAGE_FOOD_LargeChocolateShakePre = nullptr;
Image* IMAGE_FOOD_SmallStrawberryShakePre = nullptr;
Image* IMAGE_FOOD_LargeStrawberryShakePre = nullptr;
Image* IMAGE_FOOD_SmallVanillaShake = nullptr;
Image* IMAGE_FOOD_LargeVanillaShake = nullptr;
Image* IMAGE_FOOD_SmallChocolateShake = nullptr;
Image* IMAGE_FOOD_LargeChocolateShake = nullptr;
Image* IMAGE_FOOD_SmallStrawberryShake = nullptr;
Image* IMAGE_FOOD_LargeStrawberryShake = nullptr;
Image* IMAGE_FOOD_SmallVanillaSundae = nullptr;
Image* IMAGE_FOOD_LargeVanillaSundae = nullptr;
Image* IMAGE_FOOD_SmallChocolateSundae = nullptr;
Image* IMAGE_FOOD_LargeChocolateSundae = nullptr;
Image* IMAGE_FOOD_SmallStrawberrySundae = nullptr;
Image* IMAGE_FOOD_LargeStrawberrySundae = nullptr;
Image* IMAGE_FOOD_MilkBowl = nullptr;
Image* IMAGE_FOOD_FlakesBowl = nullptr;
Image* IMAGE_FOOD_FruityOsBowl = nullptr;
Image* IMAGE_FOOD_OatmealBowl = nullptr;
Image* IMAGE_FOOD_FlakesMilkBowl = nullptr;
Image* IMAGE_FOOD_FruityOsMilkBowl = nullptr;
Image* IMAGE_FOOD_OatmealMilkBowl = nullptr;
Image* IMAGE_FOOD_Coffee = nullptr;
Image* IMAGE_FOOD_MilkMug = nullptr;
Image* IMAGE_FOOD_FudgeMug = nullptr;
Image* IMAGE_FOOD_HotChocolate = nullptr;
Image* IMAGE_FOOD_MilkGlass = nullptr;
Image* IMAGE_FOOD_OJ = nullptr;
Image* IMAGE_FOOD_Toast = nullptr;
Image* IMAGE_FOOD_ToastSide = nullptr;
Image* IMAGE_FOOD_Waffle = nullptr;
Image* IMAGE_FOOD_WaffleSide = nullptr;
Image* IMAGE_FOOD_HashbrownRaw = nullptr;
Image* IMAGE_FOOD_HashbrownRawSide = nullptr;
Image* IMAGE_FOOD_Hashbrown = nullptr;
Image* IMAGE_FOOD_HashbrownSide = nullptr;
Image* IMAGE_FOOD_EnglishMuffinRaw = nullptr;
Image* IMAGE_FOOD_EnglishMuffinRawSide = nullptr;
Image* IMAGE_FOOD_EnglishMuffin = nullptr;
Image* IMAGE_FOOD_EnglishMuffinSide = nullptr;
Image* IMAGE_FOOD_EnglishMuffinBottomRaw = nullptr;
Image* IMAGE_FOOD_EnglishMuffinTopRaw = nullptr;
Image* IMAGE_FOOD_EnglishMuffinBottom = nullptr;
Image* IMAGE_FOOD_EnglishMuffinTop = nullptr;
Image* IMAGE_FOOD_Donut = nullptr;
Image* IMAGE_FOOD_DonutSugar = nullptr;
Image* IMAGE_FOOD_DonutJam = nullptr;
Image* IMAGE_FOOD_DonutSugarJam = nullptr;
Image* IMAGE_FOOD_DonutFudge = nullptr;
Image* IMAGE_FOOD_DonutSprinkles = nullptr;
Image* IMAGE_FOOD_DonutCheese = nullptr;
Image* IMAGE_FOOD_SplitTopRoll = nullptr;
Image* IMAGE_FOOD_Cornbread = nullptr;
Image* IMAGE_FOOD_Kaiserroll = nullptr;
Image* IMAGE_FOOD_Phouseroll = nullptr;
Image* IMAGE_FOOD_TomatoSauce = nullptr;
Image* IMAGE_FOOD_DinnerCheese = nullptr;
Image* IMAGE_FOOD_BaconBits = nullptr;
Image* IMAGE_FOOD_GreenOnions = nullptr;
Image* IMAGE_FOOD_ShreddedCheese_Soup = nullptr;
Image* IMAGE_FOOD_BaconBits_Soup = nullptr;
Image* IMAGE_FOOD_GreenOnions_Soup = nullptr;
Image* IMAGE_FOOD_ShreddedCheese_Potato = nullptr;
Image* IMAGE_FOOD_BaconBits_Potato = nullptr;
Image* IMAGE_FOOD_GreenOnions_Potato = nullptr;
Image* IMAGE_FOOD_SaladBaconBits = nullptr;
Image* IMAGE_FOOD_SaladCheese = nullptr;
Image* IMAGE_FOOD_SaladGreenOnions = nullptr;
Image* IMAGE_FOOD_CarrotsRaw = nullptr;
Image* IMAGE_FOOD_CarrotsBoiled = nullptr;
Image* IMAGE_FOOD_PeasRaw = nullptr;
Image* IMAGE_FOOD_PeasBoiled = nullptr;
Image* IMAGE_FOOD_CarrotsPeas = nullptr;
Image* IMAGE_FOOD_CarrotsPeas_Raw = nullptr;
Image* IMAGE_FOOD_PotatoRaw = nullptr;
Image* IMAGE_FOOD_PotatoBaked = nullptr;
Image* IMAGE_FOOD_PotatoMashed = nullptr;
Image* IMAGE_FOOD_PastaRaw = nullptr;
Image* IMAGE_FOOD_PastaBoiled = nullptr;
Image* IMAGE_FOOD_ChickenRaw = nullptr;
Image* IMAGE_FOOD_ChickenGrilled = nullptr;
Image* IMAGE_FOOD_HamRaw = nullptr;
Image* IMAGE_FOOD_HamGrilled = nullptr;
Image* IMAGE_FOOD_RibSteakRaw = nullptr;
Image* IMAGE_FOOD_RibSteakGrilled = nullptr;
Image* IMAGE_FOOD_SalmonRaw = nullptr;
Image* IMAGE_FOOD_SalmonGrilled = nullptr;
Image* IMAGE_FOOD_SteakRaw = nullptr;
Image* IMAGE_FOOD_SteakGrilled = nullptr;
Image* IMAGE_FOOD_ChickenStrip = nullptr;
Image* IMAGE_FOOD_Parsley = nullptr;
Image* IMAGE_FOOD_CornCob = nullptr;
Image* IMAGE_FOOD_Lasagna = nullptr;
Image* IMAGE_FOOD_Meatloaf = nullptr;
Image* IMAGE_FOOD_SteakFries = nullptr;
Image* IMAGE_FOOD_Shrimp = nullptr;
Image* IMAGE_FOOD_Shrimp2 = nullptr;
Image* IMAGE_FOOD_Shrimp3 = nullptr;
Image* IMAGE_FOOD_Shrimp4 = nullptr;
Image* IMAGE_FOOD_Shrimp5 = nullptr;
Image* IMAGE_FOOD_PizzaDough = nullptr;
Image* IMAGE_FOOD_GreenPeppers = nullptr;
Image* IMAGE_FOOD_Mushrooms = nullptr;
Image* IMAGE_FOOD_Pepperoni = nullptr;
Image* IMAGE_FOOD_PlateSide = nullptr;
// Id 655 is the first IMAGE_FOOD_ image to bind. IMAGE_FOOD_Apples (518) follows it, because after
// Apple, P (0x50) sorts below s (0x73).
Image* IMAGE_FOOD_ApplePie = nullptr;
Image* IMAGE_FOOD_CarrotCake = nullptr;
Image* IMAGE_FOOD_CheeseCake = nullptr;
Image* IMAGE_FOOD_CherryPie = nullptr;
Image* IMAGE_FOOD_ChocolateCake = nullptr;
Image* IMAGE_FOOD_StrawberryCake = nullptr;
Image* IMAGE_FOOD_Bowl = nullptr;
Image* IMAGE_FOOD_ChickenSoup = nullptr;
Image* IMAGE_FOOD_PotatoSoup = nullptr;
Image* IMAGE_FOOD_TomatoSoup = nullptr;
Image* IMAGE_FOOD_Gravy = nullptr;
Image* IMAGE_FOOD_Gravy_Chicken = nullptr;
Image* IMAGE_FOOD_Gravy_Ham = nullptr;
Image* IMAGE_FOOD_Gravy_MashedPotatos = nullptr;
Image* IMAGE_FOOD_Gravy_RibSteak = nullptr;
Image* IMAGE_FOOD_Gravy_Steak = nullptr;
Image* IMAGE_FOOD_Sprinkles_SM = nullptr;
Image* IMAGE_FOOD_Sprinkles_Fudge_SM = nullptr;
Image* IMAGE_FOOD_Sprinkles_LG = nullptr;
Image* IMAGE_FOOD_Sprinkles_Fudge_LG = nullptr;
Image* IMAGE_FOOD_HotFudge_SM = nullptr;
Image* IMAGE_FOOD_PlateEntreeBig = nullptr;
Image* IMAGE_FOOD_PlateEntreeConveyor = nullptr;
Image* IMAGE_FOOD_PlateEntreeSmall = nullptr;
Image* IMAGE_FOOD_MacNCheese = nullptr;
Image* IMAGE_FOOD_PastaTomatoSauce = nullptr;
Image* IMAGE_FOOD_PastaDinnerPlate = nullptr;
Image* IMAGE_FOOD_PizzaDoughConveyor = nullptr;
Image* IMAGE_FOOD_PizzaCheese = nullptr;
Image* IMAGE_FOOD_PizzaTomatoSauce = nullptr;
Image* IMAGE_FOOD_CheesePizza = nullptr;
Image* IMAGE_FOOD_PizzaGreenPeppersC = nullptr;
Image* IMAGE_FOOD_PizzaGreenPeppersUC = nullptr;
Image* IMAGE_FOOD_PizzaMushroomsC = nullptr;
Image* IMAGE_FOOD_PizzaMushroomsUC = nullptr;
Image* IMAGE_FOOD_PizzaOlivesC = nullptr;
Image* IMAGE_FOOD_PizzaOlivesUC = nullptr;
Image* IMAGE_FOOD_PizzaPepperoniC = nullptr;
Image* IMAGE_FOOD_PizzaPepperoniUC = nullptr;
Image* IMAGE_INDIVIDUAL_FRIES = nullptr;
Image* IMAGE_INDIVIDUAL_ONIONRINGS = nullptr;
Image* IMAGE_INDIVIDUAL_CURLYFRIES = nullptr;
Image* IMAGE_SIDE_OIL = nullptr;
Image* IMAGE_CONT_DRINKFRONT_LG = nullptr;
Image* IMAGE_CONT_DRINKFRONT_SM = nullptr;
Image* IMAGE_CONT_SUNDAEFRONT_LG = nullptr;
Image* IMAGE_CONT_SUNDAEFRONT_SM = nullptr;
Image* IMAGE_CONT_SIDESFRONT_LG = nullptr;
Image* IMAGE_CONT_SIDESFRONT_SM = nullptr;
Image* IMAGE_GLASS_FRONT = nullptr;
Image* IMAGE_GLASS_BACK = nullptr;
Image* IMAGE_FLAKESBOWL_FRONT = nullptr;
Image* IMAGE_FRUITYOSBOWL_FRONT = nullptr;
Image* IMAGE_OATMEALBOWL_FRONT = nullptr;
Image* IMAGE_OJ_TUBE = nullptr;
Image* IMAGE_MILK_TUBE = nullptr;
Image* IMAGE_OJ_TUBE_TOP = nullptr;
Image* IMAGE_MILK_TUBE_TOP = nullptr;
Image* IMAGE_COFFEE_TUBE_TOP = nullptr;
Image* IMAGE_HOTCHOCOLATE_TOP = nullptr;
Image* IMAGE_HOTCHOCOLATE_TOP_FRONT = nullptr;
Image* IMAGE_MILKMUG_TOP = nullptr;
Image* IMAGE_MILKMUG_TOP_FRONT = nullptr;
Image* IMAGE_MILKBOWL_TOP = nullptr;
Image* IMAGE_MILKBOWL_TOP_FRONT = nullptr;
Image* IMAGE_FLAKES_MILK_RING = nullptr;
Image* IMAGE_FRUITYOS_MILK_RING = nullptr;
Image* IMAGE_OATMEAL_MILK_RING = nullptr;
Image* IMAGE_OATMEAL_TOP = nullptr;
// Id 724 binds after IMAGE_CEREAL_FLAKES_FILL (727), F before S. The FRUITYOS pair follows as 726,
// then 725.
Image* IMAGE_CEREAL_FLAKES_SINGLE = nullptr;
Image* IMAGE_CEREAL_FRUITYOS_SINGLE = nullptr;
Image* IMAGE_CEREAL_FRUITYOS_FILL = nullptr;
Image* IMAGE_CEREAL_FLAKES_FILL = nullptr;
// Id 728 binds before IMAGE_COFFEE_MACHINE (122), IMAGE_COFFEE_NOZZLE (133) and
// IMAGE_COFFEE_TUBE_TOP (713). Where the names part after COFFEE, M (0x4D) sorts below the
// underscore.
Image* IMAGE_COFFEEMUG_FRONT = nullptr;
// Id 729 is defined near the end of the group but binds early, straight after the boiling pot
// family, because BOW follows BOI. IMAGE_BOWL_FRONT (730) comes next, then the cage images.
Image* IMAGE_BOWL_BACK = nullptr;
Image* IMAGE_BOWL_FRONT = nullptr;
Image* IMAGE_CHICKENSOUP_TOP = nullptr;
Image* IMAGE_POTATOSOUP_TOP = nullptr;
Image* IMAGE_TOMATOSOUP_TOP = nullptr;
// Id 734. The ten container images bind as DRINKBACK, DRINKFRONT, SIDESFRONT, SUNDAEBACK,
// SUNDAEFRONT, each LG then SM: 734, 735, 698, 699, 702, 703, 736, 737, 700, 701. Two separately
// defined runs of ids interleave here.
Image* IMAGE_CONT_DRINKBACK_LG = nullptr;
Image* IMAGE_CONT_DRINKBACK_SM = nullptr;
Image* IMAGE_CONT_SUNDAEBACK_LG = nullptr;
Image* IMAGE_CONT_SUNDAEBACK_SM = nullptr;
Image* IMAGE_SODAMID_COLA_LG = nullptr;
Image* IMAGE_SODAMID_COLA_SM = nullptr;
Image* IMAGE_SODAMID_ORANGE_LG = nullptr;
Image* IMAGE_SODAMID_ORANGE_SM = nullptr;
Image* IMAGE_SODAMID_LEMONLIME_LG = nullptr;
Image* IMAGE_SODAMID_LEMONLIME_SM = nullptr;
Image* IMAGE_SHAKEMID_VANILLA_LG = nullptr;
Image* IMAGE_SHAKEMID_VANILLA_SM = nullptr;
Image* IMAGE_SHAKEMID_CHOCOLATE_LG = nullptr;
Image* IMAGE_SHAKEMID_CHOCOLATE_SM = nullptr;
Image* IMAGE_SHAKEMID_STRAWBERRY_LG = nullptr;
Image* IMAGE_SHAKEMID_STRAWBERRY_SM = nullptr;
Image* IMAGE_FLOATMID_COLA_LG = nullptr;
// Id 751 is the last id of LoadingThread; the next group starts at 752.
Image* IMAGE_FLOATMID_COLA_SM = nullptr;
// Ids 752 to 761 form group 3, Help, ten page images. This first page also binds first.
Image* IMAGE_HELP_PAGE1 = nullptr;
Image* IMAGE_HELP_PAGE2 = nullptr;
Image* IMAGE_HELP_PAGE3 = nullptr;
Image* IMAGE_HELP_PAGE4 = nullptr;
Image* IMAGE_HELP_PAGE5 = nullptr;
Image* IMAGE_HELP_PAGE6 = nullptr;
Image* IMAGE_HELP_PAGE7 = nullptr;
Image* IMAGE_HELP_PAGE8 = nullptr;
Image* IMAGE_HELP_PAGE9 = nullptr;
// Id 761 binds second in Help, right after IMAGE_HELP_PAGE1, so it is bound even when the walk
// stops at IMAGE_HELP_PAGE2.
Image* IMAGE_HELP_PAGE10 = nullptr;
// Ids 762 to 772 form group 4, Mode. This background binds first.
Image* IMAGE_MODE_BACKGROUND = nullptr;
Image* IMAGE_MODE_CHECKER_SEPARATOR = nullptr;
// Id 764 binds last of the eleven Mode globals, since S is the highest letter after IMAGE_MODE_. A
// missing Mode image anywhere therefore leaves this one unchanged.
Image* IMAGE_MODE_SERVED_ICON_BIG = nullptr;
Image* IMAGE_MODE_LOCK = nullptr;
Image* IMAGE_MODE_CHALLENGE = nullptr;
Image* IMAGE_MODE_RELAX = nullptr;
Image* IMAGE_MODE_CHALLENGE_ON = nullptr;
// Id 769 binds third, before IMAGE_MODE_CHALLENGE_ON (768). Both names continue
// IMAGE_MODE_CHALLENGE, and at that point M (0x4D) sorts below the underscore (0x5F).
Image* IMAGE_MODE_CHALLENGEMODE_ON = nullptr;
Image* IMAGE_MODE_RELAX_ON = nullptr;
Image* IMAGE_MODE_RELAXMODE_ON = nullptr;
// Id 772 binds tenth. The RELAX names go IMAGE_MODE_RELAX (767), RELAXMODE_ON (771), RELAX_ON
// (770), then this one, because O sorts before P.
Image* IMAGE_MODE_RELAX_PANEL = nullptr;
// Ids 773 to 794 form group 5, Fame, 22 images. This background binds first.
Image* IMAGE_FAME_BACKGROUND = nullptr;
Image* IMAGE_FAME_SIGN_HALL = nullptr;
Image* IMAGE_FAME_SIGN_OF = nullptr;
Image* IMAGE_FAME_SIGN_FAME = nullptr;
Image* IMAGE_FAME_TAB_BACK = nullptr;
Image* IMAGE_FAME_TAB_FRONT1 = nullptr;
Image* IMAGE_FAME_TAB_FRONT2 = nullptr;
Image* IMAGE_FAME_TAB_FRONT3 = nullptr;
Image* IMAGE_FAME_TAB_FRONT4 = nullptr;
Image* IMAGE_FAME_TROPHY1_CUTOUT = nullptr;
Image* IMAGE_FAME_TROPHY2_CUTOUT = nullptr;
Image* IMAGE_FAME_TROPHY3_CUTOUT = nullptr;
Image* IMAGE_FAME_TROPHY4_CUTOUT = nullptr;
Image* IMAGE_FAME_TROPHY5_CUTOUT = nullptr;
Image* IMAGE_FAME_TROPHY6_CUTOUT = nullptr;
Image* IMAGE_FAME_TROPHY7_CUTOUT = nullptr;
// Id 789 binds thirteenth, ahead of IMAGE_FAME_TROPHY1_CUTOUT (782), because TROPHI sorts before
// TROPHY. The seven cutouts follow, then the border and starburst images (790, 791).
Image* IMAGE_FAME_TROPHIES_BORDER_INCOMPLETE = nullptr;
Image* IMAGE_FAME_TROPHY_BORDER_COMPLETE = nullptr;
Image* IMAGE_FAME_TROPHY_STARBURST = nullptr;
// Id 792 binds second and IMAGE_FAME_GOLD (794) third, right after the background.
// IMAGE_FAME_SILVER (793) waits until after the three sign images, because SIG sorts before SIL.
Image* IMAGE_FAME_BRONZE = nullptr;
Image* IMAGE_FAME_SILVER = nullptr;
Image* IMAGE_FAME_GOLD = nullptr;
// Ids 795 to 801 form group 6, Story. This bubble binds third, after the two clock images.
Image* IMAGE_STORY_SPEECHBUBBLE = nullptr;
Image* IMAGE_STORY_SPEECHBUBBLE_POINTER_DOWN = nullptr;
Image* IMAGE_STORY_SPEECHBUBBLE_POINTER_LEFT = nullptr;
Image* IMAGE_STORY_SPEECHBUBBLE_POINTER_RIGHT = nullptr;
Image* IMAGE_STORY_SPEECHBUBBLE_POINTER_UP = nullptr;
// Id 800 binds first in Story, because C sorts before S. IMAGE_STORY_CLOCK_MINUTE (801) binds
// second.
Image* IMAGE_STORY_CLOCK_HOUR = nullptr;
Image* IMAGE_STORY_CLOCK_MINUTE = nullptr;
// Ids 802 to 812 form group 7, StoryEnd. This background binds seventh, after the six ALIEN_
// images.
Image* IMAGE_STORYEND_BACKGROUND = nullptr;
Image* IMAGE_STORYEND_SAUCERWINDOW = nullptr;
Image* IMAGE_STORYEND_SPACE = nullptr;
// Id 805 is the first StoryEnd global to bind. Ids 805 to 810 bind in id order: CENTER, LEFT,
// RIGHT, each as EYES then MOUTH.
Image* IMAGE_STORYEND_ALIEN_CENTER_EYES = nullptr;
Image* IMAGE_STORYEND_ALIEN_CENTER_MOUTH = nullptr;
Image* IMAGE_STORYEND_ALIEN_LEFT_EYES = nullptr;
Image* IMAGE_STORYEND_ALIEN_LEFT_MOUTH = nullptr;
Image* IMAGE_STORYEND_ALIEN_RIGHT_EYES = nullptr;
Image* IMAGE_STORYEND_ALIEN_RIGHT_MOUTH = nullptr;
Image* IMAGE_STORYEND_CREDIT_ALIENS = nullptr;
// Id 812 binds ninth, right after its prefix IMAGE_STORYEND_CREDIT_ALIENS (811).
// IMAGE_STORYEND_SAUCERWINDOW (803) and IMAGE_STORYEND_SPACE (804) close the order.
Image* IMAGE_STORYEND_CREDIT_ALIENS_2 = nullptr;
// Ids 813 to 840 form group 8, Trophy. The seven IMAGE_TROPHY_TROPHY images, 813 to 819, take the
// last seven of its 28 places. A missing badge or decoration image therefore leaves all seven
// unbound.
Image* IMAGE_TROPHY_TROPHY1 = nullptr;
Image* IMAGE_TROPHY_TROPHY2 = nullptr;
Image* IMAGE_TROPHY_TROPHY3 = nullptr;
Image* IMAGE_TROPHY_TROPHY4 = nullptr;
Image* IMAGE_TROPHY_TROPHY5 = nullptr;
Image* IMAGE_TROPHY_TROPHY6 = nullptr;
Image* IMAGE_TROPHY_TROPHY7 = nullptr;
// Id 820 is the first Trophy global to bind.
Image* IMAGE_TROPHY_BADGE1 = nullptr;
Image* IMAGE_TROPHY_BADGE2 = nullptr;
Image* IMAGE_TROPHY_BADGE3 = nullptr;
Image* IMAGE_TROPHY_BADGE4 = nullptr;
Image* IMAGE_TROPHY_BADGE5 = nullptr;
Image* IMAGE_TROPHY_BADGE6 = nullptr;
Image* IMAGE_TROPHY_BADGE7 = nullptr;
Image* IMAGE_TROPHY_BADGE8 = nullptr;
Image* IMAGE_TROPHY_BADGE9 = nullptr;
// Id 829 binds second, directly after IMAGE_TROPHY_BADGE1, its prefix. Badges 2 to 9 follow in id
// order.
Image* IMAGE_TROPHY_BADGE10 = nullptr;
Image* IMAGE_TROPHY_BIGRIBBON = nullptr;
Image* IMAGE_TROPHY_BIGSTAR = nullptr;
Image* IMAGE_TROPHY_BIRDWINGS = nullptr;
Image* IMAGE_TROPHY_BIRDWINGSWIDE = nullptr;
Image* IMAGE_TROPHY_BUTTERFLYWINGS = nullptr;
Image* IMAGE_TROPHY_CROWN = nullptr;
Image* IMAGE_TROPHY_HORSESHOE = nullptr;
Image* IMAGE_TROPHY_LAUREL = nullptr;
Image* IMAGE_TROPHY_RIBBON = nullptr;
Image* IMAGE_TROPHY_RING = nullptr;
Image* IMAGE_TROPHY_THREESTARS = nullptr;
// Ids 841 to 905 form group 9, Map, 65 images. This one binds second, after
// IMAGE_MAP_BACKGROUND_BOTTOM (842), because B sorts before T.
Image* IMAGE_MAP_BACKGROUND_TOP = nullptr;
Image* IMAGE_MAP_BACKGROUND_BOTTOM = nullptr;
// Id 843 binds first of its family, then IMAGE_MAP_PIP_BIG (846), PIP_EXPERT (844), PIP_EXPERT_BIG
// (847), PIP_PERFECT (845) and PIP_PERFECT_BIG (848). Each short name precedes its _BIG form, and
// BIG precedes EXPERT and PERFECT.
Image* IMAGE_MAP_PIP = nullptr;
Image* IMAGE_MAP_PIP_EXPERT = nullptr;
Image* IMAGE_MAP_PIP_PERFECT = nullptr;
Image* IMAGE_MAP_PIP_BIG = nullptr;
Image* IMAGE_MAP_PIP_EXPERT_BIG = nullptr;
Image* IMAGE_MAP_PIP_PERFECT_BIG = nullptr;
Image* IMAGE_MAP_STAR = nullptr;
Image* IMAGE_MAP_SEPARATOR = nullptr;
Image* IMAGE_MAP_SUNBEAM = nullptr;
Image* IMAGE_MAP_MOUNTAINS = nullptr;
Image* IMAGE_MAP_CLOUD_FOREGROUND1 = nullptr;
Image* IMAGE_MAP_CLOUD_FOREGROUND2 = nullptr;
Image* IMAGE_MAP_CLOUD_FOREGROUND3 = nullptr;
Image* IMAGE_MAP_CLOUD_FOREGROUND4 = nullptr;
Image* IMAGE_MAP_CLOUD_FOREGROUND5 = nullptr;
Image* IMAGE_MAP_CLOUD_BACKGROUND1 = nullptr;
Image* IMAGE_MAP_CLOUD_BACKGROUND2 = nullptr;
Image* IMAGE_MAP_CLOUD_BACKGROUND3 = nullptr;
Image* IMAGE_MAP_CLOUD_BACKGROUND4 = nullptr;
Image* IMAGE_MAP_CLOUD_BACKGROUND5 = nullptr;
// Id 863 leads its family, followed by _2 (864), _FLIP (865), _LIGHT (867) and _WICK (866). The
// digit 2 (0x32) sorts below any letter, and L before W swaps the last two ids.
Image* IMAGE_MAP_BILLBOARD = nullptr;
Image* IMAGE_MAP_BILLBOARD_2 = nullptr;
Image* IMAGE_MAP_BILLBOARD_FLIP = nullptr;
Image* IMAGE_MAP_BILLBOARD_WICK = nullptr;
Image* IMAGE_MAP_BILLBOARD_LIGHT = nullptr;
// Id 868 binds before IMAGE_MAP_DINER_FLIP (869), then IMAGE_MAP_DINER_SHINY (871) and
// IMAGE_MAP_DINER_WICK (870). IMAGE_MAP_DIALOG (905) binds before all four, because DIA sorts
// before DIN.
Image* IMAGE_MAP_DINER_2 = nullptr;
Image* IMAGE_MAP_DINER_FLIP = nullptr;
Image* IMAGE_MAP_DINER_WICK = nullptr;
Image* IMAGE_MAP_DINER_SHINY = nullptr;
Image* IMAGE_MAP_BOARDWALK_DINGY = nullptr;
Image* IMAGE_MAP_BOARDWALK_SHINY = nullptr;
Image* IMAGE_MAP_SALOON_DINGY = nullptr;
Image* IMAGE_MAP_SALOON_SHINY = nullptr;
Image* IMAGE_MAP_CITY_DINGY = nullptr;
Image* IMAGE_MAP_CITY_SHINY = nullptr;
Image* IMAGE_MAP_CIRCUS_DINGY = nullptr;
Image* IMAGE_MAP_CIRCUS_SHINY = nullptr;
Image* IMAGE_MAP_SPORTSBAR_DINGY = nullptr;
Image* IMAGE_MAP_SPORTSBAR_SHINY = nullptr;
Image* IMAGE_MAP_BEACHHUT_DINGY = nullptr;
Image* IMAGE_MAP_BEACHHUT_SHINY = nullptr;
Image* IMAGE_MAP_PAGODA_DINGY = nullptr;
Image* IMAGE_MAP_PAGODA_SHINY = nullptr;
Image* IMAGE_MAP_BALLOON_GREEN = nullptr;
Image* IMAGE_MAP_BALLOON_PURPLE = nullptr;
Image* IMAGE_MAP_BALLOON_RED = nullptr;
Image* IMAGE_MAP_BALLOON_YELLOW = nullptr;
Image* IMAGE_MAP_FLAG_WHITE = nullptr;
Image* IMAGE_MAP_FLAG_ORANGE = nullptr;
Image* IMAGE_MAP_FISH = nullptr;
Image* IMAGE_MAP_TIKI_FLAME = nullptr;
Image* IMAGE_MAP_TIKI_PALM = nullptr;
Image* IMAGE_MAP_CITY_LIGHTS = nullptr;
Image* IMAGE_MAP_CIRCUS_BALL = nullptr;
Image* IMAGE_MAP_BOAT = nullptr;
Image* IMAGE_MAP_LANTERN_BIG = nullptr;
Image* IMAGE_MAP_LANTERN_MEDIUM = nullptr;
Image* IMAGE_MAP_LANTERN_SMALL = nullptr;
Image* IMAGE_MAP_WAVE2 = nullptr;
Image* IMAGE_MAP_TUMBLEWEED = nullptr;
Image* IMAGE_MAP_TUMBLEWEED_SHADOW = nullptr;
Image* IMAGE_MAP_DUST = nullptr;
// Id 905 is the last id of Map; the next group starts at 906.
Image* IMAGE_MAP_DIALOG = nullptr;
// Ids 906 to 911 form group 10, LSBack. Its binding order is the same as its id order.
Image* IMAGE_LS_BACKGROUND1A = nullptr;
Image* IMAGE_LS_BACKGROUND1B = nullptr;
Image* IMAGE_LS_BACKGROUND2A = nullptr;
Image* IMAGE_LS_BACKGROUND2B = nullptr;
Image* IMAGE_LS_BACKGROUND3A = nullptr;
Image* IMAGE_LS_BACKGROUND3B = nullptr;
// Ids 912 to 916 form group 11, Localization. This font binds first, and it is the only font
// outside the Init and LoadingThread groups.
Font* FONT_LABEL_SMALL = nullptr;
Image* IMAGE_GREEN_RIBBON_NOTEXT = nullptr;
Image* IMAGE_RED_RIBBON_NOTEXT = nullptr;
// Id 915 binds second in Localization, ahead of the GREEN and RED ribbons (913, 914), because B
// sorts before G and R.
Image* IMAGE_BLUE_RIBBON_NOTEXT = nullptr;
// Id 916 is the highest id and the last Localization global to bind. GetIdByVariable lets the
// later id win when two globals share a key. So a value this global shares with another, such as
// null before any binding, maps to 916.
Image* IMAGE_RIBBON_STAR = nullptr;

// The address of every global by id, index for index with the definitions above. A slot's real
// type is Font**, Image** or int*, as gResourceEntries gives for that id, and KeyOfGlobal casts on
// exactly that basis. The array is const but the globals it points at are not, so reading through
// a slot gives whatever the global holds now. This list, the definitions and gResourceEntries must
// share one order, or an id would name one global here and another there.
void* const gResources[kNumResources] = {
    &FONT_TITLE_NOOUTLINE,
    &FONT_TITLE,
    &IMAGE_CURSOR_DRAGGING,
    &IMAGE_CURSOR_HAND,
    &IMAGE_CURSOR_POINTER,
    &IMAGE_CURSOR_TEXT,
    &IMAGE_SIMPLEBUBBLES,
    &IMAGE_BLANKIMAGE,
    &IMAGE_MM_BACKGROUND,
    &IMAGE_LOADING_LOADINGBAR,
    &IMAGE_LOADING_LOADINGBAR_FILL,
    &SOUND_BUTTON_CLICK,
    &SOUND_RIGHTCLICK_COMPLETE,
    &IMAGE_LOADING_ZEPTU_ZEPTU,
    &IMAGE_LOADING_ZEPTU_GAMES,
    &IMAGE_LOADING_ZEPTU_PERSON,
    &SOUND_ZEPTU_BOING,
    &FONT_MEDIUM,
    &FONT_MEDIUM_PLUS,
    &FONT_LABEL,
    &FONT_SMALL_PLUS,
    &FONT_SMALL,
    &FONT_TINY,
    &FONT_NANO,
    &FONT_TITLE_MEDIUM2,
    &FONT_MAINMENU_BUTTON,
    &FONT_MAINMENU_BUTTON_SMALL,
    &FONT_TITLE_MEDIUM,
    &FONT_MEDIUM_OUTLINE,
    &FONT_MEDIUM_OUTLINE2,
    &SOUND_RECYCLE_SLURP,
    &SOUND_ZAPPY1,
    &SOUND_ZAPPY2,
    &SOUND_ZAPPY3,
    &SOUND_ZAPPY4,
    &SOUND_ZAPPY5,
    &SOUND_SODA_FILL,
    &SOUND_SODA_FILL_DONE,
    &SOUND_DRINK_FILL,
    &SOUND_DRINK_FILL_DONE,
    &SOUND_SIDE_FILL,
    &SOUND_SIDE_FILL_DONE,
    &SOUND_ICECREAM_FILL,
    &SOUND_ICECREAM_FILL_DONE,
    &SOUND_MILKSHAKE,
    &SOUND_MILKSHAKE_DONE,
    &SOUND_FUDGE_FILL,
    &SOUND_FUDGE_FILL_DONE,
    &SOUND_CONDIMENT_FILL,
    &SOUND_CONDIMENT_FILL_DONE,
    &SOUND_ITEM_DELIVERED,
    &SOUND_CUSTOMER_FINISHED_MID,
    &SOUND_CUSTOMER_FINISHED_LOW,
    &SOUND_CUSTOMER_FINISHED_HIGH,
    &SOUND_CONVEYOR,
    &SOUND_NEW_CUSTOMER,
    &SOUND_ERROR,
    &SOUND_EAT_COOKIE,
    &SOUND_CUSTOMER_ANGRY,
    &SOUND_DUDIZIZUD_ACTIVATED,
    &SOUND_DUDIZIZUD_BEEP,
    &SOUND_DUDIZIZUD_BEEP2,
    &SOUND_DUDIZIZUD_BEEP3,
    &SOUND_DUDIZIZUD_FLY_CD1,
    &SOUND_DUDIZIZUD_FLY_CD2,
    &SOUND_DUDIZIZUD_FLY_CD3,
    &SOUND_DUDIZIZUD_FLY_CD4,
    &SOUND_CUSTOMER_LOST,
    &SOUND_POWERUP,
    &SOUND_PERFECT,
    &SOUND_GOAL,
    &SOUND_NEW_MACHINE,
    &SOUND_LEVELCOMPLETE,
    &SOUND_EXPERTBADGE,
    &SOUND_LEVELFAIL,
    &SOUND_WHIPCREAM_FILL,
    &SOUND_WHIPCREAM_END,
    &SOUND_TOASTER_DROP,
    &SOUND_TOASTER_TICK,
    &SOUND_TOASTER_DONE,
    &SOUND_OATMEAL_LOOP,
    &SOUND_OATMEAL_DONE,
    &SOUND_CEREAL_LOOP,
    &SOUND_CEREAL_DONE,
    &SOUND_CEREAL_MILK_DONE,
    &SOUND_BOILINGPOT,
    &SOUND_BOILINGPOT_END,
    &SOUND_OVEN_CLOSE,
    &SOUND_OVEN_OPEN,
    &SOUND_SOUP,
    &SOUND_SLOTSTART,
    &SOUND_SLOTBEEP,
    &SOUND_NINJAENTER,
    &SOUND_NINJALEAVE,
    &SOUND_TRANSITION_START,
    &SOUND_CONE_LAND,
    &SOUND_CONE_DROP,
    &SOUND_DOG_MAD,
    &SOUND_ANNOYING_MAD,
    &SOUND_FREEZE_POWERUP,
    &SOUND_LOLLIPOP_POWERUP,
    &SOUND_HAPPY_POWERUP,
    &SOUND_MONEY_POWERUP,
    &SOUND_OLDCHAP_MENU,
    &SOUND_OLDCHAP_MENU2,
    &SOUND_SHIRT_ON,
    &SOUND_AIRPLANE,
    &SOUND_POP,
    &SOUND_PICKUP,
    &IMAGE_REZERITRON_LEFT,
    &IMAGE_REZERITRON_RIGHT,
    &IMAGE_REZERITRON_MASK,
    &IMAGE_KETCHUP_MACHINE,
    &IMAGE_MUSTARD_MACHINE,
    &IMAGE_RANCH_MACHINE,
    &IMAGE_SYRUP_MACHINE,
    &IMAGE_WHIPCREAM_MACHINE,
    &IMAGE_COLA_MACHINE,
    &IMAGE_LEMONLIME_MACHINE,
    &IMAGE_ORANGE_MACHINE,
    &IMAGE_MILK_MACHINE,
    &IMAGE_OJ_MACHINE,
    &IMAGE_COFFEE_MACHINE,
    &IMAGE_CURLYFRY_MACHINE,
    &IMAGE_FRENCHFRY_MACHINE,
    &IMAGE_ONIONRING_MACHINE,
    &IMAGE_CHOCOLATE_MACHINE,
    &IMAGE_STRAWBERRY_MACHINE,
    &IMAGE_ICECREAM_TANK,
    &IMAGE_VANILLA_MACHINE,
    &IMAGE_COLA_NOZZLE,
    &IMAGE_LEMONLIME_NOZZLE,
    &IMAGE_ORANGE_NOZZLE,
    &IMAGE_COFFEE_NOZZLE,
    &IMAGE_MILK_NOZZLE,
    &IMAGE_OJ_NOZZLE,
    &IMAGE_RECYCLER_LEFT,
    &IMAGE_RECYCLER_RIGHT,
    &IMAGE_RECYCLERTOP,
    &IMAGE_RECYCLER_BURG1,
    &IMAGE_RECYCLER_BURG2,
    &IMAGE_SHAKEANDHOTFUDGEBASE,
    &IMAGE_HOTFUDGEMACHINE,
    &IMAGE_SNACKTRAY_BASE,
    &IMAGE_SNACKTRAY_PLATE,
    &IMAGE_CAGEBACK_ONIONRINGS,
    &IMAGE_CAGEBACK_FRIES,
    &IMAGE_CAGEBACK_CURLYFRIES,
    &IMAGE_CAGE_ONIONRINGS,
    &IMAGE_CAGE_FRIES,
    &IMAGE_CAGE_CURLYFRIES,
    &IMAGE_CONVEYOR_WORKTABLE,
    &IMAGE_MACHINE_BUTTON_UP,
    &IMAGE_MACHINE_BUTTON_DOWN,
    &IMAGE_TOASTER,
    &IMAGE_TOASTER_MASK_RIGHT,
    &IMAGE_TOASTER_MASK_LEFT,
    &IMAGE_TOASTER_KNOB,
    &IMAGE_TOASTER_SHADOW,
    &IMAGE_TOASTER_BOLT,
    &IMAGE_BOILINGPOT,
    &IMAGE_BOILINGPOT_FRONT,
    &IMAGE_BOILINGPOT_LIGHTS,
    &IMAGE_BOILINGPOT_BOLT,
    &IMAGE_OVEN,
    &IMAGE_OVEN_FEET,
    &IMAGE_OVEN_LIGHTS,
    &IMAGE_OVENDOOR_CLOSED,
    &IMAGE_OVENDOOR_OPEN,
    &IMAGE_OVENDOOR_ANIM,
    &IMAGE_OVENGRILL_CLOSED,
    &IMAGE_OVEN_SHADOW,
    &IMAGE_OVEN_BOLT,
    &IMAGE_OVEN_HILITE,
    &IMAGE_REZERITRON_SHADOW,
    &IMAGE_WORKSTATION_SHADOW,
    &IMAGE_KETCHUP_MACHINE_SHADOW,
    &IMAGE_MUSTARD_MACHINE_SHADOW,
    &IMAGE_RANCH_MACHINE_SHADOW,
    &IMAGE_COLA_MACHINE_SHADOW,
    &IMAGE_LEMONLIME_MACHINE_SHADOW,
    &IMAGE_ORANGE_MACHINE_SHADOW,
    &IMAGE_CURLYFRY_MACHINE_SHADOW,
    &IMAGE_FRENCHFRY_MACHINE_SHADOW,
    &IMAGE_ONIONRING_MACHINE_SHADOW,
    &IMAGE_CHOCOLATE_MACHINE_SHADOW,
    &IMAGE_STRAWBERRY_MACHINE_SHADOW,
    &IMAGE_ICECREAM_TANK_SHADOW,
    &IMAGE_VANILLA_MACHINE_SHADOW,
    &IMAGE_RECYCLER_SHADOW,
    &IMAGE_TOPPINGSTATION_SHADOW,
    &IMAGE_HOTFUDGE_PLAFORM_SHADOW,
    &IMAGE_SHAKE_PLATFORM_SHADOW,
    &IMAGE_PLATFORM_CHOCOLATE,
    &IMAGE_PLATFORM_COLA,
    &IMAGE_PLATFORM_CURLYFRIES,
    &IMAGE_PLATFORM_FRIES,
    &IMAGE_PLATFORM_HOTFUDGE,
    &IMAGE_PLATFORM_KETCHUP,
    &IMAGE_PLATFORM_LIME,
    &IMAGE_PLATFORM_MUSTARD,
    &IMAGE_PLATFORM_ONIONRING,
    &IMAGE_PLATFORM_ORANGE,
    &IMAGE_PLATFORM_RANCH,
    &IMAGE_PLATFORM_SHAKE,
    &IMAGE_PLATFORM_STRAWBERRY,
    &IMAGE_PLATFORM_VANILLA,
    &IMAGE_PLATFORMLIGHT_CHOCOLATE,
    &IMAGE_PLATFORMLIGHT_COLA,
    &IMAGE_PLATFORMLIGHT_CURLYFRIES,
    &IMAGE_PLATFORMLIGHT_FRIES,
    &IMAGE_PLATFORMLIGHT_HOTFUDGE,
    &IMAGE_PLATFORMLIGHT_KETCHUP,
    &IMAGE_PLATFORMLIGHT_LIME,
    &IMAGE_PLATFORMLIGHT_MUSTARD,
    &IMAGE_PLATFORMLIGHT_ONIONRING,
    &IMAGE_PLATFORMLIGHT_ORANGE,
    &IMAGE_PLATFORMLIGHT_RANCH,
    &IMAGE_PLATFORMLIGHT_SHAKE,
    &IMAGE_PLATFORMLIGHT_STRAWBERRY,
    &IMAGE_PLATFORMLIGHT_VANILLA,
    &IMAGE_DUDIZIZUD_DORMANT,
    &IMAGE_DUDIZIZUD_DARKEYES,
    &IMAGE_DUDIZIZUD_20_BUTTON,
    &IMAGE_DUDIZIZUD_20_LABEL,
    &IMAGE_DUDIZIZUD_METER,
    &IMAGE_DUDIZIZUD_ROTATE,
    &IMAGE_DUDIZIZUD_RISE,
    &IMAGE_DUDIZIZUDBLAST_RISE,
    &IMAGE_DUDIZIZUDBLAST_ROTATE,
    &IMAGE_RECYCLER_ANIM,
    &IMAGE_COLA_ANIM,
    &IMAGE_ORANGE_ANIM,
    &IMAGE_LIME_ANIM,
    &IMAGE_MILK_ANIM,
    &IMAGE_STREAM_VANILLA,
    &IMAGE_STREAM_CHOCOLATE,
    &IMAGE_STREAM_STRAWBERRY,
    &IMAGE_KNOB_VANILLA,
    &IMAGE_KNOB_CHOCOLATE,
    &IMAGE_KNOB_STRAWBERRY,
    &IMAGE_HOTFUDGESTREAM,
    &IMAGE_SHAKEMIXERANIM,
    &IMAGE_STREAM_KETCHUP,
    &IMAGE_STREAM_MUSTARD,
    &IMAGE_STREAM_RANCH,
    &IMAGE_STREAM_SYRUP,
    &IMAGE_STREAM_WHIP,
    &IMAGE_SPLOOGE_KETCHUP,
    &IMAGE_SPLOOGE_MUSTARD,
    &IMAGE_SPLOOGE_RANCH,
    &IMAGE_MELT_VANILLA_LG,
    &IMAGE_MELT_CHOCOLATE_LG,
    &IMAGE_MELT_STRAWBERRY_LG,
    &IMAGE_MELT_VANILLA_SM,
    &IMAGE_MELT_CHOCOLATE_SM,
    &IMAGE_MELT_STRAWBERRY_SM,
    &IMAGE_REZERITRONEYES,
    &IMAGE_FILL_VANILLA_LG,
    &IMAGE_FILL_CHOCOLATE_LG,
    &IMAGE_FILL_STRAWBERRY_LG,
    &IMAGE_FILL_SUNDAE_VANILLA_LG,
    &IMAGE_FILL_SUNDAE_CHOCOLATE_LG,
    &IMAGE_FILL_SUNDAE_STRAWBERRY_LG,
    &IMAGE_FILL_FUDGE_LG,
    &IMAGE_FILL_FRIES_LG,
    &IMAGE_FILL_ONIONRINGS_LG,
    &IMAGE_FILL_FRIES_SM,
    &IMAGE_FILL_ONIONRINGS_SM,
    &IMAGE_FILL_CURLYFRIES_LG,
    &IMAGE_FILL_CURLYFRIES_SM,
    &IMAGE_FILL_VANILLA_SM,
    &IMAGE_FILL_CHOCOLATE_SM,
    &IMAGE_FILL_STRAWBERRY_SM,
    &IMAGE_FILL_SUNDAE_VANILLA_SM,
    &IMAGE_FILL_SUNDAE_CHOCOLATE_SM,
    &IMAGE_FILL_SUNDAE_STRAWBERRY_SM,
    &IMAGE_FILL_FUDGE_SM,
    &IMAGE_FIZZY_COLA,
    &IMAGE_FIZZY_ORANGE,
    &IMAGE_FIZZY_LIME,
    &IMAGE_SPLOOGE_SYRUP,
    &IMAGE_SPLOOGE_WHIP,
    &IMAGE_OATMEAL_POUR,
    &IMAGE_FLAKES_SHAKE,
    &IMAGE_OATMEAL_SHAKE,
    &IMAGE_FRUITYOS_SHAKE,
    &IMAGE_FILL_FUDGE_DONUT,
    &IMAGE_FILL_FUDGE_MUG,
    &IMAGE_BOILINGPOTANIM_BOILFRONT,
    &IMAGE_BOILINGPOTANIM_BOILBACK,
    &IMAGE_BOILINGPOTANIM_BOILSTEAM,
    &IMAGE_BOILINGPOTANIM_BOILFLAME,
    &IMAGE_BOILINGPOTANIM_SIMMERFRONT,
    &IMAGE_BOILINGPOTANIM_SIMMERBACK,
    &IMAGE_BOILINGPOTANIM_SIMMERSTEAM,
    &IMAGE_BOILINGPOTANIM_SIMMERFLAME,
    &IMAGE_OVENANIM_GRILL,
    &IMAGE_CHICKENSOUP_SHAKE,
    &IMAGE_POTATOSOUP_SHAKE,
    &IMAGE_TOMATOSOUP_SHAKE,
    &IMAGE_CHICKENSOUP_POUR,
    &IMAGE_POTATOSOUP_POUR,
    &IMAGE_TOMATOSOUP_POUR,
    &IMAGE_FOOD_STEAM,
    &IMAGE_POWERUP_COOKIE,
    &IMAGE_POWERUP_ALLHAPPY,
    &IMAGE_POWERUP_MONEY,
    &IMAGE_POWERUP_SPEED,
    &IMAGE_POWERUP_CLOSESLOT,
    &IMAGE_POWERUP_HAPPYGAS,
    &IMAGE_CUSTOMER_ALIEN,
    &IMAGE_CUSTOMER_BIZCHICK,
    &IMAGE_CUSTOMER_BIZDUDE,
    &IMAGE_CUSTOMER_CLOWN,
    &IMAGE_CUSTOMER_COWBOY,
    &IMAGE_CUSTOMER_COWGIRL,
    &IMAGE_CUSTOMER_HIPPY,
    &IMAGE_CUSTOMER_MOMANDKID,
    &IMAGE_CUSTOMER_PUNK,
    &IMAGE_CUSTOMER_RED,
    &IMAGE_CUSTOMER_SCHOOLGIRLS,
    &IMAGE_CUSTOMER_SPORTSCHICK,
    &IMAGE_CUSTOMER_SPORTSFAN,
    &IMAGE_CUSTOMER_SUMO,
    &IMAGE_CUSTOMER_SURFER,
    &IMAGE_CUSTOMER_OLDCHAP,
    &IMAGE_CUSTOMER_MIMIC,
    &IMAGE_CUSTOMER_SKATER,
    &IMAGE_CUSTOMER_ANNOYING,
    &IMAGE_CUSTOMER_NINJA,
    &IMAGE_CUSTOMER_DOGBAG,
    &IMAGE_CUSTOMER_ANNOYING2,
    &IMAGE_CUSTOMER_DOGBAG_DOG,
    &IMAGE_CUSTOMER_ANNOYING_INTRO,
    &IMAGE_CUSTOMERS_MICRO,
    &IMAGE_CUSTOMERS_SMALL,
    &IMAGE_SPEECHBUBBLE_PERFECT,
    &IMAGE_SPEECHBUBBLE_BAD,
    &IMAGE_THOUGHTBUBBLE,
    &IMAGE_SERVICE_1,
    &IMAGE_SERVICE_2,
    &IMAGE_SERVICE_3,
    &IMAGE_SERVICE_4,
    &IMAGE_SERVICE_5,
    &IMAGE_PATIENCE_WIDGET,
    &IMAGE_PATIENCE_WIDGET_ANNOY,
    &IMAGE_PATIENCE_BAR,
    &IMAGE_PATIENCE_BAR_NOTCHES,
    &IMAGE_PATIENCE_BAR_BASE,
    &IMAGE_PATIENCE_ICE,
    &IMAGE_PATIENCE_STAR,
    &IMAGE_RED_STAR,
    &IMAGE_YELLOW_STAR,
    &IMAGE_GREEN_STAR,
    &IMAGE_CHECKMARK,
    &IMAGE_TRAFFIC_CONE,
    &IMAGE_TRAFFIC_CONE_MINI,
    &IMAGE_MODE_BRONZESTAR,
    &IMAGE_MODE_SILVERSTAR,
    &IMAGE_MODE_GOLDSTAR,
    &IMAGE_MM_MENU,
    &IMAGE_MM_FLIP_ON,
    &IMAGE_MM_WICK_ON,
    &IMAGE_MM_TWO_ON,
    &IMAGE_MM_WELCOME,
    &IMAGE_MM_WELCOMEBACK,
    &IMAGE_MM_LOCK,
    &IMAGE_LS_CHROME_BALL,
    &IMAGE_LS_STAR_BIG,
    &IMAGE_LS_STAR_MEDIUM,
    &IMAGE_LS_STAR_SMALL,
    &IMAGE_LS_CHECKMARK,
    &IMAGE_LS_BOX,
    &IMAGE_LS_BOX_CHECKERS,
    &IMAGE_LS_CHARBOX_SMALL,
    &IMAGE_LS_SERVICE_SLOT,
    &IMAGE_LS_NEW_BIG,
    &IMAGE_LS_NEW_SMALL,
    &IMAGE_LS_BADGE_EXPERT,
    &IMAGE_LS_BADGE_PERFECT,
    &IMAGE_LS_CUSTOMERS_ICON,
    &IMAGE_LS_DUDIZIZUD_TIP,
    &IMAGE_LS_TROPHY,
    &IMAGE_LS_CHALLENGE_BRONZE,
    &IMAGE_LS_CHALLENGE_SILVER,
    &IMAGE_LS_CHALLENGE_GOLD,
    &IMAGE_BBP_BANNER_LEFT,
    &IMAGE_BBP_BANNER_MID,
    &IMAGE_BBP_BANNER_RIGHT,
    &IMAGE_BBP_BANNER_WAVE,
    &IMAGE_BBP_BANNER_WAVE_LEFT,
    &IMAGE_BBP_BANNER_WAVE_RIGHT,
    &IMAGE_BBP_HEAD,
    &IMAGE_BBP_PROP,
    &IMAGE_BBP_PLANE,
    &IMAGE_PAUSED,
    &IMAGE_GOAL,
    &IMAGE_LEVELUP,
    &IMAGE_EXPERT,
    &IMAGE_PERFECT,
    &IMAGE_PERFECT_TINY,
    &IMAGE_RIGHTMOUSE,
    &IMAGE_RIGHTMOUSE_ON,
    &IMAGE_INTERFACE_NORMAL_LEFT,
    &IMAGE_INTERFACE_NORMAL_RIGHT,
    &IMAGE_INTERFACE_CHALLENGE_LEFT,
    &IMAGE_INTERFACE_CHALLENGE_RIGHT,
    &IMAGE_INTERFACE_RELAX_LEFT,
    &IMAGE_INTERFACE_RELAX_RIGHT,
    &IMAGE_INTERFACE_PROGRESS_BAR,
    &IMAGE_DIALOG_BACK,
    &IMAGE_DIALOG_BUTTON,
    &IMAGE_DIALOG_BUTTON_SMALL,
    &IMAGE_DIALOG_BUTTON_TINY,
    &IMAGE_DIALOG_BUTTON_LEFT,
    &IMAGE_DIALOG_BUTTON_RIGHT,
    &IMAGE_SLIDER_BAR,
    &IMAGE_SLIDER,
    &IMAGE_CHECKBOX,
    &IMAGE_RADIOBUTTON,
    &IMAGE_JUKEBUTTON,
    &IMAGE_DIALOG_INNER_WINDOW,
    &IMAGE_ITEM_BUTTON,
    &IMAGE_HAPPY_HEART,
    &IMAGE_SHURIKEN,
    &IMAGE_FLAG_STORY,
    &IMAGE_FLAG_EXPERT,
    &IMAGE_FLAG_SUPER,
    &IMAGE_SPARKLE,
    &IMAGE_BIGSMILEY,
    &IMAGE_CHECKMARK_MINI,
    &IMAGE_DIALOG_ROBO_LEFT,
    &IMAGE_DIALOG_ROBO_RIGHT,
    &IMAGE_DIALOG_SPARKLE,
    &IMAGE_SCROLLBAR_BAR,
    &IMAGE_SCROLLBAR_THUMB,
    &IMAGE_SCROLLBAR_UPARROW,
    &IMAGE_SCROLLBAR_DOWNARROW,
    &IMAGE_SCREENFRAME_LEFT,
    &IMAGE_SCREENFRAME_TOP,
    &IMAGE_SCREENFRAME_RIGHT,
    &IMAGE_SCREENFRAME_BOTTOM,
    &IMAGE_SCREENFRAME_CORNER,
    &IMAGE_SCREENFRAME_MENUCORNER,
    &IMAGE_CHECKERBOX1,
    &IMAGE_CHECKERBOX1_OVER,
    &IMAGE_SPEEDBOLT,
    &IMAGE_SW_GIANTBUN_TOP,
    &IMAGE_SW_GIANTBUN_BOTTOM,
    &IMAGE_FOOD_BottomBun,
    &IMAGE_FOOD_BeefPatty,
    &IMAGE_FOOD_ChickenPatty,
    &IMAGE_FOOD_Cheese,
    &IMAGE_FOOD_Lettuce,
    &IMAGE_FOOD_Tomato,
    &IMAGE_FOOD_Bacon,
    &IMAGE_FOOD_TopBun,
    &IMAGE_FOOD_CheeseMelt,
    &IMAGE_FOOD_TomatoConveyor,
    &IMAGE_FOOD_Onions,
    &IMAGE_FOOD_Olives,
    &IMAGE_FOOD_Croutons,
    &IMAGE_FOOD_SaladCroutons,
    &IMAGE_FOOD_SaladGreenPeppers,
    &IMAGE_FOOD_SaladLettuce,
    &IMAGE_FOOD_SaladMushrooms,
    &IMAGE_FOOD_SaladOlives,
    &IMAGE_FOOD_SaladOnions,
    &IMAGE_FOOD_SaladTomato,
    &IMAGE_FOOD_SnackTray,
    &IMAGE_FOOD_SnackNugget,
    &IMAGE_FOOD_SnackWing,
    &IMAGE_FOOD_SnackCelery,
    &IMAGE_FOOD_SnackCarrot,
    &IMAGE_FOOD_SnackFries,
    &IMAGE_FOOD_SnackOnionRings,
    &IMAGE_FOOD_SnackCurlyFries,
    &IMAGE_FOOD_SnackToy,
    &IMAGE_FOOD_SnackTrayFront,
    &IMAGE_FOOD_SnackDipKetchup,
    &IMAGE_FOOD_SnackDipMustard,
    &IMAGE_FOOD_SnackDipRanch,
    &IMAGE_FOOD_ChickenNugget,
    &IMAGE_FOOD_ChickenWing,
    &IMAGE_FOOD_Celery,
    &IMAGE_FOOD_Carrot,
    &IMAGE_FOOD_SmallDrinkCont,
    &IMAGE_FOOD_LargeDrinkCont,
    &IMAGE_FOOD_SmallSideCont,
    &IMAGE_FOOD_LargeSideCont,
    &IMAGE_FOOD_SmallSundaeCont,
    &IMAGE_FOOD_LargeSundaeCont,
    &IMAGE_FOOD_Treat,
    &IMAGE_FOOD_Menu,
    &IMAGE_FOOD_Shirt,
    &IMAGE_FOOD_DogBiscuit,
    &IMAGE_FOOD_Cherry,
    &IMAGE_FOOD_Sprinkles,
    &IMAGE_FOOD_HotFudge,
    &IMAGE_FOOD_Ketchup,
    &IMAGE_FOOD_Mustard,
    &IMAGE_FOOD_Ranch,
    &IMAGE_FOOD_Glass,
    &IMAGE_FOOD_CoffeeMug,
    &IMAGE_FOOD_Bread,
    &IMAGE_FOOD_BreadSide,
    &IMAGE_FOOD_WaffleRaw,
    &IMAGE_FOOD_WaffleRawSide,
    &IMAGE_FOOD_Pancake,
    &IMAGE_FOOD_EggFried,
    &IMAGE_FOOD_SausageLink,
    &IMAGE_FOOD_SausagePatty,
    &IMAGE_FOOD_HomeFries,
    &IMAGE_FOOD_Butter,
    &IMAGE_FOOD_Butter_Sugar,
    &IMAGE_FOOD_Syrup,
    &IMAGE_FOOD_WhipCream,
    &IMAGE_FOOD_Apples,
    &IMAGE_FOOD_Blueberries,
    &IMAGE_FOOD_Strawberries,
    &IMAGE_FOOD_Sugar,
    &IMAGE_FOOD_Syrup_Pancake,
    &IMAGE_FOOD_Jam,
    &IMAGE_FOOD_Jam_Toast,
    &IMAGE_FOOD_Jam_EnglishMuffin,
    &IMAGE_FOOD_Sugar_Waffle,
    &IMAGE_FOOD_EggFried_Plate,
    &IMAGE_FOOD_EggFried_Sandwich,
    &IMAGE_FOOD_SausagePatty_Plate,
    &IMAGE_FOOD_SausagePatty_Sandwich,
    &IMAGE_FOOD_Bacon_Plate,
    &IMAGE_FOOD_WhipCream_Mug,
    &IMAGE_FOOD_SmallCola,
    &IMAGE_FOOD_LargeCola,
    &IMAGE_FOOD_SmallOrangeSoda,
    &IMAGE_FOOD_LargeOrangeSoda,
    &IMAGE_FOOD_SmallLemonLimeSoda,
    &IMAGE_FOOD_LargeLemonLimeSoda,
    &IMAGE_FOOD_SmallVanillaColaFloat,
    &IMAGE_FOOD_LargeVanillaColaFloat,
    &IMAGE_FOOD_SmallFries,
    &IMAGE_FOOD_LargeFries,
    &IMAGE_FOOD_SmallOnionRings,
    &IMAGE_FOOD_LargeOnionRings,
    &IMAGE_FOOD_SmallCurlyFries,
    &IMAGE_FOOD_LargeCurlyFries,
    &IMAGE_FOOD_SmallVanillaShakePre,
    &IMAGE_FOOD_LargeVanillaShakePre,
    &IMAGE_FOOD_SmallChocolateShakePre,
    &IMAGE_FOOD_LargeChocolateShakePre,
    &IMAGE_FOOD_SmallStrawberryShakePre,
    &IMAGE_FOOD_LargeStrawberryShakePre,
    &IMAGE_FOOD_SmallVanillaShake,
    &IMAGE_FOOD_LargeVanillaShake,
    &IMAGE_FOOD_SmallChocolateShake,
    &IMAGE_FOOD_LargeChocolateShake,
    &IMAGE_FOOD_SmallStrawberryShake,
    &IMAGE_FOOD_LargeStrawberryShake,
    &IMAGE_FOOD_SmallVanillaSundae,
    &IMAGE_FOOD_LargeVanillaSundae,
    &IMAGE_FOOD_SmallChocolateSundae,
    &IMAGE_FOOD_LargeChocolateSundae,
    &IMAGE_FOOD_SmallStrawberrySundae,
    &IMAGE_FOOD_LargeStrawberrySundae,
    &IMAGE_FOOD_MilkBowl,
    &IMAGE_FOOD_FlakesBowl,
    &IMAGE_FOOD_FruityOsBowl,
    &IMAGE_FOOD_OatmealBowl,
    &IMAGE_FOOD_FlakesMilkBowl,
    &IMAGE_FOOD_FruityOsMilkBowl,
    &IMAGE_FOOD_OatmealMilkBowl,
    &IMAGE_FOOD_Coffee,
    &IMAGE_FOOD_MilkMug,
    &IMAGE_FOOD_FudgeMug,
    &IMAGE_FOOD_HotChocolate,
    &IMAGE_FOOD_MilkGlass,
    &IMAGE_FOOD_OJ,
    &IMAGE_FOOD_Toast,
    &IMAGE_FOOD_ToastSide,
    &IMAGE_FOOD_Waffle,
    &IMAGE_FOOD_WaffleSide,
    &IMAGE_FOOD_HashbrownRaw,
    &IMAGE_FOOD_HashbrownRawSide,
    &IMAGE_FOOD_Hashbrown,
    &IMAGE_FOOD_HashbrownSide,
    &IMAGE_FOOD_EnglishMuffinRaw,
    &IMAGE_FOOD_EnglishMuffinRawSide,
    &IMAGE_FOOD_EnglishMuffin,
    &IMAGE_FOOD_EnglishMuffinSide,
    &IMAGE_FOOD_EnglishMuffinBottomRaw,
    &IMAGE_FOOD_EnglishMuffinTopRaw,
    &IMAGE_FOOD_EnglishMuffinBottom,
    &IMAGE_FOOD_EnglishMuffinTop,
    &IMAGE_FOOD_Donut,
    &IMAGE_FOOD_DonutSugar,
    &IMAGE_FOOD_DonutJam,
    &IMAGE_FOOD_DonutSugarJam,
    &IMAGE_FOOD_DonutFudge,
    &IMAGE_FOOD_DonutSprinkles,
    &IMAGE_FOOD_DonutCheese,
    &IMAGE_FOOD_SplitTopRoll,
    &IMAGE_FOOD_Cornbread,
    &IMAGE_FOOD_Kaiserroll,
    &IMAGE_FOOD_Phouseroll,
    &IMAGE_FOOD_TomatoSauce,
    &IMAGE_FOOD_DinnerCheese,
    &IMAGE_FOOD_BaconBits,
    &IMAGE_FOOD_GreenOnions,
    &IMAGE_FOOD_ShreddedCheese_Soup,
    &IMAGE_FOOD_BaconBits_Soup,
    &IMAGE_FOOD_GreenOnions_Soup,
    &IMAGE_FOOD_ShreddedCheese_Potato,
    &IMAGE_FOOD_BaconBits_Potato,
    &IMAGE_FOOD_GreenOnions_Potato,
    &IMAGE_FOOD_SaladBaconBits,
    &IMAGE_FOOD_SaladCheese,
    &IMAGE_FOOD_SaladGreenOnions,
    &IMAGE_FOOD_CarrotsRaw,
    &IMAGE_FOOD_CarrotsBoiled,
    &IMAGE_FOOD_PeasRaw,
    &IMAGE_FOOD_PeasBoiled,
    &IMAGE_FOOD_CarrotsPeas,
    &IMAGE_FOOD_CarrotsPeas_Raw,
    &IMAGE_FOOD_PotatoRaw,
    &IMAGE_FOOD_PotatoBaked,
    &IMAGE_FOOD_PotatoMashed,
    &IMAGE_FOOD_PastaRaw,
    &IMAGE_FOOD_PastaBoiled,
    &IMAGE_FOOD_ChickenRaw,
    &IMAGE_FOOD_ChickenGrilled,
    &IMAGE_FOOD_HamRaw,
    &IMAGE_FOOD_HamGrilled,
    &IMAGE_FOOD_RibSteakRaw,
    &IMAGE_FOOD_RibSteakGrilled,
    &IMAGE_FOOD_SalmonRaw,
    &IMAGE_FOOD_SalmonGrilled,
    &IMAGE_FOOD_SteakRaw,
    &IMAGE_FOOD_SteakGrilled,
    &IMAGE_FOOD_ChickenStrip,
    &IMAGE_FOOD_Parsley,
    &IMAGE_FOOD_CornCob,
    &IMAGE_FOOD_Lasagna,
    &IMAGE_FOOD_Meatloaf,
    &IMAGE_FOOD_SteakFries,
    &IMAGE_FOOD_Shrimp,
    &IMAGE_FOOD_Shrimp2,
    &IMAGE_FOOD_Shrimp3,
    &IMAGE_FOOD_Shrimp4,
    &IMAGE_FOOD_Shrimp5,
    &IMAGE_FOOD_PizzaDough,
    &IMAGE_FOOD_GreenPeppers,
    &IMAGE_FOOD_Mushrooms,
    &IMAGE_FOOD_Pepperoni,
    &IMAGE_FOOD_PlateSide,
    &IMAGE_FOOD_ApplePie,
    &IMAGE_FOOD_CarrotCake,
    &IMAGE_FOOD_CheeseCake,
    &IMAGE_FOOD_CherryPie,
    &IMAGE_FOOD_ChocolateCake,
    &IMAGE_FOOD_StrawberryCake,
    &IMAGE_FOOD_Bowl,
    &IMAGE_FOOD_ChickenSoup,
    &IMAGE_FOOD_PotatoSoup,
    &IMAGE_FOOD_TomatoSoup,
    &IMAGE_FOOD_Gravy,
    &IMAGE_FOOD_Gravy_Chicken,
    &IMAGE_FOOD_Gravy_Ham,
    &IMAGE_FOOD_Gravy_MashedPotatos,
    &IMAGE_FOOD_Gravy_RibSteak,
    &IMAGE_FOOD_Gravy_Steak,
    &IMAGE_FOOD_Sprinkles_SM,
    &IMAGE_FOOD_Sprinkles_Fudge_SM,
    &IMAGE_FOOD_Sprinkles_LG,
    &IMAGE_FOOD_Sprinkles_Fudge_LG,
    &IMAGE_FOOD_HotFudge_SM,
    &IMAGE_FOOD_PlateEntreeBig,
    &IMAGE_FOOD_PlateEntreeConveyor,
    &IMAGE_FOOD_PlateEntreeSmall,
    &IMAGE_FOOD_MacNCheese,
    &IMAGE_FOOD_PastaTomatoSauce,
    &IMAGE_FOOD_PastaDinnerPlate,
    &IMAGE_FOOD_PizzaDoughConveyor,
    &IMAGE_FOOD_PizzaCheese,
    &IMAGE_FOOD_PizzaTomatoSauce,
    &IMAGE_FOOD_CheesePizza,
    &IMAGE_FOOD_PizzaGreenPeppersC,
    &IMAGE_FOOD_PizzaGreenPeppersUC,
    &IMAGE_FOOD_PizzaMushroomsC,
    &IMAGE_FOOD_PizzaMushroomsUC,
    &IMAGE_FOOD_PizzaOlivesC,
    &IMAGE_FOOD_PizzaOlivesUC,
    &IMAGE_FOOD_PizzaPepperoniC,
    &IMAGE_FOOD_PizzaPepperoniUC,
    &IMAGE_INDIVIDUAL_FRIES,
    &IMAGE_INDIVIDUAL_ONIONRINGS,
    &IMAGE_INDIVIDUAL_CURLYFRIES,
    &IMAGE_SIDE_OIL,
    &IMAGE_CONT_DRINKFRONT_LG,
    &IMAGE_CONT_DRINKFRONT_SM,
    &IMAGE_CONT_SUNDAEFRONT_LG,
    &IMAGE_CONT_SUNDAEFRONT_SM,
    &IMAGE_CONT_SIDESFRONT_LG,
    &IMAGE_CONT_SIDESFRONT_SM,
    &IMAGE_GLASS_FRONT,
    &IMAGE_GLASS_BACK,
    &IMAGE_FLAKESBOWL_FRONT,
    &IMAGE_FRUITYOSBOWL_FRONT,
    &IMAGE_OATMEALBOWL_FRONT,
    &IMAGE_OJ_TUBE,
    &IMAGE_MILK_TUBE,
    &IMAGE_OJ_TUBE_TOP,
    &IMAGE_MILK_TUBE_TOP,
    &IMAGE_COFFEE_TUBE_TOP,
    &IMAGE_HOTCHOCOLATE_TOP,
    &IMAGE_HOTCHOCOLATE_TOP_FRONT,
    &IMAGE_MILKMUG_TOP,
    &IMAGE_MILKMUG_TOP_FRONT,
    &IMAGE_MILKBOWL_TOP,
    &IMAGE_MILKBOWL_TOP_FRONT,
    &IMAGE_FLAKES_MILK_RING,
    &IMAGE_FRUITYOS_MILK_RING,
    &IMAGE_OATMEAL_MILK_RING,
    &IMAGE_OATMEAL_TOP,
    &IMAGE_CEREAL_FLAKES_SINGLE,
    &IMAGE_CEREAL_FRUITYOS_SINGLE,
    &IMAGE_CEREAL_FRUITYOS_FILL,
    &IMAGE_CEREAL_FLAKES_FILL,
    &IMAGE_COFFEEMUG_FRONT,
    &IMAGE_BOWL_BACK,
    &IMAGE_BOWL_FRONT,
    &IMAGE_CHICKENSOUP_TOP,
    &IMAGE_POTATOSOUP_TOP,
    &IMAGE_TOMATOSOUP_TOP,
    &IMAGE_CONT_DRINKBACK_LG,
    &IMAGE_CONT_DRINKBACK_SM,
    &IMAGE_CONT_SUNDAEBACK_LG,
    &IMAGE_CONT_SUNDAEBACK_SM,
    &IMAGE_SODAMID_COLA_LG,
    &IMAGE_SODAMID_COLA_SM,
    &IMAGE_SODAMID_ORANGE_LG,
    &IMAGE_SODAMID_ORANGE_SM,
    &IMAGE_SODAMID_LEMONLIME_LG,
    &IMAGE_SODAMID_LEMONLIME_SM,
    &IMAGE_SHAKEMID_VANILLA_LG,
    &IMAGE_SHAKEMID_VANILLA_SM,
    &IMAGE_SHAKEMID_CHOCOLATE_LG,
    &IMAGE_SHAKEMID_CHOCOLATE_SM,
    &IMAGE_SHAKEMID_STRAWBERRY_LG,
    &IMAGE_SHAKEMID_STRAWBERRY_SM,
    &IMAGE_FLOATMID_COLA_LG,
    &IMAGE_FLOATMID_COLA_SM,
    &IMAGE_HELP_PAGE1,
    &IMAGE_HELP_PAGE2,
    &IMAGE_HELP_PAGE3,
    &IMAGE_HELP_PAGE4,
    &IMAGE_HELP_PAGE5,
    &IMAGE_HELP_PAGE6,
    &IMAGE_HELP_PAGE7,
    &IMAGE_HELP_PAGE8,
    &IMAGE_HELP_PAGE9,
    &IMAGE_HELP_PAGE10,
    &IMAGE_MODE_BACKGROUND,
    &IMAGE_MODE_CHECKER_SEPARATOR,
    &IMAGE_MODE_SERVED_ICON_BIG,
    &IMAGE_MODE_LOCK,
    &IMAGE_MODE_CHALLENGE,
    &IMAGE_MODE_RELAX,
    &IMAGE_MODE_CHALLENGE_ON,
    &IMAGE_MODE_CHALLENGEMODE_ON,
    &IMAGE_MODE_RELAX_ON,
    &IMAGE_MODE_RELAXMODE_ON,
    &IMAGE_MODE_RELAX_PANEL,
    &IMAGE_FAME_BACKGROUND,
    &IMAGE_FAME_SIGN_HALL,
    &IMAGE_FAME_SIGN_OF,
    &IMAGE_FAME_SIGN_FAME,
    &IMAGE_FAME_TAB_BACK,
    &IMAGE_FAME_TAB_FRONT1,
    &IMAGE_FAME_TAB_FRONT2,
    &IMAGE_FAME_TAB_FRONT3,
    &IMAGE_FAME_TAB_FRONT4,
    &IMAGE_FAME_TROPHY1_CUTOUT,
    &IMAGE_FAME_TROPHY2_CUTOUT,
    &IMAGE_FAME_TROPHY3_CUTOUT,
    &IMAGE_FAME_TROPHY4_CUTOUT,
    &IMAGE_FAME_TROPHY5_CUTOUT,
    &IMAGE_FAME_TROPHY6_CUTOUT,
    &IMAGE_FAME_TROPHY7_CUTOUT,
    &IMAGE_FAME_TROPHIES_BORDER_INCOMPLETE,
    &IMAGE_FAME_TROPHY_BORDER_COMPLETE,
    &IMAGE_FAME_TROPHY_STARBURST,
    &IMAGE_FAME_BRONZE,
    &IMAGE_FAME_SILVER,
    &IMAGE_FAME_GOLD,
    &IMAGE_STORY_SPEECHBUBBLE,
    &IMAGE_STORY_SPEECHBUBBLE_POINTER_DOWN,
    &IMAGE_STORY_SPEECHBUBBLE_POINTER_LEFT,
    &IMAGE_STORY_SPEECHBUBBLE_POINTER_RIGHT,
    &IMAGE_STORY_SPEECHBUBBLE_POINTER_UP,
    &IMAGE_STORY_CLOCK_HOUR,
    &IMAGE_STORY_CLOCK_MINUTE,
    &IMAGE_STORYEND_BACKGROUND,
    &IMAGE_STORYEND_SAUCERWINDOW,
    &IMAGE_STORYEND_SPACE,
    &IMAGE_STORYEND_ALIEN_CENTER_EYES,
    &IMAGE_STORYEND_ALIEN_CENTER_MOUTH,
    &IMAGE_STORYEND_ALIEN_LEFT_EYES,
    &IMAGE_STORYEND_ALIEN_LEFT_MOUTH,
    &IMAGE_STORYEND_ALIEN_RIGHT_EYES,
    &IMAGE_STORYEND_ALIEN_RIGHT_MOUTH,
    &IMAGE_STORYEND_CREDIT_ALIENS,
    &IMAGE_STORYEND_CREDIT_ALIENS_2,
    &IMAGE_TROPHY_TROPHY1,
    &IMAGE_TROPHY_TROPHY2,
    &IMAGE_TROPHY_TROPHY3,
    &IMAGE_TROPHY_TROPHY4,
    &IMAGE_TROPHY_TROPHY5,
    &IMAGE_TROPHY_TROPHY6,
    &IMAGE_TROPHY_TROPHY7,
    &IMAGE_TROPHY_BADGE1,
    &IMAGE_TROPHY_BADGE2,
    &IMAGE_TROPHY_BADGE3,
    &IMAGE_TROPHY_BADGE4,
    &IMAGE_TROPHY_BADGE5,
    &IMAGE_TROPHY_BADGE6,
    &IMAGE_TROPHY_BADGE7,
    &IMAGE_TROPHY_BADGE8,
    &IMAGE_TROPHY_BADGE9,
    &IMAGE_TROPHY_BADGE10,
    &IMAGE_TROPHY_BIGRIBBON,
    &IMAGE_TROPHY_BIGSTAR,
    &IMAGE_TROPHY_BIRDWINGS,
    &IMAGE_TROPHY_BIRDWINGSWIDE,
    &IMAGE_TROPHY_BUTTERFLYWINGS,
    &IMAGE_TROPHY_CROWN,
    &IMAGE_TROPHY_HORSESHOE,
    &IMAGE_TROPHY_LAUREL,
    &IMAGE_TROPHY_RIBBON,
    &IMAGE_TROPHY_RING,
    &IMAGE_TROPHY_THREESTARS,
    &IMAGE_MAP_BACKGROUND_TOP,
    &IMAGE_MAP_BACKGROUND_BOTTOM,
    &IMAGE_MAP_PIP,
    &IMAGE_MAP_PIP_EXPERT,
    &IMAGE_MAP_PIP_PERFECT,
    &IMAGE_MAP_PIP_BIG,
    &IMAGE_MAP_PIP_EXPERT_BIG,
    &IMAGE_MAP_PIP_PERFECT_BIG,
    &IMAGE_MAP_STAR,
    &IMAGE_MAP_SEPARATOR,
    &IMAGE_MAP_SUNBEAM,
    &IMAGE_MAP_MOUNTAINS,
    &IMAGE_MAP_CLOUD_FOREGROUND1,
    &IMAGE_MAP_CLOUD_FOREGROUND2,
    &IMAGE_MAP_CLOUD_FOREGROUND3,
    &IMAGE_MAP_CLOUD_FOREGROUND4,
    &IMAGE_MAP_CLOUD_FOREGROUND5,
    &IMAGE_MAP_CLOUD_BACKGROUND1,
    &IMAGE_MAP_CLOUD_BACKGROUND2,
    &IMAGE_MAP_CLOUD_BACKGROUND3,
    &IMAGE_MAP_CLOUD_BACKGROUND4,
    &IMAGE_MAP_CLOUD_BACKGROUND5,
    &IMAGE_MAP_BILLBOARD,
    &IMAGE_MAP_BILLBOARD_2,
    &IMAGE_MAP_BILLBOARD_FLIP,
    &IMAGE_MAP_BILLBOARD_WICK,
    &IMAGE_MAP_BILLBOARD_LIGHT,
    &IMAGE_MAP_DINER_2,
    &IMAGE_MAP_DINER_FLIP,
    &IMAGE_MAP_DINER_WICK,
    &IMAGE_MAP_DINER_SHINY,
    &IMAGE_MAP_BOARDWALK_DINGY,
    &IMAGE_MAP_BOARDWALK_SHINY,
    &IMAGE_MAP_SALOON_DINGY,
    &IMAGE_MAP_SALOON_SHINY,
    &IMAGE_MAP_CITY_DINGY,
    &IMAGE_MAP_CITY_SHINY,
    &IMAGE_MAP_CIRCUS_DINGY,
    &IMAGE_MAP_CIRCUS_SHINY,
    &IMAGE_MAP_SPORTSBAR_DINGY,
    &IMAGE_MAP_SPORTSBAR_SHINY,
    &IMAGE_MAP_BEACHHUT_DINGY,
    &IMAGE_MAP_BEACHHUT_SHINY,
    &IMAGE_MAP_PAGODA_DINGY,
    &IMAGE_MAP_PAGODA_SHINY,
    &IMAGE_MAP_BALLOON_GREEN,
    &IMAGE_MAP_BALLOON_PURPLE,
    &IMAGE_MAP_BALLOON_RED,
    &IMAGE_MAP_BALLOON_YELLOW,
    &IMAGE_MAP_FLAG_WHITE,
    &IMAGE_MAP_FLAG_ORANGE,
    &IMAGE_MAP_FISH,
    &IMAGE_MAP_TIKI_FLAME,
    &IMAGE_MAP_TIKI_PALM,
    &IMAGE_MAP_CITY_LIGHTS,
    &IMAGE_MAP_CIRCUS_BALL,
    &IMAGE_MAP_BOAT,
    &IMAGE_MAP_LANTERN_BIG,
    &IMAGE_MAP_LANTERN_MEDIUM,
    &IMAGE_MAP_LANTERN_SMALL,
    &IMAGE_MAP_WAVE2,
    &IMAGE_MAP_TUMBLEWEED,
    &IMAGE_MAP_TUMBLEWEED_SHADOW,
    &IMAGE_MAP_DUST,
    &IMAGE_MAP_DIALOG,
    &IMAGE_LS_BACKGROUND1A,
    &IMAGE_LS_BACKGROUND1B,
    &IMAGE_LS_BACKGROUND2A,
    &IMAGE_LS_BACKGROUND2B,
    &IMAGE_LS_BACKGROUND3A,
    &IMAGE_LS_BACKGROUND3B,
    &FONT_LABEL_SMALL,
    &IMAGE_GREEN_RIBBON_NOTEXT,
    &IMAGE_RED_RIBBON_NOTEXT,
    &IMAGE_BLUE_RIBBON_NOTEXT,
    &IMAGE_RIBBON_STAR,
};

// The name, kind and group of each id, index for index with gResources. mName spells the global's
// identifier, prefix included, and the binding orders are sorted on it. The group number never
// drops from one entry to the next, so each group's ids form one unbroken run. gResourceGroups
// records that run at the same index; for example, group 3 is ids 752 to 761.
const ResourceEntry gResourceEntries[kNumResources] = {
    {"FONT_TITLE_NOOUTLINE", ResourceKind::Font, 0},
    {"FONT_TITLE", ResourceKind::Font, 0},
    {"IMAGE_CURSOR_DRAGGING", ResourceKind::Image, 0},
    {"IMAGE_CURSOR_HAND", ResourceKind::Image, 0},
    {"IMAGE_CURSOR_POINTER", ResourceKind::Image, 0},
    {"IMAGE_CURSOR_TEXT", ResourceKind::Image, 0},
    {"IMAGE_SIMPLEBUBBLES", ResourceKind::Image, 0},
    {"IMAGE_BLANKIMAGE", ResourceKind::Image, 0},
    {"IMAGE_MM_BACKGROUND", ResourceKind::Image, 0},
    {"IMAGE_LOADING_LOADINGBAR", ResourceKind::Image, 0},
    {"IMAGE_LOADING_LOADINGBAR_FILL", ResourceKind::Image, 0},
    {"SOUND_BUTTON_CLICK", ResourceKind::Sound, 0},
    {"SOUND_RIGHTCLICK_COMPLETE", ResourceKind::Sound, 0},
    {"IMAGE_LOADING_ZEPTU_ZEPTU", ResourceKind::Image, 1},
    {"IMAGE_LOADING_ZEPTU_GAMES", ResourceKind::Image, 1},
    {"IMAGE_LOADING_ZEPTU_PERSON", ResourceKind::Image, 1},
    {"SOUND_ZEPTU_BOING", ResourceKind::Sound, 1},
    {"FONT_MEDIUM", ResourceKind::Font, 2},
    {"FONT_MEDIUM_PLUS", ResourceKind::Font, 2},
    {"FONT_LABEL", ResourceKind::Font, 2},
    {"FONT_SMALL_PLUS", ResourceKind::Font, 2},
    {"FONT_SMALL", ResourceKind::Font, 2},
    {"FONT_TINY", ResourceKind::Font, 2},
    {"FONT_NANO", ResourceKind::Font, 2},
    {"FONT_TITLE_MEDIUM2", ResourceKind::Font, 2},
    {"FONT_MAINMENU_BUTTON", ResourceKind::Font, 2},
    {"FONT_MAINMENU_BUTTON_SMALL", ResourceKind::Font, 2},
    {"FONT_TITLE_MEDIUM", ResourceKind::Font, 2},
    {"FONT_MEDIUM_OUTLINE", ResourceKind::Font, 2},
    {"FONT_MEDIUM_OUTLINE2", ResourceKind::Font, 2},
    {"SOUND_RECYCLE_SLURP", ResourceKind::Sound, 2},
    {"SOUND_ZAPPY1", ResourceKind::Sound, 2},
    {"SOUND_ZAPPY2", ResourceKind::Sound, 2},
    {"SOUND_ZAPPY3", ResourceKind::Sound, 2},
    {"SOUND_ZAPPY4", ResourceKind::Sound, 2},
    {"SOUND_ZAPPY5", ResourceKind::Sound, 2},
    {"SOUND_SODA_FILL", ResourceKind::Sound, 2},
    {"SOUND_SODA_FILL_DONE", ResourceKind::Sound, 2},
    {"SOUND_DRINK_FILL", ResourceKind::Sound, 2},
    {"SOUND_DRINK_FILL_DONE", ResourceKind::Sound, 2},
    {"SOUND_SIDE_FILL", ResourceKind::Sound, 2},
    {"SOUND_SIDE_FILL_DONE", ResourceKind::Sound, 2},
    {"SOUND_ICECREAM_FILL", ResourceKind::Sound, 2},
    {"SOUND_ICECREAM_FILL_DONE", ResourceKind::Sound, 2},
    {"SOUND_MILKSHAKE", ResourceKind::Sound, 2},
    {"SOUND_MILKSHAKE_DONE", ResourceKind::Sound, 2},
    {"SOUND_FUDGE_FILL", ResourceKind::Sound, 2},
    {"SOUND_FUDGE_FILL_DONE", ResourceKind::Sound, 2},
    {"SOUND_CONDIMENT_FILL", ResourceKind::Sound, 2},
    {"SOUND_CONDIMENT_FILL_DONE", ResourceKind::Sound, 2},
    {"SOUND_ITEM_DELIVERED", ResourceKind::Sound, 2},
    {"SOUND_CUSTOMER_FINISHED_MID", ResourceKind::Sound, 2},
    {"SOUND_CUSTOMER_FINISHED_LOW", ResourceKind::Sound, 2},
    {"SOUND_CUSTOMER_FINISHED_HIGH", ResourceKind::Sound, 2},
    {"SOUND_CONVEYOR", ResourceKind::Sound, 2},
    {"SOUND_NEW_CUSTOMER", ResourceKind::Sound, 2},
    {"SOUND_ERROR", ResourceKind::Sound, 2},
    {"SOUND_EAT_COOKIE", ResourceKind::Sound, 2},
    {"SOUND_CUSTOMER_ANGRY", ResourceKind::Sound, 2},
    {"SOUND_DUDIZIZUD_ACTIVATED", ResourceKind::Sound, 2},
    {"SOUND_DUDIZIZUD_BEEP", ResourceKind::Sound, 2},
    {"SOUND_DUDIZIZUD_BEEP2", ResourceKind::Sound, 2},
    {"SOUND_DUDIZIZUD_BEEP3", ResourceKind::Sound, 2},
    {"SOUND_DUDIZIZUD_FLY_CD1", ResourceKind::Sound, 2},
    {"SOUND_DUDIZIZUD_FLY_CD2", ResourceKind::Sound, 2},
    {"SOUND_DUDIZIZUD_FLY_CD3", ResourceKind::Sound, 2},
    {"SOUND_DUDIZIZUD_FLY_CD4", ResourceKind::Sound, 2},
    {"SOUND_CUSTOMER_LOST", ResourceKind::Sound, 2},
    {"SOUND_POWERUP", ResourceKind::Sound, 2},
    {"SOUND_PERFECT", ResourceKind::Sound, 2},
    {"SOUND_GOAL", ResourceKind::Sound, 2},
    {"SOUND_NEW_MACHINE", ResourceKind::Sound, 2},
    {"SOUND_LEVELCOMPLETE", ResourceKind::Sound, 2},
    {"SOUND_EXPERTBADGE", ResourceKind::Sound, 2},
    {"SOUND_LEVELFAIL", ResourceKind::Sound, 2},
    {"SOUND_WHIPCREAM_FILL", ResourceKind::Sound, 2},
    {"SOUND_WHIPCREAM_END", ResourceKind::Sound, 2},
    {"SOUND_TOASTER_DROP", ResourceKind::Sound, 2},
    {"SOUND_TOASTER_TICK", ResourceKind::Sound, 2},
    {"SOUND_TOASTER_DONE", ResourceKind::Sound, 2},
    {"SOUND_OATMEAL_LOOP", ResourceKind::Sound, 2},
    {"SOUND_OATMEAL_DONE", ResourceKind::Sound, 2},
    {"SOUND_CEREAL_LOOP", ResourceKind::Sound, 2},
    {"SOUND_CEREAL_DONE", ResourceKind::Sound, 2},
    {"SOUND_CEREAL_MILK_DONE", ResourceKind::Sound, 2},
    {"SOUND_BOILINGPOT", ResourceKind::Sound, 2},
    {"SOUND_BOILINGPOT_END", ResourceKind::Sound, 2},
    {"SOUND_OVEN_CLOSE", ResourceKind::Sound, 2},
    {"SOUND_OVEN_OPEN", ResourceKind::Sound, 2},
    {"SOUND_SOUP", ResourceKind::Sound, 2},
    {"SOUND_SLOTSTART", ResourceKind::Sound, 2},
    {"SOUND_SLOTBEEP", ResourceKind::Sound, 2},
    {"SOUND_NINJAENTER", ResourceKind::Sound, 2},
    {"SOUND_NINJALEAVE", ResourceKind::Sound, 2},
    {"SOUND_TRANSITION_START", ResourceKind::Sound, 2},
    {"SOUND_CONE_LAND", ResourceKind::Sound, 2},
    {"SOUND_CONE_DROP", ResourceKind::Sound, 2},
    {"SOUND_DOG_MAD", ResourceKind::Sound, 2},
    {"SOUND_ANNOYING_MAD", ResourceKind::Sound, 2},
    {"SOUND_FREEZE_POWERUP", ResourceKind::Sound, 2},
    {"SOUND_LOLLIPOP_POWERUP", ResourceKind::Sound, 2},
    {"SOUND_HAPPY_POWERUP", ResourceKind::Sound, 2},
    {"SOUND_MONEY_POWERUP", ResourceKind::Sound, 2},
    {"SOUND_OLDCHAP_MENU", ResourceKind::Sound, 2},
    {"SOUND_OLDCHAP_MENU2", ResourceKind::Sound, 2},
    {"SOUND_SHIRT_ON", ResourceKind::Sound, 2},
    {"SOUND_AIRPLANE", ResourceKind::Sound, 2},
    {"SOUND_POP", ResourceKind::Sound, 2},
    {"SOUND_PICKUP", ResourceKind::Sound, 2},
    {"IMAGE_REZERITRON_LEFT", ResourceKind::Image, 2},
    {"IMAGE_REZERITRON_RIGHT", ResourceKind::Image, 2},
    {"IMAGE_REZERITRON_MASK", ResourceKind::Image, 2},
    {"IMAGE_KETCHUP_MACHINE", ResourceKind::Image, 2},
    {"IMAGE_MUSTARD_MACHINE", ResourceKind::Image, 2},
    {"IMAGE_RANCH_MACHINE", ResourceKind::Image, 2},
    {"IMAGE_SYRUP_MACHINE", ResourceKind::Image, 2},
    {"IMAGE_WHIPCREAM_MACHINE", ResourceKind::Image, 2},
    {"IMAGE_COLA_MACHINE", ResourceKind::Image, 2},
    {"IMAGE_LEMONLIME_MACHINE", ResourceKind::Image, 2},
    {"IMAGE_ORANGE_MACHINE", ResourceKind::Image, 2},
    {"IMAGE_MILK_MACHINE", ResourceKind::Image, 2},
    {"IMAGE_OJ_MACHINE", ResourceKind::Image, 2},
    {"IMAGE_COFFEE_MACHINE", ResourceKind::Image, 2},
    {"IMAGE_CURLYFRY_MACHINE", ResourceKind::Image, 2},
    {"IMAGE_FRENCHFRY_MACHINE", ResourceKind::Image, 2},
    {"IMAGE_ONIONRING_MACHINE", ResourceKind::Image, 2},
    {"IMAGE_CHOCOLATE_MACHINE", ResourceKind::Image, 2},
    {"IMAGE_STRAWBERRY_MACHINE", ResourceKind::Image, 2},
    {"IMAGE_ICECREAM_TANK", ResourceKind::Image, 2},
    {"IMAGE_VANILLA_MACHINE", ResourceKind::Image, 2},
    {"IMAGE_COLA_NOZZLE", ResourceKind::Image, 2},
    {"IMAGE_LEMONLIME_NOZZLE", ResourceKind::Image, 2},
    {"IMAGE_ORANGE_NOZZLE", ResourceKind::Image, 2},
    {"IMAGE_COFFEE_NOZZLE", ResourceKind::Image, 2},
    {"IMAGE_MILK_NOZZLE", ResourceKind::Image, 2},
    {"IMAGE_OJ_NOZZLE", ResourceKind::Image, 2},
    {"IMAGE_RECYCLER_LEFT", ResourceKind::Image, 2},
    {"IMAGE_RECYCLER_RIGHT", ResourceKind::Image, 2},
    {"IMAGE_RECYCLERTOP", ResourceKind::Image, 2},
    {"IMAGE_RECYCLER_BURG1", ResourceKind::Image, 2},
    {"IMAGE_RECYCLER_BURG2", ResourceKind::Image, 2},
    {"IMAGE_SHAKEANDHOTFUDGEBASE", ResourceKind::Image, 2},
    {"IMAGE_HOTFUDGEMACHINE", ResourceKind::Image, 2},
    {"IMAGE_SNACKTRAY_BASE", ResourceKind::Image, 2},
    {"IMAGE_SNACKTRAY_PLATE", ResourceKind::Image, 2},
    {"IMAGE_CAGEBACK_ONIONRINGS", ResourceKind::Image, 2},
    {"IMAGE_CAGEBACK_FRIES", ResourceKind::Image, 2},
    {"IMAGE_CAGEBACK_CURLYFRIES", ResourceKind::Image, 2},
    {"IMAGE_CAGE_ONIONRINGS", ResourceKind::Image, 2},
    {"IMAGE_CAGE_FRIES", ResourceKind::Image, 2},
    {"IMAGE_CAGE_CURLYFRIES", ResourceKind::Image, 2},
    {"IMAGE_CONVEYOR_WORKTABLE", ResourceKind::Image, 2},
    {"IMAGE_MACHINE_BUTTON_UP", ResourceKind::Image, 2},
    {"IMAGE_MACHINE_BUTTON_DOWN", ResourceKind::Image, 2},
    {"IMAGE_TOASTER", ResourceKind::Image, 2},
    {"IMAGE_TOASTER_MASK_RIGHT", ResourceKind::Image, 2},
    {"IMAGE_TOASTER_MASK_LEFT", ResourceKind::Image, 2},
    {"IMAGE_TOASTER_KNOB", ResourceKind::Image, 2},
    {"IMAGE_TOASTER_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_TOASTER_BOLT", ResourceKind::Image, 2},
    {"IMAGE_BOILINGPOT", ResourceKind::Image, 2},
    {"IMAGE_BOILINGPOT_FRONT", ResourceKind::Image, 2},
    {"IMAGE_BOILINGPOT_LIGHTS", ResourceKind::Image, 2},
    {"IMAGE_BOILINGPOT_BOLT", ResourceKind::Image, 2},
    {"IMAGE_OVEN", ResourceKind::Image, 2},
    {"IMAGE_OVEN_FEET", ResourceKind::Image, 2},
    {"IMAGE_OVEN_LIGHTS", ResourceKind::Image, 2},
    {"IMAGE_OVENDOOR_CLOSED", ResourceKind::Image, 2},
    {"IMAGE_OVENDOOR_OPEN", ResourceKind::Image, 2},
    {"IMAGE_OVENDOOR_ANIM", ResourceKind::Image, 2},
    {"IMAGE_OVENGRILL_CLOSED", ResourceKind::Image, 2},
    {"IMAGE_OVEN_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_OVEN_BOLT", ResourceKind::Image, 2},
    {"IMAGE_OVEN_HILITE", ResourceKind::Image, 2},
    {"IMAGE_REZERITRON_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_WORKSTATION_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_KETCHUP_MACHINE_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_MUSTARD_MACHINE_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_RANCH_MACHINE_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_COLA_MACHINE_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_LEMONLIME_MACHINE_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_ORANGE_MACHINE_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_CURLYFRY_MACHINE_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_FRENCHFRY_MACHINE_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_ONIONRING_MACHINE_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_CHOCOLATE_MACHINE_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_STRAWBERRY_MACHINE_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_ICECREAM_TANK_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_VANILLA_MACHINE_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_RECYCLER_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_TOPPINGSTATION_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_HOTFUDGE_PLAFORM_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_SHAKE_PLATFORM_SHADOW", ResourceKind::Image, 2},
    {"IMAGE_PLATFORM_CHOCOLATE", ResourceKind::Image, 2},
    {"IMAGE_PLATFORM_COLA", ResourceKind::Image, 2},
    {"IMAGE_PLATFORM_CURLYFRIES", ResourceKind::Image, 2},
    {"IMAGE_PLATFORM_FRIES", ResourceKind::Image, 2},
    {"IMAGE_PLATFORM_HOTFUDGE", ResourceKind::Image, 2},
    {"IMAGE_PLATFORM_KETCHUP", ResourceKind::Image, 2},
    {"IMAGE_PLATFORM_LIME", ResourceKind::Image, 2},
    {"IMAGE_PLATFORM_MUSTARD", ResourceKind::Image, 2},
    {"IMAGE_PLATFORM_ONIONRING", ResourceKind::Image, 2},
    {"IMAGE_PLATFORM_ORANGE", ResourceKind::Image, 2},
    {"IMAGE_PLATFORM_RANCH", ResourceKind::Image, 2},
    {"IMAGE_PLATFORM_SHAKE", ResourceKind::Image, 2},
    {"IMAGE_PLATFORM_STRAWBERRY", ResourceKind::Image, 2},
    {"IMAGE_PLATFORM_VANILLA", ResourceKind::Image, 2},
    {"IMAGE_PLATFORMLIGHT_CHOCOLATE", ResourceKind::Image, 2},
    {"IMAGE_PLATFORMLIGHT_COLA", ResourceKind::Image, 2},
    {"IMAGE_PLATFORMLIGHT_CURLYFRIES", ResourceKind::Image, 2},
    {"IMAGE_PLATFORMLIGHT_FRIES", ResourceKind::Image, 2},
    {"IMAGE_PLATFORMLIGHT_HOTFUDGE", ResourceKind::Image, 2},
    {"IMAGE_PLATFORMLIGHT_KETCHUP", ResourceKind::Image, 2},
    {"IMAGE_PLATFORMLIGHT_LIME", ResourceKind::Image, 2},
    {"IMAGE_PLATFORMLIGHT_MUSTARD", ResourceKind::Image, 2},
    {"IMAGE_PLATFORMLIGHT_ONIONRING", ResourceKind::Image, 2},
    {"IMAGE_PLATFORMLIGHT_ORANGE", ResourceKind::Image, 2},
    {"IMAGE_PLATFORMLIGHT_RANCH", ResourceKind::Image, 2},
    {"IMAGE_PLATFORMLIGHT_SHAKE", ResourceKind::Image, 2},
    {"IMAGE_PLATFORMLIGHT_STRAWBERRY", ResourceKind::Image, 2},
    {"IMAGE_PLATFORMLIGHT_VANILLA", ResourceKind::Image, 2},
    {"IMAGE_DUDIZIZUD_DORMANT", ResourceKind::Image, 2},
    {"IMAGE_DUDIZIZUD_DARKEYES", ResourceKind::Image, 2},
    {"IMAGE_DUDIZIZUD_20_BUTTON", ResourceKind::Image, 2},
    {"IMAGE_DUDIZIZUD_20_LABEL", ResourceKind::Image, 2},
    {"IMAGE_DUDIZIZUD_METER", ResourceKind::Image, 2},
    {"IMAGE_DUDIZIZUD_ROTATE", ResourceKind::Image, 2},
    {"IMAGE_DUDIZIZUD_RISE", ResourceKind::Image, 2},
    {"IMAGE_DUDIZIZUDBLAST_RISE", ResourceKind::Image, 2},
    {"IMAGE_DUDIZIZUDBLAST_ROTATE", ResourceKind::Image, 2},
    {"IMAGE_RECYCLER_ANIM", ResourceKind::Image, 2},
    {"IMAGE_COLA_ANIM", ResourceKind::Image, 2},
    {"IMAGE_ORANGE_ANIM", ResourceKind::Image, 2},
    {"IMAGE_LIME_ANIM", ResourceKind::Image, 2},
    {"IMAGE_MILK_ANIM", ResourceKind::Image, 2},
    {"IMAGE_STREAM_VANILLA", ResourceKind::Image, 2},
    {"IMAGE_STREAM_CHOCOLATE", ResourceKind::Image, 2},
    {"IMAGE_STREAM_STRAWBERRY", ResourceKind::Image, 2},
    {"IMAGE_KNOB_VANILLA", ResourceKind::Image, 2},
    {"IMAGE_KNOB_CHOCOLATE", ResourceKind::Image, 2},
    {"IMAGE_KNOB_STRAWBERRY", ResourceKind::Image, 2},
    {"IMAGE_HOTFUDGESTREAM", ResourceKind::Image, 2},
    {"IMAGE_SHAKEMIXERANIM", ResourceKind::Image, 2},
    {"IMAGE_STREAM_KETCHUP", ResourceKind::Image, 2},
    {"IMAGE_STREAM_MUSTARD", ResourceKind::Image, 2},
    {"IMAGE_STREAM_RANCH", ResourceKind::Image, 2},
    {"IMAGE_STREAM_SYRUP", ResourceKind::Image, 2},
    {"IMAGE_STREAM_WHIP", ResourceKind::Image, 2},
    {"IMAGE_SPLOOGE_KETCHUP", ResourceKind::Image, 2},
    {"IMAGE_SPLOOGE_MUSTARD", ResourceKind::Image, 2},
    {"IMAGE_SPLOOGE_RANCH", ResourceKind::Image, 2},
    {"IMAGE_MELT_VANILLA_LG", ResourceKind::Image, 2},
    {"IMAGE_MELT_CHOCOLATE_LG", ResourceKind::Image, 2},
    {"IMAGE_MELT_STRAWBERRY_LG", ResourceKind::Image, 2},
    {"IMAGE_MELT_VANILLA_SM", ResourceKind::Image, 2},
    {"IMAGE_MELT_CHOCOLATE_SM", ResourceKind::Image, 2},
    {"IMAGE_MELT_STRAWBERRY_SM", ResourceKind::Image, 2},
    {"IMAGE_REZERITRONEYES", ResourceKind::Image, 2},
    {"IMAGE_FILL_VANILLA_LG", ResourceKind::Image, 2},
    {"IMAGE_FILL_CHOCOLATE_LG", ResourceKind::Image, 2},
    {"IMAGE_FILL_STRAWBERRY_LG", ResourceKind::Image, 2},
    {"IMAGE_FILL_SUNDAE_VANILLA_LG", ResourceKind::Image, 2},
    {"IMAGE_FILL_SUNDAE_CHOCOLATE_LG", ResourceKind::Image, 2},
    {"IMAGE_FILL_SUNDAE_STRAWBERRY_LG", ResourceKind::Image, 2},
    {"IMAGE_FILL_FUDGE_LG", ResourceKind::Image, 2},
    {"IMAGE_FILL_FRIES_LG", ResourceKind::Image, 2},
    {"IMAGE_FILL_ONIONRINGS_LG", ResourceKind::Image, 2},
    {"IMAGE_FILL_FRIES_SM", ResourceKind::Image, 2},
    {"IMAGE_FILL_ONIONRINGS_SM", ResourceKind::Image, 2},
    {"IMAGE_FILL_CURLYFRIES_LG", ResourceKind::Image, 2},
    {"IMAGE_FILL_CURLYFRIES_SM", ResourceKind::Image, 2},
    {"IMAGE_FILL_VANILLA_SM", ResourceKind::Image, 2},
    {"IMAGE_FILL_CHOCOLATE_SM", ResourceKind::Image, 2},
    {"IMAGE_FILL_STRAWBERRY_SM", ResourceKind::Image, 2},
    {"IMAGE_FILL_SUNDAE_VANILLA_SM", ResourceKind::Image, 2},
    {"IMAGE_FILL_SUNDAE_CHOCOLATE_SM", ResourceKind::Image, 2},
    {"IMAGE_FILL_SUNDAE_STRAWBERRY_SM", ResourceKind::Image, 2},
    {"IMAGE_FILL_FUDGE_SM", ResourceKind::Image, 2},
    {"IMAGE_FIZZY_COLA", ResourceKind::Image, 2},
    {"IMAGE_FIZZY_ORANGE", ResourceKind::Image, 2},
    {"IMAGE_FIZZY_LIME", ResourceKind::Image, 2},
    {"IMAGE_SPLOOGE_SYRUP", ResourceKind::Image, 2},
    {"IMAGE_SPLOOGE_WHIP", ResourceKind::Image, 2},
    {"IMAGE_OATMEAL_POUR", ResourceKind::Image, 2},
    {"IMAGE_FLAKES_SHAKE", ResourceKind::Image, 2},
    {"IMAGE_OATMEAL_SHAKE", ResourceKind::Image, 2},
    {"IMAGE_FRUITYOS_SHAKE", ResourceKind::Image, 2},
    {"IMAGE_FILL_FUDGE_DONUT", ResourceKind::Image, 2},
    {"IMAGE_FILL_FUDGE_MUG", ResourceKind::Image, 2},
    {"IMAGE_BOILINGPOTANIM_BOILFRONT", ResourceKind::Image, 2},
    {"IMAGE_BOILINGPOTANIM_BOILBACK", ResourceKind::Image, 2},
    {"IMAGE_BOILINGPOTANIM_BOILSTEAM", ResourceKind::Image, 2},
    {"IMAGE_BOILINGPOTANIM_BOILFLAME", ResourceKind::Image, 2},
    {"IMAGE_BOILINGPOTANIM_SIMMERFRONT", ResourceKind::Image, 2},
    {"IMAGE_BOILINGPOTANIM_SIMMERBACK", ResourceKind::Image, 2},
    {"IMAGE_BOILINGPOTANIM_SIMMERSTEAM", ResourceKind::Image, 2},
    {"IMAGE_BOILINGPOTANIM_SIMMERFLAME", ResourceKind::Image, 2},
    {"IMAGE_OVENANIM_GRILL", ResourceKind::Image, 2},
    {"IMAGE_CHICKENSOUP_SHAKE", ResourceKind::Image, 2},
    {"IMAGE_POTATOSOUP_SHAKE", ResourceKind::Image, 2},
    {"IMAGE_TOMATOSOUP_SHAKE", ResourceKind::Image, 2},
    {"IMAGE_CHICKENSOUP_POUR", ResourceKind::Image, 2},
    {"IMAGE_POTATOSOUP_POUR", ResourceKind::Image, 2},
    {"IMAGE_TOMATOSOUP_POUR", ResourceKind::Image, 2},
    {"IMAGE_FOOD_STEAM", ResourceKind::Image, 2},
    {"IMAGE_POWERUP_COOKIE", ResourceKind::Image, 2},
    {"IMAGE_POWERUP_ALLHAPPY", ResourceKind::Image, 2},
    {"IMAGE_POWERUP_MONEY", ResourceKind::Image, 2},
    {"IMAGE_POWERUP_SPEED", ResourceKind::Image, 2},
    {"IMAGE_POWERUP_CLOSESLOT", ResourceKind::Image, 2},
    {"IMAGE_POWERUP_HAPPYGAS", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_ALIEN", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_BIZCHICK", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_BIZDUDE", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_CLOWN", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_COWBOY", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_COWGIRL", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_HIPPY", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_MOMANDKID", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_PUNK", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_RED", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_SCHOOLGIRLS", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_SPORTSCHICK", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_SPORTSFAN", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_SUMO", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_SURFER", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_OLDCHAP", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_MIMIC", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_SKATER", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_ANNOYING", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_NINJA", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_DOGBAG", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_ANNOYING2", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_DOGBAG_DOG", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMER_ANNOYING_INTRO", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMERS_MICRO", ResourceKind::Image, 2},
    {"IMAGE_CUSTOMERS_SMALL", ResourceKind::Image, 2},
    {"IMAGE_SPEECHBUBBLE_PERFECT", ResourceKind::Image, 2},
    {"IMAGE_SPEECHBUBBLE_BAD", ResourceKind::Image, 2},
    {"IMAGE_THOUGHTBUBBLE", ResourceKind::Image, 2},
    {"IMAGE_SERVICE_1", ResourceKind::Image, 2},
    {"IMAGE_SERVICE_2", ResourceKind::Image, 2},
    {"IMAGE_SERVICE_3", ResourceKind::Image, 2},
    {"IMAGE_SERVICE_4", ResourceKind::Image, 2},
    {"IMAGE_SERVICE_5", ResourceKind::Image, 2},
    {"IMAGE_PATIENCE_WIDGET", ResourceKind::Image, 2},
    {"IMAGE_PATIENCE_WIDGET_ANNOY", ResourceKind::Image, 2},
    {"IMAGE_PATIENCE_BAR", ResourceKind::Image, 2},
    {"IMAGE_PATIENCE_BAR_NOTCHES", ResourceKind::Image, 2},
    {"IMAGE_PATIENCE_BAR_BASE", ResourceKind::Image, 2},
    {"IMAGE_PATIENCE_ICE", ResourceKind::Image, 2},
    {"IMAGE_PATIENCE_STAR", ResourceKind::Image, 2},
    {"IMAGE_RED_STAR", ResourceKind::Image, 2},
    {"IMAGE_YELLOW_STAR", ResourceKind::Image, 2},
    {"IMAGE_GREEN_STAR", ResourceKind::Image, 2},
    {"IMAGE_CHECKMARK", ResourceKind::Image, 2},
    {"IMAGE_TRAFFIC_CONE", ResourceKind::Image, 2},
    {"IMAGE_TRAFFIC_CONE_MINI", ResourceKind::Image, 2},
    {"IMAGE_MODE_BRONZESTAR", ResourceKind::Image, 2},
    {"IMAGE_MODE_SILVERSTAR", ResourceKind::Image, 2},
    {"IMAGE_MODE_GOLDSTAR", ResourceKind::Image, 2},
    {"IMAGE_MM_MENU", ResourceKind::Image, 2},
    {"IMAGE_MM_FLIP_ON", ResourceKind::Image, 2},
    {"IMAGE_MM_WICK_ON", ResourceKind::Image, 2},
    {"IMAGE_MM_TWO_ON", ResourceKind::Image, 2},
    {"IMAGE_MM_WELCOME", ResourceKind::Image, 2},
    {"IMAGE_MM_WELCOMEBACK", ResourceKind::Image, 2},
    {"IMAGE_MM_LOCK", ResourceKind::Image, 2},
    {"IMAGE_LS_CHROME_BALL", ResourceKind::Image, 2},
    {"IMAGE_LS_STAR_BIG", ResourceKind::Image, 2},
    {"IMAGE_LS_STAR_MEDIUM", ResourceKind::Image, 2},
    {"IMAGE_LS_STAR_SMALL", ResourceKind::Image, 2},
    {"IMAGE_LS_CHECKMARK", ResourceKind::Image, 2},
    {"IMAGE_LS_BOX", ResourceKind::Image, 2},
    {"IMAGE_LS_BOX_CHECKERS", ResourceKind::Image, 2},
    {"IMAGE_LS_CHARBOX_SMALL", ResourceKind::Image, 2},
    {"IMAGE_LS_SERVICE_SLOT", ResourceKind::Image, 2},
    {"IMAGE_LS_NEW_BIG", ResourceKind::Image, 2},
    {"IMAGE_LS_NEW_SMALL", ResourceKind::Image, 2},
    {"IMAGE_LS_BADGE_EXPERT", ResourceKind::Image, 2},
    {"IMAGE_LS_BADGE_PERFECT", ResourceKind::Image, 2},
    {"IMAGE_LS_CUSTOMERS_ICON", ResourceKind::Image, 2},
    {"IMAGE_LS_DUDIZIZUD_TIP", ResourceKind::Image, 2},
    {"IMAGE_LS_TROPHY", ResourceKind::Image, 2},
    {"IMAGE_LS_CHALLENGE_BRONZE", ResourceKind::Image, 2},
    {"IMAGE_LS_CHALLENGE_SILVER", ResourceKind::Image, 2},
    {"IMAGE_LS_CHALLENGE_GOLD", ResourceKind::Image, 2},
    {"IMAGE_BBP_BANNER_LEFT", ResourceKind::Image, 2},
    {"IMAGE_BBP_BANNER_MID", ResourceKind::Image, 2},
    {"IMAGE_BBP_BANNER_RIGHT", ResourceKind::Image, 2},
    {"IMAGE_BBP_BANNER_WAVE", ResourceKind::Image, 2},
    {"IMAGE_BBP_BANNER_WAVE_LEFT", ResourceKind::Image, 2},
    {"IMAGE_BBP_BANNER_WAVE_RIGHT", ResourceKind::Image, 2},
    {"IMAGE_BBP_HEAD", ResourceKind::Image, 2},
    {"IMAGE_BBP_PROP", ResourceKind::Image, 2},
    {"IMAGE_BBP_PLANE", ResourceKind::Image, 2},
    {"IMAGE_PAUSED", ResourceKind::Image, 2},
    {"IMAGE_GOAL", ResourceKind::Image, 2},
    {"IMAGE_LEVELUP", ResourceKind::Image, 2},
    {"IMAGE_EXPERT", ResourceKind::Image, 2},
    {"IMAGE_PERFECT", ResourceKind::Image, 2},
    {"IMAGE_PERFECT_TINY", ResourceKind::Image, 2},
    {"IMAGE_RIGHTMOUSE", ResourceKind::Image, 2},
    {"IMAGE_RIGHTMOUSE_ON", ResourceKind::Image, 2},
    {"IMAGE_INTERFACE_NORMAL_LEFT", ResourceKind::Image, 2},
    {"IMAGE_INTERFACE_NORMAL_RIGHT", ResourceKind::Image, 2},
    {"IMAGE_INTERFACE_CHALLENGE_LEFT", ResourceKind::Image, 2},
    {"IMAGE_INTERFACE_CHALLENGE_RIGHT", ResourceKind::Image, 2},
    {"IMAGE_INTERFACE_RELAX_LEFT", ResourceKind::Image, 2},
    {"IMAGE_INTERFACE_RELAX_RIGHT", ResourceKind::Image, 2},
    {"IMAGE_INTERFACE_PROGRESS_BAR", ResourceKind::Image, 2},
    {"IMAGE_DIALOG_BACK", ResourceKind::Image, 2},
    {"IMAGE_DIALOG_BUTTON", ResourceKind::Image, 2},
    {"IMAGE_DIALOG_BUTTON_SMALL", ResourceKind::Image, 2},
    {"IMAGE_DIALOG_BUTTON_TINY", ResourceKind::Image, 2},
    {"IMAGE_DIALOG_BUTTON_LEFT", ResourceKind::Image, 2},
    {"IMAGE_DIALOG_BUTTON_RIGHT", ResourceKind::Image, 2},
    {"IMAGE_SLIDER_BAR", ResourceKind::Image, 2},
    {"IMAGE_SLIDER", ResourceKind::Image, 2},
    {"IMAGE_CHECKBOX", ResourceKind::Image, 2},
    {"IMAGE_RADIOBUTTON", ResourceKind::Image, 2},
    {"IMAGE_JUKEBUTTON", ResourceKind::Image, 2},
    {"IMAGE_DIALOG_INNER_WINDOW", ResourceKind::Image, 2},
    {"IMAGE_ITEM_BUTTON", ResourceKind::Image, 2},
    {"IMAGE_HAPPY_HEART", ResourceKind::Image, 2},
    {"IMAGE_SHURIKEN", ResourceKind::Image, 2},
    {"IMAGE_FLAG_STORY", ResourceKind::Image, 2},
    {"IMAGE_FLAG_EXPERT", ResourceKind::Image, 2},
    {"IMAGE_FLAG_SUPER", ResourceKind::Image, 2},
    {"IMAGE_SPARKLE", ResourceKind::Image, 2},
    {"IMAGE_BIGSMILEY", ResourceKind::Image, 2},
    {"IMAGE_CHECKMARK_MINI", ResourceKind::Image, 2},
    {"IMAGE_DIALOG_ROBO_LEFT", ResourceKind::Image, 2},
    {"IMAGE_DIALOG_ROBO_RIGHT", ResourceKind::Image, 2},
    {"IMAGE_DIALOG_SPARKLE", ResourceKind::Image, 2},
    {"IMAGE_SCROLLBAR_BAR", ResourceKind::Image, 2},
    {"IMAGE_SCROLLBAR_THUMB", ResourceKind::Image, 2},
    {"IMAGE_SCROLLBAR_UPARROW", ResourceKind::Image, 2},
    {"IMAGE_SCROLLBAR_DOWNARROW", ResourceKind::Image, 2},
    {"IMAGE_SCREENFRAME_LEFT", ResourceKind::Image, 2},
    {"IMAGE_SCREENFRAME_TOP", ResourceKind::Image, 2},
    {"IMAGE_SCREENFRAME_RIGHT", ResourceKind::Image, 2},
    {"IMAGE_SCREENFRAME_BOTTOM", ResourceKind::Image, 2},
    {"IMAGE_SCREENFRAME_CORNER", ResourceKind::Image, 2},
    {"IMAGE_SCREENFRAME_MENUCORNER", ResourceKind::Image, 2},
    {"IMAGE_CHECKERBOX1", ResourceKind::Image, 2},
    {"IMAGE_CHECKERBOX1_OVER", ResourceKind::Image, 2},
    {"IMAGE_SPEEDBOLT", ResourceKind::Image, 2},
    {"IMAGE_SW_GIANTBUN_TOP", ResourceKind::Image, 2},
    {"IMAGE_SW_GIANTBUN_BOTTOM", ResourceKind::Image, 2},
    {"IMAGE_FOOD_BottomBun", ResourceKind::Image, 2},
    {"IMAGE_FOOD_BeefPatty", ResourceKind::Image, 2},
    {"IMAGE_FOOD_ChickenPatty", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Cheese", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Lettuce", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Tomato", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Bacon", ResourceKind::Image, 2},
    {"IMAGE_FOOD_TopBun", ResourceKind::Image, 2},
    {"IMAGE_FOOD_CheeseMelt", ResourceKind::Image, 2},
    {"IMAGE_FOOD_TomatoConveyor", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Onions", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Olives", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Croutons", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SaladCroutons", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SaladGreenPeppers", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SaladLettuce", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SaladMushrooms", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SaladOlives", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SaladOnions", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SaladTomato", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SnackTray", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SnackNugget", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SnackWing", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SnackCelery", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SnackCarrot", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SnackFries", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SnackOnionRings", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SnackCurlyFries", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SnackToy", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SnackTrayFront", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SnackDipKetchup", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SnackDipMustard", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SnackDipRanch", ResourceKind::Image, 2},
    {"IMAGE_FOOD_ChickenNugget", ResourceKind::Image, 2},
    {"IMAGE_FOOD_ChickenWing", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Celery", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Carrot", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SmallDrinkCont", ResourceKind::Image, 2},
    {"IMAGE_FOOD_LargeDrinkCont", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SmallSideCont", ResourceKind::Image, 2},
    {"IMAGE_FOOD_LargeSideCont", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SmallSundaeCont", ResourceKind::Image, 2},
    {"IMAGE_FOOD_LargeSundaeCont", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Treat", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Menu", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Shirt", ResourceKind::Image, 2},
    {"IMAGE_FOOD_DogBiscuit", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Cherry", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Sprinkles", ResourceKind::Image, 2},
    {"IMAGE_FOOD_HotFudge", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Ketchup", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Mustard", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Ranch", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Glass", ResourceKind::Image, 2},
    {"IMAGE_FOOD_CoffeeMug", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Bread", ResourceKind::Image, 2},
    {"IMAGE_FOOD_BreadSide", ResourceKind::Image, 2},
    {"IMAGE_FOOD_WaffleRaw", ResourceKind::Image, 2},
    {"IMAGE_FOOD_WaffleRawSide", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Pancake", ResourceKind::Image, 2},
    {"IMAGE_FOOD_EggFried", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SausageLink", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SausagePatty", ResourceKind::Image, 2},
    {"IMAGE_FOOD_HomeFries", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Butter", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Butter_Sugar", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Syrup", ResourceKind::Image, 2},
    {"IMAGE_FOOD_WhipCream", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Apples", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Blueberries", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Strawberries", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Sugar", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Syrup_Pancake", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Jam", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Jam_Toast", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Jam_EnglishMuffin", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Sugar_Waffle", ResourceKind::Image, 2},
    {"IMAGE_FOOD_EggFried_Plate", ResourceKind::Image, 2},
    {"IMAGE_FOOD_EggFried_Sandwich", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SausagePatty_Plate", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SausagePatty_Sandwich", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Bacon_Plate", ResourceKind::Image, 2},
    {"IMAGE_FOOD_WhipCream_Mug", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SmallCola", ResourceKind::Image, 2},
    {"IMAGE_FOOD_LargeCola", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SmallOrangeSoda", ResourceKind::Image, 2},
    {"IMAGE_FOOD_LargeOrangeSoda", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SmallLemonLimeSoda", ResourceKind::Image, 2},
    {"IMAGE_FOOD_LargeLemonLimeSoda", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SmallVanillaColaFloat", ResourceKind::Image, 2},
    {"IMAGE_FOOD_LargeVanillaColaFloat", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SmallFries", ResourceKind::Image, 2},
    {"IMAGE_FOOD_LargeFries", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SmallOnionRings", ResourceKind::Image, 2},
    {"IMAGE_FOOD_LargeOnionRings", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SmallCurlyFries", ResourceKind::Image, 2},
    {"IMAGE_FOOD_LargeCurlyFries", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SmallVanillaShakePre", ResourceKind::Image, 2},
    {"IMAGE_FOOD_LargeVanillaShakePre", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SmallChocolateShakePre", ResourceKind::Image, 2},
    {"IMAGE_FOOD_LargeChocolateShakePre", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SmallStrawberryShakePre", ResourceKind::Image, 2},
    {"IMAGE_FOOD_LargeStrawberryShakePre", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SmallVanillaShake", ResourceKind::Image, 2},
    {"IMAGE_FOOD_LargeVanillaShake", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SmallChocolateShake", ResourceKind::Image, 2},
    {"IMAGE_FOOD_LargeChocolateShake", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SmallStrawberryShake", ResourceKind::Image, 2},
    {"IMAGE_FOOD_LargeStrawberryShake", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SmallVanillaSundae", ResourceKind::Image, 2},
    {"IMAGE_FOOD_LargeVanillaSundae", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SmallChocolateSundae", ResourceKind::Image, 2},
    {"IMAGE_FOOD_LargeChocolateSundae", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SmallStrawberrySundae", ResourceKind::Image, 2},
    {"IMAGE_FOOD_LargeStrawberrySundae", ResourceKind::Image, 2},
    {"IMAGE_FOOD_MilkBowl", ResourceKind::Image, 2},
    {"IMAGE_FOOD_FlakesBowl", ResourceKind::Image, 2},
    {"IMAGE_FOOD_FruityOsBowl", ResourceKind::Image, 2},
    {"IMAGE_FOOD_OatmealBowl", ResourceKind::Image, 2},
    {"IMAGE_FOOD_FlakesMilkBowl", ResourceKind::Image, 2},
    {"IMAGE_FOOD_FruityOsMilkBowl", ResourceKind::Image, 2},
    {"IMAGE_FOOD_OatmealMilkBowl", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Coffee", ResourceKind::Image, 2},
    {"IMAGE_FOOD_MilkMug", ResourceKind::Image, 2},
    {"IMAGE_FOOD_FudgeMug", ResourceKind::Image, 2},
    {"IMAGE_FOOD_HotChocolate", ResourceKind::Image, 2},
    {"IMAGE_FOOD_MilkGlass", ResourceKind::Image, 2},
    {"IMAGE_FOOD_OJ", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Toast", ResourceKind::Image, 2},
    {"IMAGE_FOOD_ToastSide", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Waffle", ResourceKind::Image, 2},
    {"IMAGE_FOOD_WaffleSide", ResourceKind::Image, 2},
    {"IMAGE_FOOD_HashbrownRaw", ResourceKind::Image, 2},
    {"IMAGE_FOOD_HashbrownRawSide", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Hashbrown", ResourceKind::Image, 2},
    {"IMAGE_FOOD_HashbrownSide", ResourceKind::Image, 2},
    {"IMAGE_FOOD_EnglishMuffinRaw", ResourceKind::Image, 2},
    {"IMAGE_FOOD_EnglishMuffinRawSide", ResourceKind::Image, 2},
    {"IMAGE_FOOD_EnglishMuffin", ResourceKind::Image, 2},
    {"IMAGE_FOOD_EnglishMuffinSide", ResourceKind::Image, 2},
    {"IMAGE_FOOD_EnglishMuffinBottomRaw", ResourceKind::Image, 2},
    {"IMAGE_FOOD_EnglishMuffinTopRaw", ResourceKind::Image, 2},
    {"IMAGE_FOOD_EnglishMuffinBottom", ResourceKind::Image, 2},
    {"IMAGE_FOOD_EnglishMuffinTop", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Donut", ResourceKind::Image, 2},
    {"IMAGE_FOOD_DonutSugar", ResourceKind::Image, 2},
    {"IMAGE_FOOD_DonutJam", ResourceKind::Image, 2},
    {"IMAGE_FOOD_DonutSugarJam", ResourceKind::Image, 2},
    {"IMAGE_FOOD_DonutFudge", ResourceKind::Image, 2},
    {"IMAGE_FOOD_DonutSprinkles", ResourceKind::Image, 2},
    {"IMAGE_FOOD_DonutCheese", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SplitTopRoll", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Cornbread", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Kaiserroll", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Phouseroll", ResourceKind::Image, 2},
    {"IMAGE_FOOD_TomatoSauce", ResourceKind::Image, 2},
    {"IMAGE_FOOD_DinnerCheese", ResourceKind::Image, 2},
    {"IMAGE_FOOD_BaconBits", ResourceKind::Image, 2},
    {"IMAGE_FOOD_GreenOnions", ResourceKind::Image, 2},
    {"IMAGE_FOOD_ShreddedCheese_Soup", ResourceKind::Image, 2},
    {"IMAGE_FOOD_BaconBits_Soup", ResourceKind::Image, 2},
    {"IMAGE_FOOD_GreenOnions_Soup", ResourceKind::Image, 2},
    {"IMAGE_FOOD_ShreddedCheese_Potato", ResourceKind::Image, 2},
    {"IMAGE_FOOD_BaconBits_Potato", ResourceKind::Image, 2},
    {"IMAGE_FOOD_GreenOnions_Potato", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SaladBaconBits", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SaladCheese", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SaladGreenOnions", ResourceKind::Image, 2},
    {"IMAGE_FOOD_CarrotsRaw", ResourceKind::Image, 2},
    {"IMAGE_FOOD_CarrotsBoiled", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PeasRaw", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PeasBoiled", ResourceKind::Image, 2},
    {"IMAGE_FOOD_CarrotsPeas", ResourceKind::Image, 2},
    {"IMAGE_FOOD_CarrotsPeas_Raw", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PotatoRaw", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PotatoBaked", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PotatoMashed", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PastaRaw", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PastaBoiled", ResourceKind::Image, 2},
    {"IMAGE_FOOD_ChickenRaw", ResourceKind::Image, 2},
    {"IMAGE_FOOD_ChickenGrilled", ResourceKind::Image, 2},
    {"IMAGE_FOOD_HamRaw", ResourceKind::Image, 2},
    {"IMAGE_FOOD_HamGrilled", ResourceKind::Image, 2},
    {"IMAGE_FOOD_RibSteakRaw", ResourceKind::Image, 2},
    {"IMAGE_FOOD_RibSteakGrilled", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SalmonRaw", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SalmonGrilled", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SteakRaw", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SteakGrilled", ResourceKind::Image, 2},
    {"IMAGE_FOOD_ChickenStrip", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Parsley", ResourceKind::Image, 2},
    {"IMAGE_FOOD_CornCob", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Lasagna", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Meatloaf", ResourceKind::Image, 2},
    {"IMAGE_FOOD_SteakFries", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Shrimp", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Shrimp2", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Shrimp3", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Shrimp4", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Shrimp5", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PizzaDough", ResourceKind::Image, 2},
    {"IMAGE_FOOD_GreenPeppers", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Mushrooms", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Pepperoni", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PlateSide", ResourceKind::Image, 2},
    {"IMAGE_FOOD_ApplePie", ResourceKind::Image, 2},
    {"IMAGE_FOOD_CarrotCake", ResourceKind::Image, 2},
    {"IMAGE_FOOD_CheeseCake", ResourceKind::Image, 2},
    {"IMAGE_FOOD_CherryPie", ResourceKind::Image, 2},
    {"IMAGE_FOOD_ChocolateCake", ResourceKind::Image, 2},
    {"IMAGE_FOOD_StrawberryCake", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Bowl", ResourceKind::Image, 2},
    {"IMAGE_FOOD_ChickenSoup", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PotatoSoup", ResourceKind::Image, 2},
    {"IMAGE_FOOD_TomatoSoup", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Gravy", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Gravy_Chicken", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Gravy_Ham", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Gravy_MashedPotatos", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Gravy_RibSteak", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Gravy_Steak", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Sprinkles_SM", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Sprinkles_Fudge_SM", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Sprinkles_LG", ResourceKind::Image, 2},
    {"IMAGE_FOOD_Sprinkles_Fudge_LG", ResourceKind::Image, 2},
    {"IMAGE_FOOD_HotFudge_SM", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PlateEntreeBig", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PlateEntreeConveyor", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PlateEntreeSmall", ResourceKind::Image, 2},
    {"IMAGE_FOOD_MacNCheese", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PastaTomatoSauce", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PastaDinnerPlate", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PizzaDoughConveyor", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PizzaCheese", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PizzaTomatoSauce", ResourceKind::Image, 2},
    {"IMAGE_FOOD_CheesePizza", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PizzaGreenPeppersC", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PizzaGreenPeppersUC", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PizzaMushroomsC", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PizzaMushroomsUC", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PizzaOlivesC", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PizzaOlivesUC", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PizzaPepperoniC", ResourceKind::Image, 2},
    {"IMAGE_FOOD_PizzaPepperoniUC", ResourceKind::Image, 2},
    {"IMAGE_INDIVIDUAL_FRIES", ResourceKind::Image, 2},
    {"IMAGE_INDIVIDUAL_ONIONRINGS", ResourceKind::Image, 2},
    {"IMAGE_INDIVIDUAL_CURLYFRIES", ResourceKind::Image, 2},
    {"IMAGE_SIDE_OIL", ResourceKind::Image, 2},
    {"IMAGE_CONT_DRINKFRONT_LG", ResourceKind::Image, 2},
    {"IMAGE_CONT_DRINKFRONT_SM", ResourceKind::Image, 2},
    {"IMAGE_CONT_SUNDAEFRONT_LG", ResourceKind::Image, 2},
    {"IMAGE_CONT_SUNDAEFRONT_SM", ResourceKind::Image, 2},
    {"IMAGE_CONT_SIDESFRONT_LG", ResourceKind::Image, 2},
    {"IMAGE_CONT_SIDESFRONT_SM", ResourceKind::Image, 2},
    {"IMAGE_GLASS_FRONT", ResourceKind::Image, 2},
    {"IMAGE_GLASS_BACK", ResourceKind::Image, 2},
    {"IMAGE_FLAKESBOWL_FRONT", ResourceKind::Image, 2},
    {"IMAGE_FRUITYOSBOWL_FRONT", ResourceKind::Image, 2},
    {"IMAGE_OATMEALBOWL_FRONT", ResourceKind::Image, 2},
    {"IMAGE_OJ_TUBE", ResourceKind::Image, 2},
    {"IMAGE_MILK_TUBE", ResourceKind::Image, 2},
    {"IMAGE_OJ_TUBE_TOP", ResourceKind::Image, 2},
    {"IMAGE_MILK_TUBE_TOP", ResourceKind::Image, 2},
    {"IMAGE_COFFEE_TUBE_TOP", ResourceKind::Image, 2},
    {"IMAGE_HOTCHOCOLATE_TOP", ResourceKind::Image, 2},
    {"IMAGE_HOTCHOCOLATE_TOP_FRONT", ResourceKind::Image, 2},
    {"IMAGE_MILKMUG_TOP", ResourceKind::Image, 2},
    {"IMAGE_MILKMUG_TOP_FRONT", ResourceKind::Image, 2},
    {"IMAGE_MILKBOWL_TOP", ResourceKind::Image, 2},
    {"IMAGE_MILKBOWL_TOP_FRONT", ResourceKind::Image, 2},
    {"IMAGE_FLAKES_MILK_RING", ResourceKind::Image, 2},
    {"IMAGE_FRUITYOS_MILK_RING", ResourceKind::Image, 2},
    {"IMAGE_OATMEAL_MILK_RING", ResourceKind::Image, 2},
    {"IMAGE_OATMEAL_TOP", ResourceKind::Image, 2},
    {"IMAGE_CEREAL_FLAKES_SINGLE", ResourceKind::Image, 2},
    {"IMAGE_CEREAL_FRUITYOS_SINGLE", ResourceKind::Image, 2},
    {"IMAGE_CEREAL_FRUITYOS_FILL", ResourceKind::Image, 2},
    {"IMAGE_CEREAL_FLAKES_FILL", ResourceKind::Image, 2},
    {"IMAGE_COFFEEMUG_FRONT", ResourceKind::Image, 2},
    {"IMAGE_BOWL_BACK", ResourceKind::Image, 2},
    {"IMAGE_BOWL_FRONT", ResourceKind::Image, 2},
    {"IMAGE_CHICKENSOUP_TOP", ResourceKind::Image, 2},
    {"IMAGE_POTATOSOUP_TOP", ResourceKind::Image, 2},
    {"IMAGE_TOMATOSOUP_TOP", ResourceKind::Image, 2},
    {"IMAGE_CONT_DRINKBACK_LG", ResourceKind::Image, 2},
    {"IMAGE_CONT_DRINKBACK_SM", ResourceKind::Image, 2},
    {"IMAGE_CONT_SUNDAEBACK_LG", ResourceKind::Image, 2},
    {"IMAGE_CONT_SUNDAEBACK_SM", ResourceKind::Image, 2},
    {"IMAGE_SODAMID_COLA_LG", ResourceKind::Image, 2},
    {"IMAGE_SODAMID_COLA_SM", ResourceKind::Image, 2},
    {"IMAGE_SODAMID_ORANGE_LG", ResourceKind::Image, 2},
    {"IMAGE_SODAMID_ORANGE_SM", ResourceKind::Image, 2},
    {"IMAGE_SODAMID_LEMONLIME_LG", ResourceKind::Image, 2},
    {"IMAGE_SODAMID_LEMONLIME_SM", ResourceKind::Image, 2},
    {"IMAGE_SHAKEMID_VANILLA_LG", ResourceKind::Image, 2},
    {"IMAGE_SHAKEMID_VANILLA_SM", ResourceKind::Image, 2},
    {"IMAGE_SHAKEMID_CHOCOLATE_LG", ResourceKind::Image, 2},
    {"IMAGE_SHAKEMID_CHOCOLATE_SM", ResourceKind::Image, 2},
    {"IMAGE_SHAKEMID_STRAWBERRY_LG", ResourceKind::Image, 2},
    {"IMAGE_SHAKEMID_STRAWBERRY_SM", ResourceKind::Image, 2},
    {"IMAGE_FLOATMID_COLA_LG", ResourceKind::Image, 2},
    {"IMAGE_FLOATMID_COLA_SM", ResourceKind::Image, 2},
    {"IMAGE_HELP_PAGE1", ResourceKind::Image, 3},
    {"IMAGE_HELP_PAGE2", ResourceKind::Image, 3},
    {"IMAGE_HELP_PAGE3", ResourceKind::Image, 3},
    {"IMAGE_HELP_PAGE4", ResourceKind::Image, 3},
    {"IMAGE_HELP_PAGE5", ResourceKind::Image, 3},
    {"IMAGE_HELP_PAGE6", ResourceKind::Image, 3},
    {"IMAGE_HELP_PAGE7", ResourceKind::Image, 3},
    {"IMAGE_HELP_PAGE8", ResourceKind::Image, 3},
    {"IMAGE_HELP_PAGE9", ResourceKind::Image, 3},
    {"IMAGE_HELP_PAGE10", ResourceKind::Image, 3},
    {"IMAGE_MODE_BACKGROUND", ResourceKind::Image, 4},
    {"IMAGE_MODE_CHECKER_SEPARATOR", ResourceKind::Image, 4},
    {"IMAGE_MODE_SERVED_ICON_BIG", ResourceKind::Image, 4},
    {"IMAGE_MODE_LOCK", ResourceKind::Image, 4},
    {"IMAGE_MODE_CHALLENGE", ResourceKind::Image, 4},
    {"IMAGE_MODE_RELAX", ResourceKind::Image, 4},
    {"IMAGE_MODE_CHALLENGE_ON", ResourceKind::Image, 4},
    {"IMAGE_MODE_CHALLENGEMODE_ON", ResourceKind::Image, 4},
    {"IMAGE_MODE_RELAX_ON", ResourceKind::Image, 4},
    {"IMAGE_MODE_RELAXMODE_ON", ResourceKind::Image, 4},
    {"IMAGE_MODE_RELAX_PANEL", ResourceKind::Image, 4},
    {"IMAGE_FAME_BACKGROUND", ResourceKind::Image, 5},
    {"IMAGE_FAME_SIGN_HALL", ResourceKind::Image, 5},
    {"IMAGE_FAME_SIGN_OF", ResourceKind::Image, 5},
    {"IMAGE_FAME_SIGN_FAME", ResourceKind::Image, 5},
    {"IMAGE_FAME_TAB_BACK", ResourceKind::Image, 5},
    {"IMAGE_FAME_TAB_FRONT1", ResourceKind::Image, 5},
    {"IMAGE_FAME_TAB_FRONT2", ResourceKind::Image, 5},
    {"IMAGE_FAME_TAB_FRONT3", ResourceKind::Image, 5},
    {"IMAGE_FAME_TAB_FRONT4", ResourceKind::Image, 5},
    {"IMAGE_FAME_TROPHY1_CUTOUT", ResourceKind::Image, 5},
    {"IMAGE_FAME_TROPHY2_CUTOUT", ResourceKind::Image, 5},
    {"IMAGE_FAME_TROPHY3_CUTOUT", ResourceKind::Image, 5},
    {"IMAGE_FAME_TROPHY4_CUTOUT", ResourceKind::Image, 5},
    {"IMAGE_FAME_TROPHY5_CUTOUT", ResourceKind::Image, 5},
    {"IMAGE_FAME_TROPHY6_CUTOUT", ResourceKind::Image, 5},
    {"IMAGE_FAME_TROPHY7_CUTOUT", ResourceKind::Image, 5},
    {"IMAGE_FAME_TROPHIES_BORDER_INCOMPLETE", ResourceKind::Image, 5},
    {"IMAGE_FAME_TROPHY_BORDER_COMPLETE", ResourceKind::Image, 5},
    {"IMAGE_FAME_TROPHY_STARBURST", ResourceKind::Image, 5},
    {"IMAGE_FAME_BRONZE", ResourceKind::Image, 5},
    {"IMAGE_FAME_SILVER", ResourceKind::Image, 5},
    {"IMAGE_FAME_GOLD", ResourceKind::Image, 5},
    {"IMAGE_STORY_SPEECHBUBBLE", ResourceKind::Image, 6},
    {"IMAGE_STORY_SPEECHBUBBLE_POINTER_DOWN", ResourceKind::Image, 6},
    {"IMAGE_STORY_SPEECHBUBBLE_POINTER_LEFT", ResourceKind::Image, 6},
    {"IMAGE_STORY_SPEECHBUBBLE_POINTER_RIGHT", ResourceKind::Image, 6},
    {"IMAGE_STORY_SPEECHBUBBLE_POINTER_UP", ResourceKind::Image, 6},
    {"IMAGE_STORY_CLOCK_HOUR", ResourceKind::Image, 6},
    {"IMAGE_STORY_CLOCK_MINUTE", ResourceKind::Image, 6},
    {"IMAGE_STORYEND_BACKGROUND", ResourceKind::Image, 7},
    {"IMAGE_STORYEND_SAUCERWINDOW", ResourceKind::Image, 7},
    {"IMAGE_STORYEND_SPACE", ResourceKind::Image, 7},
    {"IMAGE_STORYEND_ALIEN_CENTER_EYES", ResourceKind::Image, 7},
    {"IMAGE_STORYEND_ALIEN_CENTER_MOUTH", ResourceKind::Image, 7},
    {"IMAGE_STORYEND_ALIEN_LEFT_EYES", ResourceKind::Image, 7},
    {"IMAGE_STORYEND_ALIEN_LEFT_MOUTH", ResourceKind::Image, 7},
    {"IMAGE_STORYEND_ALIEN_RIGHT_EYES", ResourceKind::Image, 7},
    {"IMAGE_STORYEND_ALIEN_RIGHT_MOUTH", ResourceKind::Image, 7},
    {"IMAGE_STORYEND_CREDIT_ALIENS", ResourceKind::Image, 7},
    {"IMAGE_STORYEND_CREDIT_ALIENS_2", ResourceKind::Image, 7},
    {"IMAGE_TROPHY_TROPHY1", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_TROPHY2", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_TROPHY3", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_TROPHY4", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_TROPHY5", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_TROPHY6", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_TROPHY7", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_BADGE1", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_BADGE2", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_BADGE3", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_BADGE4", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_BADGE5", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_BADGE6", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_BADGE7", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_BADGE8", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_BADGE9", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_BADGE10", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_BIGRIBBON", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_BIGSTAR", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_BIRDWINGS", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_BIRDWINGSWIDE", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_BUTTERFLYWINGS", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_CROWN", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_HORSESHOE", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_LAUREL", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_RIBBON", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_RING", ResourceKind::Image, 8},
    {"IMAGE_TROPHY_THREESTARS", ResourceKind::Image, 8},
    {"IMAGE_MAP_BACKGROUND_TOP", ResourceKind::Image, 9},
    {"IMAGE_MAP_BACKGROUND_BOTTOM", ResourceKind::Image, 9},
    {"IMAGE_MAP_PIP", ResourceKind::Image, 9},
    {"IMAGE_MAP_PIP_EXPERT", ResourceKind::Image, 9},
    {"IMAGE_MAP_PIP_PERFECT", ResourceKind::Image, 9},
    {"IMAGE_MAP_PIP_BIG", ResourceKind::Image, 9},
    {"IMAGE_MAP_PIP_EXPERT_BIG", ResourceKind::Image, 9},
    {"IMAGE_MAP_PIP_PERFECT_BIG", ResourceKind::Image, 9},
    {"IMAGE_MAP_STAR", ResourceKind::Image, 9},
    {"IMAGE_MAP_SEPARATOR", ResourceKind::Image, 9},
    {"IMAGE_MAP_SUNBEAM", ResourceKind::Image, 9},
    {"IMAGE_MAP_MOUNTAINS", ResourceKind::Image, 9},
    {"IMAGE_MAP_CLOUD_FOREGROUND1", ResourceKind::Image, 9},
    {"IMAGE_MAP_CLOUD_FOREGROUND2", ResourceKind::Image, 9},
    {"IMAGE_MAP_CLOUD_FOREGROUND3", ResourceKind::Image, 9},
    {"IMAGE_MAP_CLOUD_FOREGROUND4", ResourceKind::Image, 9},
    {"IMAGE_MAP_CLOUD_FOREGROUND5", ResourceKind::Image, 9},
    {"IMAGE_MAP_CLOUD_BACKGROUND1", ResourceKind::Image, 9},
    {"IMAGE_MAP_CLOUD_BACKGROUND2", ResourceKind::Image, 9},
    {"IMAGE_MAP_CLOUD_BACKGROUND3", ResourceKind::Image, 9},
    {"IMAGE_MAP_CLOUD_BACKGROUND4", ResourceKind::Image, 9},
    {"IMAGE_MAP_CLOUD_BACKGROUND5", ResourceKind::Image, 9},
    {"IMAGE_MAP_BILLBOARD", ResourceKind::Image, 9},
    {"IMAGE_MAP_BILLBOARD_2", ResourceKind::Image, 9},
    {"IMAGE_MAP_BILLBOARD_FLIP", ResourceKind::Image, 9},
    {"IMAGE_MAP_BILLBOARD_WICK", ResourceKind::Image, 9},
    {"IMAGE_MAP_BILLBOARD_LIGHT", ResourceKind::Image, 9},
    {"IMAGE_MAP_DINER_2", ResourceKind::Image, 9},
    {"IMAGE_MAP_DINER_FLIP", ResourceKind::Image, 9},
    {"IMAGE_MAP_DINER_WICK", ResourceKind::Image, 9},
    {"IMAGE_MAP_DINER_SHINY", ResourceKind::Image, 9},
    {"IMAGE_MAP_BOARDWALK_DINGY", ResourceKind::Image, 9},
    {"IMAGE_MAP_BOARDWALK_SHINY", ResourceKind::Image, 9},
    {"IMAGE_MAP_SALOON_DINGY", ResourceKind::Image, 9},
    {"IMAGE_MAP_SALOON_SHINY", ResourceKind::Image, 9},
    {"IMAGE_MAP_CITY_DINGY", ResourceKind::Image, 9},
    {"IMAGE_MAP_CITY_SHINY", ResourceKind::Image, 9},
    {"IMAGE_MAP_CIRCUS_DINGY", ResourceKind::Image, 9},
    {"IMAGE_MAP_CIRCUS_SHINY", ResourceKind::Image, 9},
    {"IMAGE_MAP_SPORTSBAR_DINGY", ResourceKind::Image, 9},
    {"IMAGE_MAP_SPORTSBAR_SHINY", ResourceKind::Image, 9},
    {"IMAGE_MAP_BEACHHUT_DINGY", ResourceKind::Image, 9},
    {"IMAGE_MAP_BEACHHUT_SHINY", ResourceKind::Image, 9},
    {"IMAGE_MAP_PAGODA_DINGY", ResourceKind::Image, 9},
    {"IMAGE_MAP_PAGODA_SHINY", ResourceKind::Image, 9},
    {"IMAGE_MAP_BALLOON_GREEN", ResourceKind::Image, 9},
    {"IMAGE_MAP_BALLOON_PURPLE", ResourceKind::Image, 9},
    {"IMAGE_MAP_BALLOON_RED", ResourceKind::Image, 9},
    {"IMAGE_MAP_BALLOON_YELLOW", ResourceKind::Image, 9},
    {"IMAGE_MAP_FLAG_WHITE", ResourceKind::Image, 9},
    {"IMAGE_MAP_FLAG_ORANGE", ResourceKind::Image, 9},
    {"IMAGE_MAP_FISH", ResourceKind::Image, 9},
    {"IMAGE_MAP_TIKI_FLAME", ResourceKind::Image, 9},
    {"IMAGE_MAP_TIKI_PALM", ResourceKind::Image, 9},
    {"IMAGE_MAP_CITY_LIGHTS", ResourceKind::Image, 9},
    {"IMAGE_MAP_CIRCUS_BALL", ResourceKind::Image, 9},
    {"IMAGE_MAP_BOAT", ResourceKind::Image, 9},
    {"IMAGE_MAP_LANTERN_BIG", ResourceKind::Image, 9},
    {"IMAGE_MAP_LANTERN_MEDIUM", ResourceKind::Image, 9},
    {"IMAGE_MAP_LANTERN_SMALL", ResourceKind::Image, 9},
    {"IMAGE_MAP_WAVE2", ResourceKind::Image, 9},
    {"IMAGE_MAP_TUMBLEWEED", ResourceKind::Image, 9},
    {"IMAGE_MAP_TUMBLEWEED_SHADOW", ResourceKind::Image, 9},
    {"IMAGE_MAP_DUST", ResourceKind::Image, 9},
    {"IMAGE_MAP_DIALOG", ResourceKind::Image, 9},
    {"IMAGE_LS_BACKGROUND1A", ResourceKind::Image, 10},
    {"IMAGE_LS_BACKGROUND1B", ResourceKind::Image, 10},
    {"IMAGE_LS_BACKGROUND2A", ResourceKind::Image, 10},
    {"IMAGE_LS_BACKGROUND2B", ResourceKind::Image, 10},
    {"IMAGE_LS_BACKGROUND3A", ResourceKind::Image, 10},
    {"IMAGE_LS_BACKGROUND3B", ResourceKind::Image, 10},
    {"FONT_LABEL_SMALL", ResourceKind::Font, 11},
    {"IMAGE_GREEN_RIBBON_NOTEXT", ResourceKind::Image, 11},
    {"IMAGE_RED_RIBBON_NOTEXT", ResourceKind::Image, 11},
    {"IMAGE_BLUE_RIBBON_NOTEXT", ResourceKind::Image, 11},
    {"IMAGE_RIBBON_STAR", ResourceKind::Image, 11},
};

namespace {

// Ids of each group in byte-wise order of their names.
const int kInitBindingOrder[13] = {
    1, 0, 7, 2, 3, 4, 5, 9, 10, 8, 6, 11, 12
};

// LoadingScreen's four ids in name order: the three images first, with id 13 behind 14 and 15,
// then the sound.
const int kLoadingScreenBindingOrder[4] = {
    14, 15, 13, 16
};

// LoadingThread's 735 ids in name order. FONT_ names fill the first thirteen entries, IMAGE_ names
// the middle, and SOUND_ names the end. The comparison is per byte: digits rank below uppercase
// letters, uppercase letters below the underscore, and the underscore below lowercase letters. The
// mixed-case IMAGE_FOOD_ names therefore do not follow a case-blind alphabet.
const int kLoadingThreadBindingOrder[735] = {
    19, 25, 26, 17, 28, 29, 18, 23, 21, 20, 22, 27, 24, 387, 388, 389, 390, 391, 392, 393, 395, 394, 430, 160, 290,
    292, 289, 291, 294, 296, 293, 295, 163, 161, 162, 729, 730, 147, 146, 145, 150, 149, 148, 727, 724, 726, 725,
    419, 445, 446, 355, 431, 301, 298, 731, 126, 185, 728, 122, 133, 713, 231, 117, 179, 130, 734, 735, 698, 699,
    702, 703, 736, 737, 700, 701, 151, 123, 182, 335, 336, 311, 329, 332, 334, 312, 313, 314, 315, 316, 331, 333,
    317, 327, 318, 330, 326, 319, 320, 321, 328, 322, 323, 324, 325, 411, 412, 415, 416, 413, 414, 422, 432, 433,
    434, 228, 229, 223, 224, 222, 221, 225, 227, 226, 399, 259, 272, 269, 270, 265, 267, 287, 264, 288, 277, 266,
    268, 260, 273, 262, 275, 263, 276, 261, 274, 258, 271, 278, 280, 279, 427, 426, 428, 706, 720, 284, 750, 751,
    655, 518, 456, 607, 613, 610, 531, 451, 519, 450, 661, 505, 506, 514, 515, 486, 656, 619, 622, 623, 618, 485,
    453, 657, 458, 685, 497, 658, 630, 483, 452, 629, 662, 639, 484, 659, 572, 504, 641, 602, 462, 606, 496, 594,
    600, 598, 596, 599, 595, 597, 510, 527, 528, 588, 592, 590, 586, 587, 589, 593, 591, 566, 569, 567, 570, 574,
    503, 665, 666, 667, 668, 669, 670, 608, 614, 611, 651, 632, 631, 584, 582, 583, 585, 513, 575, 499, 675, 523,
    525, 524, 603, 500, 556, 550, 562, 534, 546, 488, 542, 538, 544, 536, 490, 558, 552, 564, 492, 540, 554, 548,
    560, 642, 454, 679, 643, 494, 565, 576, 573, 652, 501, 577, 568, 571, 461, 460, 509, 640, 628, 681, 627, 680,
    621, 620, 653, 604, 683, 650, 682, 686, 687, 688, 689, 690, 691, 692, 693, 684, 676, 677, 678, 654, 625, 626,
    624, 663, 502, 634, 633, 304, 615, 616, 463, 617, 464, 465, 466, 467, 468, 469, 636, 635, 511, 512, 529, 530,
    495, 612, 609, 645, 646, 647, 648, 649, 555, 549, 561, 533, 545, 487, 541, 537, 543, 535, 489, 557, 551, 563,
    491, 539, 553, 547, 559, 474, 473, 477, 480, 481, 482, 475, 471, 476, 478, 470, 479, 472, 601, 498, 674, 672,
    673, 671, 644, 638, 637, 520, 660, 521, 526, 516, 522, 578, 579, 455, 459, 605, 664, 457, 493, 580, 507, 508,
    581, 517, 532, 124, 183, 707, 721, 286, 705, 704, 397, 354, 424, 714, 715, 142, 241, 191, 128, 187, 696, 694,
    695, 406, 407, 404, 405, 410, 408, 409, 423, 421, 112, 176, 239, 240, 238, 118, 180, 131, 398, 233, 379, 380,
    373, 374, 384, 386, 385, 375, 372, 368, 381, 382, 377, 378, 376, 369, 370, 371, 383, 153, 152, 252, 255, 253,
    256, 251, 254, 718, 719, 716, 717, 234, 120, 134, 710, 712, 362, 367, 361, 364, 365, 366, 363, 358, 360, 359,
    113, 177, 708, 722, 283, 285, 723, 121, 135, 709, 711, 125, 184, 232, 119, 181, 132, 164, 297, 169, 167, 168,
    170, 172, 165, 173, 166, 171, 347, 349, 348, 350, 351, 345, 346, 396, 400, 401, 207, 208, 209, 210, 211, 212,
    213, 214, 215, 216, 217, 218, 219, 220, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206,
    302, 299, 732, 306, 309, 305, 310, 307, 308, 420, 114, 178, 138, 230, 139, 140, 136, 137, 189, 352, 257, 109,
    111, 110, 174, 402, 403, 442, 443, 439, 444, 441, 440, 435, 438, 436, 437, 340, 341, 342, 343, 344, 141, 746,
    747, 748, 749, 744, 745, 242, 192, 425, 697, 418, 417, 143, 144, 738, 739, 742, 743, 740, 741, 429, 338, 337,
    447, 248, 249, 250, 281, 282, 127, 186, 236, 243, 244, 245, 237, 246, 235, 247, 449, 448, 115, 339, 154, 159,
    157, 156, 155, 158, 303, 300, 733, 190, 356, 357, 129, 188, 116, 175, 353, 106, 98, 85, 86, 83, 82, 84, 48, 49,
    96, 95, 54, 58, 53, 52, 51, 67, 97, 38, 39, 59, 60, 61, 62, 63, 64, 65, 66, 57, 56, 73, 99, 46, 47, 70, 101, 42,
    43, 50, 72, 74, 100, 44, 45, 102, 55, 71, 92, 93, 81, 80, 103, 104, 87, 88, 69, 108, 107, 68, 30, 105, 40, 41,
    91, 90, 36, 37, 89, 79, 77, 78, 94, 76, 75, 31, 32, 33, 34, 35
};

// Help's ten pages in name order. The comparison runs out at the end of IMAGE_HELP_PAGE1, which
// makes it a prefix of IMAGE_HELP_PAGE10, so page 10 (761) ranks second. Pages 2 to 9 follow in id
// order, because the numbers are compared as text, not as values.
const int kHelpBindingOrder[10] = {
    752, 761, 753, 754, 755, 756, 757, 758, 759, 760
};

// Mode's eleven ids in name order. Where names share a stem, a letter that continues the stem
// ranks before an underscore, which is why 769 precedes 768 and 771 precedes 770.
const int kModeBindingOrder[11] = {
    762, 766, 769, 768, 763, 765, 767, 771, 770, 772, 764
};

// Fame's 22 ids in name order: BACKGROUND, BRONZE, GOLD, the three SIGN_ images, SILVER and the
// tab images. Then come the trophy images: TROPHIES_ (789), TROPHY1 to TROPHY7, and last the
// TROPHY_ border and starburst.
const int kFameBindingOrder[22] = {
    773, 792, 794, 776, 774, 775, 793, 777, 778, 779, 780, 781, 789, 782, 783, 784, 785, 786, 787, 788, 790, 791
};

// Story's seven ids in name order. Both clock images (800, 801) precede the speech bubble (795),
// whose four pointer variants follow it as longer names: DOWN, LEFT, RIGHT, UP.
const int kStoryBindingOrder[7] = {
    800, 801, 795, 796, 797, 798, 799
};

// StoryEnd's eleven ids in name order: the ALIEN_ images (805 to 810), BACKGROUND (802), the two
// CREDIT_ images, then SAUCERWINDOW and SPACE (803, 804).
const int kStoryEndBindingOrder[11] = {
    805, 806, 807, 808, 809, 810, 802, 811, 812, 803, 804
};

// Trophy's 28 ids in name order: BADGE1 and BADGE10, then BADGE2 to BADGE9. Next come the
// decoration images from BIGRIBBON (830) to THREESTARS (840) in id order, and finally TROPHY1 to
// TROPHY7. THREESTARS precedes them because H sorts before R.
const int kTrophyBindingOrder[28] = {
    820, 829, 821, 822, 823, 824, 825, 826, 827, 828, 830, 831, 832, 833, 834, 835, 836, 837, 838, 839, 840, 813,
    814, 815, 816, 817, 818, 819
};

// Map's 65 ids in name order, from BACKGROUND_BOTTOM (842) to WAVE2 (901). A pair such as
// IMAGE_MAP_CITY_DINGY (876) and _SHINY (877) can be split by another name with the same stem,
// here _LIGHTS (895).
const int kMapBindingOrder[65] = {
    842, 841, 886, 887, 888, 889, 882, 883, 863, 864, 865, 867, 866, 872, 873, 897, 896, 878, 879, 876, 895, 877,
    858, 859, 860, 861, 862, 853, 854, 855, 856, 857, 905, 868, 869, 871, 870, 904, 892, 891, 890, 898, 899, 900,
    852, 884, 885, 843, 846, 844, 847, 845, 848, 874, 875, 850, 880, 881, 849, 851, 893, 894, 902, 903, 901
};

// LSBack's six ids. Their names already ascend (1A, 1B, 2A and so on), so the order is the ids
// themselves.
const int kLSBackBindingOrder[6] = {
    906, 907, 908, 909, 910, 911
};

// Localization's five ids: the font (912), then the ribbons BLUE, GREEN and RED (915, 913, 914),
// then RIBBON_STAR (916), because RE sorts before RI.
const int kLocalizationBindingOrder[5] = {
    912, 915, 913, 914, 916
};

} // namespace

// One entry per group, at the index that gResourceEntries uses as its group number. The runs
// follow each other without a gap: 0+13 = 13, 13+4 = 17, 17+735 = 752, 752+10 = 762, and so on to
// 912+5 = 917, one past the last id. Each mCount equals the size of its binding-order array, as
// the header's rule of mCount ids requires. Each bind sets gNeedRecalcVariableToIdMap, so the next
// GetIdByVariable call rebuilds its map from the new values.
const ResourceGroup gResourceGroups[kNumResourceGroups] = {
    {"Init", 0, 13, kInitBindingOrder},
    {"LoadingScreen", 13, 4, kLoadingScreenBindingOrder},
    {"LoadingThread", 17, 735, kLoadingThreadBindingOrder},
    {"Help", 752, 10, kHelpBindingOrder},
    {"Mode", 762, 11, kModeBindingOrder},
    {"Fame", 773, 22, kFameBindingOrder},
    {"Story", 795, 7, kStoryBindingOrder},
    {"StoryEnd", 802, 11, kStoryEndBindingOrder},
    {"Trophy", 813, 28, kTrophyBindingOrder},
    {"Map", 841, 65, kMapBindingOrder},
    {"LSBack", 906, 6, kLSBackBindingOrder},
    {"Localization", 912, 5, kLocalizationBindingOrder},
};

// Binds the thirteen Init globals, ids 0 to 12, through entry 0. Which globals change on failure
// follows the binding order, not the ids. If IMAGE_CURSOR_HAND (id 3, fifth in order) is missing,
// the two fonts, IMAGE_BLANKIMAGE and IMAGE_CURSOR_DRAGGING get new values, and the remaining nine
// do not.
bool ExtractInitResources(ResourceManager* manager)
{
    return BindResourceGroup(manager, gResourceGroups[0]);
}

// Binds LoadingScreen's four globals, ids 13 to 16, through entry 1. The sound (16) binds last, so
// it changes only when all three images were found.
bool ExtractLoadingScreenResources(ResourceManager* manager)
{
    return BindResourceGroup(manager, gResourceGroups[1]);
}

// Binds 735 globals, ids 17 to 751, through entry 2: 13 fonts, 643 images and 79 sounds. The
// sounds bind last, so a false result caused by a missing sound still leaves all fonts and images
// bound. A missing font leaves every image and sound of the group at its previous value.
bool ExtractLoadingThreadResources(ResourceManager* manager)
{
    return BindResourceGroup(manager, gResourceGroups[2]);
}

// Binds Help's ten pages, ids 752 to 761, through entry 3. If IMAGE_HELP_PAGE2 is missing, PAGE1
// and PAGE10 are still bound, since both sort before it.
bool ExtractHelpResources(ResourceManager* manager)
{
    return BindResourceGroup(manager, gResourceGroups[3]);
}

// Binds Mode's eleven globals, ids 762 to 772, through entry 4. The walk ends with
// IMAGE_MODE_SERVED_ICON_BIG, so a missing Mode image anywhere leaves that one unbound.
bool ExtractModeResources(ResourceManager* manager)
{
    return BindResourceGroup(manager, gResourceGroups[4]);
}

// Binds Fame's 22 globals, ids 773 to 794, through entry 5. A missing sign image stops the walk
// after BACKGROUND, BRONZE and GOLD, leaving SILVER and every trophy image unbound.
bool ExtractFameResources(ResourceManager* manager)
{
    return BindResourceGroup(manager, gResourceGroups[5]);
}

// Binds Story's seven globals, ids 795 to 801, through entry 6. The two clock images bind before
// the speech bubble and its four pointers.
bool ExtractStoryResources(ResourceManager* manager)
{
    return BindResourceGroup(manager, gResourceGroups[6]);
}

// Binds StoryEnd's eleven globals, ids 802 to 812, through entry 7. IMAGE_STORYEND_SPACE, last in
// order, changes only when the whole walk succeeds.
bool ExtractStoryEndResources(ResourceManager* manager)
{
    return BindResourceGroup(manager, gResourceGroups[7]);
}

// Binds Trophy's 28 globals, ids 813 to 840, through entry 8. The ten badges and eleven decoration
// images come before the seven trophy images.
bool ExtractTrophyResources(ResourceManager* manager)
{
    return BindResourceGroup(manager, gResourceGroups[8]);
}

// Binds Map's 65 globals, ids 841 to 905, through entry 9. A complete walk ends with
// IMAGE_MAP_WAVE2 (901).
bool ExtractMapResources(ResourceManager* manager)
{
    return BindResourceGroup(manager, gResourceGroups[9]);
}

// Binds LSBack's six images, ids 906 to 911, through entry 10. The order equals the id order, so a
// failure at id k leaves exactly the ids from 906 up to k-1 bound.
bool ExtractLSBackResources(ResourceManager* manager)
{
    return BindResourceGroup(manager, gResourceGroups[10]);
}

// Binds Localization's five globals, ids 912 to 916, through entry 11, starting with its one font.
// IMAGE_RIBBON_STAR (916) binds last.
bool ExtractLocalizationResources(ResourceManager* manager)
{
    return BindResourceGroup(manager, gResourceGroups[11]);
}

} // namespace Plix
