"""The named hierarchy of a model."""

from dataclasses import dataclass, field

from mathutils import Matrix

from kit.mesh import Mesh, join, rotation


@dataclass
class Node:
    """A named place with an optional mesh in its own space. Without a mesh it is a marker."""

    name: str
    mesh: Mesh = None
    at: tuple = (0, 0, 0)
    turn: tuple = (0, 0, 0)
    children: list = field(default_factory=list)

    def matrix(self):
        """From this node's space to its parent's."""
        return Matrix.Translation(self.at) @ rotation(*self.turn)

    def walk(self, parent=Matrix()):
        """Yields this node and all below it, each with its matrix to the model's space."""
        matrix = parent @ self.matrix()
        yield self, matrix
        for child in self.children:
            yield from child.walk(matrix)

    def flattened(self):
        """All meshes as one, in the model's space."""
        return join(node.mesh.transformed(matrix) for node, matrix in self.walk() if node.mesh)


def part(name, mesh, pivot=None, children=()):
    """A node for a mesh that was modelled in its parent's space. It turns about `pivot`, by default its middle."""
    if pivot is None:
        low, high = mesh.bounds()
        pivot = (low + high) / 2
    return Node(name, mesh.moved(*(-value for value in pivot)), tuple(pivot), children=list(children))
