"""The sounds of a run's world besides the guns: feet, hits, voices and machines."""

import numpy as np

from sound.synth import (
    LOOP_SOURCE_SECONDS, band, between, buzz, clock, curve, drive, layer, modes, noise, puff, room, scatter, seamless,
    shaped, sine, struck, thump, unit, varied, voice, whoosh,
)

PLATE = (1, 1.59, 2.31, 2.92, 4.07, 5.43, 7.1)
PLANK = (1, 1.83, 2.76, 4.4)
SHELL = (1, 1.47, 2.2, 3.6)


def grit(seconds, low=2000, high=8000):
    """Small pieces that spray and fall."""
    return scatter(lambda: puff(0.014, low, high), round(90 * seconds) + 4, seconds)


def knock(surface, seconds, pitch=1.0):
    """A surface's own answer to a blow."""
    if surface == "METAL":
        return layer((modes(2.2 * seconds, varied(290 * pitch, 0.1), PLATE), 0.9), (puff(0.04, 2500, 9000), 0.5))
    if surface == "WOOD":
        return layer((modes(seconds, varied(185 * pitch, 0.1), PLANK), 1), (puff(0.6 * seconds, 400, 1900), 0.7))
    if surface == "PLASTIC":
        body = modes(0.6 * seconds, varied(400 * pitch, 0.1), SHELL)
        return layer((body, 0.9), (puff(0.03, 1400, 4500), 0.8), (body, 0.3, 0.3 * seconds))
    return layer((puff(0.7 * seconds, 300 * pitch, 2600 * pitch), 1.2), (grit(0.6 * seconds), 0.3))


def step(surface):
    """A heel, then a toe. How hard each lands varies, as it does from stride to stride."""
    heel = layer((thump(0.07, varied(150, 0.15), 75), varied(0.5, 0.3)), (knock(surface, 0.09), 1))
    return layer((heel, 1), (knock(surface, 0.06, varied(1.2)), varied(0.4, 0.4), varied(0.035, 0.25)))


def landing(surface):
    """Both feet, her weight, and the rustle of her gear."""
    feet = layer((knock(surface, 0.2, 0.75), 1), (knock(surface, 0.14, 0.9), 0.6, varied(0.04)))
    return layer((feet, 1), (thump(0.2, 140, 55), 0.6), (puff(0.2, 1500, 5000, 0.04), 0.18, 0.04))


def bullet_hit(surface):
    """A snap, the surface, and splinters or a ricochet."""
    ricochet = struck(buzz(curve(0.3, varied(3600, 0.2), 2300, 1700), 2), 0.02)
    after = ricochet if surface == "METAL" else grit(0.2, 1200, 6000)
    return drive(layer((puff(0.02, 1500, 11000), 1.2), (knock(surface, 0.13, 2.3), 1), (after, 0.25, 0.02)), 2)


def body_hit():
    """A dull smack. Its weight and length vary, since a burst lands several in a row."""
    smack = thump(varied(0.14, 0.2), varied(260, 0.2), 80)
    slap = puff(varied(0.07, 0.25), 400, varied(2400, 0.2))
    return drive(layer((smack, 1), (slap, varied(1.3, 0.25)), (puff(0.015, 2000, 7000), 0.6, varied(0.004, 1))), 2.2)


def action_clack():
    """A gun's slide or bolt."""
    return layer((modes(0.04, varied(1900), SHELL), 0.7), (puff(0.02, 2500, 9000), 1))


def explosion():
    """A crack, a fireball, a long rumble and falling rubble."""
    blast = layer(
        (puff(0.08, 800, 9000), 1),
        (puff(0.7, 100, 1800), 1.8),
        (thump(0.8, 150, 38), 1),
        (puff(1.8, 35, 320, 0.04), 1.3),
    )
    return room(layer((drive(blast, 3.5), 1), (grit(1.1, 700, 5000), 0.16, 0.2)), 1, 0.3, 2000)


def device_destroyed():
    """A casing bursts, glass falls and the circuit dies."""
    glass = scatter(lambda: modes(0.1, between(2500, 5500), (1, 1.6)), 12, 0.4)
    arcing = struck(buzz(curve(0.5, 900, 260, 70)) * (noise(0.5, 20, 70) > 0))
    return room(
        layer((bullet_hit("PLASTIC"), 1), (thump(0.2, 220, 70), 0.7), (glass, 0.35, 0.04), (arcing, 0.45, 0.03)),
        0.4,
        0.2,
    )


def jump():
    """A push off the ground and a rush of air."""
    return layer(
        (puff(0.05, 400, 3000), 0.5), (thump(0.08, 170, 100), 0.4), (whoosh(0.24, 500, varied(1300, 0.15), 2100), 1)
    )


def bounce():
    """A taut sheet and its springs."""
    wobble = 1 + 0.22 * struck(sine(curve(0.55, 22, 14)))
    return layer(
        (thump(0.18, 160, 60), 1),
        (struck(buzz(curve(0.55, 130, 290, 370, 410) * wobble, 6, 1.6), 0.01), 1),
        (whoosh(0.4, 500, 2200), 0.2),
    )


def pigeons():
    """Several pairs of wings, leaving."""
    flaps = []
    for _ in range(5):
        start, period = between(0, 0.25), between(0.075, 0.11)
        flaps += [(puff(0.07, 450, 3200, 0.008), 0.76**beat, start + beat * period) for beat in range(10)]
    coo = shaped(voice(0.3, (340, 430, 330), (420, 850)) * (1 + 0.5 * sine(curve(0.3, 28))), 0, 1, 0.7, 0)
    return layer(*flaps, (coo, 0.2))


def scream():
    """A cry that falls away."""
    cry = shaped(voice(0.85, (430, 620, 600, 540, 450, 330), (880, 1350, 2900), 0.3), 0, 1, 0.9, 0.8, 0.6, 0.4, 0.2, 0)
    return room(drive(cry, 1.5), 0.5, 0.3)


def grunt(pitch, formants):
    """A blow and the breath that it knocks out."""
    breath = struck(voice(0.34, (1.25 * pitch, pitch, 0.7 * pitch), formants, 0.4), 0.025)
    return room(layer((body_hit(), 0.5), (breath, 1.5, 0.02)), 0.2, 0.12)


def enemy_alerted():
    """A radio opens and a guard barks into it."""
    bark = shaped(voice(0.2, (150, 205, 215, 170), (varied(560, 0.15), 1850, 2600), 0.3), 0, 1, 1, 0.8, 0)
    chirps = [(struck(buzz(curve(0.07, pitch), 3)), 0.6, start) for pitch, start in ((1397, 0), (2093, 0.05))]
    return layer(*chirps, (band(drive(bark, 3), 350, 3200), 0.8, 0.1), (puff(0.1, 1200, 4500), 0.4, 0.3))


def proximity_warning():
    """Three urgent rising pulses."""
    pulse = shaped(
        buzz(curve(0.11, 880, 1175, 1175), 5) + 0.5 * buzz(curve(0.11, 622, 831, 831), 5), 0, 1, 1, 1, 0.8, 0
    )
    return room(layer(*((pulse, 1, 0.16 * at) for at in range(3))), 0.3, 0.2)


def squeal(seconds, pitch):
    """Rubber sliding on the road."""
    pitches = curve(seconds, 1.08 * pitch, pitch, 0.85 * pitch) * (1 + 0.05 * noise(seconds, 8, 90))
    tyres = buzz(pitches, 4, 1.3) + 0.6 * buzz(1.27 * pitches, 3) + 0.9 * noise(seconds, 200, 3000)
    return shaped(tyres, 0, 0.9, 1, 0.9, 0.8, 0.6, 0)


def truck_brakes():
    """Heavy tyres, then the air brake's sigh."""
    return layer((squeal(0.9, 640), 1), (puff(0.9, 50, 260, 0.1), 1.2), (puff(0.45, 2500, 9000, 0.015), 2, 0.75))


def wheel_spin():
    """An engine revs and the tyres slip."""
    engine = shaped(drive(buzz(curve(1.1, 55, 130, 165, 150), 30), 2), 0, 1, 1, 0.7, 0)
    return layer((engine, 0.8), (squeal(0.9, 900), 0.5, 0.12), (grit(0.8), 0.2, 0.1))


def horn(pitches, blasts):
    """Reeds that sound together for each (start, length)."""
    parts = []
    for start, seconds in blasts:
        reeds = sum(buzz(curve(seconds, 0.96 * pitch, *[pitch] * 8), 16, 0.6) for pitch in pitches)
        parts.append((shaped(band(drive(reeds, 2), pitches[0], 3200), 0, *[1] * 10, 0), 1, start))
    return room(layer(*parts), 0.4, 0.25)


def _pulses(rate, sharpness):
    return (0.5 + 0.5 * np.sin(2 * np.pi * rate * clock(LOOP_SOURCE_SECONDS))) ** sharpness


def _steady(pitch):
    return curve(LOOP_SOURCE_SECONDS, pitch)


def _air(low, high):
    return noise(LOOP_SOURCE_SECONDS, low, high)


def helicopter():
    """Blades that chop over a turbine."""
    chop = (_air(70, 900) * 1.8 + 0.4 * _air(900, 3500) + 0.5 * buzz(_steady(65), 6)) * (0.12 + _pulses(13, 5))
    return seamless(chop + 0.2 * _air(200, 2500) + 0.025 * buzz(_steady(2350), 2))


def drone():
    """Four small rotors, slightly out of tune with each other."""
    rotors = sum(buzz(_steady(pitch) + 4 * _pulses(1.5, 1), 18, 0.9) for pitch in (186, 191.5, 204, 279))
    return seamless(unit(band(rotors, 170, 4200)) + 0.25 * _air(1500, 6000))


def missile_engine():
    """A crackling jet."""
    jet = drive(_air(90, 1100), 2.5) + _air(1500, 7000) * (0.35 + 0.6 * np.abs(_air(15, 90)))
    return seamless(jet + 0.07 * sine(_steady(1480) + 30 * _pulses(6, 1)))


def motor(pitch, clatter):
    """An engine firing `pitch` times a second, and tyres on the road."""
    firing = band(drive(buzz(_steady(pitch), 30, 0.8) + 0.5 * buzz(_steady(pitch / 2), 12), 2), 45, 1500)
    return seamless(
        firing * (1 + 0.3 * _air(4, 30)) + 0.5 * _air(150, 1800) + clatter * _air(1000, 4000) * _pulses(pitch / 2, 6)
    )


def siren():
    """A two-tone police horn."""
    swap = np.tanh(30 * np.sin(2 * np.pi * (clock(LOOP_SOURCE_SECONDS) + 0.25)))
    tone = band(buzz(513 + 73 * swap, 12, 0.7), 400, 3000)
    return seamless(room(tone, 0.4, 0.35))
