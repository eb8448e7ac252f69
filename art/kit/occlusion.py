"""Bakes ambient occlusion into vertex colours by casting rays from the corners of faces."""

from dataclasses import replace
from math import cos, pi, sin, sqrt

from mathutils import Matrix, Vector
from mathutils.bvhtree import BVHTree

from kit.colours import shade
from kit.mesh import Mesh

UNLIT_MATERIALS = ("Glow", "Beam")
RAY_COUNT = 24
GOLDEN_ANGLE = pi * (3 - sqrt(5))
# A flat face is sampled a little inside its corners, which often lie buried in a neighbouring solid.
CORNER_INSET = 0.15


def _ray(index):
    """One of the cosine-weighted directions round +z."""
    radius = sqrt((index + 0.5) / RAY_COUNT)
    return Vector((radius * cos(index * GOLDEN_ANGLE), radius * sin(index * GOLDEN_ANGLE), sqrt(1 - radius * radius)))


RAYS = [_ray(index) for index in range(RAY_COUNT)]


class _Baker:
    """Darkens meshes by how much of the sky a fixed set of blockers hides from them."""

    def __init__(self, blockers, reach, strength):
        polygons = [face.indices for face in blockers.faces if face.material != "Beam"]
        self._tree = BVHTree.FromPolygons(blockers.points, polygons)
        self._reach = reach
        self._strength = strength

    def _light(self, point, normal):
        turn = normal.to_track_quat("Z", "Y")
        origin = point + normal * self._reach * 0.01
        distances = (self._tree.ray_cast(origin, turn @ ray, self._reach)[3] for ray in RAYS)
        hidden = sum(1 - (distance / self._reach) ** 2 for distance in distances if distance is not None)
        return 1 - self._strength * hidden / RAY_COUNT

    def _smooth_lights(self, mesh):
        normals = {}
        for face in mesh.faces:
            for index in face.indices if face.smooth else ():
                normals[index] = normals.get(index, Vector()) + mesh.normal(face)
        return {index: self._light(mesh.points[index], normal.normalized()) for index, normal in normals.items()}

    def _flat_lights(self, mesh, face):
        centre, normal = mesh.centre(face), mesh.normal(face)
        samples = (point.lerp(centre, CORNER_INSET) for point in mesh.corners(face))
        return [self._light(sample, normal) for sample in samples]

    def bake(self, mesh, matrix=Matrix()):
        """The darkened copy of a mesh that `matrix` places among the blockers."""
        placed = mesh.transformed(matrix)
        shared = self._smooth_lights(placed)
        faces = []
        for face in mesh.faces:
            if face.material not in UNLIT_MATERIALS:
                lights = [shared[index] for index in face.indices] if face.smooth else self._flat_lights(placed, face)
                face = replace(face, colours=tuple(map(shade, face.colours, lights)))
            faces.append(face)
        return mesh.with_faces(faces)


def occluded(mesh, reach=0.5, strength=0.6, surroundings=Mesh()):
    """The mesh darkened by itself and by `surroundings` (a floor, say) within `reach`."""
    return _Baker(mesh + surroundings, reach, strength).bake(mesh)


def occlude(model, reach=0.5, strength=0.6, surroundings=Mesh()):
    """The same for all meshes of a Node hierarchy, in place. Returns the model."""
    baker = _Baker(model.flattened() + surroundings, reach, strength)
    for node, matrix in model.walk():
        if node.mesh:
            node.mesh = baker.bake(node.mesh, matrix)
    return model
