"""The palette of the props, and small parts that several of them share."""

from math import cos, pi, sin

from mathutils import Vector

from kit.colours import faded, mix, shade
from kit.mesh import Mesh, join
from kit.node import Node, part
from kit.occlusion import occlude
from kit.shapes import box, circle, lathe, loft, polygon

INK, DARK, STEEL, LIGHT, WHITE = "#161D33", "#2C3448", "#8794A6", "#C9D2DC", "#F4F4EE"
YELLOW, GOLD, ORANGE, RED = "#FFC72C", "#FFB81F", "#F58A2E", "#F0353C"
CYAN, BLUE, GREEN, OLIVE, GLASS = "#2ED3F0", "#2F7FD0", "#4CD97B", "#66743E", "#27466E"
GROUND = polygon([(-9, 0, -9), (9, 0, -9), (9, 0, 9), (-9, 0, 9)], WHITE)


def glowing(mesh):
    """The mesh as a lamp or a screen."""
    return mesh.made_of("Glow")


def gleaming(mesh):
    """The mesh with studio light painted on, so that it is as bright by night as by day, however it spins."""
    key = Vector((0.45, 0.75, 0.5)).normalized()

    def lit(face):
        normal = mesh.normal(face)
        amount = Vector((normal.x if normal.z < 0 else -normal.x, normal.y, abs(normal.z))).dot(key)
        colour = face.colours[0]
        colour = mix(colour, WHITE, (amount - 0.6) * 0.9) if amount > 0.6 else shade(colour, 0.66 + amount * 0.56)
        return mesh.with_faces([face]).painted(colour).faces[0]

    return glowing(mesh.with_faces(map(lit, mesh.faces)))


def star(radius, inner, points=5):
    """The counter-clockwise outline of a star."""
    sizes = [inner if index % 2 else radius for index in range(2 * points)]
    return [(-size * sin(index * pi / points), size * cos(index * pi / points)) for index, size in enumerate(sizes)]


def around(mesh, count):
    """Copies of a mesh, evenly round the y axis."""
    return join(mesh.turned(y=360 * index / count) for index in range(count))


def light_beam(length, near, far, colour, strength=0.35):
    """A cone of light along +z that fades with distance."""
    cone = lathe([(near, 0), (far, length)], colour, 12, caps=False)
    return cone.painted(lambda point: faded(colour, strength * (1 - point.y / length))).turned(x=90).made_of("Beam")


def halo(radius, colour, strength=0.5):
    """A level disc of light that fades towards its edge."""
    disc = loft([[(x, 0, z) for x, z in circle(radius, 20)], [(0, 0.001, 0)]], colour, caps=False)
    return disc.painted(lambda point: faded(colour, strength if point.y > 0 else 0)).made_of("Beam")


def propeller(radius, colour, blades=2):
    """Pitched blades round the y axis."""
    blade = box((radius, radius * 0.04, radius * 0.24), colour).turned(x=18).moved(radius / 2)
    return around(blade, blades)


def breakable(name, *pieces):
    """A thing standing on the ground that is made of the nodes Piece1, Piece2 and so on."""
    children = [part(f"Piece{index + 1}", piece) for index, piece in enumerate(pieces)]
    return occlude(Node(name, children=children), 0.4, 0.5, GROUND)


def solid(name, mesh, children=(), on_ground=False):
    """A model with its occlusion baked."""
    return occlude(Node(name, mesh, children=list(children)), 0.4, 0.5, GROUND if on_ground else Mesh())
