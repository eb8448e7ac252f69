"""The solids that models are built of. Each function returns a Mesh with its faces pointing outwards."""

from math import cos, pi, sin

import bmesh
from mathutils import Vector

from kit.colours import linear
from kit.mesh import Face, Mesh


def _mesh(points, polygons, colour, smooth=False):
    colour = linear(colour)
    return Mesh(points, [Face(tuple(indices), (colour,) * len(indices), smooth=smooth) for indices in polygons])


def _is_inside_out(mesh):
    """Judges a closed mesh by the sign of its volume."""
    volume = 0.0
    for face in mesh.faces:
        first, *rest = mesh.corners(face)
        volume += sum(first.dot(b.cross(c)) for b, c in zip(rest, rest[1:]))
    return volume > 0


def polygon(points, colour, uvs=None):
    """One face; its points run counter-clockwise seen from the side that shows."""
    return Mesh(points, [Face(tuple(range(len(points))), (linear(colour),) * len(points), uvs and tuple(uvs))])


def circle(radius, sides=12, second_radius=None, centre=(0, 0)):
    """A counter-clockwise 2D outline of a circle or an ellipse, with a flat side at the bottom."""
    angles = [(2 * side + 1) * pi / sides - pi / 2 for side in range(sides)]
    second_radius = radius if second_radius is None else second_radius
    return [(centre[0] + radius * cos(angle), centre[1] + second_radius * sin(angle)) for angle in angles]


def loft(rings, colour, smooth=False, caps=True):
    """A skin over rings of equally many 3D points; a ring of one point is a tip. `colour` may list one per band."""
    points, loops = [], []
    count = max(map(len, rings))
    for ring in rings:
        loops.append([len(points) + index % len(ring) for index in range(count)])
        points += ring
    colours = colour if isinstance(colour, list) else [colour] * (len(rings) - 1)
    faces = []
    for lower, upper, band_colour in zip(loops, loops[1:], colours):
        quads = [dict.fromkeys((lower[at - 1], lower[at], upper[at], upper[at - 1])) for at in range(count)]
        faces += _mesh((), quads, band_colour, smooth).faces
    ends = []
    for loop, end_colour in ((loops[0][::-1], colours[0]), (loops[-1], colours[-1])):
        if loop[0] != loop[1]:
            ends += _mesh((), [loop], end_colour).faces
    result = Mesh(points, faces + ends if caps else faces)
    return result.flipped() if _is_inside_out(Mesh(points, faces + ends)) else result


def bevelled(mesh, width, segments=1):
    """A one-coloured solid with its sharp edges cut back by `width`."""
    if width <= 0:
        return mesh
    solid = bmesh.new()
    vertices = [solid.verts.new(point) for point in mesh.points]
    for face in mesh.faces:
        solid.faces.new([vertices[index] for index in face.indices])
    solid.normal_update()
    edges = [edge for edge in solid.edges if edge.calc_face_angle(0) > pi / 5]
    bmesh.ops.bevel(solid, geom=edges, offset=width, segments=segments, profile=0.5, affect="EDGES", clamp_overlap=True)
    solid.verts.index_update()
    polygons = [[vertex.index for vertex in face.verts] for face in solid.faces]
    return _mesh([vertex.co.copy() for vertex in solid.verts], polygons, mesh.faces[0].colours[0])


def prism(outline, start, end, colour, axis="z", bevel=0.0):
    """A 2D outline extruded along an axis. The outline is (x, y) for "z", (z, y) for "x" and (x, z) for "y"."""
    place = {"x": lambda a, b, t: (t, b, a), "y": lambda a, b, t: (a, t, b), "z": lambda a, b, t: (a, b, t)}[axis]
    return bevelled(loft([[place(a, b, level) for a, b in outline] for level in (start, end)], colour), bevel)


def block(low, high, colour, bevel=0.0):
    """A box between two opposite corners."""
    outline = [(low[0], low[1]), (high[0], low[1]), (high[0], high[1]), (low[0], high[1])]
    return prism(outline, low[2], high[2], colour, bevel=bevel)


def box(size, colour, at=(0, 0, 0), bevel=0.0, taper=(1, 1)):
    """A box centred on `at`, whose top is `taper` times as wide and deep as its bottom."""
    x, y, z = (length / 2 for length in size)
    corners = ((-x, -z), (x, -z), (x, z), (-x, z))
    rings = [[(a, -y, b) for a, b in corners], [(a * taper[0], y, b * taper[1]) for a, b in corners]]
    return bevelled(loft(rings, colour), bevel).moved(*at)


def lathe(profile, colour, sides=12, smooth=False, caps=True):
    """A profile of (radius, y) turned round the y axis. `colour` may list one per band."""
    rings = [[(x, y, z) for x, z in circle(radius, sides)] if radius else [(0, y, 0)] for radius, y in profile]
    return loft(rings, colour, smooth, caps)


def sphere(radius, colour, at=(0, 0, 0), sides=10, bands=6, smooth=True):
    """A ball; three radii make an ellipsoid."""
    profile = [(round(sin(pi * band / bands), 6), -cos(pi * band / bands)) for band in range(bands + 1)]
    radii = radius if isinstance(radius, tuple) else (radius,)
    return lathe(profile, colour, sides, smooth).scaled(*radii).moved(*at)


def tube(path, radius, colour, sides=6, smooth=False, caps=True):
    """A pipe through 3D points. `radius` may list one per point, and `colour` one per stretch."""
    path = [Vector(point) for point in path]
    radii = radius if isinstance(radius, list) else [radius] * len(path)
    up = Vector((0, 0, 1) if abs((path[1] - path[0]).normalized().y) > 0.9 else (0, 1, 0))
    rings = []
    for index, (point, size) in enumerate(zip(path, radii)):
        along = (path[min(index + 1, len(path) - 1)] - path[max(index - 1, 0)]).normalized()
        across = up.cross(along).normalized()
        up = along.cross(across)
        rings.append([point + across * a + up * b for a, b in circle(size, sides)] if size else [point])
    return loft(rings, colour, smooth, caps)


def cylinder(start, end, radius, colour, sides=10, end_radius=None, smooth=False, caps=True):
    """A cylinder or cone between two points."""
    return tube([start, end], [radius, radius if end_radius is None else end_radius], colour, sides, smooth, caps)


def torus(radius, thickness, colour, sides=16, tube_sides=6, smooth=True):
    """A ring round the y axis."""
    profile = circle(thickness, tube_sides, centre=(radius, 0))
    return lathe(profile + profile[:1], colour, sides, smooth, caps=False)
