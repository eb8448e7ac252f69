"""Makes the guns' models and their pictures for the armoury."""

import bpy  # noqa: F401 - tells art/make.py to run this in Blender

from kit import render, scene
from kit.paths import PICTURES, wanted
from weapons import designs
from weapons.model import assemble

PICTURE_SIZE = (640, 320)
SHOWCASE = render.Look(sun_direction=(-0.6, -0.75, -0.25), sun="#FFF4E4", sky_light="#D4DCEC", ground_light="#9894A4")


def main():
    """Writes every gun that the command line asks for."""
    armoury = designs.armoury()
    for name, parts in (armoury | designs.enemy_guns()).items():
        if not wanted(name):
            continue
        gun = assemble(name, parts)
        scene.save(f"Weapons/{name}", gun)
        if name in armoury:
            render.frame(gun.mesh.points, (-1, -0.16, -0.22), aspect=2, field_of_view=12)
            render.picture(PICTURES / "Weapons" / f"{name}.png", PICTURE_SIZE, SHOWCASE, samples=8)


main()
