"""Puts a skinned figure in Blender's scene, poses it and hands it a gun."""

from mathutils import Matrix, Vector

from figures import face, rig
from figures.anatomy import with_larger_head
from figures.enemies import ENEMIES
from figures.heroines import HEROINES
from figures.motion.clip import Clip, apply_pose
from kit import occlusion, render, scene
from kit.mesh import join
from weapons import designs
from weapons.model import assemble

MATERIAL = "Figure"
STUDIO = render.Look(sun_direction=(0.42, -0.36, -0.85), sun="#D8CCBC", sky_light="#B8BCCC", ground_light="#A09098",
                     rim_light="#8098B0")


def _add_skin(name, mesh, armature):
    added = scene.add_mesh(name, mesh, MATERIAL)
    added.parent = armature
    added.modifiers.new("Skin", "ARMATURE").object = armature
    return added


def _add_face(features, armature):
    head = with_larger_head(face.head(features))
    added = _add_skin("Face", head, armature)
    added.shape_key_add(name="Basis")
    for name, closed in (("BlinkLeft", (1, 0)), ("BlinkRight", (0, 1))):
        key = added.shape_key_add(name=name)
        for target, point in zip(key.data, with_larger_head(face.head(features, *closed)).points):
            target.co = scene.to_blender(point)
    return head


def stage(name):
    """Makes a heroine or an enemy the only thing in the scene. Returns the armature and the count of triangles."""
    scene.clear()
    armature = rig.build_armature()
    if name in HEROINES:
        features, dress = HEROINES[name]
        head, body = _add_face(features, armature), join(dress(features))
    else:
        head, body = join([]), join(ENEMIES[name]())
    _add_skin("Body", occlusion.occluded(with_larger_head(body), reach=0.09, strength=0.45), armature)
    return armature, body.triangle_count() + head.triangle_count()


def arm_with(armature, gun_name):
    """Puts a gun in the figure's right hand."""
    gun = scene.add(assemble(gun_name, (designs.armoury() | designs.enemy_guns())[gun_name]))
    gun.parent, gun.parent_type, gun.parent_bone = armature, "BONE", "GunSocket"
    # Blender hangs children on a bone's tail, in the bone's y-up frame.
    to_head = Matrix.Translation((0, -armature.data.bones["GunSocket"].length, 0))
    gun.matrix_parent_inverse = to_head @ rig.turn("X", -90).to_4x4()


def hold(armature, pose):
    """Puts a figure in a still pose, with her hair settled."""
    skeleton = Clip("Still", 1, {0: pose}, loop=True).skeletons()[-1]
    apply_pose(armature, skeleton)
    return skeleton


def aim_at_bust(skeleton, direction=(0.16, -0.03, -1), distance=1.76):
    """Frames a posed figure's head and shoulders."""
    target = scene.to_blender(skeleton.places["Head"]) + Vector((0, 0.082, 0))
    render.aim(target - Vector(direction).normalized() * distance, target, 18)
