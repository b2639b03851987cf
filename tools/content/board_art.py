"""Play-field pictures: the rooms of the eight restaurants, the item-making
machine and belt, the customers and everything around them (bubbles, patience
bar, results, cone), the tip meter and its robot, every kitchen machine with
its platforms, lamps, streams and shadows, the fill pictures drawn over items
while a machine works, and the work table, treat tray and recycler.

Run standalone: /usr/bin/python3 tools/content/board_art.py OUT_DIR
(writes OUT_DIR/images/..., and review sheets with --sheets SHEET_DIR).
"""
import pathlib
import sys
import time


sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import artkit as ak  # noqa: E402
import board_customers  # noqa: E402
import board_fills  # noqa: E402
import board_machines  # noqa: E402
import board_pieces  # noqa: E402
import board_rooms  # noqa: E402
import board_vessels  # noqa: E402

# Every manifest picture of this family: (id, name without "IMAGE_", cel
# width, cel height, rows). Columns are always 1: multi-cel pictures are
# vertical strips, so the file images/<lower name>.png is width x
# (height * rows) pixels.
SCOPE = [
    (109, "REZERITRON_LEFT", 240, 223, 1),
    (110, "REZERITRON_RIGHT", 120, 70, 1),
    (111, "REZERITRON_MASK", 240, 100, 1),
    (112, "KETCHUP_MACHINE", 100, 105, 1),
    (113, "MUSTARD_MACHINE", 95, 105, 1),
    (114, "RANCH_MACHINE", 80, 105, 1),
    (115, "SYRUP_MACHINE", 100, 105, 1),
    (116, "WHIPCREAM_MACHINE", 95, 105, 1),
    (117, "COLA_MACHINE", 50, 100, 1),
    (118, "LEMONLIME_MACHINE", 57, 100, 1),
    (119, "ORANGE_MACHINE", 50, 100, 1),
    (120, "MILK_MACHINE", 50, 100, 1),
    (121, "OJ_MACHINE", 50, 100, 1),
    (122, "COFFEE_MACHINE", 57, 100, 1),
    (123, "CURLYFRY_MACHINE", 70, 105, 1),
    (124, "FRENCHFRY_MACHINE", 60, 105, 1),
    (125, "ONIONRING_MACHINE", 60, 105, 1),
    (126, "CHOCOLATE_MACHINE", 52, 100, 1),
    (127, "STRAWBERRY_MACHINE", 60, 100, 1),
    (128, "ICECREAM_TANK", 126, 70, 1),
    (129, "VANILLA_MACHINE", 45, 100, 1),
    (130, "COLA_NOZZLE", 50, 60, 1),
    (131, "LEMONLIME_NOZZLE", 45, 60, 1),
    (132, "ORANGE_NOZZLE", 50, 60, 1),
    (133, "COFFEE_NOZZLE", 45, 60, 1),
    (134, "MILK_NOZZLE", 50, 60, 1),
    (135, "OJ_NOZZLE", 50, 60, 1),
    (136, "RECYCLER_LEFT", 260, 72, 1),
    (137, "RECYCLER_RIGHT", 70, 90, 1),
    (138, "RECYCLERTOP", 52, 20, 1),
    (139, "RECYCLER_BURG1", 30, 24, 1),
    (140, "RECYCLER_BURG2", 30, 24, 1),
    (141, "SHAKEANDHOTFUDGEBASE", 174, 190, 1),
    (142, "HOTFUDGEMACHINE", 60, 95, 1),
    (143, "SNACKTRAY_BASE", 90, 50, 1),
    (145, "CAGEBACK_ONIONRINGS", 46, 42, 1),
    (146, "CAGEBACK_FRIES", 46, 42, 1),
    (147, "CAGEBACK_CURLYFRIES", 46, 42, 1),
    (148, "CAGE_ONIONRINGS", 46, 42, 1),
    (149, "CAGE_FRIES", 46, 42, 1),
    (150, "CAGE_CURLYFRIES", 46, 42, 1),
    (151, "CONVEYOR_WORKTABLE", 110, 76, 1),
    (152, "MACHINE_BUTTON_UP", 32, 32, 1),
    (153, "MACHINE_BUTTON_DOWN", 32, 32, 1),
    (154, "TOASTER", 125, 90, 1),
    (155, "TOASTER_MASK_RIGHT", 50, 22, 1),
    (156, "TOASTER_MASK_LEFT", 50, 22, 1),
    (157, "TOASTER_KNOB", 16, 10, 1),
    (158, "TOASTER_SHADOW", 120, 30, 1),
    (159, "TOASTER_BOLT", 18, 22, 2),
    (160, "BOILINGPOT", 80, 80, 1),
    (161, "BOILINGPOT_FRONT", 80, 40, 1),
    (162, "BOILINGPOT_LIGHTS", 42, 8, 1),
    (163, "BOILINGPOT_BOLT", 18, 30, 2),
    (164, "OVEN", 150, 110, 1),
    (165, "OVEN_FEET", 152, 28, 1),
    (166, "OVEN_LIGHTS", 12, 28, 1),
    (167, "OVENDOOR_CLOSED", 115, 65, 1),
    (168, "OVENDOOR_OPEN", 130, 40, 1),
    (169, "OVENDOOR_ANIM", 160, 110, 6),
    (170, "OVENGRILL_CLOSED", 100, 20, 1),
    (171, "OVEN_SHADOW", 190, 40, 1),
    (172, "OVEN_BOLT", 18, 30, 2),
    (173, "OVEN_HILITE", 150, 100, 1),
    (174, "REZERITRON_SHADOW", 300, 50, 1),
    (175, "WORKSTATION_SHADOW", 130, 26, 1),
    (176, "KETCHUP_MACHINE_SHADOW", 110, 40, 1),
    (177, "MUSTARD_MACHINE_SHADOW", 110, 40, 1),
    (178, "RANCH_MACHINE_SHADOW", 90, 40, 1),
    (179, "COLA_MACHINE_SHADOW", 110, 30, 1),
    (180, "LEMONLIME_MACHINE_SHADOW", 80, 30, 1),
    (181, "ORANGE_MACHINE_SHADOW", 80, 30, 1),
    (182, "CURLYFRY_MACHINE_SHADOW", 166, 125, 1),
    (183, "FRENCHFRY_MACHINE_SHADOW", 132, 125, 1),
    (184, "ONIONRING_MACHINE_SHADOW", 110, 125, 1),
    (185, "CHOCOLATE_MACHINE_SHADOW", 60, 40, 1),
    (186, "STRAWBERRY_MACHINE_SHADOW", 32, 40, 1),
    (187, "ICECREAM_TANK_SHADOW", 60, 40, 1),
    (188, "VANILLA_MACHINE_SHADOW", 60, 40, 1),
    (189, "RECYCLER_SHADOW", 280, 60, 1),
    (190, "TOPPINGSTATION_SHADOW", 176, 60, 1),
    (191, "HOTFUDGE_PLAFORM_SHADOW", 62, 30, 1),
    (192, "SHAKE_PLATFORM_SHADOW", 60, 30, 1),
    (193, "PLATFORM_CHOCOLATE", 46, 18, 3),
    (194, "PLATFORM_COLA", 42, 36, 3),
    (195, "PLATFORM_CURLYFRIES", 40, 20, 3),
    (196, "PLATFORM_FRIES", 40, 20, 3),
    (197, "PLATFORM_HOTFUDGE", 62, 24, 3),
    (198, "PLATFORM_KETCHUP", 48, 20, 3),
    (199, "PLATFORM_LIME", 42, 39, 3),
    (200, "PLATFORM_MUSTARD", 54, 20, 3),
    (201, "PLATFORM_ONIONRING", 44, 20, 3),
    (202, "PLATFORM_ORANGE", 48, 25, 3),
    (203, "PLATFORM_RANCH", 48, 20, 3),
    (204, "PLATFORM_SHAKE", 60, 24, 3),
    (205, "PLATFORM_STRAWBERRY", 56, 18, 3),
    (206, "PLATFORM_VANILLA", 52, 18, 3),
    (207, "PLATFORMLIGHT_CHOCOLATE", 44, 8, 4),
    (208, "PLATFORMLIGHT_COLA", 36, 8, 4),
    (209, "PLATFORMLIGHT_CURLYFRIES", 30, 8, 4),
    (210, "PLATFORMLIGHT_FRIES", 36, 8, 4),
    (211, "PLATFORMLIGHT_HOTFUDGE", 56, 10, 4),
    (212, "PLATFORMLIGHT_KETCHUP", 36, 8, 4),
    (213, "PLATFORMLIGHT_LIME", 30, 8, 4),
    (214, "PLATFORMLIGHT_MUSTARD", 30, 8, 4),
    (215, "PLATFORMLIGHT_ONIONRING", 44, 8, 4),
    (216, "PLATFORMLIGHT_ORANGE", 44, 8, 4),
    (217, "PLATFORMLIGHT_RANCH", 40, 8, 4),
    (218, "PLATFORMLIGHT_SHAKE", 56, 10, 4),
    (219, "PLATFORMLIGHT_STRAWBERRY", 44, 8, 4),
    (220, "PLATFORMLIGHT_VANILLA", 50, 8, 4),
    (221, "DUDIZIZUD_DORMANT", 56, 56, 1),
    (222, "DUDIZIZUD_DARKEYES", 24, 18, 1),
    (223, "DUDIZIZUD_20_BUTTON", 38, 24, 3),
    (224, "DUDIZIZUD_20_LABEL", 54, 28, 2),
    (225, "DUDIZIZUD_METER", 56, 200, 11),
    (227, "DUDIZIZUD_RISE", 60, 300, 6),
    (228, "DUDIZIZUDBLAST_RISE", 30, 250, 5),
    (230, "RECYCLER_ANIM", 40, 30, 16),
    (231, "COLA_ANIM", 10, 55, 7),
    (232, "ORANGE_ANIM", 10, 55, 7),
    (233, "LIME_ANIM", 10, 55, 7),
    (234, "MILK_ANIM", 10, 55, 7),
    (235, "STREAM_VANILLA", 30, 70, 41),
    (236, "STREAM_CHOCOLATE", 30, 70, 41),
    (237, "STREAM_STRAWBERRY", 30, 70, 41),
    (238, "KNOB_VANILLA", 30, 40, 51),
    (239, "KNOB_CHOCOLATE", 30, 40, 51),
    (240, "KNOB_STRAWBERRY", 30, 40, 51),
    (241, "HOTFUDGESTREAM", 16, 70, 61),
    (242, "SHAKEMIXERANIM", 34, 110, 45),
    (243, "STREAM_KETCHUP", 24, 80, 61),
    (244, "STREAM_MUSTARD", 44, 80, 61),
    (245, "STREAM_RANCH", 24, 80, 61),
    (246, "STREAM_SYRUP", 24, 80, 61),
    (247, "STREAM_WHIP", 44, 80, 61),
    (248, "SPLOOGE_KETCHUP", 32, 16, 8),
    (249, "SPLOOGE_MUSTARD", 32, 16, 8),
    (250, "SPLOOGE_RANCH", 32, 16, 8),
    (251, "MELT_VANILLA_LG", 34, 18, 8),
    (252, "MELT_CHOCOLATE_LG", 34, 18, 8),
    (253, "MELT_STRAWBERRY_LG", 34, 18, 8),
    (254, "MELT_VANILLA_SM", 24, 14, 8),
    (255, "MELT_CHOCOLATE_SM", 24, 14, 8),
    (256, "MELT_STRAWBERRY_SM", 24, 14, 8),
    (257, "REZERITRONEYES", 60, 24, 5),
    (258, "FILL_VANILLA_LG", 30, 30, 16),
    (259, "FILL_CHOCOLATE_LG", 30, 30, 16),
    (260, "FILL_STRAWBERRY_LG", 30, 30, 16),
    (261, "FILL_SUNDAE_VANILLA_LG", 47, 42, 4),
    (262, "FILL_SUNDAE_CHOCOLATE_LG", 47, 42, 4),
    (263, "FILL_SUNDAE_STRAWBERRY_LG", 47, 42, 4),
    (264, "FILL_FUDGE_LG", 48, 42, 8),
    (265, "FILL_FRIES_LG", 40, 52, 8),
    (266, "FILL_ONIONRINGS_LG", 40, 52, 8),
    (267, "FILL_FRIES_SM", 34, 44, 8),
    (268, "FILL_ONIONRINGS_SM", 34, 44, 8),
    (269, "FILL_CURLYFRIES_LG", 40, 52, 8),
    (270, "FILL_CURLYFRIES_SM", 34, 44, 8),
    (271, "FILL_VANILLA_SM", 22, 24, 16),
    (272, "FILL_CHOCOLATE_SM", 22, 24, 16),
    (273, "FILL_STRAWBERRY_SM", 22, 24, 16),
    (274, "FILL_SUNDAE_VANILLA_SM", 39, 36, 4),
    (275, "FILL_SUNDAE_CHOCOLATE_SM", 39, 36, 4),
    (276, "FILL_SUNDAE_STRAWBERRY_SM", 39, 36, 4),
    (277, "FILL_FUDGE_SM", 40, 36, 8),
    (278, "FIZZY_COLA", 30, 10, 4),
    (279, "FIZZY_ORANGE", 30, 10, 4),
    (280, "FIZZY_LIME", 30, 10, 4),
    (281, "SPLOOGE_SYRUP", 32, 16, 8),
    (282, "SPLOOGE_WHIP", 32, 16, 8),
    (283, "OATMEAL_POUR", 22, 80, 26),
    (284, "FLAKES_SHAKE", 50, 45, 4),
    (285, "OATMEAL_SHAKE", 50, 45, 4),
    (286, "FRUITYOS_SHAKE", 50, 45, 4),
    (287, "FILL_FUDGE_DONUT", 40, 20, 8),
    (288, "FILL_FUDGE_MUG", 30, 20, 8),
    (289, "BOILINGPOTANIM_BOILFRONT", 60, 16, 4),
    (290, "BOILINGPOTANIM_BOILBACK", 60, 20, 4),
    (291, "BOILINGPOTANIM_BOILSTEAM", 56, 50, 6),
    (292, "BOILINGPOTANIM_BOILFLAME", 76, 24, 4),
    (293, "BOILINGPOTANIM_SIMMERFRONT", 56, 12, 4),
    (294, "BOILINGPOTANIM_SIMMERBACK", 56, 16, 4),
    (295, "BOILINGPOTANIM_SIMMERSTEAM", 56, 30, 6),
    (296, "BOILINGPOTANIM_SIMMERFLAME", 60, 12, 4),
    (297, "OVENANIM_GRILL", 110, 50, 11),
    (298, "CHICKENSOUP_SHAKE", 50, 45, 4),
    (299, "POTATOSOUP_SHAKE", 50, 45, 4),
    (300, "TOMATOSOUP_SHAKE", 50, 45, 4),
    (301, "CHICKENSOUP_POUR", 22, 80, 26),
    (302, "POTATOSOUP_POUR", 22, 80, 26),
    (303, "TOMATOSOUP_POUR", 22, 80, 26),
    (311, "CUSTOMER_ALIEN", 160, 162, 11),
    (312, "CUSTOMER_BIZCHICK", 160, 162, 6),
    (313, "CUSTOMER_BIZDUDE", 160, 162, 10),
    (314, "CUSTOMER_CLOWN", 160, 162, 12),
    (315, "CUSTOMER_COWBOY", 160, 162, 10),
    (316, "CUSTOMER_COWGIRL", 160, 162, 8),
    (317, "CUSTOMER_HIPPY", 160, 162, 8),
    (318, "CUSTOMER_MOMANDKID", 160, 162, 5),
    (319, "CUSTOMER_PUNK", 160, 162, 11),
    (320, "CUSTOMER_RED", 160, 162, 8),
    (321, "CUSTOMER_SCHOOLGIRLS", 160, 162, 7),
    (322, "CUSTOMER_SPORTSCHICK", 160, 162, 10),
    (323, "CUSTOMER_SPORTSFAN", 160, 162, 10),
    (324, "CUSTOMER_SUMO", 160, 162, 9),
    (325, "CUSTOMER_SURFER", 160, 162, 7),
    (326, "CUSTOMER_OLDCHAP", 160, 162, 21),
    (327, "CUSTOMER_MIMIC", 160, 162, 16),
    (328, "CUSTOMER_SKATER", 160, 162, 16),
    (329, "CUSTOMER_ANNOYING", 160, 162, 16),
    (330, "CUSTOMER_NINJA", 160, 162, 16),
    (331, "CUSTOMER_DOGBAG", 160, 162, 15),
    (332, "CUSTOMER_ANNOYING2", 160, 162, 16),
    (333, "CUSTOMER_DOGBAG_DOG", 70, 62, 15),
    (334, "CUSTOMER_ANNOYING_INTRO", 160, 162, 1),
    (337, "SPEECHBUBBLE_PERFECT", 161, 100, 1),
    (338, "SPEECHBUBBLE_BAD", 161, 100, 1),
    (339, "THOUGHTBUBBLE", 90, 50, 1),
    (340, "SERVICE_1", 70, 50, 1),
    (341, "SERVICE_2", 72, 56, 1),
    (342, "SERVICE_3", 72, 56, 1),
    (343, "SERVICE_4", 82, 60, 1),
    (344, "SERVICE_5", 98, 62, 1),
    (345, "PATIENCE_WIDGET", 84, 36, 1),
    (346, "PATIENCE_WIDGET_ANNOY", 84, 36, 1),
    (347, "PATIENCE_BAR", 74, 8, 6),
    (348, "PATIENCE_BAR_NOTCHES", 52, 8, 5),
    (349, "PATIENCE_BAR_BASE", 76, 12, 6),
    (350, "PATIENCE_ICE", 96, 48, 1),
    (351, "PATIENCE_STAR", 14, 14, 1),
    (352, "RED_STAR", 18, 18, 1),
    (353, "YELLOW_STAR", 18, 18, 1),
    (354, "GREEN_STAR", 18, 18, 1),
    (355, "CHECKMARK", 22, 22, 1),
    (356, "TRAFFIC_CONE", 56, 72, 1),
    (357, "TRAFFIC_CONE_MINI", 28, 36, 1),
    (382, "LS_DUDIZIZUD_TIP", 56, 56, 1),
    (396, "PAUSED", 320, 110, 1),
    (397, "GOAL", 420, 160, 1),
    (404, "INTERFACE_NORMAL_LEFT", 136, 48, 1),
    (405, "INTERFACE_NORMAL_RIGHT", 180, 34, 1),
    (406, "INTERFACE_CHALLENGE_LEFT", 96, 50, 1),
    (407, "INTERFACE_CHALLENGE_RIGHT", 180, 34, 1),
    (408, "INTERFACE_RELAX_LEFT", 90, 54, 1),
    (409, "INTERFACE_RELAX_RIGHT", 190, 34, 1),
    (410, "INTERFACE_PROGRESS_BAR", 92, 14, 1),
    (425, "SHURIKEN", 16, 16, 1),
    (694, "INDIVIDUAL_FRIES", 8, 16, 8),
    (695, "INDIVIDUAL_ONIONRINGS", 14, 10, 4),
    (696, "INDIVIDUAL_CURLYFRIES", 12, 12, 5),
    (697, "SIDE_OIL", 46, 42, 1),
    (706, "FLAKESBOWL_FRONT", 56, 30, 1),
    (707, "FRUITYOSBOWL_FRONT", 56, 30, 1),
    (708, "OATMEALBOWL_FRONT", 56, 30, 1),
    (709, "OJ_TUBE", 28, 38, 1),
    (710, "MILK_TUBE", 28, 38, 1),
    (711, "OJ_TUBE_TOP", 28, 6, 1),
    (712, "MILK_TUBE_TOP", 28, 6, 1),
    (713, "COFFEE_TUBE_TOP", 28, 9, 1),
    (714, "HOTCHOCOLATE_TOP", 28, 9, 1),
    (715, "HOTCHOCOLATE_TOP_FRONT", 28, 6, 1),
    (716, "MILKMUG_TOP", 28, 9, 1),
    (717, "MILKMUG_TOP_FRONT", 28, 6, 1),
    (718, "MILKBOWL_TOP", 50, 12, 1),
    (719, "MILKBOWL_TOP_FRONT", 50, 6, 1),
    (720, "FLAKES_MILK_RING", 52, 12, 1),
    (721, "FRUITYOS_MILK_RING", 50, 12, 1),
    (722, "OATMEAL_MILK_RING", 54, 12, 1),
    (723, "OATMEAL_TOP", 48, 14, 1),
    (724, "CEREAL_FLAKES_SINGLE", 8, 8, 4),
    (725, "CEREAL_FRUITYOS_SINGLE", 8, 8, 4),
    (726, "CEREAL_FRUITYOS_FILL", 52, 18, 8),
    (727, "CEREAL_FLAKES_FILL", 52, 18, 8),
    (731, "CHICKENSOUP_TOP", 48, 14, 1),
    (732, "POTATOSOUP_TOP", 48, 14, 1),
    (733, "TOMATOSOUP_TOP", 48, 14, 1),
    (738, "SODAMID_COLA_LG", 34, 46, 1),
    (739, "SODAMID_COLA_SM", 28, 36, 1),
    (740, "SODAMID_ORANGE_LG", 34, 46, 1),
    (741, "SODAMID_ORANGE_SM", 28, 36, 1),
    (742, "SODAMID_LEMONLIME_LG", 34, 46, 1),
    (743, "SODAMID_LEMONLIME_SM", 28, 36, 1),
    (744, "SHAKEMID_VANILLA_LG", 36, 62, 1),
    (745, "SHAKEMID_VANILLA_SM", 46, 56, 1),
    (746, "SHAKEMID_CHOCOLATE_LG", 36, 62, 1),
    (747, "SHAKEMID_CHOCOLATE_SM", 46, 56, 1),
    (748, "SHAKEMID_STRAWBERRY_LG", 36, 62, 1),
    (749, "SHAKEMID_STRAWBERRY_SM", 46, 56, 1),
    (750, "FLOATMID_COLA_LG", 36, 57, 1),
    (751, "FLOATMID_COLA_SM", 28, 43, 1),
]

MODULES = (board_pieces, board_customers, board_machines, board_fills, board_vessels)


def file_for(name):
    return "images/" + name.lower() + ".png"


def _as_cels(value):
    return value if isinstance(value, list) else [value]


def draw_everything():
    """{name: [cels]} of the whole scope."""
    drawn = {}
    for mod in MODULES:
        for name, value in mod.draw_all().items():
            if name in drawn:
                raise ValueError("drawn twice: " + name)
            drawn[name] = _as_cels(value)
    return drawn


def generate(out_dir):
    out_dir = pathlib.Path(out_dir)
    drawn = draw_everything()
    for _id, name, w, h, cels in SCOPE:
        got = drawn.pop(name, None)
        if got is None:
            raise ValueError("not drawn: " + name)
        if len(got) != cels or any(c.shape != (h, w, 4) for c in got):
            raise ValueError("%s: %d cels of %s, expected %d of %dx%d"
                             % (name, len(got), got[0].shape, cels, w, h))
        ak.save_png(ak.strip(got, rows=cels) if cels > 1 else got[0], out_dir / file_for(name))
    if drawn:
        raise ValueError("drawn outside the table: " + ", ".join(sorted(drawn)))
    for path, rgba in board_rooms.draw_all().items():
        ak.save_png(rgba, out_dir / path)
    check(out_dir)


def png_size(path):
    data = pathlib.Path(path).read_bytes()[:24]
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


def check(out_dir):
    """Every file of the table exists with its size (strips: width x cels*height)."""
    for _id, name, w, h, cels in SCOPE:
        path = pathlib.Path(out_dir) / file_for(name)
        assert path.is_file(), path
        assert png_size(path) == (w, h * cels), (path, png_size(path), (w, h * cels))
    for name in board_rooms.RESTAURANTS:
        for t in board_rooms.TIMES:
            path = pathlib.Path(out_dir) / f"images/diners/{name}_{t}.png"
            assert path.is_file() and png_size(path) == (800, 600), path
    check_window_light(out_dir)
    check_tank_pipes(pathlib.Path(out_dir) / file_for("ICECREAM_TANK"))


def check_window_light(out_dir, tolerance=0.12):
    """The seaside window strip of each time of day is lit as its room: its
    colours, against the noon strip's, change as the room's sill beside it
    (x 0-540 under the window band) changes against the noon room. (The
    morning haze lifts dark colours more than light ones, so the strip's wood
    and the boardwalk's white sill differ by up to 0.11 in blue at morning;
    an unlit strip differs by 0.35 at evening.)"""
    import numpy as np
    d = pathlib.Path(out_dir) / "images/diners"
    sill = (slice(80, 92), slice(0, board_rooms.SEA_WINDOW_X))
    for name in board_rooms.SEASIDE:
        noon_room = ak.read_png(d / f"{name}_l.png")[sill][:, :, :3].reshape(-1, 3).astype(float).mean(0)
        noon_strip = ak.read_png(d / "window_l.png")
        solid = noon_strip[:, :, 3] == 255
        for t in board_rooms.TIMES:
            strip = ak.read_png(d / f"window_{t}.png")
            assert strip.shape == noon_strip.shape and (strip[:, :, 3] == noon_strip[:, :, 3]).all(), t
            room = ak.read_png(d / f"{name}_{t}.png")[sill][:, :, :3].reshape(-1, 3).astype(float).mean(0)
            got = strip[solid][:, :3].astype(float).mean(0) / noon_strip[solid][:, :3].astype(float).mean(0)
            want = room / noon_room
            assert np.abs(got - want).max() <= tolerance, \
                "window_%s: lit %s, its room %s_%s %s" % (t, np.round(got, 2), name, t, np.round(want, 2))


def check_tank_pipes(path):
    """Each feed pipe of the ice-cream tank ends in the picture at a nut
    wider than the pipe and a cap, with clear rows under it: a head not yet
    bought leaves a closed pipe end, not a pipe cut off in the air."""
    solid = ak.read_png(path)[:, :, 3] >= 128
    h = solid.shape[0]
    for x in board_pieces.TANK_PIPES:
        pipe = solid[:, x:x + board_pieces.TANK_PIPE_W].any(axis=1)
        rows = [y for y in range(h) if pipe[y]]
        end = rows[-1]
        assert end < h - 2, "tank pipe at x %d runs out of the picture at row %d" % (x, end)
        around = solid[:, max(0, x - 4):x + board_pieces.TANK_PIPE_W + 4]
        below_body = range(board_pieces.TANK_NUT[0] - 4, end + 1)
        widest = max(int(around[y].sum()) for y in below_body)
        assert widest >= board_pieces.TANK_PIPE_W + 4, \
            "tank pipe at x %d ends without a nut or cap (widest %d px)" % (x, widest)


def manifest_cuts(path):
    """{name: (file, rows, cols)} of the manifest's image entries."""
    import xml.etree.ElementTree as ET
    cuts = {}
    for entry in ET.parse(str(path)).getroot().iter("Image"):
        name = entry.get("id")
        cuts[name] = (entry.get("path"), int(entry.get("rows") or 1), int(entry.get("cols") or 1))
    return cuts


def check_manifest(path):
    """The manifest cuts every picture of the table as it is drawn."""
    cuts = manifest_cuts(path)
    wrong = []
    for _id, name, _w, _h, cels in SCOPE:
        want = (name.lower() + ".png", cels, 1)
        if cuts.get(name) != want:
            wrong.append("%s: manifest %s, drawn %s" % (name, cuts.get(name), want))
    return wrong


def self_check():
    """Generates into a scratch folder and checks every file, and the
    manifest's cuts when the manifest is there. Returns an exit status."""
    import tempfile
    with tempfile.TemporaryDirectory() as tmp:
        generate(tmp)
    manifest = pathlib.Path(__file__).resolve().parents[2] / "resources" / "properties" / "resources.xml"
    if manifest.is_file():
        wrong = check_manifest(manifest)
        for line in wrong:
            print(line)
        if wrong:
            return 1
    print("board art: %d pictures checked" % len(SCOPE))
    return 0


def contact_sheet(out_dir, sheet_path):
    """Review sheets of the generated pictures: sheet_path is a folder; one
    sheet per sub-family (cels laid side by side), plus a mock board."""
    import board_review
    board_review.sheets(pathlib.Path(out_dir), pathlib.Path(sheet_path), SCOPE)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: board_art.py OUT_DIR [--sheets SHEET_DIR] | board_art.py --check")
    if sys.argv[1] == "--check":
        sys.exit(self_check())
    start = time.time()
    generate(sys.argv[1])
    print("board art: %d pictures + rooms in %.1f s" % (len(SCOPE), time.time() - start))
    if len(sys.argv) > 3 and sys.argv[2] == "--sheets":
        contact_sheet(sys.argv[1], sys.argv[3])
