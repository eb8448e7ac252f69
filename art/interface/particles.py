"""Particle sprites and decals, computed as bitmaps. Most are white, so that a particle's colour tints them."""

import numpy as np
from PIL import Image
from scipy.ndimage import gaussian_filter

SIZE = 128
Y, X = np.mgrid[-1 : 1 : SIZE * 1j, -1 : 1 : SIZE * 1j]
RADIUS, ANGLE = np.hypot(X, Y), np.arctan2(Y, X)


def ramp(value, start, end):
    """A smooth step from 0 at `start` to 1 at `end`."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def bell(value, width):
    """1 at zero, dying away over `width`."""
    return np.exp(-((value / width) ** 2))


def clouds(seed, blur):
    """Smooth noise of unit strength."""
    field = gaussian_filter(np.random.default_rng(seed).normal(size=X.shape), blur)
    return field / field.std()


def sprite(alpha, shade=1.0):
    """A grey image with the given opacity."""
    grey = np.broadcast_to(shade, X.shape)
    return _image([grey, grey, grey, alpha])


def fire(heat):
    """An image that runs from clear through orange to white as the heat rises."""
    return _image([np.ones_like(heat), 0.35 + 0.65 * ramp(heat, 0.1, 0.8), ramp(heat, 0.45, 1), ramp(heat, 0, 0.4)])


def _image(channels):
    return Image.fromarray((np.clip(np.dstack(channels), 0, 1) * 255).round().astype(np.uint8))


def smoke():
    """A puff of round lobes, lit from above."""
    lobes = [(0.42 * np.cos(at), 0.42 * np.sin(at), 0.4 + 0.07 * np.sin(3 * at)) for at in np.arange(7) * 0.9]
    height = np.max([1 - np.hypot(X - x, Y - y) ** 2 / size**2 for x, y, size in [(0, 0, 0.6), *lobes]], axis=0)
    slope = np.gradient(gaussian_filter(np.clip(height, 0, 1), 3), axis=0)
    return sprite(ramp(height, -0.1, 0.6), 0.85 + 2.2 * slope - 0.1 * Y)


def feather():
    """A curved feather with a shaft."""
    across = X - 0.18 * Y * Y
    width = 0.3 * np.sqrt(np.clip(1 - ((Y + 0.12) / 0.8) ** 2, 0, 1))
    shaft = ramp(abs(across), 0.035, 0.015) * (abs(Y) < 0.92)
    barbs = 0.92 + 0.08 * np.sin(34 * (Y + abs(across)))
    return sprite(np.maximum(ramp(width - abs(across), 0, 0.04), shaft), barbs - 0.25 * shaft)


def sprites():
    """Every sprite, with its name."""
    edge = ramp(RADIUS, 1, 0.75)
    cross = bell(X, 0.02 + 0.09 * (1 - abs(Y)) ** 2) + bell(Y, 0.02 + 0.09 * (1 - abs(X)) ** 2)
    spikes = 0.5 + 0.32 * abs(np.cos(4 * ANGLE)) ** 5 + 0.14 * np.cos(3 * ANGLE + 1)
    fold = abs((ANGLE + np.pi / 2 + np.pi / 5) % (2 * np.pi / 5) - np.pi / 5)
    tongue = 0.04 + 0.42 * np.sqrt(np.clip(X + 0.95, 0, 1)) * (1 - X) / 1.3 * (1 + 0.22 * np.cos(11 * X))
    drop = np.hypot((X + 0.09 * np.sin(5 * Y)) / (0.12 + 0.3 * (Y + 1)), (Y - 0.02) / 0.92)
    triangle = np.minimum.reduce([0.6 - Y + 0.3 * X, 0.34 + X + 0.32 * Y, 0.36 - X + 0.55 * Y])
    cracks = ramp(RADIUS / (0.42 + 0.45 * abs(np.cos(3.5 * ANGLE)) ** 12 + 0.05 * clouds(4, 3)), 1, 0.6)
    yield "SoftDot", sprite(bell(RADIUS, 0.48) * edge)
    yield "Dot", sprite(ramp(RADIUS, 0.92, 0.84))
    yield "Spark", sprite((cross + bell(RADIUS, 0.26)) * ramp(RADIUS, 1, 0.3))
    yield "Star", sprite(ramp(RADIUS * np.cos(fold - 1.16), 0.38, 0.35))
    yield "Smoke", smoke()
    yield "Dust", sprite(bell(RADIUS, 0.6) * edge * (0.7 + 0.16 * clouds(1, 6) + 0.07 * clouds(2, 1.5)))
    yield "Flash", sprite(ramp(RADIUS / spikes, 1.05, 0.25) + 0.4 * bell(RADIUS, 0.5) * edge)
    yield "MuzzleFlash", fire(np.clip(1.25 - 1.25 * abs(Y) / tongue, 0, 1) * ramp(X, 1, 0.1) * ramp(X, -1, -0.85))
    yield "Ring", sprite((bell(RADIUS - 0.84, 0.05) + 0.45 * ramp(RADIUS, 0.45, 0.85) * (RADIUS < 0.84)) * (RADIUS < 1))
    yield "Flame", fire(np.clip(1 - drop, 0, 1) * (1.1 + 0.7 * Y))
    yield "Fireball", fire(np.clip(1.15 - 1.35 * RADIUS + 0.11 * clouds(3, 5), 0, 1) * edge)
    yield "Feather", feather()
    yield "Shard", sprite(ramp(triangle, 0, 0.03), 0.72 + 0.28 * (X < 0.1 * Y))
    yield "Confetti", sprite(
        ramp(abs(X + 0.12 * np.sin(3 * Y)), 0.4, 0.36) * ramp(abs(Y), 0.8, 0.76), 0.9 + 0.1 * np.cos(3 * Y)
    )
    yield "Streak", sprite(bell(Y, 0.12 + 0.14 * (X + 1)) * ramp(X, -1, 0.6) * ramp(X, 1, 0.65) * ramp(abs(Y), 1, 0.7))
    yield "Laser", sprite((bell(Y, 0.14) + 0.5 * bell(Y, 0.5)) * ramp(abs(Y), 1, 0.7))
    yield "BulletHole", sprite(cracks, 0.03 + 0.3 * ramp(RADIUS, 0.2, 0.3) * ramp(RADIUS, 0.55, 0.3))
    yield "Scorch", sprite(0.9 * ramp(RADIUS + 0.08 * clouds(5, 4) + 0.06 * np.cos(11 * ANGLE), 0.9, 0.2) * edge, 0.04)
