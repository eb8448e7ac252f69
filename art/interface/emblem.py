"""The icon family's style. An emblem is a list of parts, back to front, laid out on a grid of about 100 by 100."""

from collections import namedtuple

from interface.drawing import OUTLINE, WHITE, Drawing, darker, lighter, vertical
from interface.shapes import move, resize, turn, union

Part = namedtuple("Part", "shape colour is_solid")

ICON_SIZE = 256


def solid(shape, colour):
    """A part with body: it gets an outline, a shaded underside and a highlight."""
    return Part(shape, colour, True)


def flat(shape, colour):
    """A marking painted on the parts behind it."""
    return Part(shape, colour, False)


def placed(parts, x, y, factor=1, degrees=0):
    """The emblem scaled and turned, with the middle of its grid at a new point."""
    return [part._replace(shape=move(turn(resize(part.shape, factor), degrees), x - 50, y - 50)) for part in parts]


def badged(parts, badge, factor=0.5):
    """The emblem with a small second one at its lower right."""
    return parts + placed(badge, 78, 76, factor)


def _paint_solid(drawing, part, unit):
    shape, colour = part.shape, part.colour
    _, top, _, bottom = shape.bounds
    depth = min(4.5 * unit, 0.55 * shape.area / shape.length)
    drawing.fill(shape.buffer(2 * unit, 6), OUTLINE)
    drawing.fill(shape, darker(colour, 0.4))
    lit = shape & move(shape, -0.4 * depth, -depth)
    drawing.fill(lit, vertical(top, bottom, lighter(colour, 0.3), colour, darker(colour, 0.1)))
    inner = lit.buffer(-0.2 * depth)
    drawing.fill(inner - move(inner, 0.2 * depth, 0.45 * depth), WHITE, 0.6)


def paint(drawing, parts, unit):
    """Paints parts where they lie; `unit` is the size of one grid step and sets the weight of the lines."""
    silhouette = union(*(part.shape for part in parts)).buffer(3.6 * unit, 6)
    drawing.fill(union(silhouette, move(silhouette, 0, 2 * unit)), OUTLINE)
    for part in parts:
        if part.is_solid:
            _paint_solid(drawing, part, unit)
        else:
            drawing.fill(part.shape, part.colour)
    return drawing


def render(parts, width=ICON_SIZE, height=ICON_SIZE, weight=1):
    """A drawing with the emblem fitted into it; `weight` scales its lines."""
    unit = weight * min(width, height) / 100
    left, top, right, bottom = union(*(part.shape for part in parts)).bounds
    factor = min((width - 11 * unit) / (right - left), (height - 12 * unit) / (bottom - top))
    x, y = (width - factor * (left + right)) / 2, (height - factor * (top + bottom)) / 2 - unit
    fitted = [part._replace(shape=move(resize(part.shape, factor, (0, 0)), x, y)) for part in parts]
    return paint(Drawing(width, height), fitted, unit)
