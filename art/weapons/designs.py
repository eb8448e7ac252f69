"""Every gun, as a list of parts. Within a category they go from plain issue to exotic."""

from kit import shapes
from weapons.parts import (BLACK, BORE, GUNMETAL, HOLE, STEEL, bar, barrel, coils, dot_sight, drum, drum_frame,
                           fore_grip, grip, inlay, light, magazine, rail, round_grip, scope, sights, slab, stock,
                           turned, vents, wire_stock)

WOOD = "#A05C30"
GOLD = "#F2B838"
WHITE = "#ECF0F6"
SAND = "#CDB080"
OLIVE = "#6E8050"
ORANGE = "#FF7E2A"
CYAN = "#4FE8FF"
BLUE = "#3468E0"
VIOLET = "#8450E8"
PINK = "#FF5FC0"
LIME = "#A6FF4A"
TEAL = "#1CAFA8"
YELLOW = "#FFC72C"
RED = "#E0302E"


def _pistol(front, slide, frame, panel, top=9.8):
    return [grip(frame, panel), bar(-3.6, front - 1.5, 4.4, 6.4, 3, frame), sights(-3, front - 1, top),
            bar(-4.2, front, 6.2, top, 3.3, slide, (0.9, 0.5), 0.5), vents(-2.8, 4, 1, 6.9, top - 0.8, 3.4, BLACK, 0.4),
            inlay(4, 8, top - 1.5, top + 0.05, 3.4, GUNMETAL)]


def _pistols():
    wedge = slab([(9, 3), (22, 3), (25, 6), (24, 10.8), (9, 10.8)], 4, GOLD, 0.6)
    shell = slab([(-5.5, 5), (14, 3.6), (21, 5.4), (22, 8.4), (15, 11), (-2.5, 11.4)], 3.9, WHITE, 0.8)
    return [
        [*_pistol(17, STEEL, BLACK, WOOD), barrel(16, 18.2, 1, GUNMETAL)],
        [*_pistol(16, GUNMETAL, SAND, BLACK), barrel(15, 30, 1.9, BLACK), turned([(2.05, 18), (2.05, 19.5)], SAND),
         bar(9, 15, 2, 4.6, 2.6, BLACK), light(14.5, 15.4, 2.6, 4, 2, LIME)],
        [*_pistol(12, GOLD, BLACK, WHITE, 10.6), wedge, vents(16, 3, 2.2, 8.2, 10.2, 4.1), barrel(23, 26, 1.3, BLACK),
         inlay(10, 21, 4.4, 5.4, 4.1, BLACK, 0.8), magazine(-4, 13, BLACK, base=GOLD)],
        [grip(BLACK, BLUE), shell, light(1, 15, 7, 8.2, 4.1, CYAN, 1), barrel(20, 26, 1.3, BLACK),
         dot_sight(0, 11, CYAN), coils(22.3, 2, 1.6, 1.8, CYAN),
         slab([(8, 4.4), (10, 0.8), (17, 2), (20, 5.4)], 2.6, BLUE)],
    ]


def _revolvers():
    shroud = slab([(11, 3), (26, 3), (30, 6), (30, 11), (11, 11)], 3.4, BLACK, 0.5)
    blade = slab([(12, 5), (14, 1), (27, 1.6), (34, 5)], 0.8, STEEL, 0.25)
    return [
        [round_grip(WOOD, GUNMETAL), drum_frame(GUNMETAL, STEEL), barrel(10, 19, 1.4, GUNMETAL, 8.4),
         barrel(10, 16, 0.7, STEEL, 5.8), sights(1, 18.6, 9.7)],
        [round_grip(WHITE, GOLD), drum_frame(GOLD, STEEL), barrel(10, 32, 1.25, STEEL, 8.4), sights(1, 31, 9.5, GOLD),
         barrel(10, 23, 0.8, GOLD, 6.2), turned([(1.5, 29), (1.5, 30)], GOLD, 8.4)],
        [round_grip(ORANGE, BLACK), drum_frame(BLACK, ORANGE, 3.5), shroud, vents(14, 4, 3.4, 9, 10.1, 3.5, ORANGE),
         inlay(13, 26, 4.6, 5.4, 3.5, STEEL), barrel(29, 32, 1.6, STEEL), scope(4, 17, 11, GUNMETAL, ORANGE, 1.2)],
        [round_grip(BLACK, VIOLET), drum_frame(VIOLET, BLACK, 3.8, 7.5), coils(4, 2, 3, 4.35, PINK, BORE - 0.3), blade,
         bar(11, 29, 4.8, 11, 3.6, VIOLET, (0, 3.5), 0.6), light(14, 24, 7.2, 8.2, 3.8, PINK, -0.6),
         barrel(26, 35, 1.2, BLACK)],
    ]


def _submachine_guns():
    shell = slab([(-17, 0), (-9, 0), (-6, 4.6), (9, 4.6), (11, -3), (16, -3), (19, 3.6), (26, 5), (25, 10), (18, 12),
                  (-17, 11)], 4.6, TEAL, 0.8)
    body = slab([(-6, 4.6), (8.6, 4.6), (10, -4), (16, -5), (19, 4), (29, 4.6), (31, 8), (27, 11.4), (-5, 11.4)], 4.4,
                BLACK, 0.7)
    return [
        [grip(BLACK, GUNMETAL), bar(-8, 17, 4.6, 11, 4.2, GUNMETAL, (0.6, 1), 0.5), magazine(-3.4, 20, STEEL, 0, 3.8),
         barrel(16, 23, 1.1, BLACK), turned([(1.8, 17), (1.8, 19)], STEEL), sights(-6, 15, 11),
         vents(8, 3, 2.4, 7, 9.4, 4.3), inlay(-5, 5, 8.4, 9.3, 4.3, YELLOW), wire_stock(-8, 9, STEEL)],
        [grip(BLACK, WOOD), bar(-6, 15, 4.6, 10.4, 4, BLACK, (1, 0), 0.5), drum(13, -1, 6.4, GUNMETAL, GOLD),
         barrel(15, 29, 2, STEEL), vents(17, 4, 2.8, 6.9, 8.1, 3.9, HOLE, 0), barrel(28, 34, 1.2, BLACK),
         fore_grip(22, WOOD, 6), stock(-5, 15, WOOD), sights(-3, 28, 9.6)],
        [grip(BLACK, BLACK), shell, bar(-8, 15, 11, 13.2, 3.6, ORANGE, (1, 2)), barrel(24, 37, 1.9, BLACK),
         bar(-18.4, -16.8, -0.5, 11.4, 5, BLACK), inlay(-13, 6, 7.4, 8.6, 4.7, WHITE, 1),
         vents(16, 3, 2.2, 7, 9.4, 4.7), dot_sight(1, 13, ORANGE)],
        [grip(BLACK, YELLOW), body, magazine(10.6, 21, YELLOW, 1.5, 4), bar(4, 26, 8, 11.8, 4.8, YELLOW, (3, 2)),
         vents(12, 4, 3, 8.8, 10.6, 4.9, BLACK, 1), barrel(28, 36, 1.1, STEEL), barrel(27, 34, 1.1, STEEL, 5),
         light(-3, 8, 6, 6.9, 4.6, LIME), wire_stock(-5, 14, YELLOW), dot_sight(0, 11.4, LIME)],
    ]


def _rifle(body, furniture, front):
    return [grip(BLACK, furniture), bar(-6, 18, 4.4, 10.6, 4.2, body, (1.5, 0), 0.5), inlay(5, 12, 7.6, 9.2, 4.3, HOLE),
            bar(17, front, 4.8, 10.2, 4.6, furniture, (0, 1.5), 0.8), barrel(front, front + 12, 0.95, GUNMETAL),
            barrel(front + 10, front + 15, 1.5, BLACK)]


def _rifles():
    shell = slab([(-23, -1), (-17, -1), (-14, 4.4), (24, 4.4), (27, 2), (34, 4), (36, 9), (30, 11.4), (-23, 11.4)], 4.8,
                 OLIVE, 0.9)
    prongs = [slab([(20, BORE + 1.2 * side), (54, BORE + 1.2 * side), (48, BORE + 3.8 * side), (20, BORE + 4.4 * side)],
                   4, WHITE, 0.6) for side in (-1, 1)]
    return [
        [*_rifle(GUNMETAL, WOOD, 33), stock(-5, 19, WOOD), magazine(10, 16, BLACK, 5, 5.4), sights(12, 43, 10),
         inlay(41.4, 42.8, 8, 10.4, 1, BLACK), barrel(30, 42, 0.7, STEEL, 9.5)],
        [*_rifle(SAND, SAND, 37), wire_stock(-5, 18, GUNMETAL), magazine(10, 14, GUNMETAL, 2, 5.4, ORANGE),
         vents(20, 5, 3, 6.8, 8.4, 4.7), rail(14, 11, 10.2), dot_sight(2, 10.6, ORANGE), fore_grip(26, BLACK)],
        [grip(BLACK, OLIVE), shell, magazine(-13.5, 13, BLACK, 2, 5.4, YELLOW), scope(-3, 21, 11.4, BLACK, LIME),
         barrel(34, 52, 1.7, BLACK), vents(20, 4, 3, 7, 9.6, 4.9), inlay(-19, -3, 7.6, 9.4, 4.9, BLACK, 1),
         barrel(14, 33, 2, GUNMETAL, 2.4), bar(-24.4, -22.8, -1.4, 11.8, 5.2, BLACK)],
        [grip(BLACK, BLUE), bar(-7, 23, 4, 12, 5, BLUE, (3, 1), 0.9), *prongs, stock(-5, 19, WHITE, BLUE),
         light(22, 49, 6.9, 8.1, 1.6, CYAN), magazine(11, 11, BLACK, -1.5, 6.4, CYAN), scope(0, 19, 12, WHITE, CYAN),
         vents(2, 5, 3, 7, 9.6, 5.1, CYAN, 1.2).made_of("Glow")],
    ]


def _specials():
    rotary = [barrel(24, 52, 1.15, STEEL, 2.7).turned(z=60 * index).moved(y=BORE) for index in range(6)]
    claw = slab([(30, 3.4), (36, 7.6), (45, 5.6), (49, 2), (43, 4), (37, 4.6), (34, 2)], 1.6, GOLD)
    bulb = shapes.sphere((5, 5, 7), PINK, (0, BORE, 17), smooth=False).made_of("Glow")
    return [
        [grip(BLACK, ORANGE), bar(-6, 16, 3.6, 11.6, 5, ORANGE, (2.5, 0), 0.7), stock(-5, 17, BLACK, ORANGE),
         barrel(15, 46, 1.9, GUNMETAL, 9), barrel(15, 42, 1.6, BLACK, 5), bar(22, 35, 2.2, 7, 5, ORANGE, (0, 0), 0.9),
         vents(24, 4, 2.6, 3.2, 6, 5.1, BLACK, 0), vents(2, 4, 3, 5, 10, 6, YELLOW, 0),
         bar(43, 49, 6.4, 11.6, 4.6, BLACK, (0, 1), 0.7)],
        [grip(BLACK, WHITE), bar(-6, 34, 4.2, 10.4, 4.2, WHITE, (1.5, 5), 0.8), stock(-5, 20, WHITE),
         bar(-21, -11, 9, 11.4, 3.8, BLACK, (1, 2)), barrel(30, 62, 1.1, BLACK), bar(59, 68, 5.6, 9.4, 4, GUNMETAL),
         vents(60.4, 3, 2.4, 6.4, 8.6, 4.1), scope(-2, 27, 10.4, BLACK, CYAN, 2), magazine(10, 8, GUNMETAL, 0, 7),
         coils(36, 5, 3.6, 1.8, CYAN), shapes.cylinder((1.6, 4.4, 28), (2.4, 2, 47), 0.6, STEEL, 5).mirrored()],
        [grip(BLACK, YELLOW), bar(-12, 10, 4, 12.6, 6.6, GUNMETAL, (3, 0), 1), *rotary, drum(14, -2, 7, OLIVE, YELLOW),
         turned([(4, 9), (5.4, 11), (5.4, 23), (4.2, 26)], YELLOW, sides=10), vents(13, 3, 3.2, 6, 9, 10.4, BLACK, 1.4),
         turned([(4.4, 36), (4.4, 38)], BLACK, sides=10), turned([(4.4, 46), (4.4, 49.5)], BLACK, sides=10),
         shapes.tube([(0, 12, -4), (0, 17, 0), (0, 17, 14), (0, 12, 18)], 1, BLACK, 5)],
        [grip(BLACK, GOLD), bar(-8, 11, 3.8, 12.4, 5.6, VIOLET, (4, 0), 1), stock(-6, 15, VIOLET, GOLD), bulb,
         turned([(4, 9), (5.6, 10.5), (5.6, 13)], GOLD), turned([(5.6, 21), (5.6, 24), (3.4, 33)], VIOLET),
         bar(10, 24, 12.4, 13.8, 2, BLACK), bar(10, 24, 1.2, 2.6, 2, BLACK), barrel(32, 47, 1.1, BLACK),
         coils(35, 3, 3.2, 2.4, PINK), *[claw.turned(z=120 * index).moved(y=BORE) for index in range(3)],
         light(-2, 7, 7.4, 8.6, 5.8, PINK, 1)],
    ]


def armoury():
    """The heroines' twenty guns by name."""
    categories = {"Pistol": _pistols(), "Revolver": _revolvers(), "Smg": _submachine_guns(), "Rifle": _rifles(),
                  "Special": _specials()}
    return {f"{category}{number}": parts for category, guns in categories.items()
            for number, parts in enumerate(guns, 1)}


def enemy_guns():
    """The enemies' two guns by name."""
    return {
        "EnemyPistol": [*_pistol(19, GUNMETAL, BLACK, RED, 10.4), barrel(18, 23, 1.5, BLACK),
                        light(9, 17, 7, 8, 3.5, RED)],
        "EnemyRifle": [*_rifle(BLACK, GUNMETAL, 34), stock(-5, 16, GUNMETAL), magazine(10, 13, BLACK, 3, base=RED),
                       light(20, 31, 7, 8.2, 4.8, RED), dot_sight(3, 10.6, RED)],
    }
