"""Turns meshes and nodes into Blender objects, and Blender's scene into .glb files."""

import bpy
import numpy
from io_scene_gltf2.blender.exp.gltf2_blender_gather_primitives_extract import PrimitiveCreator
from mathutils import Matrix, Vector

from kit.paths import MODELS, prepared

# Swaps the engine's axes for Blender's, and back.
SWAP = Matrix(((1, 0, 0, 0), (0, 0, 1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))

# Blender 3.4's glTF add-on still uses this alias, which NumPy 1.24 dropped.
numpy.bool = bool


def _read_corner_colours(creator, attribute):
    """Stands in for the add-on's reader, which in 3.4 looks the colours of corners up by the index of their point."""
    colours = numpy.empty((len(creator.blender_mesh.loops), 4), numpy.float32)
    creator.blender_mesh.color_attributes["Color"].data.foreach_get("color", colours.ravel())
    for channel in range(4):
        creator.dots[f"{attribute['gltf_attribute_name']}{channel}"] = colours[:, channel]


PrimitiveCreator._PrimitiveCreator__get_color_attribute = _read_corner_colours


def to_blender(point):
    """An engine point or direction in Blender's axes."""
    return Vector((point[0], point[2], point[1]))


def clear():
    """Empties the scene, which also frees the names of its objects."""
    data = bpy.data
    kinds = (data.objects, data.meshes, data.armatures, data.actions, data.lights, data.cameras, data.materials)
    data.batch_remove([item for kind in kinds for item in kind])


def _mesh_data(name, mesh, material):
    data = bpy.data.meshes.new(name)
    data.from_pydata([to_blender(point) for point in mesh.points], [], [face.indices for face in mesh.faces])
    names = list(dict.fromkeys(face.material or material for face in mesh.faces))
    for each in names:
        data.materials.append(bpy.data.materials.get(each) or bpy.data.materials.new(each))
    data.polygons.foreach_set("material_index", [names.index(face.material or material) for face in mesh.faces])
    data.polygons.foreach_set("use_smooth", [face.smooth for face in mesh.faces])
    # Keeps flat faces, such as a cylinder's caps, from bending the normals of their smooth neighbours.
    data.use_auto_smooth = True
    data.auto_smooth_angle = numpy.pi
    if any(face.uvs for face in mesh.faces):
        uvs = [uv for face in mesh.faces for uv in face.uvs or [(0, 0)] * len(face.indices)]
        data.uv_layers.new().data.foreach_set("uv", [value for uv in uvs for value in uv])
    colours = data.color_attributes.new("Color", "FLOAT_COLOR", "CORNER")
    colours.data.foreach_set("color", [value for face in mesh.faces for colour in face.colours for value in colour])
    data.color_attributes.active_color = colours
    data.color_attributes.render_color_index = 0
    return data


def add_mesh(name, mesh, material="Flat"):
    """Adds a mesh (or an empty, for None) to the scene, with a vertex group for each bone it is skinned to."""
    added = bpy.data.objects.new(name, mesh and _mesh_data(name, mesh, material))
    bpy.context.scene.collection.objects.link(added)
    for index, weights in enumerate(mesh.weights if mesh else ()):
        for bone, weight in weights.items():
            group = added.vertex_groups.get(bone) or added.vertex_groups.new(name=bone)
            group.add([index], weight, "REPLACE")
    return added


def add(node, material="Flat", parent=None):
    """Adds a Node hierarchy to the scene and returns its root object."""
    added = add_mesh(node.name, node.mesh, material)
    added.parent = parent
    added.matrix_basis = SWAP @ node.matrix() @ SWAP
    for child in node.children:
        add(child, material, added)
    return added


def export(resource, **options):
    """Writes the whole scene to content/models/<resource>.glb. `options` go to Blender's exporter."""
    for material in bpy.data.materials:
        material.use_nodes = False
    bpy.ops.export_scene.gltf(filepath=prepared(MODELS / f"{resource}.glb"), export_format="GLB", **options)


def save(resource, model, material="Flat"):
    """Writes one Node hierarchy to content/models/<resource>.glb. The scene then holds just that model."""
    clear()
    add(model, material)
    export(resource)
    print(f"{resource}: {model.flattened().triangle_count()} triangles")
