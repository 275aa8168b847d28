"""Seamless value noise for tiled interface textures (pure Python, no numpy)."""
import random


def _smooth(t):
    return t * t * (3 - 2 * t)


def periodic_noise(size, cells, seed):
    """A size x size field of values 0..1 that tiles: a random lattice of
    cells x cells points, wrapped at the edges, smoothly interpolated."""
    rnd = random.Random(seed)
    lattice = [[rnd.random() for _ in range(cells)] for _ in range(cells)]
    step = size / cells
    field = []
    for y in range(size):
        gy = y / step
        y0 = int(gy) % cells
        y1 = (y0 + 1) % cells
        ty = _smooth(gy - int(gy))
        row = []
        for x in range(size):
            gx = x / step
            x0 = int(gx) % cells
            x1 = (x0 + 1) % cells
            tx = _smooth(gx - int(gx))
            top = lattice[y0][x0] + (lattice[y0][x1] - lattice[y0][x0]) * tx
            bottom = lattice[y1][x0] + (lattice[y1][x1] - lattice[y1][x0]) * tx
            row.append(top + (bottom - top) * ty)
        field.append(row)
    return field


def fractal_noise(size, seed, octaves=((4, 0.5), (8, 0.25), (16, 0.15), (32, 0.1))):
    """Octaves of periodic noise summed and normalised to 0..1; tiles like its parts."""
    total = [[0.0] * size for _ in range(size)]
    weight = 0.0
    for i, (cells, amp) in enumerate(octaves):
        layer = periodic_noise(size, cells, seed * 101 + i)
        weight += amp
        for y in range(size):
            trow, lrow = total[y], layer[y]
            for x in range(size):
                trow[x] += lrow[x] * amp
    lo = min(min(r) for r in total)
    hi = max(max(r) for r in total)
    span = (hi - lo) or 1.0
    return [[(v - lo) / span for v in r] for r in total]


def blend(c1, c2, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(c1, c2))


def not_white(colour):
    """White is the texture surface's colour key: keep every painted pixel off it."""
    return (254, 254, 254) if colour == (255, 255, 255) else colour
