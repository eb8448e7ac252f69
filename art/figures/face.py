"""A heroine's head: the skull, with eyes, brows and lips laid over it as thin coloured layers."""

from dataclasses import dataclass
from math import cos, exp, sin, tau

import numpy as np

from figures.surface import Form, all_round, ease, sheet, spread
from kit import shapes
from kit.colours import mix, shade
from kit.mesh import join

SKULL = Form([(1.533, 0.006, 0.07, 0.055), (1.54, 0.025, 0.085, 0.026), (1.56, 0.054, 0.093, -0.018),
              (1.585, 0.076, 0.098, -0.055), (1.615, 0.089, 0.099, -0.08), (1.65, 0.094, 0.099, -0.1),
              (1.69, 0.096, 0.099, -0.11), (1.73, 0.09, 0.091, -0.108), (1.77, 0.066, 0.062, -0.084)],
             all_round([0, 9, 21, 35, 50, 68, 90, 118, 150, 180]), 2.3)
EYE_LEVEL = 1.647
EYE_X = np.array([0.0195, 0.0245, 0.033, 0.044, 0.055, 0.063, 0.068])
UPPER_LID = np.array([-0.006, 0.0045, 0.0115, 0.014, 0.0125, 0.008, 0.003])
LOWER_LID = np.array([-0.006, -0.009, -0.0115, -0.0125, -0.0105, -0.005, 0.003])
LASH = np.array([0.001, 0.0025, 0.0036, 0.0044, 0.005, 0.0058, 0.0062])
IRIS_X = 0.0425
MOUTH_LEVEL = 1.577
INK = "#1B1118"
# The game closes an eyelid shape to four fifths, so the shape overshoots by as much.
BLINK_REACH = 0.8


@dataclass(frozen=True)
class Features:
    """What tells one face from another."""

    skin: str
    iris: str
    brows: str
    lips: str
    eye_shadow: str
    openness: float = 1.0
    tilt: float = 0.0  # How far the outer corner of an eye is raised, per metre of its width.
    frown: float = 0.0
    smile: float = 0.003
    fullness: float = 1.0
    freckles: bool = False

    def warm_shade(self, amount):
        """The skin in its own shadow."""
        return mix(self.skin, mix(shade(self.skin, 0.45), "#A03828", 0.25), amount)


def _strip(xs, rows, colour, lift):
    """A layer between curves of heights over `xs`."""
    return sheet([[SKULL.front(x, y, lift) for x, y in zip(xs, row)] for row in rows], colour)


def _spot(x, y, radii, colour, lift, sides=6):
    angles = spread(0, tau, sides + 1)[:-1]
    return shapes.polygon([SKULL.front(x - radii[0] * cos(a), y + radii[1] * sin(a), lift) for a in angles], colour)


def _lids(features):
    slant = EYE_LEVEL + (EYE_X - IRIS_X) * features.tilt
    return slant + LOWER_LID * (0.5 + features.openness / 2), slant + UPPER_LID * features.openness


def _iris(features):
    lower, upper = _lids(features)

    def ring(size):
        points = []
        for angle in spread(0, tau, 11)[:-1]:
            x = IRIS_X + 0.0122 * size * cos(angle)
            y = np.clip(EYE_LEVEL + 0.002 + 0.0142 * size * sin(angle), np.interp(x, EYE_X, lower),
                        np.interp(x, EYE_X, upper) + 0.001)
            points.append(SKULL.front(x, y, 0.0017))
        return points

    def tint(row, column):
        lit = mix(shade(features.iris, 0.2), shade(features.iris, 1.5), 0.5 - 0.6 * sin(column * tau / 10))
        return shade(features.iris, 0.12) if row == 0 else lit

    iris = sheet([ring(1), ring(0.78), ring(0)], tint, closed=True)
    return iris + _spot(IRIS_X, EYE_LEVEL + 0.0025, (0.0052, 0.0064), INK, 0.0022, 8)


def _eye(features, closed):
    lower, upper = _lids(features)
    edge = upper + (lower - 0.001 - upper) * closed / BLINK_REACH
    white = _strip(EYE_X, [lower, upper], lambda row, _: ("#FFFFFF", "#C4C0D2")[row], 0.001)
    lid = _strip(EYE_X, [edge + LASH / 2, upper + LASH + 0.0065],
                 lambda row, _: (mix(features.skin, features.eye_shadow, 0.8), features.skin)[row], 0.0008)
    lid = lid.warped(lambda point: _raised_lid(point, upper, closed))
    wing = upper[-1] + 0.009 - 0.006 * closed
    lash = _strip([*EYE_X, 0.0755], [[*(edge - 0.0006), wing], [*(edge + LASH), wing]], INK, 0.0036 + 0.0025 * closed)
    under = _strip(EYE_X[2:], [lower[2:] - (0.0002, 0.0008, 0.0013, 0.002, 0.002), lower[2:] + 0.0002],
                   mix(features.skin, INK, 0.85), 0.0021)
    return join([white, _iris(features), lid, lash, under])


def _raised_lid(point, upper, closed):
    """A closing lid comes forward, to pass over the layers of the eye."""
    is_top = point.y > np.interp(point.x, EYE_X, upper + LASH)
    point.z += 0.002 * closed if is_top else 0.002 + 0.0025 * closed
    return point


def _brow(features):
    xs = [0.017, 0.024, 0.042, 0.06, 0.075]
    line = EYE_LEVEL + np.array([0.027, 0.029, 0.0345, 0.036, 0.03]) - features.frown * np.array([1, 0.9, 0.4, 0, -0.2])
    return _strip(xs, [line, line + (0.004, 0.0058, 0.0055, 0.004, 0)], features.brows, 0.0018)


def _mouth(features):
    across = np.array([-1, -0.6, -0.24, 0, 0.24, 0.6, 1])
    xs = across * 0.021
    line = MOUTH_LEVEL + features.smile * (1.3 * across**2 + 0.25 * across)
    top = line + np.array([0, 0.003, 0.0048, 0.0036, 0.0048, 0.003, 0]) * features.fullness
    bottom = line - np.array([0, 0.0052, 0.0072, 0.0075, 0.0072, 0.0052, 0]) * features.fullness
    gloss = mix(features.lips, "#FFE2DA", 0.3)
    lower = _strip(xs, [bottom, line], lambda row, column: gloss if row and 1 < column < 5 else features.lips, 0.0014)
    parting = _strip(xs * 1.1, [line - 0.0006, line + 0.0007], shade(features.lips, 0.16), 0.002)
    return join([lower, _strip(xs, [line, top], shade(features.lips, 0.72), 0.0014), parting])


def _nose(features):
    rows = [[SKULL.front(x * width, y, rise * lift - 0.0006) for x, rise in ((-1, 0), (-0.4, 0.75), (0, 1),
                                                                            (0.4, 0.75), (1, 0))]
            for y, width, lift in ((1.597, 0.006, 0), (1.6035, 0.0125, 0.0115), (1.611, 0.0115, 0.0125),
                                   (1.625, 0.009, 0.004), (1.645, 0.009, 0))]
    return sheet(rows, lambda row, _: features.warm_shade((0.7, 0.3, 0.05, 0, 0)[row]))


def _skull(features):
    def complexion(point):
        cheek = exp(-((abs(point.x) - 0.058) / 0.026) ** 2 - ((point.y - 1.61) / 0.02) ** 2) * (point.z > 0)
        hidden = max(ease(point.y, 1.69, 1.75) * 0.7, ease(point.z, 0.04, -0.03) * 0.5)
        return mix(features.warm_shade(hidden), mix(features.skin, "#E0484C", 0.45), cheek * 0.6)

    ear = shapes.sphere((0.007, 0.023, 0.015), features.warm_shade(0.3), sides=5, bands=3).turned(-12, -25)
    return SKULL.skin(1.533, 1.77, features.skin).painted(complexion) + ear.moved(0.097, 1.636, -0.004).mirrored()


def head(features, closed_left=0, closed_right=0):
    """The whole head. Its points correspond whatever the eyelids do, so that closed eyes can be shape keys."""
    parts = [_skull(features), _nose(features), _mouth(features), _brow(features).mirrored(),
             _eye(features, closed_right), _eye(features, closed_left).scaled(-1, 1, 1)]
    for x in (-IRIS_X, IRIS_X):
        parts.append(_spot(x + 0.0048, EYE_LEVEL + 0.006 * features.openness, (0.003, 0.003), "#FFFFFF", 0.0026))
    if features.freckles:
        places = ((0.022, 1.621), (0.034, 1.615), (0.043, 1.623), (0.052, 1.613), (0.061, 1.622))
        parts += [_spot(x, y, (0.0016, 0.0016), features.warm_shade(0.9), 0.0008, 4).mirrored() for x, y in places]
    return join(parts).skinned("Head")
