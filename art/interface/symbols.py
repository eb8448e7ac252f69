"""Emblems for the controls and notices of the interface."""

from interface.drawing import (
    BLUE, BROWN, CORAL, CYAN, GREEN, INK, NAVY, ORANGE, PAPER, SKIN, SLATE, STEEL, TAN, WHITE, YELLOW, darker,
)
from interface.emblem import badged, flat, placed, solid
from interface.shapes import (
    arc, around, box, circle, ellipse, flip, lettering, mirrored, move, path, ring, star, stroke, turn, union,
)

SHIELD = mirrored(path("M50 4 Q32 16 12 17 V46 Q12 80 50 97Z"))
CHEVRON = stroke("M36 16 L70 50 L36 84", 22)
CROSS = stroke("M20 20 L80 80 M80 20 L20 80", 22)
TICK = stroke("M14 54 L39 78 L87 24", 22)
PLUS = union(box(37, 8, 63, 92, 6), box(8, 37, 92, 63, 6))
ARROW = path("M50 2 L94 52 H68 V94 H32 V52 H6Z", 4)
BOLT = path("M62 0 L14 58 H44 L34 102 L88 38 H56Z", 1.2)
TRIANGLE = path("M20 4 L96 50 L20 96Z", 8)
HEART = path("M50 92 C-22 42 20 -10 50 26 C80 -10 122 42 50 92Z")


def glyph(shape, colour=PAPER):
    """An emblem of one shape."""
    return [solid(shape, colour)]


def disc(shape, colour):
    """A white sign on a coloured disc."""
    return [solid(circle(50, 50, 46), colour)] + placed([flat(shape, WHITE)], 49, 48, 0.6)


def settings():
    """A cog."""
    cog = union(circle(50, 50, 35), around(path("M42 3 H58 L62 22 H38Z", 3), 8))
    return [solid(cog - circle(50, 50, 15), PAPER)]


def speaker(is_on):
    """A loudspeaker, sounding or crossed out."""
    body = glyph(path("M4 34 H24 L54 8 V92 L24 66 H4Z", 4))
    if is_on:
        return body + glyph(union(arc(50, 50, 22, 52, 128, 9), arc(50, 50, 41, 46, 134, 9)), CYAN)
    return body + placed(glyph(CROSS, CORAL), 81, 50, 0.44)


def music():
    """Two joined notes."""
    stems = path("M30 16 L90 4 V70 H79 V28 L41 36 V82 H30Z", 2)
    return glyph(union(stems, ellipse(24, 82, 17, 13), ellipse(73, 71, 17, 13)))


def struck(parts):
    """The emblem with a red bar across it."""
    return parts + glyph(stroke("M14 12 L86 88", 11), CORAL)


def lock(is_open=False):
    """A padlock."""
    shackle = stroke("M30 50 V28 C30 2 70 2 70 28 V50", 12)
    if is_open:
        shackle = move(shackle, 36, -2) - box(90, 36, 120, 70)
    keyhole = union(circle(50, 62, 8), path("M47 62 H53 L56 82 H44Z"))
    return [solid(shackle, STEEL), solid(box(12, 40, 88, 97, 11), YELLOW), flat(keyhole, INK)]


def video():
    """A clapperboard with a play sign."""
    lid = box(6, 20, 94, 36, 3)
    stripes = union(*(path(f"M{x} 20 h13 l-8 16 h-13Z") for x in (20, 46, 72)))
    clapper = [solid(turn(lid, -12, (6, 36)), PAPER), flat(turn(stripes, -12, (6, 36)), NAVY)]
    return clapper + glyph(box(6, 38, 94, 94, 8), BLUE) + placed([flat(TRIANGLE, WHITE)], 48, 64, 0.44)


def clock():
    """A stopwatch."""
    crown = union(box(38, 0, 62, 10, 3), box(45, 5, 55, 20), turn(box(44, 6, 56, 20, 2), 45, (50, 57)))
    face = [solid(circle(50, 57, 41), CYAN), solid(circle(50, 57, 30), PAPER)]
    return [solid(crown, STEEL), *face, flat(stroke("M50 37 V57 L63 65", 7), NAVY), flat(circle(50, 57, 5), CORAL)]


def gold_star(colour=YELLOW):
    """A faceted star."""
    outline = star(50, 54, 56, 5, 0.52, 3)
    facets = around(path("M50 54 V-4 L67 30.5Z"), 5, (50, 54)) & outline.buffer(-3.5)
    return [solid(outline, colour), flat(facets, darker(colour, 0.2))]


def trophy():
    """A cup."""
    handles = mirrored(stroke("M26 17 H8 Q6 46 34 50", 8))
    cup = mirrored(path("M50 5 H22 Q20 56 43 62 V72 L34 82 H50Z"))
    return [
        solid(handles, ORANGE),
        solid(cup, YELLOW),
        solid(box(25, 80, 75, 96, 4), SLATE),
        flat(star(50, 31, 16), darker(YELLOW, 0.45)),
    ]


def leaderboard():
    """A podium under a star."""
    steps = [solid(box(2, 60, 36, 96, 3), STEEL), solid(box(64, 70, 98, 96, 3), TAN)]
    first = [solid(box(32, 44, 68, 96, 3), YELLOW), flat(lettering("1", 48, 68, 28), darker(YELLOW, 0.7))]
    return steps + first + placed(gold_star(), 50, 19, 0.38)


def home():
    """A house."""
    walls = path("M18 46 L50 18 L82 46 V94 H18Z", 4)
    return [solid(walls, PAPER), solid(stroke("M8 50 L50 12 L92 50", 15), CORAL), solid(box(39, 60, 61, 94, 2), CYAN)]


def shop():
    """A stall with a striped awning."""
    parts = [
        solid(box(12, 36, 88, 94, 4), PAPER),
        solid(box(20, 58, 52, 80, 2), CYAN),
        solid(box(61, 58, 80, 94), BLUE),
    ]
    stripes = [
        union(path(f"M{14 + 14.4 * at} 8 h14.4 L{21.2 + 19.2 * at} 38 h-19.2Z"), circle(11.6 + 19.2 * at, 39, 9.6))
        for at in range(5)
    ]
    return parts + [solid(union(*stripes).buffer(0.1), CORAL), flat(union(*stripes[1::2]), PAPER)]


def calendar():
    """A ticked calendar leaf."""
    leaf = box(8, 12, 92, 95, 10)
    rings = mirrored(stroke("M30 6 V20", 9))
    parts = [solid(leaf, PAPER), solid(leaf & box(0, 0, 100, 36), CORAL), solid(rings, STEEL)]
    return parts + placed(glyph(TICK, GREEN), 50, 64, 0.52)


def signal():
    """Radio waves."""
    return glyph(union(circle(50, 80, 10), *(arc(50, 82, radius, -44, 44, 12) for radius in (27, 47, 67))))


def replay():
    """An arrow that turns back on itself."""
    return glyph(union(arc(50, 54, 35, 0, 295, 17), path("M56 -6 V44 L22 19Z", 2)))


def globe():
    """A globe's grid."""
    grid = union(ellipse(50, 50, 22, 45).boundary.buffer(2.5), stroke("M8 35 H92 M8 65 H92", 5))
    return [solid(circle(50, 50, 46), BLUE), flat(grid & circle(50, 50, 46), PAPER)]


def gift():
    """A wrapped box."""
    bow = mirrored(stroke("M50 28 C36 -6 6 20 50 28", 8))
    parts = [solid(bow, YELLOW), solid(box(14, 44, 86, 96, 5), CORAL), solid(box(7, 28, 93, 48, 4), CORAL)]
    return parts + glyph(box(41, 28, 59, 96), YELLOW)


def gamepad():
    """A game controller."""
    body = mirrored(path("M50 26 H26 C6 26 -4 82 12 82 C24 82 26 66 36 66 H50Z"))
    cross = stroke("M28 38 V56 M19 47 H37", 6.5)
    return [solid(body, PAPER), flat(cross, NAVY), flat(circle(67, 52, 5.5), CORAL), flat(circle(77, 42, 5.5), BLUE)]


def door():
    """A way out."""
    parts = [solid(box(8, 6, 62, 94, 5), BROWN), flat(box(17, 15, 53, 94), NAVY)]
    return parts + placed(glyph(ARROW), 66, 52, 0.62, 90)


def warning():
    """A warning triangle."""
    mark = union(stroke("M50 35 V59", 11), circle(50, 75, 6))
    return [solid(path("M50 -2 L104 92 H-4Z", 8), YELLOW), flat(mark, INK)]


def crosshair(colour=CORAL):
    """A gun sight."""
    sight = union(ring(50, 50, 34, 11), around(stroke("M50 5 V27", 10), 4))
    return [solid(sight, colour), solid(circle(50, 50, 8), PAPER)]


def hand():
    """A hand that points up."""
    fingers = stroke("M40 9 V60 M55 42 V60 M69 46 V62 M82 53 V66", 15)
    palm = union(path("M32.5 55 H89.5 V68 Q89 82 80 92 H42 L30 76Z"), stroke("M17 57 L42 83", 16))
    creases = stroke("M47.5 42 V56 M62 44 V57 M75.5 50 V60", 2.2)
    return [solid(union(fingers, palm), PAPER), flat(creases, SLATE), solid(box(38, 88, 84, 103, 4), YELLOW)]


def agent(hair=BROWN, suit=CYAN):
    """An agent's head and shoulders, in dark glasses."""
    bob = path("M20 66 C10 -16 90 -16 80 66 Q50 76 20 66Z")
    face = path("M30 38 Q50 34 58 20 Q62 32 70 38 C72 80 28 80 30 38Z")
    glasses = mirrored(path("M50 41 H30 Q31 54 41 53 Q47 52 48 46 H50Z"))
    shoulders = path("M10 98 Q12 74 38 72 L50 84 L62 72 Q88 74 90 98Z", 2)
    return [solid(bob, hair), solid(shoulders, suit), solid(face, SKIN), flat(glasses, INK)]


def emblems():
    """This family's emblems by name."""
    info = union(circle(50, 12, 13), stroke("M50 46 V88", 22))
    return {
        "Settings": settings(),
        "SoundOn": speaker(True),
        "SoundOff": speaker(False),
        "MusicOn": music(),
        "MusicOff": struck(music()),
        "Close": glyph(CROSS),
        "Cross": glyph(CROSS, CORAL),
        "Back": glyph(flip(CHEVRON)),
        "Next": glyph(CHEVRON),
        "Play": glyph(TRIANGLE),
        "Pause": glyph(mirrored(box(16, 8, 42, 92, 6))),
        "Skip": placed(glyph(TRIANGLE), 72, 50, 0.7) + placed(glyph(TRIANGLE), 30, 50, 0.7),
        "Replay": replay(),
        "Plus": glyph(PLUS, GREEN),
        "Check": glyph(TICK, GREEN),
        "Upgrade": glyph(ARROW, GREEN),
        "Lock": lock(),
        "Unlock": lock(is_open=True),
        "Video": video(),
        "Clock": clock(),
        "Info": disc(info, BLUE),
        "Help": disc(lettering("?", 50, 50, 92), BLUE),
        "Warning": warning(),
        "Star": gold_star(),
        "StarEmpty": gold_star(SLATE),
        "Heart": glyph(HEART, CORAL),
        "Trophy": trophy(),
        "Leaderboard": leaderboard(),
        "Privacy": glyph(SHIELD, BLUE) + placed(lock(), 50, 48, 0.48),
        "NoInternet": badged(signal(), disc(CROSS, CORAL), 0.44),
        "Language": globe(),
        "Gift": gift(),
        "Games": gamepad(),
        "Quit": door(),
        "Agent": agent(),
        "Crosshair": crosshair(),
        "TabHome": home(),
        "TabShop": shop(),
        "TabTrophyRoad": trophy(),
        "TabDaily": calendar(),
    }
