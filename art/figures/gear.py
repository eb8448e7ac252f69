"""Clothes and kit, fitted to a physique. Everything comes back bound to the rig."""

from math import cos, radians, sin

import numpy as np
from mathutils import Vector

from figures import anatomy
from figures.anatomy import KNEE, WRIST, on_arm, on_body
from figures.surface import Form, ease, left, paired, sheet, spread, triangulated
from kit import shapes
from kit.colours import shade
from kit.mesh import join

STEEL = "#C9D2DC"
UP = Vector((0, 1, 0))
JACKET_LIFT = 0.013


class Tailor:
    """Dresses one physique."""

    def __init__(self, build):
        self.build = build
        self.torso, self.leg, self.arm = build.torso, build.leg, build.arm

    def trousers(self, colour, boots, sole, boot_top=0.44, cuff=None, waist=1.055):
        """The body from the waist down, in trousers and strapped boots."""
        shaft = [self.leg.band(0.07, boot_top, boots, 0.004, 0.008), self.leg.stripe(0.15, 0.172, cuff or sole, 0.009)]
        if cuff:
            shaft.append(self.leg.band(boot_top - 0.035, boot_top + 0.004, cuff, 0.012, 0.016))
        return join([anatomy.trunk(self.build, colour, waist, boot_top), paired(on_body(*shaft)),
                     anatomy.feet(self.build, boots, sole)])

    def shirt(self, colour, skin=None, neckline=1.4, waist=1.055):
        """The body from the waist up. Given the colours of `skin`, lit and under the chin, its throat is bare."""
        torso = self.torso
        if not skin:
            return on_body(torso.skin(waist, 1.6, colour))
        edge = [np.interp(min(angle, 360 - angle), (0, 33, 72), (neckline, 1.458, 1.492)) for angle in torso.angles]
        levels = torso.between(waist, 1.6)
        below, above = ([[torso.point(limit(level, height), angle) for height, angle in zip(edge, torso.angles)]
                         for level in levels] for limit in (min, max))
        throat = sheet(above, lambda row, _: skin[levels[row] > 1.5], closed=True)
        return on_body(sheet(below, colour, closed=True), throat)

    def zip_seam(self, colour, low, high):
        """A line down the middle of the shirt."""
        return on_body(self.torso.patch([(level, -2, 2) for level in self.torso.between(low, high)], 2, colour, 0.003))

    def arms(self, sleeve, end, below, glove, lift=0.007, cuff=None, glove_top=-0.45):
        """Sleeves down to `end`, then the colour `below`, then the gloves' gauntlets."""
        top = self.arm.levels[-1]
        rows = [[self.arm.point(level, angle, lift) for angle in self.arm.angles]
                for level in self.arm.between(end, top)]
        rows.append([rows[-1][0].lerp(rows[-1][len(rows[-1]) // 2], 0.5) + UP * 0.002] * len(self.arm.angles))
        parts = [sheet(rows, sleeve, closed=True), self.arm.band(WRIST - 0.008, glove_top, glove, 0.002, 0.008)]
        if end > glove_top:
            parts.append(self.arm.skin(glove_top, end, below))
        if cuff:
            parts.append(self.arm.band(end - 0.012, end + 0.026, cuff, lift + 0.006))
        return paired(on_arm(*parts))

    @staticmethod
    def hands(glove, fingers):
        """A right hand closed for a gun, and a looser left one."""
        return on_arm(anatomy.hand(glove, fingers, 1)) + left(on_arm(anatomy.hand(glove, fingers, 0.3)))

    def jacket(self, colour, hem, gaps, trim):
        """A jacket down to `hem`, whose half opening is `gaps` degrees at the hem, the bust and the neck."""
        def gap(level):
            return float(np.interp(level, (hem, 1.305, 1.49), gaps))

        levels = self.torso.between(hem, 1.49)
        shell = self.torso.panel([(level, gap(level), 180) for level in levels], 8, colour, JACKET_LIFT, trim)
        placket = self.torso.patch([(level, gap(level), gap(level) + 7) for level in levels], 2, trim, 0.0155)
        waistband = self.torso.patch([(hem, gap(hem), 180), (hem + 0.026, gap(hem + 0.026), 180)], 8, trim, 0.016)
        half = shell.without(lambda centre, _: centre.x < 1e-4) + placket + waistband
        return on_body(half.mirrored())

    def lapels(self, colour, angle):
        """Folded-back points on a jacket whose half opening at the bust is `angle`."""
        spans = [(1.255, angle + 2, angle + 2), (1.305, angle, angle + 15), (1.365, angle + 5, angle + 32),
                 (1.425, angle + 14, angle + 34)]
        return on_body(self.torso.patch(spans, 3, colour, 0.021).mirrored())

    def collar(self, colour, lining, height=0.06, gap=52, flare=0.022):
        """A standing collar, open at the throat."""
        angles = spread(gap, 360 - gap, 9)
        base = [self.torso.point(1.486 - 0.016 * ease(abs(180 - angle), 80, 130), angle, 0.008) for angle in angles]
        outward = [Vector((sin(radians(angle)), 0, cos(radians(angle)))) for angle in angles]
        top = [point + UP * height + away * flare for point, away in zip(base, outward)]
        inner = [point - away * 0.012 for point, away in zip(base, outward)]
        return (sheet([base, top], colour) + sheet([top, inner], lining)).skinned("Chest")

    def belt(self, colour, buckle=STEEL, level=1.035, pouches=(), pouch_colour=None):
        """A belt with a buckle, and pouches at some angles."""
        parts = [self.torso.band(level - 0.02, level + 0.02, colour, 0.009),
                 self.torso.attach(shapes.box((0.05, 0.044, 0.014), buckle), level, 0, 0.01)]
        parts += [self.torso.attach(pouch(pouch_colour or colour), level - 0.018, angle, 0.018) for angle in pouches]
        return on_body(*parts)

    def holster(self, colour, accent):
        """A case strapped to the right thigh."""
        case = shapes.box((0.05, 0.14, 0.03), colour, taper=(1.5, 1.2)) + shapes.box((0.078, 0.025, 0.04), accent,
                                                                                      (0, 0.05, 0))
        return on_body(self.leg.stripe(0.735, 0.765, colour, 0.005), self.leg.attach(case, 0.77, 90, 0.012))

    def knee_pads(self, colour, lift=0.016):
        """A shield over each knee."""
        spans = [(KNEE - 0.06, -18, 18), (KNEE, -58, 58), (KNEE + 0.055, -32, 32)]
        return paired(on_body(self.leg.panel(spans, 4, colour, lift)))

    def leg_stripes(self, colour, low, angle=62, width=16):
        """A seam of colour down each thigh."""
        spans = [(level, angle, angle + width) for level in self.leg.between(low, 0.92)]
        return paired(on_body(self.leg.patch(spans, 2, colour, 0.003)))

    def shoulder_pad(self, colour, edge=None, lift=0.02, low=-0.085):
        """A plate on the right shoulder."""
        top = self.arm.levels[-1]
        spans = [(low, 50, 130), (low / 2, -5, 185), (top - 0.035, -25, 205), (top, -25, 205)]
        return on_arm(self.arm.panel(spans, 5, colour, lift, edge))

    def arm_band(self, colour, lift=0.01):
        """A band round the right upper arm."""
        return on_arm(self.arm.stripe(-0.15, -0.11, colour, lift))

    def sash(self, colour, width=0.04, lift=0.02):
        """A strap from the right shoulder to the left hip, front and back."""
        return on_body(self.torso.ribbon((1.07, -70), (1.46, 48), width, colour, lift, 10),
                       self.torso.ribbon((1.07, -110), (1.46, -228), width, colour, lift),
                       self.torso.ribbon((1.46, 48), (1.46, 132), width, colour, lift, 4))

    def braces(self, colour, lift=0.007):
        """A strap over each shoulder."""
        legs = (((1.06, 32), (1.46, 42), 12), ((1.06, 170), (1.46, 138), 6), ((1.46, 42), (1.46, 138), 5))
        straps = join(self.torso.ribbon(start, end, 0.028, colour, lift, steps) for start, end, steps in legs)
        return on_body(straps.mirrored())

    def badge(self, colour, level=1.375, angle=-42, lift=0.018):
        """The agency's diamond."""
        return on_body(self.torso.patch([(level - 0.02, angle, angle), (level, angle - 6, angle + 6),
                                         (level + 0.02, angle, angle)], 2, colour, lift))

    def coat_tails(self, colour, trim, hem, gap=55, girth=1.0):
        """A skirt that is open at the front and follows the legs part of the way."""
        skirt = Form([(0.55, 0.255, 0.12, -0.2), (0.8, 0.222, 0.11, -0.165), (0.95, 0.204, 0.108, -0.145),
                      (1.05, 0.148, 0.09, -0.092)], [], 2.3)
        spans = [(level, opening, 360 - opening) for level in skirt.between(hem, 1.05)
                 for opening in [gap - 25 * ease(level, 0.7, 1.05)]]

        def weights(point):
            follow, right = 0.75 * ease(point.y, 1.05, 0.8), ease(point.x, -0.09, 0.09)
            return {"Hips": 1 - follow, "ThighR": follow * right, "ThighL": follow * (1 - right)}

        inside = triangulated(skirt.patch(spans[:-1], 11, shade(trim, 0.8), -0.012)).flipped()
        border = skirt.patch([spans[0], (hem + 0.03, *spans[0][1:])], 11, trim, 0.008)
        outside = triangulated(skirt.patch(spans, 11, colour, 0))
        return (outside + inside + border).scaled(girth, 1, girth).skinned(weights)

    @staticmethod
    def scarf(colour, size=1.0):
        """Cloth wound round the neck."""
        loops = [shapes.torus(radius * size, 0.018 * size, tint, 10, 5).turned(pitch, 0, roll).moved(0, level, z)
                 for radius, level, z, pitch, roll, tint in ((0.062, 1.478, -0.002, 22, 4, shade(colour, 0.7)),
                                                             (0.048, 1.496, -0.008, 16, -8, colour))]
        return join(loops).skinned("Chest")


def pouch(colour):
    """A small bag with a flap, facing +z."""
    body = shapes.box((0.052, 0.066, 0.034), colour) + shapes.box((0.058, 0.028, 0.042), shade(colour, 1.5),
                                                                   (0, 0.022, 0))
    return body.without(lambda _, normal: normal.z < -0.9)
