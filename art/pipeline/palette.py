"""The game's colours. A source writes $steel, $steel-light, $steel-dark, $steel-deep, $steel-pale or $ink."""

import re

from .errors import ArtError

INK = "#1d2233"
SIDES = ("blue", "red", "green")

#: Light, middle and dark tone.
MATERIALS = {
    "blue": ("#6cc3ff", "#2f8fe6", "#1d5cab"),
    "red": ("#ff8f73", "#e5483a", "#a12a2e"),
    "green": ("#b7e06a", "#6fae3c", "#427531"),
    "steel": ("#c9d1dc", "#8792a6", "#515a70"),
    "brass": ("#ffe08a", "#f2b13c", "#b87420"),
    "slate": ("#39456b", "#2a3352", "#232a42"),
    "dusk": ("#7889bd", "#4d5d8f", "#333f66"),
    "iron": ("#7b869e", "#515a70", "#363d52"),
    "silver": ("#ffffff", "#d5deec", "#93a1bd"),
    "grey": ("#b4b9c4", "#858b99", "#5c6170"),
    "wood": ("#e0a066", "#b06d3c", "#7a4527"),
    "sand": ("#f6e6bf", "#e0c08c", "#b8935f"),
    "paper": ("#fffaf0", "#f3e3c0", "#cdb283"),
    "skin": ("#ffdcb8", "#f2b88c", "#c9855e"),
    "orange": ("#ffc65c", "#ff8a2a", "#cf501c"),
    "purple": ("#d9a6ff", "#9a55e6", "#6130ab"),
    "gem": ("#fbb8ff", "#dc5cf0", "#9430b8"),
    "cyan": ("#d6fbff", "#5fdcf0", "#2597bd"),
    "teal": ("#8be3c4", "#3fae94", "#25706b"),
    "toxic": ("#e9ff8a", "#a4e02c", "#5c9a1e"),
    "olive": ("#b3bb72", "#7d8a48", "#525c33"),
    "clay": ("#f0a070", "#cf6a45", "#96412f"),
    "snow": ("#ffffff", "#e2f0fb", "#a5c3e3"),
    "rubber": ("#586180", "#373e57", "#252a3e"),
    "leather": ("#c08a5a", "#8d5a38", "#5c3826"),
    "copper": ("#ffab66", "#e56a2e", "#a63d22"),
    "tan": ("#dba173", "#b87a50", "#8a5238"),
    "amber": ("#fffbd6", "#ffd65a", "#f29a26"),
}


def mix(first, second, share):
    channels = (round(int(first[i:i + 2], 16) * (1 - share) + int(second[i:i + 2], 16) * share) for i in (1, 3, 5))
    return "#" + "".join(f"{channel:02x}" for channel in channels)


def tones(material):
    if material not in MATERIALS:
        raise ArtError(f"the palette has no material '{material}'")
    light, middle, dark = MATERIALS[material]
    return {"pale": mix(light, "#ffffff", 0.6), "light": light, "": middle, "dark": dark, "deep": mix(dark, INK, 0.5)}


def colour(token):
    material, _, tone = token.partition("-")
    if material == "ink":
        return INK
    if tone not in tones(material):
        raise ArtError(f"the palette has no colour '{token}'")
    return tones(material)[tone]


def resolve(text):
    return re.sub(r"\$([a-z]+(?:-[a-z]+)?)", lambda match: colour(match[1]), text)


def gradient(name):
    """The gradients that every material has, as in url(#steel-fade), or None."""
    material, _, kind = name.partition("-")
    if material not in MATERIALS:
        return None
    light, middle, dark = MATERIALS[material]
    kinds = {
        "fade": ("linearGradient", 'x2="0" y2="1"', [(0, mix(middle, light, 0.55), 1), (1, mix(middle, dark, 0.2), 1)]),
        "tube": ("linearGradient", "", [(0, middle, 1), (0.25, light, 1), (0.6, middle, 1), (1, dark, 1)]),
        "glow": ("radialGradient", "", [(0, light, 0.95), (0.45, middle, 0.45), (1, middle, 0)]),
        "haze": ("radialGradient", "", [(0, light, 0.7), (0.25, light, 0.6), (0.6, middle, 0.32), (0.85, middle, 0.08),
                                        (1, middle, 0)]),
    }
    if kind not in kinds:
        return None
    tag, direction, stops = kinds[kind]
    body = "".join(f'<stop offset="{at}" stop-color="{tone}" stop-opacity="{alpha}"/>' for at, tone, alpha in stops)
    return f'<{tag} id="{name}" {direction}>{body}</{tag}>'
