"""Makes the dim pictures that stand for guns not yet owned, from the pictures that the weapons area renders."""

from PIL import Image, ImageOps

from kit.paths import PICTURES, prepared

SHADOW = "#1B2544"
LIGHT = "#7284B4"


def main():
    """Writes one picture for every gun's."""
    for source in sorted((PICTURES / "Weapons").glob("*.png")):
        picture = Image.open(source).convert("RGBA")
        dimmed = ImageOps.colorize(picture.convert("L"), SHADOW, LIGHT)
        dimmed.putalpha(picture.getchannel("A"))
        dimmed.save(prepared(source.parent / "Locked" / source.name), optimize=True)


main()
