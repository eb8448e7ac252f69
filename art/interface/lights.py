"""Glows, gradients and the menus' backdrop."""

import random

from interface.drawing import CYAN, INK, OUTLINE, WHITE, YELLOW, Drawing, linear, radial, vertical
from interface.shapes import arc, around, box, circle, path, ring, star, stroke, union
from interface.surfaces import slanted

WIDTH, HEIGHT = 2560, 1440


def falloff(x, y, radius, colour=WHITE, strength=1):
    """Light that dies away smoothly from a point."""
    return radial(x, y, radius, *((step / 8, colour, strength * (1 - (step / 8) ** 1.5) ** 2.5) for step in range(9)))


def skyline(seed, lowest, highest):
    """A row of gables, domes, towers and blocks along the bottom, and some of its windows."""
    chance, buildings, windows, left = random.Random(seed), [], [], -40
    while left < WIDTH:
        width, top = chance.randint(90, 190), HEIGHT - chance.randint(lowest, highest)
        middle, right = left + width / 2, left + width
        roofs = (
            path(f"M{left} {top + 1} L{middle} {top - width * 0.55} L{right} {top + 1}Z"),
            union(circle(middle, top, width * 0.4), box(middle - 3, top - width * 0.62, middle + 3, top)),
            path(f"M{left + 14} {top + 1} v-110 l13 -64 l13 64 v110Z"),
            box(left + 20, top - 26, right - 40, top + 1),
        )
        buildings += [box(left, top, right + 1, HEIGHT), chance.choice(roofs)]
        spots = [(x, y) for x in range(left + 20, right - 24, 30) for y in range(top + 30, HEIGHT, 46)]
        windows += [box(x, y, x + 12, y + 20) for x, y in spots if chance.random() < 0.16]
        left = right
    return union(*buildings), union(*windows)


def backdrop():
    """A night skyline under a radar sweep, quiet enough to lie behind any menu."""
    screen = box(0, 0, WIDTH, HEIGHT)
    drawing = Drawing(WIDTH, HEIGHT).fill(screen, vertical(0, HEIGHT, "#111A3A", "#1C3068", "#24508E"))
    drawing.fill(screen, falloff(1800, 620, 1400, CYAN, 0.18))
    grid = "".join(f"M{x} 0 V{HEIGHT}" for x in range(80, WIDTH, 160))
    grid += "".join(f"M0 {y} H{WIDTH}" for y in range(80, HEIGHT, 160))
    drawing.fill(stroke(grid, 2, True), WHITE, 0.035)
    radar = [ring(1800, 620, radius, 3) for radius in (200, 380, 560)]
    radar += [around(box(1798, 30, 1802, 60), 72, (1800, 620)), arc(1800, 620, 470, 20, 110, 26, True)]
    drawing.fill(union(*radar), CYAN, 0.1)
    for left, width, opacity in ((60, 620, 0.035), (440, 350, 0.05), (2150, 520, 0.03)):
        drawing.fill(slanted(left, 0, left + width, HEIGHT, 0), WHITE, opacity)
    drawing.fill(skyline(3, 260, 470)[0] & screen, vertical(850, HEIGHT, "#1A3068", "#1B3A74"))
    buildings, windows = skyline(8, 110, 280)
    drawing.fill(buildings & screen, vertical(1050, HEIGHT, "#132048", INK)).fill(windows & screen, YELLOW, 0.22)
    return drawing.fill(screen, radial(1280, 720, 1560, (0, OUTLINE, 0), (0.5, OUTLINE, 0), (1, OUTLINE, 0.6)))


def drawings():
    """Every light, with its name."""
    square, small = box(0, 0, 512, 512), box(0, 0, 256, 256)
    rays = around(path("M512 512 L444 0 H580Z"), 12, (512, 512))
    fade = [(step / 6, WHITE, (1 - step / 6) ** 1.6) for step in range(7)]
    band = ((0, WHITE, 0), (0.3, WHITE, 1), (0.7, WHITE, 1), (1, WHITE, 0))
    dark_edge = ((0, WHITE, 0), (0.45, WHITE, 0), (0.7, WHITE, 0.3), (1, WHITE, 1))
    yield "Backdrop", backdrop()
    yield "Glow", Drawing(512, 512).fill(square, falloff(256, 256, 256))
    yield "GlowBox", Drawing(256, 256, (96, 96, 96, 96)).halo(box(56, 56, 200, 200, 20), 54, WHITE, 1.6, 24)
    yield "Rays", Drawing(1024, 1024).fill(rays, falloff(512, 512, 512)).fill(
        circle(512, 512, 300), falloff(512, 512, 300)
    )
    yield "Shine", Drawing(256, 256).fill(union(slanted(40, 0, 170, 256, 0), slanted(140, 0, 216, 256, 0)), WHITE, 0.5)
    yield "Sparkle", Drawing(256, 256).fill(small, falloff(128, 128, 90)).fill(star(128, 128, 126, 4, 0.16))
    yield "Vignette", Drawing(512, 512).fill(square, radial(256, 256, 362, *dark_edge))
    yield "GradientDown", Drawing(256, 256).fill(small, linear((0, 0), (0, 256), *fade))
    yield "GradientUp", Drawing(256, 256).fill(small, linear((0, 256), (0, 0), *fade))
    yield "GradientRight", Drawing(256, 256).fill(small, linear((0, 0), (256, 0), *fade))
    yield "GradientLeft", Drawing(256, 256).fill(small, linear((256, 0), (0, 0), *fade))
    yield "Band", Drawing(256, 256).fill(small, linear((0, 0), (256, 0), *band))
