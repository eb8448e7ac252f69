"""Things that fly. All face +z and have their origin in their middle, the pigeon at its feet."""

from kit.colours import faded
from kit.mesh import join
from kit.node import Node, part
from kit.shapes import box, circle, cylinder, lathe, loft, prism, sphere, torus, tube
from props.parts import (
    CYAN,
    DARK,
    INK,
    LIGHT,
    ORANGE,
    RED,
    STEEL,
    WHITE,
    YELLOW,
    around,
    gleaming,
    glowing,
    halo,
    light_beam,
    propeller,
    solid,
)

NAVY = "#2B4278"


def _fuselage():
    # Each station is z, the height of its middle, and its half width and half height.
    stations = (
        (2.35, -0.28, 0.12, 0.1),
        (2.1, -0.22, 0.45, 0.34),
        (1.55, -0.06, 0.72, 0.62),
        (0.8, 0.05, 0.84, 0.8),
        (0.55, 0.05, 0.85, 0.81),
        (-0.6, 0.08, 0.82, 0.8),
        (-1.3, 0.25, 0.52, 0.52),
        (-1.9, 0.42, 0.24, 0.26),
        (-3.9, 0.58, 0.1, 0.13),
    )
    body = loft(
        [[(x, y, z) for x, y in circle(across, 14, up, (0, middle))] for z, middle, across, up in stations],
        NAVY,
        smooth=True,
    )
    body = body.painted(WHITE, lambda centre, normal: normal.y < -0.3 and centre.z > -1.9)
    body = body.painted(YELLOW, lambda centre, normal: -0.3 <= normal.y < -0.1 and centre.z > -1.3)
    return body.painted(
        lambda point: "#A8E4F8" if point.y > 0.45 else "#3C86C0",
        lambda centre, normal: 0.8 < centre.z < 2.1 and normal.y > 0.1,
    )


def helicopter():
    """The agency's helicopter, with a rope of unit length and its hook, both along +z."""
    engine = box((0.9, 0.5, 1.9), NAVY, (0, 0.98, -0.35), 0.14, (0.7, 0.8))
    engine += cylinder((0, 1.2, 0), (0, 1.55, 0), 0.09, STEEL, 6)
    fin = prism(
        [(-3.45, 0.55), (-4.05, 1.55), (-4.4, 1.55), (-4.05, 0.5), (-4.25, 0), (-4.0, 0)], -0.05, 0.05, YELLOW, "x"
    )
    side = join(
        [
            tube([(0.85, -1.15, -1), (0.85, -1.15, 1.3), (0.85, -0.95, 1.7)], 0.055, DARK),
            *(tube([(0.45, -0.6, z), (0.78, -0.8, z), (0.85, -1.15, z)], 0.045, STEEL, 4) for z in (-0.5, 0.85)),
            box((0.1, 0.78, 0.95), INK, (0.8, 0.2, -0.02), 0.04),
            cylinder((0.38, 0.95, -0.6), (0.42, 1.0, -1.5), 0.17, STEEL, 8),
            prism([(0, -2.9), (0.8, -3.15), (0.8, -3.4), (0, -3.35)], 0.5, 0.55, WHITE, "y"),
        ]
    ).mirrored()
    lamps = glowing(sphere(0.13, "#FFF3C8", (0, -0.52, 1.95), 6, 4) + sphere(0.08, CYAN, (0, 1.6, -4.25), 6, 4))
    blade = box((2.7, 0.04, 0.26), DARK, (1.45, 0, 0)) + box((0.4, 0.04, 0.26), YELLOW, (3.0, 0, 0))
    top = around(blade.turned(x=8), 4) + lathe([(0.24, -0.07), (0.24, 0.05), (0, 0.18)], LIGHT, 8)
    top += halo(3.2, WHITE).painted(faded(WHITE, 0.06))
    tail = Node("RotorTail", propeller(0.62, WHITE, 3).turned(x=90))
    model = solid(
        "Helicopter",
        join([_fuselage(), engine, fin, side, lamps]),
        [
            Node("RotorTop", top, (0, 1.55, 0)),
            Node("TailMount", None, (0.16, 0.75, -3.95), (0, 90, 0), [tail]),
            Node("RopeConnectPoint", at=(0, -0.72, 0)),
        ],
    )
    hook = cylinder((0, 0, -0.1), (0, 0, 0.08), 0.07, YELLOW, 6) + torus(0.13, 0.03, LIGHT, 10, 4).moved(z=0.2)
    model.children += [
        Node("Rope", cylinder((0, 0, 0), (0, 0, 1), 0.03, "#E8D8B0", 5), (0, -0.72, 0), (90, 0, 0)),
        Node("Hook", hook, (0, -1.72, 0), (90, 0, 0)),
    ]
    return model


def _quadcopter(name, size, shell, guard, eye):
    body = lathe([(0, -0.3), (0.24, -0.22), (0.36, -0.04), (0.36, 0.04), (0.24, 0.2), (0, 0.25)], shell, 8)
    belt = glowing(lathe([(0.37, -0.04), (0.37, 0.03)], eye, 8, caps=False))
    lens = cylinder((0, -0.06, 0.2), (0, -0.06, 0.42), 0.15, INK, 8) + glowing(
        sphere(0.11, eye, (0, -0.06, 0.42), 8, 4)
    )
    duct = lathe([(0.25, 0.08), (0.29, 0.13), (0.27, 0.22), (0.24, 0.12)], guard, 10, caps=False).moved(z=0.62)
    duct = gleaming(duct)
    arm = tube([(0, 0, 0.3), (0, 0.02, 0.62), (0, 0.17, 0.62)], 0.045, DARK, 4)
    claw = tube([(0, -0.18, 0.2), (0, -0.3, 0.36), (0, -0.5, 0.3)], [0.04, 0.035, 0], STEEL, 4)
    mesh = join([body, belt, lens, around(duct + arm + claw, 4).turned(y=45)]).scaled(size)
    places = [(x * 0.438 * size, 0.19 * size, z * 0.438 * size) for x in (-1, 1) for z in (-1, 1)]
    blades = [Node(f"Propeller{index + 1}", propeller(0.22 * size, LIGHT), at) for index, at in enumerate(places)]
    return Node(name, children=[solid("Body", mesh, blades)])


def drone():
    """The enemy's drone."""
    return _quadcopter("Drone", 1.0, DARK, RED, "#FF4A40")


def shield_drone():
    """Her own drone, with a beam of unit length along +z."""
    model = _quadcopter("ShieldDrone", 0.55, WHITE, "#2FA8D8", CYAN)
    beam = light_beam(1, 0.06, 1.0, CYAN).painted(lambda point: faded(CYAN, 0.4 - 0.34 * point.z))
    model.children.append(Node("Beam", beam, turn=(90, 0, 0)))
    return model


def missile():
    """A missile, 1.7 long, with its flame."""
    profile = [
        (0.13, -0.8),
        (0.1, -0.68),
        (0.18, -0.6),
        (0.18, 0.1),
        (0.18, 0.24),
        (0.18, 0.4),
        (0.13, 0.68),
        (0, 0.92),
    ]
    body = lathe(profile, [DARK, DARK, WHITE, DARK, WHITE, RED, RED], 10, smooth=True)
    fin = prism([(0.16, -0.6), (0.46, -0.8), (0.46, -0.52), (0.16, -0.15)], -0.02, 0.02, RED)
    flame = lathe([(0, -1.55), (0.14, -1.0), (0.09, -0.8)], ORANGE, 6)
    flame = glowing(flame.painted(lambda point: "#FFF3B0" if point.y > -0.9 else ORANGE))
    return solid(
        "Missile",
        gleaming((body + around(fin, 4)).turned(x=90)),
        [Node("Flame", flame.turned(x=90)), Node("Exhaust", at=(0, 0, -0.85))],
    )


def pigeon():
    """A pigeon whose wings are modelled spread, and turn at the shoulders."""
    grey, slate = "#A9B2C4", "#69748E"
    path = [(0, 0.15, -0.2), (0, 0.17, -0.08), (0, 0.2, 0.05), (0, 0.28, 0.12), (0, 0.35, 0.13)]
    body = tube(path, [0.03, 0.095, 0.11, 0.065, 0.045], [grey, grey, "#5C9C94", slate], 6, smooth=True)
    head = sphere(0.058, slate, (0, 0.37, 0.145), 6, 4) + cylinder(
        (0, 0.365, 0.19), (0, 0.35, 0.26), 0.018, ORANGE, 4, 0
    )
    tail = prism([(-0.03, -0.15), (0.03, -0.15), (0.07, -0.34), (-0.07, -0.34)], 0.14, 0.16, slate, "y")
    legs = cylinder((0.04, 0, 0.02), (0.04, 0.12, 0), 0.012, ORANGE, 3).mirrored()
    wing = prism([(0.07, 0.08), (0.22, 0.1), (0.22, -0.08), (0.07, -0.08)], 0.24, 0.255, LIGHT, "y")
    wing += prism([(0.22, 0.1), (0.42, -0.06), (0.22, -0.08)], 0.24, 0.255, slate, "y")
    wings = [part("WingRight", wing, (0.08, 0.25, 0.04)), part("WingLeft", wing.scaled(-1, 1, 1), (-0.08, 0.25, 0.04))]
    return Node("Pigeon", join([body, head, tail, legs]), children=wings)


MODELS = {"Helicopter": helicopter, "Drone": drone, "ShieldDrone": shield_drone, "Missile": missile, "Pigeon": pigeon}
