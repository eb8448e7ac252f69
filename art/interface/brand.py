"""The logo and the application's icon."""

from interface.drawing import CORAL, CYAN, OUTLINE, PAPER, WHITE, YELLOW, Drawing, vertical
from interface.emblem import flat, paint, placed, render, solid
from interface.lights import falloff
from interface.shapes import around, box, circle, lean, move, path, ring, union

LETTERS = (
    "M22 0 H76 V24 H32 L27 29 V34 L31 38 H58 L76 56 V80 L56 100 H0 V76 H45 L50 71 V66 L46 62 H18 L0 44 V22Z",
    "M0 0 H76 V24 H51 V100 H25 V24 H0Z",
    "M0 0 H58 L78 20 V48 L64 62 L82 100 H53 L38 67 H26 V100 H0Z M26 23 V45 H47 L52 40 V28 L47 23Z",
    "M28 0 H62 L90 100 H63 L58 82 H32 L27 100 H0Z M45 30 L37 61 H53Z",
)
LETTER_LEFTS = (120, 203, 286, 373)


def sight():
    """The logo's O: a gun sight."""
    outline = union(ring(50, 50, 41, 24), around(path("M43 -15 H57 V29 H43Z"), 4))
    return [flat(circle(50, 50, 40), OUTLINE), solid(outline, YELLOW), solid(circle(50, 50, 10), CORAL)]


def logo():
    """The name in leaning block letters over speed lines."""
    letters = [solid(move(path(data, 1.5), left, 0), PAPER) for data, left in zip(LETTERS, LETTER_LEFTS)]
    lines = [
        solid(box(96, 110, 392, 121), CYAN),
        flat(union(*(box(x, 110, x + 16, 121) for x in (401, 425, 449))), YELLOW),
    ]
    parts = sight() + letters + lines
    return render([part._replace(shape=lean(part.shape, 12, (0, 50))) for part in parts], 1280, 400)


def app_icon():
    """The sight on a rounded tile."""
    tile = box(4, 4, 252, 252, 52)
    drawing = Drawing(256, 256).fill(tile.buffer(3), OUTLINE).fill(tile, vertical(0, 256, "#2A55B0", "#111A3A"))
    drawing.fill(tile, falloff(128, 120, 150, CYAN, 0.55)).fill(tile - tile.buffer(-4), WHITE, 0.25)
    mark = [part._replace(shape=lean(part.shape, 12)) for part in placed(sight(), 128, 126, 1.5)]
    return paint(drawing, mark, 2)


def drawings():
    """Every picture, with its name."""
    yield "Logo", logo()
    yield "Mark", render(sight())
    yield "AppIcon", app_icon()
