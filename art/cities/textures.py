"""Paints a city's atlas and its twin of what glows at night."""

import random
from math import cos, pi, sin

import numpy
from PIL import Image

from cities import atlas
from kit.painting import Canvas
from kit.paths import PICTURES, prepared

WARM_LIGHTS = ("#FFC163", "#F0964A")


def _grey(level):
    return (round(level * 255),) * 3


def _courses(canvas, columns, rows, joint, joint_level, radius=0.0, spread=0.14):
    """Staggered blocks, each with a shade of its own and a lit upper edge."""
    canvas.rectangle(0, 0, 1, 1, _grey(joint_level))
    for row in range(rows):
        levels = [0.97 - spread * random.random() ** 2 for _ in range(columns)]
        for column in range(-1, columns):
            left, top = (column + row % 2 / 2) / columns + joint, row / rows + joint
            right, bottom = left + 1 / columns - 2 * joint, top + 1 / rows - 2 * joint
            canvas.rectangle(left, top, right, bottom, _grey(levels[column] + 0.03), radius)
            canvas.rectangle(left, top + 2 * joint, right, bottom, _grey(levels[column]), radius)


def _bars(canvas, count, levels):
    """Upright bars, each made of equally wide shades."""
    for index in range(count * len(levels)):
        width = 1 / count / len(levels)
        canvas.rectangle(index * width, 0, (index + 1) * width, 1, _grey(levels[index % len(levels)]))


def _plaster(canvas, _):
    canvas.rectangle(0, 0, 1, 1, _grey(0.98))
    for _ in range(9):
        x, y = random.uniform(0.02, 0.72), random.uniform(0.02, 0.82)
        for across, down in random.sample([(0, 0), (0.11, 0), (0.055, 0.055), (0.165, 0.055), (0.11, 0.11)], 3):
            canvas.rectangle(x + across, y + down, x + across + 0.1, y + down + 0.046, _grey(0.91), 0.01)


def _star(x, y, radius, points=8, inner=0.72):
    sizes = [radius * (inner if index % 2 else 1) for index in range(2 * points)]
    return [(x + size * sin(at * pi / points), y + size * cos(at * pi / points)) for at, size in enumerate(sizes)]


def _mosaic(canvas, _):
    canvas.rectangle(0, 0, 1, 1, "#2BB3B1")
    for x in range(4):
        for y in range(4):
            for radius, colour in ((0.115, "#F6EBD2"), (0.075, "#245A9C"), (0.03, "#F2B544")):
                canvas.polygon(_star((x + 0.5) / 4, (y + 0.5) / 4, radius), colour)


def _water(canvas, glow):
    canvas.rectangle(0, 0, 1, 1, _grey(0.74))
    for index in range(150):
        width = random.uniform(0.04, 0.2)
        x, y = random.uniform(0, 1 - width), random.uniform(0, 0.97)
        ripple = (x, y, x + width, y + random.uniform(0.008, 0.022))
        canvas.rectangle(*ripple, _grey((0.68, 0.8, 0.8, 1.0)[index % 4]), 0.003)
        if index % 8 == 3:
            glow.rectangle(*ripple, "#8A5C30", 0.003)


def _town(canvas, glow):
    for column in range(6):
        for row in range(4):
            window = ((column + 0.28) / 6, (row + 0.3) / 4, (column + 0.72) / 6, (row + 0.78) / 4)
            canvas.rectangle(*window, "#7C89A0")
            if random.random() < 0.4:
                glow.rectangle(*window, random.choice(WARM_LIGHTS))


def _window(canvas, glow, city, index):
    """Even windows are lit at night; the last two have curtains."""
    canvas.rectangle(0, 0, 1, 1, city.window_frame)
    canvas.rectangle(0.1, 0.1, 0.9, 0.94, city.glass)
    canvas.polygon([(0.1, 0.62), (0.9, 0.2), (0.9, 0.46), (0.1, 0.88)], "#FFFFFF30")
    canvas.rectangle(0.1, 0.1, 0.9, 0.2, "#00001840")
    if index % 2 == 0:
        glow.rectangle(0.1, 0.1, 0.9, 0.94, WARM_LIGHTS[index // 2])
    if index >= 2:
        for edge, middle in ((0.1, 0.46), (0.9, 0.54)):
            drape = [(edge, 0.1), (middle, 0.1), (edge * 0.6 + middle * 0.4, 0.68), (edge, 0.94)]
            canvas.polygon(drape, "#E9D9BCB0")
            glow.polygon(drape, "#50100060")
    for target, colour in ((canvas, city.window_frame), (glow, "#000000")):
        target.rectangle(0.465, 0, 0.535, 1, colour)
        for y in (0.36, 0.66):
            target.rectangle(0, y - 0.018, 1, y + 0.018, colour)


def _door(canvas, _):
    canvas.rectangle(0, 0, 1, 1, _grey(0.6))
    for left in (0.07, 0.51):
        canvas.rectangle(left, 0.05, left + 0.42, 1, _grey(1))
        for top in (0.2, 0.6):
            canvas.rectangle(left + 0.08, top, left + 0.34, top + 0.32, _grey(0.8))


def _shop(canvas, glow, city):
    canvas.rectangle(0, 0, 1, 1, "#3A3038")
    for left in (0.05, 0.52):
        canvas.rectangle(left, 0.08, left + 0.43, 0.82, city.glass)
        glow.rectangle(left, 0.08, left + 0.43, 0.82, WARM_LIGHTS[0])
        for shelf in (0.52, 0.82):
            for place in range(4):
                ware = (left + 0.03 + place * 0.1, shelf - random.uniform(0.1, 0.2), left + 0.1 + place * 0.1, shelf)
                canvas.rectangle(*ware, random.choice(("#F2B544", "#E9E2D0", "#D9764A", "#62B8A0")), 0.02)
                glow.rectangle(*ware, "#8A4A20", 0.02)


def _emblem(canvas, glow):
    """A clock face."""
    for target, face, marks in ((canvas, "#F7F0DC", "#2A3346"), (glow, "#E8C888", "#000000")):
        target.rectangle(0, 0, 1, 1, marks)
        target.disc(0.5, 0.5, 0.42, face)
        for hour in range(12):
            target.disc(0.5 + 0.34 * sin(hour * pi / 6), 0.5 + 0.34 * cos(hour * pi / 6), 0.025, marks)
        target.line([(0.34, 0.38), (0.5, 0.5), (0.72, 0.3)], 0.05, marks)


def _sign(canvas, glow, words, colour):
    canvas.rectangle(0, 0, 1, 1, "#1F2740")
    for target in (canvas, glow):
        target.text(0.5, 0.5, min(0.62, 2.2 / len(words)), words, colour)
        for y in (0.12, 0.84):
            target.rectangle(0.08, y, 0.92, y + 0.04, "#FFE9C0", 0.015)


def _cloth(canvas, ground, border, motif):
    """A carpet."""
    for inset, colour in ((0, motif), (0.03, border), (0.13, motif), (0.15, ground)):
        canvas.rectangle(inset, inset, 1 - inset, 1 - inset, colour)
    for radius, colour in ((0.31, motif), (0.25, border), (0.14, motif), (0.07, ground)):
        canvas.polygon(_star(0.5, 0.5, radius, 4, 0.62), colour)
    for step in range(8):
        along = 0.08 + step * 0.12
        for x, y in ((along, 0.08), (along, 0.92), (0.08, along), (0.92, along)):
            canvas.polygon(_star(x, y, 0.035, 2, 1), motif)


def _vent(canvas, _):
    for slat in range(6):
        canvas.rectangle(0.1, 0.12 + slat * 0.135, 0.9, 0.19 + slat * 0.135, _grey(0.45), 0.02)


def _plain(colour, light):
    def paint(canvas, glow):
        canvas.rectangle(0, 0, 1, 1, colour)
        glow.rectangle(0, 0, 1, 1, light)

    return paint


def _painters(city):
    """For each pattern and cell, a function of the colour canvas and the glow canvas."""
    return {
        "brick": lambda canvas, _: _courses(canvas, 8, 18, 0.003, 0.76, spread=0.2),
        "stone": lambda canvas, _: _courses(canvas, 4, 8, 0.004, 0.7, 0.012),
        "paving": lambda canvas, _: _courses(canvas, 5, 4, 0.005, 0.8, 0.02, 0.09),
        "tiles": lambda canvas, _: _courses(canvas, 10, 8, 0.005, 0.7, 0.02),
        "planks": lambda canvas, _: _courses(canvas, 1, 12, 0.004, 0.62),
        "ribs": lambda canvas, _: _bars(canvas, 12, (1, 0.93, 0.93, 0.72, 0.83, 0.83)),
        "stripes": lambda canvas, _: _bars(canvas, 6, (1, 0.7)),
        "plaster": _plaster,
        "mosaic": _mosaic,
        "water": _water,
        "town": _town,
        "white": _plain("#FFFFFF", "#000000"),
        "lamp": _plain("#FFFFFF", "#FFC878"),
        "magenta": _plain("#FF8FC0", "#FF4F9A"),
        "cyan": _plain("#9FEAF5", "#2ED3F0"),
        "floodlit": _plain("#FFFFFF", "#9A7040"),
        **{f"window{at}": lambda canvas, glow, at=at: _window(canvas, glow, city, at) for at in range(4)},
        **{f"shop{at}": lambda canvas, glow: _shop(canvas, glow, city) for at in range(2)},
        "sign0": lambda canvas, glow: _sign(canvas, glow, city.signs[0], "#FF4F9A"),
        "sign1": lambda canvas, glow: _sign(canvas, glow, city.signs[1], "#4FE0F0"),
        "cloth0": lambda canvas, _: _cloth(canvas, "#A8384A", "#27406E", "#F3D9A0"),
        "cloth1": lambda canvas, _: _cloth(canvas, "#1F8A8E", "#C8683F", "#F6EBD2"),
        "door": _door,
        "emblem": _emblem,
        "vent": _vent,
    }


def _with_margin(canvas, mode):
    margins = ((atlas.MARGIN,) * 2, (atlas.MARGIN,) * 2, (0, 0))
    return Image.fromarray(numpy.pad(numpy.asarray(canvas.image()), margins, mode))


def paint(city):
    """Writes Textures/<city> and Textures/<city>Glow."""
    random.seed(city.name)
    colours, lights = (Image.new("RGB", (atlas.SIZE,) * 2) for _ in range(2))
    for name, painter in _painters(city).items():
        left, top, size = atlas.region(name)
        canvas, glow = (Canvas(size - 2 * atlas.MARGIN, background) for background in ("#FFFFFF", "#000000"))
        painter(canvas, glow)
        mode = "wrap" if name in atlas.PATTERNS else "edge"
        colours.paste(_with_margin(canvas, mode), (left, top))
        lights.paste(_with_margin(glow, mode), (left, top))
    colours.save(prepared(PICTURES / "Textures" / f"{city.name}.png"), optimize=True)
    lights.reduce(2).save(PICTURES / "Textures" / f"{city.name}Glow.png", optimize=True)
