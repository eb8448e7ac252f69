"""Sources, envelopes and filters. A sound is a NumPy array of samples; times are seconds and pitches hertz."""

import zlib

import numpy as np
from scipy import signal

RATE = 44100
LOOP_SECONDS = 2
LOOP_SOURCE_SECONDS = 2.6

_chance = np.random.default_rng(0)


def reseed(name):
    """Restarts the random numbers, so that a sound comes out the same whatever was made before it."""
    _chance.bit_generator.state = np.random.default_rng(zlib.crc32(name.encode())).bit_generator.state


def between(low, high):
    """A random number."""
    return _chance.uniform(low, high)


def varied(value, share=0.06):
    """The value, a little off, so that variants differ."""
    return value * between(1 - share, 1 + share)


def clock(seconds):
    """The time of each sample."""
    return np.arange(round(seconds * RATE)) / RATE


def curve(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def unit(sound):
    """The sound with its peak at 1."""
    return sound / np.abs(sound).max()


def band(sound, low, high, order=2):
    """The part of a sound between two pitches."""
    return signal.sosfilt(signal.butter(order, (low, high), "bandpass", fs=RATE, output="sos"), sound, axis=0)


def noise(seconds, low, high):
    """A band of noise."""
    return unit(band(_chance.normal(size=len(clock(seconds))), low, high))


def sine(pitches):
    """A pure tone that follows a pitch for each sample."""
    return np.sin(2 * np.pi * np.cumsum(pitches) / RATE)


def buzz(pitches, harmonics=24, slope=1.0):
    """A tone rich in harmonics, duller as `slope` grows."""
    orders = [order for order in range(1, harmonics + 1) if order * pitches.max() < RATE / 2]
    return unit(sum(sine(pitches * order) / order**slope for order in orders))


def struck(sound, attack=0.001):
    """The sound with a quick start, dying away over its whole length."""
    time = np.arange(len(sound)) / RATE
    share = time / time[-1]
    return sound * np.minimum(time / attack, 1) * np.exp(-4.5 * share) * (1 - share**4)


def shaped(sound, *levels):
    """The sound with its level following evenly spaced values."""
    return sound * curve(len(sound) / RATE, *levels)


def layer(*parts):
    """A mix of (sound, gain) and (sound, gain, start) parts."""
    placed = [(sound * gain, round(sum(start) * RATE)) for sound, gain, *start in parts]
    mix = np.zeros(max(start + len(sound) for sound, start in placed))
    for sound, start in placed:
        mix[start : start + len(sound)] += sound
    return mix


def drive(sound, amount):
    """The sound saturated, which makes it denser."""
    return np.tanh(unit(sound) * amount)


def room(sound, seconds, wet, brightest=5000):
    """The sound with a reverberant tail."""
    response = struck(noise(seconds, 150, brightest), 0.012)
    return layer((sound, 1), (signal.fftconvolve(sound, response / np.linalg.norm(response)), wet, 0.012))


def puff(seconds, low, high, attack=0.001):
    """A burst of noise."""
    return struck(noise(seconds, varied(low), varied(high)), attack)


def thump(seconds, start, end):
    """A struck tone whose pitch slides quickly to rest."""
    return struck(sine(varied(end) + (start - end) * np.exp(-6 * clock(seconds) / seconds)))


def modes(seconds, pitch, ratios):
    """A struck body that rings at several pitches; the higher ones are weaker and die sooner."""
    rings = [(struck(sine(curve(seconds / ratio**0.6, pitch * ratio))), ratio**-0.7) for ratio in ratios]
    return unit(layer(*rings))


def bell(seconds, pitch):
    """A small bright bell."""
    return layer((modes(seconds, pitch, (1, 2, 3.01, 4.2)), 1), (modes(seconds, pitch * 1.004, (1,)), 0.25))


def whoosh(seconds, *pitches):
    """Air that swells and fades while its colour moves through the pitches."""
    air = noise(seconds, 20, 0.5 * min(pitches)) * sine(curve(seconds, *pitches))
    return unit(shaped(air + 0.15 * noise(seconds, min(pitches), 9000), 0, 0.5, 1, 0.35, 0))


def scatter(make_grain, count, seconds):
    """Grains that thin out and weaken over time, as debris does."""
    shares = [between(0, 1) ** 1.6 for _ in range(count)]
    return unit(layer(*((make_grain(), (1 - 0.85 * at) * between(0.4, 1), at * seconds) for at in shares)))


def voice(seconds, pitches, formants, breath=0.15):
    """A vowel: an unsteady buzz and some breath, through the resonances of a mouth."""
    pitch = curve(seconds, *pitches) * varied(1) * (1 + 0.035 * noise(seconds, 5, 60))
    source = buzz(pitch, 40, 0.9) + breath * noise(seconds, 400, 6000)
    peaks = [unit(band(source, 0.88 * centre, 1.12 * centre, 1)) * 0.6**at for at, centre in enumerate(formants)]
    return unit(band(sum(peaks), 100, 5000))


def seamless(sound):
    """A loop cut from a steady sound of LOOP_SOURCE_SECONDS whose tones repeat after LOOP_SECONDS."""
    start, length, overlap = RATE // 2, LOOP_SECONDS * RATE, RATE // 20
    loop, fade = sound[start : start + length].copy(), np.linspace(0, 1, overlap)
    loop[:overlap] = loop[:overlap] * fade + sound[start + length : start + length + overlap] * (1 - fade)
    return loop
