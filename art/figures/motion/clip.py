"""Clips: key poses over time, with the hair's follow-through added, baked into Blender actions."""

from dataclasses import dataclass

import bpy
import numpy as np
from mathutils import Matrix, Vector
from scipy.interpolate import CubicSpline, PchipInterpolator

from figures.motion.pose import DOWN, NEUTRAL, Skeleton

FRAME_RATE = 30
HAIR_STIFFNESS = 0.35
HAIR_DRAG = 0.45


@dataclass
class Clip:
    """Poses keyed by the fraction of the clip. A loop returns to its first key by itself."""

    name: str
    length: float
    keys: dict
    loop: bool = False
    wind: float = 0.0
    flowing: bool = False  # A loop that never comes to rest on a key.

    def poses(self):
        """The pose of every frame, the last included."""
        times = sorted(self.keys)
        keys = [NEUTRAL | self.keys[time] for time in times]
        if self.loop:
            times, keys = times + [times[0] + 1], keys + keys[:1]
        curves = {channel: self._curve(times, [key[channel] for key in keys]) for channel in NEUTRAL}
        phases = np.linspace(0, 1, round(self.length * FRAME_RATE) + 1)
        if not self.flowing:
            phases = np.clip(phases, times[0], times[-1])
        return [{channel: tuple(curve(phase)) for channel, curve in curves.items()} for phase in phases]

    def skeletons(self):
        """Every frame, solved."""
        frames = [Skeleton(pose) for pose in self.poses()]
        _swing_hair(frames, self.wind, self.loop)
        return frames

    def _curve(self, times, values):
        if self.flowing:
            return CubicSpline(times, values, bc_type="periodic")
        return PchipInterpolator(times, values)


def _swing_hair(frames, wind, loop):
    """Lets the two hair bones trail the head. A loop is run twice, so that it ends as it starts."""
    directions = {"Hair1": DOWN.copy(), "Hair2": DOWN.copy()}
    lead_in = frames[:-1] if loop else frames[:1] * FRAME_RATE
    previous = lead_in[0].joint("Hair1")
    for frame in lead_in + frames:
        velocity = (frame.joint("Hair1") - previous) * FRAME_RATE
        previous = frame.joint("Hair1")
        pull = (DOWN + Vector((0, -wind, 0)) - velocity * HAIR_DRAG).normalized()
        for bone in directions:
            directions[bone] = directions[bone].lerp(pull, HAIR_STIFFNESS)
            pull = directions[bone]
            frame.set(bone, frame.turns["Head"] @ _hair_turn(frame.turns["Head"].transposed() @ pull))


def _hair_turn(direction):
    """The turn towards a direction in the head's space, kept clear of the skull and the back."""
    clear = Vector((direction.x * 0.7, min(direction.y, 0.0), min(direction.z, -0.25)))
    return DOWN.rotation_difference(clear).to_matrix()


def apply_pose(armature, skeleton):
    """Puts the armature in a solved pose."""
    for bone in armature.pose.bones:
        bone.matrix_basis = Matrix.Identity(4)
        if bone.name in skeleton.turns:
            bone.rotation_quaternion = skeleton.local_rotation(bone.name)
    armature.pose.bones["Hips"].location = skeleton.hips_location()
    bpy.context.view_layer.update()


def bake(armature, clip):
    """Stores a clip as an action on a track of its own, which the exporter writes under the clip's name."""
    frames = clip.skeletons()
    action = bpy.data.actions.new(clip.name)
    _add_curves(action, "Hips", "location", [frame.hips_location() for frame in frames])
    for bone in frames[0].turns:
        rotations = [frame.local_rotation(bone) for frame in frames]
        for before, after in zip(rotations, rotations[1:]):
            if before.dot(after) < 0:
                after.negate()
        _add_curves(action, bone, "rotation_quaternion", rotations)
    track = armature.animation_data_create().nla_tracks.new()
    track.name = clip.name
    track.strips.new(clip.name, 0, action)


def _add_curves(action, bone, attribute, values):
    for index, column in enumerate(np.array(values).T):
        curve = action.fcurves.new(f'pose.bones["{bone}"].{attribute}', index=index, action_group=bone)
        curve.keyframe_points.add(len(column))
        for frame, (point, value) in enumerate(zip(curve.keyframe_points, column)):
            point.co = (frame, value)
            point.interpolation = "LINEAR"
