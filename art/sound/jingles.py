"""The sounds of pick-ups, rewards and controls. Pitched ones keep to F major and D minor, as the music does."""

from sound import score
from sound.action import PLANK, SHELL, action_clack
from sound.score import Track, pitch_of
from sound.synth import (
    RATE, bell, between, buzz, curve, layer, modes, puff, room, scatter, shaped, struck, thump, unit, whoosh,
)

# At this tempo a beat is a tenth of a second.
TEMPO = 600
RING_SECONDS = 0.9
SPARKLE_NOTES = ("F6", "G6", "A6", "C7", "D7", "F7")
COIN_NOTES_BENEATH = ("D6", "E6", "F6")


def played(program, text):
    """A phrase on one instrument, in mono. What rings on is faded out, so that it does not hold a channel."""
    samples = Track(program).phrase(0, text, velocity=112).perform(TEMPO).mean(axis=1)
    written = sum(float(word.split(":")[1]) for word in text.split()) * 60 / TEMPO
    return unit(shaped(samples[: round((written + RING_SECONDS) * RATE)], 1, 1, 1, 0.4, 0))


def cymbal():
    """A crash."""
    return played(None, "C#3:8")


def chimes(notes, gap, seconds=0.4):
    """Bells in a row."""
    return layer(*((bell(seconds, pitch_of(note)), 1, at * gap) for at, note in enumerate(notes.split())))


def glitter(seconds):
    """A shower of tiny bells."""
    return scatter(lambda: bell(0.2, pitch_of(SPARKLE_NOTES[int(between(0, len(SPARKLE_NOTES)))])), 14, seconds)


def clinks(seconds):
    """Coins falling on coins."""
    return scatter(lambda: modes(0.12, between(2900, 4400), (1, 1.51, 2.4)), 12, seconds)


def click(note, seconds=0.07):
    """A small wooden tap."""
    return layer(
        (modes(seconds, pitch_of(note), PLANK), 1), (puff(0.01, 2500, 9000), 0.5), (thump(0.04, 300, 160), 0.4)
    )


def coin():
    """A clink and a clear note over one of the chord's others. Coins come in quick runs, so the variants differ in
    the note beneath, the clink and the moment the bell answers it; the clear note itself stays in tune."""
    beneath = COIN_NOTES_BENEATH[int(between(0, len(COIN_NOTES_BENEATH)))]
    return room(
        layer(
            (modes(between(0.04, 0.08), between(3000, 4600), SHELL), between(0.3, 0.55)),
            (bell(between(0.22, 0.3), pitch_of("A6")), 1, between(0.006, 0.02)),
            (bell(between(0.08, 0.14), pitch_of(beneath)), between(0.4, 0.6)),
        ),
        0.2,
        0.15,
    )


def coin_streak():
    """A run of bells that tops the single coin."""
    return room(layer((chimes("D6 F6 A6 D7", 0.05), 1), (clinks(0.3), 0.4, 0.1)), 0.5, 0.25)


def mission_item():
    """A snatch and a knowing chord."""
    return layer(
        (whoosh(0.14, 900, 2600), 0.4),
        (played(score.VIBRAPHONE, "A4:.8 D5:.8 F5+A5+E6:4"), 1, 0.03),
        (click("D5"), 0.4),
    )


def character_token():
    """A harp's flourish."""
    return layer(
        (played(score.HARP, "F4:.4 A4:.4 C5:.4 F5:.4 A5:.4 C6:3"), 1), (chimes("F6 C7", 0.09, 0.6), 0.35, 0.16)
    )


def surge(seconds, *pitches):
    """Two detuned tones that slide together."""
    return shaped(
        sum(buzz(curve(seconds, *pitches) * detune, 10, 1.3) for detune in (1, 1.012, 1.5)) / 2, 0, 1, 1, 0.7, 0
    )


def power_up():
    """A charge that rises into a chord."""
    return room(
        layer(
            (surge(0.3, 147, 260, 587), 0.7),
            (thump(0.2, 200, 70), 0.7),
            (played(score.SAW_LEAD, "D5+A5+D6:2"), 0.8, 0.22),
            (glitter(0.4), 0.3, 0.24),
        ),
        0.5,
        0.25,
    )


def power_down():
    """A charge that drains away."""
    return room(
        layer(
            (surge(0.6, 587, 330, 180, 98), 1), (chimes("A5 F5 D5", 0.12, 0.2), 0.4), (thump(0.15, 140, 55), 0.6, 0.48)
        ),
        0.4,
        0.2,
    )


def fanfare(text, climax, bass):
    """Brass, with a drum and a cymbal on the last chord, `climax` seconds in."""
    return layer(
        (played(score.BRASS, text), 1),
        (played(score.TIMPANI, f"{bass}:6"), 0.6, climax),
        (cymbal(), 0.3, climax),
        (glitter(0.8), 0.2, climax),
    )


def match(notes):
    """A struck pair of notes; the three matches climb."""
    low, high = notes.split()
    return layer(
        (played(score.MARIMBA, f"{low}:.7 {high}:2"), 1),
        (bell(0.55, 2 * pitch_of(high)), 0.4, 0.07),
        (thump(0.12, 220, 90), 0.5),
    )


def count(note):
    """A figure that lands on the results sheet."""
    return room(
        layer((thump(0.16, 240, 75), 1), (puff(0.05, 700, 5000), 0.7), (bell(0.4, pitch_of(note)), 0.7, 0.01)),
        0.35,
        0.2,
    )


def upgrade():
    """A ratchet tightens and rings."""
    ratchet = [(action_clack(), 0.5 + 0.1 * at, 0.04 * at) for at in range(4)]
    return room(layer(*ratchet, (surge(0.2, 220, 440), 0.3), (chimes("F5 C6 F6", 0.06, 0.5), 0.8, 0.16)), 0.4, 0.2)


def purchase():
    """A till's drawer, bell and change."""
    return room(
        layer(
            (click("F4"), 1),
            (puff(0.1, 1200, 5000, 0.02), 0.5),
            (chimes("C7 F7", 0.02, 0.6), 0.6, 0.08),
            (clinks(0.3), 0.5, 0.1),
        ),
        0.3,
        0.15,
    )


def claim():
    """A pop and a bright chord."""
    return layer(
        (thump(0.08, 300, 800), 0.7),
        (played(score.CELESTA, "C5:.5 F5:.5 A5+C6:3"), 1, 0.02),
        (glitter(0.3), 0.25, 0.12),
    )


def open_briefcase():
    """Two latches, and the lid."""
    latch = layer((action_clack(), 1), (click("A4"), 0.7, 0.012))
    return room(
        layer((latch, 1), (latch, 0.9, 0.13), (whoosh(0.4, 400, 1400), 0.5, 0.2), (thump(0.15, 170, 80), 0.6, 0.52)),
        0.3,
        0.2,
    )


def briefcase_spin():
    """Turns that quicken while a harp climbs."""
    turns = [
        (whoosh(0.3 - 0.025 * at, 400 + 150 * at, 900 + 260 * at), 0.4 + 0.06 * at, 1.7 * (1 - 0.82**at))
        for at in range(8)
    ]
    climb = " ".join(f"{note}{octave}:.9" for octave in (3, 4, 5, 6) for note in "CEGA")
    return layer(*turns, (played(score.HARP, climb), 0.8))


def briefcase_reveal():
    """The lid bursts open on a wide chord."""
    return layer(
        (thump(0.5, 180, 50), 0.9),
        (cymbal(), 0.35),
        (played(score.BRASS, "F3+C4+A4+C5+G5:6"), 0.9),
        (glitter(0.9), 0.4, 0.05),
    )


def reward_reveal():
    """A card slides in and shines."""
    return layer(
        (whoosh(0.2, 700, 3000), 0.5),
        (played(score.GLOCKENSPIEL, "A5:.6 C6:.6 F6:3"), 0.7, 0.1),
        (played(score.VIBRAPHONE, "F4+C5+A5:5"), 0.8, 0.1),
    )


def road_item():
    """A stamp and a short call."""
    return layer((count("F6"), 0.6), (played(score.TRUMPET, "C5:1 F5+A5:3"), 0.9, 0.02))


def phone():
    """A handset that shivers and rings twice."""
    shiver = shaped(buzz(curve(0.3, 147), 6), 0, 1, 1, 1, 0)
    ring = played(score.MARIMBA, "A5:.7 D6:.7 E6:.7 F6:1.5")
    return layer((ring, 1), (shiver, 0.16), (ring, 0.9, 0.55), (shiver, 0.16, 0.55))


def button():
    """A key goes down and comes back."""
    return room(
        layer((click("F5"), 1), (struck(buzz(curve(0.08, 700, 1050), 3, 2)), 0.4), (click("C6", 0.04), 0.35, 0.05)),
        0.12,
        0.1,
    )


def toggle():
    """A switch's two clicks."""
    return layer((click("D5", 0.04), 0.8), (action_clack(), 0.3), (click("A5"), 1, 0.06))


def tab():
    """A low tap and a page's slide."""
    return layer((click("C5", 0.09), 1), (whoosh(0.14, 1400, 3200), 0.3))


def carousel():
    """A swish that ends in a detent."""
    return layer((whoosh(0.2, 700, 2000, 1300), 0.8), (click("G5", 0.05), 0.7, 0.14))


def tick(note):
    """A counter's step, short enough to repeat ten times a second."""
    return layer((bell(0.07, pitch_of(note)), 1), (puff(0.012, 3000, 9000), 0.6))
