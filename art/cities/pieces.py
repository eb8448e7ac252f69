"""The pieces she runs on. Each has its origin at the front left corner of its running surface."""

import random
from functools import partial
from math import atan2, degrees

from cities.atlas import clad, decal, swatch
from cities.city import FULL_DEPTH, LANE_DEPTH, STREET_LEVEL
from cities.masonry import arch, awning, beam, plate, railing, rectangle, spread, window
from kit.colours import mix, shade
from kit.mesh import join
from kit.shapes import block, box, cylinder, lathe, prism, torus

APRON = 0.9
BACK_PAVEMENT = 2.0
BUILDING_HEIGHT = 16
STOREY = 2
RAMP_LENGTH = 6
RAMP_RISE = 2
ROPE = "#C9B38A"


def _kerb(city, width, z, depth=0.5):
    return clad(block((0, -0.32, z - 0.1), (width, 0.012, z + depth), city.edge), "paving", scale=1.25)


def _quay_bay(city, x):
    """Four metres of quay wall: a barred arch."""
    front = -APRON
    surround = clad(prism(arch(x, -4.6, 2.9, 3.7, *city.arch, 8), front - 0.1, front, shade(city.quay, 1.5)), "stone")
    hollow = plate(arch(x, -4.6, 2.2, 3.35, *city.arch, 8), front - 0.11, city.quay)
    hollow = hollow.painted(lambda point: mix(shade(city.water, 0.3), shade(city.quay, 0.14), (point.y + 4.6) / 2.5))
    bars = [
        plate(rectangle(x + step * 0.4, -4.6, 0.07, 3.25 - abs(step) ** 2 * 0.1), front - 0.13, city.iron)
        for step in range(-2, 3)
    ]
    keystone = box((0.34, 0.55, 0.2), city.edge, (x, -1.02, front - 0.12), taper=(1.35, 1))
    return join([surround, hollow, keystone, *bars])


def _wall_lamp(city):
    glass = swatch(box((0.2, 0.34, 0.2), "#FFE9B8", (0, -0.85, -0.2), taper=(1.5, 1.5)), "lamp")
    cap = box((0.42, 0.16, 0.42), city.iron, (0, -0.6, -0.2), taper=(0.3, 0.3))
    return glass + cap + beam((0, -1.02, -0.2), (0, -1.3, 0), 0.07, city.iron)


def _creeper(city):
    """Strands of leaves and blossom, longest in the middle."""
    leaves = []
    for strand, count in enumerate((2, 4, 8, 5, 9, 4, 2)):
        for step in range(count):
            colour = random.choice(("#3C8450", "#5FA552", city.creeper, city.creeper))
            leaf = plate([(0, -0.18), (0.14, 0), (0, 0.12), (-0.14, 0)], 0, colour).turned(z=random.uniform(-50, 50))
            leaves.append(leaf.moved((strand - 3) * 0.2, 0.3 - step * 0.18, random.uniform(-0.22, -0.12)))
    return join(leaves)


def _between_arches(city, index):
    """What hangs from the kerb between one arch and the next."""
    if index % 3 == 0:
        return _wall_lamp(city)
    if index % 3 == 1:
        return city.banner().moved(z=-0.12) + beam((-0.48, 0, -0.12), (0.48, 0, -0.12), 0.06, city.iron)
    return _creeper(city)


def street(city, width):
    """A length of raised quay, with an apron and a wall in front and a railed pavement behind."""
    back = FULL_DEPTH + BACK_PAVEMENT
    wall = block((0, -STREET_LEVEL, -APRON), (width, -0.3, back), city.quay).without(lambda _, normal: normal.y > 0.9)
    road = clad(block((0, -0.3, -APRON + 0.5), (width, 0, FULL_DEPTH), city.paving), "paving")
    pavement = clad(block((0, -0.3, FULL_DEPTH), (width, 0.1, back), mix(city.paving, city.edge, 0.6)), "paving")
    bays = [_quay_bay(city, x) for x in spread(width, width // 4)]
    bays += [_between_arches(city, index).moved(x, -0.5, -APRON) for index, x in enumerate(range(4, width, 4))]
    fence = railing(width, city.iron, 0.9).moved(0, 0.1, back - 0.2)
    return join([clad(wall, "stone"), road, pavement, _kerb(city, width, -APRON), fence, *bays])


def quay_end(city):
    """Marks the edge of a pit: a warning stripe across the street and mooring piles in front. Centred on the edge."""
    stripes = [
        block((-0.14, -0.34, z - APRON), (0.14, 0.02, z + 0.9 - APRON), ("#FFC72C", "#2A3040")[index % 2])
        for index, z in enumerate(step * 0.9 for step in range(10))
    ]
    profile = [(0.2, -STREET_LEVEL), (0.2, -0.5), (0.2, -0.15), (0.12, -0.05)]
    pile = lathe(profile, ["#5C4636", city.edge, city.edge], 8) + torus(0.22, 0.05, ROPE, 8, 4).moved(y=-0.9)
    return join([*stripes, pile.moved(0, 0, -APRON - 0.3)])


def _framed_window(city, x, y):
    surround = plate(arch(x, y - 0.02, 1.16, 1.44, *city.arch, 6), -0.02, city.edge)
    sill = block((x - 0.66, y - 0.14, -0.16), (x + 0.66, y, 0), city.edge)
    return surround + sill + window(arch(x, y, 0.94, 1.3, *city.arch, 6))


def building(city, width, depth, variant):
    """A building with a flat roof to run on. Its storeys are two metres high, counted from the top."""
    colour = city.walls[variant % len(city.walls)]
    walls = block((0, -BUILDING_HEIGHT, 0), (width, -0.2, depth), colour).without(lambda _, normal: normal.y > 0.9)
    top = clad(block((0.3, -0.2, 0.3), (width - 0.3, 0, depth - 0.3), city.roof_top), "paving", scale=2)
    coping = [block((0, -0.24, z), (width, 0.012, z + 0.5), city.edge) for z in (-0.2, depth - 0.5)]
    coping += [block((x, -0.24, 0.3), (x + 0.35, 0.012, depth - 0.5), city.edge) for x in (0, width - 0.35)]
    levels = [-1.95 - STOREY * storey for storey in range(6)]
    windows = [_framed_window(city, x, y + 0.15) for y in levels for x in spread(width, width // 2)]
    side = join(window(arch(x, y + 0.15, 0.94, 1.3, *city.arch)) for y in levels[:4] for x in spread(depth, depth // 2))
    sides = side.turned(y=90).moved(z=depth) + side.turned(y=-90).moved(x=width)
    return join([clad(walls, city.wall_pattern), top, sides, city.wall_dressing(width, colour), *coping, *windows])


def stack(city, width, height):
    """A platform across all four lanes."""
    return join(city.ledge(width, height, lane + height).moved(z=lane * LANE_DEPTH) for lane in range(4))


def ramp(city, depth, rise):
    """A stone ramp whose surface starts at the origin and rises (or falls) to the right."""

    def wedge(top, bottom):
        return [(0, bottom(0)), (RAMP_LENGTH, bottom(rise)), (RAMP_LENGTH, rise + top), (0, top)]

    floor = min(rise, 0) - STREET_LEVEL - RAMP_RISE
    body = clad(prism(wedge(-0.2, lambda _: floor), 0.02, depth - 0.02, shade(city.quay, 1.25)), "stone")
    deck = clad(prism(wedge(0, lambda y: y - 0.2), 0.3, depth - 0.3, city.paving), "paving")
    edges = [prism(wedge(0.012, lambda y: y - 0.3), z, z + 0.4, city.edge) for z in (-0.1, depth - 0.3)]
    low_end = min(rise, 0)
    openings = [_framed_window(city, x, low_end - 2.2) for x in (1.4, RAMP_LENGTH - 1.4)]
    hanging = _between_arches(city, 1 if rise > 0 else 2).moved(RAMP_LENGTH / 2, rise / 2 - 0.75)
    return join([body, deck, hanging, *edges, *openings]) if depth == FULL_DEPTH else join([body, deck, *edges])


def bridge(city, width):
    """A bridge across all lanes."""
    deck = clad(block((0, -0.3, 0.3), (width, 0, FULL_DEPTH + 0.4), "#A87E58"), "planks")
    return deck + _kerb(city, width, -0.2) + city.bridge_side(width)


def _deck(city, width):
    planks = clad(block((0, -0.14, 0.1), (width, 0, LANE_DEPTH), "#C9A06A"), "planks")
    return planks + block((0, -0.22, -0.03), (width, 0.012, 0.14), city.edge)


def scaffold(city):
    """A one-lane scaffold, four wide, whose legs reach six down."""
    steel = "#8794A6"
    poles = [beam((x, -6, z), (x, 1.0 if z > 1 else -0.1, z), 0.1, steel) for x in (0.1, 3.9) for z in (0.1, 1.95)]
    braces = [beam((x, y, 0.1), (4 - x, y - 1.8, 0.1), 0.06, steel) for x in (0.1, 3.9) for y in (-0.2, -2.2, -4.2)]
    rails = [beam((0, y, z), (4, y, z), 0.08, steel) for y, z in ((-2.1, 0.1), (-4.1, 0.1), (0.95, 1.95))]
    return join([_deck(city, 4), *poles, *braces, *rails])


def crane_platform(city):
    """A one-lane pallet, four wide, that hangs from far above."""
    hook = (2, 4.2, LANE_DEPTH)
    slings = [beam((x, 0, LANE_DEPTH - 0.05), hook, 0.05, "#2A3040") for x in (0.1, 3.9)]
    girder = [
        block((index * 0.5, -0.5, 0), (index * 0.5 + 0.5, -0.2, LANE_DEPTH), ("#FFC72C", "#2A3040")[index % 2])
        for index in range(8)
    ]
    pulley = box((0.5, 0.7, 0.3), "#FFC72C", hook, 0.1) + beam(hook, (2, 24, LANE_DEPTH), 0.07, "#2A3040")
    return join([_deck(city, 4), pulley, *slings, *girder])


def umbrella(city):
    """A parasol, 2.6 across and 2.5 high, standing on the origin."""
    cloth = lathe([(1.3, 1.95), (1.3, 2.12), (0.7, 2.4), (0, 2.5)], city.edge, 12)
    cloth = cloth.painted(city.water, lambda centre, _: round(degrees(atan2(centre.z, centre.x)) / 30) % 2)
    table = lathe([(0.35, 0), (0.05, 0.1), (0.05, 0.72), (0.6, 0.76), (0.6, 0.82)], city.iron, 10)
    return cloth + table + cylinder((0, 0, 0), (0, 2.2, 0), 0.04, city.edge, 5)


def neon_sign(city, cell):
    """A lit sign on a roof stand."""
    legs = [beam((x, 0, 0.1), (x, 1.0, 0.1), 0.1, city.iron) for x in (-0.9, 0.9)]
    board = box((2.7, 1.8, 0.2), city.iron, (0, 1.7, 0.1), 0.05) + decal(cell, rectangle(0, 0.9, 2.5, 1.6), -0.01)
    return join([board, *legs])


def water_tank(city):
    """A tank on legs."""
    profile = [(0.8, 0.9), (0.8, 1.3), (0.83, 1.32), (0.8, 1.42), (0.8, 2.2), (0.92, 2.2), (0, 2.75)]
    body = city.walls[1]
    tank = lathe(profile, [body, city.iron, city.iron, body, city.iron, city.iron], 12)
    legs = [beam((x, 0, z), (x * 0.8, 0.9, z * 0.8), 0.1, city.iron) for x in (-0.65, 0.65) for z in (-0.65, 0.65)]
    return join([tank, beam((-0.65, 0, -0.65), (0.52, 0.9, -0.52), 0.06, city.iron), *legs])


def roof_clutter(city):
    """A stair head, a chimney and an aerial, four metres in all."""
    hut = clad(block((-2, 0, -0.5), (-0.3, 1.9, 0.5), city.walls[0]), city.wall_pattern)
    hut += block((-2.1, 1.9, -0.6), (-0.2, 2.05, 0.6), city.edge)
    hut += decal("door", rectangle(-1.15, 0, 0.9, 1.6), -0.52, city.iron)
    duct = box((1.0, 0.8, 0.8), "#B9C2CC", (0.6, 0.4, 0), 0.05) + decal("vent", rectangle(0.6, 0.12, 0.8, 0.56), -0.41)
    aerial = [beam((1.7, 0, 0), (1.7, 2.8, 0), 0.05, city.iron)]
    aerial += [beam((1.7 - half, y, 0), (1.7 + half, y, 0), 0.04, city.iron) for half, y in ((0.5, 2.2), (0.35, 2.55))]
    return join([hut, duct, *aerial])


def bench(city):
    """A bench beside a litter basket."""
    slats = [box((1.8, 0.07, 0.5), "#B9834E", (0, 0.45, 0)), box((1.8, 0.34, 0.06), "#B9834E", (0, 0.78, 0.26))]
    legs = [
        prism([(-0.25, 0), (0.32, 0), (0.32, 0.9), (0.2, 0.42), (-0.2, 0.42)], x, x + 0.08, city.iron, "x")
        for x in (-0.78, 0.7)
    ]
    return join([*slats, *legs, lathe([(0.18, 0), (0.25, 0.7), (0.2, 0.7)], city.iron, 8).moved(1.4)])


def builders(city):
    """The builder of every shared piece, by its name."""
    table = {f"Street{width}": partial(street, city, width) for width in (2, 4, 8, 16)}
    for index, width in enumerate((4, 6, 8, 12)):
        table[f"Roof{width}"] = partial(building, city, width, FULL_DEPTH, index)
        table[f"HalfRoof{width}"] = partial(building, city, width, FULL_DEPTH // 2, index + 1)
    for height in (1, 2, 3):
        table[f"Stack4x{height}"] = partial(stack, city, 4, height)
        for width in (2, 4, 6):
            table[f"Ledge{width}x{height}"] = partial(city.ledge, width, height, height + width // 2)
    for prefix, depth in (("", FULL_DEPTH), ("Lane", LANE_DEPTH)):
        table[f"{prefix}RampUp"] = partial(ramp, city, depth, RAMP_RISE)
        table[f"{prefix}RampDown"] = partial(ramp, city, depth, -RAMP_RISE)
    table.update({f"Bridge{width}": partial(bridge, city, width) for width in (6, 12)})
    table.update({f"Neon{index + 1}": partial(neon_sign, city, f"sign{index}") for index in range(2)})
    simple = {
        "QuayEnd": quay_end,
        "Scaffold": scaffold,
        "CranePlatform": crane_platform,
        "Umbrella": umbrella,
        "WaterTank": water_tank,
        "RoofClutter": roof_clutter,
        "Bench": bench,
    }
    table.update({name: partial(builder, city) for name, builder in simple.items()})
    table["Awning"] = partial(awning, 0, 0, 3.6, city.water)
    return table
