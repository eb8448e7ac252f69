"""The six enemies: dark uniforms and red visors, told apart by their headgear and their bulk."""

from figures import anatomy
from figures.anatomy import on_arm, on_body
from figures.gear import Tailor, pouch
from figures.surface import Form, left, paired, sheet, spread, welded
from kit import shapes
from kit.mesh import join

RED = "#D8282E"
VISOR = "#FF3B30"
BLACK = "#242630"
PLATE = "#6A7488"
HEAD = Form([(1.535, 0.04, 0.085, -0.01), (1.575, 0.078, 0.1, -0.06), (1.65, 0.092, 0.102, -0.098),
             (1.73, 0.09, 0.096, -0.104), (1.785, 0.055, 0.05, -0.07), (1.8, 0.001, -0.009, -0.011)],
            spread(0, 324, 10), 2.3)


def _visor(low=1.638, high=1.682, half=84, lift=0.014):
    return HEAD.panel([(low, 6 - half, half - 6), (high, -half, half)], 6, VISOR, lift).made_of("Glow")


def _helmet(colour, lift=0.024, brim=1.69):
    dome = sheet([[HEAD.point(level, angle, lift) for angle in HEAD.angles] for level in (brim, 1.74, 1.785)]
                 + [[(0, 1.8 + lift, -0.01)] * len(HEAD.angles)], colour, closed=True)
    guard = HEAD.panel([(1.59, 85, 275), (brim, 68, 292)], 6, colour, lift)
    return welded(dome) + guard + HEAD.patch([(brim - 0.008, -75, 75), (brim, -75, 75)], 6, BLACK, lift)


def _peak(colour, level):
    return shapes.prism([(-0.085, 0.05), (0.085, 0.05), (0.06, 0.17), (-0.06, 0.17)], 0, 0.012, colour,
                        "y").turned(8).moved(y=level + 0.012)


def _uniform(tailor, trousers, top, size=1.1, boots=BLACK):
    return [tailor.trousers(trousers, boots, "#555A68", 0.3, waist=1.04), tailor.shirt(top, waist=1.04),
            tailor.arms(top, -0.44, top, boots, 0, glove_top=-0.44), paired(on_arm(anatomy.fist(boots, size)))]


def _vest(tailor, colour, lift=0.018):
    front = tailor.torso.panel([(1.12, -48, 48), (1.3, -62, 62), (1.43, -38, 38)], 5, colour, lift)
    return on_body(front, tailor.torso.panel([(1.12, 135, 225), (1.3, 122, 238), (1.44, 140, 220)], 4, colour, lift))


def _chevron(tailor, lift):
    return on_body(tailor.torso.ribbon((1.31, 0), (1.37, 24), 0.03, RED, lift, 3).mirrored())


def _guard():
    """A watchman in a cap."""
    tailor, cloth = Tailor(anatomy.soldier(1.04)), "#46526E"
    nose = shapes.box((0.026, 0.035, 0.03), "#CE9876", (0, 1.626, 0.103), taper=(0.5, 0.4))
    head = [HEAD.skin(1.535, 1.73, "#D9A482"), nose, _visor(), _helmet(cloth, 0.01, 1.7), _peak(BLACK, 1.7),
            HEAD.patch([(1.583, -12, 12), (1.589, -9, 9)], 3, "#5A2E28", 0.003)]
    return [join(head).skinned("Head"), *_uniform(tailor, "#353D54", cloth), _vest(tailor, BLACK),
            _chevron(tailor, 0.022), tailor.belt(BLACK, pouches=(-60,)), paired(tailor.arm_band(RED, 0.004)),
            tailor.holster(BLACK, PLATE), tailor.collar(cloth, BLACK)]


def _prowler():
    """A hooded gunman with a red scarf."""
    tailor, cloth = Tailor(anatomy.soldier(1.0)), "#554A66"
    spans = [(1.53, 50, 310), (1.6, 58, 302), (1.69, 52, 308), (1.745, 8, 352), (1.798, 0, 360)]
    goggle = shapes.cylinder((0.04, 1.66, 0.08), (0.043, 1.66, 0.116), 0.026, VISOR, 6).made_of("Glow")
    head = [HEAD.skin(1.535, 1.785, BLACK), HEAD.panel(spans, 9, cloth, 0.032, RED), goggle.mirrored()]
    return [join(head).skinned("Head"), *_uniform(tailor, "#363342", cloth), tailor.scarf(RED, 1.4),
            tailor.sash(BLACK, 0.06, 0.012), tailor.belt(BLACK, pouches=(-55, 55), pouch_colour=PLATE),
            tailor.knee_pads(PLATE)]


def _officer():
    """A marksman in a greatcoat and a peaked cap."""
    tailor, cloth = Tailor(anatomy.soldier(1.0)), "#3C4C4E"
    crown = shapes.lathe([(0.102, 0), (0.104, 0.035), (0.138, 0.085), (0, 0.11)], [RED, cloth, cloth], 10, caps=False)
    head = [HEAD.skin(1.535, 1.73, "#8A909C"), _visor(), crown.scaled(1, 1, 1.1).turned(-7).moved(y=1.705),
            _peak(BLACK, 1.705), HEAD.panel([(1.545, -20, 20), (1.62, -45, 45)], 4, BLACK, 0.014)]
    return [join(head).skinned("Head"), *_uniform(tailor, BLACK, cloth), tailor.collar(cloth, RED, 0.09),
            tailor.coat_tails(cloth, RED, 0.6, 40, 1.1), tailor.belt(BLACK, level=1.06), tailor.sash(RED, 0.05, 0.01),
            paired(tailor.shoulder_pad(PLATE, lift=0.012, low=-0.04))]


def _trooper():
    """Riot armour and a full helmet."""
    tailor = Tailor(anatomy.soldier(1.2))
    head = [HEAD.skin(1.535, 1.73, BLACK), _visor(1.615, 1.685, 66, 0.02), _helmet(PLATE),
            HEAD.panel([(1.535, -50, 50), (1.605, -70, 70)], 5, PLATE, 0.026)]
    pouches = [tailor.torso.attach(pouch(BLACK).scaled(1.3), 1.18, angle, 0.04) for angle in (-22, 0, 22)]
    return [join(head).skinned("Head"), *_uniform(tailor, "#353D54", "#353D54", 1.2), _vest(tailor, PLATE, 0.028),
            _chevron(tailor, 0.034), on_body(*pouches), paired(tailor.shoulder_pad(PLATE, RED, 0.028, -0.13)),
            tailor.knee_pads(PLATE, 0.024), tailor.belt(BLACK)]


def _juggernaut():
    """A walking wall with a crested helmet and tanks on his back."""
    tailor, iron = Tailor(anatomy.soldier(1.42)), "#454A58"
    crest = shapes.prism([(0.11, 1.75), (0.06, 1.87), (-0.1, 1.86), (-0.14, 1.72)], -0.014, 0.014, RED, "x")
    slit = HEAD.patch([(1.56, -7, 7), (1.65, -7, 7)], 2, VISOR, 0.02).made_of("Glow")
    head = [HEAD.skin(1.535, 1.73, iron).scaled(1.1, 1, 1.1), _visor(1.648, 1.68, 60, 0.02), slit,
            _helmet(iron, 0.034), crest]
    tank = shapes.lathe([(0.06, 1.1), (0.07, 1.4), (0.07, 1.48), (0.03, 1.56)], [PLATE, RED, PLATE], 6)
    return [join(head).skinned("Head"), *_uniform(tailor, BLACK, "#2A2C36", 1.45), _vest(tailor, iron, 0.034),
            _chevron(tailor, 0.042), tank.moved(0.085, 0, -0.22).mirrored().skinned("Chest"),
            paired(tailor.shoulder_pad(RED, BLACK, 0.045, -0.14)), tailor.knee_pads(PLATE, 0.03),
            tailor.belt(iron, RED), tailor.collar(iron, BLACK, 0.1, 45, 0.04)]


def _dummy():
    """A padded practice figure with a target on its chest and back."""
    tailor, canvas, seam = Tailor(anatomy.soldier(1.0)), "#C9A262", "#4A4038"
    rings = [(0.125, 0), (0.125, 0.02), (0.095, 0.02), (0.062, 0.02), (0.032, 0.02), (0, 0.02)]
    target = shapes.lathe(rings, [seam, RED, "#F4EEE0", RED, "#F4EEE0"], 12, caps=False).turned(90)
    targets = target.moved(0, 1.29, 0.118) + target.turned(y=180).moved(0, 1.29, -0.105)
    band = tailor.arm_band(seam, 0.004)
    return [(HEAD.skin(1.535, 1.8, canvas) + _visor() + HEAD.stripe(1.645, 1.675, seam, 0.004)).skinned("Head"),
            *_uniform(tailor, canvas, canvas, boots=seam), targets.skinned("Chest"), tailor.belt(seam),
            tailor.knee_pads(seam), band + left(band)]


ENEMIES = {"Light1": _guard, "Light2": _prowler, "Light3": _officer, "Heavy1": _trooper, "Heavy2": _juggernaut,
           "Dummy": _dummy}
