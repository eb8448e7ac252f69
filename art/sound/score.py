"""Written notes, and their performance on General MIDI instruments by FluidSynth."""

import subprocess
import tempfile
from pathlib import Path

import mido
import numpy as np

from sound.synth import RATE, between

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
BEATS_PER_BAR = 4
TICKS_PER_BEAT = 480
TAIL_SECONDS = 3
DRUM_CHANNEL = 9
PAN_CONTROL, REVERB_CONTROL = 10, 91
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
STROKES = {"X": 118, "x": 92, "o": 52}

# General MIDI programs.
ELECTRIC_PIANO, CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, DULCIMER = 4, 8, 9, 11, 12, 15
CLEAN_GUITAR, DRIVEN_GUITAR, FINGER_BASS, PICKED_BASS = 27, 29, 33, 34
HARP, TIMPANI, STRINGS, TRUMPET, MUTED_TRUMPET, BRASS, FLUTE, SAW_LEAD = 46, 47, 48, 56, 59, 61, 73, 81
# General MIDI drum keys.
KICK, RIM, SNARE, CLAP, LOW_TOM, MID_TOM, HIGH_TOM = 36, 37, 38, 39, 41, 45, 50
HAT, OPEN_HAT, CRASH, RIDE = 42, 46, 49, 51
TAMBOURINE, HIGH_BONGO, LOW_BONGO, CONGA, SHAKER = 54, 60, 61, 63, 70


def key_of(name):
    """The MIDI key of a note such as "Bb4"."""
    return 12 * (int(name[-1]) + 1) + STEPS[name[0]] + name.count("#") - name.count("b")


def pitch_of(name):
    """The pitch of a note in hertz."""
    return 440 * 2 ** ((key_of(name) - 69) / 12)


class Track:
    """One instrument's notes, timed in beats. Without a program it is the drum kit."""

    def __init__(self, program=None, pan=0.0, reverb=40):
        self._program, self._pan, self._reverb = program, pan, reverb
        self._notes = []

    def note(self, beat, key, length, velocity=96):
        """Adds a note, played a little unevenly."""
        self._notes.append((beat, key, length, min(127, round(velocity + between(-5, 5)))))

    def phrase(self, beat, text, shift=0, velocity=100):
        """Adds "note:beats" words in turn. "+" joins a chord's notes, "-" rests and "|" must fall on a bar line."""
        for word in text.split():
            if word == "|":
                if beat % BEATS_PER_BAR:
                    raise ValueError(f"A bar does not add up in: {text}")
                continue
            names, length = word.split(":")
            for name in names.split("+") if names != "-" else ():
                self.note(beat, key_of(name) + shift, 0.92 * float(length), velocity)
            beat += float(length)
        return self

    def rhythm(self, beat, keys, pattern):
        """Plays keys to a pattern of sixteenths: "X", "x" and "o" strike ever softer, "=" holds and "." rests."""
        for step, mark in enumerate(pattern):
            if mark in STROKES:
                rest = pattern[step + 1 :]
                held = len(rest) - len(rest.lstrip("="))
                for key in keys:
                    self.note(beat + step / 4, key, (held + 0.8) / 4, STROKES[mark])

    def perform(self, tempo, swing=0.0):
        """The track as stereo samples; `swing` delays every second sixteenth by that many beats."""
        with tempfile.TemporaryDirectory() as folder:
            notes, samples = Path(folder) / "notes.mid", Path(folder) / "samples.raw"
            mido.MidiFile(ticks_per_beat=TICKS_PER_BEAT, tracks=[self._messages(tempo, swing)]).save(notes)
            options = ["-niq", "-C0", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.6"]
            output = ["-r", str(RATE), "-T", "raw", "-O", "float", "-F", samples]
            subprocess.run(["fluidsynth", *options, *output, SOUND_FONT, notes], check=True, capture_output=True)
            return np.fromfile(samples, np.float32).reshape(-1, 2).astype(float)

    def _messages(self, tempo, swing):
        channel = DRUM_CHANNEL if self._program is None else 0
        messages = [
            mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(tempo)),
            mido.Message("program_change", channel=channel, program=self._program or 0),
            mido.Message("control_change", channel=channel, control=PAN_CONTROL, value=round(64 + 63 * self._pan)),
            mido.Message("control_change", channel=channel, control=REVERB_CONTROL, value=self._reverb),
        ]
        events = []
        for beat, key, length, velocity in self._notes:
            start = beat + (swing if beat % 0.5 == 0.25 else 0)
            events += [
                (round(start * TICKS_PER_BEAT), velocity, key),
                (round((beat + length) * TICKS_PER_BEAT), 0, key),
            ]
        now = 0
        for tick, velocity, key in sorted(events):
            messages.append(mido.Message("note_on", channel=channel, note=key, velocity=velocity, time=tick - now))
            now = tick
        messages.append(mido.MetaMessage("end_of_track", time=round(TAIL_SECONDS * tempo / 60 * TICKS_PER_BEAT)))
        return mido.MidiTrack(messages)
