#!/usr/bin/python3
"""Checks the game's level data in resources/levels.

Reads the level lists (Game.xml, GameExp.xml), the definition file ComplexItems.xml, every customer file a
level names (once for each meal the level can be played at) and the meal layouts, with the grammar the game's
readers use, and reports every fault with its file and line:

- level lists: DefVals and Level attributes (names, numbers, modes, stages), Mode lists with their copies and
  menu-choice key names, IncludeFile, the layout, customer file and root every level needs, the shape of the
  career (8 restaurants of 15 levels, 8 challenge and 8 relax rounds, 120 expert levels), goals that are
  positive and rise within a restaurant, expert goals above the story goals, challenge medals in order;
- definition files: the elements and their attributes, body lists (weights, copies, required entries,
  pick counts, pick variables), item-type names and the parts each dish accepts, flairs, customers,
  customer images and times, every referenced definition, the ItemChoose names the menu choices know,
  the definitions the menu-choice pictures look up, the customers each level's root brings;
- layouts: the stations each meal needs for the menu choices of that meal and for the lessons.

Usage: levels_check.py [--self-test] [--table] [LEVELS_DIR]
  --self-test  first damages copies of the data in known ways and makes sure each fault is reported
  --table      prints the career table (restaurant, level, meal, customers, goals, menu choices by stage)
Exit status 0 when the data is sound, 1 otherwise.
"""
import os
import re
import math
import shutil
import struct
import sys
import tempfile
import xml.parsers.expat

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_DIR = os.path.join(os.path.dirname(HERE), "resources", "levels")

# Item types by number, with the names data files use (number:name).
ITEM_TYPE_TABLE = """
    0:BottomBun 1:BeefPatty 2:ChickenPatty 3:Cheese 4:Lettuce 5:Tomato 6:Bacon 7:TopBun 8:Onions 9:Olives
    10:Croutons 11:GreenPeppers 12:Mushrooms 13:SnackTray 14:SnackToy 15:ChickenNugget 16:ChickenWing 17:Celery
    18:Carrot 19:SmallDrinkCont 20:LargeDrinkCont 21:SmallSideCont 22:LargeSideCont 23:SmallSundaeCont
    24:LargeSundaeCont 25:Treat 26:Menu 27:Shirt 28:DogBiscuit 29:Cherry 30:Sprinkles 31:HotFudge 32:Ketchup
    33:Mustard 34:Ranch 35:Gravy 36:Glass 37:CoffeeMug 38:Bread 39:HashbrownRaw 40:Hashbrown 41:WaffleRaw
    42:Pancake 43:EggFried 44:SausageLink 45:SausagePatty 46:HomeFries 47:Butter 48:Syrup 49:WhipCream 50:Apples
    51:Blueberries 52:Strawberries 53:Jam 54:Sugar 55:EnglishMuffinRaw 56:Donut 57:Bowl 58:PlateEntreeSmall
    58:PlateEntree 58:PlateSide 59:SplitTopRoll 60:Cornbread 61:Kaiserroll 62:Phouseroll 63:TomatoSauce
    64:DinnerCheese 65:CarrotsRaw 66:PeasRaw 67:PotatoRaw 68:PastaRaw 69:ChickenRaw 70:HamRaw 71:RibSteakRaw
    72:SalmonRaw 73:SteakRaw 74:ChickenStrip 75:Shrimp 76:Parsley 77:CornCob 78:Lasagna 79:Meatloaf 80:SteakFries
    81:PizzaDough 82:Pepperoni 83:ApplePie 84:CarrotCake 85:CheeseCake 86:CherryPie 87:ChocolateCake
    88:StrawberryCake 89:BaconBits 90:GreenOnions 92:SmallCola 93:LargeCola 94:SmallOrangeSoda 95:LargeOrangeSoda
    96:SmallLemonLimeSoda 97:LargeLemonLimeSoda 98:SmallVanillaColaFloat 99:LargeVanillaColaFloat 100:SmallFries
    101:LargeFries 102:SmallOnionRings 103:LargeOnionRings 104:SmallCurlyFries 105:LargeCurlyFries
    106:SmallVanillaShakePre 107:LargeVanillaShakePre 108:SmallChocolateShakePre 109:LargeChocolateShakePre
    110:SmallStrawberryShakePre 111:LargeStrawberryShakePre 112:SmallVanillaShake 113:LargeVanillaShake
    114:SmallChocolateShake 115:LargeChocolateShake 116:SmallStrawberryShake 117:LargeStrawberryShake
    118:SmallVanillaSundae 119:LargeVanillaSundae 120:SmallChocolateSundae 121:LargeChocolateSundae
    122:SmallStrawberrySundae 123:LargeStrawberrySundae 124:MilkBowl 125:FlakesBowl 126:FruityOsBowl
    127:OatmealBowl 128:FlakesMilkBowl 129:FruityOsMilkBowl 130:OatmealMilkBowl 131:Coffee 132:HotChocolate
    133:MilkMug 134:FudgeMug 135:MilkGlass 136:OJ 137:Toast 138:Waffle 139:EnglishMuffin 140:CarrotsBoiled
    141:PeasBoiled 142:PotatoBaked 143:PotatoMashed 144:PastaBoiled 145:ChickenGrilled 146:HamGrilled
    147:RibSteakGrilled 148:SalmonGrilled 149:SteakGrilled 150:ChickenSoup 151:PotatoSoup 152:TomatoSoup
    154:CheeseMelt 155:TomatoConveyor 156:SaladBaconBits 157:SaladCroutons 158:SaladCheese 159:SaladGreenOnions
    160:SaladGreenPeppers 161:SaladLettuce 162:SaladMushrooms 163:SaladOlives 164:SaladOnions 165:SaladTomato
    166:SnackNugget 167:SnackWing 168:SnackCelery 169:SnackCarrot 170:SnackFries 171:SnackOnionRings
    172:SnackCurlyFries 173:SnackTrayFront 174:SnackDipKetchup 175:SnackDipMustard 176:SnackDipRanch
    177:Sprinkles_SM 178:Sprinkles_Fudge_SM 179:Sprinkles_LG 180:Sprinkles_Fudge_LG 181:HotFudge_SM
    182:PlateEntreeConveyor 183:PlateEntreeBig 184:CarrotsPeas 185:CarrotsPeas_Raw 186:MacNCheese
    187:PastaTomatoSauce 188:PastaDinnerPlate 189:PizzaDoughConveyor 190:PizzaCheese 191:PizzaTomatoSauce
    192:CheesePizza 193:PizzaGreenPeppersC 194:PizzaGreenPeppersUC 195:PizzaMushroomsC 196:PizzaMushroomsUC
    197:PizzaOlivesC 198:PizzaOlivesUC 199:PizzaPepperoniC 200:PizzaPepperoniUC 201:ShreddedCheese_Soup
    202:BaconBits_Soup 203:GreenOnions_Soup 204:ShreddedCheese_Potato 205:BaconBits_Potato 206:GreenOnions_Potato
    207:Gravy_Chicken 208:Gravy_Ham 209:Gravy_MashedPotatos 210:Gravy_RibSteak 211:Gravy_Steak
    212:Jam_EnglishMuffin 213:Jam_Toast 214:Sugar_Waffle 215:Syrup_Pancake 216:BreadSide 217:HashbrownRawSide
    218:WaffleRawSide 219:ToastSide 220:HashbrownSide 221:WaffleSide 222:EnglishMuffinRawSide
    223:EnglishMuffinSide 224:EnglishMuffinBottomRaw 225:EnglishMuffinTopRaw 226:EnglishMuffinBottom
    227:EnglishMuffinTop 228:DonutSugar 229:DonutJam 230:DonutSugarJam 231:DonutSprinkles 232:DonutFudge
    233:DonutCheese 234:EggFried_Plate 235:EggFried_Sandwich 236:SausagePatty_Plate 237:SausagePatty_Sandwich
    238:Bacon_Plate 239:WhipCream_Mug 240:Shrimp2 241:Shrimp3 242:Shrimp4 243:Shrimp5 245:_Sampler 246:Breakfast
    247:BreakfastSandwich 248:BreakfastSide 249:Cereal 250:ClownPlate 251:Dessert 252:Dinner 256:Pizza
    257:Sandwich 258:Salad 259:Snack 260:Soup 263:Butter_Sugar
"""
# Menu choices: id:string id:key name:category:first stage:machines ("a,b" all of them, "a/b" one of them,
# "+m" one more that is always needed).
MENU_CHOICE_TABLE = """
    1:225:Menu_MuffinSausage:13:0: 2:227:Menu_MuffinEgg:13:0: 3:229:Menu_MuffinCheese:13:0:
    4:231:Menu_MuffinBacon:13:0: 5:363:Menu_Donut:12:0: 6:369:Menu_DonutSprinkles:12:0:
    7:365:Menu_DonutSugar:12:0: 8:367:Menu_DonutJam:12:0: 9:371:Menu_DonutFudge:12:0:3
    10:393:Menu_SausageLinks:11:0: 11:395:Menu_Pancakes:11:0: 12:397:Menu_HomeFries:11:0:
    13:399:Menu_Hashbrowns:11:0: 14:355:Menu_CerealFruityOs:15:5:17,12 15:357:Menu_CerealFlakes:15:5:16,12
    16:359:Menu_Oatmeal:15:5:18,12 17:361:Menu_OatmealFruit:15:20:18,12 18:339:Menu_OJ:14:0:11
    19:337:Menu_Milk:14:0:12 20:341:Menu_Coffee:14:0:10 21:343:Menu_HotChocolate:14:20:3,12
    22:345:Menu_MugWhipCream:14:30:12,3,29 23:373:Menu_Toast:16:0:4 24:375:Menu_EnglishMuffin:16:0:4
    25:377:Menu_ToastJam:16:0:4 26:379:Menu_Waffles:17:5:4 27:385:Menu_WaffleStrawberries:17:5:4
    28:383:Menu_WaffleBlueberries:17:5:4 29:381:Menu_WaffleApples:17:5:4 30:387:Menu_WaffleSugar:17:10:4
    31:389:Menu_Syrup:17:15:4,28 32:391:Menu_WaffleWhipCream:17:20:4,29 33:207:San_Chicken:2:0:
    34:211:San_Lettuce:2:0: 35:215:San_Tomato:2:0: 36:213:San_Bacon:2:10: 37:217:San_BLT:2:15:
    38:209:San_Double:2:20: 39:219:San_DoubleBacon:2:20: 40:221:San_Triple:2:25: 41:223:San_TripleBacon:2:25:
    42:243:Menu_SaladCheese:21:10: 43:245:Menu_SaladGreenOnions:21:10: 44:249:Menu_SaladTrio:21:10:
    45:315:Snack_3Nuggets:4:15: 46:317:Snack_6Nuggets:4:15: 47:319:Snack_NuggetsCelery:4:15:
    48:321:Snack_FunMeal:4:15: 49:323:Snack_VeggiePack:4:15: 50:325:Snack_SuperFunMeal:4:15:13/14/15
    51:327:Snack_VeggieFunMeal:4:15:13/14/15 52:329:Menu_Cola:5:1:7 53:331:Menu_OrangeSoda:5:1:8
    54:333:Menu_LemonLime:5:1:9 55:335:Menu_SmallSodas:5:20:7/8/9 56:347:Menu_Fries:6:1:13
    57:349:Menu_OnionRings:6:1:14 58:351:Menu_CurlyFries:6:1:15 59:353:Menu_SmallSides:6:20:13/14/15
    60:407:Menu_VanillaSundae:7:3:22 61:409:Menu_ChocolateSundae:7:3:23 62:411:Menu_StrawberrySundae:7:3:24
    63:413:Menu_SundaeCherry:8:5:22/23/24 64:415:Menu_SundaeFudge:8:5:22/23/24+3
    65:417:Menu_SundaeSprinkles:8:5:22/23/24 66:419:Menu_Shakes:9:10:22/23/24+2 67:421:Menu_ColaFloat:9:25:22,7
    68:423:Menu_Ketchup:10:30:25 69:425:Menu_Mustard:10:30:26 70:427:Menu_Ranch:10:30:27
    71:309:Menu_Lasagna:18:1: 72:277:Menu_Rolls:18:1: 73:311:Menu_ChickenStrips:18:1: 74:313:Menu_Shrimp:18:1:
    75:233:Menu_SideSalad:3:1: 76:235:Menu_SaladTomato:3:1: 77:247:Menu_SaladToppings:3:10:
    78:267:Menu_DessertsA:20:1: 79:269:Menu_DessertsB:20:1: 80:273:Menu_DessertBlueberries:20:10:
    81:271:Menu_DessertStrawberries:20:10: 82:275:Menu_DessertWhipCream:20:20:29 83:405:Menu_TomatoSoup:22:1:21
    84:401:Menu_ChickenSoup:22:1:19 85:403:Menu_PotatoSoup:22:1:20 86:251:Menu_SoupCheese:22:20:
    87:255:Menu_SoupBacon:22:20: 88:253:Menu_SoupGreenOnions:22:20: 89:257:Pizza_Cheese:26:10:5
    90:259:Menu_PizzaPepperoni:26:10:5 91:261:Menu_PizzaOlives:26:10:5 92:263:Menu_PizzaPeppers:26:10:5
    93:265:Menu_PizzaMushrooms:26:10:5 94:281:Menu_GrilledChicken:23:1:5 95:289:Menu_Steak:23:1:5
    96:287:Menu_Salmon:23:1:5 97:283:Menu_Ham:23:1:5 98:285:Menu_RibSteak:23:1:5 99:291:Menu_Gravy:23:30:5,30
    100:293:Pasta_TomatoSauce:25:10:6 101:295:Pasta_Cheese:25:10:6 102:299:Menu_Peas:24:10:6
    103:297:Menu_Carrots:24:10:6 104:301:Menu_MashedPotatoes:24:10:6 105:303:Menu_BakedPotato:24:10:5
    106:305:Veg_PeasCarrots:24:10:6 107:307:Menu_LoadedPotato:24:20:5 108:431:Menu_TipMeter:0:4:
    109:433:Menu_SampleTray:0:4: 110:435:Menu_RobotUpgrade:0:4: 111:437:Menu_PowerCookie:1:6:
    112:439:Menu_PowerSpeed:1:6: 113:441:Menu_PowerAllHappy:1:6: 114:443:Menu_PowerMoney:1:6:
    115:445:Menu_PowerCloseSlot:1:6: 116:447:Menu_PowerHappyGas:1:6:
"""

ITEM_TYPES = {}  # lower-case name -> type number
ITEM_NAMES = {}  # type number -> first name
for _tok in ITEM_TYPE_TABLE.split():
    _n, _name = _tok.split(":", 1)
    ITEM_TYPES.setdefault(_name.lower(), int(_n))
    ITEM_NAMES.setdefault(int(_n), _name)

FLAIR_TYPES = {"cherry": 29, "hotfudge": 31, "ketchup": 32, "mustard": 33, "ranch": 34, "sprinkles": 30}
NO_FLAIR = 264

# The parts each named dish kind takes in (its ingredient map).
DISH_PARTS = {
    "Breakfast": "PlateEntreeSmall Hashbrown HomeFries EggFried SausageLink SausagePatty Bacon Waffle Pancake Butter "
    "Syrup WhipCream Sugar Apples Blueberries Strawberries",
    "BreakfastSandwich": "EnglishMuffinRaw EnglishMuffinTopRaw EggFried Bacon Cheese SausagePatty Lettuce",
    "BreakfastSide": "PlateEntreeSmall Toast EnglishMuffin Donut Butter Jam Sugar Sprinkles HotFudge Cheese",
    "Cereal": "OatmealMilkBowl Apples Blueberries Strawberries OatmealBowl",
    "ClownPlate": "PlateEntreeSmall SplitTopRoll Cornbread Kaiserroll Phouseroll Onions",
    "Dessert": "PlateEntreeSmall ApplePie CarrotCake CheeseCake CherryPie ChocolateCake StrawberryCake WhipCream "
    "Blueberries Strawberries",
    "Dinner": "PlateEntreeSmall SplitTopRoll Cornbread Kaiserroll Phouseroll TomatoSauce DinnerCheese CarrotsRaw "
    "CarrotsBoiled PeasRaw PeasBoiled ChickenGrilled HamGrilled RibSteakGrilled SteakGrilled SalmonGrilled "
    "PotatoBaked PotatoMashed PastaBoiled ChickenStrip Shrimp Lasagna Meatloaf Parsley CornCob SteakFries "
    "BaconBits GreenOnions Gravy WhipCream",
    "Pizza": "PizzaDough DinnerCheese TomatoSauce GreenPeppers Mushrooms Olives Pepperoni Ranch WhipCream",
    "Salad": "Lettuce Tomato Onions Olives Croutons GreenPeppers Mushrooms DinnerCheese BaconBits GreenOnions Bowl "
    "Ketchup Mustard Ranch",
    "Sandwich": "BottomBun BeefPatty ChickenPatty Cheese Lettuce Tomato Bacon TopBun Ketchup Mustard Ranch",
    "Snack": "SnackTray ChickenNugget ChickenWing Celery Carrot SmallFries SmallOnionRings SmallCurlyFries SnackToy "
    "Ketchup Mustard Ranch SnackTrayFront SnackDipKetchup SnackDipMustard SnackDipRanch",
    "Soup": "ChickenSoup PotatoSoup TomatoSoup DinnerCheese BaconBits GreenOnions WhipCream",
}
DISH_MAPS = {ITEM_TYPES[k.lower()]: {ITEM_TYPES[p.lower()] for p in v.split()} for k, v in DISH_PARTS.items()}

CUSTOMER_IMAGES = ["Alien", "BizChick", "BizDude", "Clown", "Cowboy", "Cowgirl", "Hippy", "MomAndKid", "Punk",
                   "Standard", "SchoolGirls", "SoftballPlayer", "SportsFan", "Sumo", "Surfer", "OldChap", "Mimic",
                   "Skater", "Annoying", "Ninja", "DogBag"]
IMAGE_BY_NAME = {n.lower(): i for i, n in enumerate(CUSTOMER_IMAGES)}
PRUNE_CATEGORIES = ["Generic", "Breakfast", "BreakSan", "Cereal", "Dessert", "Donut", "Drink", "Pasta", "Pizza",
                    "Potato", "Salad", "Soup", "Sundae", "Toast", "Waffle", "Clown"]
PRUNE_BY_NAME = {n.lower(): i for i, n in enumerate(PRUNE_CATEGORIES)}
NODE_TYPES = {"": "pick", "pickone": "pick", "pickmult": "mult", "pickoneormore": "mult1", "list": "list",
              "shufflelist": "list", "pickvar": "pickvar"}

# Names under which menu choices keep orders (ItemChoose definitions are kept by these).
CONFIG_NAMES = {n.lower() for n in (
    "San_Chicken San_Lettuce San_Tomato San_Bacon San_BLT San_Double San_DoubleBacon San_Triple San_TripleBacon "
    "Snack_3Nuggets Snack_6Nuggets Snack_NuggetsCelery Snack_FunMeal Snack_VeggiePack Snack_SuperFunMeal "
    "Snack_VeggieFunMeal Snack_QuadToy Snack_QuadCarrot Pizza_Cheese Pasta_TomatoSauce Pasta_Cheese "
    "Veg_PeasCarrots").split()}
# Definitions the menu-choice pictures look up in ComplexItems.xml: by id, and by configid.
PICTURE_IDS = ("San_Chicken San_BLT Snack_3Nuggets Snack_6Nuggets Snack_NuggetsCelery Snack_FunMeal "
               "Snack_VeggiePack Snack_SuperFunMeal Snack_VeggieFunMeal").split()
PICTURE_CONFIGS = "San_Lettuce San_Tomato San_Bacon San_Double San_DoubleBacon San_Triple San_TripleBacon".split()
FLAIR_CONFIGS = "Pasta_TomatoSauce Pasta_Cheese Veg_PeasCarrots".split()

MENU_CHOICES = {}  # id -> dict(strid, key, cat, stage, all, any, extra)
for _tok in MENU_CHOICE_TABLE.split():
    _i, _sid, _key, _cat, _stage, _m = _tok.split(":")
    _extra = 0
    if "+" in _m:
        _m, _e = _m.split("+")
        _extra = int(_e)
    MENU_CHOICES[int(_i)] = dict(strid=int(_sid), key=_key, cat=int(_cat), stage=int(_stage), extra=_extra,
                                 all=[int(x) for x in _m.split(",")] if _m and "/" not in _m else [],
                                 any=[int(x) for x in _m.split("/")] if "/" in _m else [])
POWERUP_STATIONS = {108: "tipmeter", 109: "samples", 110: "tipmeter"}
MEALS = ["Breakfast", "Lunch", "Dinner"]
MEAL_OF_CATEGORY = {}
for _c in range(11, 18):
    MEAL_OF_CATEGORY[_c] = 0
for _c in (2, 4, 5, 6, 7, 8, 9, 10, 21):
    MEAL_OF_CATEGORY[_c] = 1
for _c in (3, 18, 19, 20, 22, 23, 24, 25, 26):
    MEAL_OF_CATEGORY[_c] = 2
MACHINE_STATIONS = {2: ["milkshake"], 3: ["hotfudge"], 4: ["toaster"], 5: ["oven1", "oven2"], 6: ["pot1", "pot2"],
                    7: ["cola"], 8: ["orange"], 9: ["lemonlime"], 10: ["coffee"], 11: ["oj"], 12: ["milk"],
                    13: ["fries"], 14: ["onionrings"], 15: ["curlyfries"], 16: ["flakes"], 17: ["fruityos"],
                    18: ["oatmeal"], 19: ["chickensoup"], 20: ["potatosoup"], 21: ["tomatosoup"], 22: ["vanilla"],
                    23: ["chocolate"], 24: ["strawberry"], 25: ["ketchup"], 26: ["mustard"], 27: ["ranch"],
                    28: ["syrup"], 29: ["whipcream"], 30: ["gravy"]}
# Stations the lessons of the first levels point at, by meal.
LESSON_STATIONS = {0: ["belt", "workstation", "trash", "toaster"], 1: ["cola", "fries"], 2: ["oven2"]}

POWERUP_KINDS = ["Cookie", "AllHappy", "Money", "Speed", "CloseSlot", "HappyGas"]
SETTING_INT = ["CustomerSlots", "SlotWaitMin", "MinPatience", "InitCustomerDelay", "Seed", "MaxLookAhead",
               "TipMeterFull", "TipMeterDec", "ShadowColor", "SpecialDraw", "TestLevelNum", "SampleTray_Level",
               "PowerupFreq", "PowerupDuration", "Medal_Gold", "Medal_Silver", "Medal_Bronze", "Stage"]
SETTING_INT += ["Powerup%s_%s" % (w, k) for w in ("Freq", "Level", "Duration") for k in POWERUP_KINDS]
SETTING_BOOL = ["SlideCustomersRight", "PruneByLayout", "SampleTray_SinglePickup"]
SETTING_FLOAT = ["PatienceMult"]
SETTING_TEXT = ["LayoutFile", "RoomImage", "CloudImage1", "CloudImage2", "CustomerFile", "CustomerId",
                "ActiveLayout", "LevelBalance", "ModeItems", "Mode", "CustomerIntro", "EarningGoal", "ExpertGoal"]
LEVEL_ATTRS = set(SETTING_INT + SETTING_BOOL + SETTING_FLOAT + SETTING_TEXT)
DEFVALS_ATTRS = LEVEL_ATTRS | {"LayoutFileBreakfast", "LayoutFileLunch", "LayoutFileDinner"}
LEVEL_ATTRS = LEVEL_ATTRS | {"id"}
MODES = {"adventure": 0, "challenge": 1, "relax": 2, "test": 3}

BOOL_WORDS = {"true": True, "false": False, "on": True, "off": False, "yes": True, "no": False, "1": True,
              "0": False}
INT_RE = re.compile(r"^[+-]?(0x[0-9a-fA-F]+|\d+)$")
FLOAT_RE = re.compile(r"^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$")


class Fault(Exception):
    def __init__(self, where, message):
        Exception.__init__(self, "%s: %s" % (where, message))


class Element:
    def __init__(self, name, attrs, path, line):
        self.name, self.attrs, self.path, self.line = name, attrs, path, line
        self.text = ""
        self.children = []

    def where(self):
        return "%s:%d" % (os.path.basename(self.path), self.line)

    def fail(self, message, *args):
        raise Fault(self.where(), message % args if args else message)


class Report:
    def __init__(self):
        self.faults = []
        self.mixes_seen = set()

    def add(self, where, message):
        self.faults.append("%s: %s" % (where, message))

    def check(self, ok, element, message, *args):
        if not ok:
            self.add(element.where() if isinstance(element, Element) else element, message % args if args else message)
        return ok


def read_xml(path):
    """The top-level elements of a data file (the files have no root element)."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        raise Fault(os.path.basename(path), "File not found")
    if data[:3] == b"\xef\xbb\xbf":
        data = data[3:]
    text = data.decode("latin-1")
    for ent in ("nbsp", "cr", "crlf"):
        text = text.replace("&%s;" % ent, " ")
    parser = xml.parsers.expat.ParserCreate()
    parser.ordered_attributes = True
    root = Element("", {}, path, 0)
    stack = [root]

    def start(name, attrs):
        pairs = list(zip(attrs[::2], attrs[1::2]))
        lower = [a.lower() for a, _ in pairs]
        el = Element(name, dict(pairs), path, parser.CurrentLineNumber)
        if len(set(lower)) != len(lower):
            el.fail("attributes differing only in case in <%s>", name)
        stack[-1].children.append(el)
        stack.append(el)

    def end(name):
        el = stack.pop()
        el.text = " ".join(el.text.split())

    def chars(data):
        stack[-1].text += data

    parser.StartElementHandler = start
    parser.EndElementHandler = end
    parser.CharacterDataHandler = chars
    try:
        parser.Parse("<levels-check-root>" + text + "</levels-check-root>", True)
    except xml.parsers.expat.ExpatError as e:
        raise Fault("%s:%d" % (os.path.basename(path), e.lineno), "XML error: %s" % xml.parsers.expat.ErrorString(e.code))
    top = root.children[0]
    if top.text:
        raise Fault(os.path.basename(path), "text outside the elements: %r" % top.text[:40])
    return top.children


def elements(path, defines=None, allow_ifdef=True, stack=()):
    """The file's elements in reading order, with IncludeFile and (where allowed) IfDef carried out."""
    if path in stack:
        raise Fault(os.path.basename(path), "includes itself")
    return _walk(read_xml(path), path, defines or set(), allow_ifdef, stack + (path,))


def _walk(items, path, defines, allow_ifdef, stack):
    out = []
    for el in items:
        if el.name == "IncludeFile":
            if "path" not in el.attrs:
                el.fail("path parameter required")
            out += elements(os.path.join(os.path.dirname(path), el.attrs["path"]), defines, allow_ifdef, stack)
        elif el.name == "IfDef" and allow_ifdef:
            if "val" not in el.attrs:
                el.fail("val parameter required")
            if any(c.name == "IfDef" for c in el.children):
                el.fail("IfDef inside IfDef (a skipped block ends at the first end of IfDef)")
            if el.attrs["val"] in defines:
                out += _walk(el.children, path, defines, allow_ifdef, stack)
        elif el.name in ("DefSub", "DoSub"):
            el.fail("%s is not used by the level data", el.name)
        else:
            if el.children:
                el.fail("<%s> holds elements", el.name)
            out.append(el)
    return out


def get_int(el, name, default=None, allow_percent=False):
    if name not in el.attrs:
        return default
    v = el.attrs[name].strip()
    if allow_percent and v.endswith("%"):
        v = v[:-1]
    if not INT_RE.match(v):
        el.fail("Integer expected (%s): %r", name, el.attrs[name])
    return int(v, 0)


def get_float(el, name, default=None):
    if name not in el.attrs:
        return default
    if not FLOAT_RE.match(el.attrs[name].strip()):
        el.fail("Float expected (%s): %r", name, el.attrs[name])
    return float(el.attrs[name])


def get_bool(el, name, default=None):
    if name not in el.attrs:
        return default
    v = el.attrs[name].strip().lower()
    if v not in BOOL_WORDS:
        el.fail("Boolean expected (%s): %r", name, el.attrs[name])
    return BOOL_WORDS[v]


def check_attr_names(el, allowed):
    for a in el.attrs:
        if a not in allowed:
            el.fail("unknown attribute %s on <%s>", a, el.name)


def check_setting_values(el):
    for a in el.attrs:
        if a in SETTING_INT and a != "ShadowColor":
            get_int(el, a)
        elif a in SETTING_BOOL:
            get_bool(el, a)
        elif a in SETTING_FLOAT:
            get_float(el, a)
    if "ShadowColor" in el.attrs and not INT_RE.match(el.attrs["ShadowColor"].strip()):
        el.fail("Integer expected (ShadowColor)")


# ------------------------------------------------------------------------------------------- key names
def read_string_keys(levels_dir):
    """Key names of the string table by position, when the table is there; else None."""
    path = os.path.join(os.path.dirname(levels_dir), "properties", "strings.xml")
    if not os.path.exists(path):
        return None
    keys = []
    prefix = ""
    for el in _flatten_groups(read_xml(path)):
        if el.name == "DefVals":
            prefix = el.attrs.get("prefix", "")
        elif el.name == "String":
            sid = el.attrs.get("id", "")
            if sid.startswith("@"):
                if sid[1:].lower() == "mac" and keys:
                    keys[-1] = keys[-1]
                continue
            if sid == "!":
                sid = str(len(keys))
            keys.append(prefix + sid if el.text else "")
    return keys


def _flatten_groups(items):
    out = []
    for el in items:
        if el.name == "Group":
            out += el.children
        else:
            out.append(el)
    return out


def menu_key_names(levels_dir, report):
    """Menu-choice id by key name. The string table decides the names when it is present."""
    keys = read_string_keys(levels_dir)
    by_name = {}
    for cid, info in sorted(MENU_CHOICES.items()):
        name = info["key"]
        if keys is not None:
            if info["strid"] >= len(keys) or not keys[info["strid"]]:
                report.add("strings.xml", "menu choice %d has no named entry at string %d" % (cid, info["strid"]))
                continue
            name = keys[info["strid"]]
        by_name[name] = cid
    return by_name


# ------------------------------------------------------------------------------------------ definitions
class Node:
    """One node of a chance tree: a definition, or a leaf written inside a body."""

    def __init__(self, kind, ident, el, item_choose):
        self.kind, self.id, self.el, self.item_choose = kind, ident, el, item_choose
        self.mode = "pick"
        self.count = 1
        self.picknum = None
        self.children = []  # [node, weight, copy, required]
        self.item_type = None
        self.alt_types = []
        self.flairs = []
        self.config = ""
        self.bag = False
        self.secondary = False
        self.image = None  # customers: image name or CustomerImage node
        self.items = None  # customers built from an item
        self.prune_cat = None
        self.prune = self.allow_prune = True

    def name(self):
        return self.config or self.id


class DefinitionFile:
    """A definition file read the way the game reads it, for one set of defines."""

    def __init__(self, path, defines):
        self.path = path
        self.maps = {k: {} for k in ("Item", "Flair", "Customer", "CustomerTime", "CustomerImage", "PickNum")}
        self.item_list = []
        self.flair_list = []
        self.item_choose = False
        self.ignore_customers = False
        for el in elements(path, defines):
            self.read(el)

    # -- elements
    def read(self, el):
        n = el.name
        if n in self.maps:
            if n == "Customer" and self.ignore_customers:
                return
            self.read_definition(el)
        elif n in ("ItemChoose", "IgnoreCustomerXML"):
            check_attr_names(el, {"val"})
            v = get_bool(el, "val")
            if v is None:
                el.fail("val parameter required")
            if n == "ItemChoose":
                self.item_choose = v
            else:
                self.ignore_customers = v
        elif n == "ReplaceItem":
            check_attr_names(el, {"parent", "new"})
            for a in ("parent", "new"):
                if a not in el.attrs:
                    el.fail("%s parameter required", a)
                if el.attrs[a] not in self.maps["Item"]:
                    el.fail("Parent item not found: %s", el.attrs[a])
            if not el.text:
                el.fail("ReplaceItem needs a list of names")
        elif n == "Level":
            check_attr_names(el, LEVEL_ATTRS - {"id", "Mode", "Stage", "CustomerIntro", "EarningGoal", "ExpertGoal"})
            check_setting_values(el)
        else:
            el.fail("Unexpected element: %s", n)

    def read_definition(self, el):
        kind = el.name
        allowed = {"type", "picknum", "id", "configid", "minlevel", "pickvar", "prunecat"}
        if kind == "Item":
            allowed |= {"flair", "AllowPrune", "Secondary", "Prune", "AllowRearrange", "AllowGroup"}
        if kind == "Customer":
            allowed |= {"wait", "decwait", "image", "time", "SpaceItemNum", "SpaceCustomerNum",
                        "SundaeShakeRestriction", "ShakeDrinkRestriction", "SideSnackRestriction",
                        "SnackFlairRestriction", "AllowWeirdOrders", "SecondaryRequired"}
        check_attr_names(el, allowed)
        if "id" not in el.attrs or not el.attrs["id"]:
            el.fail("id parameter required")
        node = Node(kind, el.attrs["id"], el, self.item_choose)
        t = el.attrs.get("type", "").lower()
        if t not in NODE_TYPES:
            el.fail("Invalid type: %s", el.attrs["type"])
        node.mode = NODE_TYPES[t]
        if node.mode == "pickvar":
            node.count = -1
        if t == "" and el.attrs.get("picknum", ""):
            pn = el.attrs["picknum"]
            if pn[0].isdigit():
                node.count = get_int(el, "picknum")
            elif pn not in self.maps["PickNum"]:
                el.fail("Picknum not found: %s", pn)
            else:
                node.picknum = self.maps["PickNum"][pn]
        node.config = el.attrs.get("configid", "")
        get_int(el, "minlevel", 0)
        if el.attrs.get("pickvar", ""):
            parts = el.attrs["pickvar"].split(",")
            if not all(INT_RE.match(p.strip()) for p in parts):
                el.fail("pickvar needs a comma list of numbers: %s", el.attrs["pickvar"])
            node.bag = True
        if el.attrs.get("prunecat", ""):
            if el.attrs["prunecat"].lower() not in PRUNE_BY_NAME:
                el.fail("Unknown Prune Category: %s", el.attrs["prunecat"])
            node.prune_cat = PRUNE_BY_NAME[el.attrs["prunecat"].lower()]
        if kind == "PickNum" and node.id in self.maps["PickNum"]:
            el.fail("PickNum id already exists: %s", node.id)
        if kind == "Item":
            if "flair" in el.attrs:
                if el.attrs["flair"] not in self.maps["Flair"]:
                    el.fail("Flair not found: %s", el.attrs["flair"])
                node.flairs.append((self.maps["Flair"][el.attrs["flair"]], False))
            for b in ("AllowPrune", "Secondary", "Prune", "AllowRearrange", "AllowGroup"):
                get_bool(el, b)
            node.secondary = get_bool(el, "Secondary", False)
            node.prune = get_bool(el, "Prune", True)
            node.allow_prune = get_bool(el, "AllowPrune", True)
        if kind == "Customer":
            get_float(el, "wait")
            get_float(el, "decwait")
            get_int(el, "SpaceItemNum")
            get_int(el, "SpaceCustomerNum")
            for b in ("SundaeShakeRestriction", "ShakeDrinkRestriction", "SideSnackRestriction",
                      "SnackFlairRestriction", "AllowWeirdOrders", "SecondaryRequired"):
                get_bool(el, b)
            if "image" in el.attrs:
                img = el.attrs["image"]
                if img.lower() in IMAGE_BY_NAME:
                    node.image = img
                elif img in self.maps["CustomerImage"]:
                    node.image = self.maps["CustomerImage"][img]
                else:
                    el.fail("Customer image not found: %s", img)
            if "time" in el.attrs and el.attrs["time"] not in self.maps["CustomerTime"]:
                el.fail("Customer time not found: %s", el.attrs["time"])
        if kind != "Customer" and not el.text:
            el.fail("<%s id=\"%s\"> needs a body", kind, node.id)
        if el.text:
            self.read_body(node, el)
        if kind == "Item" and node.id.lower() in ITEM_TYPES:
            el.fail("Item id already exists as basic type: %s", node.id)
        if kind != "PickNum" and node.id in self.maps[kind]:
            el.fail("%s id already exists: %s", kind, node.id)
        self.maps[kind][node.id] = node
        if kind == "Item":
            self.item_list.append(node)
        elif kind == "Flair":
            self.flair_list.append(node)

    # -- bodies
    def read_body(self, node, el):
        text = el.text
        terms = [t.strip() for t in text.split(",")]
        if any(not t for t in terms):
            el.fail("empty entry in the list %r", text)
        single = len(terms) == 1 and node.mode == "pick" and node.count == 1 and node.picknum is None
        for term in terms:
            words = term.split()
            weight, copy = 1, False
            if words[0][0].isdigit():
                w = words.pop(0)
                if w[-1] in "+*":
                    copy = True
                    w = w[:-1]
                if not w.isdigit():
                    el.fail("bad weight %r", w)
                weight = int(w)
                if not words:
                    el.fail("a weight without a name: %r", term)
            child = None
            names = []
            for i, w in enumerate(words):
                plus = w.endswith("+")
                if w in ("+", "*"):
                    el.fail("Found isolated %s sign", "plus" if w == "+" else "times")
                if w[-1] in "+*":
                    w = w[:-1]
                names.append(w)
                child = self.word(node, el, child, w, i == 0, plus, single)
            required = len(names) == 1 and words[-1].endswith("+")
            if child is not None and child is not node:
                node.children.append([child, weight, copy, required])

    def word(self, node, el, child, w, first, plus, single):
        kind = node.kind
        lw = w.lower()
        if kind == "Item":
            if first:
                if lw in ITEM_TYPES:
                    leaf = node if single else Node("Item", "", el, self.item_choose)
                    leaf.item_type = ITEM_TYPES[lw]
                    return leaf
                if w in self.maps["Item"]:
                    return self.maps["Item"][w]
                el.fail("Unknown item type: %s", w)
            if child.item_type is not None and lw in ITEM_TYPES:
                if child.id and child is not node:
                    el.fail("%s would extend the definition %s in place", w, child.id)
                if ITEM_TYPES[lw] not in DISH_MAPS.get(child.item_type, ()):
                    el.fail("Invalid item combo: %s", w)
                child.alt_types.append(ITEM_TYPES[lw])
                return child
            if lw in FLAIR_TYPES:
                fl = Node("Flair", "", el, self.item_choose)
                fl.item_type = FLAIR_TYPES[lw]
            elif w in self.maps["Flair"]:
                fl = self.maps["Flair"][w]
            else:
                el.fail("Invalid item combo: %s", w)
            if child.id and child is not node:
                wrapper = Node("Item", "", el, self.item_choose)
                wrapper.children.append([child, 1, False, False])
                child = wrapper
            child.flairs.append((fl, plus))
            return child
        if kind == "Flair":
            if not first:
                el.fail("Invalid flair combo: %s", w)
            fl = Node("Flair", "", el, self.item_choose)
            if node.item_choose:
                fl.config = node.name()
            if lw == "noflair":
                fl.item_type = NO_FLAIR
            elif lw in ITEM_TYPES:
                fl.item_type = ITEM_TYPES[lw]
            elif w in self.maps["Flair"]:
                return self.maps["Flair"][w]
            else:
                el.fail("Unknown flair type: %s", w)
            return fl
        if kind == "Customer":
            if not first:
                el.fail("No multi customer items allowed.")
            if w in self.maps["Customer"]:
                return self.maps["Customer"][w]
            if w in self.maps["Item"]:
                c = Node("Customer", "", el, self.item_choose)
                c.items = self.maps["Item"][w]
                c.image = node.image
                return c
            el.fail("Id not found: %s", w)
        if kind == "CustomerTime":
            if first:
                if lw == "time":
                    return Node("CustomerTime", "", el, False)
                if w in self.maps["CustomerTime"]:
                    return self.maps["CustomerTime"][w]
                el.fail("Time not found: %s", w)
            if not FLOAT_RE.match(w):
                el.fail("a number expected in the customer time: %s", w)
            child.alt_types.append(w)
            if len(child.alt_types) > 4:
                el.fail("Too many parameters for customer time.")
            return child
        if kind == "CustomerImage":
            if not first:
                el.fail("You probably missed a comma in your image list.")
            if lw in IMAGE_BY_NAME:
                leaf = Node("CustomerImage", "", el, False)
                leaf.image = CUSTOMER_IMAGES[IMAGE_BY_NAME[lw]]
                return leaf
            if w in self.maps["CustomerImage"]:
                return self.maps["CustomerImage"][w]
            el.fail("Customer image not found: %s", w)
        if kind == "PickNum":
            if not first:
                el.fail("You probably missed a comma in your picknum list.")
            if not INT_RE.match(w):
                el.fail("a pick count expected: %s", w)
            leaf = Node("PickNum", "", el, False)
            leaf.count = int(w)
            return leaf
        el.fail("Unexpected element: %s", kind)


def customer_range(node, seen=()):
    """Least and most customers a customer node brings (pruning aside)."""
    if node in seen:
        raise Fault(node.el.where(), "customer %s contains itself" % node.id)
    seen = seen + (node,)
    if node.items is not None:
        return 1, 1
    if not node.children:
        return 0, 0
    ranges = [(customer_range(c, seen), w) for c, w, _, _ in node.children]
    if node.mode == "list":
        return sum(lo * w for (lo, _), w in ranges), sum(hi * w for (_, hi), w in ranges)
    if node.mode in ("mult", "mult1"):
        lo = min(r[0] for r, _ in ranges) if node.mode == "mult1" else 0
        return lo, sum(hi for (_, hi), _ in ranges)
    if node.count == 1 and node.picknum is None:
        return min(r[0] for r, _ in ranges), max(r[1] for r, _ in ranges)
    los = sorted(r[0] for r, _ in ranges)
    his = sorted((r[1] for r, _ in ranges), reverse=True)
    n = node.count if node.count >= 1 else len(ranges)
    return sum(los[:1]), sum(his[:n])


def walk_orders(node, report, bag=False, seen=None):
    """Every node below a customer root: pick variables need a bag above them; ItemChoose nodes a known name."""
    if seen is None:
        seen = set()
    key = (id(node), bag)
    if key in seen:
        return
    seen.add(key)
    bag = bag or node.bag
    if node.mode == "pickvar" and not bag:
        report.add(node.el.where(), "%s picks from a pick variable but none is set above it" % (node.id or "entry"))
    if node.item_choose and node.kind in ("Item", "Flair") and node.name().lower() not in CONFIG_NAMES:
        report.add(node.el.where(), "%s is kept only by a menu choice, but no menu choice is named %s"
                   % (node.id or "entry", node.name() or "(empty)"))
    if node.kind == "Customer" and node.items is not None and node.image is None:
        report.add(node.el.where(), "customer without an image (it would get a random one)")
    if node.kind == "Customer" and node.items is not None and node.image == "DogBag":
        report.check(ends_with_biscuit(node.items), node.el, "a DogBag customer's order must end with the dog's"
                     " DogBiscuit")
    if node.items is not None:
        walk_orders(node.items, report, bag, seen)
    if node.picknum is not None:
        walk_orders(node.picknum, report, bag, seen)
    if node.kind == "Customer" and isinstance(node.image, Node):
        walk_orders(node.image, report, bag, seen)
    for c, _, _, _ in node.children:
        walk_orders(c, report, bag, seen)
    for f, _ in node.flairs:
        walk_orders(f, report, bag, seen)


def ends_with_biscuit(node):
    """Whether every order an item node makes has DogBiscuit as its last line."""
    if node.mode == "pick" and node.item_type is None and node.children:
        return all(ends_with_biscuit(c) for c, _, _, _ in node.children)
    if node.mode != "list" or not node.children:
        return False
    last = node.children[-1][0]
    return last.item_type == ITEM_TYPES["dogbiscuit"] and not last.alt_types and not last.flairs


# What a player's menu holds before the first choice, by prune category.
STARTING_MENU = {
    0: {ITEM_TYPES[n.lower()] for n in ("PlateEntree Bowl Menu Shirt DogBiscuit EnglishMuffinRaw Butter Phouseroll "
                                        "Meatloaf SteakFries Parsley CornCob").split()},
    1: {ITEM_TYPES[n.lower()] for n in ("Bacon", "EggFried", "SausagePatty")},
    5: {ITEM_TYPES["cheese"]},
}


def has_starting_item(t, cat):
    return cat >= 15 or t in STARTING_MENU.get(cat, ()) or t in STARTING_MENU[0]


def survives_starting_menu(node, cat=0, memo=None):
    """Whether an order node keeps something when the menu holds only what every player starts with."""
    if memo is None:
        memo = {}
    cat = node.prune_cat if node.prune_cat is not None else cat
    key = (id(node), cat)
    if key in memo:
        return memo[key]
    memo[key] = True  # a node met again on its own path counts as kept
    if node.kind == "Customer":
        if node.items is not None:
            ok = survives_starting_menu(node.items, cat, memo)
        else:
            ok = any(survives_starting_menu(c, cat, memo) for c, _, _, _ in node.children)
    elif not node.prune:
        ok = True
    elif node.item_choose:
        ok = False
    else:
        ok = all(survives_starting_menu(f, cat, memo) for f, req in node.flairs if req)
        if ok and node.kind == "Flair" and not node.children:
            ok = node.item_type in (153, NO_FLAIR) or has_starting_item(node.item_type, cat)
        elif ok and not node.children:
            ok = all(has_starting_item(t, cat) for t in ([node.item_type] if node.item_type < 246 else [])
                     + node.alt_types)
        elif ok:
            kept = 0
            for c, _, _, required in node.children:
                if survives_starting_menu(c, cat, memo):
                    kept += 1
                elif required or not node.allow_prune:
                    ok = False
            ok = ok and kept >= max(1, node.count if node.mode == "pick" else 1)
    memo[key] = ok
    return ok


def check_definitions(levels_dir, report):
    """ComplexItems.xml: what the menu-choice pictures and the order pruning look up."""
    path = os.path.join(levels_dir, "ComplexItems.xml")
    try:
        defs = DefinitionFile(path, set())
    except Fault as e:
        report.faults.append(str(e))
        return None
    for ident in PICTURE_IDS:
        report.check(ident in defs.maps["Item"], "ComplexItems.xml", "no Item %s for its menu choice's picture", ident)
    configs = {n.config.lower() for n in defs.item_list if n.config}
    for c in PICTURE_CONFIGS:
        report.check(c.lower() in configs, "ComplexItems.xml", "no Item with configid %s for its menu choice", c)
    flairs = {n.name().lower() for n in defs.flair_list}
    for c in FLAIR_CONFIGS:
        report.check(c.lower() in flairs, "ComplexItems.xml", "no Flair %s for its menu choice", c)
    report.check("pizza_cheese" in configs, "ComplexItems.xml", "no Item with configid Pizza_Cheese")
    for n in defs.item_list + defs.flair_list:
        walk_orders(n, report)
    return defs


# ----------------------------------------------------------------------------------------------- layouts
LAYOUT_STATIONS = {"WorkStation": None, "TrashCan": None, "TipMeter": None, "TreatTray": None,
                   "MilkShakeMachine": None, "Toaster": None, "Oven": None, "BoilingPot": None, "Image": None,
                   "GenStation": None, "IceCreamMachine": {"vanilla", "chocolate", "strawberry"},
                   "SodaMachine": {"cola", "orange", "lemonlime", "coffee", "oj", "milk"},
                   "SidesMachine": {"fries", "onionrings", "curlyfries", "flakes", "fruityos", "oatmeal",
                                    "chickensoup", "potatosoup", "tomatosoup"},
                   "ToppingMachine": {"hotfudge"},
                   "CondimentMachine": {"ketchup", "mustard", "ranch", "syrup", "whipcream", "gravy"}}


def check_point_file(path, el):
    """A belt's path: x values then y values, each a count (with a marker above 50) and 32-bit floats."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        el.fail("belt point file not found: %s", os.path.basename(path))
    pos, vectors = 0, []
    for _ in range(2):
        if pos + 4 > len(data):
            el.fail("belt point file %s is cut short", os.path.basename(path))
        (count,) = struct.unpack_from("<i", data, pos)
        pos += 4
        if count > 50:
            if data[pos:pos + 4] != b"TCEV":
                el.fail("belt point file %s lacks the marker of a long list", os.path.basename(path))
            pos += 4
        if count < 0 or pos + 4 * count > len(data):
            el.fail("belt point file %s is cut short", os.path.basename(path))
        vectors.append(struct.unpack_from("<%df" % count, data, pos))
        pos += 4 * count
    xs, ys = vectors
    if len(xs) != len(ys) or len(xs) < 3 or pos != len(data):
        el.fail("belt point file %s needs as many y as x values, at least three points and nothing after them",
                os.path.basename(path))
    if not all(math.isfinite(v) and abs(v) < 10000 for v in xs + ys):
        el.fail("belt point file %s holds a point far off the board", os.path.basename(path))


def read_layout(path):
    """The station ids a layout file offers (the belt and the trash can by their own names)."""
    ids = set()
    belts = tipmeters = 0
    for el in elements(path):
        if el.name == "ConveyorBelt":
            belts += 1
            for a in ("x", "y"):
                if a not in el.attrs:
                    el.fail("%s parameter required", a)
            if not el.text:
                el.fail("the belt needs its point file")
            check_point_file(os.path.join(os.path.dirname(path), el.text), el)
            ids.add("belt")
        elif el.name in ("ActiveList", "Trans"):
            continue
        elif el.name in LAYOUT_STATIONS:
            kinds = LAYOUT_STATIONS[el.name]
            if kinds is not None and el.attrs.get("type", "").lower() not in kinds:
                el.fail("Invalid %s type: %s", el.name, el.attrs.get("type", ""))
            if el.name == "TipMeter":
                tipmeters += 1
            if el.name == "TrashCan":
                ids.add("trash")
            if el.attrs.get("id"):
                ids.add(el.attrs["id"].lower())
        else:
            el.fail("Unexpected element: %s", el.name)
    if belts != 1:
        raise Fault(os.path.basename(path), "a layout needs exactly one <ConveyorBelt>")
    if tipmeters > 1:
        raise Fault(os.path.basename(path), "Only one tip meter allowed.")
    return ids


def check_layout_stations(meal, path, ids, report):
    where = os.path.basename(path)
    for station in LESSON_STATIONS[meal]:
        report.check(station in ids, where, "the %s lessons need the station %s", MEALS[meal].lower(), station)
    for cid, info in sorted(MENU_CHOICES.items()):
        if cid in POWERUP_STATIONS:
            report.check(POWERUP_STATIONS[cid] in ids, where, "menu choice %s needs the station %s", info["key"],
                         POWERUP_STATIONS[cid])
        if MEAL_OF_CATEGORY.get(info["cat"]) != meal:
            continue
        need = [m for m in info["all"] if m] + ([info["extra"]] if info["extra"] else [])
        for m in need:
            for station in MACHINE_STATIONS[m]:
                report.check(station in ids, where, "menu choice %s needs the station %s", info["key"], station)
        if info["any"]:
            report.check(any(s in ids for m in info["any"] for s in MACHINE_STATIONS[m]), where,
                         "menu choice %s needs one of the stations %s", info["key"],
                         "/".join(s for m in info["any"] for s in MACHINE_STATIONS[m]))


# ------------------------------------------------------------------------------------------ level lists
class Level:
    def __init__(self):
        self.values = {}  # attribute -> text, after the defaults
        self.el = None
        self.num = self.in_stage = 0
        self.body = ""

    def copy(self):
        c = Level()
        c.values = dict(self.values)
        return c

    def get(self, name, default=""):
        return self.values.get(name, default)


def read_level_list(path, key_names, report):
    """The levels of a list, in order, with their numbers; the mode lists by id."""
    levels, modes = [], {}
    defaults = Level()
    for el in elements(path, allow_ifdef=False):
        if el.name == "GameSettings":
            continue
        if el.name == "Mode":
            check_attr_names(el, {"id", "copy"})
            mid = el.attrs.get("id")
            if not mid:
                el.fail("id parameter required")
            if modes.get(mid):
                el.fail("Mode id already exists: %s", mid)
            items = []
            if "copy" in el.attrs:
                if el.attrs["copy"] not in modes:
                    el.fail("Mode copy not found: %s", el.attrs["copy"])
                items += modes[el.attrs["copy"]]
            if not el.text:
                el.fail("Mode %s needs a list of menu choices", mid)
            for name in re.split(r"[,\s]+", el.text.strip()):
                if name not in key_names:
                    el.fail("Invalid mode item: %s", name)
                if key_names[name] in items:
                    el.fail("menu choice %s twice in mode %s", name, mid)
                items.append(key_names[name])
            modes[mid] = items
            continue
        if el.name not in ("Level", "DefVals"):
            el.fail("Unexpected element: %s", el.name)
        is_level = el.name == "Level"
        check_attr_names(el, LEVEL_ATTRS if is_level else DEFVALS_ATTRS)
        check_setting_values(el)
        rec = defaults.copy() if is_level else defaults
        for a, v in el.attrs.items():
            rec.values[a] = v
        mode = el.attrs.get("Mode", "")
        if mode and mode.lower() not in MODES:
            el.fail("Unknown mode: %s", mode)
        if "ModeItems" in el.attrs and el.attrs["ModeItems"] not in modes:
            el.fail("Mode items not found: %s", el.attrs["ModeItems"])
        if "CustomerIntro" in el.attrs and el.attrs["CustomerIntro"].lower() not in IMAGE_BY_NAME:
            el.fail("Invalid Customer Type: %s", el.attrs["CustomerIntro"])
        for g in ("EarningGoal", "ExpertGoal"):
            get_int(el, g, allow_percent=True)
        if not is_level:
            if el.text:
                el.fail("DefVals takes no text")
            continue
        rec.el = el
        rec.num = len(levels)
        rec.body = el.text
        if not rec.get("LayoutFile"):
            rec.values["LayoutFile"] = rec.get(["LayoutFileBreakfast", "LayoutFileLunch", "LayoutFileDinner"][rec.num % 3])
        if not rec.get("LayoutFile"):
            el.fail("LayoutFile required")
        if not rec.get("CustomerFile"):
            el.fail("Customer File required")
        if not rec.get("CustomerId"):
            el.fail("Customer Id required")
        if mode_of(rec) == 1 and not rec.get("ModeItems"):
            el.fail("Challenge level needs mode items")
        levels.append(rec)
    stage, pos = None, 1
    for lv in levels:
        s = int(lv.get("Stage", "0"), 0)
        if s != stage:
            stage, pos = s, 1
        lv.stage, lv.in_stage = s, pos
        pos += 1
    return levels, modes


def mode_of(lv):
    return MODES[lv.get("Mode", "adventure").lower() or "adventure"]


def goal(lv, name, report):
    v = lv.get(name, "100")
    if "%" in v:
        report.add(lv.el.where(), "%s %s is a share of the orders; the career uses money goals" % (name, v))
        return None
    return int(v, 0)


def check_shape(name, levels, expert, report):
    adv = [lv for lv in levels if mode_of(lv) == 0]
    report.check(len(adv) == 120, name, "%d adventure levels, 120 wanted", len(adv))
    for i, lv in enumerate(adv[:120]):
        want = i // 15 + 1
        report.check(lv.num == i and lv.stage == want and lv.in_stage == i % 15 + 1, lv.el,
                     "level %d should be level %d of stage %d", lv.num, i % 15 + 1, want)
    if expert:
        report.check(len(levels) == 120, name, "the expert list holds only the 120 restaurant levels")
        return
    for mode, stage, first in ((1, 12, 120), (2, 13, 128)):
        rounds = [lv for lv in levels if mode_of(lv) == mode]
        report.check(len(rounds) == 8, name, "%d levels of mode %d, 8 wanted", len(rounds), mode)
        for j, lv in enumerate(rounds):
            report.check(lv.stage == stage and lv.num == first + j, lv.el,
                         "round %d should be level %d of stage %d", j + 1, first + j, stage)


def check_room_times(levels, report):
    """Where a level draws a window strip over its room (SpecialDraw 2: the strip and the boat seen through
    it, CloudImage1 and CloudImage2), both pictures are of the room's time of day, named with the room's
    suffix (_b, _l or _d), so that the strip is lit as the room around it."""
    for lv in levels:
        room = lv.get("RoomImage", "")
        if lv.get("SpecialDraw", "0").strip() != "2" or "_" not in room:
            continue
        time = room.rsplit("_", 1)[1]
        for key in ("CloudImage1", "CloudImage2"):
            pic = lv.get(key, "")
            report.check(pic.rsplit("_", 1)[-1] == time and "_" in pic, lv.el,
                         "%s %s is not of the time of day of the room %s", key, pic or "(none)", room)


def check_goals(name, levels, report):
    adv = [lv for lv in levels if mode_of(lv) == 0]
    for lv in levels:
        g, x = goal(lv, "EarningGoal", report), goal(lv, "ExpertGoal", report)
        if g is None or x is None:
            continue
        report.check(g > 0, lv.el, "EarningGoal must be positive")
        report.check(x > g, lv.el, "ExpertGoal %d must be above EarningGoal %d", x, g)
        if mode_of(lv) == 1:
            medals = [int(lv.get(m, str(d))) for m, d in (("Medal_Bronze", 200), ("Medal_Silver", 500),
                                                          ("Medal_Gold", 800))]
            report.check(0 < medals[0] < medals[1] < medals[2], lv.el, "medals must rise bronze < silver < gold")
    for s in range(8):
        prev = None
        for lv in adv[15 * s:15 * s + 15]:
            g = goal(lv, "EarningGoal", report)
            if g is not None and prev is not None:
                report.check(g > prev, lv.el, "EarningGoal %d does not rise above the level before (%d)", g, prev)
            prev = g if g is not None else prev


# ------------------------------------------------------------------------------------------------ checks
def meal_defines(lv):
    if mode_of(lv) == 0:
        return ["All"] if BOOL_WORDS.get(lv.get("PruneByLayout", "false").lower()) else [MEALS[lv.num % 3]]
    if mode_of(lv) in (1, 2):
        return MEALS + ["All"]
    return []


def check_look_mixes(defs, report):
    """A mix of four or more customer looks gives none of them more than a third of its weight: a look
    that comes as often as all the others together puts the same figure at two or three counter places at
    once, again and again."""
    for ident, node in defs.maps["CustomerImage"].items():
        weights = {}
        for child, weight, _, _ in node.children:
            look = child.image if child.image is not None else child.id
            weights[look] = weights.get(look, 0) + weight
        if len(weights) < 4:
            continue
        total = sum(weights.values())
        look, most = max(weights.items(), key=lambda kv: kv[1])
        fault = (defs.path, ident, look, most, total)
        if fault in report.mixes_seen:
            continue  # the same mix read for another meal or level list
        report.mixes_seen.add(fault)
        report.check(3 * most <= total, node.el, "customer look %s is %d of %d in the mix %s, more than a third",
                     look, most, total, ident)


def check_customers(levels_dir, name, levels, report, cache):
    """Every level's customer file and root, for each meal the level can be played at; counts by level."""
    counts = {}
    for lv in levels:
        path = os.path.join(levels_dir, lv.get("CustomerFile"))
        for define in meal_defines(lv):
            key = (path, define)
            if key not in cache:
                try:
                    cache[key] = DefinitionFile(path, {define})
                except Fault as e:
                    cache[key] = None
                    report.faults.append("%s (read for %s)" % (e, define))
            defs = cache[key]
            if defs is None:
                continue
            check_look_mixes(defs, report)
            root = defs.maps["Customer"].get(lv.get("CustomerId"))
            if not report.check(root is not None, lv.el, "Need customers: %s has no customer %s for %s",
                                lv.get("CustomerFile"), lv.get("CustomerId"), define):
                continue
            report.check("Random" in defs.maps["Customer"], lv.el, "%s has no customer Random for %s",
                         lv.get("CustomerFile"), define)
            try:
                lo, hi = customer_range(root)
            except Fault as e:
                report.add(lv.el.where(), str(e))
                continue
            walk_orders(root, report)
            report.check(lo >= 1, lv.el, "the level's root %s may bring no customer", lv.get("CustomerId"))
            lost = [c for c, _, _, _ in root.children if not survives_starting_menu(c)]
            report.check(not lost, lv.el, "with only the starting menu, %s of %s bring no order",
                         ", ".join(sorted({c.id or "entries" for c in lost})), lv.get("CustomerId"))
            counts[lv.num] = (lo, hi)
    adv = [lv for lv in levels if mode_of(lv) == 0]
    for s in range(8):
        prev = 0
        for lv in adv[15 * s:15 * s + 15]:
            if lv.num in counts:
                lo = counts[lv.num][0]
                report.check(lo >= prev, lv.el, "%d customers, fewer than the level before (%d)", lo, prev)
                prev = lo
    return counts


def check_layouts(levels_dir, lists, report):
    seen = set()
    for levels in lists:
        for lv in levels:
            uses = [(lv.num % 3, lv.get("LayoutFile"))] if mode_of(lv) == 0 else [
                (m, lv.get(k)) for m, k in enumerate(("LayoutFileBreakfast", "LayoutFileLunch", "LayoutFileDinner"))]
            for meal, name in uses:
                if (meal, name) in seen:
                    continue
                seen.add((meal, name))
                if not name:
                    report.add(lv.el.where(), "no %s layout for this mode" % MEALS[meal].lower())
                    continue
                path = os.path.join(levels_dir, name)
                try:
                    ids = read_layout(path)
                except Fault as e:
                    report.faults.append(str(e))
                    continue
                check_layout_stations(meal, path, ids, report)


# The first choices offer two fixed records each (drink or fries, chicken or steak, waffles or toast).
FORCED_CHOICES = {1: (), 2: (52, 56), 3: (94, 95), 4: (26, 23)}


def powerups_offered(n):
    """Whether the choice made before level n - 1 offers power-ups."""
    return n in (9, 14, 19, 27, 34) or (n >= 46 and (n - 1) % 15 == 0)


def first_offered(level_num):
    """Menu choices that the choice before this level can offer for the first time."""
    def offerable(cid, num):
        info = MENU_CHOICES[cid]
        n = num + 1
        if n in FORCED_CHOICES:
            return cid in FORCED_CHOICES[n]
        if info["cat"] in (0, 1):
            return powerups_offered(n)
        return n >= 2 and MEAL_OF_CATEGORY[info["cat"]] == num % 3 and info["stage"] <= n // 3

    return [MENU_CHOICES[c]["key"] for c in sorted(MENU_CHOICES)
            if offerable(c, level_num) and not any(offerable(c, m) for m in range(level_num))]


def career_table(levels, exp_levels, counts, exp_counts):
    lines = ["stage level meal      customers expert-customers goal expert-goal first-offered-menu-choices"]
    for lv in [lv for lv in levels if mode_of(lv) == 0]:
        xl = exp_levels[lv.num] if lv.num < len(exp_levels) else None
        c = counts.get(lv.num, (0, 0))
        xc = exp_counts.get(lv.num, (0, 0))
        lines.append("%5s %5d %-9s %9s %16s %4s %11s %s" % (
            lv.stage, lv.in_stage, MEALS[lv.num % 3], c[0] if c[0] == c[1] else "%d-%d" % c,
            xc[0] if xc[0] == xc[1] else "%d-%d" % xc, lv.get("EarningGoal"),
            xl.get("EarningGoal") if xl else "-", " ".join(first_offered(lv.num))))
    return "\n".join(lines)


def check_all(levels_dir, table=False):
    report = Report()
    try:
        key_names = menu_key_names(levels_dir, report)
    except Fault as e:
        report.faults.append(str(e))
        key_names = {info["key"]: cid for cid, info in MENU_CHOICES.items()}
    check_definitions(levels_dir, report)
    lists = {}
    for name in ("Game.xml", "GameExp.xml"):
        try:
            lists[name] = read_level_list(os.path.join(levels_dir, name), key_names, report)[0]
        except Fault as e:
            report.faults.append(str(e))
    cache = {}
    counts = {}
    for name, levels in lists.items():
        check_shape(name, levels, name == "GameExp.xml", report)
        check_goals(name, levels, report)
        check_room_times(levels, report)
        counts[name] = check_customers(levels_dir, name, levels, report, cache)
    check_layouts(levels_dir, list(lists.values()), report)
    if len(lists) == 2:
        story, expert = lists["Game.xml"], lists["GameExp.xml"]
        for lv, xl in zip([l for l in story if mode_of(l) == 0], expert):
            sg, xg = goal(lv, "EarningGoal", Report()), goal(xl, "EarningGoal", Report())
            if sg is not None and xg is not None:
                report.check(xg > sg, xl.el, "expert goal %d is not above the story goal %d of %s", xg, sg,
                             lv.get("id"))
            sc, xc = counts["Game.xml"].get(lv.num), counts["GameExp.xml"].get(xl.num)
            if sc and xc:
                report.check(xc[0] > sc[1], xl.el, "the expert level brings no more customers (%d) than the story"
                             " level (%d)", xc[0], sc[1])
        if table:
            print(career_table(story, expert, counts["Game.xml"], counts["GameExp.xml"]))
    return report.faults


# ------------------------------------------------------------------------------------------------ self test
# Each case damages a copy of the data and names the fault (or faults) the check must report.
SELF_TEST_CASES = [
    ("MenuItems.xml", "PlateEntreeSmall EggFried Bacon<", "PlateEntreeSmall EggFryed Bacon<", "Invalid item combo: EggFryed"),
    ("MenuItems.xml", '<Item id="Burger_Basic" Prune', '<Item id="Burger_Basic" Prunes', "unknown attribute Prunes"),
    ("MenuItems.xml", "Sandwich BottomBun BeefPatty Cheese TopBun", "Sandwich BottomBun BeefPatty Syrup TopBun",
     "Invalid item combo: Syrup"),
    ("MenuItems.xml", "LargeFries Fl_FriesSauce", "LargeFries Ketchup", "Invalid item combo: Ketchup"),
    ("MenuItems.xml", "3 B_EggSausage,", "3 B_EggSausage, +", "Found isolated plus sign"),
    ("MenuItems.xml", "3 B_EggSausage,", "3 B_EggSausage,,", "empty entry in the list"),
    ("MenuItems.xml", 'configid="San_Lettuce">Sandwich BottomBun BeefPatty Lettuce',
     'configid="San_Lettice">Sandwich BottomBun BeefPatty Lettuce', "no menu choice is named San_Lettice"),
    ("MenuItems.xml", "San_BLT", "San_BLTx", "no Item San_BLT for its menu choice's picture"),
    ("MenuItems.xml", "configid=\"San_Triple\"", "configid=\"San_Tripple\"", "no Item with configid San_Triple"),
    ("MenuItems.xml", "Veg_PeasCarrots", "Veg_PeasCarrot", "no Flair Veg_PeasCarrots"),
    ("MenuItems.xml", '<Item id="B_Eggs" prunecat="Breakfast">', '<Item id="B_Eggs" prunecat="Breakfst">',
     "Unknown Prune Category: Breakfst"),
    ("MenuItems.xml", "3 B_Pancakes,", "3 B_Pancake,", "Unknown item type: B_Pancake"),
    ("MenuItems.xml", '<Item id="B_Plate">', '<Item id="B_Plate" type="pickvar">', "picks from a pick variable"),
    ("MenuItems.xml", '<Item id="S_Donut">', '<Item id="Donut">', "Item id already exists as basic type: Donut"),
    ("Orders.xml", '<Item id="B_O1">', '<Item id="B_O2">', "Item id already exists: B_O2"),
    ("R3_Saloon.xml", '<Customer id="L07"', '<Customer id="L70"', "has no customer L07"),
    ("R2_Boardwalk.xml", '<Customer id="Random"', '<Customer id="Randomly"', "has no customer Random"),
    ("R4_Deli.xml", 'image="MixA"', 'image="MixZ"', "Customer image not found: MixZ"),
    ("R7_BeachHut.xml", 'image="MixA" ', '', "customer without an image"),
    ("R8_Pagoda.xml", "1 Surfer, 5 Sumo</", "1 Surfer, 14 Sumo</", "customer look Sumo is 14 of 28 in the mix MixA"),
    ("R5_Circus.xml", 'decwait="800">ODog<', 'decwait="800">O2<', "must end with the dog's DogBiscuit"),
    ("MenuItems.xml", ' Prune="false"', "", "with only the starting menu"),
    ("R1_Diner.xml", '<Customer id="L09" type="shufflelist"', '<Customer id="L09" type="shuffle"',
     "Invalid type: shuffle"),
    ("R6_SportsBar.xml", re.compile(r'(<Customer id="L12"[^>]*>)[^<]*'), r"\g<1>3 A1", "fewer than the level before"),
    ("Game.xml", 'id="R2-05"', 'id="R2-05" stage="2"', "attributes differing only in case"),
    ("Game.xml", 'CustomerId="L06" CustomerSlots="3" PatienceMult="1.20"',
     'CustomerId="L06" CustomerSlots="3" PatienceMult="1.2O"', "Float expected (PatienceMult)"),
    ("Game.xml", "Menu_Toast San_Chicken", "Menu_Toasty San_Chicken", "Invalid mode item: Menu_Toasty"),
    ("Game.xml", 'ModeItems="Menu3"', 'ModeItems="Menu9"', "Mode items not found: Menu9"),
    ("Game.xml", '<Mode id="Menu4" copy="Menu3">', '<Mode id="Menu4" copy="Menu5">', "Mode copy not found: Menu5"),
    ("Game.xml", 'Mode="Relax" Stage="13" CustomerId="Root4"', 'Mode="Relax" Stage="14" CustomerId="Root4"',
     "round 4 should be level 131 of stage 13"),
    ("Game.xml", 'CustomerFile="R5_Circus.xml"', 'CustomerFile="R5_Circuss.xml"', "File not found"),
    ("Game.xml", 'CustomerIntro="Cowgirl"', 'CustomerIntro="Cowgril"', "Invalid Customer Type: Cowgril"),
    ("Game.xml", 'Medal_Silver="450"', 'Medal_Silver="850"', "medals must rise"),
    ("Game.xml", 'RoomImage="boardwalk_d" CloudImage1="window_d"', 'RoomImage="boardwalk_d" CloudImage1="window_l"',
     "CloudImage1 window_l is not of the time of day of the room boardwalk_d"),
    ("GameExp.xml", 'CloudImage2="boat_b"', 'CloudImage2="boat"',
     "CloudImage2 boat is not of the time of day of the room"),
    ("Game.xml", re.compile(r'<Level id="R8-15"[^>]*/>\n'), "", "119 adventure levels, 120 wanted"),
    ("Game.xml", re.compile(r'(id="R3-08".*?EarningGoal=")\d+(" ExpertGoal=")\d+'), r"\g<1>5\g<2>4",
     ("EarningGoal 5 does not rise", "ExpertGoal 4 must be above EarningGoal 5")),
    ("Game.xml", re.compile(r'(id="R6-02".*?EarningGoal=")\d+'), r"\g<1>10%", "is a share of the orders"),
    ("GameExp.xml", re.compile(r'(id="X4-01".*?EarningGoal=")\d+'), r"\g<1>6", "expert goal 6 is not above"),
    ("belt.pts", lambda path: open(path, "wb").write(struct.pack("<i2fi2f", 2, 0, 1, 2, 0, 1)), None,
     "at least three points"),
    ("belt.pts", lambda path: open(path, "r+b").truncate(30), None, "is cut short"),
    ("Layout_Lunch.xml", 'type="fries"', 'type="chips"', "Invalid SidesMachine type: chips"),
    ("Layout_Breakfast.xml", 'id="toaster"', 'id="toasted"', "needs the station toaster"),
    ("Layout_Dinner.xml", 'id="gravy"', 'id="_gravy"', "Menu_Gravy needs the station gravy"),
]


# Names the damage renames everywhere in the file (definition and uses).
RENAMED_EVERYWHERE = {"San_BLT", "Veg_PeasCarrots", ' Prune="false"'}


def self_test(levels_dir):
    failures = []
    for fname, old, new, wanted in SELF_TEST_CASES:
        wanted_all = (wanted,) if isinstance(wanted, str) else wanted
        work = tempfile.mkdtemp(prefix="levels-check-")
        try:
            copy = os.path.join(work, "levels")
            shutil.copytree(levels_dir, copy)
            props = os.path.join(os.path.dirname(levels_dir), "properties", "strings.xml")
            if os.path.exists(props):
                os.makedirs(os.path.join(work, "properties"))
                shutil.copy(props, os.path.join(work, "properties"))
            path = os.path.join(copy, fname)
            if callable(old):
                old(path)
            else:
                text = open(path).read()
                damaged = text.replace(old, new, -1 if old in RENAMED_EVERYWHERE else 1) if isinstance(old, str) \
                    else old.sub(new, text, count=1)
                if damaged == text:
                    failures.append("self test: the damage %r found nothing to change in %s" % (wanted, fname))
                    continue
                open(path, "w").write(damaged)
            faults = check_all(copy)
            for w in wanted_all:
                if not any(w in f for f in faults):
                    failures.append("self test: damaging %s did not report %r (reported: %s)"
                                    % (fname, w, "; ".join(faults[:3]) or "nothing"))
        finally:
            shutil.rmtree(work)
    return failures


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    levels_dir = os.path.abspath(args[0]) if args else DEFAULT_DIR
    faults = []
    if "--self-test" in argv:
        faults += self_test(levels_dir)
    faults += check_all(levels_dir, table="--table" in argv)
    for f in faults:
        print(f)
    if faults:
        print("%d fault(s) in the level data" % len(faults))
        return 1
    print("level data: no faults")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
