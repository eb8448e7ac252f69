"""Smooth organic surfaces, and the cloth, straps and plates that are laid over them."""

from dataclasses import replace
from math import copysign, cos, radians, sin

import numpy as np
from mathutils import Vector
from scipy.interpolate import PchipInterpolator

from kit.colours import linear, shade
from kit.mesh import Face, Mesh, join

EDGE_SHADE = 0.55


def spread(start, end, count):
    """`count` evenly spaced numbers, both ends included."""
    return [float(value) for value in np.linspace(start, end, count)]


def all_round(half):
    """Angles from 0 to 180 continued symmetrically round the other side."""
    return half + [360 - angle for angle in half[-2:0:-1]]


def ease(value, start, end):
    """Rises smoothly from 0 at `start` to 1 at `end`, which may be the lower."""
    amount = min(max((value - start) / (end - start), 0.0), 1.0)
    return amount * amount * (3 - 2 * amount)


def sheet(rows, colour, closed=False):
    """A smooth grid. It faces the front when rows run upward and columns towards +x.

    `colour` is one colour, or `colour(row, column)` of each point.
    """
    width = len(rows[0])
    tints = [linear(colour(*divmod(index, width)) if callable(colour) else colour)
             for index in range(len(rows) * width)]
    faces = []
    for row in range(len(rows) - 1):
        for column in range(width if closed else width - 1):
            here, beside = row * width + column, row * width + (column + 1) % width
            indices = (here, here + width, beside + width, beside)
            faces.append(Face(indices, tuple(tints[index] for index in indices), smooth=True))
    return welded(Mesh([point for row in rows for point in row], faces))


def welded(mesh):
    """With coincident points merged, so that shading runs across seams and collapsed edges cost nothing."""
    first = {}
    merged = [first.setdefault(point.to_tuple(5), index) for index, point in enumerate(mesh.points)]
    faces = []
    for face in mesh.faces:
        corners = dict(zip((merged[index] for index in face.indices), face.colours))
        if len(corners) >= 3:
            faces.append(replace(face, indices=tuple(corners), colours=tuple(corners.values())))
    return mesh.with_faces(faces)


def triangulated(mesh):
    """With quads split, so that two close layers fold along the same diagonals and never cross."""
    return mesh.with_faces(replace(face, indices=(face.indices[0], *face.indices[at:at + 2]),
                                   colours=(face.colours[0], *face.colours[at:at + 2]))
                           for face in mesh.faces for at in range(1, len(face.indices) - 1))


def left(mesh):
    """The mirror image of something on the right side, bound to the left side's bones."""
    image = mesh.scaled(-1, 1, 1)
    weights = [{bone[:-1] + "L" if bone.endswith("R") else bone: weight for bone, weight in point.items()}
               for point in mesh.weights]
    return Mesh(image.points, image.faces, weights)


def paired(mesh):
    """Something on the right side together with its left twin."""
    return mesh + left(mesh)


class Form:
    """A body part given by cross-sections of (height, half width, front, back, centre x).

    A place on it is a height and an angle: 0 is the front, 90 is +x.
    """

    def __init__(self, sections, angles, squareness=2.0, relief=None):
        self.levels = [section[0] for section in sections]
        self.angles = angles
        self._curve = PchipInterpolator(self.levels, [(*section[1:], 0)[:4] for section in sections])
        self._squareness = squareness
        self._relief = relief

    def point(self, height, angle, lift=0.0):
        """A point on the surface, or `lift` above it."""
        place = self._surface(height, angle)
        return place + self.normal(height, angle) * lift if lift else place

    def normal(self, height, angle):
        """The outward direction."""
        around = self._surface(height, angle + 6) - self._surface(height, angle - 6)
        upward = self._surface(height + 0.012, angle) - self._surface(height - 0.012, angle)
        return around.cross(upward).normalized()

    def front(self, x, height, lift=0.0):
        """The point of the front that is seen at (x, height)."""
        half_width, front, back, _ = self._curve(height)
        depth = (1 - min(abs(x) / half_width, 1) ** self._squareness) ** (1 / self._squareness)
        return Vector((x, height, (front + back) / 2 + (front - back) / 2 * depth + lift))

    def between(self, low, high):
        """Two heights and the sections between them."""
        return [low, *(level for level in self.levels if low + 0.012 < level < high - 0.012), high]

    def skin(self, low, high, colour):
        """The surface itself between two heights."""
        rows = [[self.point(level, angle) for angle in self.angles] for level in self.between(low, high)]
        return sheet(rows, colour, closed=True)

    def band(self, low, high, colour, lift, top_lift=None):
        """A layer all the way round, with thickness at both edges."""
        levels = self.between(low, high)
        lifts = np.interp(levels, (low, high), (lift, lift if top_lift is None else top_lift))
        rows = [[self.point(level, angle, rise) for angle in self.angles] for level, rise in zip(levels, lifts)]
        bottom, top = ([self.point(level, angle, -0.002) for angle in self.angles] for level in (low, high))
        edges = [sheet(pair, shade(colour, EDGE_SHADE), True) for pair in ([bottom, rows[0]], [rows[-1], top])]
        return join([sheet(rows, colour, True), *edges])

    def stripe(self, low, high, colour, lift):
        """A layer all the way round that is too thin to need edges."""
        return sheet([[self.point(level, angle, lift) for angle in self.angles] for level in (low, high)], colour, True)

    def panel(self, spans, columns, colour, lift, edge=None):
        """A raised patch over rising (height, from angle, to angle) spans. Its sides get the `edge` colour."""
        places = [[(height, angle) for angle in spread(start, end, columns)] for height, start, end in spans]
        outline = places[0] + [row[-1] for row in places[1:-1]] + places[-1][::-1] + [row[0] for row in places[-2:0:-1]]
        sides = [[self.point(*place, rise) for place in outline] for rise in (-0.002, lift)]
        return self.patch(spans, columns, colour, lift) + sheet(sides, edge or shade(colour, EDGE_SHADE), True)

    def patch(self, spans, columns, colour, lift):
        """A panel without sides: a print or a seam."""
        return sheet([[self.point(height, angle, lift) for angle in spread(start, end, columns)]
                      for height, start, end in spans], colour)

    def ribbon(self, start, end, width, colour, lift, steps=6):
        """A strap from one (height, angle) to another."""
        places = list(zip(spread(start[0], end[0], steps), spread(start[1], end[1], steps)))
        path = [self.point(*place, lift) for place in places]
        rows = []
        for index, place in enumerate(places):
            along = path[min(index + 1, steps - 1)] - path[max(index - 1, 0)]
            across = along.cross(self.normal(*place)).normalized() * width / 2
            rows.append([path[index] - across, path[index] + across])
        return sheet(rows, colour)

    def attach(self, mesh, height, angle, lift=0.0):
        """A mesh that faces +z, stood upright against the surface."""
        normal = self.normal(height, angle)
        return mesh.turned(y=np.degrees(np.arctan2(normal.x, normal.z))).moved(*self.point(height, angle, lift))

    def _surface(self, height, angle):
        half_width, front, back, centre = self._curve(min(max(height, self.levels[0]), self.levels[-1]))
        x, z = (copysign(abs(round(value, 9)) ** (2 / self._squareness), value)
                for value in (sin(radians(angle)), cos(radians(angle))))
        relief = self._relief(height, (angle + 180) % 360 - 180) if self._relief else 0
        return Vector((centre + half_width * x, height, (front + back) / 2 + (front - back) / 2 * z + relief))
