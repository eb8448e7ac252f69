"""Makes the heroines, the enemies, the clips they share, and the heroines' pictures."""

import bpy

from figures import previews, rig, staging
from figures.enemies import ENEMIES
from figures.heroines import HEROINES
from figures.motion import all_clips, menu
from figures.motion.clip import FRAME_RATE, bake
from kit import render, scene, sheets
from kit.paths import PICTURES, ROOT, arguments, wanted

PORTRAITS = PICTURES / "Portraits"
BUST_SIZE = (512, 512)
FULL_SIZE = (512, 1024)
FAVOURITE_GUNS = dict(zip(HEROINES, ("Pistol1", "Pistol2", "Revolver3", "Revolver4", "Revolver2", "Smg1", "Pistol3",
                                     "Pistol4")))


def make_clips():
    """Writes the bare skeleton with every clip."""
    scene.clear()
    bpy.context.scene.render.fps = FRAME_RATE
    armature = rig.build_armature()
    for clip in all_clips():
        bake(armature, clip)
    # Unsampled, a clip holds only the tracks that were keyed.
    scene.export("Rig/Humanoid", export_force_sampling=False)


def make_model(folder, name):
    """Writes one figure in its rest pose and returns its armature."""
    armature, triangles = staging.stage(name)
    scene.export(f"{folder}/{name}", export_animations=False, export_morph_normal=False)
    print(f"{folder}/{name}: {triangles} triangles")
    return armature


def make_pictures(name, armature):
    """Renders a heroine's bust and her whole figure."""
    staging.aim_at_bust(staging.hold(armature, menu.STANCE))
    render.picture(PORTRAITS / f"{name}.png", BUST_SIZE, staging.STUDIO, samples=10)
    staging.arm_with(armature, FAVOURITE_GUNS[name])
    staging.hold(armature, menu.POISED)
    render.aim((-1.2, 1.25, 6), (0.02, 0.97, 0), 19)
    render.picture(PORTRAITS / f"{name}Full.png", FULL_SIZE, staging.STUDIO, samples=8)


def main():
    """Writes everything that the command line asks for."""
    if "Previews" in arguments():
        previews.make()
        return
    if wanted("Humanoid"):
        make_clips()
    for name in filter(wanted, ENEMIES):
        make_model("Enemies", name)
    for name in filter(wanted, HEROINES):
        make_pictures(name, make_model("Heroines", name))
    if any(map(wanted, HEROINES)):
        pictures = [PORTRAITS / f"{name}Full.png" for name in HEROINES]
        sheets.contact_sheet(ROOT / "docs" / "heroines.png", pictures, 4, "#2A3454", labels=False)


main()
