"""The reward briefcases. Each lies flat on the origin, handle towards the camera, with a Lid hinged at the back."""

from functools import partial

from kit import render, scene
from kit.colours import mix, shade
from kit.mesh import join
from kit.node import Node, part
from kit.paths import PICTURES
from kit.shapes import bevelled, block, box, circle, lathe, prism, tube
from props.parts import DARK, GOLD, INK, LIGHT, WHITE, glowing, solid, star

SEAM = 0.13
TOP = 0.26
OPEN_ANGLE = 105
PICTURE_SIZE = (512, 512)


def _bar(left, bottom, right, top, slant=0.0):
    return [(left - slant, bottom), (right - slant, bottom), (right, top), (left, top)]


# Each kind's colour, its metal, and the outlines of its emblem.
KINDS = {
    "Pistol": (
        "#3F8FD8",
        LIGHT,
        [_bar(-0.14, 0.03, 0.17, 0.1), _bar(-0.12, -0.11, -0.04, 0.03, 0.03), _bar(-0.04, -0.02, 0.03, 0.03)],
    ),
    "Revolver": (
        "#3FAE6A",
        LIGHT,
        [
            _bar(0.01, 0.05, 0.21, 0.09),
            _bar(-0.1, 0, 0.01, 0.1),
            _bar(-0.14, -0.11, -0.07, 0, 0.05),
            _bar(-0.15, 0, -0.1, 0.06),
            _bar(0.17, 0.09, 0.2, 0.11),
        ],
    ),
    "Smg": (
        "#F08A32",
        LIGHT,
        [
            _bar(-0.16, 0.02, 0.12, 0.1),
            _bar(0.12, 0.045, 0.2, 0.075),
            _bar(-0.13, -0.07, -0.07, 0.02, 0.02),
            _bar(0, -0.13, 0.05, 0.02),
        ],
    ),
    "Assault": (
        "#D8485A",
        LIGHT,
        [
            _bar(-0.13, 0.01, 0.14, 0.07),
            _bar(0.14, 0.03, 0.25, 0.055),
            _bar(-0.24, -0.03, -0.13, 0.06, 0.01),
            _bar(-0.09, -0.07, -0.05, 0.01, 0.02),
            _bar(0, -0.1, 0.05, 0.01, -0.03),
            _bar(-0.06, 0.07, 0.04, 0.1),
        ],
    ),
    "Special": (
        "#8A52E0",
        GOLD,
        [[(-0.03, -0.15), (0.12, 0.04), (0.02, 0.04), (0.05, 0.15), (-0.11, -0.03), (-0.01, -0.03)]],
    ),
    "Heroine": ("#F5B62A", WHITE, [star(0.155, 0.066)]),
    "Daily": (
        "#22BCD4",
        GOLD,
        [
            circle(0.07, 14),
            *([(x * 0.028 + dx, y * 0.028 + dy) for x, y in circle(1, 8)] for dx, dy in circle(0.12, 8)),
        ],
    ),
}


def _shell(low, high, colour, metal):
    """Half a case between two heights, with metal corners and two straps."""
    case = bevelled(block((-0.5, low, -0.35), (0.5, high, 0.35), colour), 0.035, 2)
    corner = bevelled(block((0.39, low - 0.006, 0.24), (0.51, high + 0.006, 0.36), metal), 0.03, 2)
    strap = block((0.3, low - 0.008, -0.358), (0.35, high + 0.008, 0.358), shade(colour, 0.45), 0.012)
    return join([case, corner.mirrored().mirrored("z"), strap.mirrored()])


def briefcase(kind):
    """One briefcase, a metre wide."""
    colour, metal, emblem = KINDS[kind]
    rim = block((-0.512, SEAM - 0.02, -0.362), (0.512, SEAM + 0.008, 0.362), metal, 0.008)
    lining = block((-0.46, SEAM, -0.31), (0.46, SEAM + 0.012, 0.31), INK)
    shine = lathe([(1, 0), (0.6, 0.001), (0, 0.002)], GOLD, 4, caps=False)
    shine = shine.painted(lambda point: mix("#F0A020", "#FFFBE0", point.y / 0.0013))
    shine = glowing(shine.scaled(0.6, 1, 0.39).moved(y=SEAM + 0.014))
    grip = [(-0.16, -0.35), (-0.16, -0.44), (-0.11, -0.49), (0.11, -0.49), (0.16, -0.44), (0.16, -0.35)]
    handle = tube([(x, SEAM, z) for x, z in grip], 0.03, [metal, DARK, DARK, DARK, metal], 8, smooth=True)
    latches = box((0.1, 0.12, 0.04), metal, (0.325, SEAM, -0.37), 0.012).mirrored()
    plate = prism(
        [(-0.28, -0.19), (0.24, -0.19), (0.28, -0.15), (0.28, 0.19), (-0.24, 0.19), (-0.28, 0.15)],
        TOP,
        TOP + 0.012,
        INK,
        "y",
    )
    # Upside down, so that it is upright when the case is carried by its handle.
    marks = join(prism(outline, TOP, TOP + 0.028, WHITE, "y") for outline in emblem).turned(y=180)
    padding = block((-0.44, SEAM, -0.29), (0.44, SEAM + 0.02, 0.29), DARK)
    padding = padding.painted(lambda point: "#C8903C" if point.z > 0 else DARK)
    lid = solid("Lid", join([_shell(SEAM + 0.01, TOP, colour, metal), plate, marks, padding])).mesh
    model = solid(f"Briefcase{kind}", join([_shell(0, SEAM, colour, metal), rim, lining, shine, handle, latches]))
    model.children.append(part("Lid", lid, (0, SEAM, 0.35)))
    return model


def _photograph(name, model, direction):
    scene.clear()
    scene.add(model)
    render.frame(model.flattened().points, direction)
    render.picture(PICTURES / "Rendered" / f"{name}.png", PICTURE_SIZE, render.Look((0.4, -0.55, 0.73)), 16)


def render_pictures(kind):
    """Writes the case's picture, upright and shut, and another of it lying open."""
    model = briefcase(kind)
    _photograph(model.name, Node("Upright", turn=(90, 180, 0), children=[model]), (0.42, -0.3, 1))
    model.children[0].turn = (OPEN_ANGLE, 0, 0)
    _photograph(f"{model.name}Open", model, (0.3, -0.5, 1))


MODELS = {f"Briefcase{kind}": partial(briefcase, kind) for kind in KINDS}
