"""Interface pictures of the game: screens and their backgrounds, the map, the
story and fame screens, help pages, the loading screen, the dialog skin and
its controls, cursors, effects and particles, trophies and badges, tutorial
pictures and the award ribbons.

Run standalone: /usr/bin/python3 tools/content/ui_art.py OUT_DIR
Writes images/<lower name>.png under OUT_DIR for every id in TABLE and every
picture of BY_FILE.
"""
import pathlib
import struct
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import artkit as ak  # noqa: E402
import ui_cards  # noqa: E402

# (id, name without the IMAGE_ prefix, width, height, rows, cols)
# rows/cols are the manifest's grid (sheets that the code cuts itself carry
# the same grid: dialog buttons 3 looks stacked, check boxes, radio and
# jukebox buttons 2 looks stacked, the slider track 3 parts side by side).
TABLE = [
    # cursors and small framework pictures
    (2, "CURSOR_DRAGGING", 32, 32, 1, 1),
    (3, "CURSOR_HAND", 32, 32, 1, 1),
    (4, "CURSOR_POINTER", 32, 32, 1, 1),
    (5, "CURSOR_TEXT", 32, 32, 1, 1),
    (6, "SIMPLEBUBBLES", 4, 6, 1, 1),
    (7, "BLANKIMAGE", 1, 1, 1, 1),
    # loading screen
    (8, "MM_BACKGROUND", 800, 600, 1, 1),
    (9, "LOADING_LOADINGBAR", 307, 46, 1, 1),
    (10, "LOADING_LOADINGBAR_FILL", 24, 12, 1, 1),
    (13, "LOADING_ZEPTU_ZEPTU", 291, 80, 1, 1),
    (14, "LOADING_ZEPTU_GAMES", 231, 50, 1, 1),
    (15, "LOADING_ZEPTU_PERSON", 60, 90, 1, 1),
    # customer portrait strips (21 kinds)
    (335, "CUSTOMERS_MICRO", 20, 462, 21, 1),
    (336, "CUSTOMERS_SMALL", 62, 1092, 21, 1),
    # mode screen stars, main menu
    (358, "MODE_BRONZESTAR", 96, 96, 1, 1),
    (359, "MODE_SILVERSTAR", 114, 114, 1, 1),
    (360, "MODE_GOLDSTAR", 134, 134, 1, 1),
    (361, "MM_MENU", 336, 440, 1, 1),
    (362, "MM_FLIP_ON", 370, 115, 1, 1),
    (363, "MM_WICK_ON", 225, 130, 1, 1),
    (364, "MM_TWO_ON", 120, 130, 1, 1),
    (365, "MM_WELCOME", 150, 50, 1, 1),
    (366, "MM_WELCOMEBACK", 216, 54, 1, 1),
    (367, "MM_LOCK", 22, 24, 1, 1),
    # level screens
    (368, "LS_CHROME_BALL", 24, 24, 1, 1),
    (369, "LS_STAR_BIG", 30, 30, 1, 1),
    (370, "LS_STAR_MEDIUM", 18, 18, 1, 1),
    (371, "LS_STAR_SMALL", 14, 14, 1, 1),
    (372, "LS_CHECKMARK", 24, 24, 1, 1),
    (373, "LS_BOX", 60, 60, 1, 1),
    (374, "LS_BOX_CHECKERS", 126, 150, 1, 1),
    (375, "LS_CHARBOX_SMALL", 54, 48, 1, 1),
    (376, "LS_SERVICE_SLOT", 24, 24, 1, 1),
    (377, "LS_NEW_BIG", 60, 24, 1, 1),
    (378, "LS_NEW_SMALL", 30, 14, 1, 1),
    (379, "LS_BADGE_EXPERT", 86, 110, 1, 1),
    (380, "LS_BADGE_PERFECT", 86, 110, 1, 1),
    (381, "LS_CUSTOMERS_ICON", 20, 20, 1, 1),
    (383, "LS_TROPHY", 60, 64, 1, 1),
    (384, "LS_CHALLENGE_BRONZE", 44, 52, 1, 1),
    (385, "LS_CHALLENGE_SILVER", 44, 52, 1, 1),
    (386, "LS_CHALLENGE_GOLD", 44, 52, 1, 1),
    # towed banner plane
    (387, "BBP_BANNER_LEFT", 40, 24, 1, 1),
    (388, "BBP_BANNER_MID", 8, 24, 1, 1),
    (389, "BBP_BANNER_RIGHT", 26, 24, 1, 1),
    (390, "BBP_BANNER_WAVE", 12, 27, 1, 1),
    (391, "BBP_BANNER_WAVE_LEFT", 12, 24, 1, 1),
    (392, "BBP_BANNER_WAVE_RIGHT", 12, 24, 1, 1),
    (393, "BBP_HEAD", 120, 20, 1, 6),
    (394, "BBP_PROP", 30, 36, 1, 3),
    (395, "BBP_PLANE", 110, 40, 1, 1),
    # banners
    (398, "LEVELUP", 520, 200, 1, 1),
    (399, "EXPERT", 520, 200, 1, 1),
    (400, "PERFECT", 520, 200, 1, 1),
    (401, "PERFECT_TINY", 40, 40, 1, 1),
    # tutorial mouse
    (402, "RIGHTMOUSE", 26, 36, 1, 1),
    (403, "RIGHTMOUSE_ON", 26, 36, 1, 1),
    # dialog skin and controls
    (411, "DIALOG_BACK", 144, 144, 1, 1),
    (412, "DIALOG_BUTTON", 96, 126, 3, 1),
    (413, "DIALOG_BUTTON_SMALL", 87, 108, 3, 1),
    (414, "DIALOG_BUTTON_TINY", 60, 63, 3, 1),
    (415, "DIALOG_BUTTON_LEFT", 96, 126, 3, 1),
    (416, "DIALOG_BUTTON_RIGHT", 96, 126, 3, 1),
    (417, "SLIDER_BAR", 36, 14, 1, 3),
    (418, "SLIDER", 26, 30, 1, 1),
    (419, "CHECKBOX", 28, 56, 2, 1),
    (420, "RADIOBUTTON", 24, 48, 2, 1),
    (421, "JUKEBUTTON", 26, 52, 2, 1),
    (422, "DIALOG_INNER_WINDOW", 36, 36, 1, 1),
    (423, "ITEM_BUTTON", 134, 360, 3, 1),
    (424, "HAPPY_HEART", 20, 18, 1, 1),
    (426, "FLAG_STORY", 150, 110, 1, 1),
    (427, "FLAG_EXPERT", 140, 110, 1, 1),
    (428, "FLAG_SUPER", 150, 110, 1, 1),
    (429, "SPARKLE", 128, 16, 1, 8),
    (430, "BIGSMILEY", 48, 48, 1, 1),
    (431, "CHECKMARK_MINI", 12, 12, 1, 1),
    (432, "DIALOG_ROBO_LEFT", 40, 40, 1, 1),
    (433, "DIALOG_ROBO_RIGHT", 40, 40, 1, 1),
    (434, "DIALOG_SPARKLE", 144, 24, 1, 6),
    (435, "SCROLLBAR_BAR", 21, 66, 1, 1),
    (436, "SCROLLBAR_THUMB", 21, 48, 1, 1),
    (437, "SCROLLBAR_UPARROW", 22, 44, 2, 1),
    (438, "SCROLLBAR_DOWNARROW", 22, 44, 2, 1),
    (439, "SCREENFRAME_LEFT", 16, 600, 1, 1),
    (440, "SCREENFRAME_TOP", 768, 16, 1, 1),
    (441, "SCREENFRAME_RIGHT", 16, 600, 1, 1),
    (442, "SCREENFRAME_BOTTOM", 768, 16, 1, 1),
    (443, "SCREENFRAME_CORNER", 64, 48, 1, 1),
    (444, "SCREENFRAME_MENUCORNER", 112, 56, 1, 1),
    (445, "CHECKERBOX1", 120, 160, 1, 1),
    (446, "CHECKERBOX1_OVER", 120, 160, 1, 1),
    (447, "SPEEDBOLT", 24, 32, 1, 1),
    # screen wipe
    (448, "SW_GIANTBUN_TOP", 800, 330, 1, 1),
    (449, "SW_GIANTBUN_BOTTOM", 800, 300, 1, 1),
    # help pages
    (752, "HELP_PAGE1", 448, 270, 1, 1),
    (753, "HELP_PAGE2", 448, 270, 1, 1),
    (754, "HELP_PAGE3", 448, 270, 1, 1),
    (755, "HELP_PAGE4", 448, 270, 1, 1),
    (756, "HELP_PAGE5", 448, 270, 1, 1),
    (757, "HELP_PAGE6", 448, 270, 1, 1),
    (758, "HELP_PAGE7", 448, 270, 1, 1),
    (759, "HELP_PAGE8", 448, 270, 1, 1),
    (760, "HELP_PAGE9", 448, 270, 1, 1),
    (761, "HELP_PAGE10", 448, 270, 1, 1),
    # mode screen
    (762, "MODE_BACKGROUND", 800, 600, 1, 1),
    (763, "MODE_CHECKER_SEPARATOR", 714, 12, 1, 1),
    (764, "MODE_SERVED_ICON_BIG", 26, 26, 1, 1),
    (765, "MODE_LOCK", 70, 85, 1, 1),
    (766, "MODE_CHALLENGE", 520, 130, 1, 1),
    (767, "MODE_RELAX", 410, 125, 1, 1),
    (768, "MODE_CHALLENGE_ON", 300, 120, 1, 1),
    (769, "MODE_CHALLENGEMODE_ON", 210, 115, 1, 1),
    (770, "MODE_RELAX_ON", 190, 120, 1, 1),
    (771, "MODE_RELAXMODE_ON", 210, 120, 1, 1),
    (772, "MODE_RELAX_PANEL", 180, 245, 1, 1),
    # fame screen
    (773, "FAME_BACKGROUND", 800, 600, 1, 1),
    (774, "FAME_SIGN_HALL", 150, 100, 1, 1),
    (775, "FAME_SIGN_OF", 80, 100, 1, 1),
    (776, "FAME_SIGN_FAME", 230, 105, 1, 1),
    (777, "FAME_TAB_BACK", 186, 40, 1, 1),
    (778, "FAME_TAB_FRONT1", 186, 40, 1, 1),
    (779, "FAME_TAB_FRONT2", 186, 40, 1, 1),
    (780, "FAME_TAB_FRONT3", 186, 40, 1, 1),
    (781, "FAME_TAB_FRONT4", 186, 40, 1, 1),
    (782, "FAME_TROPHY1_CUTOUT", 90, 95, 1, 1),
    (783, "FAME_TROPHY2_CUTOUT", 90, 95, 1, 1),
    (784, "FAME_TROPHY3_CUTOUT", 90, 95, 1, 1),
    (785, "FAME_TROPHY4_CUTOUT", 90, 95, 1, 1),
    (786, "FAME_TROPHY5_CUTOUT", 90, 95, 1, 1),
    (787, "FAME_TROPHY6_CUTOUT", 90, 95, 1, 1),
    (788, "FAME_TROPHY7_CUTOUT", 90, 95, 1, 1),
    (789, "FAME_TROPHIES_BORDER_INCOMPLETE", 170, 170, 1, 1),
    (790, "FAME_TROPHY_BORDER_COMPLETE", 170, 170, 1, 1),
    (791, "FAME_TROPHY_STARBURST", 210, 210, 1, 1),
    (792, "FAME_BRONZE", 18, 18, 1, 1),
    (793, "FAME_SILVER", 18, 18, 1, 1),
    (794, "FAME_GOLD", 18, 18, 1, 1),
    # story
    (795, "STORY_SPEECHBUBBLE", 48, 48, 1, 1),
    (796, "STORY_SPEECHBUBBLE_POINTER_DOWN", 22, 20, 1, 1),
    (797, "STORY_SPEECHBUBBLE_POINTER_LEFT", 20, 22, 1, 1),
    (798, "STORY_SPEECHBUBBLE_POINTER_RIGHT", 20, 22, 1, 1),
    (799, "STORY_SPEECHBUBBLE_POINTER_UP", 22, 20, 1, 1),
    (800, "STORY_CLOCK_HOUR", 6, 20, 1, 1),
    (801, "STORY_CLOCK_MINUTE", 4, 24, 1, 1),
    (802, "STORYEND_BACKGROUND", 475, 318, 1, 1),
    (803, "STORYEND_SAUCERWINDOW", 110, 70, 1, 1),
    (804, "STORYEND_SPACE", 400, 120, 1, 1),
    (805, "STORYEND_ALIEN_CENTER_EYES", 60, 140, 5, 1),
    (806, "STORYEND_ALIEN_CENTER_MOUTH", 40, 80, 4, 1),
    (807, "STORYEND_ALIEN_LEFT_EYES", 60, 140, 5, 1),
    (808, "STORYEND_ALIEN_LEFT_MOUTH", 40, 80, 4, 1),
    (809, "STORYEND_ALIEN_RIGHT_EYES", 60, 140, 5, 1),
    (810, "STORYEND_ALIEN_RIGHT_MOUTH", 40, 80, 4, 1),
    (811, "STORYEND_CREDIT_ALIENS", 160, 162, 1, 1),
    (812, "STORYEND_CREDIT_ALIENS_2", 160, 162, 1, 1),
    # trophies, flairs and relax badges (all gold; code derives silver and bronze)
    (813, "TROPHY_TROPHY1", 110, 80, 1, 1),
    (814, "TROPHY_TROPHY2", 90, 80, 1, 1),
    (815, "TROPHY_TROPHY3", 96, 98, 1, 1),
    (816, "TROPHY_TROPHY4", 56, 82, 1, 1),
    (817, "TROPHY_TROPHY5", 80, 98, 1, 1),
    (818, "TROPHY_TROPHY6", 118, 86, 1, 1),
    (819, "TROPHY_TROPHY7", 72, 86, 1, 1),
    (820, "TROPHY_BADGE1", 80, 80, 1, 1),
    (821, "TROPHY_BADGE2", 80, 82, 1, 1),
    (822, "TROPHY_BADGE3", 82, 86, 1, 1),
    (823, "TROPHY_BADGE4", 84, 86, 1, 1),
    (824, "TROPHY_BADGE5", 92, 86, 1, 1),
    (825, "TROPHY_BADGE6", 92, 90, 1, 1),
    (826, "TROPHY_BADGE7", 90, 94, 1, 1),
    (827, "TROPHY_BADGE8", 96, 96, 1, 1),
    (828, "TROPHY_BADGE9", 100, 98, 1, 1),
    (829, "TROPHY_BADGE10", 100, 100, 1, 1),
    (830, "TROPHY_BIGRIBBON", 146, 60, 1, 1),
    (831, "TROPHY_BIGSTAR", 70, 70, 1, 1),
    (832, "TROPHY_BIRDWINGS", 114, 50, 1, 1),
    (833, "TROPHY_BIRDWINGSWIDE", 126, 56, 1, 1),
    (834, "TROPHY_BUTTERFLYWINGS", 116, 44, 1, 1),
    (835, "TROPHY_CROWN", 36, 26, 1, 1),
    (836, "TROPHY_HORSESHOE", 96, 64, 1, 1),
    (837, "TROPHY_LAUREL", 124, 70, 1, 1),
    (838, "TROPHY_RIBBON", 122, 50, 1, 1),
    (839, "TROPHY_RING", 88, 60, 1, 1),
    (840, "TROPHY_THREESTARS", 88, 34, 1, 1),
    # map
    (841, "MAP_BACKGROUND_TOP", 800, 300, 1, 1),
    (842, "MAP_BACKGROUND_BOTTOM", 800, 300, 1, 1),
    (843, "MAP_PIP", 18, 54, 3, 1),
    (844, "MAP_PIP_EXPERT", 18, 54, 3, 1),
    (845, "MAP_PIP_PERFECT", 18, 54, 3, 1),
    (846, "MAP_PIP_BIG", 32, 96, 3, 1),
    (847, "MAP_PIP_EXPERT_BIG", 32, 96, 3, 1),
    (848, "MAP_PIP_PERFECT_BIG", 32, 96, 3, 1),
    (849, "MAP_STAR", 15, 15, 1, 1),
    (850, "MAP_SEPARATOR", 20, 640, 32, 1),
    (851, "MAP_SUNBEAM", 511, 300, 1, 1),
    (852, "MAP_MOUNTAINS", 178, 110, 1, 1),
    (853, "MAP_CLOUD_FOREGROUND1", 180, 70, 1, 1),
    (854, "MAP_CLOUD_FOREGROUND2", 160, 65, 1, 1),
    (855, "MAP_CLOUD_FOREGROUND3", 200, 75, 1, 1),
    (856, "MAP_CLOUD_FOREGROUND4", 170, 65, 1, 1),
    (857, "MAP_CLOUD_FOREGROUND5", 190, 70, 1, 1),
    (858, "MAP_CLOUD_BACKGROUND1", 140, 50, 1, 1),
    (859, "MAP_CLOUD_BACKGROUND2", 120, 45, 1, 1),
    (860, "MAP_CLOUD_BACKGROUND3", 160, 55, 1, 1),
    (861, "MAP_CLOUD_BACKGROUND4", 130, 50, 1, 1),
    (862, "MAP_CLOUD_BACKGROUND5", 150, 50, 1, 1),
    (863, "MAP_BILLBOARD", 196, 190, 1, 1),
    (864, "MAP_BILLBOARD_2", 21, 28, 1, 1),
    (865, "MAP_BILLBOARD_FLIP", 100, 29, 1, 1),
    (866, "MAP_BILLBOARD_WICK", 59, 31, 1, 1),
    (867, "MAP_BILLBOARD_LIGHT", 8, 8, 1, 1),
    (868, "MAP_DINER_2", 24, 19, 1, 1),
    (869, "MAP_DINER_FLIP", 32, 15, 1, 1),
    (870, "MAP_DINER_WICK", 32, 18, 1, 1),
    (871, "MAP_DINER_SHINY", 170, 72, 1, 1),
    (872, "MAP_BOARDWALK_DINGY", 108, 113, 1, 1),
    (873, "MAP_BOARDWALK_SHINY", 108, 124, 1, 1),
    (874, "MAP_SALOON_DINGY", 129, 89, 1, 1),
    (875, "MAP_SALOON_SHINY", 129, 99, 1, 1),
    (876, "MAP_CITY_DINGY", 135, 142, 1, 1),
    (877, "MAP_CITY_SHINY", 135, 152, 1, 1),
    (878, "MAP_CIRCUS_DINGY", 164, 108, 1, 1),
    (879, "MAP_CIRCUS_SHINY", 164, 108, 1, 1),
    (880, "MAP_SPORTSBAR_DINGY", 146, 94, 1, 1),
    (881, "MAP_SPORTSBAR_SHINY", 142, 121, 1, 1),
    (882, "MAP_BEACHHUT_DINGY", 124, 100, 1, 1),
    (883, "MAP_BEACHHUT_SHINY", 125, 105, 1, 1),
    (884, "MAP_PAGODA_DINGY", 124, 122, 1, 1),
    (885, "MAP_PAGODA_SHINY", 124, 122, 1, 1),
    (886, "MAP_BALLOON_GREEN", 16, 66, 3, 1),
    (887, "MAP_BALLOON_PURPLE", 16, 66, 3, 1),
    (888, "MAP_BALLOON_RED", 16, 66, 3, 1),
    (889, "MAP_BALLOON_YELLOW", 16, 66, 3, 1),
    (890, "MAP_FLAG_WHITE", 20, 64, 4, 1),
    (891, "MAP_FLAG_ORANGE", 20, 64, 4, 1),
    (892, "MAP_FISH", 40, 240, 8, 1),
    (893, "MAP_TIKI_FLAME", 10, 64, 4, 1),
    (894, "MAP_TIKI_PALM", 50, 560, 8, 1),
    (895, "MAP_CITY_LIGHTS", 110, 240, 2, 1),
    (896, "MAP_CIRCUS_BALL", 20, 120, 6, 1),
    (897, "MAP_BOAT", 50, 160, 4, 1),
    (898, "MAP_LANTERN_BIG", 20, 120, 4, 1),
    (899, "MAP_LANTERN_MEDIUM", 16, 96, 4, 1),
    (900, "MAP_LANTERN_SMALL", 12, 72, 4, 1),
    (901, "MAP_WAVE2", 60, 96, 6, 1),
    (902, "MAP_TUMBLEWEED", 24, 24, 1, 1),
    (903, "MAP_TUMBLEWEED_SHADOW", 24, 8, 1, 1),
    (904, "MAP_DUST", 150, 880, 8, 1),
    (905, "MAP_DIALOG", 290, 170, 1, 1),
    # level-start backgrounds (breakfast, lunch, dinner; upper and lower halves)
    (906, "LS_BACKGROUND1A", 800, 300, 1, 1),
    (907, "LS_BACKGROUND1B", 800, 300, 1, 1),
    (908, "LS_BACKGROUND2A", 800, 300, 1, 1),
    (909, "LS_BACKGROUND2B", 800, 300, 1, 1),
    (910, "LS_BACKGROUND3A", 800, 300, 1, 1),
    (911, "LS_BACKGROUND3B", 800, 300, 1, 1),
    # award ribbons of the localized builds
    (913, "GREEN_RIBBON_NOTEXT", 120, 40, 1, 1),
    (914, "RED_RIBBON_NOTEXT", 120, 40, 1, 1),
    (915, "BLUE_RIBBON_NOTEXT", 120, 40, 1, 1),
    (916, "RIBBON_STAR", 32, 32, 1, 1),
]

# Pictures that the code opens by their file name, outside the id table:
# (name, width, height). The expert career's evening map and its mountains.
BY_FILE = [
    ("MAP_EVENING", 800, 600),
    ("MAP_EVENING_MOUNTAINS", 178, 110),
] + ui_cards.FILES

SIZES = {name: (w, h) for (_i, name, w, h, _r, _c) in TABLE}
SIZES.update({name: (w, h) for (name, w, h) in BY_FILE})


def file_for(out_dir, name):
    return pathlib.Path(out_dir) / "images" / (name.lower() + ".png")


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    return struct.unpack(">II", head[16:24])


class Sink:
    """Collects the pictures: checks each size against the table, writes
    the file and keeps the picture for the review sheets."""

    def __init__(self, out_dir, keep=False):
        self.out_dir = pathlib.Path(out_dir)
        self.keep = keep
        self.pictures = {}

    def __call__(self, name, picture):
        rgba = ak.to_rgba(picture) if not hasattr(picture, "shape") else picture
        h, w = rgba.shape[:2]
        if name not in SIZES:
            raise KeyError(f"{name} is not an interface picture")
        if (w, h) != SIZES[name]:
            raise ValueError(f"{name}: drawn {w} x {h}, expected {SIZES[name][0]} x {SIZES[name][1]}")
        ak.save_png(rgba, file_for(self.out_dir, name))
        if self.keep:
            self.pictures[name] = rgba


def _draw_all(sink):
    import ui_skin
    import ui_fx
    import ui_trophy
    import ui_screens
    import ui_map
    import ui_help
    import ui_people

    for module in (ui_skin, ui_fx, ui_trophy, ui_people, ui_screens, ui_map, ui_help, ui_cards):
        module.draw(sink)


def check(out_dir):
    """Every picture of the table exists with its size."""
    missing, wrong = [], []
    for (name, (w, h)) in SIZES.items():
        path = file_for(out_dir, name)
        if not path.exists():
            missing.append(name)
        elif png_size(path) != (w, h):
            wrong.append(f"{name} {png_size(path)} != {(w, h)}")
    if missing or wrong:
        raise AssertionError(f"interface pictures missing: {missing}; wrong size: {wrong}")


def generate(out_dir: pathlib.Path) -> None:
    sink = Sink(out_dir)
    _draw_all(sink)
    check(out_dir)


def contact_sheet(out_dir, sheet_path):
    """Draws everything again into memory and writes review sheets: one per
    group of pictures, next to `sheet_path` (sheet_path itself gets all the
    small pictures)."""
    sink = Sink(out_dir, keep=True)
    _draw_all(sink)
    sheet_path = pathlib.Path(sheet_path)
    big = [(n, p) for n, p in sink.pictures.items() if p.shape[1] >= 400 or p.shape[0] >= 400]
    small = [(n, p) for n, p in sink.pictures.items() if not (p.shape[1] >= 400 or p.shape[0] >= 400)]
    ak.contact_sheet(small, sheet_path, cell=128, columns=12)
    ak.contact_sheet(big, sheet_path.with_name(sheet_path.stem + "-big.png"), cell=400, columns=4)
    return sink.pictures


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print("usage: ui_art.py OUT_DIR [SHEET.png]")
        sys.exit(2)
    t0 = time.time()
    if len(sys.argv) > 2:
        contact_sheet(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
        check(pathlib.Path(sys.argv[1]))
    else:
        generate(pathlib.Path(sys.argv[1]))
    print(f"interface pictures: {len(TABLE)} files in {time.time() - t0:.1f} s")
