"""What she shoots to pieces, what throws her about and what kills at a touch. All stand on the origin."""

from kit.colours import faded, shade
from kit.mesh import join
from kit.node import Node, part
from kit.shapes import block, box, cylinder, lathe, polygon, prism, sphere, torus, tube
from props.parts import (
    CYAN,
    DARK,
    INK,
    LIGHT,
    OLIVE,
    RED,
    STEEL,
    WHITE,
    YELLOW,
    around,
    breakable,
    glowing,
    light_beam,
    propeller,
    solid,
    star,
)

FLAME = [(0, -0.13), (0.09, -0.08), (0.1, 0.01), (0.05, 0.08), (0.03, 0.03), (-0.01, 0.15), (-0.1, 0), (-0.08, -0.09)]


def _warning(x, y, z):
    diamond = prism(star(0.24, 0.17, 4), -0.015, 0.03, YELLOW) + prism(FLAME, -0.025, 0, INK)
    return diamond.moved(x, y, z)


def barrel():
    """A drum of fuel."""
    dark = shade(RED, 0.55)
    lower = lathe(
        [(0.43, 0), (0.43, 0.06), (0.4, 0.07), (0.4, 0.3), (0.43, 0.34), (0.4, 0.38)], [dark, dark, RED, dark, dark]
    )
    middle = lathe([(0.4, 0.38), (0.4, 0.82)], WHITE) + _warning(0, 0.6, -0.4)
    lid = lathe([(0.39, 1.19), (0.39, 1.21)], RED) + cylinder((0.2, 1.2, 0), (0.2, 1.26, 0), 0.06, LIGHT, 6)
    return breakable("Barrel", lower, middle, lower.scaled(1, -1, 1).moved(y=1.2), lid)


def security_camera():
    """A camera on a post. Its head hangs under Pivot and looks along +z, a little downwards."""
    post = lathe([(0.26, 0), (0.24, 0.12), (0.07, 0.2), (0.06, 1.75), (0.13, 1.8), (0.13, 1.88)], STEEL, 8)
    cabinet = box((0.3, 0.42, 0.24), YELLOW, (0, 0.9, -0.1), 0.03)
    case = box((0.36, 0.32, 0.8), WHITE, (0, 0, 0.1), 0.05) + cylinder((0, 0, 0.5), (0, 0, 0.6), 0.13, INK, 8)
    case += glowing(sphere(0.085, RED, (0, 0, 0.59), 6, 4))
    hood = box((0.44, 0.07, 0.98), DARK, (0, 0.19, 0.2), 0.02)
    model = breakable("Cctv", post, cabinet)
    head = [part(f"Piece{index + 3}", mesh.turned(x=18).moved(y=0.17)) for index, mesh in enumerate((case, hood))]
    cone = Node("ViewCone", light_beam(3.5, 0.08, 1.0, RED), (0, -0.02, 0.58), (18, 0, 0))
    model.children.append(Node("Pivot", at=(0, 1.88, 0), children=[*head, cone]))
    return model


def _ammunition_box(width):
    bands = box((0.09, 0.52, 0.84), DARK, (width * 0.36, 0.25, 0)).mirrored()
    rounds = [
        prism(
            [(x - 0.035, 0.1), (x + 0.035, 0.1), (x + 0.035, 0.27), (x, 0.35), (x - 0.035, 0.27)], -0.41, -0.39, YELLOW
        )
        for x in (-0.12, 0, 0.12)
    ]
    lid = box((width + 0.04, 0.1, 0.83), shade(OLIVE, 1.4), (0, 0.45, 0), 0.02)
    return join([box((width, 0.42, 0.8), OLIVE, (0, 0.21, 0), 0.02), lid, bands, *rounds])


def ammunition_dump():
    """Stacked boxes and shells: once whole, as Intact, and once in pieces."""
    shell = lathe([(0.1, 0), (0.1, 0.36), (0.085, 0.38), (0.07, 0.55), (0, 0.7)], ["#E0AC48", DARK, RED, RED], 8)
    pieces = [
        _ammunition_box(0.9).moved(-0.47),
        _ammunition_box(0.9).moved(0.47),
        _ammunition_box(1.1).turned(y=-10).moved(-0.25, 0.51),
        shell.moved(0.52, 0.5, -0.15),
        shell.moved(0.76, 0.5, 0.1),
    ]
    model = breakable("AmmoDump", *pieces)
    model.children.append(Node("Intact", model.flattened()))
    return model


def bouncer():
    """A sprung pad; the node Pad can be pressed down."""
    base = lathe([(0.95, 0), (0.9, 0.1), (0.6, 0.12)], DARK, 12)
    spring = lathe([(0.07 if step % 2 else 0.12, 0.1 + step * 0.035) for step in range(5)], LIGHT, 5, caps=False)
    pad = lathe(
        [(0.8, 0.22), (0.92, 0.26), (0.88, 0.35), (0.68, 0.36), (0, 0.38)], [YELLOW, YELLOW, YELLOW, "#1F8FD0"], 12
    )
    chevron = [(-0.3, 0), (0, 0.16), (0.3, 0), (0.3, 0.14), (0, 0.3), (-0.3, 0.14)]
    arrows = [
        polygon([(x, y + height, 0) for x, y in chevron], faded(CYAN, alpha)).made_of("Beam")
        for height, alpha in ((0.5, 0.9), (0.78, 0.55), (1.06, 0.25))
    ]
    return solid(
        "Bouncer", base + around(spring.moved(z=0.66), 6), [part("Pad", pad), Node("Arrows", join(arrows))], True
    )


def fan():
    """A floor fan that blows along +y; the node Blades turns about y."""
    housing = lathe(
        [(1, 0), (0.95, 0.22), (0.88, 0.3), (0.8, 0.28), (0.78, 0.04), (0, 0.04)],
        [STEEL, YELLOW, YELLOW, DARK, INK],
        14,
    )
    guard = around(box((0.03, 0.03, 1.66), LIGHT, (0, 0.3, 0)), 3) + torus(0.45, 0.02, LIGHT, 12, 3).moved(y=0.3)
    draught = Node("Draught", light_beam(3, 0.75, 1.0, CYAN, 0.16).turned(x=-90), (0, 0.3, 0))
    return solid("Fan", housing + guard, [Node("Blades", propeller(0.74, WHITE, 5), (0, 0.16, 0)), draught], True)


def laser_fence():
    """A deadly fence, 1.2 high, across all four lanes: it runs from the origin to z = 8."""
    post = box((0.34, 1.2, 0.26), DARK, (0, 0.6, 0), 0.04, (0.7, 0.8)) + box(
        (0.6, 0.12, 0.4), YELLOW, (0, 0.06, 0), 0.03
    )
    post += glowing(box((0.2, 0.14, 0.18), RED, (0, 1.26, 0)) + block((-0.04, 0.25, -0.14), (0.04, 1.05, 0), RED))
    levels = (0.35, 0.7, 1.05)
    rays = [glowing(tube([(0, y, 0), (0, y, 8)], 0.03, "#FF7A70", 4)) for y in levels]
    glare = [tube([(0, y, 0), (0, y, 8)], 0.12, faded(RED, 0.25), 6, caps=False).made_of("Beam") for y in levels]
    return solid("LaserFence", join([*(post.moved(z=z) for z in (0.1, 4, 7.9)), *rays, *glare]), on_ground=True)


def sandbags():
    """Cover for an enemy: a wall one high and one lane deep."""
    bags = []
    for row, xs in enumerate(((-0.3, 0.3), (-0.24, 0.24), (0,))):
        for lane, z in enumerate((-0.58, 0, 0.58)):
            colour = ("#C9B38A", "#B09868")[(row + lane) % 2]
            bags += [box((0.64, 0.36, 0.62), colour, (x, 0.17 + row * 0.32, z), 0.1) for x in xs]
    return solid("Sandbags", join(bags), on_ground=True)


MODELS = {
    "Barrel": barrel,
    "Cctv": security_camera,
    "AmmoDump": ammunition_dump,
    "Bouncer": bouncer,
    "Fan": fan,
    "LaserFence": laser_fence,
    "Sandbags": sandbags,
}
