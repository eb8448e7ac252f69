"""Parts of buildings that both cities use. Fronts lie at z = 0 and face the camera."""

import random
from math import cos, pi, sin

from cities.atlas import clad, decal, swatch
from kit.colours import shade
from kit.mesh import join
from kit.shapes import block, box, cylinder, lathe, loft, polygon, prism

GOLD = "#F2C14E"
CREAM = "#F4EAD5"


def spread(width, count):
    """The middles of `count` equal bays."""
    return [width * (index + 0.5) / count for index in range(count)]


def rectangle(x, y, width, height):
    """An outline that stands with the middle of its base on (x, y)."""
    return [(x - width / 2, y), (x + width / 2, y), (x + width / 2, y + height), (x - width / 2, y + height)]


def arch(x, y, width, height, rise=0.5, pointed=False, steps=4):
    """The same with an arched top, which rises by a share of the width."""
    spring = y + height - rise * width
    angles = [pi * step / steps for step in range(steps + 1)]
    heights = [sin(angle) * (0.8 if pointed and step != steps // 2 else 1) for step, angle in enumerate(angles)]
    curve = [(x + cos(angle) * width / 2, spring + up * rise * width) for angle, up in zip(angles, heights)]
    return [(x - width / 2, y), (x + width / 2, y), *curve]


def plate(outline, z, colour):
    """A plain face towards the camera."""
    return polygon([(x, y, z) for x, y in outline], colour)


def window(outline, z=-0.04):
    """One of the kinds of window, by chance."""
    return decal(f"window{random.randrange(4)}", outline, z)


def window_rows(width, levels, count, size=(0.9, 1.3), shape=rectangle):
    """A row of windows on each level."""
    return join(window(shape(x, y, *size)) for y in levels for x in spread(width, count))


def band(width, depth, y, colour, height=0.2, overhang=0.12):
    """A course of stone round a building, with its top at y."""
    return block((-overhang, y - height, -overhang), (width + overhang, y, depth + overhang), colour)


def hip_roof(width, depth, y, height, colour, pattern="tiles", overhang=0.35, top=0.25):
    """A roof that slopes on all sides up to a flat of `top` times its size."""
    size = (width + 2 * overhang, height, depth + 2 * overhang)
    return clad(box(size, colour, (width / 2, y + height / 2, depth / 2), taper=(top, top * 0.6)), pattern, False)


def awning(x, y, width, colour, reach=1.0, drop=0.5):
    """A striped awning with a scalloped edge, fixed to the wall at height y."""
    count = max(3, round(width / 0.45) | 1)
    stripes = []
    for index in range(count):
        left, right = (x + width * (step / count - 0.5) for step in (index, index + 1))
        tint, low = CREAM if index % 2 else colour, y - drop
        stripes.append(polygon([(left, low, -reach), (right, low, -reach), (right, y, 0), (left, y, 0)], tint))
        scallop = [(left, low - 0.14), ((left + right) / 2, low - 0.26), (right, low - 0.14), (right, low), (left, low)]
        stripes.append(plate(scallop, -reach, tint))
    return join(stripes)


def shop_front(width, colour):
    """A ground floor with a shop under an awning and a door."""
    middle = (width - 1.6) / 2 + 0.2
    shop = decal(f"shop{random.randrange(2)}", rectangle(middle, 0.1, width - 2.6, 1.8), -0.05)
    door = decal("door", arch(width - 1.0, 0, 1.1, 1.9), -0.05, colour)
    return shop + door + awning(middle, 2.25, width - 2.2, colour)


def dome(radius, colour, sides=12, bulge=1.0):
    """A dome with a finial, floodlit at night, standing on the origin."""
    profile = [(radius * cos(step * pi / 8), radius * bulge * sin(step * pi / 8)) for step in range(4)]
    shell = lathe([*profile, (0, radius * bulge)], colour, sides, smooth=True, caps=False)
    tip = lathe([(0.03, -0.1), (0.09, 0.12), (0, 0.5)], GOLD, 4, caps=False).scaled(radius).moved(y=radius * bulge)
    return swatch(shell + tip, "floodlit")


def beam(start, end, thickness, colour):
    """A square bar without ends."""
    return cylinder(start, end, thickness * 0.7, colour, 4, caps=False)


def railing(width, colour, height=1.0, spacing=2.0):
    """Posts and two rails along x."""
    posts = [beam((x, 0, 0), (x, height, 0), 0.09, colour) for x in spread(width, max(1, round(width / spacing)))]
    return join(posts + [beam((0, y, 0), (width, y, 0), 0.06, colour) for y in (height, height * 0.55)])


def crate(width, height, depth, colour):
    """A wooden crate with a braced front, standing with its front left corner on the origin."""
    frame = shade(colour, 1.35)
    bars = [block((x, 0, -0.04), (x + 0.14, height, depth), frame) for x in (-0.01, width - 0.13)]
    bars += [block((0.13, y, -0.04), (width - 0.13, y + 0.14, 0), frame) for y in (0, height - 0.14)]
    brace = prism([(0.1, 0.1), (0.32, 0.1), (width - 0.1, height - 0.1), (width - 0.32, height - 0.1)], -0.03, 0, frame)
    return join([clad(block((0, 0, 0), (width, height - 0.01, depth), colour), "planks"), brace, *bars])


def hull(length, width, height, colours):
    """A boat's hull along x, with a colour for its waterline, its side and its rail."""

    def ring(y, size):
        outline = [(-0.5, -0.3), (-0.36, -0.5), (0.26, -0.5), (0.42, -0.3), (0.54, 0)]
        outline += [(x, -z) for x, z in outline[-2::-1]]
        return [(x * length * size, y * (1 + max(x, 0) ** 2 * 1.3), z * width * size) for x, z in outline]

    return loft([ring(-0.2, 0.86), ring(height * 0.25, 0.91), ring(height * 0.85, 0.99), ring(height, 1)], colours)
