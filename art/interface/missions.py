"""Emblems for the kinds of mission and for the heroines' abilities."""

from interface.drawing import (
    BLUE, BROWN, CORAL, CYAN, GREEN, INK, NAVY, ORANGE, PAPER, SLATE, STEEL, TAN, YELLOW, darker,
)
from interface.emblem import badged, flat, placed, solid
from interface.gear import briefcase, burst, coin, heap, helicopter, label, magnet, pistol, rank
from interface.shapes import arc, box, circle, ellipse, mirrored, move, path, star, stroke, union
from interface.symbols import ARROW, BOLT, agent, clock, crosshair, glyph, gold_star, lock, replay


def runner(colour=PAPER):
    """A sprinting figure."""
    limbs = stroke("M58 32 L40 28 L27 40 M60 34 L72 48 L87 41 M47 58 L67 68 L61 91 M46 58 L34 77 L12 75", 11.5)
    ponytail = path("M64 6 Q52 -2 40 10 Q52 16 62 14Z")
    return glyph(union(limbs, stroke("M59 34 L47 57", 17), circle(68, 14, 11.5), ponytail), colour)


def jump(count):
    """A boot with one chevron for each jump."""
    boot = path("M12 14 H44 L46 48 Q72 54 74 76 H8 Q14 46 12 14Z", 3)
    laces = stroke("M34 32 H44 M35 43 H45", 4)
    parts = [
        solid(boot, ORANGE),
        flat(laces, PAPER),
        solid(box(6, 74, 77, 86, 4), PAPER),
        solid(box(8, 9, 48, 21, 3), PAPER),
    ]
    for step in range(count):
        parts += glyph(move(stroke("M62 22 L77 8 L92 22", 10), 0, 18 * step + 4 * (3 - count)), CYAN)
    return parts


def enemy(colour="#6678AC"):
    """A helmet with a red visor."""
    helmet = mirrored(path("M50 5 C22 5 10 24 11 50 L15 76 L36 95 H50Z"))
    visor = mirrored(path("M50 43 L17 35 L21 57 L42 62 L50 57Z"))
    vents = stroke("M41 74 V84 M50 72 V86 M59 74 V84", 4)
    return [solid(helmet, colour), solid(visor, CORAL), flat(vents, INK)]


def skull():
    """A skull."""
    holes = union(mirrored(ellipse(33, 49, 11, 12)), path("M50 58 L56 71 H44Z"), stroke("M42 83 V94 M58 83 V94", 4))
    return [solid(union(ellipse(50, 43, 42, 38), box(27, 60, 73, 95, 8)), PAPER), flat(holes, INK)]


def camera():
    """A surveillance camera."""
    body = [
        solid(box(72, 32, 94, 54, 3), SLATE),
        solid(box(12, 24, 80, 60, 5), PAPER),
        solid(path("M8 18 H100 L92 30 H8Z", 2), STEEL),
        flat(circle(66, 44, 5), CORAL),
    ]
    return glyph(union(stroke("M44 54 V80 H10", 10), box(2, 64, 13, 96, 3)), STEEL) + placed(body, 52, 48, 1, 14)


def crate():
    """A wooden crate."""
    inside = box(20, 20, 80, 80)
    return [
        solid(box(6, 6, 94, 94, 4), TAN),
        solid(inside, BROWN),
        flat(stroke("M40 21 V79 M60 21 V79", 2), darker(BROWN, 0.7)),
        solid(stroke("M14 86 L86 14", 15) & inside, TAN),
    ]


def barrel():
    """A drum with a flame on it."""
    flame = path("M50 35 Q66 50 60 60 Q50 70 40 60 Q36 52 44 45 L47 50Z")
    hoops = union(*(box(15, y, 85, y + 7, 3) for y in (4, 24, 70, 89)))
    return [solid(box(19, 6, 81, 94), CORAL), solid(hoops, darker(CORAL, 0.2)), flat(flame, YELLOW)]


def gadget():
    """A hand-held tracker."""
    screen = circle(50, 52, 20)
    return [
        solid(stroke("M66 26 V3", 8), SLATE),
        solid(box(20, 22, 80, 98, 10), STEEL),
        solid(screen, GREEN),
        flat(stroke("M50 52 L61 40", 4), INK),
        flat(arc(50, 52, 11, 90, 350, 2.5), darker(GREEN, 0.6)),
        flat(circle(36, 84, 5), CORAL),
        flat(stroke("M50 84 H66", 6), NAVY),
    ]


def explosive():
    """Dynamite with a timer."""
    sticks = [solid(box(x, 16, x + 21, 96, 6), CORAL) for x in (17, 62, 39.5)]
    timer = [
        solid(box(14, 46, 86, 66, 2), SLATE),
        solid(box(32, 41, 68, 71, 4), YELLOW),
        flat(box(38, 48, 62, 62, 2), INK),
    ]
    fuse = [solid(stroke("M50 18 Q50 0 68 4", 5), PAPER), solid(star(73, 4, 13, 6), YELLOW)]
    return placed(fuse + sticks + timer, 50, 50, 1, 16)


def binder():
    """A red file."""
    cover = [
        solid(box(24, 4, 88, 86, 3), PAPER),
        solid(box(14, 12, 80, 96, 5), CORAL),
        flat(box(25, 12, 28, 96), darker(CORAL, 0.7)),
        solid(box(37, 28, 71, 50, 2), PAPER),
        flat(stroke("M43 35 H64 M43 42 H57", 3), NAVY),
    ]
    return placed(cover, 50, 50, 1, -8)


def package():
    """A taped parcel."""
    return [
        solid(path("M50 4 L93 24 V75 L50 97 L7 75 V24Z"), TAN),
        flat(path("M50 45 L93 24 V75 L50 97Z"), darker(TAN, 0.35)),
        flat(path("M50 4 L93 24 L50 45 L7 24Z"), "#F6CD96"),
        flat(path("M23 16.5 L35 11 L78 31.5 V54 L66 60 V37Z"), BLUE),
        flat(path("M15 56 L36 66 V79 L15 69Z"), PAPER),
    ]


def cone():
    """A traffic cone."""
    body = path("M42 4 H58 L80 84 H20Z", 2)
    return [solid(body, ORANGE), flat(body & box(0, 36, 100, 56), PAPER), solid(box(6, 82, 94, 95, 4), ORANGE)]


def flag():
    """A chequered flag."""
    cloth = path("M18 10 Q36 0 56 10 T94 10 V58 Q76 68 56 58 T18 58Z")
    squares = union(
        *(box(18 + 19 * x, 21 * y, 37 + 19 * x, 21 * y + 21) for x in range(4) for y in range(3) if (x + y) % 2)
    )
    return [solid(cloth, PAPER), flat(squares & cloth, SLATE), solid(stroke("M14 6 V94", 9), YELLOW)]


def parachute():
    """A parachute."""
    canopy = path("M3 48 C6 -10 94 -10 97 48 Q82 38 67 48 Q50 38 33 48 Q18 38 3 48Z")
    cords = stroke("M7 46 L50 86 L93 46 M33 46 L50 86 L67 46", 3.5)
    stripe = ellipse(50, 48, 17, 45) & canopy
    return [flat(cords, PAPER), solid(canopy, CORAL), flat(stripe, PAPER), solid(box(39, 78, 61, 97, 4), YELLOW)]


def emblems():
    """This family's emblems by name."""
    streak = heap(coin(), [(24, 72, 0.46, 0), (42, 50, 0.54, 0), (68, 34, 0.64, 0)])
    power_up = glyph(circle(50, 50, 42), BLUE) + glyph(BOLT, YELLOW)
    upgrade, unlock = glyph(ARROW, GREEN), lock(is_open=True)
    speed_lines = glyph(stroke("M0 22 H18 M-4 56 H22", 6), CYAN)
    return {
        "MissionDistance": speed_lines + runner(),
        "MissionRuns": badged(flag(), replay()),
        "MissionScore": gold_star(),
        "MissionKill": badged(enemy(), crosshair(YELLOW), 0.54),
        "MissionKillType": badged(enemy(PAPER), crosshair(YELLOW), 0.54),
        "MissionCatch": badged(runner(CORAL), crosshair(YELLOW)),
        "MissionHelicopter": badged(helicopter(), burst()),
        "MissionJump": jump(1),
        "MissionDoubleJump": jump(2),
        "MissionAirTime": badged(jump(1), clock(), 0.54),
        "MissionObstacle": cone(),
        "MissionDie": skull(),
        "MissionDieBetween": badged(skull(), flag(), 0.54),
        "MissionCoins": heap(coin(), [(64, 40, 0.7, 0), (40, 58, 0.78, 0)]),
        "MissionCoinStreak": streak,
        "MissionMagnetCoins": badged(magnet(), coin()),
        "MissionPowerUp": power_up,
        "MissionPowerUpDistance": badged(runner(), power_up),
        "MissionUnlockPowerUp": badged(power_up, unlock),
        "MissionUpgradePowerUp": badged(power_up, upgrade),
        "MissionUnlockWeapon": badged(pistol(), unlock),
        "MissionUpgradeWeapon": badged(pistol(), upgrade),
        "MissionBriefcase": briefcase(),
        "MissionCamera": camera(),
        "MissionCrate": crate(),
        "MissionBarrel": barrel(),
        "MissionGadget": gadget(),
        "MissionExplosive": explosive(),
        "MissionRedBinder": binder(),
        "MissionPackage": package(),
        "MissionLevel": badged(rank(), upgrade),
        "MissionUnlockAgent": badged(agent(), unlock),
        "MissionRankAgent": badged(agent(), gold_star()),
        "Flag": flag(),
        "Enemy": enemy(),
        "AbilityStreakX3": badged(streak, label("X3")),
        "AbilityStreakX5": badged(streak, label("X5", CYAN)),
        "AbilityEnemyX2": badged(enemy(), label("X2")),
        "AbilityEnemyX4": badged(enemy(), label("X4", CYAN)),
        "AbilityTripleJump": jump(3),
        "AbilityFallSurvive": parachute(),
    }
