"""Agreements between the item pictures, the geometry records and the numbers
the game's code fixes: the checks fail when a drawing change breaks one."""
import items_coords

# container families: every member shares one canvas and one origin
FAMILIES = {
    "small cup": ["SmallDrinkCont", "SmallCola", "SmallOrangeSoda", "SmallLemonLimeSoda", "SmallVanillaColaFloat",
                  "SmallVanillaShakePre", "SmallChocolateShakePre", "SmallStrawberryShakePre", "SmallVanillaShake",
                  "SmallChocolateShake", "SmallStrawberryShake"],
    "large cup": ["LargeDrinkCont", "LargeCola", "LargeOrangeSoda", "LargeLemonLimeSoda", "LargeVanillaColaFloat",
                  "LargeVanillaShakePre", "LargeChocolateShakePre", "LargeStrawberryShakePre", "LargeVanillaShake",
                  "LargeChocolateShake", "LargeStrawberryShake"],
    "small carton": ["SmallSideCont", "SmallFries", "SmallOnionRings", "SmallCurlyFries"],
    "large carton": ["LargeSideCont", "LargeFries", "LargeOnionRings", "LargeCurlyFries"],
    "small sundae": ["SmallSundaeCont", "SmallVanillaSundae", "SmallChocolateSundae", "SmallStrawberrySundae"],
    "large sundae": ["LargeSundaeCont", "LargeVanillaSundae", "LargeChocolateSundae", "LargeStrawberrySundae"],
    "glass": ["Glass", "MilkGlass", "OJ"],
    "mug": ["CoffeeMug", "Coffee", "HotChocolate", "MilkMug", "FudgeMug"],
    "bowl": ["Bowl", "MilkBowl", "FlakesBowl", "FruityOsBowl", "OatmealBowl", "FlakesMilkBowl", "FruityOsMilkBowl",
             "OatmealMilkBowl", "ChickenSoup", "PotatoSoup", "TomatoSoup"],
    "snack tray": ["SnackTray", "SnackTrayFront"],
    "pizza": ["PizzaDough", "PizzaCheese", "PizzaTomatoSauce", "CheesePizza", "PizzaGreenPeppersC",
              "PizzaGreenPeppersUC", "PizzaMushroomsC", "PizzaMushroomsUC", "PizzaOlivesC", "PizzaOlivesUC",
              "PizzaPepperoniC", "PizzaPepperoniUC"],
    "donut": ["Donut", "DonutSugar", "DonutJam", "DonutSugarJam", "DonutCheese"],
}

# masks drawn on their family's canvas
MASKS = {
    "small cup": ["CONT_DRINKBACK_SM", "CONT_DRINKFRONT_SM"], "large cup": ["CONT_DRINKBACK_LG", "CONT_DRINKFRONT_LG"],
    "small carton": ["CONT_SIDESFRONT_SM"], "large carton": ["CONT_SIDESFRONT_LG"],
    "small sundae": ["CONT_SUNDAEBACK_SM", "CONT_SUNDAEFRONT_SM"],
    "large sundae": ["CONT_SUNDAEBACK_LG", "CONT_SUNDAEFRONT_LG"],
    "glass": ["GLASS_BACK", "GLASS_FRONT"], "mug": ["COFFEEMUG_FRONT"], "bowl": ["BOWL_BACK", "BOWL_FRONT"],
}

# sub-items the dishes look up by name
REQUIRED_SUBS = {
    "PlateEntreeBig": ["Breakfast", "ClownPlate", "Breakfast1", "Breakfast2", "Breakfast1b", "Breakfast2b",
                       "Breakfast3b"],
    "Cherry": ["Large", "Small", "LargeWithTopping", "SmallWithTopping"],
    "HotFudge": ["Large", "Small", "Donut"],
    "Sprinkles": ["Large", "Small", "LargeFudge", "SmallFudge", "Donut"],
    "Jam": ["Toast", "EnglishMuffin"],
    "Butter": ["Waffle", "Pancake", "Toast", "EnglishMuffin"],
    "Syrup": ["Waffle", "Pancake"], "WhipCream": ["Waffle", "Pancake"], "Sugar": ["Waffle", "Pancake"],
    "Apples": ["Waffle", "Pancake", "Cereal"], "Blueberries": ["Waffle", "Pancake", "Cereal"],
    "Strawberries": ["Waffle", "Pancake", "Cereal"],
}
BREAKFAST_PARTS = ["Bacon_Plate", "EggFried_Plate", "SausagePatty_Plate", "SausageLink", "Hashbrown", "HomeFries",
                   "Waffle", "Pancake", "Butter", "Butter_Sugar", "Syrup", "Syrup_Pancake", "WhipCream", "Sugar_Waffle",
                   "Apples", "Blueberries", "Strawberries", "PlateEntreeBig"]
SANDWICH_PARTS = ["EnglishMuffinBottomRaw", "EnglishMuffinTopRaw", "EnglishMuffinBottom", "EnglishMuffinTop",
                  "EggFried_Sandwich", "CheeseMelt", "SausagePatty", "Bacon", "Lettuce"]
ABSOLUTE = ["SaladLettuce", "SaladTomato", "SaladOnions", "SaladOlives", "SaladCroutons", "SaladGreenPeppers",
            "SaladMushrooms", "SaladCheese", "SaladBaconBits", "SaladGreenOnions", "PizzaCheese", "PizzaTomatoSauce",
            "ShreddedCheese_Soup", "BaconBits_Soup", "GreenOnions_Soup", "WhipCream_Mug", "SnackDipKetchup",
            "SnackDipMustard", "SnackDipRanch", "ShreddedCheese_Potato", "BaconBits_Potato", "GreenOnions_Potato",
            "Gravy_Chicken", "Gravy_Ham", "Gravy_RibSteak", "Gravy_Steak", "Gravy_MashedPotatos", "Shrimp",
            "Shrimp2", "Shrimp3", "Shrimp4", "Shrimp5"]

# (image, points that must lie on opaque pixels, why)
SOLID_POINTS = [
    ("FOOD_SmallCola", [(x, y) for x in (16, 23, 29) for y in (25, 37, 48)], "small soda bubbles"),
    ("FOOD_LargeCola", [(x, y) for x in (8, 18, 27) for y in (20, 37, 53)], "large soda bubbles"),
    ("FOOD_SnackTray", [(35 - 3 * k, 18 + k) for k in range(7)] + [(50 - 3 * k, 22 + k) for k in range(7)],
     "snack piece rows"),
    ("SNACKTRAY_PLATE", [(40, 5), (24, 13), (70, 9), (54, 17), (34, 8), (28, 11), (22, 14), (64, 12), (58, 15),
                         (52, 18), (42, 9)], "sample treat points"),
    ("FOOD_PlateEntreeBig", [(18, 28), (24, 15), (59, 25), (41, 12), (59, 15), (41, 28)], "dinner group points"),
]
TOASTER_LOOKS = ["BreadSide", "ToastSide", "WaffleRawSide", "WaffleSide", "HashbrownRawSide", "HashbrownSide",
                 "EnglishMuffinRawSide", "EnglishMuffinSide"]


def problems(rendered):
    out = []
    images = {it.name: (it, rgba) for it, rgba in rendered}
    recs = items_coords.records(rendered)
    missing = sorted(set(items_coords.TYPES) - set(recs))
    if missing:
        out.append("types without a record: %s" % ", ".join(missing))

    def canvas(name):
        it, _ = images[name if name in images else "FOOD_" + name]
        return it.w, it.h

    for family, members in FAMILIES.items():
        shapes = {(canvas(m), (recs[m][0]["ox"], recs[m][0]["oy"])) for m in members}
        if len(shapes) != 1:
            out.append("%s: canvases or origins differ: %s" % (family, sorted(shapes)))
        for mask in MASKS.get(family, []):
            if canvas(mask) != canvas(members[0]):
                out.append("%s: mask %s is not on the family canvas" % (family, mask))
    for name, subs in REQUIRED_SUBS.items():
        have = {s["id"].lower() for s in recs[name][1]}
        lacking = [s for s in subs if s.lower() not in have]
        if lacking:
            out.append("%s lacks sub-items %s" % (name, lacking))
    for names, sub in ((BREAKFAST_PARTS, "breakfast"), (SANDWICH_PARTS, "breakfastsandwich")):
        for name in names:
            if sub not in {s["id"].lower() for s in recs[name][1]}:
                out.append("%s lacks sub-item %s" % (name, sub))
    for name in ABSOLUTE:
        r = recs[name][0]
        if r.get("absx", -1000) == -1000 or r.get("absy", -1000) == -1000:
            out.append("%s has no absolute position" % name)
    for name, points, why in SOLID_POINTS:
        _, rgba = images[name]
        holes = [p for p in points if rgba[p[1], p[0], 3] < 255]
        if holes:
            out.append("%s: %s not covered at %s" % (name, why, holes))
    for name in TOASTER_LOOKS:
        _, rgba = images["FOOD_" + name]
        if (rgba[:18, :, 3] > 0x20).sum() < 200:
            out.append("%s shows too little in its top 18 rows" % name)
    for name in ("Ketchup", "Mustard", "Ranch"):
        r = recs[name][0]
        if not r.get("icon") or canvas(name) != (15, 16) or (r["ox"], r["oy"]) != (0, 0):
            out.append("%s is not a 15 x 16 icon with origin (0, 0)" % name)
    return out
