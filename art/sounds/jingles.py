"""The menus' sounds, and the tunes that open and end a battle."""

from .instruments import bell, cymbal, guitar, horn, metal, pad, snare, tom
from .mastering import Book
from .score import phrase
from .synth import noise, tone

BOOK = Book()


def knock(pitch):
    return tone((pitch, pitch * 0.5), 0.16).struck() + noise(0.06, 1).band(pitch * 4, 3).struck() * 2.5


def swish(sweep, seconds):
    return noise(seconds, 2).band(sweep, 1.6).shaped(seconds * 0.4, seconds * 0.6)


@BOOK.sound(-23)
def button():
    return tone((620, 980), 0.07).struck(0.01) + tone((300, 190), 0.06).struck() * 0.6 + noise(0.012).band(3200).struck()


@BOOK.sound(-30)
def window_open():
    return swish((500, 2600), 0.17)


@BOOK.sound(-23)
def denied():
    return tone(175, 0.09, "square").low(1000).shaped() + tone(139, 0.16, "square").low(900).shaped(0.002, 0.06).at(0.11)


@BOOK.sound(-25)
def tick():
    return tone(1320, 0.06).struck() + noise(0.01).band(3000).struck()


@BOOK.sound(-22, room=30)
def notification():
    return phrase(bell, "A5 E6", 0.11)


@BOOK.sound(-23)
def equip():
    return knock(240) + metal(1400, 0.12).at(0.05) * 0.5


@BOOK.sound(-22, room=20)
def coins():
    return phrase(lambda pitch, _: metal(pitch, 0.25), "B6:1 E7:0.7 C7:1.2 F7:0.8 D7:1.4 E7", 0.055)


@BOOK.sound(-20, room=35)
def purchase():
    return coins() * 0.6 + phrase(bell, "C6:1 G6+C6+E6:2", 0.1).at(0.1) * 0.6


@BOOK.sound(-18, room=45)
def upgrade():
    return (phrase(bell, "C5 E5 G5 C6 E6 G6", 0.06) * 0.5 + phrase(horn, "C4+G4+E5:1", 0.45).at(0.3) * 0.6
            + swish((800, 6000), 0.4) * 0.5)


@BOOK.sound(-22, room=25)
def unlock():
    return metal(900, 0.07).repeated(2, 0.07) + knock(200).at(0.16) * 0.8 + bell(1319, 0.1).at(0.2) * 0.6


@BOOK.sound(-17, room=45)
def chest_open():
    """In step with the skeleton's clip "first": it lands at 0.18 s and bursts at 0.66 s."""
    rattle = (knock(260) + metal(760, 0.06) * 0.6).repeated(5, 0.05) * 0.35
    burst = knock(150) + cymbal() * 0.25 + phrase(bell, "G5 B5 D6 G6 B6", 0.05) * 0.5 + phrase(horn, "G3+D4+B4", 0.5) * 0.4
    return knock(110).at(0.18) * 1.3 + rattle.at(0.37) + burst.at(0.66)


@BOOK.sound(-20, room=40)
def chest_reward():
    return swish((700, 4200), 0.2) + phrase(bell, "D6 G6+B5", 0.07).at(0.12) * 0.6


@BOOK.sound(-16, room=50)
def chest_hero():
    fanfare = phrase(horn, "G4:1 C5 E5 G5+E5+C5+C4:6", 0.11)
    return swish((400, 5000), 0.5) + fanfare.at(0.3) * 0.7 + (cymbal() * 0.3 + phrase(bell, "C6 E6 G6 C7", 0.08) * 0.4).at(0.63)


@BOOK.sound(-17, room=50)
def battle_start():
    beat = 0.13
    return (phrase(horn, "A3:1 A3 A3 D4:3 A4+D4:6", beat) * 0.8 + phrase(snare, "x:1 x x x:3 x", beat) * 0.4
            + phrase(tom, "-:3 x x", beat) * 0.7)


@BOOK.sound(-15, room=55)
def victory():
    beat = 0.14
    tune = phrase(horn, "A4:1 A4 A4 D5:3 A4:1.5 D5 E5:3 F#5:1.5 G5 A5:9", beat)
    chords = phrase(horn, "-:3 D3+A3+F#4:6 C3+G3+E4:3 G3+B3+D4 D3+A3+F#4+D5:9", beat)
    drums = phrase(snare, "x:1 x x x:3 x x x:0.75 x x x x", beat) * 0.35 + phrase(tom, "-:3 x:6 x:3 x x", beat) * 0.6
    return tune + chords * 0.5 + drums + (cymbal() * 0.4 + phrase(bell, "D6 F#6 A6 D7", 0.08) * 0.3).at(15 * beat)


@BOOK.sound(-18, room=55)
def defeat():
    beat = 0.36
    return (phrase(horn, "A4:1 G4 F4 E4 D4:4", beat) * 0.7 + phrase(pad, "Bb2+F3+D4:2 A2+E3+C#4 D3+A3+F3:4", beat) * 0.5
            + phrase(tom, "x:2 x x", beat) * 0.5 + phrase(guitar, "-:4 D3:0.2 A3 D4 F4:2", beat) * 0.5)
