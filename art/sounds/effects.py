"""The battle's sounds. What is heard many times a second is quiet; what happens once is loud."""

from .instruments import bell, horn, metal
from .mastering import Book
from .score import phrase
from .synth import mix, noise, tone

BOOK = Book()


def report(weight, seconds, seed=0):
    """A gun: the crack, the blast and the thump. A greater weight is a lower voice."""
    crack = noise(0.03, seed).high(2500).struck() * 0.7
    blast = noise(seconds, seed + 1).low((7000 / weight, 500 / weight)).struck() * 1.4
    return (crack + blast + tone((260 / weight, 70 / weight ** 0.5), seconds * 0.7).struck()).driven(1.6)


def blast(seconds, seed=0):
    roar = noise(seconds, seed).low((3200, 110)).struck(0.01) * 3
    rumble = noise(seconds * 1.3, seed + 1).low(170).tremolo((17, 7), 0.5).struck(0.02) * 4
    return (roar + rumble + tone((120, 32), seconds * 0.7).struck() * 1.2).driven(1.5)


def debris(*times):
    return mix(metal(700 + index * 370 % 900, 0.16).at(time) * (0.3 / (1 + index / 2)) for index, time in enumerate(times))


def whoosh(sweep, seconds):
    return noise(seconds, 5).band(sweep, 2).shaped(seconds * 0.45, seconds * 0.55)


def thud(pitch=110):
    return tone((pitch, pitch * 0.45), 0.2).struck() + noise(0.12, 6).low((1400, 200)).struck() * 1.5


def arc(seconds):
    buzz = tone((150, 95), seconds, "saw", vibrato=0.3, vibrato_rate=47) + noise(seconds, 7).tremolo(63)
    return buzz.high(500).low(7000).driven(3).struck(0.04)


@BOOK.sound(-24)
def shot_rifle():
    return report(1, 0.15)


@BOOK.sound(-25)
def shot_pistol():
    return report(0.7, 0.1, 10)


@BOOK.sound(-23)
def shot_machine_gun():
    return report(1.3, 0.11, 20).repeated(3, 0.07)


@BOOK.sound(-19, room=45)
def shot_sniper():
    return report(0.9, 0.32, 30) + tone((3200, 700), 0.16).struck() * 0.3 + metal(1500, 0.05).repeated(2, 0.09).at(0.36) * 0.15


@BOOK.sound(-18, room=25)
def shot_cannon():
    return report(2.6, 0.55, 40) + metal(210, 0.3) * 0.25


@BOOK.sound(-19, room=20)
def shot_mortar():
    return tone((330, 90), 0.16).struck(0.02) + noise(0.25, 50).band((900, 250), 4).struck() * 3 + whoosh((900, 2200), 0.4) * 0.3


@BOOK.sound(-24)
def shot_laser():
    return (tone((2100, 260), 0.2, "saw").low(4500) + tone((1050, 130), 0.2)).struck(0.02)


@BOOK.sound(-22, room=15)
def shot_tesla():
    return arc(0.38) + tone((1800, 300), 0.08).struck() * 0.5


@BOOK.sound(-21)
def shot_rocket():
    return report(1.8, 0.12, 60) * 0.6 + noise(0.55, 61).band((500, 2600), 1.2).struck(0.08).shaped(0.03, 0.2) * 2


@BOOK.sound(-23)
def shot_poison():
    return tone((240, 620), 0.09).struck(0.1) + whoosh((700, 1800), 0.28) * 0.9


@BOOK.sound(-23)
def hit_melee():
    return whoosh((700, 2400), 0.09) * 0.8 + (thud(170) + metal(620, 0.2) * 0.55).at(0.07)


@BOOK.sound(-25)
def hit_bite():
    return (noise(0.04, 70).band(2600, 3).struck() * 3 + tone((900, 300), 0.05, "square").struck() * 0.3).repeated(2, 0.06)


@BOOK.sound(-22)
def poison_splash():
    bubbles = mix(tone((pitch, pitch * 2), 0.07).struck(0.05).at(0.08 + index * 0.075)
                  for index, pitch in enumerate((340, 520, 290, 610, 430, 700)))
    return metal(2300, 0.18) * 0.7 + noise(0.7, 71).band((4200, 1500)).struck(0.03) + bubbles * 0.5


@BOOK.sound(-18, room=20)
def explosion_small():
    return blast(0.55)


@BOOK.sound(-14, room=40)
def explosion_big():
    return blast(1.2, 80) + debris(0.3, 0.44, 0.52, 0.7)


@BOOK.sound(-25)
def death_soldier():
    grunt = tone((210, 105), 0.22, "saw", vibrato=0.02, vibrato_rate=28)
    return (grunt.band((720, 480), 4) + grunt.band((1200, 900), 5) * 0.6).shaped(0.015, 0.12) * 2 + thud().at(0.22) * 0.5


@BOOK.sound(-18, room=25)
def death_machine():
    return blast(0.6, 90) + tone((620, 60), 0.7, "saw").low(1500).struck(0.05) * 0.35 + debris(0.2, 0.33, 0.5)


@BOOK.sound(-24)
def death_spider():
    return tone((1700, 240), 0.3, "square", vibrato=0.12, vibrato_rate=34).low(3500).struck(0.05) * 0.5 + debris(0.1, 0.2, 0.27) * 2


@BOOK.sound(-15, room=40)
def death_building():
    return blast(0.5, 100) * 0.7 + blast(1.3, 102).at(0.28) + debris(0.5, 0.62, 0.8, 0.9, 1.1)


@BOOK.sound(-17, room=50)
def death_hero():
    return thud(90) + phrase(horn, "A3+E4:1 G3+D4 D3+A3:3", 0.17).at(0.05) * 0.7


@BOOK.sound(-23, room=35)
def shield_up():
    return (tone((220, 660), 0.4) + tone((331, 994), 0.4, "triangle") * 0.5).tremolo((14, 34), 0.5).shaped(0.12, 0.2)


@BOOK.sound(-24, room=50)
def heal():
    return phrase(bell, "E5 G#5 B5 E6", 0.07) + whoosh((2500, 6000), 0.5) * 0.25


@BOOK.sound(-20, room=45)
def teleport():
    return tone((180, 2600), 0.45, "triangle", vibrato=0.1, vibrato_rate=26).shaped(0.2, 0.05) * 0.6 + bell(2093, 0).at(0.42)


@BOOK.sound(-22)
def build():
    ratchet = noise(0.02, 110).band(2200, 4).struck().repeated(6, 0.045) * 2
    return (metal(880, 0.16) + thud(220) * 0.5).repeated(3, 0.19) + ratchet.at(0.58)


@BOOK.sound(-22)
def sell():
    return thud(130) * 0.7 + debris(0.03, 0.12, 0.19) * 2 + phrase(bell, "D6 G5", 0.08).at(0.12) * 0.4


@BOOK.sound(-22, room=25)
def recruit():
    return phrase(horn, "G4:1 C5:2.5", 0.08) + thud(160).repeated(2, 0.13) * 0.35


def steam():
    return noise(0.5, 112).band((5200, 2800), 1).struck(0.05).shaped(0.03, 0.15)


@BOOK.sound(-20, room=30)
def alarm():
    return tone((520, 780), 0.24, "saw").low(2000).shaped(0.02, 0.05).repeated(2, 0.32)


@BOOK.sound(-23)
def capsule_fall():
    return tone((1900, 520), 0.85).shaped(0.4, 0.05) * 0.3 + noise(0.85, 120).band((2400, 500)).shaped(0.7, 0.05) * 1.5


@BOOK.sound(-16, room=30)
def capsule_land():
    return thud(80) * 1.4 + blast(0.4, 121) * 0.6 + metal(190, 0.6) * 0.5 + steam().at(0.3) * 0.4


@BOOK.sound(-22)
def helicopter():
    blades = noise(3, 131).low(520).tremolo(13).tremolo(13) * 5
    return (blades + tone(78, 3, "saw").low(300).tremolo(13, 0.7) * 0.5 + tone(1750, 3) * 0.015).shaped(0.6, 0.9)


@BOOK.sound(-26)
def fuse():
    return noise(1.2, 132).high(3800).tremolo((23, 37), 0.6).shaped(0.03, 0.15)


@BOOK.sound(-24)
def mine_armed():
    return metal(520, 0.08) + tone(1760, 0.05).shaped().repeated(2, 0.11).at(0.12) * 0.4


@BOOK.sound(-26)
def select():
    return tone(740, 0.04, "triangle").shaped() + tone(1110, 0.09, "triangle").struck(0.05).at(0.04)


@BOOK.sound(-26)
def order_move():
    return tone((520, 880), 0.1, "triangle").struck(0.08)


@BOOK.sound(-24)
def order_attack():
    return metal(1250, 0.2) * 0.7 + tone((440, 300), 0.11, "square").low(1800).struck(0.1) * 0.5
