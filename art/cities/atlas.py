"""The layout of a city's texture atlas, and how faces are mapped onto it.

The atlas has sixteen slots. The first hold grey patterns, which take their colour from the vertices; the rest are
quartered into cells for windows, signs and lamps. As an atlas cannot repeat, `clad` cuts faces into tiles.
"""

from dataclasses import replace
from math import ceil, floor

from mathutils import Vector

from kit.mesh import join
from kit.shapes import polygon

SIZE = 2048
MARGIN = 12
# Each pattern with the metres that one tile of it covers.
PATTERNS = {
    "brick": 4,
    "stone": 4,
    "paving": 4,
    "tiles": 4,
    "ribs": 4,
    "planks": 4,
    "plaster": 4,
    "mosaic": 2,
    "water": 16,
    "town": 8,
    "stripes": 4,
}
CELLS = [
    "white",
    "lamp",
    "magenta",
    "cyan",
    "floodlit",
    "window0",
    "window1",
    "window2",
    "window3",
    "door",
    "shop0",
    "shop1",
    "emblem",
    "sign0",
    "sign1",
    "cloth0",
    "cloth1",
    "vent",
]
WHITE = "#FFFFFF"
TOLERANCE = 1e-3


def region(name):
    """The left, top and size in pixels of a pattern or cell, with its margin."""
    slot_size = SIZE // 4
    if name in PATTERNS:
        row, column = divmod(list(PATTERNS).index(name), 4)
        return column * slot_size, row * slot_size, slot_size
    slot, quarter = divmod(CELLS.index(name), 4)
    row, column = divmod(len(PATTERNS) + slot, 4)
    size = slot_size // 2
    return column * slot_size + quarter % 2 * size, row * slot_size + quarter // 2 * size, size


def _uv(name, across, up):
    left, top, size = region(name)
    inner = size - 2 * MARGIN
    return (left + MARGIN + across * inner) / SIZE, 1 - (top + MARGIN + (1 - up) * inner) / SIZE


def swatch(mesh, cell):
    """The mesh with its unmapped faces mapped to a plain cell, such as "lamp", which glows at night."""
    middle = _uv(cell, 0.5, 0.5)
    return mesh.with_faces(replace(face, uvs=face.uvs or (middle,) * len(face.indices)) for face in mesh.faces)


def decal(cell, outline, z=0.0, colour=WHITE):
    """A face towards the camera with a counter-clockwise (x, y) outline, over which a cell is stretched."""
    xs, ys = zip(*outline)
    uvs = [_uv(cell, (x - min(xs)) / (max(xs) - min(xs)), (y - min(ys)) / (max(ys) - min(ys))) for x, y in outline]
    return polygon([(x, y, z) for x, y in outline], colour, uvs)


def _clipped(points, direction, limit):
    """The part of a polygon that lies beyond `limit` along `direction`."""
    kept = []
    for before, point in zip(points[-1:] + points, points):
        first, second = before.dot(direction) - limit, point.dot(direction) - limit
        if first * second < 0 and min(abs(first), abs(second)) > TOLERANCE:
            kept.append(before.lerp(point, first / (first - second)))
        if second >= -TOLERANCE:
            kept.append(point)
    return kept


def _strips(points, direction, size):
    """Cuts a polygon along a grid; yields each strip's start and its points."""
    reach = [point.dot(direction) / size for point in points]
    for step in range(floor(min(reach) + TOLERANCE), ceil(max(reach) - TOLERANCE)):
        strip = _clipped(_clipped(points, direction, step * size), -direction, -(step + 1) * size)
        if len(strip) >= 3:
            yield step * size, strip


def _tiles(mesh, face, pattern, size):
    normal = mesh.normal(face)
    across = Vector((1, 0, 0)) if abs(normal.y) > 0.999 else normal.cross(Vector((0, 1, 0))).normalized()
    up = across.cross(normal)
    for left, column in _strips(mesh.corners(face), across, size):
        for bottom, tile in _strips(column, up, size):
            uvs = [_uv(pattern, (point.dot(across) - left) / size, (point.dot(up) - bottom) / size) for point in tile]
            yield polygon(tile, face.colours[0], uvs)


def clad(mesh, pattern, tops=True, scale=1.0):
    """The mesh with a pattern on every face that the camera can see; `tops` says whether level ones count."""
    plain, tiles = [], []
    for face in mesh.faces:
        normal = mesh.normal(face)
        if normal.z > 0.9 or normal.y < -0.5 or (normal.y > 0.999 and not tops):
            plain.append(face)
        else:
            tiles += _tiles(mesh, face, pattern, PATTERNS[pattern] * scale)
    return join([mesh.with_faces(plain), *tiles])
