"""The item geometry file: one "Item" record per item type, written from the
numbers the item pictures were drawn with (origins, stacking heights, layers,
placement points) plus the numbers read off the finished pictures (hot spots,
power-up rows, condiment-icon points)."""
import numpy as np

import items_cont
import items_food
import items_meals

TYPES = {
    "BottomBun": 0, "BeefPatty": 1, "ChickenPatty": 2, "Cheese": 3, "Lettuce": 4, "Tomato": 5, "Bacon": 6,
    "TopBun": 7, "Onions": 8, "Olives": 9, "Croutons": 10, "GreenPeppers": 11, "Mushrooms": 12, "SnackTray": 13,
    "SnackToy": 14, "ChickenNugget": 15, "ChickenWing": 16, "Celery": 17, "Carrot": 18, "SmallDrinkCont": 19,
    "LargeDrinkCont": 20, "SmallSideCont": 21, "LargeSideCont": 22, "SmallSundaeCont": 23, "LargeSundaeCont": 24,
    "Treat": 25, "Menu": 26, "Shirt": 27, "DogBiscuit": 28, "Cherry": 29, "Sprinkles": 30, "HotFudge": 31,
    "Ketchup": 32, "Mustard": 33, "Ranch": 34, "Gravy": 35, "Glass": 36, "CoffeeMug": 37, "Bread": 38,
    "HashbrownRaw": 39, "Hashbrown": 40, "WaffleRaw": 41, "Pancake": 42, "EggFried": 43, "SausageLink": 44,
    "SausagePatty": 45, "HomeFries": 46, "Butter": 47, "Syrup": 48, "WhipCream": 49, "Apples": 50, "Blueberries": 51,
    "Strawberries": 52, "Jam": 53, "Sugar": 54, "EnglishMuffinRaw": 55, "Donut": 56, "Bowl": 57,
    "PlateEntreeSmall": 58, "SplitTopRoll": 59, "Cornbread": 60, "Kaiserroll": 61, "Phouseroll": 62,
    "TomatoSauce": 63, "DinnerCheese": 64, "CarrotsRaw": 65, "PeasRaw": 66, "PotatoRaw": 67, "PastaRaw": 68,
    "ChickenRaw": 69, "HamRaw": 70, "RibSteakRaw": 71, "SalmonRaw": 72, "SteakRaw": 73, "ChickenStrip": 74,
    "Shrimp": 75, "Parsley": 76, "CornCob": 77, "Lasagna": 78, "Meatloaf": 79, "SteakFries": 80, "PizzaDough": 81,
    "Pepperoni": 82, "ApplePie": 83, "CarrotCake": 84, "CheeseCake": 85, "CherryPie": 86, "ChocolateCake": 87,
    "StrawberryCake": 88, "BaconBits": 89, "GreenOnions": 90, "SmallCola": 92, "LargeCola": 93, "SmallOrangeSoda": 94,
    "LargeOrangeSoda": 95, "SmallLemonLimeSoda": 96, "LargeLemonLimeSoda": 97, "SmallVanillaColaFloat": 98,
    "LargeVanillaColaFloat": 99, "SmallFries": 100, "LargeFries": 101, "SmallOnionRings": 102, "LargeOnionRings": 103,
    "SmallCurlyFries": 104, "LargeCurlyFries": 105, "SmallVanillaShakePre": 106, "LargeVanillaShakePre": 107,
    "SmallChocolateShakePre": 108, "LargeChocolateShakePre": 109, "SmallStrawberryShakePre": 110,
    "LargeStrawberryShakePre": 111, "SmallVanillaShake": 112, "LargeVanillaShake": 113, "SmallChocolateShake": 114,
    "LargeChocolateShake": 115, "SmallStrawberryShake": 116, "LargeStrawberryShake": 117, "SmallVanillaSundae": 118,
    "LargeVanillaSundae": 119, "SmallChocolateSundae": 120, "LargeChocolateSundae": 121, "SmallStrawberrySundae": 122,
    "LargeStrawberrySundae": 123, "MilkBowl": 124, "FlakesBowl": 125, "FruityOsBowl": 126, "OatmealBowl": 127,
    "FlakesMilkBowl": 128, "FruityOsMilkBowl": 129, "OatmealMilkBowl": 130, "Coffee": 131, "HotChocolate": 132,
    "MilkMug": 133, "FudgeMug": 134, "MilkGlass": 135, "OJ": 136, "Toast": 137, "Waffle": 138, "EnglishMuffin": 139,
    "CarrotsBoiled": 140, "PeasBoiled": 141, "PotatoBaked": 142, "PotatoMashed": 143, "PastaBoiled": 144,
    "ChickenGrilled": 145, "HamGrilled": 146, "RibSteakGrilled": 147, "SalmonGrilled": 148, "SteakGrilled": 149,
    "ChickenSoup": 150, "PotatoSoup": 151, "TomatoSoup": 152, "CheeseMelt": 154, "TomatoConveyor": 155,
    "SaladBaconBits": 156, "SaladCroutons": 157, "SaladCheese": 158, "SaladGreenOnions": 159,
    "SaladGreenPeppers": 160, "SaladLettuce": 161, "SaladMushrooms": 162, "SaladOlives": 163, "SaladOnions": 164,
    "SaladTomato": 165, "SnackNugget": 166, "SnackWing": 167, "SnackCelery": 168, "SnackCarrot": 169,
    "SnackFries": 170, "SnackOnionRings": 171, "SnackCurlyFries": 172, "SnackTrayFront": 173, "SnackDipKetchup": 174,
    "SnackDipMustard": 175, "SnackDipRanch": 176, "Sprinkles_SM": 177, "Sprinkles_Fudge_SM": 178, "Sprinkles_LG": 179,
    "Sprinkles_Fudge_LG": 180, "HotFudge_SM": 181, "PlateEntreeConveyor": 182, "PlateEntreeBig": 183,
    "CarrotsPeas": 184, "CarrotsPeas_Raw": 185, "MacNCheese": 186, "PastaTomatoSauce": 187, "PastaDinnerPlate": 188,
    "PizzaDoughConveyor": 189, "PizzaCheese": 190, "PizzaTomatoSauce": 191, "CheesePizza": 192,
    "PizzaGreenPeppersC": 193, "PizzaGreenPeppersUC": 194, "PizzaMushroomsC": 195, "PizzaMushroomsUC": 196,
    "PizzaOlivesC": 197, "PizzaOlivesUC": 198, "PizzaPepperoniC": 199, "PizzaPepperoniUC": 200,
    "ShreddedCheese_Soup": 201, "BaconBits_Soup": 202, "GreenOnions_Soup": 203, "ShreddedCheese_Potato": 204,
    "BaconBits_Potato": 205, "GreenOnions_Potato": 206, "Gravy_Chicken": 207, "Gravy_Ham": 208,
    "Gravy_MashedPotatos": 209, "Gravy_RibSteak": 210, "Gravy_Steak": 211, "Jam_EnglishMuffin": 212, "Jam_Toast": 213,
    "Sugar_Waffle": 214, "Syrup_Pancake": 215, "BreadSide": 216, "HashbrownRawSide": 217, "WaffleRawSide": 218,
    "ToastSide": 219, "HashbrownSide": 220, "WaffleSide": 221, "EnglishMuffinRawSide": 222, "EnglishMuffinSide": 223,
    "EnglishMuffinBottomRaw": 224, "EnglishMuffinTopRaw": 225, "EnglishMuffinBottom": 226, "EnglishMuffinTop": 227,
    "DonutSugar": 228, "DonutJam": 229, "DonutSugarJam": 230, "DonutSprinkles": 231, "DonutFudge": 232,
    "DonutCheese": 233, "EggFried_Plate": 234, "EggFried_Sandwich": 235, "SausagePatty_Plate": 236,
    "SausagePatty_Sandwich": 237, "Bacon_Plate": 238, "WhipCream_Mug": 239, "Shrimp2": 240, "Shrimp3": 241,
    "Shrimp4": 242, "Shrimp5": 243, "_Sampler": 245, "Breakfast": 246, "BreakfastSandwich": 247, "BreakfastSide": 248,
    "Cereal": 249, "ClownPlate": 250, "Dessert": 251, "Dinner": 252, "Pizza": 256, "Sandwich": 257, "Salad": 258,
    "Snack": 259, "Soup": 260, "Butter_Sugar": 263,
}

# Dish kinds that can be named in the file: worth 1 on top of their parts.
DISH_KINDS = ["_Sampler", "Breakfast", "BreakfastSandwich", "BreakfastSide", "Cereal", "ClownPlate", "Dessert",
              "Dinner", "Pizza", "Sandwich", "Salad", "Snack", "Soup"]
# The dinner plate: combo group points are pixels of its picture.
DINNER_MAIN, DINNER_SIDE = (59, 25), (41, 12)
# Breakfast side groups on the big plate, relative to its origin.
BREAKFAST_GROUPS = {"Breakfast1": (-16, -2), "Breakfast2": (16, 2), "Breakfast1b": (-20, -4),
                    "Breakfast2b": (18, -5), "Breakfast3b": (0, 6)}
PLATE_BIG_HEIGHT = 4

# Toaster slices and belt looks (owner words are case-sensitive).
DISPLAY_TYPES = [
    ("toaster", [("Bread", "BreadSide"), ("Toast", "ToastSide"), ("WaffleRaw", "WaffleRawSide"),
                 ("Waffle", "WaffleSide"), ("HashbrownRaw", "HashbrownRawSide"), ("Hashbrown", "HashbrownSide"),
                 ("EnglishMuffinRaw", "EnglishMuffinRawSide"), ("EnglishMuffin", "EnglishMuffinSide")]),
    ("belt", [("Tomato", "TomatoConveyor"), ("PlateEntreeSmall", "PlateEntreeConveyor"),
              ("PizzaDough", "PizzaDoughConveyor")]),
]

ITEM_ATTRS = ["id", "absx", "absy", "adjustx", "adjusty", "layer", "height", "ox", "oy", "pux", "puy", "maskdx",
              "maskdy", "dupextraheight", "condimentx", "condimenty", "condimenticonx", "condimenticony", "idx", "idy",
              "brightness", "price", "hotx", "hoty", "angerdecmult", "conveyor", "icon", "allowpowerup",
              "allowrightclick"]
SUB_ATTRS = ["id", "absx", "absy", "adjustx", "adjusty", "layer", "height"]


def conveyor_of(t):
    """Whether the belt's machine may bring the type: raw ingredients and empty
    containers yes; machine products, dispensed toppings and every look no."""
    if t in (25, 31, 32, 33, 34, 35, 48, 49):
        return False
    return t <= 90


def bbox(rgba):
    ys, xs = np.nonzero(rgba[:, :, 3] > 0x20)
    if len(xs) == 0:
        return 0, 0, rgba.shape[1], rgba.shape[0]
    return int(xs.min()), int(ys.min()), int(xs.max()) + 1, int(ys.max()) + 1


def fmt(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    return str(value)


def element(name, attrs, subs=()):
    head = "<%s %s" % (name, " ".join('%s="%s"' % (k, fmt(v)) for k, v in attrs))
    if not subs:
        return head + "/>"
    inner = "".join("\n  " + element("SubItem", [(k, s[k]) for k in SUB_ATTRS if k in s]) for s in subs)
    return head + ">" + inner + "\n</%s>" % name


def records(rendered):
    """Type name -> record dict, from the registered pictures."""
    boxes = {}
    recs = {}
    for it, rgba in rendered:
        if it.record is None or not it.name.startswith("FOOD_"):
            continue
        name = it.name[len("FOOD_"):]
        boxes[name] = bbox(rgba)
        rec = dict(it.record)
        if "record_as" in rec:
            continue
        recs[name] = (it, rec)
    out = {}
    for name, (it, rec) in recs.items():
        x0, y0, x1, y1 = boxes[name]
        ox, oy = rec["ox"], rec["oy"]
        r = {k: v for k, v in rec.items() if k in ITEM_ATTRS}
        subs = list(rec.get("subs") or [])
        if not rec.get("nohot") and (ox, oy) != (0, 0):
            r["hotx"], r["hoty"] = (x0 + x1) // 2, (y0 + y1) // 2
            r["pux"], r["puy"] = (x0 + x1) // 2 - ox - 6, y1 - oy - 2
        if rec.get("condimenticon"):
            r["condimenticonx"], r["condimenticony"] = (x0 + x1) // 2 - ox, y0 - oy - 5
        if rec.get("pasta"):
            r["adjustx"], r["adjusty"] = DINNER_MAIN[0] - 42, DINNER_MAIN[1] - 26 + PLATE_BIG_HEIGHT
        if rec.get("pasta_side"):
            r["adjustx"], r["adjusty"] = DINNER_MAIN[0] - DINNER_SIDE[0], DINNER_MAIN[1] - DINNER_SIDE[1]
        if rec.get("gravy") or rec.get("potato_topping"):
            r["adjustx"], r["adjusty"] = 0, PLATE_BIG_HEIGHT
            r["absx"], r["absy"] = 0, -PLATE_BIG_HEIGHT
            if rec.get("gravy"):
                r["layer"] = 21
        if rec.get("shrimp"):
            dx, dy = rec["shrimp"]
            shrimp = recs["Shrimp"][1]
            r["absx"], r["absy"] = dx + shrimp["ox"] + shrimp["absx"], dy + shrimp["oy"] + shrimp["absy"]
        if rec.get("big_plate"):
            r["height"] = PLATE_BIG_HEIGHT
            subs = [dict(id="Breakfast", layer=0, height=PLATE_BIG_HEIGHT), dict(id="ClownPlate", layer=0)]
            subs += [dict(id=k, adjustx=v[0], adjusty=v[1]) for k, v in BREAKFAST_GROUPS.items()]
        r["conveyor"] = conveyor_of(TYPES[name])
        out[name] = (r, subs)
    # salad condiments sit above the heap, not on the bowl's rim
    x0, y0, x1, y1 = boxes["SaladLettuce"]
    bowl = out["Bowl"][0]
    bowl["condimenticony"] = y0 + items_food.SALAD_ABS[1] - bowl["oy"] - 5
    # the type of the gravy machine draws its mashed-potato look
    gravy = {k: v for k, v in out["Gravy_MashedPotatos"][0].items()
             if k not in ("absx", "absy", "adjustx", "adjusty", "layer")}
    gravy["conveyor"] = False
    out["Gravy"] = (gravy, [])
    for name in DISH_KINDS:
        if name == "_Sampler":
            cx, cy = items_extra_plate_origin()
            out[name] = (dict(ox=cx, oy=cy, price=0, conveyor=False), [])
        else:
            out[name] = (dict(price=1, pux=-6, puy=4, conveyor=False), [])
    return out


def items_extra_plate_origin():
    import items_extra
    cx, cy, _, _ = items_extra.PLATE_SURFACE
    return int(cx), int(cy)


def type_of(name):
    return TYPES[name]


def coords_xml(rendered):
    recs = records(rendered)
    lines = ["<!-- Item geometry: written by tools/content/items_art.py from the item pictures' drawing numbers."
             " Do not edit by hand. -->"]
    for name in sorted(recs, key=type_of):
        r, subs = recs[name]
        attrs = [("type", name)] + [(k, r[k]) for k in ITEM_ATTRS if k in r]
        lines.append(element("Item", attrs, subs))
    for owner, pairs in DISPLAY_TYPES:
        for src, dst in pairs:
            lines.append('<DisplayType type="%s" display="%s">%s</DisplayType>' % (src, dst, owner))
    return "\n".join(lines) + "\n"
