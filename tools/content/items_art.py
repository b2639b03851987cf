#!/usr/bin/python3
"""Item pictures of the game (food, ingredients, containers and their masks,
the helper robot, the sample tray, power-up icons, steam) and the item
geometry file levels/Coords.xml, written from the same drawing numbers.

Usage:
  items_art.py OUT_DIR            draw every item image under OUT_DIR
  items_art.py --coords FILE      write the item geometry file to FILE
  items_art.py --check            fail when resources/levels/Coords.xml is stale or a picture
                                  broke an agreement with the game's code
  items_art.py --sheets DIR       draw review sheets into DIR (items.png and its companions)
"""
import pathlib
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import artkit as ak  # noqa: E402
import items_kit  # noqa: E402
import items_food  # noqa: E402
import items_meals  # noqa: E402
import items_cont  # noqa: E402
import items_extra  # noqa: E402
import items_coords  # noqa: E402
import items_verify  # noqa: E402

REPO = HERE.parent.parent
COORDS_FILE = REPO / "resources" / "levels" / "Coords.xml"

# The images of this family: (id, name, width, height, cels). Each cel strip is
# one row. `generate` asserts that every file exists with exactly this size.
TABLE = [
    (144, "SNACKTRAY_PLATE", 96, 32, 1),
    (226, "DUDIZIZUD_ROTATE", 672, 64, 12),
    (229, "DUDIZIZUDBLAST_ROTATE", 600, 30, 12),
    (304, "FOOD_STEAM", 224, 36, 8),
    (305, "POWERUP_COOKIE", 448, 28, 16),
    (306, "POWERUP_ALLHAPPY", 448, 28, 16),
    (307, "POWERUP_MONEY", 448, 28, 16),
    (308, "POWERUP_SPEED", 448, 28, 16),
    (309, "POWERUP_CLOSESLOT", 448, 28, 16),
    (310, "POWERUP_HAPPYGAS", 448, 28, 16),
    (450, "FOOD_BottomBun", 60, 20, 1),
    (451, "FOOD_BeefPatty", 58, 16, 1),
    (452, "FOOD_ChickenPatty", 62, 16, 1),
    (453, "FOOD_Cheese", 62, 14, 1),
    (454, "FOOD_Lettuce", 64, 14, 1),
    (455, "FOOD_Tomato", 56, 10, 1),
    (456, "FOOD_Bacon", 60, 12, 1),
    (457, "FOOD_TopBun", 62, 30, 1),
    (458, "FOOD_CheeseMelt", 64, 16, 1),
    (459, "FOOD_TomatoConveyor", 44, 20, 1),
    (460, "FOOD_Onions", 30, 14, 1),
    (461, "FOOD_Olives", 24, 12, 1),
    (462, "FOOD_Croutons", 26, 12, 1),
    (463, "FOOD_SaladCroutons", 56, 40, 1),
    (464, "FOOD_SaladGreenPeppers", 56, 40, 1),
    (465, "FOOD_SaladLettuce", 56, 40, 1),
    (466, "FOOD_SaladMushrooms", 56, 40, 1),
    (467, "FOOD_SaladOlives", 56, 40, 1),
    (468, "FOOD_SaladOnions", 56, 40, 1),
    (469, "FOOD_SaladTomato", 56, 40, 1),
    (470, "FOOD_SnackTray", 72, 40, 1),
    (471, "FOOD_SnackNugget", 14, 10, 1),
    (472, "FOOD_SnackWing", 18, 12, 1),
    (473, "FOOD_SnackCelery", 10, 22, 1),
    (474, "FOOD_SnackCarrot", 10, 22, 1),
    (475, "FOOD_SnackFries", 14, 20, 1),
    (476, "FOOD_SnackOnionRings", 16, 18, 1),
    (477, "FOOD_SnackCurlyFries", 16, 20, 1),
    (478, "FOOD_SnackToy", 16, 18, 1),
    (479, "FOOD_SnackTrayFront", 72, 40, 1),
    (480, "FOOD_SnackDipKetchup", 16, 10, 1),
    (481, "FOOD_SnackDipMustard", 16, 10, 1),
    (482, "FOOD_SnackDipRanch", 16, 10, 1),
    (483, "FOOD_ChickenNugget", 16, 12, 1),
    (484, "FOOD_ChickenWing", 20, 14, 1),
    (485, "FOOD_Celery", 12, 24, 1),
    (486, "FOOD_Carrot", 12, 24, 1),
    (487, "FOOD_SmallDrinkCont", 46, 56, 1),
    (488, "FOOD_LargeDrinkCont", 36, 62, 1),
    (489, "FOOD_SmallSideCont", 34, 44, 1),
    (490, "FOOD_LargeSideCont", 40, 52, 1),
    (491, "FOOD_SmallSundaeCont", 40, 36, 1),
    (492, "FOOD_LargeSundaeCont", 48, 42, 1),
    (493, "FOOD_Treat", 24, 20, 1),
    (494, "FOOD_Menu", 26, 30, 1),
    (495, "FOOD_Shirt", 30, 24, 1),
    (496, "FOOD_DogBiscuit", 26, 14, 1),
    (497, "FOOD_Cherry", 12, 16, 1),
    (498, "FOOD_Sprinkles", 22, 12, 1),
    (499, "FOOD_HotFudge", 48, 42, 1),
    (500, "FOOD_Ketchup", 15, 16, 1),
    (501, "FOOD_Mustard", 15, 16, 1),
    (502, "FOOD_Ranch", 15, 16, 1),
    (503, "FOOD_Glass", 28, 44, 1),
    (504, "FOOD_CoffeeMug", 40, 36, 1),
    (505, "FOOD_Bread", 44, 16, 1),
    (506, "FOOD_BreadSide", 34, 40, 1),
    (507, "FOOD_WaffleRaw", 46, 14, 1),
    (508, "FOOD_WaffleRawSide", 34, 40, 1),
    (509, "FOOD_Pancake", 46, 12, 1),
    (510, "FOOD_EggFried", 48, 18, 1),
    (511, "FOOD_SausageLink", 30, 12, 1),
    (512, "FOOD_SausagePatty", 40, 14, 1),
    (513, "FOOD_HomeFries", 36, 16, 1),
    (514, "FOOD_Butter", 14, 8, 1),
    (515, "FOOD_Butter_Sugar", 14, 8, 1),
    (516, "FOOD_Syrup", 36, 14, 1),
    (517, "FOOD_WhipCream", 22, 16, 1),
    (518, "FOOD_Apples", 26, 12, 1),
    (519, "FOOD_Blueberries", 22, 10, 1),
    (520, "FOOD_Strawberries", 26, 12, 1),
    (521, "FOOD_Sugar", 20, 10, 1),
    (522, "FOOD_Syrup_Pancake", 48, 20, 1),
    (523, "FOOD_Jam", 18, 10, 1),
    (524, "FOOD_Jam_Toast", 44, 16, 1),
    (525, "FOOD_Jam_EnglishMuffin", 40, 18, 1),
    (526, "FOOD_Sugar_Waffle", 46, 14, 1),
    (527, "FOOD_EggFried_Plate", 44, 22, 1),
    (528, "FOOD_EggFried_Sandwich", 44, 12, 1),
    (529, "FOOD_SausagePatty_Plate", 36, 16, 1),
    (530, "FOOD_SausagePatty_Sandwich", 44, 12, 1),
    (531, "FOOD_Bacon_Plate", 40, 16, 1),
    (532, "FOOD_WhipCream_Mug", 30, 18, 1),
    (533, "FOOD_SmallCola", 46, 56, 1),
    (534, "FOOD_LargeCola", 36, 62, 1),
    (535, "FOOD_SmallOrangeSoda", 46, 56, 1),
    (536, "FOOD_LargeOrangeSoda", 36, 62, 1),
    (537, "FOOD_SmallLemonLimeSoda", 46, 56, 1),
    (538, "FOOD_LargeLemonLimeSoda", 36, 62, 1),
    (539, "FOOD_SmallVanillaColaFloat", 46, 56, 1),
    (540, "FOOD_LargeVanillaColaFloat", 36, 62, 1),
    (541, "FOOD_SmallFries", 34, 44, 1),
    (542, "FOOD_LargeFries", 40, 52, 1),
    (543, "FOOD_SmallOnionRings", 34, 44, 1),
    (544, "FOOD_LargeOnionRings", 40, 52, 1),
    (545, "FOOD_SmallCurlyFries", 34, 44, 1),
    (546, "FOOD_LargeCurlyFries", 40, 52, 1),
    (547, "FOOD_SmallVanillaShakePre", 46, 56, 1),
    (548, "FOOD_LargeVanillaShakePre", 36, 62, 1),
    (549, "FOOD_SmallChocolateShakePre", 46, 56, 1),
    (550, "FOOD_LargeChocolateShakePre", 36, 62, 1),
    (551, "FOOD_SmallStrawberryShakePre", 46, 56, 1),
    (552, "FOOD_LargeStrawberryShakePre", 36, 62, 1),
    (553, "FOOD_SmallVanillaShake", 46, 56, 1),
    (554, "FOOD_LargeVanillaShake", 36, 62, 1),
    (555, "FOOD_SmallChocolateShake", 46, 56, 1),
    (556, "FOOD_LargeChocolateShake", 36, 62, 1),
    (557, "FOOD_SmallStrawberryShake", 46, 56, 1),
    (558, "FOOD_LargeStrawberryShake", 36, 62, 1),
    (559, "FOOD_SmallVanillaSundae", 40, 36, 1),
    (560, "FOOD_LargeVanillaSundae", 48, 42, 1),
    (561, "FOOD_SmallChocolateSundae", 40, 36, 1),
    (562, "FOOD_LargeChocolateSundae", 48, 42, 1),
    (563, "FOOD_SmallStrawberrySundae", 40, 36, 1),
    (564, "FOOD_LargeStrawberrySundae", 48, 42, 1),
    (565, "FOOD_MilkBowl", 56, 30, 1),
    (566, "FOOD_FlakesBowl", 56, 30, 1),
    (567, "FOOD_FruityOsBowl", 56, 30, 1),
    (568, "FOOD_OatmealBowl", 56, 30, 1),
    (569, "FOOD_FlakesMilkBowl", 56, 30, 1),
    (570, "FOOD_FruityOsMilkBowl", 56, 30, 1),
    (571, "FOOD_OatmealMilkBowl", 56, 30, 1),
    (572, "FOOD_Coffee", 40, 36, 1),
    (573, "FOOD_MilkMug", 40, 36, 1),
    (574, "FOOD_FudgeMug", 40, 36, 1),
    (575, "FOOD_HotChocolate", 40, 36, 1),
    (576, "FOOD_MilkGlass", 28, 44, 1),
    (577, "FOOD_OJ", 28, 44, 1),
    (578, "FOOD_Toast", 44, 16, 1),
    (579, "FOOD_ToastSide", 34, 40, 1),
    (580, "FOOD_Waffle", 46, 14, 1),
    (581, "FOOD_WaffleSide", 34, 40, 1),
    (582, "FOOD_HashbrownRaw", 36, 14, 1),
    (583, "FOOD_HashbrownRawSide", 34, 40, 1),
    (584, "FOOD_Hashbrown", 36, 14, 1),
    (585, "FOOD_HashbrownSide", 34, 40, 1),
    (586, "FOOD_EnglishMuffinRaw", 40, 18, 1),
    (587, "FOOD_EnglishMuffinRawSide", 34, 40, 1),
    (588, "FOOD_EnglishMuffin", 40, 18, 1),
    (589, "FOOD_EnglishMuffinSide", 34, 40, 1),
    (590, "FOOD_EnglishMuffinBottomRaw", 42, 12, 1),
    (591, "FOOD_EnglishMuffinTopRaw", 42, 14, 1),
    (592, "FOOD_EnglishMuffinBottom", 42, 12, 1),
    (593, "FOOD_EnglishMuffinTop", 42, 14, 1),
    (594, "FOOD_Donut", 40, 20, 1),
    (595, "FOOD_DonutSugar", 40, 20, 1),
    (596, "FOOD_DonutJam", 40, 20, 1),
    (597, "FOOD_DonutSugarJam", 40, 20, 1),
    (598, "FOOD_DonutFudge", 40, 20, 1),
    (599, "FOOD_DonutSprinkles", 40, 20, 1),
    (600, "FOOD_DonutCheese", 40, 20, 1),
    (601, "FOOD_SplitTopRoll", 26, 16, 1),
    (602, "FOOD_Cornbread", 24, 16, 1),
    (603, "FOOD_Kaiserroll", 24, 16, 1),
    (604, "FOOD_Phouseroll", 26, 16, 1),
    (605, "FOOD_TomatoSauce", 28, 12, 1),
    (606, "FOOD_DinnerCheese", 26, 12, 1),
    (607, "FOOD_BaconBits", 24, 10, 1),
    (608, "FOOD_GreenOnions", 24, 10, 1),
    (609, "FOOD_ShreddedCheese_Soup", 56, 30, 1),
    (610, "FOOD_BaconBits_Soup", 56, 30, 1),
    (611, "FOOD_GreenOnions_Soup", 56, 30, 1),
    (612, "FOOD_ShreddedCheese_Potato", 40, 20, 1),
    (613, "FOOD_BaconBits_Potato", 40, 20, 1),
    (614, "FOOD_GreenOnions_Potato", 40, 20, 1),
    (615, "FOOD_SaladBaconBits", 56, 40, 1),
    (616, "FOOD_SaladCheese", 56, 40, 1),
    (617, "FOOD_SaladGreenOnions", 56, 40, 1),
    (618, "FOOD_CarrotsRaw", 28, 12, 1),
    (619, "FOOD_CarrotsBoiled", 28, 12, 1),
    (620, "FOOD_PeasRaw", 28, 12, 1),
    (621, "FOOD_PeasBoiled", 28, 12, 1),
    (622, "FOOD_CarrotsPeas", 30, 12, 1),
    (623, "FOOD_CarrotsPeas_Raw", 30, 12, 1),
    (624, "FOOD_PotatoRaw", 26, 18, 1),
    (625, "FOOD_PotatoBaked", 40, 20, 1),
    (626, "FOOD_PotatoMashed", 30, 16, 1),
    (627, "FOOD_PastaRaw", 34, 10, 1),
    (628, "FOOD_PastaBoiled", 40, 18, 1),
    (629, "FOOD_ChickenRaw", 40, 20, 1),
    (630, "FOOD_ChickenGrilled", 40, 20, 1),
    (631, "FOOD_HamRaw", 40, 20, 1),
    (632, "FOOD_HamGrilled", 40, 20, 1),
    (633, "FOOD_RibSteakRaw", 40, 20, 1),
    (634, "FOOD_RibSteakGrilled", 40, 20, 1),
    (635, "FOOD_SalmonRaw", 40, 20, 1),
    (636, "FOOD_SalmonGrilled", 40, 20, 1),
    (637, "FOOD_SteakRaw", 40, 20, 1),
    (638, "FOOD_SteakGrilled", 40, 20, 1),
    (639, "FOOD_ChickenStrip", 30, 12, 1),
    (640, "FOOD_Parsley", 14, 12, 1),
    (641, "FOOD_CornCob", 34, 14, 1),
    (642, "FOOD_Lasagna", 36, 22, 1),
    (643, "FOOD_Meatloaf", 36, 18, 1),
    (644, "FOOD_SteakFries", 34, 16, 1),
    (645, "FOOD_Shrimp", 22, 14, 1),
    (646, "FOOD_Shrimp2", 22, 14, 1),
    (647, "FOOD_Shrimp3", 22, 14, 1),
    (648, "FOOD_Shrimp4", 22, 14, 1),
    (649, "FOOD_Shrimp5", 22, 14, 1),
    (650, "FOOD_PizzaDough", 64, 34, 1),
    (651, "FOOD_GreenPeppers", 26, 12, 1),
    (652, "FOOD_Mushrooms", 26, 12, 1),
    (653, "FOOD_Pepperoni", 26, 12, 1),
    (654, "FOOD_PlateSide", 48, 20, 1),
    (655, "FOOD_ApplePie", 36, 28, 1),
    (656, "FOOD_CarrotCake", 36, 28, 1),
    (657, "FOOD_CheeseCake", 36, 28, 1),
    (658, "FOOD_CherryPie", 36, 28, 1),
    (659, "FOOD_ChocolateCake", 36, 28, 1),
    (660, "FOOD_StrawberryCake", 36, 28, 1),
    (661, "FOOD_Bowl", 56, 30, 1),
    (662, "FOOD_ChickenSoup", 56, 30, 1),
    (663, "FOOD_PotatoSoup", 56, 30, 1),
    (664, "FOOD_TomatoSoup", 56, 30, 1),
    (665, "FOOD_Gravy", 30, 12, 1),
    (666, "FOOD_Gravy_Chicken", 40, 20, 1),
    (667, "FOOD_Gravy_Ham", 40, 20, 1),
    (668, "FOOD_Gravy_MashedPotatos", 30, 16, 1),
    (669, "FOOD_Gravy_RibSteak", 40, 20, 1),
    (670, "FOOD_Gravy_Steak", 40, 20, 1),
    (671, "FOOD_Sprinkles_SM", 40, 36, 1),
    (672, "FOOD_Sprinkles_Fudge_SM", 40, 36, 1),
    (673, "FOOD_Sprinkles_LG", 48, 42, 1),
    (674, "FOOD_Sprinkles_Fudge_LG", 48, 42, 1),
    (675, "FOOD_HotFudge_SM", 40, 36, 1),
    (676, "FOOD_PlateEntreeBig", 84, 40, 1),
    (677, "FOOD_PlateEntreeConveyor", 56, 24, 1),
    (678, "FOOD_PlateEntreeSmall", 64, 26, 1),
    (679, "FOOD_MacNCheese", 40, 18, 1),
    (680, "FOOD_PastaTomatoSauce", 40, 18, 1),
    (681, "FOOD_PastaDinnerPlate", 64, 30, 1),
    (682, "FOOD_PizzaDoughConveyor", 36, 22, 1),
    (683, "FOOD_PizzaCheese", 64, 34, 1),
    (684, "FOOD_PizzaTomatoSauce", 64, 34, 1),
    (685, "FOOD_CheesePizza", 64, 34, 1),
    (686, "FOOD_PizzaGreenPeppersC", 64, 34, 1),
    (687, "FOOD_PizzaGreenPeppersUC", 64, 34, 1),
    (688, "FOOD_PizzaMushroomsC", 64, 34, 1),
    (689, "FOOD_PizzaMushroomsUC", 64, 34, 1),
    (690, "FOOD_PizzaOlivesC", 64, 34, 1),
    (691, "FOOD_PizzaOlivesUC", 64, 34, 1),
    (692, "FOOD_PizzaPepperoniC", 64, 34, 1),
    (693, "FOOD_PizzaPepperoniUC", 64, 34, 1),
    (698, "CONT_DRINKFRONT_LG", 36, 62, 1),
    (699, "CONT_DRINKFRONT_SM", 46, 56, 1),
    (700, "CONT_SUNDAEFRONT_LG", 48, 42, 1),
    (701, "CONT_SUNDAEFRONT_SM", 40, 36, 1),
    (702, "CONT_SIDESFRONT_LG", 40, 52, 1),
    (703, "CONT_SIDESFRONT_SM", 34, 44, 1),
    (704, "GLASS_FRONT", 28, 44, 1),
    (705, "GLASS_BACK", 28, 44, 1),
    (728, "COFFEEMUG_FRONT", 40, 36, 1),
    (729, "BOWL_BACK", 56, 30, 1),
    (730, "BOWL_FRONT", 56, 30, 1),
    (734, "CONT_DRINKBACK_LG", 36, 62, 1),
    (735, "CONT_DRINKBACK_SM", 46, 56, 1),
    (736, "CONT_SUNDAEBACK_LG", 48, 42, 1),
    (737, "CONT_SUNDAEBACK_SM", 40, 36, 1),
]

_REGISTERED = False


def registry():
    """Every image of the family, registered once, in table order."""
    global _REGISTERED
    if not _REGISTERED:
        items_food.register_all()
        items_meals.register_all()
        items_cont.register_all()
        items_extra.register_all()
        _REGISTERED = True
    order = {name: i for i, (_, name, _, _, _) in enumerate(TABLE)}
    return sorted(items_kit.REGISTRY, key=lambda it: order.get(it.name, len(order)))


def render(it):
    """The RGBA array of one registered image."""
    surf, ctx = items_kit.canvas(it.w, it.h)
    it.draw(ctx, it)
    rgba = ak.to_rgba(surf)
    return it.post(rgba) if it.post else rgba


def render_all():
    return [(it, render(it)) for it in registry()]


def coords_text(rendered=None):
    rendered = render_all() if rendered is None else rendered
    return items_coords.coords_xml(rendered)


def check_table(items):
    names = {it.name: it for it in items}
    problems = []
    for rid, name, w, h, cels in TABLE:
        it = names.get(name)
        if it is None:
            problems.append("not drawn: %d %s" % (rid, name))
        elif (it.rid, it.w, it.h, it.cels) != (rid, w, h, cels):
            problems.append("table differs: %s %r" % (name, (it.rid, it.w, it.h, it.cels)))
    extra = set(names) - {name for _, name, _, _, _ in TABLE}
    problems += ["not in the table: %s" % n for n in sorted(extra)]
    return problems


def generate(out_dir):
    out_dir = pathlib.Path(out_dir)
    rendered = render_all()
    problems = check_table([it for it, _ in rendered]) + items_verify.problems(rendered)
    if problems:
        raise AssertionError("; ".join(problems))
    for it, rgba in rendered:
        ak.save_png(rgba, out_dir / it.file)
    if COORDS_FILE.exists() and COORDS_FILE.read_text(encoding="utf-8") != coords_text(rendered):
        print("warning: %s differs from the drawing numbers (items_art.py --coords rewrites it)" % COORDS_FILE,
              file=sys.stderr)
    for rid, name, w, h, cels in TABLE:
        path = out_dir / ("images/%s.png" % name.lower())
        assert path.exists(), path
        head = path.read_bytes()[16:24]
        size = (int.from_bytes(head[:4], "big"), int.from_bytes(head[4:], "big"))
        assert size == (w, h), "%s is %r, not %r" % (path, size, (w, h))


def contact_sheet(out_dir, sheet_path):
    """Writes the review sheet of every image (id and name under each) to
    sheet_path, and beside it the same at 50 %, on a room background, the
    animation strips cel by cel and dishes composed from the geometry file."""
    import items_review
    rendered = render_all()
    items_review.sheets(rendered, pathlib.Path(sheet_path))
    items_review.dish_sheets(rendered, coords_text(rendered), pathlib.Path(sheet_path))


def check_coords():
    """The problems found: the checked-in geometry file differs from what the
    drawing numbers give, or a picture broke an agreement with the game's code."""
    rendered = render_all()
    have = COORDS_FILE.read_text(encoding="utf-8") if COORDS_FILE.exists() else ""
    found = check_table([it for it, _ in rendered]) + items_verify.problems(rendered)
    if coords_text(rendered) != have:
        found.append("levels/Coords.xml differs from the drawing numbers: run tools/content/items_art.py --coords %s"
                     % COORDS_FILE)
    return found


def main(argv):
    if len(argv) == 2 and argv[0] == "--coords":
        pathlib.Path(argv[1]).write_text(coords_text(), encoding="utf-8")
        return 0
    if argv == ["--check"]:
        found = check_coords()
        for line in found:
            print(line, file=sys.stderr)
        if not found:
            print("item pictures and levels/Coords.xml agree")
        return 1 if found else 0
    if len(argv) == 2 and argv[0] == "--sheets":
        contact_sheet(None, pathlib.Path(argv[1]) / "items.png")
        return 0
    if len(argv) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    start = time.time()
    generate(argv[0])
    print("items: %d images in %.1f s" % (len(TABLE), time.time() - start))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
