"""All that lies behind and below the lanes, in lengths that are laid end to end. Heights and depths are the world's."""

import random

from cities.atlas import clad, swatch
from cities.city import FACADE_WIDTHS, WATER_LEVEL
from kit.colours import mix, shade
from kit.mesh import Mesh, join
from kit.node import Node
from kit.occlusion import occluded
from kit.shapes import block, circle, polygon, prism, sphere

WIDTH = 48
COUNT = 4
BANK_LEVEL = 3.4
BANK_EDGE = 33
FACADE_LINE = 38
LANDMARK_LINE = 84
HORIZON = 170
# The depth of each row of distant houses, with their least and greatest height.
TOWN_ROWS = ((52, 3, 5), (66, 3, 6), (98, 4, 7), (120, 4, 9))
# For each backdrop: its large prop, where that stands, and the x of its boat.
TRAFFIC = (
    ("Tram", (14, BANK_LEVEL, BANK_EDGE + 3), 38),
    ("Ferry", (30, WATER_LEVEL, 27), 9),
    ("Crane", (30, BANK_LEVEL, BANK_EDGE + 2), 14),
    ("Ferry", (16, WATER_LEVEL, 29), 40),
)


def _level(y, near, far, colour):
    return polygon([(0, y, near), (WIDTH, y, near), (WIDTH, y, far), (0, y, far)], colour)


def _visible(mesh):
    """Less the faces that look down or away, which the camera never sees from so far."""
    return mesh.without(lambda _, normal: normal.z > 0.9 or normal.y < -0.9)


def _facade_row(city):
    """Every facade once, in any order."""
    x, row = 0, []
    for builder, width in random.sample(list(zip(city.facades, FACADE_WIDTHS)), len(FACADE_WIDTHS)):
        row.append(builder(width=width).moved(x, BANK_LEVEL, FACADE_LINE + random.choice((0, 0.5, 1.1))))
        x += width
    return join(row)


def _bank(city, index):
    """The far side of the water: a quay with its houses, trees and traffic."""
    wall = clad(block((0, WATER_LEVEL - 0.5, BANK_EDGE), (WIDTH, BANK_LEVEL - 0.2, BANK_EDGE + 1), city.quay), "stone")
    pavement = block((0, BANK_LEVEL - 0.2, BANK_EDGE - 0.1), (WIDTH, BANK_LEVEL, FACADE_LINE + 2), city.edge)
    props = city.props
    things = [
        props["Tree"]().scaled(0.85).moved(x + random.uniform(-3, 3), BANK_LEVEL, BANK_EDGE + 1.2) for x in (6, 24, 41)
    ]
    things += [props["StreetLight"]().scaled(0.8).moved(x, BANK_LEVEL, BANK_EDGE + 0.5) for x in (1, 17, 33)]
    name, position, boat_x = TRAFFIC[index]
    things += [props[name]().moved(*position), props["Boat"]().moved(boat_x, WATER_LEVEL, 30.5)]
    return occluded(_visible(join([wall, _facade_row(city), *things])), 2.0, 0.55, pavement) + _visible(pavement)


def _town_row(city, z, lowest, highest):
    widths = random.sample([4, 5, 5, 6, 6, 7, 7, 8], 8)
    houses = [
        city.far_house(width - 0.3, random.uniform(lowest, highest)).moved(
            sum(widths[:place]), BANK_LEVEL, z + random.uniform(0, 5)
        )
        for place, width in enumerate(widths)
    ]
    return join(houses)


def _skyline(city, index):
    """Rows of roofs that fade into the haze, with a landmark among them."""
    ground = _level(BANK_LEVEL - 0.05, FACADE_LINE, HORIZON, shade(city.paving, 0.6))
    landmark = city.landmarks[index]().moved(random.uniform(14, 30), BANK_LEVEL, LANDMARK_LINE)
    heights = [7, *(random.uniform(7, 12) for _ in range(3)), 7]
    ridge = [(WIDTH * step / 4, BANK_LEVEL + height) for step, height in enumerate(heights)]
    hills = polygon([(x, y, 145) for x, y in [(0, 0), (WIDTH, 0), *reversed(ridge)]], "#5F8F8A")
    return _visible(join([ground, landmark, hills, *(_town_row(city, *row) for row in TOWN_ROWS)]))


def backdrop(city, index):
    """One length, in three parts so that each can be culled alone."""
    parts = {
        "Water": clad(_level(WATER_LEVEL, -32, BANK_EDGE + 1, city.water), "water"),
        "Bank": _bank(city, index),
        "Skyline": _skyline(city, index),
    }
    return Node(f"Backdrop{index + 1}", children=[Node(name, swatch(mesh, "white")) for name, mesh in parts.items()])


def clouds():
    """A backdrop's width of flat-bottomed clouds, low over the horizon."""
    puffs = []
    for x, y, size in ((11, 23, 1.0), (35, 29, 0.7)):
        for offset, radius in ((-6, 2.0), (-2.6, 3.6), (2, 2.8), (5.6, 1.7)):
            puff = sphere((radius * 1.35, radius, 1), "#FFFFFF", (offset, 0, -radius / 4), 12, 8)
            puff = puff.warped(lambda point: (point.x, max(point.y, 0), point.z))
            puff = puff.without(lambda centre, normal: centre.y <= 0 or normal.z > 0)
            puffs.append(
                puff.painted(lambda point: mix("#DCE8F4", "#FFFFFF", point.y / 1.5)).scaled(size).moved(x, y, 150)
            )
    return join(puffs)


def moon():
    """A full moon, five in radius, facing the camera."""
    craters = [
        prism(circle(radius, 12, centre=centre), -0.2, -0.1, "#E6D8B4")
        for radius, centre in ((1.1, (-1.6, 1.5)), (0.7, (1.9, 0.4)), (0.9, (0.2, -2.3)), (0.4, (1.0, 2.9)))
    ]
    return sum(craters, prism(circle(5, 32), 0, 0.1, "#FFF4D6"))


def stars():
    """A backdrop's width of stars."""
    places = [(random.uniform(0, WIDTH), random.uniform(20, 60)) for _ in range(36)]
    discs = (circle(random.uniform(0.08, 0.2), 4, centre=place) for place in places)
    return sum((polygon([(x, y, 160) for x, y in disc], "#DCE0FF") for disc in discs), Mesh())
