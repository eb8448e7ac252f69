"""The run's controls and reticle, and the tutorials' props."""

from interface.drawing import (
    CORAL, CYAN, INK, NAVY, OUTLINE, PAPER, SLATE, STEEL, WHITE, YELLOW, Drawing, darker, mix, vertical,
)
from interface.emblem import flat, placed, render, solid
from interface.lights import falloff
from interface.shapes import (
    arc, around, box, circle, ellipse, lean, lettering, mirrored, move, path, resize, ring, stroke, turn, union,
)
from interface.surfaces import plate, raised
from interface.symbols import ARROW, glyph, hand

SIGHT = union(ring(50, 50, 32, 8), around(stroke("M50 6 V28", 8), 4), circle(50, 50, 7))
LIFT = stroke("M22 46 L50 18 L78 46 M22 78 L50 50 L78 78", 14)


def control(sign, colour, size=320):
    """A round see-through touch control."""
    middle = size / 2
    drawing = Drawing(size, size).fill(circle(middle, middle, middle - 4), INK, 0.55)
    drawing.fill(ring(middle, middle, middle - 8, size / 40), WHITE, 0.9)
    brackets = around(arc(middle, middle, middle * 0.82, 18, 72, size / 40), 4, (middle, middle))
    sign = move(resize(sign, size / 190), middle - 50, middle - 50)
    return drawing.fill(brackets, colour).fill(move(sign, 0, size / 64), OUTLINE, 0.5).fill(sign)


def key_cap(text, width):
    """A keyboard key; without text it can be stretched to take a label."""
    drawing = Drawing(width, 112, None if text else (32, 32, 32, 40))
    raised(drawing, box(5, 5, width - 5, 107, 18), PAPER)
    return drawing.fill(lettering(text, width / 2, 51, 44, 0.01, 1), NAVY) if text else drawing


def mouse(button):
    """A mouse with one button lit."""
    body = box(20, 4, 80, 96, 29)
    return render([solid(body, PAPER), solid(body & button, YELLOW), flat(stroke("M50 4 V44 M20 45 H80", 3), OUTLINE)])


def handler():
    """The voice on the phone: a silver-haired officer with a headset."""
    skin, hair, frame = "#C98B62", "#DDE3F0", circle(50, 50, 50)
    coat = path("M6 104 Q8 78 36 73 H64 Q92 78 94 104Z") & frame
    face = path("M31 36 C30 12 70 12 69 36 C70 58 60 69 50 69 C40 69 30 58 31 36Z")
    fringe = path("M27 46 C18 12 42 4 56 9 C74 8 80 26 73 46 Q68 36 64 25 Q50 36 33 33Z")
    lenses = mirrored(path("M50 40 L33 38 Q33 50 41 49.5 Q47 49 48 43 H50Z"))
    parts = [
        solid(frame, "#2280C8"),
        flat(union(ring(50, 50, 43, 0.8), ring(50, 50, 35, 0.8)), CYAN),
        solid(path("M25 62 C14 0 86 0 75 62 Q50 70 25 62Z"), STEEL),
        solid(coat, SLATE),
        solid(path("M38 72 H62 L50 99Z"), PAPER),
        solid(path("M43 60 H57 V74 L50 83 L43 74Z"), darker(skin, 0.15)),
        solid(mirrored(path("M39 68 L49 98 L33 88 L36 83 L29 79Z")), mix(SLATE, NAVY, 0.4)),
        solid(face, skin),
        solid(fringe, hair),
        flat(lenses, INK),
        flat(stroke("M37 45 L40 41.5 M56 45 L59 41.5", 1.1), CYAN),
        flat(stroke("M48 54 Q50 55.5 52 54", 1), darker(skin, 0.6)),
        flat(path("M43.5 59 Q50 57.5 57 58.4 Q51 65.5 43.5 59Z"), "#A82846"),
        solid(stroke("M73 50 Q72 61 63 62", 1.8), NAVY),
        solid(ellipse(73, 45, 4, 7), YELLOW),
        flat(circle(62, 62, 2.4), YELLOW),
        flat(circle(72, 88, 2.6), YELLOW),
        solid(ring(50, 50, 51, 3.5), CYAN),
    ]
    return render(parts, 384, 384, weight=0.45)


def phone():
    """A handset whose screen takes the handler's picture."""
    drawing = Drawing(440, 760).fill(union(box(424, 170, 440, 280, 5), box(0, 150, 16, 210, 5)), YELLOW)
    plate(drawing, box(8, 2, 432, 758, 56), SLATE, NAVY, STEEL, line=6)
    screen = box(30, 56, 410, 704, 28)
    drawing.fill(screen, vertical(56, 704, "#16306A", INK)).fill(screen, falloff(220, 270, 330, CYAN, 0.35))
    drawing.fill(stroke("M180 30 H260 M170 731 H270", 9), OUTLINE)
    heights = (6, 14, 30, 18, 42, 26, 48, 20, 34, 12, 24, 6)
    drawing.fill(stroke("".join(f"M{88 + 24 * at} {520 - h} v{2 * h}" for at, h in enumerate(heights)), 11), CYAN)
    drawing.fill(union(*(box(56 + 13 * at, 96 - 6 * at, 64 + 13 * at, 104) for at in range(4))), PAPER)
    return drawing.fill(circle(220, 636, 40), CORAL).fill(stroke("M198 642 Q220 622 242 642", 13))


def reticle():
    """The white parts of the sight that locks on to an enemy."""
    centre, band = (128, 128), ring(128, 128, 104, 20)
    yield "Reticle", Drawing(256, 256).fill(
        union(around(arc(*centre, 84, 14, 76, 9, True), 4, centre), around(path("M119 8 H137 L128 74Z"), 4, centre))
    ).fill(circle(*centre, 8))
    yield "ReticleCorners", Drawing(256, 256).fill(around(stroke("M12 72 V12 H72", 12, True), 4, centre))
    yield "ReticleSegment", Drawing(256, 256).fill(band)
    yield "ReticleSegmentGlow", Drawing(256, 256).ring_halo(*centre, 104, 20, 13, WHITE, 1.2)
    yield "ReticleLine", Drawing(16, 128, (0, 8, 0, 8)).fill(box(2, 0, 14, 128), WHITE, 0.25).fill(box(6, 0, 10, 128))


def drawings():
    """Every picture, with its name."""
    yield "ControlJump", control(LIFT, CYAN)
    yield "ControlFire", control(SIGHT, CORAL)
    yield "ControlPause", control(mirrored(box(24, 18, 43, 82, 4)), YELLOW, 144)
    yield from reticle()
    for digit in range(1, 7):
        yield f"Digit{digit}", render(
            glyph(lean(lettering(str(digit), 50, 50, 90, 0.015, 1.3)), YELLOW), 384, 512, weight=0.9
        )
    for name, text, width in (("Key", "", 112), ("KeySpace", "SPACE", 288), ("KeyEsc", "ESC", 144)):
        yield name, key_cap(text, width)
    yield "MouseLeft", mouse(box(0, 0, 50, 45))
    yield "MouseRight", mouse(box(50, 0, 100, 45))
    yield "TutorialHand", render(placed(hand(), 50, 50, 1, -20))
    yield "TutorialArrow", render(glyph(turn(ARROW, 180), YELLOW))
    highlight = ring(256, 256, 210, 14)
    yield "HighlightRing", Drawing(512, 512).halo(highlight, 36, WHITE, 0.8).fill(highlight)
    frame = box(40, 40, 216, 216, 28).boundary.buffer(5)
    yield "HighlightBox", Drawing(256, 256, (96, 96, 96, 96)).halo(frame, 30, WHITE, 0.8).fill(frame)
    bubble = union(box(40, 3, 381, 253, 28), path("M3 70 L44 48 V100Z"))
    yield "Speech", plate(Drawing(384, 256, (80, 112, 40, 40)), bubble, edge=CYAN, line=5)
    yield "Phone", phone()
    yield "Handler", handler()
