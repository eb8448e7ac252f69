"""Emblems for currencies, weapons, power-ups, boosts and features."""

from interface.drawing import (
    BLUE, BROWN, CORAL, CYAN, GREEN, INK, NAVY, ORANGE, PAPER, PINK, SLATE, STEEL, TAN, VIOLET, WHITE, YELLOW, darker,
    lighter,
)
from interface.emblem import badged, flat, placed, solid
from interface.shapes import (
    box, circle, ellipse, lean, lettering, mirrored, move, path, regular, ring, star, stroke, turn, union,
)
from interface.symbols import (
    ARROW, BOLT, HEART, PLUS, SHIELD, agent, calendar, clock, crosshair, disc, glyph, gold_star, shop, struck, video,
)


def label(text, colour=PAPER):
    """A short word in italics."""
    return glyph(lean(lettering(text, 50, 50, 74)), colour)


def sparkle(x, y, radius):
    """A glint."""
    return [flat(star(x, y, radius, 4, 0.28), WHITE)]


def coin():
    """A gold coin stamped with a star."""
    stamp = star(49, 50, 27, 5, 0.5, 1.5)
    return [
        solid(circle(50, 50, 47), YELLOW),
        flat(circle(49, 48.5, 34), darker(YELLOW, 0.42)),
        flat(circle(49, 48.5, 34) & circle(50, 52, 34), "#F5A218"),
        flat(move(stamp, 1, 3), darker(YELLOW, 0.5)),
        flat(stamp, lighter(YELLOW, 0.6)),
    ]


def coin_stack(x, y, count):
    """Coins lying on each other, from the bottom up."""
    parts = []
    for top in range(y, y - 10 * count, -10):
        edge = union(ellipse(x, top, 22, 9), ellipse(x, top + 8, 22, 9)).convex_hull
        parts += [solid(edge, "#F5A218"), flat(ellipse(x, top, 22, 9), lighter(YELLOW, 0.3))]
    return parts + [flat(ellipse(x, y - 10 * (count - 1), 14, 5), "#F5A218")]


def gem():
    """A cut gem."""
    return [
        solid(path("M24 12 H76 L98 39 L50 94 L2 39Z"), CYAN),
        flat(path("M24 12 L31 39 H2Z M76 12 L69 39 L50 12Z"), lighter(CYAN, 0.45)),
        flat(path("M50 12 L69 39 H31Z"), lighter(CYAN, 0.78)),
        flat(path("M69 39 H98 L50 94Z"), darker(CYAN, 0.45)),
        flat(path("M2 39 H31 L50 94Z"), darker(CYAN, 0.15)),
        flat(path("M31 39 H69 L50 94Z"), lighter(CYAN, 0.15)),
    ] + sparkle(29, 33, 13)


def heap(parts, spots):
    """Copies of an emblem at (x, y, scale, angle) spots."""
    return [part for spot in spots for part in placed(parts, *spot)]


def rank():
    """A rank insignia."""
    chevrons = stroke("M32 47 L50 33 L68 47 M32 69 L50 55 L68 69", 11, square=True)
    return [solid(regular(50, 50, 52, 6, 6), VIOLET), solid(chevrons, YELLOW)]


def token(colour, hair, skin, hair_shape):
    """A heroine's medal, with her likeness."""
    field = regular(50, 50, 45, 6, 4)
    face = path("M33 42 Q46 40 56 29 Q60 38 67 42 C68 79 32 79 33 42Z")
    return [
        solid(regular(50, 50, 55, 6, 6), YELLOW),
        solid(field, darker(colour, 0.3)),
        solid(hair_shape & field, hair),
        solid(ellipse(50, 94, 27, 20) & field, lighter(colour, 0.2)),
        solid(face, skin),
        flat(mirrored(path("M50 46 H33 Q34 57 42 56 Q47 55 48 50 H50Z")), INK),
    ]


def tokens():
    """The medals of the three heroines who are won with tokens."""
    crop = path("M27 58 C14 6 82 2 74 52 L60 60Z")
    long_hair = path("M22 84 C14 -4 86 -4 78 84Z")
    twin_tails = union(ellipse(50, 41, 23, 22), mirrored(path("M34 26 C10 14 12 56 19 74 Q30 54 30 38Z")))
    return {
        "TokenKolvra": token(PINK, "#FF7DBE", "#EBBFA4", crop),
        "TokenHesmer": token("#14CFC0", "#6B4028", "#CE9468", long_hair),
        "TokenYurdal": token(BLUE, "#DDE2F2", "#B47C5A", twin_tails),
    }


def briefcase(colour=STEEL):
    """An attaché case."""
    return [
        solid(stroke("M35 28 V13 H65 V28", 8), SLATE),
        solid(box(3, 25, 97, 90, 9), colour),
        flat(box(3, 50, 97, 54), INK),
        solid(mirrored(box(20, 44, 33, 62, 2)), YELLOW),
    ]


def pistol():
    """A pistol."""
    grip = path("M14 40 H42 L35 86 H6Z", 4)
    frame = union(box(12, 36, 86, 47, 2), stroke("M38 60 H52 Q59 59 59 44", 5))
    slide = union(box(8, 19, 96, 39, 3), box(12, 14, 19, 22), box(86, 14, 91, 22))
    grooves = stroke("M18 25 V33 M25 25 V33 M32 25 V33 M54 24 H66", 3)
    return [solid(frame, SLATE), solid(grip, ORANGE), solid(slide, STEEL), flat(grooves, NAVY)]


def revolver():
    """A revolver."""
    grip = path("M20 42 L36 52 Q26 62 28 84 H2 Q2 56 20 42Z", 3)
    frame = union(path("M14 18 L26 24 H60 V54 H26 L17 42 L21 32Z"), stroke("M34 54 Q36 68 46 66 Q54 64 53 52", 4.5))
    barrel = union(box(56, 24, 104, 37, 2), box(56, 34, 86, 44, 2), path("M92 25 L100 16 V25Z"))
    return [
        solid(grip, BROWN),
        solid(union(frame, barrel), STEEL),
        solid(box(32, 26, 58, 49, 4), YELLOW),
        flat(stroke("M39 33 H52 M39 41 H52", 3), darker(YELLOW, 0.7)),
    ]


def smg():
    """A submachine gun."""
    fittings = union(stroke("M20 32 H-2 V52", 6), box(80, 31, 104, 41, 2), box(72, 44, 82, 66, 3), box(30, 16, 46, 26))
    return [
        solid(fittings, SLATE),
        solid(path("M52 44 H65 V90 H52Z", 2), CYAN),
        solid(path("M26 44 H42 L36 76 H19Z", 3), SLATE),
        solid(box(16, 23, 88, 49, 5), STEEL),
        flat(stroke("M62 34 H63 M71 34 H72 M79 34 H80 M28 34 H48", 4.5), NAVY),
    ]


def rifle():
    """An assault rifle."""
    barrel = union(box(84, 39, 116, 46), box(101, 30, 106, 42), stroke("M34 36 L38 26 H60 V36", 5))
    return [
        solid(barrel, SLATE),
        solid(path("M50 50 H63 Q63 66 74 76 L63 85 Q50 72 50 50Z", 1), SLATE),
        solid(path("M28 50 H41 L35 76 H22Z", 2), SLATE),
        solid(path("M-8 37 H26 V51 L-8 64Z", 3), GREEN),
        solid(box(20, 34, 72, 54, 3), STEEL),
        solid(box(69, 35, 97, 52, 4), GREEN),
        flat(stroke("M42 42 H58", 4), NAVY),
    ]


def special_rifle():
    """A scoped rifle."""
    stock = path("M-8 44 H84 V56 H42 L34 76 H21 L25 58 L-8 70Z", 2.5)
    scope = path("M22 21 H34 L37 24 H56 L62 19 H74 V36 H62 L56 32 H37 L34 35 H22Z", 1)
    return [
        solid(union(box(60, 42, 110, 49), box(40, 30, 54, 44), box(50, 54, 63, 68)), SLATE),
        solid(stock, VIOLET),
        solid(box(26, 40, 68, 50, 2), STEEL),
        solid(box(98, 39, 120, 52, 3), STEEL),
        solid(scope, STEEL),
        flat(box(69, 20, 74, 35), CYAN),
    ]


def bullets():
    """Three cartridges."""
    tip = path("M38 40 Q38 16 50 5 Q62 16 62 40Z")
    cartridge = [solid(tip, ORANGE), solid(box(37, 38, 63, 88, 2), YELLOW), solid(box(36, 87, 64, 95, 2), YELLOW)]
    return heap(cartridge, [(20, 55, 0.88, 0), (80, 55, 0.88, 0), (50, 50, 1, 0)])


def burst():
    """An explosion."""
    return [solid(star(50, 50, 52, 9, 0.6, 1), CORAL), flat(turn(star(49, 49, 29, 7, 0.55), 20), YELLOW)]


def helicopter():
    """A helicopter."""
    body = path("M2 30 H10 L17 45 H42 Q48 34 64 34 C104 36 108 74 72 74 H56 Q44 72 38 58 L8 54Z", 1.5)
    window = path("M68 41 Q86 42 91 57 H68Z", 2)
    skids = stroke("M42 87 H86 Q93 87 95 82 M55 74 V87 M77 74 V87 M62 20 V36", 6)
    return [solid(skids, STEEL), solid(body, ORANGE), solid(window, CYAN), solid(stroke("M22 20 H100", 7), PAPER)]


def shield(colour=CYAN):
    """A shield."""
    field = SHIELD.buffer(-9)
    return [solid(SHIELD, PAPER), solid(field, colour), flat(field & box(50, 0, 100, 100), darker(colour, 0.25))]


def magnet():
    """A horseshoe magnet."""
    body = stroke("M23 10 V52 C23 90 77 90 77 52 V10", 26, square=True)
    return placed([solid(body, CORAL), solid(body & box(0, 0, 100, 30), PAPER)], 50, 50, 0.95, 35)


def armour():
    """A protective vest."""
    vest = mirrored(path("M50 26 Q38 24 36 5 H21 Q22 36 9 44 V88 Q30 96 50 96Z"))
    pouches = mirrored(box(18, 62, 43, 83, 3))
    return [solid(vest, BLUE), solid(pouches, STEEL), flat(star(50, 44, 13), YELLOW)]


def random_boost():
    """A die-like box with a question mark."""
    return placed([solid(box(8, 8, 92, 92, 16), VIOLET), solid(lettering("?", 49, 48, 58), PAPER)], 50, 50, 1, -9)


def licence(weapon, colour):
    """A permit that shows a weapon."""
    card = box(0, 12, 100, 90, 8)
    parts = [solid(card, PAPER), solid(card & box(0, 0, 100, 28), colour), flat(stroke("M40 20 H60", 5), INK)]
    seal = [solid(star(50, 50, 50, 12, 0.82), YELLOW), flat(ring(50, 50, 22, 9), darker(YELLOW))]
    return parts + placed(weapon, 47, 58, 0.66) + placed(seal, 88, 82, 0.32)


def emblems():
    """This family's emblems by name."""
    weapons = {
        "Pistol": (pistol(), ORANGE),
        "Revolver": (revolver(), YELLOW),
        "Smg": (smg(), CYAN),
        "Rifle": (rifle(), GREEN),
        "Special": (special_rifle(), VIOLET),
    }
    armoury = placed(pistol(), 50, 50, 1, -18)
    few_gems = [(24, 62, 0.5, -20), (76, 62, 0.5, 20), (50, 54, 0.7, 0)]
    many_gems = [(50, 20, 0.46, 0), (28, 42, 0.46, -25), (72, 42, 0.46, 25), (16, 72, 0.42, -15), (84, 72, 0.42, 15)]
    stacks = coin_stack(50, 58, 6) + coin_stack(20, 76, 4) + coin_stack(82, 76, 5)
    return {
        "Coin": coin(),
        "CoinPile": coin_stack(34, 76, 5) + placed(coin(), 68, 68, 0.56),
        "CoinPileLarge": stacks + placed(coin(), 52, 76, 0.48) + sparkle(38, 8, 10),
        "Gem": gem(),
        "Diamond": gem(),  # What texts call the gem in their markup.
        "GemPile": heap(gem(), few_gems),
        "GemPileLarge": heap(gem(), many_gems + [(50, 70, 0.62, 0)]),
        "Rank": rank(),
        "Xp": glyph(regular(50, 50, 52, 6, 6), VIOLET) + placed(label("XP"), 50, 49, 0.54),
        **tokens(),
        "Briefcase": briefcase(),
        "BriefcaseGold": briefcase(TAN),
        **{f"Weapon{name}": placed(parts, 50, 50, 1, -30) for name, (parts, _) in weapons.items()},
        "TabArmoury": armoury,
        "StatDamage": burst(),
        "StatFireRate": glyph(BOLT, YELLOW),
        "StatAmmo": bullets(),
        "StatAccuracy": crosshair(CYAN),
        "StatReload": badged(bullets(), clock(), 0.56),
        "StatBonus": badged(gold_star(), glyph(PLUS, GREEN)),
        "PowerUpHelicopter": helicopter(),
        "PowerUpShield": shield(),
        "PowerUpMagnet": magnet(),
        "PowerUpDouble": glyph(star(50, 50, 54, 10, 0.8, 2), GREEN) + placed(label("X2"), 50, 49, 0.55),
        "BoostHelicopter": badged(helicopter(), glyph(BOLT, YELLOW), 0.52),
        "BoostArmor": armour(),
        "BoostRevive": [solid(HEART, CORAL)] + placed([flat(PLUS, WHITE)], 50, 49, 0.4),
        "BoostRandom": random_boost(),
        "FeatureShop": shop(),
        "FeatureArmoury": badged(armoury, bullets(), 0.46),
        "FeatureUpgrades": badged(shield(), glyph(ARROW, GREEN), 0.56),
        "FeatureBoosts": glyph(circle(50, 50, 42), VIOLET) + glyph(BOLT, YELLOW),
        "FeatureDailyMissions": calendar(),
        **{f"FeatureLicense{name}": licence(*weapon) for name, weapon in weapons.items() if name != "Pistol"},
        "FeatureExtraRanks": badged(agent(), rank()),
        "FeatureNoAds": struck(video()),
        "AbilityFreeShield": badged(shield(), disc(PLUS, GREEN), 0.44),
        "AbilityCoinMulti": heap(coin(), [(62, 38, 0.7, 0), (38, 56, 0.76, 0)])
        + placed(glyph(ARROW, GREEN), 80, 74, 0.46),
    }
