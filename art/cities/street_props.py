"""Street furniture and vessels whose build both cities share. All stand on the origin."""

import random

from mathutils import Vector

from cities.atlas import decal, swatch
from cities.masonry import CREAM, GOLD, beam, hull, rectangle, spread
from kit.colours import mix
from kit.mesh import join
from kit.shapes import block, box, cylinder, lathe, polygon, sphere, tube

LAMP_HEIGHT = 3.7
DARK = "#2A3040"


def street_light(iron, sides):
    """A cast-iron post with a lantern on top."""
    post = lathe([(0.2, 0), (0.17, 0.6), (0.08, 0.8), (0.055, 3.3), (0.17, 3.45)], iron, 6)
    glass = swatch(lathe([(0.15, 3.45), (0.28, 3.95)], "#FFF0C8", sides, caps=False), "lamp")
    cap = lathe([(0.38, 3.95), (0.1, 4.18), (0, 4.45)], iron, sides)
    return post + glass + cap + beam((-0.35, 3.1, 0), (0.35, 3.1, 0), 0.05, iron)


def foliage(radii, at, dark, light):
    """A faceted clump of leaves, lighter on top."""

    def roughen(point):
        return point + Vector([random.uniform(-0.1, 0.1) * radius for radius in radii])

    clump = sphere(radii, dark, sides=7, bands=4, smooth=False).warped(roughen)
    return clump.painted(lambda point: mix(dark, light, point.y / radii[1] / 2 + 0.5)).moved(*at)


def leafy_tree(dark, light):
    """A street tree about four and a half high."""
    trunk = tube([(0, 0, 0), (0.08, 1.2, 0), (-0.05, 2.6, 0)], [0.22, 0.14, 0.1], "#6B4A36", 5, caps=False)
    clumps = (((1.25, 1.1, 1.2), (0, 3.4, 0)), ((0.9, 0.75, 0.9), (-0.9, 2.6, -0.2)), ((0.95, 0.8, 0.9), (0.9, 2.7, 0)))
    return join([trunk, *(foliage(radii, at, dark, light) for radii, at in clumps)])


def _sag(x, width):
    return LAMP_HEIGHT - 0.8 * (1 - (2 * x / width - 1) ** 2)


def garland(iron, ornament, count, width=8):
    """Two poles with a sagging line of `ornament(index)` between them, starting at the origin."""
    poles = [beam((x, 0, 0), (x, LAMP_HEIGHT + 0.1, 0), 0.08, iron) for x in (0, width)]
    line = tube([(x, _sag(x, width), 0) for x in (0, *spread(width, 6), width)], 0.02, DARK, 3, caps=False)
    hung = [ornament(index).moved(x, _sag(x, width)) for index, x in enumerate(spread(width, count))]
    return join([line, *poles, *hung])


def pennant(colour):
    """A small flag that hangs from the origin."""
    return polygon([(-0.2, 0, 0), (0, -0.5, 0), (0.2, 0, 0)], colour)


def _cabin(length, width, y, height, colour):
    """A deck house or a coach with a row of lit windows."""
    count = round(length / 0.95)
    panes = [
        decal("window0", rectangle(x - length / 2, y + height * 0.3, 0.7, height * 0.55), -width / 2 - 0.02)
        for x in spread(length, count)
    ]
    return join([box((length, height, width), colour, (0, y + height / 2, 0)), *panes])


def tram(colour):
    """A tram, eight long, along x."""
    body = box((8, 1.0, 2.1), colour, (0, 0.8, 0), 0.15) + _cabin(7.6, 2.0, 1.1, 1.4, CREAM)
    roof = box((8, 0.3, 2.2), "#8E99A8", (0, 2.65, 0), taper=(0.9, 0.6))
    wheels = [cylinder((x, 0.32, -0.95), (x, 0.32, 0.95), 0.32, DARK, 8) for x in (-2.8, -2, 2, 2.8)]
    collector = tube([(-0.6, 2.8, 0), (0.5, 3.3, 0), (-0.3, 3.8, 0)], 0.05, DARK, 4)
    return join([body, roof, collector, *wheels])


def ferry(side, funnel):
    """A two-decked ferry, twelve long, along x, with its waterline at the origin."""
    decks = _cabin(8, 2.6, 0.9, 1.2, CREAM).moved(-0.6) + _cabin(4.8, 2.2, 2.2, 1.1, CREAM).moved(0.2)
    roofs = box((8.8, 0.14, 3), funnel, (-0.6, 2.15, 0)) + box((5.4, 0.14, 2.6), "#FFFFFF", (0.2, 3.35, 0))
    stack = lathe([(0.5, 3.3), (0.47, 4.1), (0.45, 4.5)], [funnel, DARK], 8).moved(-0.9)
    mast = beam((1.8, 3.4, 0), (1.8, 5, 0), 0.06, CREAM) + swatch(sphere(0.13, GOLD, (1.8, 5, 0), 4, 2), "lamp")
    return join([hull(12, 3.4, 1.0, [DARK, side, CREAM]), decks, roofs, stack, mast])


def boat(side):
    """A launch, five long."""
    roof = block((-1.5, 1.4, -0.7), (0.7, 1.5, 0.7), side)
    return hull(5, 1.7, 0.6, [CREAM, side, "#C9A06A"]) + _cabin(1.9, 1.1, 0.5, 0.9, CREAM).moved(-0.4) + roof


def crane(colour):
    """A slewing dock crane, about twelve high, whose jib points to the right."""
    legs = [beam((x, 0, z), (x * 0.45, 4, z * 0.45), 0.32, colour) for x in (-1.7, 1.7) for z in (-1.4, 1.4)]
    legs += [beam((-1.25, 2, -1), (1.25, 2, -1), 0.2, colour), box((2.2, 0.4, 2), DARK, (0, 4.1, 0))]
    house = _cabin(2.8, 1.8, 4.3, 1.6, colour).moved(-0.3) + box((1.2, 1.1, 1.9), DARK, (-2.1, 4.9, 0))
    foot, head, tip, peak = Vector((1, 4.8, 0)), Vector((0.3, 5.9, 0)), Vector((6.5, 11.5, 0)), (-0.8, 8.8, 0)
    zigzag = [(head if step % 2 else foot).lerp(tip, step / 9) for step in range(9)]
    jib = [beam(foot, tip, 0.2, colour), beam(head, tip, 0.2, colour)]
    jib += [beam(start, end, 0.1, colour) for start, end in zip(zigzag, zigzag[1:])]
    stays = [
        beam((-0.2, 5.9, 0), peak, 0.2, colour),
        beam(peak, tip, 0.06, DARK),
        beam(peak, (-2.2, 5.4, 0), 0.1, DARK),
    ]
    load = beam(tip, (6.5, 7.6, 0), 0.06, DARK) + box((0.4, 0.6, 0.3), GOLD, (6.5, 7.4, 0))
    return join([*legs, house, *jib, *stays, load, swatch(sphere(0.2, "#FFFFFF", tip, 4, 2), "magenta")])
