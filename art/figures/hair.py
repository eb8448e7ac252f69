"""Hair: a cap over the skull and tapering locks.

A place on the scalp is (azimuth, descent, lift): azimuth 0 is the front, descent 0 the crown and 90 the level of
the brows, below which hair hangs straight.
"""

from math import cos, exp, radians, sin

import numpy as np
from mathutils import Vector
from scipy.interpolate import CubicSpline

from figures.anatomy import chain
from figures.surface import ease, sheet, spread
from kit import shapes
from kit.colours import mix, shade
from kit.mesh import join

CENTRE = Vector((0, 1.688, -0.008))
RADII = Vector((0.106, 0.124, 0.12))
DROP_PER_DEGREE = 0.002
HAIRLINE = ((0, 35, 60, 76, 92, 120, 180), (66, 70, 86, 108, 102, 128, 142))
SHINE_LEVEL = 1.757
# A lock's width from root to tip.
POINTED = (0.4, 0.8, 1, 1, 0.85, 0.52, 0)
BLUNT = (0.4, 0.75, 0.95, 1, 1, 0.95, 0.65)
TAIL = (0.5, 0.6, 0.85, 0.95, 1, 0.92, 0.76, 0.56, 0.32, 0)


def scalp(azimuth, descent, lift=0.0, hanging=True):
    """The point at a place on the scalp."""
    polar = radians(min(descent, 90) if hanging else descent)
    direction = Vector((sin(polar) * sin(radians(azimuth)), cos(polar), sin(polar) * cos(radians(azimuth))))
    drop = max(descent - 90, 0) * DROP_PER_DEGREE if hanging else 0
    return CENTRE + direction * RADII + direction * lift - Vector((0, drop, 0))


def _smooth_path(points, count):
    return [Vector(point) for point in CubicSpline(spread(0, 1, len(points)), points)(spread(0, 1, count))]


def swinging(mesh):
    """Binds hair so that what hangs behind the head follows the hair bones."""
    def weights(point):
        off_scalp = Vector([offset / radius for offset, radius in zip(point - CENTRE, RADII)]).length
        freedom = ease(point.z, -0.02, -0.1) * ease(off_scalp, 1.05, 1.45)
        free = chain(point.y, ("Head", "Hair1", "Hair2"), ((1.74, 1.58), (1.58, 1.44)))
        bound = {bone: weight * freedom for bone, weight in free.items()}
        return bound | {"Head": bound.get("Head", 0) + 1 - freedom}

    return mesh.skinned(weights)


class Hair:
    """Makes the pieces of a hairstyle in one colour, with a band of shine and optionally dyed tips."""

    def __init__(self, colour, shine, tips=None):
        self._colour = colour
        self._shine = shine
        self._tips = tips or colour

    def cap(self):
        """The hair that lies on the skull, combed into ridges."""
        azimuths = spread(-180, 160, 18)
        rows = []
        for reach, lift, ridge in ((1, -0.012, 0), (0.9, 0, 0.003), (0.66, 0, 0.005), (0.36, 0, 0.004), (0, 0, 0)):
            rows.append([scalp(azimuth, np.interp(abs(azimuth), *HAIRLINE) * reach, lift + ridge * (index % 2), False)
                         for index, azimuth in enumerate(azimuths)])
        return sheet(rows, lambda row, column: self._tint(rows[row][column], column % 2, 0), closed=True)

    def lock(self, places, width, profile=POINTED):
        """A lock through places on the scalp."""
        path = [scalp(*place) for place in _smooth_path(places, len(profile))]
        rows = []
        for index, (point, size) in enumerate(zip(path, profile)):
            along = path[min(index + 1, len(path) - 1)] - path[max(index - 1, 0)]
            outward = point - Vector((0, min(point.y, CENTRE.y), CENTRE.z))
            across = along.cross(outward).normalized() * width * size / 2
            rows.append([point - across, point + outward.normalized() * width * size * 0.22, point + across])
        top = sheet(rows, lambda row, column: self._tint(rows[row][column], column == 1, row / (len(rows) - 1)))
        return top + sheet([row[::-2] for row in rows[2:]], shade(self._colour, 0.5))

    def curtain(self, azimuths, length, width, flare=0.0, curl=-0.012, profile=POINTED):
        """Locks that fall from the crown to a descent of `length`."""
        return join(self.lock([(azimuth, 14, 0.002), (azimuth, 62, 0.009), (azimuth, (length + 70) / 2, 0.012 + flare),
                               (azimuth, length - 5 * (index % 2), curl + flare)], width, profile)
                    for index, azimuth in enumerate(azimuths))

    def fringe(self, parting, ends, width, profile=POINTED):
        """Locks from a parting over the forehead to each (azimuth, descent)."""
        return join(self.lock([(parting + (azimuth - parting) * 0.3, 18, 0.002),
                               (parting + (azimuth - parting) * 0.66, descent * 0.6, 0.012 + 0.003 * (index % 2)),
                               (azimuth, descent, 0.001)], width, profile)
                    for index, (azimuth, descent) in enumerate(ends))

    def temples(self, length, width=0.034):
        """The two locks that frame the face."""
        return self.lock([(52, 40, 0.002), (62, 85, 0.008), (60, length, -0.012)], width).mirrored()

    def tail(self, points, radius, profile=TAIL, sides=6):
        """A free bundle of hair through points in space."""
        path = _smooth_path(points, len(profile))
        bundle = shapes.tube(path, [radius * size for size in profile], self._colour, sides, True, False)
        lit = {point.to_tuple(5): (index % 2, index / len(bundle.points)) for index, point in enumerate(bundle.points)}
        return bundle.painted(lambda point: self._tint(point, *lit[point.to_tuple(5)]))

    def braid(self, points, radius, knots=6):
        """A plait that ends in a tuft."""
        profile = [size * (1 - 0.04 * knot) for knot in range(knots) for size in (0.6, 1)] + [0.35, 0.8, 0]
        return self.tail(points, radius, profile, 5)

    def puff(self, centre, radius):
        """A ball of curls, or a bun."""
        ball = shapes.sphere(radius, self._colour, sides=12, bands=7)
        lumpy = ball.warped(lambda point: point * (1 + 0.09 * sin(point.x * 190 + point.y * 310 + point.z * 130)))
        return lumpy.painted(lambda point: mix(self._colour, self._shine, 0.2 + point.y / radius * 0.4)).moved(*centre)

    def _tint(self, point, on_ridge, along):
        colour = mix(self._colour, self._tips, ease(along, 0.45, 1))
        if not on_ridge:
            return shade(colour, 0.62)
        return mix(colour, self._shine, 0.12 + 0.75 * exp(-((point.y - SHINE_LEVEL) / 0.028) ** 2))
