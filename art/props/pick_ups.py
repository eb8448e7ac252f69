"""What she collects. Each is one mesh round its origin that reads from both sides as it spins."""

from dataclasses import replace
from math import cos, pi, sin

from PIL import Image, ImageDraw

from kit.mesh import join
from kit.node import Node
from kit.paths import PICTURES, prepared
from kit.shapes import block, box, circle, cylinder, lathe, loft, polygon, prism, sphere, torus, tube
from props.parts import BLUE, CYAN, DARK, GOLD, GREEN, INK, LIGHT, ORANGE, STEEL, WHITE, YELLOW, gleaming, star

TOKEN_HEROINES = {"Kolvra": "#FF3F9E", "Yurdal": "#2F62F0", "Hesmer": "#14AFA6"}
TOKEN_CELL = 256
TOKEN_COLUMNS = 4


def _boss(outline, rim, peak, colour):
    """An outline raised to a point on both sides."""
    return loft([[(0, 0, -peak)], *([(x, y, z) for x, y in outline] for z in (-rim, rim)), [(0, 0, peak)]], colour)


def coin():
    """A gold coin with a raised star."""
    profile = [(0.24, -0.03), (0.28, -0.06), (0.34, 0), (0.28, 0.06), (0.24, 0.03)]
    disc = lathe(profile, ["#F09A14", "#FFD23C", "#FFD23C", "#F09A14"], 10).turned(x=90)
    points = star(0.21, 0.09, 4)
    return disc + loft([[(0, 0, -0.09)], [(x * 1.4, y * 1.4, 0) for x, y in points], [(0, 0, 0.09)]], "#FFEE8A")


def gem():
    """A cut stone."""
    stone = lathe([(0, -0.45), (0.46, 0.1), (0.44, 0.15), (0.26, 0.36)], [CYAN, WHITE, "#6FE8FF"], 8)
    return stone.painted("#1FA0E8", lambda centre, normal: centre.y < 0 and normal.x * normal.z > 0.1)


def _ringed(symbol, colour):
    """What marks a power-up."""
    return symbol + torus(0.62, 0.055, colour, 20, 4, smooth=False).turned(x=90)


def magnet():
    """A horseshoe magnet."""
    bend = [(0.25 * cos(step * pi / 6), -0.05 - 0.25 * sin(step * pi / 6), 0) for step in range(7)]
    path = [(0.25, 0.36, 0), (0.25, 0.16, 0), *bend, (-0.25, 0.16, 0), (-0.25, 0.36, 0)]
    return _ringed(tube(path, 0.135, [WHITE, *["#FF4F9A"] * 8, WHITE], 4), CYAN)


def double_score():
    """Two stars."""
    shape = star(0.33, 0.16)
    stars = _boss(shape, 0.03, 0.14, YELLOW).moved(0.14, -0.1) + _boss(shape, 0.02, 0.1, ORANGE).scaled(0.8).moved(
        -0.2, 0.18
    )
    return _ringed(stars, CYAN)


def armour():
    """A shield."""
    half = [(0, -0.46), (0.26, -0.26), (0.36, 0), (0.36, 0.3), (0.16, 0.33)]
    outline = [*half, (0, 0.44), *((-x, y) for x, y in half[:0:-1])]
    field = _boss([(x * 0.78, y * 0.78) for x, y in outline], 0.06, 0.16, BLUE)
    return _ringed(prism(outline, -0.05, 0.05, WHITE) + field, CYAN)


def helicopter():
    """A toy helicopter."""
    cabin = sphere((0.27, 0.21, 0.19), GREEN, (0.12, -0.04, 0), 8, 6, smooth=False)
    cabin = cabin.painted(WHITE, lambda centre, _: centre.x > 0.18 and centre.y > -0.06)
    tail = tube([(0, 0, 0), (-0.4, 0.04, 0), (-0.48, 0.2, 0)], [0.1, 0.05, 0.04], GREEN, 4)
    rotor = box((0.8, 0.05, 0.1), WHITE, (0.08, 0.28, 0)) + box((0.06, 0.14, 0.06), LIGHT, (0.08, 0.2, 0))
    skids = box((0.5, 0.045, 0.045), WHITE, (0.1, -0.33, 0.13)) + box((0.05, 0.14, 0.04), LIGHT, (0.1, -0.26, 0.12))
    return _ringed(join([cabin, tail, rotor, skids.mirrored("z")]), CYAN)


def gadget():
    """An energy cell in a cage."""
    cap = lathe([(0.27, 0.24), (0.29, 0.33), (0.2, 0.42), (0.08, 0.42), (0.08, 0.5)], [STEEL, LIGHT, DARK, GOLD], 8)
    core = lathe([(0.12, -0.25), (0.21, 0), (0.12, 0.25)], "#7CFFE0", 8)
    bars = box((0.05, 0.5, 0.05), GOLD, (0.18, 0, 0.18)).mirrored().mirrored("z")
    return join([cap.mirrored("y"), core, bars]).turned(z=15)


def red_binder():
    """A red ring binder with a label."""
    red = "#E0404A"
    cover = box((0.62, 0.8, 0.035), red, (0, 0, 0.09)) + box((0.34, 0.16, 0.01), WHITE, (0.03, 0.16, 0.11))
    cover += prism(star(0.11, 0.05), 0.1, 0.115, GOLD).moved(0.03, -0.14)
    spine = box((0.07, 0.8, 0.22), "#B02C3C", (-0.31, 0, 0))
    tabs = [box((0.08, 0.12, 0.02), colour, (0.33, y, 0)) for colour, y in ((YELLOW, 0.22), (CYAN, 0.04))]
    return join([cover.mirrored("z"), spine, box((0.57, 0.74, 0.14), WHITE), *tabs]).turned(z=-10)


def explosive():
    """A bundle of charges with a timer."""
    sticks = [cylinder((x, -0.38, z), (x, 0.38, z), 0.105, ORANGE, 6) for x in (-0.2, 0, 0.2) for z in (-0.08, 0.08)]
    straps = [box((0.62, 0.08, 0.38), DARK, (0, y, 0)) for y in (-0.22, 0.22)]
    timer = box((0.36, 0.24, 0.46), INK) + box((0.27, 0.13, 0.48), GREEN)
    wire = tube([(0, 0.36, 0), (0.03, 0.52, 0), (0.16, 0.55, 0), (0.2, 0.38, 0)], 0.022, CYAN, 4)
    return join([*sticks, *straps, timer, wire]).turned(z=12)


def package():
    """A taped parcel."""
    tape = box((0.14, 0.57, 0.57), GOLD) + box((0.73, 0.57, 0.12), GOLD)
    label = block((0.13, -0.18, -0.283), (0.3, -0.02, 0.283), WHITE)
    return join([box((0.72, 0.56, 0.56), "#C8935A", bevel=0.025), tape, label]).turned(z=8)


def token():
    """A medal with a heroine's portrait. Moving its texture coordinates right by a quarter shows the next one."""
    outline = circle(0.46, 16)
    uvs = [((0.5 + x) / TOKEN_COLUMNS, 0.5 + y) for x, y in outline]
    face = polygon([(x, y, -0.04) for x, y in outline], "#FFFFFF", uvs)
    profile = [(0.45, -0.04), (0.49, -0.08), (0.56, 0), (0.49, 0.08), (0.45, 0.04)]
    rim = gleaming(lathe(profile, YELLOW, 16, caps=False).turned(x=90))
    blank = (0.06 / TOKEN_COLUMNS, 0.06)
    rim = rim.with_faces(replace(each, uvs=(blank,) * len(each.indices)) for each in rim.faces)
    return Node("Token", join([face, face.turned(y=180), rim]).made_of("Token"))


def paint_tokens():
    """Writes the tokens' atlas: each portrait on a disc of her colour, on white."""
    atlas = Image.new("RGBA", (TOKEN_CELL * TOKEN_COLUMNS, TOKEN_CELL), "#FFFFFF")
    disc = Image.new("L", (TOKEN_CELL,) * 2)
    ImageDraw.Draw(disc).ellipse((4, 4, TOKEN_CELL - 4, TOKEN_CELL - 4), 255)
    for column, (heroine, colour) in enumerate(TOKEN_HEROINES.items()):
        cell = Image.blend(Image.new("RGBA", disc.size, colour), Image.new("RGBA", disc.size, "#FFFFFF"), 0.35)
        cell.alpha_composite(Image.open(PICTURES / "Portraits" / f"{heroine}.png").convert("RGBA").resize(disc.size))
        atlas.paste(cell, (column * TOKEN_CELL, 0), disc)
    atlas.convert("RGB").save(prepared(PICTURES / "Textures" / "Tokens.png"), optimize=True)


_MESHES = {
    "Coin": coin,
    "Gem": gem,
    "Magnet": magnet,
    "DoubleScore": double_score,
    "Armour": armour,
    "Helicopter": helicopter,
    "Gadget": gadget,
    "RedBinder": red_binder,
    "Explosive": explosive,
    "Package": package,
}
MODELS = {name: lambda name=name: Node(name, gleaming(_MESHES[name]())) for name in _MESHES} | {"Token": token}
