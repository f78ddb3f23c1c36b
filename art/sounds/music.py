"""The two loops. Both are in D minor, as the jingles are in D."""

from .instruments import bass, bell, cymbal, guitar, horn, kick, pad, shaker, snare, staccato, tom, whistle
from .score import Loop

#: A bass note, then four notes upwards.
CHORDS = {
    "Dm": "D2 D3 A3 D4 F4", "C": "C2 C3 G3 C4 E4", "Bb": "Bb1 Bb2 F3 Bb3 D4", "F": "F2 F3 A3 C4 F4",
    "G": "G2 G3 B3 D4 G4", "Gm": "G2 G3 Bb3 D4 G4", "A": "A1 A2 E3 A3 C#4",
}


def accompany(loop, progression, instrument, figure, bars, gain, pan=0.0):
    """Plays `figure` over the chord of each bar; {0} to {4} in it are the chord's notes."""
    chords = progression.split()
    for chord in sorted(set(chords)):
        where = [bar for bar in bars if chords[bar] == chord]
        loop.play(instrument, figure.format(*CHORDS[chord].split()), where, gain, pan)


def title():
    """An evening on the frontier: a picked guitar, a whistled tune, then a horn's answer."""
    chords = "Dm Dm C Dm  Dm F G Dm  Dm C Bb F  Gm Dm A A  Bb C F Dm  Bb Gm A A"
    loop, whole = Loop(tempo=92, bars=24), range(24)
    accompany(loop, chords, guitar, "{1}:0.5 {2} {3} {4} {2} {3} {4} {3}", whole, 0.5, -0.35)
    accompany(loop, chords, bass, "{0}:1.5 {0}:0.5 {0}:2", whole, 0.42)
    accompany(loop, chords, pad, "{2}+{3}+{4}:4", range(4, 24), 0.13, 0.4)
    loop.play(whistle, "-:3 A4:0.5 C5 | D5:1.5 E5:0.5 F5:1 A5 | G5:1.5 E5:0.5 C5:2 | D5:3 -:1 |"
                       "-:1 D5 F5 A5 | C6:2 A5:1.5 F5:0.5 | G5:1.5 A5:0.5 B5:1 G5 | A5:3.5", [0], 0.3, 0.15)
    loop.play(whistle, "D6:1.5 C6:0.5 A5:2 | G5:1.5 A5:0.5 E5:2 | F5:1 G5:0.5 F5 D5:1 F5 | C5:3 A4:1 |"
                       "Bb4:1 D5 G5:1.5 F5:0.5 | F5:1 E5:0.5 D5 A4:2 | C#5:1.5 D5:0.5 E5:1 G5 | E5:3", [8], 0.3, 0.15)
    loop.play(horn, "D4:1.5 F4:0.5 Bb4:2 | G4:1.5 E4:0.5 C5:2 | A4:1.5 G4:0.5 F4:1 C4 | D4:1 F4 A4:2 |"
                    "Bb4:1.5 A4:0.5 F4:1 D4 | G4:1.5 A4:0.5 Bb4:1 D5 | C#5:2 A4:1 G4 | E4:3", [16], 0.3, 0.1)
    accompany(loop, chords, bell, "-:2.5 {3}:0.5 {4}:1", range(9, 24, 2), 0.14, 0.6)
    loop.play(shaker, "-:0.5 x:1 x x x:0.25 x", range(4, 23), 0.07, 0.5)
    loop.play(tom, "x:1.5 x:2.5", range(8, 23), 0.2, -0.1)
    loop.play(snare, "-:1 x:1.5 x:0.25 x x:1", range(16, 23), 0.09, 0.2)
    return loop


def battle():
    """A march at a gallop: the rhythm, the theme, a higher answer, a lull that builds again."""
    chords = ("Dm Dm Bb C  Dm Dm Bb A  Dm Dm Bb C  Dm F Gm A  "
              "Bb C Dm Dm  Bb C A A  Gm Gm Dm Dm  Bb Bb A A")
    loop, whole, driving = Loop(tempo=138, bars=32), range(32), [*range(24), *range(28, 32)]
    accompany(loop, chords, bass, "{0}:0.5 {0}:0.25 {0} " * 3 + "{1}:0.5 {0}", whole, 0.32)
    accompany(loop, chords, staccato, "{3}:0.25 {2} {3} {4} {3} {2} {1} {2} " * 2, whole, 0.32, -0.45)
    accompany(loop, chords, pad, "{2}+{3}+{4}:4", range(8, 32), 0.12, 0.45)
    accompany(loop, chords, horn, "{1}+{2}+{3}:0.5 -:1 {1}+{2}+{3}:0.5 -:1 {1}+{2}+{3}:0.75", [*range(4, 8), *range(28, 32)],
              0.2, 0.3)
    theme = ("D4:1.5 A4:0.5 A4:1.5 G4:0.25 A4 | F4:1 E4:0.5 F4 D4:2 | F4:1.5 Bb4:0.5 Bb4:1 A4:0.5 Bb4 | C5:1.5 G4:0.5 E4:2 |"
             "D4:1.5 A4:0.5 D5:1.5 C5:0.25 D5 | C5:1 A4:0.5 C5 F5:2 | D5:1 Bb4:0.5 G4 Bb4:1 D5 | C#5:2 A4:1.5")
    answer = ("F5:1.5 D5:0.5 Bb4:1 D5 | E5:1.5 C5:0.5 G4:1 C5 | D5:0.5 E5 F5:1 A5:1.5 G5:0.25 F5 | D5:3.5 -:0.5 |"
              "F5:1.5 D5:0.5 F5:1 Bb5 | G5:1.5 E5:0.5 C5:1 G5 | A5:1.5 G5:0.5 F5:1 E5 | C#5:2 E5:1.5")
    loop.play(horn, theme, [8], 0.42, 0.1)
    loop.play(horn, answer, [16], 0.3, 0.2)
    loop.play(horn, answer, [16], 0.3, -0.1, octave=-1)
    loop.play(whistle, "G5:1.5 Bb5:0.5 D6:2 | C6:1 Bb5 G5:2 | F5:1.5 A5:0.5 D6:2 | A5:3.5", [24], 0.28, 0.2)
    loop.play(kick, "x:1.5 x:0.5 x:1.5 x:0.5", driving, 0.34)
    loop.play(snare, "-:1 x:2 x:1", driving, 0.34, 0.1)
    loop.play(snare, "-:1.75 x:0.75 x:0.25 x:1 x:0.25", driving, 0.1, 0.1)
    loop.play(snare, "-:2 " + "x:0.25 " * 8, [7, 15, 23, 31], 0.2, 0.1)
    loop.play(shaker, "x:0.5 x:0.25 x " * 4, whole, 0.09, 0.5)
    loop.play(tom, "x:0.75 x x:1.5 x:0.5 x", [3, 11, 19, *range(24, 28)], 0.36, -0.25)
    loop.play(cymbal, "x", [0, 8, 16, 24], 0.22, -0.3)
    return loop


PIECES = {"title": title, "battle": battle}
