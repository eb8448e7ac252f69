"""Stages a stretch of each city, for the backgrounds of the menus and for judging the kit as a whole."""

from functools import lru_cache

from cities import backdrop
from cities.catalogue import CITIES, model
from cities.city import FRONT_EDGE, STREET_LEVEL
from kit import render, scene
from kit.node import Node

# Pieces as (name, x, height above the street, z).
STRETCH = (
    ("Street16", -32, 0, FRONT_EDGE),
    ("Street16", -16, 0, FRONT_EDGE),
    ("Street4", 0, 0, FRONT_EDGE),
    ("QuayEnd", 4, 0, FRONT_EDGE),
    ("QuayEnd", 7.5, 0, FRONT_EDGE),
    ("Street16", 7.5, 0, FRONT_EDGE),
    ("Ledge4x2", -3, 2, 5),
    ("Ledge2x1", -5, 1, 5),
    ("Ledge6x3", -19, 3, 5),
    ("RampUp", 11, 0, FRONT_EDGE),
    ("Roof6", 17, 2, FRONT_EDGE),
    ("Roof8", 23, 4, FRONT_EDGE),
    ("Roof12", 34, 4, FRONT_EDGE),
    ("HalfRoof6", 40, 6, 3),
    ("Roof4", 46, 2, FRONT_EDGE),
    ("Bridge12", 50, 0, FRONT_EDGE),
    ("Street16", 62, 0, FRONT_EDGE),
    ("Stack4x2", 66, 2, FRONT_EDGE),
    ("Scaffold", 71, 3, 3),
    ("StreetLight", -7, 0, 7.6),
    ("StreetLight", 2.8, 0, 7.6),
    ("StreetLight", 63, 0, 7.6),
    ("Tree", -10, 0, 8.2),
    ("Bench", -12.5, 0.1, 8),
    ("Wares", 10, 0.1, 8),
    ("Lanterns", -6, 0, 8.6),
    ("Umbrella", -22, 0, 7.5),
    ("WaterTank", 25, 4, 6.3),
    ("Neon1", 29, 4, 6.6),
    ("RoofClutter", 37, 4, 6.4),
    ("Neon2", 43, 6, 6.6),
)
MOON_POSITION = (30, 26, 155)


@lru_cache(maxsize=None)
def _model(city_index, name):
    return model(CITIES[city_index], name)


def stage(city, is_night, pieces=STRETCH):
    """Fills the scene with the pieces in front of the city's backdrop."""

    def place(name, *at):
        scene.add(Node("Place", at=at, children=[_model(CITIES.index(city), name)]), city.name)

    scene.clear()
    for name, x, height, z in pieces:
        place(name, x, STREET_LEVEL + height, z)
        if is_night and name == "StreetLight":
            place("LightCone", x, STREET_LEVEL + height, z)
    for index in range(-3, 5):
        place(f"Backdrop{index % backdrop.COUNT + 1}", index * backdrop.WIDTH, 0, 0)
        place("Stars" if is_night else "Clouds", index * backdrop.WIDTH, index % 3 * 2, 0)
    if is_night:
        place("Moon", *MOON_POSITION)


def game_view(path, look, x, height):
    """Renders what the run's camera would see over a floor at that height above the street."""
    floor = STREET_LEVEL + height
    render.aim((x, floor + 4.7, -20), (x, floor + 1.7, 0))
    return render.picture(path, (960, 540), look, 4)
