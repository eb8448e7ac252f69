"""The eight agents: each one's face, hair and outfit."""

from figures.anatomy import HEROINE, on_arm, on_body
from figures.face import Features
from figures.gear import STEEL, Tailor, pouch
from figures.hair import BLUNT, Hair, scalp, swinging
from figures.surface import left, paired
from kit import shapes
from kit.mesh import join

GOLD = "#F2BC4A"
WHITE = "#F1F3F7"
FOREST = "#2C5E3A"
LEATHER = "#6B4430"
BLACK = "#2C2D3A"
tailor = Tailor(HEROINE)


def _open_shirt(colour, face, neckline=1.4, waist=1.055):
    return tailor.shirt(colour, (face.warm_shade(0.1), face.warm_shade(0.5)), neckline, waist)


def _hair_tie(colour, at, tilt, radius=0.024):
    return shapes.torus(radius, 0.009, colour, 6, 3).turned(*tilt).moved(*at)


def _earpiece(colour):
    bud = shapes.cylinder((0.098, 1.636, 0), (0.112, 1.636, 0), 0.016, colour, 6)
    boom = shapes.tube([(0.108, 1.63, 0.005), (0.09, 1.595, 0.06), (0.052, 1.578, 0.094)], [0.003, 0.003, 0.005],
                       BLACK, 3)
    return (bud + boom).skinned("Head")


def _zarvel(face):
    """The team's lead: a high auburn ponytail and a cropped yellow jacket."""
    yellow, suit = "#FFC21F", "#3A4666"
    hair = Hair("#8A3420", "#E08A52")
    root = (0, 1.765, -0.08)
    strand = hair.tail([root, (0.03, 1.79, -0.17), (0.05, 1.66, -0.19), (0.06, 1.48, -0.18)], 0.028, sides=4)
    style = [hair.cap(), hair.fringe(28, [(-58, 98), (-36, 88), (-14, 83), (8, 74), (52, 84)], 0.056),
             hair.temples(140), _hair_tie(yellow, (0, 1.788, -0.104), (-45, 0), 0.031),
             hair.tail([root, (0, 1.815, -0.18), (0, 1.68, -0.225), (0, 1.53, -0.195), (0, 1.38, -0.22)], 0.054),
             strand.mirrored()]
    return [swinging(join(style)), _earpiece(yellow), _open_shirt(WHITE, face), tailor.lapels(BLACK, 28),
            tailor.trousers(suit, BLACK, yellow, cuff=yellow), tailor.jacket(yellow, 1.17, (34, 28, 55), BLACK),
            tailor.collar(yellow, BLACK), tailor.arms(yellow, -0.33, face.skin, BLACK, cuff=BLACK),
            tailor.hands(BLACK, face.skin), tailor.belt(BLACK, pouches=(-55, 150), pouch_colour=LEATHER),
            tailor.holster(BLACK, yellow), tailor.leg_stripes(yellow, 0.46)]


def _mirsk(face):
    """The cool professional: a platinum bob and a long white coat trimmed in ice blue."""
    ice, navy = "#49B8F0", "#222E52"
    hair = Hair("#E3D3AE", "#FFFDF2")
    style = [hair.cap(), hair.curtain(range(66, 295, 25), 152, 0.072, curl=-0.018, profile=BLUNT),
             hair.fringe(-30, [(56, 118), (38, 90), (16, 82), (-8, 72), (-54, 96)], 0.058)]
    return [join(style).skinned("Head"), tailor.shirt(navy), tailor.trousers(navy, WHITE, ice, 0.465),
            tailor.jacket(WHITE, 1.055, (8, 16, 55), ice), tailor.collar(WHITE, ice, 0.05, flare=0.035),
            tailor.arms(WHITE, -0.45, WHITE, navy, cuff=ice), tailor.hands(navy, navy),
            tailor.coat_tails(WHITE, ice, 0.6), on_body(tailor.torso.band(1.04, 1.085, navy, 0.02)),
            on_body(tailor.torso.attach(shapes.box((0.05, 0.05, 0.012), STEEL), 1.062, 0, 0.022)),
            tailor.lapels(ice, 16), tailor.zip_seam(STEEL, 1.08, 1.52)]


def _ondrel(face):
    """The pilot: two puffs, goggles, and an orange flight vest."""
    orange, olive, cream = "#FF7A21", "#66704A", "#F4E6C8"
    hair = Hair("#2E1E1E", "#74504A")
    strap = shapes.torus(0.107, 0.009, LEATHER, 12, 3).scaled(0.95, 1.6, 1.06).turned(-20).moved(0, 1.735, -0.012)
    lens = shapes.lathe([(0.031, 0), (0.029, 0.02), (0.023, 0.02), (0, 0.024)], [GOLD, GOLD, "#5FE0F0"], 8, caps=False)
    style = [hair.cap(), hair.puff((0.098, 1.795, -0.04), 0.07).mirrored(), hair.temples(118, 0.02), strap,
             lens.turned(55, 16).moved(0.035, 1.762, 0.08).mirrored(),
             shapes.sphere(0.007, GOLD, (0.1, 1.612, 0.002), 4, 3).mirrored()]
    pocket = paired(on_body(tailor.leg.attach(pouch(olive).scaled(1.6, 1.6, 0.9), 0.72, 85, 0.006)))
    return [join(style).skinned("Head"), _open_shirt(BLACK, face, 1.425),
            tailor.trousers(olive, LEATHER, BLACK, 0.31, cream), tailor.jacket(orange, 1.11, (16, 22, 55), cream),
            tailor.scarf(cream, 1.05), tailor.arms(BLACK, -0.12, face.skin, LEATHER, 0.003, orange),
            tailor.hands(LEATHER, face.skin), tailor.belt(LEATHER, GOLD, pouches=(-50, 50)), pocket,
            tailor.knee_pads(orange)]


def _taviss(face):
    """The infiltrator: a pinned bun, a straight fringe, and violet wraps."""
    violet, night, lilac = "#8F4DF0", "#382F5C", "#D9C4FF"
    hair = Hair("#1F1C30", "#6A68A8")
    pins = shapes.cylinder((-0.085, 1.805, -0.075), (0.105, 1.865, -0.085), 0.003, GOLD, 4, 0.006).mirrored()
    style = [hair.cap(), hair.fringe(0, [(azimuth, 88) for azimuth in (-42, -21, 0, 21, 42)], 0.05, BLUNT),
             hair.lock([(55, 35, 0.002), (63, 85, 0.009), (64, 158, -0.006)], 0.042, BLUNT).mirrored(),
             hair.puff((0, 1.826, -0.075), 0.054), _hair_tie(violet, (0, 1.795, -0.06), (-28, 0), 0.043), pins]
    streamer = Hair(violet, lilac, lilac).tail([(0.01, 1.53, -0.06), (0.03, 1.46, -0.14), (0.05, 1.15, -0.16)], 0.03,
                                               sides=4).mirrored()
    return [join(style).skinned("Head"), swinging(streamer), _open_shirt(night, face, 1.425), tailor.scarf(violet),
            tailor.trousers(night, BLACK, violet, 0.44, lilac), tailor.jacket(violet, 1.125, (2, 8, 50), lilac),
            tailor.arms(face.skin, -0.3, night, night, 0, violet), tailor.hands(night, face.skin),
            on_body(tailor.torso.band(1.05, 1.15, BLACK, 0.018), tailor.torso.stripe(1.092, 1.106, GOLD, 0.021)),
            tailor.coat_tails(violet, lilac, 0.82, 62), left(tailor.arm_band(GOLD, 0.003)), tailor.knee_pads(BLACK)]


def _brenu(face):
    """The ranger: a peaked cap, ginger plaits and field green."""
    green, khaki = "#35A653", "#A89C70"
    hair = Hair("#D9621E", "#FFB568")
    cap = shapes.lathe([(0.119, 0), (0.118, 0.018), (0.108, 0.058), (0.07, 0.094), (0, 0.106)],
                       [FOREST, green, green, green], 12, True, False).scaled(0.97, 1, 1.09)
    peak = [(-0.092, 0.07), (0.092, 0.07), (0.08, 0.165), (0.04, 0.195), (-0.04, 0.195), (-0.08, 0.165)]
    cap += shapes.prism(peak, 0, 0.008, FOREST, "y")
    cap += shapes.box((0.026, 0.026, 0.008), GOLD).turned(z=45).turned(-15).moved(0, 0.043, 0.118)
    plait = hair.braid([(0.08, 1.66, -0.05), (0.09, 1.55, -0.1), (0.085, 1.44, -0.13), (0.08, 1.3, -0.14)], 0.028, 7)
    fringe = [hair.lock([(at * 0.7, 55, 0), (at * 0.85, 72, 0.006), (at, 88, -0.002)], 0.05)
              for at in (-44, -20, 14, 40)]
    pockets = [tailor.torso.attach(pouch(LEATHER), 1.2, angle, 0.014) for angle in (-38, 38)]
    style = [hair.cap(), hair.temples(120, 0.04),
             *fringe, plait.mirrored(), cap.turned(-13).moved(0, 1.726, -0.008)]
    return [swinging(join(style)), _open_shirt(green, face), tailor.zip_seam(khaki, 1.06, 1.4),
            tailor.trousers("#6E7058", LEATHER, BLACK, 0.36, green), tailor.braces(LEATHER),
            tailor.arms(green, -0.1, face.skin, LEATHER, 0.004, khaki, -0.4), tailor.hands(LEATHER, face.skin),
            tailor.belt(LEATHER, GOLD, pouches=(-48, 48, 180), pouch_colour=FOREST), tailor.holster(LEATHER, green),
            tailor.knee_pads(FOREST), tailor.collar(khaki, khaki, 0.02, flare=0.04), on_body(*pockets)]


def _kolvra(face):
    """The hacker: a pink crop, headphones and a biker's jacket."""
    pink, neon = "#FF3F9E", "#4DF0E6"
    hair = Hair("#E8358F", "#FFB3DA", "#FF8CC6")
    style = [hair.cap(), hair.curtain(range(115, 250, 26), 135, 0.062, curl=0.014),
             hair.fringe(48, [(-82, 128), (-60, 116), (-40, 92), (-18, 85), (4, 76)], 0.064),
             hair.fringe(48, [(66, 104)], 0.04)]
    cup = shapes.lathe([(0.036, 0), (0.038, 0.018), (0.028, 0.03), (0.019, 0.031), (0, 0.031)],
                       [BLACK, WHITE, neon, BLACK], 8, caps=False).turned(z=-90).moved(0.096, 1.642, -0.006)
    band = shapes.tube([scalp(95, descent, 0.013) for descent in (100, 70, 45, 22, 0)], 0.009, WHITE, 4, caps=False)
    return [(join(style) + (cup + band).mirrored()).skinned("Head"), _open_shirt(pink, face, 1.41, 1.125),
            tailor.trousers("#4B4766", BLACK, neon, 0.4, pink, 1.125), tailor.lapels(WHITE, 30),
            tailor.jacket(BLACK, 1.15, (36, 30, 55), STEEL), tailor.collar(BLACK, pink, flare=0.035),
            tailor.arms(BLACK, -0.45, BLACK, pink), tailor.hands(pink, face.skin), paired(tailor.arm_band(pink)),
            tailor.belt(pink, pouches=(60,), pouch_colour=BLACK), tailor.leg_stripes(neon, 0.42, width=8),
            left(on_arm(tailor.arm.attach(shapes.box((0.045, 0.08, 0.012), neon), -0.38, 90, 0.01))),
            tailor.badge(neon, 1.33, 0, 0.012)]


def _hesmer(face):
    """The diplomat: long dark hair, gold hoops and a teal tunic."""
    teal, sand = "#14AFA6", "#EFDDB8"
    hair = Hair("#38221C", "#94603C", "#7A4626")
    hoop = shapes.torus(0.018, 0.003, GOLD, 8, 3).turned(90, 40).moved(0.098, 1.598, 0.012)
    style = [hair.cap(), hair.curtain(range(112, 250, 22), 255, 0.082, 0.022, 0.012, (0.4, 0.8, 1, 1.05, 1, 0.7, 0)),
             hair.fringe(14, [(-30, 74), (-52, 96), (46, 82), (-72, 125), (70, 120)], 0.062), hoop.mirrored(),
             hair.lock([(80, 30, 0.002), (92, 90, 0.014), (96, 140, 0.008), (84, 190, 0.02)], 0.06).mirrored(),
             shapes.tube([scalp(azimuth, 72, -0.001) for azimuth in range(-45, 46, 15)], 0.004, GOLD, 3)]
    return [swinging(join(style)), _open_shirt(sand, face),
            tailor.trousers("#5C3350", LEATHER, GOLD, 0.465), tailor.jacket(teal, 1.055, (3, 12, 60), GOLD),
            tailor.arms(teal, -0.21, face.skin, GOLD, cuff=GOLD, glove_top=-0.42), tailor.hands(face.skin, face.skin),
            tailor.coat_tails(teal, GOLD, 0.74, 48), on_body(tailor.torso.band(1.04, 1.09, LEATHER, 0.02)),
            tailor.sash(LEATHER, 0.03, 0.022)]


def _yurdal(face):
    """The vanguard: silver twin tails and cobalt armour."""
    cobalt, suit, light = "#2F62F0", "#2C3454", "#6FF0FF"
    hair = Hair("#C4CBE4", "#FFFFFF", "#8FB4FF")
    bunch = hair.tail([(0.07, 1.76, -0.07), (0.135, 1.775, -0.115), (0.16, 1.63, -0.135), (0.14, 1.4, -0.15)], 0.042)
    style = [hair.cap(), hair.fringe(0, [(-44, 92), (-20, 80), (0, 92), (20, 80), (44, 92)], 0.046), hair.temples(132),
             (bunch + _hair_tie(cobalt, (0.092, 1.775, -0.084), (70, 125))).mirrored()]
    plate = tailor.torso.panel([(1.235, 0, 30), (1.265, 0, 62), (1.305, 0, 72), (1.365, 0, 62), (1.415, 16, 44)], 6,
                               cobalt, 0.014, WHITE).mirrored()
    plate += join(tailor.torso.panel([(low, -half, half), (low + 0.042, -half - 12, half + 12)], 4, WHITE, 0.009)
                  for low, half in ((1.075, 18), (1.127, 22), (1.18, 26)))
    plate += tailor.torso.band(1.478, 1.53, cobalt, 0.008)
    pack = tailor.torso.panel([(1.2, 160, 200), (1.305, 130, 230), (1.425, 140, 220)], 4, cobalt, 0.028, WHITE)
    return [swinging(join(style)), tailor.shirt(suit), tailor.trousers(suit, cobalt, WHITE, 0.45),
            on_body(plate, pack), tailor.badge(light, 1.34, 0, 0.024), paired(tailor.shoulder_pad(WHITE, cobalt)),
            tailor.arms(suit, -0.33, suit, cobalt, 0.002, glove_top=-0.33), tailor.hands(suit, WHITE),
            tailor.belt(WHITE, light, pouches=(-70, 70), pouch_colour=cobalt), tailor.knee_pads(WHITE, 0.02),
            tailor.leg_stripes(light, 0.58, 20, 7)]


# Each name's face, and the function that dresses her.
HEROINES = {
    "Zarvel": (Features("#F2BE9A", "#3FA060", "#5A2214", "#D4605C", "#B87458", 0.95, 0.06, 0.003, 0.0042), _zarvel),
    "Mirsk": (Features("#F8D8C6", "#4AA8F0", "#9A8260", "#C83A54", "#8E8CB4", 0.8, 0.1, 0.002, 0.0012), _mirsk),
    "Ondrel": (Features("#96603E", "#B0702C", "#1E1212", "#8C3838", "#B8742C", 1.02, 0.04, 0, 0.0045, 1.3), _ondrel),
    "Taviss": (Features("#F4D0AC", "#8A54D0", "#1F1C30", "#C85468", "#B06A9C", 0.74, 0.16, 0.004, 0.0015), _taviss),
    "Brenu": (Features("#FACDB0", "#5C9CB0", "#A2461A", "#E07868", "#D89474", 1.05, 0, 0, 0.005, 0.9, True), _brenu),
    "Kolvra": (Features("#EBBFA4", "#22C4C0", "#5A1E44", "#8E2C6E", "#70427E", 0.86, 0.12, 0.005, 0.004), _kolvra),
    "Hesmer": (Features("#CE9468", "#C8922C", "#2A1812", "#AC3C44", "#2A8C88", 0.9, 0.12, 0.001, 0.003, 1.2), _hesmer),
    "Yurdal": (Features("#B47C5A", "#4A84FF", "#DDE2F2", "#96484C", "#54548E", 0.9, 0.08, 0.005, 0.002, 1.1), _yurdal),
}
