"""The humanoid skeleton. Blender axes: x is the figure's right, y her front, z up."""

from math import radians

import bpy
from mathutils import Matrix, Vector

SIDES = {"L": -1, "R": 1}
UPPER_ARM = 0.27
FOREARM = 0.25
THIGH = 0.43
SHIN = 0.43
ARM_SPREAD = 22
GRIP_DEPTH = 0.078


def turn(axis, degrees):
    """A rotation about "X", "Y" or "Z"."""
    return Matrix.Rotation(radians(degrees), 3, axis)


def arm_frame(side):
    """Turns an arm that hangs straight down, thumb forward, into its rest direction."""
    return turn("Y", -SIDES[side] * ARM_SPREAD)


def grip_frame(side):
    """The rest orientation of something held in a hand: y along the fingers, z towards the thumb."""
    return arm_frame(side) @ turn("X", -90)


def on_arm(side, distance, outward=0.0, forward=0.0):
    """The rest position of a point at a distance below the shoulder."""
    sign = SIDES[side]
    return Vector((sign * 0.155, -0.012, 1.415)) + arm_frame(side) @ Vector((sign * outward, forward, -distance))


def _joints():
    joints = {
        "Hips": (None, (0, 0, 0.99)),
        "Spine": ("Hips", (0, 0, 1.09)),
        "Chest": ("Spine", (0, 0, 1.23)),
        "Neck": ("Chest", (0, -0.015, 1.48)),
        "Head": ("Neck", (0, -0.01, 1.57)),
        "Hair1": ("Head", (0, -0.14, 1.72)),
        "Hair2": ("Hair1", (0, -0.18, 1.54)),
    }
    wrist = UPPER_ARM + FOREARM
    for side, sign in SIDES.items():
        socket = "GunSocket" if side == "R" else "HookSocket"
        joints["UpperArm" + side] = ("Chest", on_arm(side, 0))
        joints["Forearm" + side] = ("UpperArm" + side, on_arm(side, UPPER_ARM))
        joints["Hand" + side] = ("Forearm" + side, on_arm(side, wrist))
        joints[socket] = ("Hand" + side, on_arm(side, wrist + GRIP_DEPTH, -0.018))
        joints["Thigh" + side] = ("Hips", (sign * 0.09, 0, 0.09 + SHIN + THIGH))
        joints["Shin" + side] = ("Thigh" + side, (sign * 0.09, 0, 0.09 + SHIN))
        joints["Foot" + side] = ("Shin" + side, (sign * 0.09, 0, 0.09))
    return joints


PARENT = {name: parent for name, (parent, _) in _joints().items()}
REST = {name: Vector(position) for name, (_, position) in _joints().items()}


def bone_frame(name):
    """A bone's rest orientation, chosen so that exported joints have the figure's own axes, and hands a gun's."""
    upright = turn("X", 90)
    if name in ("HandR", "GunSocket"):
        return grip_frame("R") @ upright
    if name in ("HandL", "HookSocket"):
        return grip_frame("L") @ upright
    return upright


def build_armature():
    """Adds the skeleton to the scene."""
    armature = bpy.data.objects.new("Rig", bpy.data.armatures.new("Rig"))
    bpy.context.collection.objects.link(armature)
    bpy.context.view_layer.objects.active = armature
    bpy.ops.object.mode_set(mode="EDIT")
    for name, parent in PARENT.items():
        bone = armature.data.edit_bones.new(name)
        bone.tail = (0, 0.05, 0)
        bone.matrix = Matrix.Translation(REST[name]) @ bone_frame(name).to_4x4()
        if parent:
            bone.parent = armature.data.edit_bones[parent]
    bpy.ops.object.mode_set(mode="OBJECT")
    return armature
