"""Makes the props, obstacles, pick-ups, vehicles and sets. "Preview" on the command line renders them instead."""

import random

from kit import render, scene
from kit.paths import PREVIEWS, arguments, wanted
from kit.sheets import contact_sheet
from props import briefcases, devices, flyers, obstacles, pick_ups, sets, vehicles

FOLDERS = {
    "Props": flyers.MODELS | devices.MODELS | briefcases.MODELS,
    "Obstacles": obstacles.MODELS,
    "PickUps": pick_ups.MODELS,
    "Vehicles": vehicles.MODELS,
    "Sets": sets.MODELS,
}
SEEN_FROM_THE_SIDE = {*flyers.MODELS, *vehicles.MODELS, "Cctv", "LaserFence"}


def models():
    """Yields every model with its resource path, the same every time."""
    for folder, builders in FOLDERS.items():
        for name, builder in builders.items():
            random.seed(name)
            yield f"{folder}/{name}", builder()


def preview():
    """Renders a contact sheet of all models, and the headquarters as its camera sees it."""
    pictures = []
    for resource, model in models():
        scene.clear()
        scene.add(model)
        if model.name == "Headquarters":
            render.aim((-1.1, 1.35, -6), (-1.1, 1.0, 0))
            render.picture(PREVIEWS / "Headquarters.png", (1280, 720), samples=6)
            continue
        is_sideways = model.name in SEEN_FROM_THE_SIDE and not resource.startswith("PickUps")
        render.frame(model.flattened().points, (-1, -0.3, -0.35) if is_sideways else (-0.3, -0.3, 1))
        look = render.Look(
            (-0.55, -0.7, 0.3) if is_sideways else (0.45, -0.7, 0.55), zenith="#566078", horizon="#566078"
        )
        pictures.append(render.picture(PREVIEWS / f"{resource}.png", (256, 256), look, 6))
    contact_sheet(PREVIEWS / "Props.png", pictures, 9)


def main():
    """Makes what the command line asks for."""
    pick_ups.paint_tokens()
    if "Preview" in arguments():
        preview()
        return
    for resource, model in models():
        if wanted(resource):
            scene.save(resource, model)
    for kind in briefcases.KINDS:
        if wanted(f"Rendered/Briefcase{kind}"):
            briefcases.render_pictures(kind)


main()
