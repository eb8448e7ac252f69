"""Colours are "#RRGGBB" or "#RRGGBBAA" texts (sRGB), or linear (r, g, b, a) tuples."""


def linear(colour):
    """Any colour as a linear (r, g, b, a) tuple."""
    if not isinstance(colour, str):
        return (*colour, 1.0)[:4]
    values = [int(colour[at : at + 2], 16) / 255 for at in range(1, len(colour), 2)] + [1.0]
    decoded = [value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4 for value in values[:3]]
    return (*decoded, values[3])


def mix(first, second, amount):
    """The colour `amount` of the way from `first` to `second`."""
    amount = min(max(amount, 0.0), 1.0)
    return tuple(a + (b - a) * amount for a, b in zip(linear(first), linear(second)))


def shade(colour, factor):
    """The colour with its light multiplied by `factor`."""
    *channels, alpha = linear(colour)
    return (*(min(channel * factor, 1.0) for channel in channels), alpha)


def faded(colour, alpha):
    """The colour with another opacity."""
    return (*linear(colour)[:3], alpha)
