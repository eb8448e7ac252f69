"""Makes the interface's pictures: the kit, the icons, the particle sprites and the brand."""

import subprocess

from interface import brand, emblem, gear, hud, lights, missions, particles, surfaces, symbols
from kit.paths import PICTURES


def main():
    """Writes every picture into the content folder."""
    for folder, family in (("UI", surfaces), ("UI", lights), ("UI", hud), ("Brand", brand)):
        for name, drawing in family.drawings():
            drawing.save(PICTURES / folder / f"{name}.svg")
    for family in (symbols, gear, missions):
        for name, parts in family.emblems().items():
            emblem.render(parts).save(PICTURES / "Icons" / f"{name}.svg")
    (PICTURES / "Particles").mkdir(exist_ok=True)
    for name, image in particles.sprites():
        image.save(PICTURES / "Particles" / f"{name}.png", optimize=True)
    icon = PICTURES / "Brand" / "AppIcon.svg"
    subprocess.run(["rsvg-convert", icon, "--output", icon.with_name("WindowIcon.png")], check=True)


if __name__ == "__main__":
    main()
