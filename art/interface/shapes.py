"""Flat geometry for the interface art. Every function returns a Shapely shape; y points down, as in SVG."""

import math

from fontTools.pens.basePen import BasePen
from fontTools.svgLib.path import parse_path
from fontTools.ttLib import TTFont
from shapely import affinity
from shapely.geometry import LineString, Point, Polygon
from shapely.ops import unary_union

HEADING_FONT = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf"
CURVE_STEPS = 14


class OutlinePen(BasePen):
    """Flattens curves into lists of points, one list for each contour."""

    def __init__(self, glyphs=None):
        super().__init__(glyphs)
        self.contours = []

    def _moveTo(self, point):
        self.contours.append([point])

    def _lineTo(self, point):
        self.contours[-1].append(point)

    def _curveToOne(self, first, second, end):
        controls = (self.contours[-1][-1], first, second, end)
        for step in range(1, CURVE_STEPS + 1):
            t = step / CURVE_STEPS
            weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3)
            self.contours[-1].append(tuple(sum(w * p[axis] for w, p in zip(weights, controls)) for axis in (0, 1)))


def _trace(data):
    pen = OutlinePen()
    parse_path(data, pen)
    return pen.contours


def _fill(contours):
    shape = Polygon()
    for contour in contours:
        shape = shape.symmetric_difference(Polygon(contour).buffer(0))
    return shape


def union(*shapes):
    """All the shapes as one."""
    return unary_union(shapes)


def soften(shape, radius):
    """The shape with its outer corners rounded."""
    return shape.buffer(-radius, join_style=2).buffer(radius) if radius else shape


def path(data, radius=0):
    """The area inside SVG path data."""
    return soften(_fill(_trace(data)), radius)


def stroke(data, width, square=False):
    """A line along SVG path data, with round ends and joints unless `square`."""
    style = {"cap_style": 2, "join_style": 2} if square else {}
    return union(*(LineString(contour).buffer(width / 2, **style) for contour in _trace(data)))


def polygon(points, radius=0):
    """The area inside a list of corners."""
    return soften(Polygon(points), radius)


def box(left, top, right, bottom, radius=0):
    """A rectangle."""
    return polygon([(left, top), (right, top), (right, bottom), (left, bottom)], radius)


def circle(x, y, radius):
    """A disc."""
    return Point(x, y).buffer(radius, 32)


def ellipse(x, y, radius_x, radius_y):
    """An upright ellipse."""
    return affinity.scale(circle(x, y, 1), radius_x, radius_y)


def ring(x, y, radius, width):
    """A band centred on a circle."""
    return circle(x, y, radius + width / 2) - circle(x, y, radius - width / 2)


def polar(x, y, radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def arc(x, y, radius, start, end, width, square=False):
    """Part of a ring, clockwise from `start` to `end` degrees."""
    points = [polar(x, y, radius, start + (end - start) * step / 48) for step in range(49)]
    return LineString(points).buffer(width / 2, cap_style=2 if square else 1)


def regular(x, y, radius, corners, rounding=0):
    """A regular polygon with a corner at the top."""
    return polygon([polar(x, y, radius, 360 * index / corners) for index in range(corners)], rounding)


def star(x, y, radius, points=5, waist=0.5, rounding=0):
    """A star with a point at the top; `waist` is the inner radius as a share of the outer."""
    radii = (radius, radius * waist)
    return polygon([polar(x, y, radii[index % 2], 180 * index / points) for index in range(2 * points)], rounding)


def move(shape, x, y):
    """The shape shifted."""
    return affinity.translate(shape, x, y)


def turn(shape, degrees, origin=(50, 50)):
    """The shape turned clockwise."""
    return affinity.rotate(shape, degrees, origin)


def resize(shape, factor, origin=(50, 50)):
    """The shape scaled evenly."""
    return affinity.scale(shape, factor, factor, origin=origin)


def flip(shape, x=50):
    """The shape's mirror image about an upright line."""
    return affinity.scale(shape, -1, 1, origin=(x, 0))


def mirrored(shape, x=50):
    """The shape together with its mirror image."""
    return union(shape, flip(shape, x)).buffer(0.01, join_style=2)


def around(shape, count, origin=(50, 50)):
    """Copies of the shape spread evenly round a point."""
    return union(*(turn(shape, 360 * index / count, origin) for index in range(count)))


def lean(shape, degrees=10, origin="center"):
    """The shape in italics."""
    return affinity.skew(shape, -degrees, origin=origin)


def lettering(text, x, y, height, weight=0.02, stretch=1.25):
    """Outlines of heading type centred on a point, thickened by `weight` of their height and widened."""
    font = TTFont(HEADING_FONT)
    glyphs, names = font.getGlyphSet(), font.getBestCmap()
    letters, cursor = [], 0
    for character in text:
        pen, glyph = OutlinePen(glyphs), glyphs[names[ord(character)]]
        glyph.draw(pen)
        letters.append(move(_fill(pen.contours), cursor, 0))
        cursor += glyph.width * 1.12
    word = union(*letters)
    left, bottom, right, top = word.bounds
    factor = height / (top - bottom)
    word = affinity.scale(
        move(word, -(left + right) / 2, -(top + bottom) / 2), stretch * factor, -factor, origin=(0, 0)
    )
    return move(word, x, y).buffer(height * weight, join_style=2)
