"""What guns are assembled from, in centimetres: z runs to the muzzle, y up, and the hand closes round the origin."""

from kit import shapes
from kit.mesh import join

BLACK = "#3A3E4E"
GUNMETAL = "#6E788C"
STEEL = "#B8C2D0"
HOLE = "#0C0C10"
BORE = 7.5


def slab(outline, width, colour, bevel=0.35):
    """A side outline of (z, y) given a width."""
    return shapes.prism(outline, -width / 2, width / 2, colour, "x", bevel)


def bar(back, front, low, high, width, colour, rake=(0, 0), bevel=0.35):
    """A block whose top corners are drawn in by `rake` at the back and the front."""
    return slab([(back, low), (front, low), (front - rake[1], high), (back + rake[0], high)], width, colour, bevel)


def inlay(back, front, low, high, width, colour, slant=0.0):
    """A flat mark that shows on both sides of a part a little narrower than `width`."""
    return slab([(back, low), (front, low), (front + slant, high), (back + slant, high)], width, colour, 0)


def light(back, front, low, high, width, colour, slant=0.0):
    """An inlay that glows."""
    return inlay(back, front, low, high, width, colour, slant).made_of("Glow")


def vents(back, count, pitch, low, high, width, colour=HOLE, slant=0.5):
    """A row of slots."""
    return join(inlay(back + pitch * index, back + pitch * (index + 0.5), low, high, width, colour, slant)
                for index in range(count))


def turned(profile, colour, y=BORE, sides=8):
    """A profile of (radius, z) turned round a line parallel to the bore."""
    return shapes.lathe(profile, colour, sides).turned(90).moved(y=y)


def barrel(back, front, radius, colour, y=BORE):
    """A tube with a dark mouth."""
    return turned([(radius, back), (radius, front), (radius * 0.6, front), (0, front - 0.4)], [colour, colour, HOLE], y)


def coils(back, count, pitch, radius, colour, y=BORE):
    """Glowing rings round a barrel."""
    rings = (turned([(radius, back + pitch * index), (radius, back + pitch * (index + 0.45))], colour, y)
             for index in range(count))
    return join(rings).made_of("Glow")


def _trigger(colour):
    guard = shapes.tube([(0, 4.8, 8), (0, 1.6, 7.6), (0, 0.6, 6), (0, 0.6, 1.6)], 0.55, colour, 4, caps=False)
    return guard + slab([(3.6, 4.8), (4.9, 4.8), (4.6, 3), (5.2, 1.8), (3.9, 2.6)], 0.7, STEEL, 0)


def grip(colour, panel):
    """A raked pistol grip with its trigger."""
    frame = slab([(-4.2, -6.4), (1.2, -6.4), (3.2, 5), (-4, 5), (-2.2, 3)], 3, colour, 0.5)
    return frame + slab([(-3.1, -5), (0.4, -5), (1.7, 2.6), (-1.3, 2.6)], 3.4, panel, 0) + _trigger(colour)


def round_grip(colour, frame):
    """A revolver's curved grip with its trigger."""
    outline = [(-5.6, -6.6), (0.2, -6.8), (0.8, -1.5), (2.8, 2.5), (2.8, 5), (-2, 5.6), (-2.6, 2.6), (-4.6, -1.5)]
    return slab(outline, 3.3, colour, 0.7) + inlay(-2.2, -1.2, -2, -1, 3.5, frame) + _trigger(frame)


def sights(back, front, y, colour=BLACK):
    """A notch and a blade."""
    return bar(back, back + 1.6, y, y + 1, 2, colour, (0, 0.5), 0) + bar(front - 2, front, y, y + 1.2, 0.7, colour,
                                                                        (1.2, 0), 0)


def drum_frame(frame, drum, radius=3.1, length=6.5):
    """A revolver's frame, hammer and fluted cylinder."""
    chamber = barrel(2.6, 2.9 + length, radius * 0.36, GUNMETAL, radius * 0.76)
    chambers = [chamber.turned(z=60 * index).moved(y=BORE - 0.3) for index in range(6)]
    body = slab([(-2.6, 4.4), (4 + length, 3.4), (4.6 + length, 11), (0.8, 11), (-1, 8)], 2.6, frame)
    hammer = slab([(-1.2, 7.6), (0.6, 10.2), (-1.6, 11.4), (-3.4, 11.6), (-1.9, 10)], 1, BLACK, 0)
    cylinder = turned([(radius * 0.8, 1.8), (radius, 2.4), (radius, 2.4 + length)], drum, BORE - 0.3, 12)
    return join([body, hammer, cylinder, *chambers])


def magazine(z, length, colour, curve=0.0, depth=4.6, base=BLACK):
    """A box magazine that hangs from the receiver and curves forward."""
    back = [(z + curve * step**2, 4.8 - length * step) for step in (0, 0.5, 1)]
    front = [(at + depth, y + curve * 0.25 * step) for (at, y), step in zip(back, (0, 0.5, 1))]
    (foot_z, foot_y), toe = back[-1], front[-1]
    plate = slab([(foot_z - 0.4, foot_y - 0.9), (toe[0] + 0.6, toe[1] - 0.9), (toe[0] + 0.3, toe[1] + 0.4),
                  (foot_z - 0.4, foot_y + 0.4)], 3, base, 0)
    return slab(back + front[::-1], 2.5, colour) + plate


def drum(z, y, radius, colour, hub):
    """A round magazine."""
    profile = [(0, -3), (radius * 0.4, -3), (radius * 0.85, -2.6), (radius, -1.8), (radius, 1.8), (radius * 0.85, 2.6),
               (radius * 0.4, 3), (0, 3)]
    return shapes.lathe(profile, [hub, colour, BLACK, colour, BLACK, colour, hub], 12).turned(z=90).moved(0, y, z)


def stock(front, length, colour, pad=BLACK):
    """A solid shoulder stock."""
    back = front - length
    outline = [(back, -1.5), (back + 3.5, -1), (front - 4, 4.6), (front, 5), (front, 9.6), (back, 9.2)]
    return slab(outline, 3.6, colour, 0.6) + bar(back - 1.4, back + 0.2, -2, 9.6, 4, pad)


def wire_stock(front, length, colour):
    """A skeleton stock."""
    back = front - length
    path = [(0, 8.8, front), (0, 8.8, back), (0, 1, back), (0, 5.8, front)]
    rods = [shapes.cylinder(start, end, 0.7, colour, 5) for start, end in zip(path, path[1:])]
    return join(rods) + bar(back - 1.2, back + 0.6, 0, 10, 3, BLACK)


def fore_grip(z, colour, top=5.0):
    """A handle for the other hand."""
    return slab([(z - 0.6, top - 8.5), (z + 2.2, top - 8.5), (z + 3.4, top), (z - 0.4, top)], 2.6, colour, 0.5)


def scope(back, length, y, colour, lens, radius=1.5):
    """A telescopic sight on two mounts above `y`."""
    front, axis = back + length, y + radius + 1.4
    profile = [(radius * 1.25, back), (radius * 1.25, back + 2), (radius * 0.8, back + 3), (radius * 0.8, front - 5),
               (radius * 1.45, front - 3), (radius * 1.45, front)]
    mounts = [inlay(z, z + 1.3, y, axis + radius + 0.3, radius * 1.8, GUNMETAL) for z in (back + 3.4, front - 6.6)]
    return join([turned(profile, colour, axis), coils(front, 1, 1.2, radius * 1.25, lens, axis), *mounts])


def dot_sight(z, y, lens):
    """A small reflex sight."""
    return bar(z, z + 5.5, y, y + 3.4, 2.4, BLACK, (2.4, 0.3)) + light(z + 2.6, z + 4.5, y + 1.2, y + 2.7, 2.6, lens)


def rail(back, count, y):
    """A toothed accessory rail."""
    return vents(back, count, 1.8, y, y + 0.8, 2, BLACK, 0)
