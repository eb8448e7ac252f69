"""Poses as plain dictionaries of channels that combine with `|`, and their solution into bone rotations.

Rotations are (pitch forward, yaw right, roll right) in degrees. Arms are posed by angles, so that they swing in
arcs; legs by where the ankle is, so that feet stay planted. "tumble" turns the finished pose about the hips,
"grounded" then rests it on the floor, and "shift" moves it.
"""

from math import acos, degrees

from mathutils import Matrix, Vector

from figures import rig
from figures.rig import REST, SIDES, turn

DOWN = Vector((0, 0, -1))
FRONT = Vector((0, 1, 0))
# Spheres (bone, offset, radius) that stand in for the body when it is laid on the floor.
CONTACTS = [("Hips", (0, 0, -0.03), 0.11), ("Chest", (0, 0, 0.12), 0.11), ("Head", (0, 0, 0.1), 0.13)] + [
    (bone + side, offset, radius)
    for side in SIDES
    for bone, offset, radius in (("Shin", (0, 0, 0), 0.055), ("Foot", (0, 0, -0.03), 0.06),
                                 ("Foot", (0, 0.14, -0.06), 0.03))
]


def rotation(angles):
    """The matrix of (pitch, yaw, roll)."""
    pitch, yaw, roll = angles
    return turn("Z", -yaw) @ turn("X", -pitch) @ turn("Y", roll)


def torso(pitch=0, yaw=0, roll=0):
    """A bend shared between spine and chest."""
    half = (pitch / 2, yaw / 2, roll / 2)
    return {"spine": half, "chest": half}


def head(pitch=0, yaw=0, roll=0):
    """A turn shared between neck and head."""
    return {"head": (pitch, yaw, roll)}


def hips(x=0, y=0, z=0, tilt=(0, 0, 0)):
    """The pelvis' offset from rest, and its rotation."""
    return {"hips": (x, y, z), "pelvis": tilt}


def tumble(pitch=0, yaw=0, roll=0, shift=(0, 0, 0), grounded=0):
    """A rotation of the whole body."""
    return {"tumble": (pitch, yaw, roll), "shift": shift, "grounded": (grounded,)}


def arm(side, swing=0, out=10, bend=10, twist=0, wrist=(0, 0, 0)):
    """An arm swung forward, lifted outward, bent and twisted inward. The wrist is (up, inward, spin)."""
    return {"arm" + side: (swing, out, bend, twist), "wrist" + side: wrist}


def arms(*angles, **named):
    """Both arms alike."""
    return arm("L", *angles, **named) | arm("R", *angles, **named)


def reach(side, target, elbow=(1, -0.4, -0.6), wrist=(0, 0, 0)):
    """An arm whose wrist is at a point given as if the chest were at rest. The elbow's x counts outward."""
    sign = SIDES[side]
    pole = Vector((sign * elbow[0], elbow[1], elbow[2]))
    upper, lower = _two_bones(Vector(target) - REST["UpperArm" + side], pole, rig.UPPER_ARM, rig.FOREARM, -1)
    angles = upper.to_euler("ZYX")
    bend = degrees((upper @ DOWN).angle(lower @ DOWN))
    return arm(side, degrees(angles.x), -sign * degrees(angles.y), bend, sign * degrees(angles.z), wrist)


def aim(pitch=0, yaw=0, roll=0):
    """Points the gun in a direction of the figure's own space, whatever the arm does."""
    return {"aim": (pitch, yaw, roll), "aiming": (1,)}


def foot(side, out=0.1, y=0, z=0.09, pitch=0, splay=8):
    """A foot by its ankle's place, toes pitched down and splayed outward."""
    sign = SIDES[side]
    knee = turn("Z", -sign * splay) @ Vector((0, 1, 0.15))
    return {"foot" + side: (sign * out, y, z), "ankle" + side: (pitch, sign * splay, 0), "knee" + side: tuple(knee)}


def leg(side, swing=0, bend=5, out=3, point=25):
    """A leg off the ground by its angles, for hips at rest."""
    sign = SIDES[side]
    thigh = turn("X", swing) @ turn("Y", -sign * out)
    ankle = REST["Thigh" + side] + thigh @ DOWN * rig.THIGH + thigh @ turn("X", -bend) @ DOWN * rig.SHIN
    knee = thigh @ turn("X", -bend / 2) @ FRONT
    return {"foot" + side: tuple(ankle), "ankle" + side: (bend - swing + point, 0, 0), "knee" + side: tuple(knee)}


def legs(*angles, **named):
    """Both legs alike."""
    return leg("L", *angles, **named) | leg("R", *angles, **named)


NEUTRAL = hips() | torso() | head() | tumble() | arms() | foot("L") | foot("R") | {"aim": (0, 0, 0), "aiming": (0,)}


def _two_bones(span, pole, first, second, joint_side):
    """Orientations of two bones that hang down at rest and bend towards +y (`joint_side` 1) or -y (-1)."""
    distance = min(max(span.length, 0.08), (first + second) * 0.9995)
    along = span.normalized()
    hinge = along.cross(pole).normalized()
    opening = acos((first**2 + distance**2 - second**2) / (2 * first * distance))
    upper = Matrix.Rotation(opening, 3, hinge) @ along
    lower = (along * distance - upper * first).normalized()
    across = hinge * joint_side
    return [Matrix((across, across.cross(bone), -bone)).transposed() for bone in (upper, lower)]


class Skeleton:
    """A solved pose: each bone's turn away from rest, and its position, in the figure's space."""

    def __init__(self, pose):
        pose = NEUTRAL | pose
        self.turns = {"Hips": rotation(pose["pelvis"])}
        self.places = {"Hips": REST["Hips"] + Vector(pose["hips"])}
        self._solve_spine(pose)
        for side in SIDES:
            self._solve_arm(pose, side)
            self._solve_leg(pose, side)
        self._tumble(pose)

    def set(self, bone, orientation):
        """Turns a bone whose parent is solved."""
        self.turns[bone] = orientation
        self.places[bone] = self.joint(bone)

    def joint(self, bone):
        """Where a bone's solved parent puts it."""
        parent = rig.PARENT[bone]
        return self.places[parent] + self.turns[parent] @ (REST[bone] - REST[parent])

    def local_rotation(self, bone):
        """The rotation to give Blender's pose bone."""
        parent = rig.PARENT[bone]
        relative = self.turns[parent].transposed() @ self.turns[bone] if parent else self.turns[bone]
        frame = rig.bone_frame(bone)
        return (frame.transposed() @ relative @ frame).to_quaternion()

    def hips_location(self):
        """The location to give Blender's pose bone of the hips."""
        return rig.bone_frame("Hips").transposed() @ (self.places["Hips"] - REST["Hips"])

    def _solve_spine(self, pose):
        self.set("Spine", self.turns["Hips"] @ rotation(pose["spine"]))
        self.set("Chest", self.turns["Spine"] @ rotation(pose["chest"]))
        self.set("Neck", self.turns["Chest"] @ rotation(Vector(pose["head"]) * 0.4))
        self.set("Head", self.turns["Chest"] @ rotation(pose["head"]))

    def _solve_arm(self, pose, side):
        sign = SIDES[side]
        swing, out, bend, twist = pose["arm" + side]
        up, inward, spin = pose["wrist" + side]
        upper = self.turns["Chest"] @ turn("X", swing) @ turn("Y", -sign * out) @ turn("Z", sign * twist)
        lower = upper @ turn("X", bend) @ turn("Z", sign * spin / 2)
        hand = lower @ turn("Z", sign * spin / 2) @ turn("X", up) @ turn("Y", sign * inward)
        if side == "R":
            aimed = (rotation(pose["aim"]) @ turn("X", 90)).to_quaternion()
            hand = hand.to_quaternion().slerp(aimed, min(max(pose["aiming"][0], 0), 1)).to_matrix()
        for bone, orientation in (("UpperArm", upper), ("Forearm", lower), ("Hand", hand)):
            self.set(bone + side, orientation @ rig.arm_frame(side).transposed())

    def _solve_leg(self, pose, side):
        span = Vector(pose["foot" + side]) - self.joint("Thigh" + side)
        thigh, shin = _two_bones(span, Vector(pose["knee" + side]), rig.THIGH, rig.SHIN, 1)
        self.set("Thigh" + side, thigh)
        self.set("Shin" + side, shin)
        self.set("Foot" + side, rotation(pose["ankle" + side]))

    def _tumble(self, pose):
        spin = rotation(pose["tumble"])
        pivot = self.places["Hips"]
        self.turns = {bone: spin @ orientation for bone, orientation in self.turns.items()}
        self.places = {bone: pivot + spin @ (place - pivot) for bone, place in self.places.items()}
        lowest = min((self.places[bone] + self.turns[bone] @ Vector(offset)).z - radius
                     for bone, offset, radius in CONTACTS)
        shift = Vector(pose["shift"]) + DOWN * lowest * pose["grounded"][0]
        self.places = {bone: place + shift for bone, place in self.places.items()}
