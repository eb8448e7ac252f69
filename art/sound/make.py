"""Makes the sound effects and the music, and fails if a stored file measures badly."""

import sys

from kit.paths import CONTENT
from sound import effects, mastering, music, synth

SOUNDS = CONTENT / "sounds"
MUSIC_LOUDNESS = -26


def make_effect(name, make, kind):
    """Stores one variant of a sound group and returns its faults."""
    synth.reseed(name)
    sound = make() if kind.is_loop else mastering.trimmed(make())
    stored = mastering.store(mastering.levelled(sound, kind.loudness), SOUNDS / "Effects" / f"{name}.ogg")
    return [f"{name} {fault}" for fault in mastering.faults(stored, kind.loudness, kind.is_loop)]


def make_music(name, compose):
    """Stores a piece of music and returns its faults."""
    synth.reseed(name)
    sound = mastering.levelled(compose(), MUSIC_LOUDNESS, music.BALANCE_SECONDS)
    stored = mastering.store(sound, SOUNDS / "Music" / f"{name}.ogg")
    return [f"{name} {fault}" for fault in mastering.faults(stored, MUSIC_LOUDNESS, True, music.BALANCE_SECONDS)]


def main(words):
    """Makes the sounds whose names contain one of the words, or all of them, and returns the exit status."""

    def wanted(makers):
        return [(name, make) for name, make in makers.items() if not words or any(word in name for word in words)]

    faults = []
    for kind in effects.KINDS:
        for group, make in wanted(kind.groups):
            for variant in range(1, kind.variants + 1):
                faults += make_effect(f"{group}_{variant}", make, kind)
    for name, compose in wanted(music.PIECES):
        faults += make_music(name, compose)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
