"""The shapes of bodies, and how each part follows the rig. Limbs are modelled for the right side."""

from dataclasses import dataclass
from math import exp

from mathutils import Vector

from figures import rig
from figures.surface import Form, all_round, ease, paired, sheet, spread, welded
from kit import shapes
from kit.mesh import Mesh, join
from kit.scene import to_blender

ELBOW = -rig.UPPER_ARM
WRIST = -rig.UPPER_ARM - rig.FOREARM
KNEE = 0.52
SEAT = 0.93
CROTCH = (0, 0.855, -0.005)
ANKLE_X = 0.09
HEAD_SCALE = 1.11
HEAD_PIVOT = Vector((0, 1.6, 0))


@dataclass(frozen=True)
class Build:
    """A physique. The arm hangs straight down from the origin until `on_arm` puts it in place."""

    torso: Form
    leg: Form
    arm: Form
    foot_size: float = 1.0


def _curves(height, angle):
    bust = exp(-((height - 1.305) / (0.042 if height < 1.305 else 0.065)) ** 2)
    seat = exp(-((height - 0.95) / 0.07) ** 2)
    return (0.046 * bust * exp(-((abs(angle) - 24) / 27) ** 2) - 0.016 * seat * exp(-((abs(angle) - 150) / 22) ** 2))


HEROINE = Build(
    Form([(SEAT, 0.178, 0.076, -0.108), (0.99, 0.167, 0.084, -0.106), (1.055, 0.138, 0.083, -0.082),
          (1.125, 0.11, 0.076, -0.062), (1.2, 0.117, 0.083, -0.069), (1.255, 0.129, 0.09, -0.08),
          (1.305, 0.134, 0.094, -0.088), (1.365, 0.14, 0.082, -0.088), (1.425, 0.15, 0.054, -0.078),
          (1.458, 0.125, 0.036, -0.066), (1.492, 0.05, 0.026, -0.056), (1.52, 0.037, 0.025, -0.05),
          (1.6, 0.036, 0.03, -0.046)], all_round([0, 16, 33, 52, 72, 95, 123, 152, 180]), 2.15, _curves),
    Form([(0.07, 0.034, 0.04, -0.044, 0.09), (0.15, 0.03, 0.033, -0.035, 0.09), (0.27, 0.042, 0.039, -0.052, 0.091),
          (0.38, 0.053, 0.046, -0.07, 0.093), (0.465, 0.047, 0.048, -0.053, 0.09), (KNEE, 0.049, 0.057, -0.046, 0.09),
          (0.585, 0.056, 0.061, -0.054, 0.091), (0.72, 0.076, 0.08, -0.076, 0.095),
          (0.835, 0.086, 0.087, -0.092, 0.097), (SEAT, 0.086, 0.08, -0.105, 0.092)],
         [-52, -18, 14, 44, 74, 106, 144, 186, 228, 270]),
    Form([(WRIST - 0.01, 0.019, 0.024, -0.024), (-0.45, 0.025, 0.028, -0.028), (-0.345, 0.036, 0.038, -0.037),
          (ELBOW, 0.032, 0.031, -0.036), (-0.21, 0.036, 0.037, -0.038), (-0.11, 0.038, 0.041, -0.042),
          (-0.03, 0.042, 0.046, -0.046), (0.012, 0.037, 0.041, -0.041, -0.002), (0.036, 0.02, 0.024, -0.024, -0.008)],
         spread(0, 315, 8)),
)


def soldier(bulk):
    """A man's physique; a `bulk` of 1 is lean and 1.3 is huge."""
    def swollen(sections):
        return [(y, width * bulk, front * bulk, back * bulk, centre * bulk)
                for y, width, front, back, centre in sections]

    torso = [(SEAT, 0.172, 0.09, -0.11, 0), (1.04, 0.156, 0.1, -0.095, 0), (1.14, 0.155, 0.105, -0.09, 0),
             (1.3, 0.186, 0.13, -0.115, 0), (1.42, 0.205, 0.1, -0.11, 0), (1.485, 0.165, 0.055, -0.085, 0),
             (1.52, 0.06, 0.04, -0.065, 0), (1.6, 0.05, 0.04, -0.055, 0)]
    thigh = [(0.44, 0.06, 0.06, -0.07, 0.09), (KNEE, 0.06, 0.068, -0.058, 0.09), (0.62, 0.074, 0.08, -0.072, 0.093),
             (0.82, 0.088, 0.097, -0.098, 0.096), (SEAT, 0.086, 0.09, -0.105, 0.09)]
    shin = [(0.07, 0.045, 0.05, -0.052, ANKLE_X), (0.3, 0.054 * bulk, 0.052 * bulk, -0.066 * bulk, 0.095)]
    arm = [(-0.36, 0.052, 0.054, -0.054, 0.012), (ELBOW, 0.048, 0.048, -0.052, 0.018),
           (-0.16, 0.06, 0.066, -0.064, 0.03), (0.0, 0.068, 0.07, -0.07, 0.046), (0.052, 0.035, 0.04, -0.04, 0.04)]
    return Build(Form(swollen(torso), all_round([0, 36, 72, 108, 144, 180]), 2.4),
                 Form(shin + swollen(thigh), [-40, 10, 62, 118, 170, 220, 270]),
                 Form([(WRIST - 0.01, 0.03, 0.034, -0.034, 0)] + swollen(arm), spread(0, 300, 6)), 1.1 * bulk**0.5)


def chain(value, bones, joints):
    """Weights along a chain of bones, each joint being the (start, end) of its blend into the next bone."""
    weights, remaining = {}, 1.0
    for bone, joint in zip(bones, joints):
        passed = ease(value, *joint)
        weights[bone] = remaining * (1 - passed)
        remaining *= passed
    weights[bones[-1]] = remaining
    return {bone: weight for bone, weight in weights.items() if weight > 0.01}


def body_weights(point):
    """The weights of a point of the torso or a leg, or of anything worn there."""
    side = "R" if point.x > 0 else "L"
    if point.y > 1.03:
        return chain(point.y, ("Hips", "Spine", "Chest", "Neck", "Head"),
                     ((1.03, 1.16), (1.15, 1.3), (1.48, 1.54), (1.54, 1.62)))
    if abs(point.x) < 0.005:
        return {"Hips": 1}
    return chain(point.y, ("Hips", "Thigh" + side, "Shin" + side, "Foot" + side),
                 ((1.03, 0.83), (0.59, 0.45), (0.16, 0.07)))


def with_larger_head(mesh):
    """Enlarges whatever follows the head: stylised figures read better so, and faces are easier to model to scale."""
    def grown(point, weights):
        share = sum(weights.get(bone, 0) for bone in ("Head", "Hair1", "Hair2"))
        return point + (point - HEAD_PIVOT) * (HEAD_SCALE - 1) * share

    return Mesh(map(grown, mesh.points, mesh.weights), mesh.faces, mesh.weights)


def on_body(*meshes):
    """Binds things modelled in place on the torso or the legs."""
    return join(meshes).skinned(body_weights)


def on_arm(*meshes):
    """Binds things modelled on the hanging arm, and puts them in the right arm's rest position."""
    def weights(point):
        return chain(point.y, ("Chest", "UpperArmR", "ForearmR", "HandR"),
                     ((0.09, -0.03), (ELBOW + 0.06, ELBOW - 0.06), (WRIST + 0.035, WRIST - 0.02)))

    return join(meshes).skinned(weights).turned(z=rig.ARM_SPREAD).moved(*to_blender(rig.REST["UpperArmR"]))


def trunk(build, trousers, waist, boot_top):
    """The hips and both legs down to the boots as one surface, so that the hips bend without a seam."""
    half = [angle for angle in build.torso.angles if angle <= 180]
    rows = [[build.leg.point(level, angle) for angle in build.leg.angles]
            for level in build.leg.between(boot_top - 0.005, SEAT)[:-1]]
    rows.append([build.torso.point(SEAT, angle) for angle in half] + [Vector(CROTCH)])
    legs = sheet(rows, trousers, closed=True).mirrored()
    return on_body(welded(legs + build.torso.skin(SEAT, waist, trousers)))


def feet(build, colour, sole, toe=None):
    """A pair of boots below the ankle."""
    rings = []
    for z, half_width, top in ((-0.058, 0.026, 0.085), (-0.01, 0.039, 0.125), (0.05, 0.041, 0.115),
                               (0.11, 0.045, 0.072), (0.172, 0.024, 0.052)):
        profile = ((1, 0.02), (0.9, 0.02 + (top - 0.02) * 0.6), (0.4, top))
        side = [(half_width * x, y, z) for x, y in profile]
        rings.append(side + [(-x, y, z) for x, y, z in side[::-1]])
    upper = shapes.loft(rings, [colour] * 3 + [toe or colour], smooth=True)
    outline = [(0.028, -0.066), (0.044, -0.015), (0.05, 0.115), (0.027, 0.182)]
    tread = shapes.prism(outline + [(-x, z) for x, z in outline[::-1]], 0, 0.026, sole, "y")
    return paired((upper + tread).scaled(build.foot_size, 1, build.foot_size).moved(ANKLE_X).skinned("FootR"))


def _palm(colour):
    palm = Form([(-0.084, 0.011, 0.036, -0.034, 0.005), (-0.04, 0.016, 0.036, -0.032, 0.003),
                 (0.0, 0.018, 0.023, -0.023, 0)], spread(0, 300, 6), 2.6)
    return palm.skin(-0.084, 0.0, colour)


def hand(glove, fingers, curl):
    """A hand on the hanging arm, from open (`curl` 0) to closed round a grip (1)."""
    parts = [_palm(glove)]
    for index, z in enumerate((0.027, 0.009, -0.009, -0.026)):
        length = (0.98, 1.03, 0.98, 0.88)[index]
        relaxed = ((0.006, -0.07), (0.002, -0.112), (-0.008, -0.14), (-0.02, -0.158))
        closed = ((0.008, -0.07), (-0.002, -0.112), (-0.034, -0.114), (-0.044, -0.086))
        path = [Vector((*a, 0)).lerp(Vector((*b, 0)), curl) for a, b in zip(relaxed, closed)]
        path = [(point.x, -0.07 + (point.y + 0.07) * length, z) for point in path]
        parts.append(shapes.tube(path, [0.0125, 0.0115, 0.0105, 0.006], [glove, fingers, fingers], 4, True, False))
    thumb = [(-0.004, -0.018, 0.014), (-0.022, -0.05, 0.04), (-0.03 - 0.012 * curl, -0.085, 0.044 - 0.01 * curl)]
    parts.append(shapes.tube(thumb, [0.017, 0.013, 0.008], [glove, fingers], 4, True))
    return join(parts).moved(y=WRIST)


def fist(colour, size):
    """A gloved fist of few triangles."""
    knuckles = Form([(-0.125, 0.012, 0.03, -0.03, -0.014), (-0.095, 0.036, 0.044, -0.042, -0.012),
                     (-0.04, 0.03, 0.048, -0.038, -0.004), (0.0, 0.024, 0.028, -0.028, 0)], spread(0, 300, 6), 2.6)
    tip = sheet([[(-0.014, -0.128, 0)] * 6, [knuckles.point(-0.125, angle) for angle in knuckles.angles]], colour, True)
    return welded(knuckles.skin(-0.125, 0, colour) + tip).scaled(size).moved(y=WRIST)
