"""Contact sheets, for judging many pictures at a glance."""

from pathlib import Path

from PIL import Image, ImageDraw

from kit.paths import prepared


def contact_sheet(path, pictures, columns=6, background="#566078", labels=True):
    """Lays equally large picture files out in a grid, each labelled with its file's name."""
    images = [Image.open(picture).convert("RGBA") for picture in pictures]
    width, height = images[0].size
    rows = -(-len(images) // columns)
    sheet = Image.new("RGBA", (width * columns, height * rows), background)
    for index, (image, picture) in enumerate(zip(images, pictures)):
        left, top = index % columns * width, index // columns * height
        sheet.alpha_composite(image, (left, top))
        if labels:
            ImageDraw.Draw(sheet).text((left + 4, top + 2), Path(picture).stem)
    sheet.convert("RGB").save(prepared(path))
