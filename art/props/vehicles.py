"""Cars and trucks. They face +z, stand on the origin and fit one lane. Body can bounce above the wheels."""

from functools import partial

from kit.colours import shade
from kit.mesh import join
from kit.node import Node
from kit.occlusion import occlude
from kit.shapes import block, box, cylinder, lathe, prism
from props.parts import (
    BLUE,
    DARK,
    GLASS,
    GROUND,
    INK,
    LIGHT,
    ORANGE,
    RED,
    STEEL,
    WHITE,
    YELLOW,
    glowing,
    light_beam,
    star,
)

HALF_WIDTH = 0.88


def _slab(outline, colour, half_width=HALF_WIDTH, bevel=0.0):
    """A (z, y) side view extruded across the vehicle."""
    return prism(outline, -half_width, half_width, colour, "x", bevel)


def _panes(outlines, half_width):
    panes = join(_slab(outline, GLASS, half_width + 0.012) for outline in outlines)
    return panes.painted(lambda point: "#7FB4D8" if point.y > panes.bounds()[1].y - 0.1 else GLASS)


def _ends(front, back, y):
    """Bumpers, a grille and lamps."""
    bumpers = [box((1.84, 0.2, 0.3), STEEL, (0, 0.4, z), 0.05) for z in (front - 0.06, back + 0.06)]
    lamps = box((0.34, 0.15, 0.2), "#FFF3C8", (0.72, y, front - 0.09)) + box(
        (0.3, 0.15, 0.16), RED, (0.74, y, back + 0.07)
    )
    return join([*bumpers, box((0.9, 0.18, 0.1), INK, (0, y, front - 0.03)), glowing(lamps.mirrored())])


def _vehicle(name, body, axles, radius, extras=()):
    profile = [
        (0, 0.15),
        (radius * 0.5, 0.12),
        (radius * 0.62, 0.15),
        (radius * 0.9, 0.15),
        (radius, 0.09),
        (radius, -0.12),
    ]
    tyre = lathe(profile, [STEEL, WHITE, INK, INK, INK], 10)
    arches = [
        cylinder((-0.892, radius, z), (0.892, radius, z), radius + 0.08, DARK, 10).warped(
            lambda point: (point.x, max(point.y, 0.3), point.z)
        )
        for z in axles
    ]
    wheels = [
        Node(f"Wheel{end}{side}", tyre.turned(z=-90 * sign), (sign * 0.8, radius, z))
        for end, z in zip(("Front", "Rear"), axles)
        for side, sign in (("Left", -1), ("Right", 1))
    ]
    model = Node(name, children=[Node("Body", join([body, *arches]), children=list(extras)), *wheels])
    return occlude(model, 0.4, 0.45, GROUND)


def _saloon(colour, roof):
    lower = _slab([(-2, 0.3), (2, 0.3), (2, 0.8), (1, 0.98), (-1.9, 1.0), (-2, 0.85)], colour, bevel=0.08)
    cabin = _slab([(-1.6, 0.95), (1.05, 0.95), (0.45, 1.5), (-1.15, 1.5)], roof, 0.78, 0.06)
    sides = _panes(
        [
            [(-1.36, 1.03), (-0.36, 1.03), (-0.36, 1.4), (-1.08, 1.4)],
            [(-0.26, 1.03), (0.78, 1.03), (0.38, 1.4), (-0.26, 1.4)],
        ],
        0.78,
    )
    screens = _slab([(-1.56, 1.04), (0.99, 1.04), (0.56, 1.43), (-1.24, 1.43)], GLASS, 0.66)
    handles = join(box((1.79, 0.04, 0.16), LIGHT, (0, 0.86, z)) for z in (-0.9, -0.05))
    return join([lower, cabin, sides, screens, handles, _ends(2, -2, 0.7)])


def car(name, colour, roof):
    """A saloon, four long and 1.5 high."""
    return _vehicle(name, _saloon(colour, roof), (1.25, -1.25), 0.36)


def taxi():
    """The saloon in yellow, with a chequered stripe."""
    checks = [box((1.78, 0.09, 0.16), INK, (0, 0.62 + index % 2 * 0.09, -0.64 + index * 0.16)) for index in range(9)]
    sign = glowing(box((0.2, 0.13, 0.45), "#FFF3C8", (0, 1.56, -0.3), taper=(0.7, 0.8)))
    return _vehicle("Taxi", join([_saloon(YELLOW, YELLOW), sign, *checks]), (1.25, -1.25), 0.36)


def police_car():
    """The saloon with a light bar: each side has a lit lamp and a flare that turns about y."""
    livery = box((1.78, 0.3, 1.55), BLUE, (0, 0.64, 0)) + _slab(star(0.14, 0.06), YELLOW, 0.9).moved(y=0.64)
    bar = box((1.2, 0.06, 0.34), DARK, (0, 1.52, -0.3))
    lights = []
    for side, x, colour in (("Left", -0.32, "#FF4F6A"), ("Right", 0.32, "#4F9AFF")):
        bar += box((0.46, 0.14, 0.28), shade(colour, 0.5), (x, 1.61, -0.3), 0.03)
        flare = light_beam(2, 0.08, 0.55, colour, 0.45).mirrored("z")
        lights += [
            Node(f"{side}Light", glowing(box((0.5, 0.18, 0.32), colour, bevel=0.03)), (x, 1.61, -0.3)),
            Node(f"{side}Flare", flare, (x, 1.63, -0.3)),
        ]
    return _vehicle("PoliceCar", join([_saloon(WHITE, DARK), livery, bar]), (1.25, -1.25), 0.36, lights)


def _swoosh(z, y, colour, half_width):
    return join(
        _slab(
            [(z + step, y), (z + step + width, y), (z + step + width + 0.4, y + 0.7), (z + step + 0.4, y + 0.7)],
            colour,
            half_width + 0.012,
        )
        for step, width in ((0, 0.14), (0.26, 0.26), (0.64, 0.8))
    )


def van():
    """A delivery van, 4.6 long and two high."""
    body = _slab([(-2.3, 0.3), (2.3, 0.3), (2.3, 0.95), (1.85, 1.2), (1.3, 2), (-2.3, 2)], WHITE, bevel=0.09)
    glass = _panes([[(0.55, 1.22), (1.62, 1.22), (1.22, 1.8), (0.55, 1.8)]], HALF_WIDTH)
    glass += _slab([(1.5, 1.28), (1.82, 1.28), (1.42, 1.86), (1.2, 1.86)], GLASS, 0.74)
    skirt = box((1.775, 0.3, 4.4), "#2BB3B1", (0, 0.55, 0))
    return _vehicle(
        "Van",
        join([body, glass, skirt, _swoosh(-1.9, 1.0, "#2BB3B1", HALF_WIDTH), _ends(2.3, -2.3, 0.8)]),
        (1.45, -1.4),
        0.38,
    )


def truck(name, cab_colour, load_colour, mark):
    """A box truck, seven long: its cab is two high and its box three."""
    cab = _slab([(1.7, 0.35), (3.5, 0.35), (3.5, 1.2), (3.2, 2), (1.7, 2)], cab_colour, bevel=0.09)
    glass = _panes([[(2.3, 1.25), (3.3, 1.25), (3.08, 1.82), (2.3, 1.82)]], HALF_WIDTH)
    glass += _slab([(3.2, 1.28), (3.49, 1.28), (3.27, 1.87), (3.1, 1.87)], GLASS, 0.74)
    load = block((-0.95, 1.05, -3.5), (0.95, 2.9, 1.55), load_colour) + _swoosh(-1.9, 1.6, mark, 0.95)
    frame = [block((-0.98, y, -3.53), (0.98, y + 0.14, 1.58), LIGHT) for y in (0.98, 2.86)]
    frame += [block((-0.97, 1.1, z), (0.97, 2.88, z + 0.12), LIGHT) for z in (-3.52, 1.45)]
    chassis = block((-0.7, 0.45, -3.45), (0.7, 1.0, 1.8), DARK)
    tanks = cylinder((0.68, 0.62, -0.4), (0.68, 0.62, 1), 0.26, STEEL, 8).mirrored()
    return _vehicle(name, join([cab, glass, load, chassis, tanks, *frame, _ends(3.5, -3.5, 0.8)]), (2.5, -2.1), 0.46)


MODELS = {
    "CarBlue": partial(car, "CarBlue", BLUE, WHITE),
    "CarGreen": partial(car, "CarGreen", "#3E9C86", "#3E9C86"),
    "Taxi": taxi,
    "PoliceCar": police_car,
    "Van": van,
    "TruckOrange": partial(truck, "TruckOrange", ORANGE, WHITE, ORANGE),
    "TruckBlue": partial(truck, "TruckBlue", WHITE, "#2F5C9C", YELLOW),
}
