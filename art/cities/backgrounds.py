"""The pictures that are rendered from the city kits: loading screens, the trophy road, the headquarters' view."""

from dataclasses import dataclass, replace

from cities import views
from cities.bazaar import BAZAAR
from cities.city import City
from cities.harbour import HARBOUR
from kit import render, scene
from kit.node import Node
from kit.paths import PICTURES
from kit.render import Look
from props import flyers, pick_ups, vehicles

SUNSET = Look(
    (0.8, -0.3, 0.5), "#FFB070", "#8C80B4", "#6A5068", zenith="#54489C", horizon="#FFA878", fog=(28, 170), night=0.6
)
DAWN = replace(
    SUNSET,
    sun_direction=(-0.8, -0.35, 0.5),
    sun="#FFD0A8",
    sky_light="#98A0C8",
    zenith="#5F8FD0",
    horizon="#FFC8C0",
    night=0.25,
)
BLUE_HOUR = replace(HARBOUR.night, sun="#8C90C8", zenith="#1C2C6C", horizon="#5C58A8", fog=(50, 230))


def _coin_arc(x, z):
    heights = (7.0, 7.9, 8.4, 8.5, 8.2, 7.5)
    return [(pick_ups.MODELS["Coin"], (x + step * 0.95, y, z), (0, step * 12, 0)) for step, y in enumerate(heights)]


HARBOUR_CAST = (
    (flyers.helicopter, (4.5, 13.2, 9), (10, -105, -8)),
    (vehicles.police_car, (-8.6, 6, 3.5), (0, 110, 0)),
    *_coin_arc(-3.5, 0),
)
BAZAAR_CAST = (
    (flyers.helicopter, (-1, 14.2, 20), (10, 120, 8)),
    (flyers.drone, (-3.6, 10.6, 1), (15, -140, 10)),
    (pick_ups.MODELS["Gem"], (-4.4, 7.2, 0), (0, 0, 10)),
    *_coin_arc(-10.6, 2),
)


@dataclass(frozen=True)
class Shot:
    """A camera in a city. Without a cast it sees only the backdrop."""

    city: City
    look: Look
    position: tuple
    target: tuple
    # (builder, position, turn) for each model that acts in front of the lanes.
    cast: tuple = ()
    size: tuple = (1280, 720)
    field_of_view: float = 34


SHOTS = {
    "Backgrounds/Loading1": Shot(HARBOUR, SUNSET, (-13, 8.4, -11), (0, 9.8, 14), HARBOUR_CAST),
    "Backgrounds/Loading2": Shot(BAZAAR, BAZAAR.night, (-13, 8.6, -8), (0, 9.4, 16), BAZAAR_CAST),
    "Backgrounds/TrophyRoad1": Shot(HARBOUR, HARBOUR.day, (18, 6, 2), (22, 9, 40)),
    "Backgrounds/TrophyRoad2": Shot(BAZAAR, BAZAAR.day, (16, 7, 2), (22, 10, 40)),
    "Backgrounds/TrophyRoad3": Shot(HARBOUR, SUNSET, (58, 6, 0), (76, 9.5, 40)),
    "Backgrounds/TrophyRoad4": Shot(BAZAAR, DAWN, (84, 6, 0), (74, 9.5, 40)),
    "Backgrounds/TrophyRoad5": Shot(HARBOUR, HARBOUR.night, (118, 7, 0), (122, 10, 40)),
    "Backgrounds/TrophyRoad6": Shot(HARBOUR, BLUE_HOUR, (88, 13, 2), (100, 12, 40)),
    "Backgrounds/TrophyRoad7": Shot(BAZAAR, BAZAAR.night, (24, 8, 2), (24, 11, 40)),
    "Textures/HeadquartersView": Shot(HARBOUR, BLUE_HOUR, (56, 15, -36), (56, 13.5, 40), (), (2560, 640), 27),
}


def render_shot(resource):
    """Writes one of the pictures."""
    shot = SHOTS[resource]
    views.stage(shot.city, shot.look.night == 1, views.STRETCH if shot.cast else ())
    for builder, at, turn in shot.cast:
        scene.add(Node("Place", at=at, turn=turn, children=[builder()]))
    render.aim(shot.position, shot.target, shot.field_of_view)
    render.picture(PICTURES / f"{resource}.jpg", shot.size, shot.look, 8)
