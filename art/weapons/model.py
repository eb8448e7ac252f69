"""Turns a gun's parts into a model."""

from kit import occlusion
from kit.mesh import join
from kit.node import Node

# Metres per centimetre of the designs, a little over life size so that guns read at a distance.
SCALE = 0.0105


def assemble(name, parts):
    """The gun, with a "Muzzle" marker in the middle of its foremost face."""
    mesh = occlusion.occluded(join(parts).scaled(SCALE), reach=0.04, strength=0.5)
    front = mesh.bounds()[1].z
    heights = [point.y for point in mesh.points if point.z > front - 0.002]
    return Node(name, mesh, children=[Node("Muzzle", at=(0, (min(heights) + max(heights)) / 2, front))])
