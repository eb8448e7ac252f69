"""Street furniture that breaks when she runs into it. Each builder returns the pieces, standing on the origin."""

from functools import partial

from cities.street_props import foliage
from kit.colours import shade
from kit.mesh import join
from kit.shapes import block, box, cylinder, lathe, prism, sphere, torus, tube
from props.parts import DARK, INK, LIGHT, ORANGE, RED, STEEL, WHITE, YELLOW, around, breakable, propeller

LEAF, LIGHT_LEAF, SOIL, CLAY = "#2F8048", "#9CD05A", "#4A3428", "#D0764A"


def _wheel(x, z, radius):
    return cylinder((x, radius, z - 0.04), (x, radius, z + 0.04), radius, INK, 8)


def air_conditioner():
    """A condenser on a stand."""
    slats = [box((0.24, 0.04, 0.03), DARK, (0.4, y / 10, -0.41)) for y in range(3, 9)]
    case = join([box((1.2, 0.76, 0.8), LIGHT, (0, 0.54, 0), 0.04), *slats])
    fan = join(
        [lathe([(0.3, 0), (0.3, 0.02)], INK), torus(0.3, 0.03, WHITE, 12, 4), propeller(0.26, STEEL, 4).moved(y=0.05)]
    )
    stand = box((0.12, 0.16, 0.9), DARK, (0.42, 0.08, 0)).mirrored()
    return case, fan.turned(x=-90).moved(-0.17, 0.54, -0.41), box((1.26, 0.09, 0.86), WHITE, (0, 0.955, 0), 0.03), stand


def _sack(x, y, z):
    return sphere((0.24, 0.22, 0.22), DARK, (x, y, z), 6, 4, False) + box(
        (0.05, 0.12, 0.05), DARK, (x, y + 0.25, z), taper=(3, 2)
    )


def wheelie_bin(width, colour, lid):
    """A plastic bin on wheels."""
    body = box((width * 0.84, 0.8, 0.62), colour, (0, 0.5, 0), 0.04, (1.18, 1.18))
    body += box((width + 0.04, 0.07, 0.78), shade(colour, 0.7), (0, 0.85, 0))
    body += prism([(-0.12, 0.42), (0.12, 0.42), (0, 0.64)], -0.36, -0.3, WHITE)
    wheels = join(_wheel(x * width * 0.33, z, 0.12) for x in (-1, 1) for z in (-0.33, 0.33))
    return body, box((width + 0.08, 0.12, 0.82), lid, (0, 0.94, 0), 0.03, (0.92, 0.85)), wheels, _sack(0, 0.5, 0)


def metal_bin():
    """A ribbed can with a sack beside it."""
    profile = [
        (0.3, 0),
        (0.32, 0.25),
        (0.345, 0.28),
        (0.325, 0.32),
        (0.35, 0.6),
        (0.375, 0.63),
        (0.355, 0.67),
        (0.37, 0.85),
    ]
    lid = lathe([(0.41, 0.83), (0.41, 0.89), (0.12, 0.97)], LIGHT) + box((0.2, 0.05, 0.05), DARK, (0, 0.99, 0))
    return lathe(profile, "#5FA8A8"), lid, _sack(0.42, 0.2, -0.25), _sack(0, 0.5, 0)


def _pot(colour, band):
    """A pot in two halves."""
    pot = lathe(
        [(0.24, 0), (0.36, 0.3), (0.37, 0.38), (0.41, 0.4), (0.41, 0.5), (0.34, 0.5), (0.32, 0.44), (0, 0.45)],
        [colour, band, colour, colour, colour, colour, SOIL],
        10,
        caps=False,
    )
    return pot.without(lambda centre, _: centre.x > 0.01), pot.without(lambda centre, _: centre.x <= 0.01)


def aloe():
    """A rosette of spikes in a glazed pot."""

    def leaves(reach, height, count, colour):
        return around(
            tube(
                [(0, 0.42, 0.05), (0, 0.5 + height * 0.4, reach * 0.6), (0, 0.5 + height, reach)],
                [0.06, 0.085, 0],
                colour,
                4,
            ),
            count,
        )

    return *_pot("#2BB3B1", WHITE), leaves(0.55, 0.3, 7, "#4A9C6A"), leaves(0.26, 0.6, 5, "#86CC8A")


def cactus():
    """A cactus in flower."""
    stem = lathe([(0.13, 0.44), (0.16, 0.9), (0.11, 1.06), (0, 1.1)], "#4FA458", 7) + sphere(
        0.07, "#FF7FB0", (0, 1.12, 0), 5, 3
    )
    arm = tube([(0.1, 0.66, 0), (0.29, 0.68, 0), (0.33, 0.88, 0), (0.33, 0.95, 0)], [0.07, 0.085, 0.08, 0], "#66B862")
    return *_pot(CLAY, "#F2E4C8"), stem, arm + arm.scaled(-1, 1, 1).moved(y=-0.09)


def leafy_plant():
    """A clipped bush."""
    return (
        *_pot("#E9DFCC", "#2F6CB0"),
        foliage((0.42, 0.3, 0.4), (-0.06, 0.72, 0), LEAF, LIGHT_LEAF),
        foliage((0.28, 0.22, 0.28), (0.16, 0.9, -0.05), LEAF, LIGHT_LEAF),
    )


def planter(width, colour, bloom):
    """A trough of flowering shrubs."""
    half = block((0, 0, -0.38), (width / 2 - 0.04, 0.5, 0.38), colour, 0.03)
    half += block((0, 0.48, -0.43), (width / 2, 0.6, 0.43), shade(colour, 1.4), 0.02)
    count = max(2, round(width / 0.65))
    shrubs = []
    for x in ((width - 0.2) * ((index + 0.5) / count - 0.5) for index in range(count)):
        places = ((-0.16, 0.86, -0.24), (0.14, 0.76, -0.33), (0.08, 0.99, -0.1))
        flowers = [sphere(0.065, bloom, (x + dx, y, z), 4, 2) for dx, y, z in places]
        shrubs.append(join([foliage((0.38, 0.27, 0.36), (x, 0.74, 0), LEAF, LIGHT_LEAF), *flowers]))
    return half, half.scaled(-1, 1, 1), join(shrubs[::2]), join(shrubs[1::2])


def road_barrier():
    """Striped boards on trestles, set at an angle so that the stripes show."""

    def board(y):
        edges = [-0.75 + index * 0.25 for index in range(6)]
        return join(
            prism(
                [(x - 0.06, y), (x + 0.19, y), (x + 0.31, y + 0.24), (x + 0.06, y + 0.24)],
                -0.09,
                -0.04,
                WHITE if index % 2 else RED,
            )
            for index, x in enumerate(edges)
        )

    post = box((0.08, 0.95, 0.08), LIGHT, (0, 0.48, 0)) + box((0.2, 0.12, 0.6), DARK, (0, 0.06, 0), 0.03)
    post += cylinder((0, 1.03, -0.05), (0, 1.03, 0.05), 0.1, YELLOW, 8)
    return [piece.turned(y=25) for piece in (board(0.68), board(0.3), post.moved(-0.55), post.moved(0.55))]


def road_sign():
    """A warning triangle with a cone."""
    triangle = [(-0.46, -0.27), (0.46, -0.27), (0, 0.53)]
    sign = prism(triangle, -0.03, 0, RED, bevel=0.01) + prism(
        [(x * 0.68, y * 0.68) for x, y in triangle], -0.04, 0, WHITE
    )
    sign += box((0.05, 0.2, 0.01), INK, (0, 0.08, -0.045), taper=(1.5, 1)) + box(
        (0.06, 0.06, 0.01), INK, (0, -0.09, -0.045)
    )
    stand = around(cylinder((0, 0, 0.4), (0, 0.7, 0.02), 0.03, STEEL, 4), 3).moved(z=0.22)
    cone = lathe([(0.17, 0.04), (0.12, 0.24), (0.085, 0.38), (0.035, 0.58)], [ORANGE, WHITE, ORANGE], 8)
    return (
        sign.turned(x=10).moved(-0.1, 0.56),
        stand.moved(-0.1),
        (cone + box((0.4, 0.05, 0.4), DARK, (0, 0.025, 0))).moved(0.42, 0, -0.25),
    )


def satellite_dish():
    """A dish on a weighted foot."""
    dish = lathe(
        [(0, -0.04), (0.3, 0.02), (0.5, 0.16), (0.47, 0.17), (0.28, 0.06), (0, 0.02)],
        [LIGHT, LIGHT, ORANGE, WHITE, WHITE],
        12,
    )
    feed = tube([(0, 0.15, -0.45), (0, 0.5, -0.05)], 0.02, DARK, 4) + box((0.09, 0.13, 0.09), DARK, (0, 0.5, -0.03))
    foot = box((0.7, 0.12, 0.7), STEEL, (0, 0.06, 0), 0.03) + cylinder((0, 0.1, 0), (0, 0.6, 0), 0.06, DARK, 6)
    return foot, *(piece.turned(x=-55, y=35).moved(-0.05, 0.64, -0.05) for piece in (dish, feed))


_PIECES = {
    "AcUnit": air_conditioner,
    "GermanTrash": partial(wheelie_bin, 0.7, "#46566B", YELLOW),
    "PlantAloe": aloe,
    "PlantCactus": cactus,
    "PlantLeafy": leafy_plant,
    "Planter": partial(planter, 1.0, "#B9834E", YELLOW),
    "RoadBarrier": road_barrier,
    "RoadSign": road_sign,
    "Satellite": satellite_dish,
    "TurkishTrash": metal_bin,
    "GermanTrashLarge": partial(wheelie_bin, 1.5, "#3E9C66", "#D8DCDD"),
    "PlanterLarge": partial(planter, 2.2, "#B8B4AC", "#FF7FB0"),
    "PlanterMedium": partial(planter, 1.6, CLAY, WHITE),
}
MODELS = {name: lambda name=name: breakable(name, *_PIECES[name]()) for name in _PIECES}
