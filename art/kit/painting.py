"""Paints textures in unit coordinates, (0, 0) at the top left, with smooth edges."""

from PIL import Image, ImageDraw, ImageFont

HEADING_FONT = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf"
OVERSAMPLING = 2


class Canvas:
    """A square picture that is painted larger than it is finally wanted."""

    def __init__(self, size, background):
        self._size = size
        self._image = Image.new("RGB", (size * OVERSAMPLING,) * 2, background)
        self._draw = ImageDraw.Draw(self._image, "RGBA")

    def _pixels(self, values):
        return [round(value * self._size * OVERSAMPLING) for value in values]

    def rectangle(self, left, top, right, bottom, colour, radius=0.0):
        """Fills a rectangle, with round corners if it has a radius."""
        self._draw.rounded_rectangle(self._pixels((left, top, right, bottom)), *self._pixels([radius]), colour)

    def disc(self, x, y, radius, colour):
        """Fills a circle."""
        self._draw.ellipse(self._pixels((x - radius, y - radius, x + radius, y + radius)), colour)

    def polygon(self, points, colour):
        """Fills an outline."""
        self._draw.polygon(self._pixels(value for point in points for value in point), colour)

    def line(self, points, width, colour):
        """Strokes a line through points."""
        self._draw.line(self._pixels(value for point in points for value in point), colour, *self._pixels([width]))

    def text(self, x, y, height, words, colour):
        """Writes words centred on a point."""
        font = ImageFont.truetype(HEADING_FONT, *self._pixels([height]))
        self._draw.text(self._pixels((x, y)), words, colour, font, anchor="mm")

    def image(self):
        """The finished picture."""
        return self._image.resize((self._size,) * 2, Image.LANCZOS)
