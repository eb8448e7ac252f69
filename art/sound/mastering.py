"""Sets a sound's loudness, stores it as Ogg Vorbis, and measures what was stored."""

import subprocess

import numpy as np
from scipy import ndimage, signal

from sound.synth import RATE, band

CEILING = 0.8
CLIPPING = 0.99
SILENCE = 0.02
LOUDNESS_TOLERANCE = 1.0
MOMENT_SECONDS = 0.1
SEAM_TOLERANCE = 1.5
FULL_SCALE = 32767
QUALITY = "5"


def gain_of(decibels):
    """The factor for a change of level."""
    return 10 ** (decibels / 20)


def loudness(sound, seconds=MOMENT_SECONDS):
    """The level in decibels of the loudest stretch of that length, weighted roughly as the ear weights pitches."""
    channels = sound.reshape(len(sound), -1)
    weighted = band(channels, 70, 16000, 1) + 0.5 * band(channels, 1500, 16000, 1)
    power = ndimage.uniform_filter1d((weighted**2).mean(axis=1), round(seconds * RATE), mode="constant")
    return 10 * np.log10(power.max() + 1e-12)


def limited(sound):
    """The sound with its peaks eased under the ceiling. The easing wraps round, so a loop stays seamless."""
    width = RATE // 300 | 1
    peaks = np.abs(sound.reshape(len(sound), -1)).max(axis=1)
    needed = ndimage.minimum_filter1d(CEILING / np.maximum(peaks, CEILING), width, mode="wrap")
    return (sound.T * ndimage.uniform_filter1d(needed, width, mode="wrap")).T


def levelled(sound, target, seconds=MOMENT_SECONDS):
    """The sound at a loudness. Limiting takes some away, so this closes in on it."""
    for _ in range(8):
        missing = target - loudness(sound, seconds)
        sound = limited(sound * gain_of(missing))
        if abs(missing) < 0.1:
            break
    return sound


def trimmed(sound):
    """A one-shot sound without rumble or an inaudible tail, starting and ending at rest."""
    sound = band(sound, 30, 17000)
    end = np.flatnonzero(np.abs(sound) > 0.004 * np.abs(sound).max())[-1]
    return sound[:end] * signal.windows.tukey(2 * end, 0.08)[end:]


def store(sound, file):
    """Writes the sound, and returns it as the game will decode it."""
    file.parent.mkdir(parents=True, exist_ok=True)
    layout = ["--raw", "--raw-chan", str(sound.ndim), "--raw-rate", str(RATE)]
    samples = (sound * FULL_SCALE).round().astype("<i2").tobytes()
    subprocess.run(
        ["oggenc", "-Q", *layout, "-q", QUALITY, "--serial", "1", "-o", file, "-"], input=samples, check=True
    )
    decoded = subprocess.run(["oggdec", "-Q", "--raw", "-o", "-", file], capture_output=True, check=True).stdout
    return np.frombuffer(decoded, "<i2").reshape(-1, *sound.shape[1:]) / FULL_SCALE


def seam_roughness(loop):
    """How sharply the wave bends where a loop's end meets its start, against the sharpest bend near by."""
    reach = RATE // 100
    bends = np.abs(np.diff(np.concatenate([loop[-reach:], loop[:reach]]), 2, axis=0))
    return bends[reach - 2 : reach].max() / max(bends[: reach - 2].max(), bends[reach:].max(), 1e-9)


def faults(sound, target, is_loop, seconds=MOMENT_SECONDS):
    """What is wrong with a decoded sound, in words."""
    peak, level = np.abs(sound).max(), loudness(sound, seconds)
    if peak < SILENCE:
        yield "is silent"
    if peak > CLIPPING:
        yield "clips"
    if abs(level - target) > LOUDNESS_TOLERANCE:
        yield f"is at {level:.1f} dB, but its kind is at {target} dB"
    if is_loop and seam_roughness(sound) > SEAM_TOLERANCE:
        yield "clicks at the seam"
    if not is_loop and np.abs(sound[-8:]).max() > SILENCE:
        yield "is cut off"
