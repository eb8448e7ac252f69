"""The German harbour city: gabled brick warehouses, copper roofs, containers and iron bridges."""

import random
from functools import partial

from cities import street_props
from cities.atlas import clad, decal, swatch
from cities.city import FULL_DEPTH, LANE_DEPTH, City
from cities.masonry import (
    CREAM,
    GOLD,
    arch,
    band,
    beam,
    crate,
    hip_roof,
    plate,
    rectangle,
    shop_front,
    spread,
    window,
    window_rows,
)
from kit.colours import mix, shade
from kit.mesh import join
from kit.render import Look
from kit.shapes import block, box, cylinder, lathe, prism, sphere, torus, tube

BRICK, DARK_BRICK, OCHRE_BRICK = "#C4684C", "#A05A4C", "#D29A62"
COPPER, SLATE, IRON, TILE = "#5FA591", "#566880", "#2C4048", "#C46A48"
CONTAINERS = ("#2F7FB8", "#E89A32", "#3E9C86", "#D8DCDD", "#5C84C8")
DEPTH = 6
FOUNDATION = 4
STOREY = 2.1


def _gable_outline(kind, width):
    """The right half of a gable, from the eaves up to the middle, as shares of the width."""
    shares = {
        "stepped": [
            (0.5, 0),
            (0.5, 0.13),
            (0.37, 0.13),
            (0.37, 0.28),
            (0.24, 0.28),
            (0.24, 0.43),
            (0.11, 0.43),
            (0.11, 0.58),
        ],
        "bell": [(0.5, 0), (0.5, 0.07), (0.36, 0.13), (0.27, 0.26), (0.24, 0.44), (0.15, 0.54), (0.05, 0.58)],
        "pointed": [(0.5, 0), (0.5, 0.05), (0.07, 0.52), (0.07, 0.62)],
    }[kind]
    right = [(width * (0.5 + x), width * y) for x, y in shares]
    return right + [(width - x, y) for x, y in reversed(right)]


def _body(width, storeys, colour, pattern, awning):
    height = storeys * STOREY + 0.3
    walls = clad(block((0, -FOUNDATION, 0), (width, height, DEPTH), colour), pattern, False)
    shape = partial(arch, rise=0.25) if pattern == "brick" else rectangle
    levels = [storey * STOREY + 0.65 for storey in range(1, storeys)]
    bands = [band(width, DEPTH, y - 0.05, CREAM, 0.14, 0.07) for y in levels]
    windows = window_rows(width, levels, round(width / 1.5), shape=shape)
    return join([walls, windows, shop_front(width, awning), *bands]), height


def gabled_house(kind, storeys, colour, roof, awning, pattern="brick", *, width):
    """A merchant's house that turns its gable to the street."""
    body, height = _body(width, storeys, colour, pattern, awning)
    outline = _gable_outline(kind, width)
    gable = clad(prism(outline, 0, 0.35, colour), pattern, False)
    trim = prism([((x - width / 2) * 1.03 + width / 2, y + 0.2) for x, y in outline], 0.06, 0.45, CREAM)
    slopes = clad(prism([(-0.1, 0), (width + 0.1, 0), (width / 2, width * 0.48)], 0.45, DEPTH, roof), "ribs")
    lofts = [window(arch(width / 2 + x, 0.3, 0.7, 1.1)) for x in (-0.55, 0.55)]
    lofts.append(decal("emblem", [(x, y) for x, y in arch(width / 2, width * 0.36, 0.6, 0.6)], -0.04))
    return body + join([gable, trim, slopes, *lofts]).moved(y=height)


def mansard_house(storeys, colour, roof, awning, pattern="plaster", *, width):
    """A town house with dormers in a steep roof."""
    body, height = _body(width, storeys, colour, pattern, awning)
    dormer = prism(arch(0, 0.2, 1.1, 1.4, pointed=True), 0, 1.2, CREAM) + window(rectangle(0, 0.3, 0.7, 0.8))
    dormers = [dormer.moved(x + 0.5, height) for x in spread(width - 1, round(width / 2.4))]
    chimney = block((1.4, height, 2.4), (2.2, height + 2.9, 3.2), DARK_BRICK)
    cover = hip_roof(width, DEPTH, height, 2.1, roof, "ribs" if roof == COPPER else "tiles", 0.15, 0.72)
    return join([body, band(width, DEPTH, height + 0.05, CREAM, 0.25, 0.25), cover, chimney, *dormers])


def _spire(radius, height):
    profile = [(1.15, 0), (0.7, 0.14), (0.42, 0.3), (0.5, 0.34), (0.2, 0.5), (0, 1)]
    return swatch(lathe([(size * radius, y * height) for size, y in profile], COPPER, 8), "floodlit")


def turret_house(storeys, colour, awning, *, width):
    """A customs house with a copper-capped turret."""
    body, height = _body(width, storeys, colour, "brick", awning)
    turret = clad(block((-1.1, height - 0.2, -0.2), (1.1, height + 2, 2), colour), "brick", False)
    turret += decal("emblem", rectangle(0, height + 0.3, 1.3, 1.3), -0.24) + _spire(1.5, 3.4).moved(0, height + 2, 0.9)
    return body + hip_roof(width, DEPTH, height, 2, SLATE, top=0.5) + turret.moved(width / 2)


def church():
    """A brick church with a tall copper spire."""
    tower = clad(block((-1.8, 0, 0), (1.8, 11, 3.6), BRICK), "brick", False, 2)
    tower += decal("emblem", rectangle(0, 8.6, 2, 2), -0.05) + window(arch(0, 4.5, 1.2, 3, pointed=True))
    nave = block((1.8, 0, 0.4), (11, 6.5, 5), DARK_BRICK) + prism(
        [(0, 6.5), (5.4, 6.5), (2.7, 9.6)], 1.8, 11.2, COPPER, "x"
    )
    lights = [window(arch(x, 2.5, 1, 3.2, pointed=True), 0.35) for x in (3.5, 5.5, 7.5, 9.5)]
    return join([tower, nave, _spire(2.3, 8).moved(0, 11, 1.8), *lights])


def radio_tower():
    """A concrete mast with a lit gallery."""
    shaft = lathe(
        [
            (1.3, 0),
            (0.7, 6),
            (0.5, 13),
            (2.2, 14),
            (2.3, 14.2),
            (2.3, 14.8),
            (0.5, 15.4),
            (1.3, 16.2),
            (0.3, 16.7),
            (0, 22),
        ],
        "#E4E6E4",
        10,
    )
    return swatch(shaft, "floodlit") + swatch(lathe([(2.35, 14.25), (2.35, 14.7)], SLATE, 10, caps=False), "cyan")


def gantry():
    """A container gantry over a few boxes."""
    blue = "#3F78B0"
    frame = [beam((x, 0, 0), (x, 11, 0), 0.6, blue) for x in (-2.5, 2.5)]
    frame += [beam((-6, 11, 0), (10, 11, 0), 0.8, TILE), beam((-2.5, 6, 0), (2.5, 6, 0), 0.5, blue)]
    frame += [
        beam((x, y, 0), (1.5, 15.5, 0), size, blue) for x, y, size in ((-5.5, 11, 0.2), (2.5, 11, 0.4), (9, 11, 0.2))
    ]
    frame += [beam((-2.5, 6, 0), (2.5, 11, 0), 0.3, blue), box((3, 1.4, 2), CREAM, (-3, 12, 0))]
    load = box((3.4, 1.4, 1.4), GOLD, (6.5, 8, 0)) + beam((6.5, 8, 0), (6.5, 11, 0), 0.12, IRON)
    return join([*frame, load, swatch(sphere(0.35, "#FFFFFF", (1.5, 15.7, 0), 4, 2), "magenta")])


def far_house(width, height):
    """A block with a pitched roof."""
    colour, roof = random.choice((BRICK, OCHRE_BRICK, CREAM, DARK_BRICK)), random.choice((COPPER, SLATE, SLATE, TILE))
    walls = clad(block((0, 0, 0), (width, height, 6), colour).without(lambda _, normal: normal.y > 0.9), "town")
    if random.random() < 0.5:
        return walls + prism([(-0.2, height), (6.2, height), (3, height + 2)], -0.1, width + 0.1, roof, "x")
    gable = [(0, height), (width, height), (width / 2, height + width * 0.42)]
    return walls + prism(gable, 0, 6, roof).painted(colour, lambda _, normal: normal.z < -0.9)


def _window_box():
    leaves = street_props.foliage((0.55, 0.18, 0.16), (0, 0.16, 0), "#2F7048", "#7CB850")
    blooms = [
        sphere(0.08, ("#FF8FB0", CREAM)[step % 2], (step * 0.19, 0.2 + step % 2 * 0.07, -0.13), 4, 2)
        for step in range(-2, 3)
    ]
    return join([box((1, 0.2, 0.24), IRON), leaves, *blooms])


def banner():
    """A pennant in the city's colours, for the quay wall."""
    cloth = plate([(-0.3, -1.5), (0, -1.3), (0.3, -1.5), (0.3, 0), (-0.3, 0)], 0, "#2F6CB0")
    waves = [
        plate([(-0.2, y), (0, y - 0.1), (0.2, y), (0.2, y + 0.1), (0, y), (-0.2, y + 0.1)], -0.01, colour)
        for y, colour in ((-0.45, GOLD), (-0.68, CREAM), (-0.91, CREAM))
    ]
    return join([cloth, *waves])


def warehouse():
    """A tall storehouse with three gables and a corner turret."""
    walls = clad(block((-7, 0, 0), (7, 10, 6), BRICK), "town", False)
    gable = prism([(-2.3, 10), (2.3, 10), (0, 13)], 0, 6, COPPER).painted(BRICK, lambda _, normal: normal.z < -0.9)
    turret = lathe([(1.3, 0), (1.3, 12.5)], DARK_BRICK, 8) + _spire(1.4, 5).moved(y=12.5)
    return join([walls, turret.moved(7.5), *(gable.moved(x) for x in (-4.6, 0, 4.6))])


def wall_dressing(width, colour):
    """Pilasters, a toothed cornice, string courses and a drainpipe."""
    piers = [clad(block((x, -16, -0.1), (x + 0.3, -0.24, 0), shade(colour, 0.72)), "brick") for x in (0, width - 0.3)]
    teeth = [block((x - 0.1, -0.4, -0.13), (x + 0.1, -0.24, 0), CREAM) for x in spread(width, width * 2)]
    courses = [block((0.3, y - 0.1, -0.05), (width - 0.3, y + 0.06, 0), SLATE) for y in (-2.16, -6.16, -10.16)]
    pipe = cylinder((2, -16, -0.12), (2, -0.6, -0.12), 0.07, COPPER, 5) + box(
        (0.2, 0.25, 0.2), COPPER, (2, -0.55, -0.12)
    )
    flowers = [_window_box().moved(x, -1.78, -0.26) for x in spread(width, width // 2)[1::3]]
    return join([*piers, *teeth, *courses, pipe, *flowers])


def _container(width, height, colour):
    frame = shade(colour, 0.62)
    body = clad(block((0.05, 0, 0.08), (width - 0.05, height - 0.02, LANE_DEPTH - 0.08), colour), "ribs")
    posts = [
        block((x, 0, z), (x + 0.16, height - 0.1, z + 0.16), frame) for x in (0, width - 0.16) for z in (0.02, 1.82)
    ]
    rails = [block((0, height - 0.14, z), (width, height, z + 0.18), mix(colour, CREAM, 0.75)) for z in (0, 1.82)]
    foot = block((0.16, 0, 0.03), (width - 0.16, 0.14, 0.1), frame)
    x, y = width - 0.9, height / 2
    mark = [
        plate(
            [(x + step, y - 0.3), (x + step + 0.16, y - 0.3), (x + step + 0.4, y + 0.3), (x + step + 0.24, y + 0.3)],
            0.06,
            CREAM,
        )
        for step in (-0.5, -0.24, 0.02)
    ]
    return join([body, foot, *posts, *rails, *mark])


def ledge(width, height, variant):
    """Crates for the lowest platforms, containers for the others."""
    if height == 1:
        woods = ("#B98650", "#A67444")
        return join(
            crate(1.96, 1, 1.92, woods[(index + variant) % 2]).moved(index * 2 + 0.02, -1, 0.04)
            for index in range(width // 2)
        )
    tiers = height - 1
    return join(
        _container(width, height / tiers, CONTAINERS[(variant + tier * 2) % len(CONTAINERS)]).moved(
            y=-height / tiers * (tier + 1)
        )
        for tier in range(tiers)
    )


def bridge_side(width):
    """An iron arch under the deck in front, and a bowstring truss over it behind."""
    bays = width // 2 + 2
    xs = [width * index / bays for index in range(bays + 1)]
    bows = [1 - (2 * x / width - 1) ** 2 for x in xs]
    under = [(x, -2.9 + 2.1 * bow, 0) for x, bow in zip(xs, bows)]
    over = [(x, (1 + width / 6) * bow, FULL_DEPTH + 0.3) for x, bow in zip(xs, bows)]
    parts = [block((0, -0.7, -0.12), (width, -0.3, 0.2), shade(COPPER, 0.7))]
    for curve, deck in ((under, -0.5), (over, 0.01)):
        parts.append(tube(curve, 0.2, COPPER, 4))
        parts += [beam((x, y, z), (x, deck, z), 0.12, COPPER) for x, y, z in curve[1:-1]]
        parts += [beam(start, (end[0], deck, end[2]), 0.07, COPPER) for start, end in zip(curve, curve[1:])]
    return join(parts)


def _bunting(index):
    if index % 2:
        return swatch(sphere(0.1, "#FFF0C8", (0, -0.1, 0), 5, 3), "lamp")
    return street_props.pennant((CREAM, "#2F7FB8", GOLD)[index // 2 % 3])


def cargo():
    """Crates, a cask and a life ring."""
    cask = lathe(
        [(0.34, 0), (0.42, 0.3), (0.43, 0.38), (0.43, 0.62), (0.42, 0.7), (0.34, 1)],
        ["#8A5C3A", IRON, "#8A5C3A", IRON, "#8A5C3A"],
        10,
    )
    ring = torus(0.28, 0.09, "#F08A3C", 10, 5).turned(x=75).moved(-0.9, 0.38, -0.65)
    return (
        crate(1.3, 1, 1, "#B98650").moved(-1.5, 0, -0.5)
        + crate(0.8, 0.7, 0.8, "#A67444").moved(-1.2, 1, -0.4)
        + cask.moved(0.4)
        + ring
    )


HARBOUR = City(
    name="Harbour",
    day=Look((0.5, -0.68, 0.54), "#F0E0C4", "#A6B6D4", "#7C7888", zenith="#6DB7E8", horizon="#D4E8F2", fog=(34, 175)),
    night=Look(
        (-0.4, -0.72, 0.56),
        "#7C88B8",
        "#626C9E",
        "#54486A",
        zenith="#101A3A",
        horizon="#35407A",
        fog=(34, 175),
        night=1.0,
    ),
    signs=("HAFEN", "KINO"),
    window_frame="#F4EAD5",
    glass="#35587C",
    edge="#F1E8D4",
    paving="#A2A6AE",
    quay="#8890A2",
    water="#48B0CC",
    iron=IRON,
    roof_top="#8494AA",
    walls=(BRICK, OCHRE_BRICK, DARK_BRICK),
    wall_pattern="brick",
    arch=(0.3, False),
    wall_dressing=wall_dressing,
    ledge=ledge,
    bridge_side=bridge_side,
    far_house=far_house,
    banner=banner,
    creeper="#8CBF55",
    facades=(
        partial(gabled_house, "stepped", 2, BRICK, COPPER, "#2F7FB8"),
        partial(gabled_house, "bell", 3, "#EBC470", TILE, "#3E7C66", "plaster"),
        partial(mansard_house, 2, "#E9DFCC", COPPER, "#B8506A"),
        partial(gabled_house, "pointed", 2, DARK_BRICK, SLATE, "#E89A32"),
        partial(gabled_house, "bell", 2, "#86AEC4", TILE, "#34486E", "plaster"),
        partial(turret_house, 2, BRICK, "#3E7C66"),
        partial(gabled_house, "stepped", 3, OCHRE_BRICK, SLATE, "#34486E"),
        partial(mansard_house, 3, BRICK, SLATE, "#E89A32", "brick"),
    ),
    landmarks=(church, gantry, radio_tower, warehouse),
    props={
        "StreetLight": partial(street_props.street_light, IRON, 4),
        "Tree": partial(street_props.leafy_tree, "#2F7048", "#94C45A"),
        "Lanterns": partial(street_props.garland, IRON, _bunting, 15),
        "Crane": partial(street_props.crane, "#E8A93A"),
        "Tram": partial(street_props.tram, "#F0B63C"),
        "Ferry": partial(street_props.ferry, "#2C4A78", "#E89A32"),
        "Boat": partial(street_props.boat, "#3E9C86"),
        "Wares": cargo,
    },
)
