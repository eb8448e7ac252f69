"""What sets one city apart, and the measures that all cities share."""

from dataclasses import dataclass
from typing import Callable

from kit.render import Look

STREET_LEVEL = 6
WATER_LEVEL = 2
LANE_DEPTH = 2
FULL_DEPTH = 8
FRONT_EDGE = -1
# Together they are as wide as a backdrop.
FACADE_WIDTHS = (6, 4, 8, 6, 6, 8, 4, 6)


@dataclass(frozen=True)
class City:
    """A palette, and the builders of the pieces that are not merely coloured differently."""

    name: str
    day: Look
    night: Look
    signs: tuple
    window_frame: str
    glass: str
    edge: str
    paving: str
    quay: str
    water: str
    iron: str
    roof_top: str
    walls: tuple
    wall_pattern: str
    # The rise of an arch as a share of its width, and whether it is pointed.
    arch: tuple
    # (width, wall colour) -> what hangs on the front of a runnable building.
    wall_dressing: Callable
    # (width, height, variant) -> a one-lane platform.
    ledge: Callable
    # (width) -> the side of a bridge.
    bridge_side: Callable
    # (width, height) -> a distant house.
    far_house: Callable
    # () -> what hangs between the arches of the quay, and the colour of the creeper that grows there.
    banner: Callable
    creeper: str
    # One builder, taking the keyword `width`, for each of FACADE_WIDTHS.
    facades: tuple
    landmarks: tuple
    props: dict
