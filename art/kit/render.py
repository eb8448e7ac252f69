"""Renders Blender's scene to a picture, lit as the game would light it."""

from dataclasses import dataclass
from math import pi, radians, tan

import bpy
from mathutils import Vector

from kit.colours import linear
from kit.materials import Graph, dress
from kit.paths import prepared
from kit.scene import to_blender

THREADS = 3


@dataclass(frozen=True)
class Look:
    """Light and air. Without a `horizon` colour the background is transparent; `fog` is (start, end)."""

    sun_direction: tuple = (0.45, -0.7, 0.55)
    sun: str = "#E4DAC8"
    sky_light: str = "#B4BED2"
    ground_light: str = "#807880"
    rim_light: str = "#BFE4FF"
    zenith: str = None
    horizon: str = None
    fog: tuple = None
    night: float = 0.0


def _add_object(name, data, position, direction):
    """Adds a camera or a light in place of the last one of that name."""
    if name in bpy.data.objects:
        bpy.data.objects.remove(bpy.data.objects[name])
    added = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(added)
    added.location = to_blender(position)
    added.rotation_euler = to_blender(direction).to_track_quat("-Z", "Y").to_euler()
    return added


def aim(position, target, field_of_view=30.0):
    """Places the camera; the field of view is vertical."""
    camera = bpy.data.cameras.new("Camera")
    camera.sensor_fit = "VERTICAL"
    camera.angle_y = radians(field_of_view)
    camera.clip_end = 2000
    bpy.context.scene.camera = _add_object("Camera", camera, position, Vector(target) - Vector(position))


def frame(points, direction=(-0.5, -0.4, 1.0), aspect=1.0, margin=1.08, field_of_view=20.0):
    """Places the camera so that, looking along `direction`, it just sees all `points`."""
    forward = Vector(direction).normalized()
    right = Vector((0, 1, 0)).cross(forward).normalized()
    axes = (right, forward.cross(right), forward)
    seen = [Vector([axis.dot(Vector(point)) for axis in axes]) for point in points]
    middle = Vector([(min(values) + max(values)) / 2 for values in zip(*seen)])
    slope = tan(radians(field_of_view) / 2) / margin
    distance = max(max(abs(x) / aspect, abs(y)) / slope - z for x, y, z in (point - middle for point in seen))
    target = sum((axis * amount for axis, amount in zip(axes, middle)), Vector())
    aim(target - forward * distance, target, field_of_view)


def _light(look):
    sun = bpy.data.lights.new("Sun", "SUN")
    sun.color = linear(look.sun)[:3]
    sun.energy = pi
    sun.angle = radians(1.5)
    _add_object("Sun", sun, (0, 0, 0), look.sun_direction)
    bpy.context.scene.world.cycles.sampling_method = "NONE"
    graph = Graph(bpy.context.scene.world)
    height = graph.node("SeparateXYZ", {0: graph.node("TexCoord")["Window"]})["Y"]
    sky = graph.blend("MIX", look.horizon or "#000000", look.zenith or "#000000", graph.ramp(height, 0.5, 1))
    graph.node("OutputWorld", {0: graph.seen(sky)})
    for material in bpy.data.materials:
        dress(material, look)


def picture(path, size=(512, 512), look=Look(), samples=12):
    """Renders what the camera sees to a .png or .jpg file, and returns the path."""
    _light(look)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.render.threads_mode, scene.render.threads = "FIXED", THREADS
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.film_transparent = look.horizon is None
    scene.cycles.samples = samples
    scene.cycles.use_denoising = False
    scene.cycles.max_bounces = 0
    scene.cycles.transparent_max_bounces = 24
    scene.cycles.filter_width = 1.2
    scene.view_settings.view_transform = "Standard"
    is_jpeg = str(path).endswith(".jpg")
    scene.render.dither_intensity = 1.0 if is_jpeg else 0.0
    scene.render.image_settings.file_format = "JPEG" if is_jpeg else "PNG"
    scene.render.image_settings.color_mode = "RGB" if is_jpeg else "RGBA"
    # Without dates and timings in it, an unchanged picture is an unchanged file.
    for stamp in (name for name in dir(scene.render) if name.startswith("use_stamp")):
        setattr(scene.render, stamp, False)
    scene.render.filepath = prepared(path)
    bpy.ops.render.render(write_still=True)
    return path
