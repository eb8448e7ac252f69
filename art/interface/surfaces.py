"""Panels, buttons, bars and badges: the surfaces that screens are built from."""

from interface.drawing import (
    BLUE, CORAL, CYAN, GREEN, INK, NAVY, ORANGE, OUTLINE, PAPER, SLATE, STEEL, TAN, VIOLET, WHITE, YELLOW, Drawing,
    darker, lighter, linear, mix, vertical,
)
from interface.emblem import flat, placed, render, solid
from interface.shapes import box, circle, mirrored, move, path, polygon, regular, ring, star, stroke, union
from interface.symbols import CROSS, SHIELD, TICK, disc, glyph, gold_star

EDGE = "#6C80BC"
BUTTON_COLOURS = {
    "Yellow": YELLOW,
    "Cyan": CYAN,
    "Green": GREEN,
    "Coral": CORAL,
    "Dark": "#2A3D80",
    "Disabled": "#5B6378",
    "White": WHITE,
}
RANK_COLOURS = (TAN, STEEL, YELLOW, GREEN, CYAN, VIOLET, CORAL)


def slanted(left, top, right, bottom, radius=8):
    """A parallelogram that leans by the kit's angle."""
    shift = 0.2 * (bottom - top)
    return polygon([(left + shift, top), (right, top), (right - shift, bottom), (left, bottom)], radius)


def clipped(width, height, cut):
    """A rectangle with its top left and bottom right corners cut off, like a file card."""
    right, bottom = width - 2, height - 2
    return polygon([(cut, 2), (right, 2), (right, height - cut), (width - cut, bottom), (2, bottom), (2, cut)], 8)


def plate(drawing, shape, top=NAVY, bottom=INK, edge=EDGE, opacity=1, line=3):
    """Paints a surface with a thin light edge that fades downwards."""
    drawing.fill(shape, vertical(0, drawing.height, top, bottom), opacity)
    return drawing.fill(shape - shape.buffer(-line), vertical(0, drawing.height, edge, mix(edge, bottom, 0.45)))


def card(top, bottom, edge, line=4):
    """A small panel."""
    return plate(Drawing(256, 256, (48, 48, 48, 48)), clipped(256, 256, 36), top, bottom, edge, line=line)


def popup():
    """A pop-up's frame, with a band for the heading."""
    shape = clipped(512, 512, 64)
    drawing = Drawing(512, 512, (160, 152, 160, 96)).fill(shape, vertical(0, 512, "#222F58", INK))
    drawing.fill(shape & box(0, 0, 512, 136), vertical(0, 136, "#384A88", "#273566"))
    drawing.fill(box(2, 136, 510, 142), CYAN).fill(box(2, 142, 510, 150), OUTLINE, 0.35)
    drawing.fill(shape - shape.buffer(-4), EDGE)
    corners = union(box(0, 0, 150, 110), box(362, 424, 512, 512))
    return drawing.fill((shape - shape.buffer(-10)) & corners, YELLOW)


def ribbon(colour):
    """A heading's band with a pair of stripes at each end."""
    drawing = Drawing(640, 128, (112, 0, 112, 0))
    drawing.fill(union(slanted(0, 4, 38, 124, 2), slanted(602, 4, 640, 124, 2)), colour, 0.45)
    drawing.fill(union(slanted(26, 4, 72, 124, 2), slanted(568, 4, 614, 124, 2)), colour, 0.8)
    return plate(drawing, slanted(60, 4, 580, 124, 4), lighter(colour, 0.1), darker(colour, 0.15), lighter(colour, 0.5))


def raised(drawing, shape, colour):
    """Paints a glossy key that stands on a darker lip."""
    shadow = mix(colour, OUTLINE, 0.38) if colour == WHITE else darker(colour, 0.55)
    low = mix(colour, OUTLINE, 0.1) if colour == WHITE else darker(colour, 0.14)
    face = shape & move(shape, 0, -12)
    _, top, _, bottom = face.bounds
    drawing.fill(shape.buffer(4), OUTLINE).fill(shape, shadow)
    drawing.fill(face, vertical(top, bottom, lighter(colour, 0.1), colour, low))
    drawing.fill(face.buffer(-6) & box(0, 0, drawing.width, (top + bottom) / 2), WHITE, 0.08)
    return drawing.fill(face - face.buffer(-3), linear((0, top), (0, bottom), (0, WHITE, 0.7), (1, WHITE, 0.1)))


def buttons():
    """Slanted, round and square buttons in every colour."""
    for name, colour in BUTTON_COLOURS.items():
        yield f"Button{name}", raised(Drawing(384, 144, (56, 0, 56, 0)), slanted(4, 5, 380, 139, 14), colour)
        yield f"ButtonRound{name}", raised(Drawing(144, 144), circle(72, 72, 67), colour)
        yield f"ButtonSquare{name}", raised(Drawing(144, 144, (32, 32, 32, 40)), box(5, 5, 139, 139, 22), colour)


def tab(is_active):
    """A tab; the active one is lit from below."""
    shape, drawing = slanted(2, 2, 382, 158), Drawing(384, 160, (48, 0, 48, 0))
    if not is_active:
        return plate(drawing, shape, opacity=0.95)
    plate(drawing, shape, "#27408A", "#1F7FC4", lighter(CYAN))
    return drawing.fill(shape & box(0, 146, 384, 160), CYAN)


def bars():
    """A track, and fills that lie 6 units inside it."""
    yield "BarTrack", plate(Drawing(256, 48, (20, 0, 20, 0)), slanted(1, 1, 255, 47, 5), OUTLINE, INK, SLATE)
    for name in ("Cyan", "Yellow", "Green", "Coral", "White"):
        colour, shape = BUTTON_COLOURS[name], slanted(0, 0, 244, 36, 3)
        drawing = Drawing(244, 36, (12, 0, 12, 0)).fill(shape, vertical(0, 36, colour, darker(colour, 0.22)))
        yield f"BarFill{name}", drawing.fill(shape & box(0, 0, 244, 14), WHITE, 0.3)


def marks():
    """Pips, ticks, switches and small badges."""
    pip, socket = slanted(2, 2, 46, 62, 4), circle(48, 48, 44)
    yield "PipEmpty", plate(Drawing(48, 64), pip, OUTLINE, INK, SLATE)
    for name, colour in (("PipFull", CYAN), ("PipYellow", YELLOW), ("PipWhite", WHITE)):
        yield name, plate(Drawing(48, 64), pip, lighter(colour), darker(colour, 0.15), lighter(colour, 0.7))
    yield "PipRoundEmpty", plate(Drawing(96, 96), socket, OUTLINE, NAVY, line=5)
    yield "PipRoundFull", render(glyph(circle(50, 50, 46), BLUE) + placed(gold_star(), 50, 47, 0.7), 96, 96)
    yield "TickEmpty", plate(Drawing(96, 96), socket, OUTLINE, NAVY, PAPER, line=6)
    yield "TickDone", render(disc(TICK, GREEN), 96, 96)
    yield "TickFailed", render(disc(CROSS, CORAL), 96, 96)
    yield "TickCurrent", render(disc(circle(50, 50, 30), YELLOW), 96, 96)
    yield "Notification", render(disc(union(stroke("M50 10 V52", 24), circle(50, 88, 13)), CORAL), 96, 96)
    yield "NotificationBlank", render(glyph(circle(50, 50, 46), CORAL), 96, 96)
    yield "Burst", render(glyph(star(50, 50, 50, 14, 0.84, 1), ORANGE))
    for name, colour, x in (("ToggleOn", GREEN, 144), ("ToggleOff", NAVY, 48)):
        drawing = plate(Drawing(192, 96), box(2, 6, 190, 90, 41), darker(colour), colour, lighter(colour))
        yield name, raised(drawing, circle(x, 48, 42), PAPER)


def rank_badge(level):
    """An agency rank's crest, from level 0: chevrons give way to stars, and wings grow."""
    colour, parts = RANK_COLOURS[level], []
    for feather in range(min(max(level - 1, 0), 4))[::-1]:
        y, tip = 24 + 15 * feather, -16 + 7 * feather
        parts += glyph(
            mirrored(path(f"M30 {y + 4} L{tip} {y - 14} Q{tip + 2} {y + 12} 30 {y + 20}Z")),
            PAPER if level < 5 else YELLOW,
        )
    if level == len(RANK_COLOURS) - 1:
        parts += glyph(path("M30 18 L25 -12 L40 -2 L50 -20 L60 -2 L75 -12 L70 18Z"), YELLOW)
    parts += [solid(SHIELD, colour), solid(SHIELD.buffer(-9), mix(colour, INK, 0.7))]
    if level < 3:
        rows = (47 + 15 * row - 7.5 * level for row in range(level + 1))
        return render(parts + [flat(stroke(f"M33 {y - 5} L50 {y + 7} L67 {y - 5}", 9, True), colour) for y in rows])
    return render(parts + placed(gold_star(lighter(colour, 0.2)), 50, 47, 0.46))


def tintable():
    """Plain white shapes, to be coloured where they are used."""
    rounded, hexagon = box(0, 0, 128, 128, 24), regular(128, 128, 128, 6, 12)
    frame = clipped(256, 256, 36)
    yield "White", Drawing(16, 16).fill(box(0, 0, 16, 16))
    yield "Rounded", Drawing(128, 128, (32, 32, 32, 32)).fill(rounded)
    yield "Slant", Drawing(256, 128, (40, 0, 40, 0)).fill(slanted(0, 0, 256, 128))
    yield "Circle", Drawing(256, 256).fill(circle(128, 128, 127))
    yield "Ring", Drawing(256, 256).fill(ring(128, 128, 117, 20))
    yield "Hexagon", Drawing(256, 256).fill(hexagon)
    yield "CardWhite", Drawing(256, 256, (48, 48, 48, 48)).fill(frame)
    yield "SlotFrame", Drawing(256, 256, (48, 48, 48, 48)).fill(frame - frame.buffer(-7))
    yield "Pointer", Drawing(64, 48).fill(path("M0 0 H64 L32 48Z", 4))


def drawings():
    """Every surface, with its name."""
    strip = (40, 0, 40, 0)
    yield "Panel", plate(Drawing(512, 512, (64, 64, 64, 64)), clipped(512, 512, 52), opacity=0.95)
    yield "PanelSlant", plate(Drawing(512, 128, strip), slanted(1, 1, 511, 127), opacity=0.95)
    yield "PanelGlass", plate(Drawing(512, 128, strip), slanted(1, 1, 511, 127), INK, INK, opacity=0.65, line=2)
    yield "Inset", plate(Drawing(128, 128, (24, 24, 24, 24)), box(1, 1, 127, 127, 16), OUTLINE, INK, "#2C3A68", 0.8)
    yield "Pill", plate(Drawing(256, 80, (40, 0, 40, 0)), box(1, 1, 255, 79, 38), OUTLINE, NAVY, opacity=0.92)
    yield "Card", card("#2E3E74", "#182244", EDGE)
    yield "CardSelected", card("#2F57A8", "#1A2C60", YELLOW, 7)
    yield "CardClaimable", card("#1F7A55", "#123A38", GREEN, 6)
    yield "CardLocked", card("#1A2036", "#10141F", "#39425E")
    yield "Slot", card("#0B1020", "#22305C", SLATE)
    yield "Popup", popup()
    for name, colour in (("Ribbon", BLUE), ("RibbonYellow", YELLOW), ("RibbonCoral", CORAL), ("RibbonGreen", GREEN)):
        yield name, ribbon(colour)
    yield "Tab", tab(False)
    yield "TabActive", tab(True)
    for level in range(len(RANK_COLOURS)):
        yield f"BadgeRank{level + 1}", rank_badge(level)
    for family in (buttons, bars, marks, tintable):
        yield from family()
