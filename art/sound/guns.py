"""The guns. Each has a character of its own, so that the player hears which one is in her hands: a pistol that
cracks and ejects its brass, a revolver that booms and echoes, a sub-machine gun that snaps and rings, a rifle whose
supersonic crack rolls away down the street, and two silenced guns that are mostly gas and moving metal."""

from sound.action import PLATE, SHELL
from sound.synth import band, curve, drive, layer, modes, noise, puff, room, sine, struck, thump, unit, varied

SPRING = (1, 2.02, 3.05)


def _click(seconds, pitch, ratios=SHELL, grit=0.6):
    """Steel on steel: a short ring and the scrape that starts it."""
    return layer((modes(seconds, varied(pitch), ratios), 1), (puff(0.008, 2000, 9000), grit))


def _echo(sound, delay, gain, low, high):
    """The sound as a wall a street away throws it back: later, weaker and narrower."""
    return layer((sound, 1), (unit(band(sound, low, high)), gain, delay))


def pistol():
    """A hard crack, a mid-weight body, the slide cycling, and the empty case ringing on the ground."""
    crack = puff(0.012, 2500, 9000)
    body = layer((puff(0.09, 400, 2600), 1.2), (thump(0.12, 330, varied(112)), 0.6))
    dry = drive(layer((crack, 1.4), (body, 1)), 3)
    slide = layer((_click(0.03, 2300), 1), (_click(0.025, 2700), 0.8, varied(0.035)))
    tink = (1, 2.76)
    case = layer(*((modes(0.06, varied(5200, 0.08), tink), 0.8**bounce, 0.28 + 0.07 * bounce) for bounce in range(3)))
    return room(layer((dry, 1), (slide, 0.35, 0.03), (case, 0.06)), 0.35, 0.25, 3200)


def revolver():
    """The cylinder clicks round, then a heavy boom that slaps back off the buildings and rolls on."""
    cylinder = _click(0.02, varied(3100), SHELL, 0.3)
    crack = puff(0.02, 1500, 7000)
    boom = layer((thump(0.45, 230, varied(48)), 1.4), (puff(0.32, 80, 1300, 0.003), 1.5), (crack, 0.9))
    rolling = _echo(_echo(drive(boom, 3.5), varied(0.19), 0.4, 120, 1400), varied(0.45), 0.25, 90, 900)
    return room(layer((cylinder, 0.25), (rolling, 1, 0.03)), 1.0, 0.3, 1500)


def silenced_pistol():
    """A soft, dull spit of gas, with the slide as loud as the shot."""
    spit = layer((puff(0.06, 350, 1600, 0.002), 1), (struck(sine(curve(0.05, 700, 300, 180))), 0.8))
    slide = layer((_click(0.03, 2000, SHELL, 0.3), 1), (_click(0.025, 2400, SHELL, 0.3), 0.7, varied(0.045)))
    return room(layer((drive(spit, 1.8), 1), (slide, 0.6, 0.015)), 0.12, 0.1, 2500)


def smg():
    """A small snap with a ringing bolt spring; short, so that a burst stays a rattle."""
    crack = puff(0.008, 4000, 14000)
    body = layer((puff(0.05, 1500, 7000), 1), (thump(0.05, 500, varied(220)), 0.3))
    spring = struck(modes(0.25, varied(3400, 0.04), SPRING), 0.002)
    return room(layer((drive(layer((crack, 1.2), (body, 1)), 3), 1), (spring, 0.45, 0.01)), 0.16, 0.2, 4500)


def assault_rifle():
    """A supersonic crack over a punch, a heavy bolt, and the shot rolling away down the street."""
    crack = puff(0.006, 5000, 16000)
    punch = layer((thump(0.2, 260, varied(60)), 1.3), (puff(0.15, 150, 3000, 0.002), 1.2))
    dry = drive(layer((crack, 2.2), (punch, 1)), 4)
    bolt = _click(0.05, 1100, SHELL, 0.4)
    distance = struck(noise(0.5, 180, 1500), 0.15)
    return room(layer((dry, 1), (bolt, 0.25, 0.06), (distance, 0.35, varied(0.2))), 0.6, 0.25, 2200)


def silenced_rifle():
    """A deep thud and a long chuff of gas through the baffles, then the bolt slamming back and home."""
    chuff = layer((puff(0.12, 200, 1200, 0.004), 1), (puff(0.05, 2500, 6000), 0.25))
    thud = layer((thump(0.14, 150, varied(55)), 1.4), (chuff, 1))
    bolt = layer((_click(0.06, 1500, PLATE), 1), (_click(0.05, 1250, PLATE), 0.8, varied(0.07)))
    return room(layer((drive(thud, 2), 1), (bolt, 0.55, 0.03)), 0.25, 0.12, 2000)
