"""Every model of a city, by name."""

import random
from functools import partial

from cities import backdrop, pieces
from cities.atlas import swatch
from cities.bazaar import BAZAAR
from cities.city import FACADE_WIDTHS
from cities.harbour import HARBOUR
from cities.street_props import LAMP_HEIGHT
from kit.colours import faded
from kit.node import Node
from kit.occlusion import occluded
from kit.shapes import circle, lathe, loft

CITIES = (HARBOUR, BAZAAR)
LAMP_LIGHT = "#FFB45A"


def light_cone():
    """The light of a street lamp: a fading cone, a halo and a pool on the ground. Placed with the lamp."""
    cone = lathe([(1.7, 0.1), (0.2, LAMP_HEIGHT)], LAMP_LIGHT, 12, caps=False)
    cone = cone.painted(lambda point: faded(LAMP_LIGHT, 0.13 if point.y > 1 else 0))
    disc = loft([[(x, 0, z) for x, z in circle(1, 14)], [(0, 0.001, 0)]], LAMP_LIGHT, caps=False)
    disc = disc.painted(lambda point: faded(LAMP_LIGHT, 0.3 if point.y > 0 else 0))
    pool, halo = disc.scaled(3.2).moved(0, 0.13, -1.2), disc.scaled(0.8).turned(x=-90).moved(0, LAMP_HEIGHT, -0.4)
    return (cone + pool + halo).made_of("Beam")


def _finished(name, builder):
    return Node(name, swatch(occluded(builder(), 0.7, 0.5), "white"))


def builders(city):
    """For each name, a function that returns the model."""
    meshes = {**pieces.builders(city), **city.props}
    for index, (builder, width) in enumerate(zip(city.facades, FACADE_WIDTHS)):
        meshes[f"Facade{index + 1}"] = partial(builder, width=width)
    meshes.update({f"Landmark{index + 1}": builder for index, builder in enumerate(city.landmarks)})
    table = {name: partial(_finished, name, builder) for name, builder in meshes.items()}
    table.update({f"Backdrop{at + 1}": partial(backdrop.backdrop, city, at) for at in range(backdrop.COUNT)})
    table["LightCone"] = lambda: Node("LightCone", light_cone())
    for name, builder in (("Clouds", backdrop.clouds), ("Moon", backdrop.moon), ("Stars", backdrop.stars)):
        table[name] = lambda name=name, builder=builder: Node(name, builder().made_of("Sky"))
    return table


def model(city, name):
    """Builds one model, the same every time."""
    random.seed(city.name + name)
    return builders(city)[name]()
