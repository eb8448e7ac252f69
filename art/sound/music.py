"""The two pieces of music. Both are in D minor, are built of eight-bar sections and open with the same motif."""

import numpy as np

from sound import score
from sound.mastering import gain_of, loudness
from sound.score import BEATS_PER_BAR, Track, key_of
from sound.synth import RATE

SECTION_BARS = 8
SECTION_BEATS = SECTION_BARS * BEATS_PER_BAR
BALANCE_SECONDS = 3

# A chord's bass note, then its voicing.
CHORDS = {
    "Dm9": "D2 F3 A3 C4 E4",
    "Gm9": "G1 F3 A3 Bb3 D4",
    "Bbmaj7": "Bb1 F3 A3 Bb3 D4",
    "A7": "A1 G3 Bb3 C#4 E4",
    "C9": "C2 E3 G3 Bb3 D4",
    "Fmaj7": "F2 E3 A3 C4 F4",
    "Em7": "E2 G3 Bb3 D4 E4",
    "Dm": "D2 A3 D4 F4",
    "Bb": "Bb1 Bb3 D4 F4",
    "C": "C2 G3 C4 E4",
    "Gm": "G1 G3 Bb3 D4",
    "A": "A1 A3 C#4 E4",
    "F": "F2 A3 C4 F4",
    "Eb": "Eb2 G3 Bb3 Eb4",
}

MENU_VERSE = "Dm9 Dm9 Gm9 Gm9 Bbmaj7 A7 Dm9 A7"
MENU_BRIDGE = "Gm9 C9 Fmaj7 Bbmaj7 Em7 A7 Dm9 A7"
MENU_LICKS = """
    -:2 A3:.5 D4:.5 E4:.5 F4:.5 | E4:1.5 A3:2.5 | -:2 D4:.5 F4:.5 G4:.5 Bb4:.5 | A4:1.5 D4:2.5 |
    -:2 F4:.75 D4:.75 Bb3:.5 | C#4:1.5 E4:2.5 | D4+F4+A4:4 | -:2 G3:.5 A3:.5 C#4:1 |"""
MENU_THEME = """
    -:.5 A4:.5 D5:.5 E5:.5 F5:1.5 E5:.5 | D5:.75 A4:.75 C5:2.5 | -:.5 Bb4:.5 D5:.5 F5:.5 A5:1.5 G5:.5 |
    F5:.75 D5:.75 E5:.5 D5:2 | -:.5 F5:.5 A5:.5 F5:.5 D5:1 F5:1 | E5:.75 C#5:.75 Bb4:.5 A4:1 G4:1 |
    F4:.5 A4:.5 E5:.5 D5:2.5 | -:2 E5:.5 C#5:.5 A4:1 |"""
MENU_ANSWER = """
    D5:1.5 F5:.5 A5:2 | G5:1.5 E5:.5 D5:1 C5:1 | C5:1.5 E5:.5 A5:2 | F5:1.5 D5:.5 A4:2 |
    Bb4:1 D5:1 G5:1.5 F5:.5 | E5:1 G5:1 Bb5:1 A5:1 | F5:.75 E5:.75 D5:2.5 | C#5:2 -:2 |"""

GAME_VERSE = "Dm Dm Bb C Dm Dm Gm A"
GAME_CHORUS = "Bb C Dm F Gm Bb A A"
GAME_BREAK = "Dm Eb Dm Eb Gm Gm A A"
GAME_THEME = """
    -:.5 A4:.5 D5:.5 E5:.5 F5:1.5 E5:.5 | D5:.75 A4:.75 C5:.5 D5:2 | -:.5 Bb4:.5 D5:.5 F5:.5 G5:1 F5:1 |
    E5:.75 C5:.75 G4:2.5 | -:.5 A4:.5 D5:.5 E5:.5 F5:1.5 G5:.5 | A5:.75 F5:.75 D5:2.5 |
    G5:.75 F5:.75 D5:.5 Bb4:1 D5:1 | C#5:.75 E5:.75 A4:1.5 -:1 |"""
GAME_ANTHEM = """
    F5:1.5 D5:1.5 F5:1 | G5:1.5 E5:1.5 G5:1 | A5:3 G5:.5 F5:.5 | A5:1.5 F5:1.5 C5:1 |
    D5:1.5 G5:1.5 A5:1 | Bb5:1.5 A5:1.5 F5:1 | E5:1.5 A5:2.5 | G5:.5 F5:.5 E5:.5 D5:.5 C#5:1 -:1 |"""
GAME_BAZAAR = """
    D5:.5 D5:.25 D5:.25 A4:.5 D5:.5 F5:.5 Eb5:.5 D5:1 | Eb5:.5 G5:.5 Bb5:.5 G5:.5 F5:.25 G5:.25 F5:.5 Eb5:1 |
    D5:.5 D5:.25 D5:.25 A4:.5 D5:.5 A5:.5 G5:.5 F5:1 | G5:.5 F5:.5 Eb5:.5 D5:.5 Eb5:.5 Bb4:1.5 |
    G4:.5 Bb4:.5 C#5:.5 D5:.5 G5:1 D5:1 | Bb5:.5 A5:.5 G5:.5 F5:.5 G5:1 D5:1 |
    A4:.5 Bb4:.5 C#5:.5 D5:.5 E5:.5 F5:.5 E5:1 | E5:.5 F5:.5 G5:.5 Bb5:.5 A5:2 |"""


def bars(sections):
    """For each bar: its section's number, its place in the section, its first beat, its bass key and its voicing."""
    for section, chords in enumerate(sections):
        for bar, chord in enumerate(chords.split()):
            root, *voicing = map(key_of, CHORDS[chord].split())
            yield section, bar, section * SECTION_BEATS + bar * BEATS_PER_BAR, root, voicing


def play_patterns(track, beat, patterns, root=0):
    """Plays one bar of a pattern for each key, counted from `root`."""
    for key, pattern in patterns.items():
        track.rhythm(beat, [root + key], pattern)


def mix_down(levels, sections, tempo, swing=0.0):
    """Mixes tracks at their levels in decibels. What rings on past the end is laid over the start, to loop."""
    length = round(len(sections) * SECTION_BEATS * 60 / tempo * RATE)
    mix = np.zeros((length, 2))
    for track, level in levels.items():
        samples = track.perform(tempo, swing)
        samples *= gain_of(level - loudness(samples, BALANCE_SECONDS))
        for start in range(0, len(samples), length):
            lap = samples[start : start + length]
            mix[: len(lap)] += lap
    return mix


def menu_drums(section, bar):
    """One bar of a laid-back beat."""
    backbeat = score.RIM if section < 2 else score.SNARE
    patterns = {score.KICK: "X......ox.x.....", backbeat: "....x.......x..o"}
    patterns.update({score.RIDE: "x...x..ox...x..o"} if section == 2 else {score.HAT: "x.oox.o.x.oox.o."})
    if bar == SECTION_BARS - 1:
        patterns.update({score.MID_TOM: "..........ox....", score.LOW_TOM: ".............xx."})
    return patterns


def menu():
    """A cool groove: guitar licks, the theme on vibraphone, a bridge on flute, and the theme on muted trumpet."""
    sections = (MENU_VERSE, MENU_VERSE, MENU_BRIDGE, MENU_VERSE)
    drums, hands, bass = Track(reverb=25), Track(pan=0.3), Track(score.FINGER_BASS, reverb=0)
    keys, strings = Track(score.ELECTRIC_PIANO, -0.35, 60), Track(score.STRINGS, 0.2, 90)
    for section, bar, beat, root, voicing in bars(sections):
        play_patterns(drums, beat, menu_drums(section, bar))
        play_patterns(hands, beat, {score.HIGH_BONGO: "..x..o....x..o.o", score.LOW_BONGO: "......x.......x."})
        hands.rhythm(beat, [score.SHAKER], "o.oo" * 4)
        line = {0: "X====..x=.x=....", 12: "............x...", -1: "..............x="}
        play_patterns(bass, beat, line if bar % 2 else {0: "X====..xx==.....", 12: "............x=.o"}, root)
        keys.rhythm(beat, voicing, "..x=..x=====...." if bar % 2 else "x====.x=....o==.")
        if section >= 2:
            strings.rhythm(beat, [key + 12 for key in voicing[::2]], "x" + "=" * 15)
    guitar = Track(score.CLEAN_GUITAR, 0.35, 110).phrase(0, MENU_LICKS)
    vibes = Track(score.VIBRAPHONE, 0.15, 80).phrase(SECTION_BEATS, MENU_THEME)
    vibes.phrase(3 * SECTION_BEATS, MENU_THEME, 12, 66)
    flute = Track(score.FLUTE, -0.1, 90).phrase(2 * SECTION_BEATS, MENU_ANSWER)
    trumpet = Track(score.MUTED_TRUMPET, -0.15, 90).phrase(3 * SECTION_BEATS, MENU_THEME)
    levels = {drums: -3, hands: -12, bass: -2, keys: -6, strings: -11, guitar: -3, vibes: -1, flute: -2, trumpet: -4}
    return mix_down(levels, sections, tempo=100, swing=0.045)


def game_drums(chords, bar):
    """One bar of a breakbeat; the chorus opens up and the break drops to the toms."""
    if bar == SECTION_BARS - 1:
        return {
            score.KICK: "X...X...X...X...",
            score.SNARE: "..x.X.xxXx......",
            score.HIGH_TOM: "..........Xx....",
            score.MID_TOM: "............Xx..",
            score.LOW_TOM: "..............XX",
        }
    grooves = {
        GAME_VERSE: {score.KICK: "X.....x.X.x.....", score.SNARE: "....X..o.o..X..o", score.HAT: "x.xox.x.x.xox.x."},
        GAME_CHORUS: {
            score.KICK: "X...X...X...X..x",
            score.SNARE: "....X.......X...",
            score.OPEN_HAT: "..x." * 4,
            score.HAT: "xo.." * 4,
            score.CLAP: "....x.......x...",
        },
        GAME_BREAK: {
            score.KICK: "X.....x.X.......",
            score.LOW_TOM: "x..x..x.....x...",
            score.CONGA: "..xo.x..o.xx.oxo",
            # A tambourine's jingles ring at a few fixed high pitches, which a run of sixteenths holds into a steady
            # whistle; the shaker keeps the sixteenths and the tambourine only marks the backbeat.
            score.SHAKER: "x.oo" * 4,
            score.TAMBOURINE: "....o.......o...",
        },
    }
    return {**grooves[chords], score.CRASH: "X" if bar % 4 == 0 else ""}


def game():
    """A chase: a riff, the theme on guitar and then brass, a chorus, a bazaar break on dulcimer, and the chorus."""
    sections = (GAME_VERSE, GAME_VERSE, GAME_VERSE, GAME_CHORUS, GAME_BREAK, GAME_CHORUS)
    drums, bass, chug = Track(reverb=20), Track(score.PICKED_BASS, reverb=0), Track(score.DRIVEN_GUITAR, -0.55, 20)
    pulse, strings, stabs = Track(score.SAW_LEAD, 0.5), Track(score.STRINGS, 0.25, 70), Track(score.BRASS, 0.25, 60)
    for section, bar, beat, root, voicing in bars(sections):
        chords = sections[section]
        play_patterns(drums, beat, game_drums(chords, bar))
        play_patterns(bass, beat, {0: "X=.xx=..X=x=..x=", 12: "......x=....x=.."}, root)
        if chords != GAME_BREAK:
            chug.rhythm(
                beat, [root + 12, root + 19], "X=====X=====X===" if chords == GAME_CHORUS else "X=.o.oX=.o.oX=o."
            )
        for step in range(16):
            pulse.note(beat + step / 4, voicing[step % 3] + 12, 0.14, 100 if step % 3 == 0 else 74)
        if section >= 2:
            strings.rhythm(beat, voicing, "x" + "=" * 15)
        if section < 2 and bar % 2:
            stabs.rhythm(beat, [key + 12 for key in voicing], "..........X.X==." if section else "X=.X=.X===......")
    guitar = Track(score.CLEAN_GUITAR, 0.1, 90).phrase(SECTION_BEATS, GAME_THEME, -12, 118)
    brass = Track(score.BRASS, -0.1, 70)
    for section, tune in ((2, GAME_THEME), (3, GAME_ANTHEM), (5, GAME_ANTHEM)):
        brass.phrase(section * SECTION_BEATS, tune, 0, 112).phrase(section * SECTION_BEATS, tune, -12)
    strings.phrase(5 * SECTION_BEATS, GAME_ANTHEM, 12)
    dulcimer = Track(score.DULCIMER, -0.1, 70).phrase(4 * SECTION_BEATS, GAME_BAZAAR)
    levels = {drums: 0, bass: -2, chug: -7, pulse: -12, strings: -7, stabs: -5, guitar: -1, brass: 0, dulcimer: -1}
    return mix_down(levels, sections, tempo=150)


PIECES = {"MENU": menu, "GAME": game}
