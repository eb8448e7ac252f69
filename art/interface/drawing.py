"""The palette, and an SVG writer that keeps to what the game's rasteriser can draw."""

from collections import namedtuple

from interface.shapes import ring

OUTLINE = "#070A16"
INK = "#0E1426"
NAVY = "#1C2748"
SLATE = "#46568A"
STEEL = "#9DB0D3"
PAPER = "#EEF3FC"
WHITE = "#FFFFFF"
YELLOW = "#FFC72C"
ORANGE = "#FF8A2B"
CYAN = "#2ED3F0"
BLUE = "#3B82F6"
CORAL = "#FF5A5F"
GREEN = "#4CD97B"
VIOLET = "#A56BFF"
PINK = "#FF4F9A"
TAN = "#DFA362"
BROWN = "#9A5B36"
SKIN = "#F5BE98"

Gradient = namedtuple("Gradient", "tag geometry stops")


def mix(first, second, share):
    """The colour `share` of the way from the first to the second."""
    pairs = ((int(first[at : at + 2], 16), int(second[at : at + 2], 16)) for at in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in pairs)


def lighter(colour, share=0.35):
    """The colour in the light."""
    return mix(colour, WHITE, share)


def darker(colour, share=0.35):
    """The colour in shadow: warm colours turn towards rust and cool ones towards blue, so neither goes muddy."""
    is_warm = int(colour[1:3], 16) > int(colour[5:7], 16) + 40
    return mix(colour, "#8A1A10" if is_warm else "#101C5A", share)


def linear(start, end, *stops):
    """A gradient between two points. A stop is (offset, colour) or (offset, colour, opacity)."""
    return Gradient("linearGradient", f'x1="{start[0]:g}" y1="{start[1]:g}" x2="{end[0]:g}" y2="{end[1]:g}"', stops)


def vertical(top, bottom, *colours):
    """A gradient through evenly spaced colours from top to bottom."""
    return linear((0, top), (0, bottom), *((at / (len(colours) - 1), colour) for at, colour in enumerate(colours)))


def radial(x, y, radius, *stops):
    """A gradient out from a point."""
    return Gradient("radialGradient", f'cx="{x:g}" cy="{y:g}" r="{radius:g}"', stops)


def _stop(offset, colour, opacity=1):
    return f'<stop offset="{offset:g}" stop-color="{colour}" stop-opacity="{opacity:.3g}"/>'


def _path_data(shape):
    contours = []
    for piece in getattr(shape, "geoms", [shape]):
        if piece.geom_type == "Polygon" and piece.area > 0.05:
            piece = piece.simplify(0.06)
            for edge in (piece.exterior, *piece.interiors):
                contours.append("M" + " ".join(f"{round(x, 1):g},{round(y, 1):g}" for x, y in edge.coords[:-1]) + "Z")
    return "".join(contours)


class Drawing:
    """A picture of filled shapes, sized in canvas units; `border` (left, top, right, bottom) makes it sliceable."""

    def __init__(self, width, height, border=None):
        self.width, self.height, self.border = width, height, border
        self._gradients, self._paths = [], []

    def fill(self, shape, paint=WHITE, opacity=1):
        """Paints a shape with a colour or a gradient, over what is there. Returns the drawing."""
        data = _path_data(shape)
        if data:
            faded = f' fill-opacity="{opacity:.3g}"' if opacity < 1 else ""
            self._paths.append(f'<path fill="{self._reference(paint)}"{faded} fill-rule="evenodd" d="{data}"/>')
        return self

    def halo(self, shape, reach, colour, opacity, steps=12):
        """Paints a soft edge round a shape, in layers because the rasteriser has no blur. Returns the drawing."""
        for step in range(steps, 0, -1):
            self.fill(shape.buffer(reach * (step / steps) ** 1.5, 6), colour, opacity / steps)
        return self

    def ring_halo(self, x, y, radius, width, reach, colour, opacity, steps=12):
        """Paints the same layers as `halo` round a band centred on a circle, but as one fill with a radial gradient:
        the rasteriser's time grows with each shape that it fills, and the game draws some halos as they move. Returns
        the drawing."""
        inner, outer = radius - width / 2, radius + width / 2
        reaches = [reach * (step / steps) ** 1.5 for step in range(1, steps + 1)]
        layer = opacity / steps
        edge = outer + reach

        def stop(at, layers):
            return (at / edge, colour, 1 - (1 - layer) ** layers)

        # Each layer's edge lies halfway between the layers on either side, and the gradient runs smoothly between
        # edges, as the rasteriser's smoothing of the layers' edges made it look.
        stops = [stop(0, 0), stop(inner - reach, 0)]
        for count, distance in enumerate(reversed(reaches)):
            stops.append(stop(inner - distance, count + 0.5))
        stops.append(stop(inner, steps))
        stops.append(stop(outer, steps))
        for count, distance in enumerate(reaches):
            stops.append(stop(outer + distance, steps - count - 0.5))
        return self.fill(ring(x, y, (inner - reach + edge) / 2, edge - inner + reach), radial(x, y, edge, *stops))

    def save(self, file):
        """Writes the SVG file."""
        border = f' data-border="{" ".join(map(str, self.border))}"' if self.border else ""
        size = f'width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}"'
        definitions = ["<defs>", *self._gradients, "</defs>"] if self._gradients else []
        lines = [f'<svg xmlns="http://www.w3.org/2000/svg" {size}{border}>', *definitions, *self._paths, "</svg>"]
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text("\n".join(lines) + "\n")

    def _reference(self, paint):
        if not isinstance(paint, Gradient):
            return paint
        name = f"g{len(self._gradients)}"
        stops = "".join(_stop(*stop) for stop in paint.stops)
        self._gradients.append(
            f'<{paint.tag} id="{name}" gradientUnits="userSpaceOnUse" {paint.geometry}>{stops}</{paint.tag}>'
        )
        return f"url(#{name})"
