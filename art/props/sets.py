"""The sets behind the menus: the headquarters, a penthouse over the harbour, and the stand she poses on."""

import random

from kit.colours import faded, mix, shade
from kit.mesh import join
from kit.node import Node
from kit.occlusion import occluded
from kit.shapes import block, box, cylinder, lathe, polygon, prism, sphere, torus, tube
from props.parts import CYAN, DARK, INK, STEEL, WHITE, YELLOW, around, glowing, halo

WALL, PANEL, FLOOR = "#34447A", "#5468A8", "#2A3660"
LEFT, RIGHT, BACK = -14, 10, 6
SILL, LINTEL = 0.55, 3.55
WAYPOINTS = {
    "Selected": (0, 0, 0),
    "SelectLeft": (-1.3, 0, 1.9),
    "SelectRight": (1.65, 0, 1.9),
    "OffScreenLeft": (-9, 0, 2.6),
    "OffScreenRight": (6, 0, 2.6),
}


def _ring(radius, width, y, colour, sides=40):
    return lathe([(radius + width, y), (radius, y + 0.001)], colour, sides, caps=False)


def _floor():
    """Large tiles that grow lighter towards the window, as if they mirrored it."""

    def tone(point):
        return mix(shade(FLOOR, 0.45), "#5A62A0", (point.z + 2) / 9 - abs(point.x) / 30)

    tiles = [
        polygon(
            [(x + dx, 0, z + dz) for dx, dz in ((0.012, 0.012), (1.488, 0.012), (1.488, 1.488), (0.012, 1.488))], FLOOR
        )
        for x in (LEFT + 1.5 * column for column in range(16))
        for z in (-4.5 + 1.5 * row for row in range(7))
    ]
    return join(tiles).painted(tone) + block((LEFT, -0.2, -4.5), (RIGHT, -0.01, BACK), INK)


def _dais(radius, colour):
    """A disc let into the floor, so that she can walk on and off."""
    plate = lathe([(radius + 0.12, 0), (radius + 0.08, 0.012), (radius, 0.012), (0, 0.013)], [STEEL, INK, PANEL], 40)
    ticks = around(box((0.1, 0.004, 0.035), colour, (0, 0.004, radius + 0.22)), 24)
    return plate + glowing(_ring(radius, 0.04, 0.016, colour) + ticks) + halo(radius * 2.1, colour, 0.2).moved(y=0.02)


def _slanted(x, width, bottom, top, near, far, colour):
    lean = 0.22
    return prism(
        [
            (x + bottom * lean, bottom),
            (x + width + bottom * lean, bottom),
            (x + width + top * lean, top),
            (x + top * lean, top),
        ],
        near,
        far,
        colour,
    )


def _window_wall():
    parts = [
        block((LEFT, 0, BACK - 0.5), (RIGHT, SILL, BACK + 0.3), WALL),
        block((LEFT, SILL, BACK - 0.6), (RIGHT, SILL + 0.07, BACK + 0.3), PANEL),
        block((LEFT, LINTEL, BACK - 0.7), (RIGHT, 7, BACK + 0.3), shade(WALL, 0.6)),
        glowing(block((LEFT, 0.08, BACK - 0.52), (RIGHT, 0.11, BACK), CYAN)),
        glowing(block((LEFT, LINTEL - 0.04, BACK - 0.72), (RIGHT, LINTEL, BACK - 0.6), "#FFD9A0")),
    ]
    for x in (-13.2, -9.4, -5.6, -2.1, 3.1, 6.9):
        parts.append(_slanted(x, 0.42, 0, LINTEL, BACK - 0.8, BACK, WALL))
        parts.append(glowing(_slanted(x + 0.18, 0.05, 0.3, LINTEL - 0.25, BACK - 0.81, BACK - 0.7, CYAN)))
    return join(parts)


def _view():
    corners = [(-19, -1.6, 9), (13, -1.6, 9), (13, 6.4, 9), (-19, 6.4, 9)]
    return polygon(corners, "#FFFFFF", [(0, 0), (1, 0), (1, 1), (0, 1)]).made_of("HeadquartersView")


def _screen(width, height):
    """A monitor with a chart and lines of text, centred on the origin."""
    glass = box((width - 0.06, height - 0.06, 0.01), "#0F3A5C", (0, 0, -0.03))
    left, bottom = 0.08 - width / 2, 0.08 - height / 2
    marks = [
        block(
            (left + step * width * 0.07, bottom, -0.045),
            (left + (step + 0.65) * width * 0.07, bottom + random.uniform(0.15, 0.7) * height, -0.04),
            YELLOW if step == 3 else CYAN,
        )
        for step in range(5)
    ]
    marks += [
        block(
            (0.02, bottom + step * height * 0.16, -0.045),
            (random.uniform(0.2, 0.42) * width, bottom + (step + 0.3) * height * 0.16, -0.04),
            "#8FD8F0",
        )
        for step in range(5)
    ]
    return box((width, height, 0.05), INK) + glowing(join([glass, *marks]))


def _console():
    """A desk with three monitors and a chair."""
    desk = prism(
        [(-0.45, 0.72), (-0.45, 0.8), (0.4, 0.86), (0.4, 0), (0.05, 0), (0.05, 0.6)], -1.3, 1.3, PANEL, "x", 0.02
    )
    strip = glowing(block((-1.25, 0.74, -0.46), (1.25, 0.765, -0.4), YELLOW))
    screens = [
        _screen(0.82, 0.52).turned(y=x * 22).moved(x * 0.86, 1.25, 0.25 - abs(x) * 0.15)
        + box((0.06, 0.3, 0.04), INK, (x * 0.86, 0.95, 0.3 - abs(x) * 0.15))
        for x in (-1, 0, 1)
    ]
    seat = box((0.52, 0.1, 0.5), DARK, (0, 0.48, 0), 0.04) + box(
        (0.5, 0.62, 0.09), "#C8862E", (0, 0.86, -0.26), 0.04, (0.8, 1)
    )
    chair = seat + lathe([(0.28, 0), (0.04, 0.08), (0.04, 0.45)], STEEL, 8)
    return join([desk, strip, *screens, chair.turned(y=35).moved(-0.5, 0, -0.9)])


def _globe_table():
    """A table that projects a globe; returns the table and the globe."""
    table = lathe([(0.55, 0), (0.3, 0.15), (0.3, 0.55), (0.8, 0.72), (0.8, 0.8), (0.6, 0.82)], PANEL, 16)
    cone = lathe([(0.55, 0.83), (0.75, 1.7)], CYAN, 16, caps=False)
    cone = cone.painted(lambda point: faded(CYAN, 0.2 if point.y < 1 else 0)).made_of("Beam")
    lines = [torus(0.55, 0.008, CYAN, 24, 3).turned(x=90, y=turn) for turn in range(0, 180, 45)]
    lines += [torus((0.55**2 - y * y) ** 0.5, 0.008, CYAN, 24, 3).moved(y=y) for y in (-0.32, 0, 0.32)]
    pins = [sphere(0.04, YELLOW, (0, 0, -0.55), 5, 3).turned(x=x, y=y) for x, y in ((30, 20), (10, -35), (-20, 140))]
    globe = glowing(join(lines + pins)) + sphere(0.54, faded(CYAN, 0.1), sides=16, bands=8).made_of("Beam")
    return table + glowing(_ring(0.56, 0.05, 0.825, CYAN, 16)) + cone, globe


def _palm():
    pot = lathe([(0.2, 0), (0.3, 0.6), (0.26, 0.6)], "#D8DCE4", 8)

    def fronds(reach, height, count, colour):
        return around(
            tube(
                [(0, 0.55, 0), (0, height * 0.8, reach * 0.35), (0, height, reach * 0.7), (0, height * 0.92, reach)],
                [0.015, 0.05, 0.1, 0],
                colour,
                3,
            ),
            count,
        )

    return pot + fronds(0.75, 1.3, 6, "#2F7A5C") + fronds(0.45, 1.8, 5, "#48A070")


def headquarters():
    """The room, with markers for the five places of the carousel."""
    table, globe = _globe_table()
    table_x, table_z = -3.7, 3.6
    furniture = [
        _console().moved(3.9, 0, 4.6),
        _console().moved(-6.3, 0, 4.6),
        table.moved(table_x, 0, table_z),
        _palm().moved(-9.4, 0, 4.6),
        _palm().moved(6.0, 0, 4.2),
        _palm().moved(-2.3, 0, 4.9),
    ]
    stands = [
        _dais(0.72, YELLOW),
        *(_dais(0.5, CYAN).moved(*WAYPOINTS[side]) for side in ("SelectLeft", "SelectRight")),
    ]
    room = occluded(join([_window_wall(), *furniture]), 0.8, 0.5, _floor()) + _floor() + join(stands)
    markers = [Node(f"Waypoint{name}", at=at) for name, at in WAYPOINTS.items()]
    return Node(
        "Headquarters", room, children=[Node("View", _view()), Node("Globe", globe, (table_x, 1.6, table_z)), *markers]
    )


def pose_stand():
    """A round plinth whose top is at the origin."""
    profile = [(1.15, -0.34), (1.15, -0.26), (1.0, -0.22), (0.92, -0.12), (1.0, -0.08), (1.0, -0.03), (0.95, 0), (0, 0)]
    plinth = lathe(profile, [WALL, PANEL, INK, PANEL, STEEL, WHITE, PANEL], 32)
    lights = _ring(0.8, 0.04, 0.004, YELLOW) + lathe([(0.985, -0.19), (0.96, -0.15)], CYAN, 32, caps=False)
    studs = around(cylinder((0, -0.3, 1.1), (0, -0.3, 1.16), 0.022, YELLOW, 6), 16)
    return Node("PoseStand", plinth + glowing(lights + studs))


MODELS = {"Headquarters": headquarters, "PoseStand": pose_stand}
