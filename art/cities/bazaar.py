"""The Turkish city: flat roofs, domes and minarets, market stalls, carpets and lanterns."""

import random
from functools import partial

from cities import street_props
from cities.atlas import WHITE, clad, decal, swatch
from cities.city import FULL_DEPTH, LANE_DEPTH, City
from cities.masonry import (
    CREAM,
    GOLD,
    arch,
    awning,
    band,
    beam,
    crate,
    dome,
    hip_roof,
    plate,
    rectangle,
    shop_front,
    spread,
    window,
    window_rows,
)
from kit.colours import mix, shade
from kit.mesh import Mesh, join
from kit.render import Look
from kit.shapes import block, box, lathe, prism

SAND, TERRACOTTA, TURQUOISE, ROSE, LIME = "#E6C08A", "#D0764A", "#2BB3B1", "#DE9A86", "#F2E4C8"
WOOD, IRON, LEAD = "#94623E", "#3C3038", "#7F9CB0"
CLOTHS = (TURQUOISE, "#E0913A", "#7A4A94", "#2F6CB0")
SPICES = ("#F2B52E", "#D9662E", "#7FA23C", "#A8503C")
DEPTH = 6
FOUNDATION = 4
STOREY = 2.2

pointed = partial(arch, rise=0.6, pointed=True)


def _body(width, storeys, colour, pattern="plaster"):
    height = storeys * STOREY + 0.4
    walls = clad(block((0, -FOUNDATION, 0), (width, height, DEPTH), colour), pattern, False)
    levels = [storey * STOREY + 0.55 for storey in range(1, storeys)]
    return walls + window_rows(width, levels, round(width / 1.7), (0.85, 1.4), pointed), height


def _carpet(x, top, width, height, z):
    return decal(f"cloth{random.randrange(2)}", rectangle(x, top - height, width, height), z)


def terrace_house(storeys, colour, cloth, *, width):
    """A flat-roofed shop with a room and a sunshade on its terrace."""
    body, height = _body(width, storeys, colour)
    room = clad(block((0.3, height, 1.6), (width * 0.5, height + 1.9, 5), shade(colour, 1.1)), "plaster")
    room += window(pointed(width * 0.27, height + 0.4, 0.8, 1.2), 1.55)
    sunshade = awning(width * 0.73, height + 1.9, width * 0.44, cloth, 2.4, 0.4).moved(z=3)
    poles = [beam((x, height, 0.65), (x, height + 1.5, 0.65), 0.08, WOOD) for x in (width * 0.53, width * 0.93)]
    joists = [box((0.16, 0.16, 0.4), WOOD, (x, height - 0.5, -0.1)) for x in spread(width, width)]
    rim = band(width, DEPTH, height + 0.02, LIME, 0.22)
    return join([body, room, sunshade, rim, shop_front(width, cloth), *poles, *joists])


def oriel_house(storeys, colour, timber, cloth, *, width):
    """A town house with a timber bay and a wide tiled roof."""
    body, height = _body(width, storeys, colour)
    bay_width = width * 0.55
    outline = [(0, 2.3), (-0.9, 2.9), (-0.9, height), (0, height)]
    bay = clad(prism(outline, 0, bay_width, timber, "x"), "planks")
    levels = [storey * STOREY + 0.95 for storey in range(1, storeys)]
    bay += window_rows(bay_width, levels, 3, (bay_width / 4, 1.25)).moved(z=-0.9)
    roof = hip_roof(width, DEPTH + 0.8, height, 1.5, TERRACOTTA, overhang=0.5).moved(z=-0.8)
    return join([body, bay.moved((width - bay_width) / 2), roof, shop_front(width, cloth)])


def domed_hall(domes, colour, cap, *, width):
    """An arcaded market hall or bath under a row of domes."""
    body, height = _body(width, 2, colour, "stone")
    arches = [
        plate(pointed(x, 0, 1.75, 2.45), -0.03, TERRACOTTA) + decal("shop0", pointed(x, 0, 1.35, 2.15), -0.06)
        for x in spread(width, width // 2)
    ]
    frieze = clad(block((0, height - 0.5, -0.06), (width, height, 0), WHITE), "mosaic")
    radius = min(width / domes * 0.44, 2.4)
    drum = lathe([(radius + 0.12, 0), (radius + 0.12, 0.6)], LIME, 10) + dome(radius, cap, 10).moved(y=0.6)
    caps = [drum.moved(x, height, radius + 0.3) for x in spread(width, domes)]
    return join([body, frieze, band(width, DEPTH, height + 0.15, LIME), *arches, *caps])


def gatehouse(colour, *, width):
    """A battlemented gate in a frame of tiles, hung with carpets."""
    height = 6
    walls = clad(block((0, -FOUNDATION, 0), (width, height, DEPTH), colour), "stone", False)
    portal = clad(block((width / 2 - 1.8, 0, -0.25), (width / 2 + 1.8, 5.2, 0), WHITE), "mosaic")
    opening = plate(pointed(width / 2, 0, 2.8, 4.5, steps=6), -0.28, LIME)
    opening += decal("door", pointed(width / 2, 0, 2.2, 4, steps=6), -0.31, WOOD)
    merlons = [prism(pointed(x, height, 0.65, 0.8, steps=2), 0, 0.4, LIME) for x in spread(width, width)]
    carpets = [_carpet(x, 4.8, 1.3, 2.4, -0.05) + window(pointed(x, 0.6, 0.8, 1.3)) for x in (1.1, width - 1.1)]
    return join([walls, portal, opening, *merlons, *carpets])


def minaret(height):
    """A slender tower with a gallery."""
    profile = [(0.6, 0), (0.5, 0.62), (0.9, 0.66), (0.9, 0.7), (0.42, 0.7), (0.42, 0.82), (0.55, 0.82), (0, 1)]
    colours = [LIME] * 6 + [LEAD]
    return swatch(lathe([(radius, y * height) for radius, y in profile], colours, 6), "floodlit")


def great_dome():
    """A hall of cascading domes between two minarets."""
    base = clad(block((-7, 0, 0), (7, 6, 10), LIME), "town", False) + block((-4, 6, 1.5), (4, 8, 9), LIME)
    drum = swatch(lathe([(3.9, 8), (3.9, 9)], LIME, 12), "floodlit") + dome(3.7, LEAD, 14, 0.85).moved(y=9)
    lesser = [dome(radius, LEAD, 8).moved(x, 6, z) for radius, x, z in ((2, -5, 3), (2, 5, 3), (2.3, 0, 1.4))]
    return join([base, drum.moved(z=5), *lesser, minaret(18).moved(-8.2), minaret(18).moved(8.2)])


def watchtower():
    """A round stone tower with a lit gallery and a conical cap."""
    profile = [(2.3, 0), (2.1, 10), (2.6, 10.5), (2.6, 11), (2, 11), (2, 12.6), (2.5, 12.6), (0, 17)]
    tower = swatch(lathe(profile, [SAND, LIME, LIME, LIME, SAND, LEAD, LEAD], 10), "floodlit")
    lights = [window(arch(0, y, 0.7, 1.2), -2.1).turned(y=turn) for turn in (-36, 0, 36) for y in (8.2, 11.2)]
    return join([tower, *lights])


def tiled_dome():
    """A pavilion with a turquoise dome and one minaret."""
    base = clad(block((-4, 0, 0), (4, 7.5, 8), SAND), "town", False) + lathe([(3, 7.5), (3, 9.2)], LIME, 12).moved(z=4)
    return base + dome(3.2, TURQUOISE, 12, 1.15).moved(0, 9.2, 4) + minaret(16).moved(5.2)


def far_house(width, height):
    """A block that is flat, tiled or domed."""
    colour = random.choice((SAND, LIME, ROSE, SAND, TERRACOTTA))
    walls = clad(block((0, 0, 0), (width, height, 6), colour), "town", False)
    cap = random.choice((TURQUOISE, LEAD))
    tiled = box((width + 0.5, 1.2, 6.5), TERRACOTTA, (width / 2, height + 0.6, 3), taper=(0.3, 0.2))
    room = block((0.5, height, 2), (width / 2, height + 1.4, 5), LIME)
    return walls + random.choice((tiled, tiled, room, room, Mesh(), dome(1.8, cap, 8).moved(width / 2, height, 3)))


def banner():
    """A carpet, for the quay wall."""
    return _carpet(0, 0, 0.8, 1.4, 0)


def aqueduct():
    """Two tiers of ancient arches."""
    piers = [block((x - 0.5, 0, 0), (x + 0.5, 11, 1.5), SAND) for x in range(-9, 10, 3)]
    haunches = [
        prism([(x, y - 1.6), (x + 1.5, y), (x - 1.5, y)], 0.1, 1.4, SAND) for x in range(-9, 10, 3) for y in (7, 11)
    ]
    courses = [block((-10.5, y, -0.1), (10.5, y + 0.8, 1.6), LIME) for y in (7, 11)]
    return swatch(join([*piers, *haunches, *courses]), "floodlit")


def wall_dressing(width, colour):
    """Corner stones, bands of tiles, shutters and carpets out to air."""
    quoins = [
        clad(block((x, -16, -0.06), (x + 0.26, -0.24, 0), mix(colour, LIME, 0.6)), "stone") for x in (0, width - 0.26)
    ]
    friezes = [
        clad(block((0.26, y - 0.25, -0.05), (width - 0.26, y, 0), WHITE), "mosaic", scale=0.5)
        for y in (-2.0, -6.0, -10.0)
    ]
    joists = [box((0.16, 0.16, 0.3), WOOD, (x, -0.33, -0.1)) for x in range(2, width, 2)]
    bays = spread(width, width // 2)
    carpets = [_carpet(x, -1.78 - index % 2 * 2, 1.0, 1.0, -0.18) for index, x in enumerate(bays[1::3])]
    shades = [awning(x, -2.35, 1.4, CLOTHS[index % 4], 0.6, 0.35) for index, x in enumerate(bays[::3])]
    return join([*quoins, *friezes, *joists, *carpets, *shades])


def _spice_bowl(colour):
    return lathe([(0.16, 0), (0.27, 0.16), (0.23, 0.16), (0, 0.42)], [WOOD, WOOD, colour], 7)


def ledge(width, height, variant):
    """Carpet-covered crates for the lowest platforms, market stalls for the others."""
    if height == 1:
        chest = crate(1.96, 1, 1.92, "#A8703F").moved(0.02, -1, 0.04)
        return join(
            chest.moved(x - 1) + _carpet(x, 0.01, 1.2, 0.8, -0.02) + _carpet(x, 1.9, 1.2, 1.92, -0.012).turned(x=90)
            for x in spread(width, width // 2)
        )
    cloth = CLOTHS[variant % len(CLOTHS)]
    roof = clad(block((0, -0.14, 0.1), (width, 0, LANE_DEPTH), mix(cloth, CREAM, 0.25)), "stripes")
    trim = block((0, -0.14, -0.02), (width, 0.012, 0.12), CREAM) + awning(width / 2, -0.12, width, cloth, 0.25, 0.15)
    back = clad(block((0.05, -height, 0.9), (width - 0.05, -0.14, 1.95), shade(WOOD, 0.9)), "planks")
    posts = [block((x, -height, 0.05), (x + 0.14, -0.14, 0.19), WOOD) for x in (0.02, width - 0.16)]
    counter = clad(block((0.16, -height, 0.08), (width - 0.16, 0.65 - height, 0.9), "#B9834E"), "planks")
    bowls = [
        _spice_bowl(SPICES[index % 4]).moved(x + 0.2, 0.65 - height, 0.38)
        for index, x in enumerate(spread(width - 0.4, round(width * 1.4)))
    ]
    carpets = [_carpet(x, -0.4, 1.4, height - 1.2, 0.87) for x in spread(width, width // 2)]
    return join([roof, trim, back, counter, *posts, *bowls, *carpets])


def bridge_side(width):
    """Stone arches in front, and a parapet behind."""
    spans = width // 6
    parts = [clad(block((0, 0, FULL_DEPTH), (width, 0.8, FULL_DEPTH + 0.4), SAND), "stone")]
    for x in spread(width, spans):
        curve = arch(x, -6, 4.8, 5.1, 0.42, steps=8)[2:]
        for outer, inner in zip(curve, curve[1:]):
            parts.append(
                clad(prism([inner, outer, (outer[0], -0.3), (inner[0], -0.3)], 0, FULL_DEPTH, SAND), "stone").without(
                    lambda _, normal: abs(normal.x) > 0.999 or normal.y > 0.9
                )
            )
            parts.append(beam((*outer, 0), (*inner, 0), 0.3, TERRACOTTA))
        parts += [
            clad(block((left, -6, 0), (left + 0.6, -0.3, FULL_DEPTH), SAND), "stone") for left in (x - 3, x + 2.4)
        ]
    return join(parts)


def _lantern(index):
    light = ("lamp", "magenta", "lamp", "cyan")[index % 4]
    glass = swatch(lathe([(0.06, -0.52), (0.17, -0.36), (0.1, -0.18)], "#FFD9A0", 6), light)
    return glass + lathe([(0.12, -0.18), (0, 0)], GOLD, 6)


def cypress():
    """A pair of cypresses."""
    tree = street_props.foliage((0.62, 2.3, 0.62), (0, 2.5, 0), "#1F5A44", "#5F9A52")
    tree += beam((0, 0, 0), (0, 0.6, 0), 0.2, WOOD)
    return tree + tree.scaled(0.72).moved(0.95, 0, -0.2)


def pottery():
    """Jars beside a carpet on a rack."""
    profile = [(0.18, 0), (0.4, 0.45), (0.41, 0.58), (0.36, 0.72), (0.15, 0.95), (0.23, 1.08)]
    jar = lathe(profile, [TERRACOTTA, TURQUOISE, TERRACOTTA, TERRACOTTA, LIME], 9, smooth=True)
    rack = [beam((x, 0, 0.3), (x, 2, 0.3), 0.08, WOOD) for x in (-1.6, -0.1)]
    rack += [beam((-1.7, 1.9, 0.3), (0, 1.9, 0.3), 0.08, WOOD), _carpet(-0.85, 1.95, 1.3, 1.7, 0.22)]
    return join([jar.moved(0.5), jar.scaled(0.65).moved(1.15, 0, -0.25), *rack])


BAZAAR = City(
    name="Bazaar",
    day=Look((0.55, -0.62, 0.56), "#F4DCB4", "#A8AECC", "#8C7478", zenith="#58B0DD", horizon="#FBE6C8", fog=(40, 180)),
    night=Look(
        (-0.4, -0.72, 0.56),
        "#8478B0",
        "#6A5A94",
        "#624460",
        zenith="#1E1238",
        horizon="#5B2F66",
        fog=(40, 180),
        night=1.0,
    ),
    signs=("KAHVE", "PAZAR"),
    window_frame="#6A4430",
    glass="#2F5470",
    edge="#FAF0DA",
    paving="#C4AE94",
    quay="#C89E74",
    water="#38CCD0",
    iron=IRON,
    roof_top="#C89470",
    walls=(SAND, TERRACOTTA, ROSE),
    wall_pattern="plaster",
    arch=(0.5, True),
    wall_dressing=wall_dressing,
    ledge=ledge,
    bridge_side=bridge_side,
    far_house=far_house,
    banner=banner,
    creeper="#F06AA8",
    facades=(
        partial(terrace_house, 2, SAND, TURQUOISE),
        partial(oriel_house, 3, LIME, "#3F9A9C", CLOTHS[1]),
        partial(domed_hall, 2, SAND, LEAD),
        partial(oriel_house, 2, ROSE, WOOD, CLOTHS[3]),
        partial(domed_hall, 1, LIME, TURQUOISE),
        partial(gatehouse, "#D9A86E"),
        partial(terrace_house, 3, TERRACOTTA, CLOTHS[2]),
        partial(oriel_house, 3, "#EBC060", "#A8503C", TURQUOISE),
    ),
    landmarks=(great_dome, watchtower, tiled_dome, aqueduct),
    props={
        "StreetLight": partial(street_props.street_light, IRON, 6),
        "Tree": cypress,
        "Lanterns": partial(street_props.garland, WOOD, _lantern, 9),
        "Crane": partial(street_props.crane, "#3F9A9C"),
        "Tram": partial(street_props.tram, "#B8483C"),
        "Ferry": partial(street_props.ferry, "#F4EAD5", "#F0B63C"),
        "Boat": partial(street_props.boat, "#2F6CB0"),
        "Wares": pottery,
    },
)
