"""A polygon mesh with vertex colours. Transforms return a new mesh, and `+` joins meshes."""

from dataclasses import dataclass, replace
from math import radians

from mathutils import Euler, Matrix, Vector
from mathutils.geometry import normal as polygon_normal

from kit.colours import linear


def rotation(x=0.0, y=0.0, z=0.0):
    """The engine's Euler rotation: z, then x (positive looks down), then y (90 turns +z to +x)."""
    return Euler((radians(x), radians(y), radians(z)), "ZXY").to_matrix().to_4x4()


@dataclass(frozen=True)
class Face:
    """A polygon whose corners run counter-clockwise seen from outside. No material means the model's own."""

    indices: tuple
    colours: tuple
    uvs: tuple = None
    smooth: bool = False
    material: str = None

    def flipped(self):
        """The same polygon facing the other way."""
        return replace(self, indices=self.indices[::-1], colours=self.colours[::-1], uvs=self.uvs and self.uvs[::-1])


class Mesh:
    """Points, faces and, for a skinned mesh, one {bone: weight} per point."""

    def __init__(self, points=(), faces=(), weights=None):
        self.points = [Vector(point) for point in points]
        self.faces = list(faces)
        self.weights = list(weights) if weights else [{}] * len(self.points)

    def __add__(self, other):
        return join([self, other])

    def corners(self, face):
        """The points of one face."""
        return [self.points[index] for index in face.indices]

    def centre(self, face):
        """The middle of one face."""
        return sum(self.corners(face), Vector()) / len(face.indices)

    def normal(self, face):
        """The outward direction of one face; negated because the axes are left-handed."""
        return -polygon_normal(self.corners(face))

    def triangle_count(self):
        """How many triangles the game will draw."""
        return sum(len(face.indices) - 2 for face in self.faces)

    def bounds(self):
        """The lowest and highest corner of the box round the mesh."""
        axes = list(zip(*self.points))
        return Vector(map(min, axes)), Vector(map(max, axes))

    def warped(self, function):
        """Every point replaced by `function(point)`."""
        return Mesh([function(point.copy()) for point in self.points], self.faces, self.weights)

    def transformed(self, matrix):
        """Under a 4x4 matrix; a reflection keeps the faces pointing outwards."""
        result = self.warped(lambda point: matrix @ point)
        return result.flipped() if matrix.determinant() < 0 else result

    def moved(self, x=0.0, y=0.0, z=0.0):
        """Shifted."""
        return self.transformed(Matrix.Translation((x, y, z)))

    def turned(self, x=0.0, y=0.0, z=0.0, about=(0, 0, 0)):
        """Rotated about a point; see `rotation`."""
        return self.transformed(Matrix.Translation(about) @ rotation(x, y, z) @ Matrix.Translation(-Vector(about)))

    def scaled(self, x, y=None, z=None):
        """Scaled about the origin, evenly when only one factor is given."""
        return self.transformed(Matrix.Diagonal((x, x, x, 1) if y is None else (x, y, z, 1)))

    def mirrored(self, axis="x"):
        """The mesh together with its mirror image."""
        return self + self.scaled(*(-1 if name == axis else 1 for name in "xyz"))

    def with_faces(self, faces):
        """The same points with other faces."""
        return Mesh(self.points, faces, self.weights)

    def flipped(self):
        """Inside out."""
        return self.with_faces(face.flipped() for face in self.faces)

    def smooth(self, smooth=True):
        """With smooth (or flat) shading."""
        return self.with_faces(replace(face, smooth=smooth) for face in self.faces)

    def made_of(self, material):
        """With a material other than the model's own, such as "Glow"."""
        return self.with_faces(replace(face, material=material) for face in self.faces)

    def without(self, where):
        """Less the faces for which `where(centre, normal)` holds."""
        return self.with_faces(face for face in self.faces if not where(self.centre(face), self.normal(face)))

    def painted(self, colour, where=None):
        """With a colour, or `colour(point)`, on all faces or on those for which `where(centre, normal)` holds."""

        def paint(face):
            if where and not where(self.centre(face), self.normal(face)):
                return face
            colours = (linear(colour(point) if callable(colour) else colour) for point in self.corners(face))
            return replace(face, colours=tuple(colours))

        return self.with_faces(map(paint, self.faces))

    def skinned(self, bones):
        """Bound to the bone of that name, or by `bones(point)`, which returns {bone: weight}."""
        return Mesh(self.points, self.faces, [bones(point) if callable(bones) else {bones: 1} for point in self.points])


def join(meshes):
    """One mesh made of many."""
    result = Mesh()
    for mesh in meshes:
        first = len(result.points)
        result.faces += [replace(face, indices=tuple(first + index for index in face.indices)) for face in mesh.faces]
        result.points += mesh.points
        result.weights += mesh.weights
    return result
