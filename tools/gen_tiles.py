"""Terrain tile sheet "truegfx/tile.png", drawn from scratch.

Rows are the tile numbers of the terrain table; column 1 + variant holds the
variants (rippling water and patterned ground flip between columns 1 and 2,
door orientations use columns 2..4). Tiles that the view draws only as their
middle map cell keep everything else transparent; tiles drawn whole overlap
their neighbours with ragged transparent edges, so that neighbouring cells of
one terrain merge into one patch and trees and roofs rise into the row above.
Row 61 (ground) also holds the shore edges in columns 3..10; rows 99, 11, 104
and 105 the ground cover and its blends; rows 107..109 the slope edges.
"""
import os
import sys

from PIL import Image

import lib_art as art
from lib_sheet import Cell, new_sheet, save_sheet, shade, mix, KEY, MID_X, MID_Y

COLUMNS, ROWS = 10, 110
GRASS = (92, 124, 60)
DIRT = (150, 118, 78)
M0X, M0Y, M1X, M1Y = MID_X, MID_Y, MID_X + 17, MID_Y + 19   # the middle map cell


def grass(c):
    c.speckle(M0X, M0Y, M1X, M1Y, GRASS, 0.10)
    for _ in range(5):
        art.tuft(c, c.rng.randint(M0X + 1, M1X - 1), c.rng.randint(M0Y + 3, M1Y),
                 shade(GRASS, 0.75))


def water(c, base, v, foam=0.0, streak=False):
    c.speckle(M0X, M0Y, M1X, M1Y, base, 0.05)
    rng = c.rng
    for i in range(4 if not streak else 6):
        x = rng.randint(M0X, M1X - 5) + (2 if v else 0)
        y = M0Y + 2 + i * (4 if not streak else 3) + (1 if v else 0)
        length = 4 if not streak else 7
        c.line([(x, y), (x + length, y)], shade(base, 1.45))
    if foam:
        for _ in range(int(60 * foam)):
            c.px(rng.randint(M0X, M1X), rng.randint(M0Y, M1Y), (235, 240, 250))


def shore(c, col):
    """Ground lying over the edge of a water cell: strips on a side, then the
    rounded corners. No drawn shore line, so strips and corners that meet in
    one cell join without seams."""
    def strip(x0, y0, x1, y1):
        c.speckle(x0, y0, x1, y1, GRASS, 0.10)

    def ragged(x0, y0, x1, y1):
        c.speckle(x0, y0, x1, y1, GRASS, 0.10, density=0.5)
    w = 4
    if col == 3:
        strip(M0X, M0Y, M0X + w - 1, M1Y)
        ragged(M0X + w, M0Y, M0X + w, M1Y)
    elif col == 5:
        strip(M0X, M1Y - w + 1, M1X, M1Y)
        ragged(M0X, M1Y - w, M1X, M1Y - w)
    elif col == 7:
        strip(M1X - w + 1, M0Y, M1X, M1Y)
        ragged(M1X - w, M0Y, M1X - w, M1Y)
    elif col == 9:
        strip(M0X, M0Y, M1X, M0Y + w - 1)
        ragged(M0X, M0Y + w, M1X, M0Y + w)
    else:  # the rounded corners: 4 south-west, 6 south-east, 8 north-east, 10 north-west
        r = 5
        west = col in (4, 10)
        north = col in (8, 10)
        cx = M0X + w + r if west else M1X - w - r
        cy = M0Y + w + r if north else M1Y - w - r
        for y in range(M0Y, M1Y + 1):
            for x in range(M0X, M1X + 1):
                beyond_x = x < cx if west else x > cx
                beyond_y = y < cy if north else y > cy
                if beyond_x and beyond_y and ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5 > r:
                    c.px(x, y, shade(GRASS, 1 + c.rng.uniform(-0.1, 0.1)))


def ground_row(sheet):
    for col in range(1, COLUMNS + 1):
        c = Cell(sheet, 61, col)
        if col <= 2:
            grass(c)
        else:
            shore(c, col)
        c.put()


def patch(c, base, spread=0.08, rx=12, ry=13, cy=30):
    """A terrain patch a little larger than the middle cell, ragged at the edge."""
    c.blob(27, cy, rx, ry, base, spread, rough=0.3)


def mire(c, v, trees):
    patch(c, (150, 146, 86), 0.1)
    rng = c.rng
    for _ in range(3):
        x, y = rng.randint(16, 34), rng.randint(22, 38)
        c.ellipse(x, y, x + rng.randint(3, 6), y + 2, (48, 76, 92))
        c.px(x + 1, y, (120, 160, 190))
    for _ in range(10):
        art.tuft(c, rng.randint(14, 40), rng.randint(20, 44), (190, 176, 96))
    for _ in range(trees):
        x = rng.randint(20, 34) + (2 if v else 0)
        art.pine(c, x, rng.randint(30, 40), 12, (70, 100, 50))


def spruce_mire(c, v):
    """Dark wet moss with pools under a few spruces: darker and wetter than a forest."""
    patch(c, (66, 84, 58), 0.12)
    for _ in range(3):
        x, y = c.rng.randint(15, 34), c.rng.randint(26, 42)
        c.ellipse(x, y, x + 5, y + 2, (40, 62, 84))
        c.px(x + 1, y, (110, 150, 180))
    for _ in range(3):
        art.spruce(c, c.rng.randint(17, 37) + v, c.rng.randint(26, 40), 16, (30, 70, 44))


def forest(c, v, kinds, ground=None, count=6):
    if ground:
        patch(c, ground, 0.12, 12, 12, 32)
    rng = c.rng
    spots = []
    for _ in range(count):
        spots.append((rng.randint(21, 32) + (2 if v else 0), rng.randint(27, 41)))
    for x, y in sorted(spots, key=lambda p: p[1]):
        kind = kinds[rng.randrange(len(kinds))]
        kind(c, x, y)


def tile_painters():
    sp = lambda h: (lambda c, x, y: art.spruce(c, x, y, h))
    pn = lambda h: (lambda c, x, y: art.pine(c, x, y, h))
    lf = lambda h, col=art.LEAF: (lambda c, x, y: art.leafy(c, x, y, h, col))
    bi = lambda h: (lambda c, x, y: art.birch(c, x, y, h))
    return {
        # forests and trees
        100: lambda c, v: forest(c, v, [pn(20), pn(18)], (198, 204, 170), 5),      # lichenous pine forest
        15: lambda c, v: forest(c, v, [sp(20), sp(17), sp(22)], None, 7),          # coniferous forest
        62: lambda c, v: forest(c, v, [lf(16), lf(14, (96, 160, 64)), bi(18)], None, 5),  # grove
        63: lambda c, v: forest(c, v, [lambda c, x, y: art.bush(c, x, y - 3, 4)], None, 9),  # thicket
        64: spruce_mire,
        65: lambda c, v: mire(c, v, 2),                                              # pine mire
        66: lambda c, v: mire(c, v, 0),                                              # open mire
        2: lambda c, v: forest(c, v, [pn(16)], (168, 150, 92), 3),                  # heathland
        67: lambda c, v: forest(c, v, [lambda c, x, y: art.bush(c, x, y - 2, 3, (84, 136, 56))], None, 4),
        8: lambda c, v: art.leafy(c, 27 + v, 38, 22, art.ROWAN),                     # rowan
        10: lambda c, v: art.birch(c, 27 + v, 38, 26),                               # birch
        12: lambda c, v: art.spruce(c, 27 + v, 38, 14),                              # young spruce
        13: lambda c, v: art.spruce(c, 27 + v, 38, 30),                              # spruce
        17: lambda c, v: art.pine(c, 27 + v, 38, 15),                                # young pine
        18: lambda c, v: art.pine(c, 27 + v, 38, 30),                                # pine
        21: lambda c, v: art.leafy(c, 27 + v, 38, 20, (64, 120, 60)),                # alder
        # open land
        7: lambda c, v: (patch(c, DIRT, 0.1, 13, 13), c.speckle(16, 22, 38, 38, shade(DIRT, 0.8), 0.1, 0.1, True)),
        102: pasture,
        80: field,
        70: soil,
        68: hill,
        3: mountain,
        101: cliff,
        72: high_cliff,
        9: big_rock,
        14: hole,
        76: cave,
        79: cellar,
        # settlements and camps
        1: village,
        103: fortified_village,
        91: settlement,
        78: camp,
        22: shelter,
        44: kota_doorway,
        41: framework,
        75: fence,
        4: fireplace,
        5: bench,
        6: table,
        77: bunk,
        73: floor,
        74: lambda c, v: c.rect(M0X, M0Y, M1X, M1Y, (10, 10, 14)),                  # unexplored
    }


def pasture(c, v):
    patch(c, (118, 156, 70), 0.1)
    for _ in range(6):
        x, y = c.rng.randint(16, 38), c.rng.randint(22, 40)
        c.px(x, y, (240, 230, 120) if c.rng.random() < 0.5 else (240, 240, 240))


def field(c, v):
    patch(c, (196, 168, 80), 0.06, 15, 14)
    for y in range(19, 44, 3):
        c.line([(12, y), (42, y)], (150, 120, 60))
    c.speckle(12, 16, 42, 44, (214, 190, 96), 0.1, 0.15, True)


def soil(c, v):
    c.rect(M0X, M0Y, M1X, M1Y, (104, 74, 48))
    for y in range(M0Y + 2, M1Y, 4):
        c.line([(M0X, y), (M1X, y)], (76, 52, 34))
    c.speckle(M0X, M0Y, M1X, M1Y, (120, 86, 56), 0.1, 0.2)


def hill(c, v):
    c.blob(27, 34, 17, 14, (112, 134, 70), 0.08, 0.25)
    c.blob(27, 30, 11, 8, (134, 154, 84), 0.08, 0.25)
    c.blob(25 + v, 27, 5, 3, (160, 176, 100), 0.05, 0.2)


def mountain(c, v):
    c.blob(27, 36, 16, 10, (110, 108, 104), 0.08, 0.25)
    c.poly([(10, 44), (24 + v, 6), (29 + v, 12), (33, 8), (45, 44)], (124, 120, 116))
    c.poly([(24 + v, 6), (28, 40), (10, 44)], (96, 94, 92))
    c.poly([(24 + v, 6), (20 + v, 14), (28 + v, 14), (29 + v, 12)], (236, 238, 244))
    c.poly([(33, 8), (31, 13), (36, 13)], (236, 238, 244))
    c.speckle(10, 6, 45, 44, (124, 120, 116), 0.1, 0.2, True)


def cliff(c, v):
    c.blob(27, 31, 14, 14, (120, 116, 110), 0.1, 0.3)
    for i in range(4):
        x = 18 + i * 5 + v
        c.line([(x, 20 + (i % 2) * 3), (x + 2, 42)], (70, 68, 66))


def high_cliff(c, v):
    c.poly([(12, 44), (16, 10), (38, 8), (42, 44)], (92, 90, 88))
    for i in range(5):
        c.line([(16 + i * 6, 10 + i % 2), (15 + i * 6, 44)], (56, 54, 52))
    c.speckle(12, 8, 42, 44, (104, 100, 96), 0.1, 0.2, True)


def big_rock(c, v):
    c.ellipse(17, 22, 37, 40, (112, 110, 106))
    c.ellipse(20, 23, 30, 30, (150, 148, 142))
    c.ellipse(28, 33, 38, 40, (84, 82, 80))


def hole(c, v):
    c.ellipse(19, 25, 35, 37, (66, 48, 30))
    c.ellipse(21, 27, 33, 35, (20, 14, 10))


def cave(c, v):
    c.blob(27, 28, 16, 16, (110, 106, 100), 0.1, 0.3)
    c.ellipse(19, 24, 35, 42, (18, 16, 16))
    c.rect(19, 34, 35, 42, (18, 16, 16))


def cellar(c, v):
    c.rect(20, 23, 33, 36, (110, 78, 46))
    for x in range(22, 33, 3):
        c.line([(x, 23), (x, 36)], (80, 56, 34))
    c.rect(25, 28, 27, 30, (200, 190, 120))


def village(c, v):
    art.hut(c, 8, 8, 12, 12)
    art.hut(c, 30 + v, 12, 12, 12)
    art.hut(c, 16, 26, 14, 14)
    c.line([(14, 44), (40, 44)], (150, 118, 78), 2)


def fortified_village(c, v):
    village(c, v)
    for x in range(6, 48, 3):
        c.rect(x, 2, x + 1, 6, (110, 76, 44))
        c.rect(x, 46, x + 1, 50, (110, 76, 44))


def settlement(c, v):
    art.hut(c, M0X + 1, M0Y + 2, 9, 9)
    art.hut(c, M0X + 8, M0Y + 9, 9, 10)


def camp(c, v):
    art.kota(c, 23, 40, 18)
    art.flames(c, 35, 40, 0, v)


def shelter(c, v):
    c.poly([(16, 40), (27, 22), (38, 40)], (84, 110, 60))
    c.line([(27, 22), (16, 40)], art.BARK)
    c.line([(27, 22), (38, 40)], art.BARK)
    for i in range(4):
        c.line([(20 + i * 4, 38), (27, 24)], (60, 90, 48))
    c.poly([(24, 40), (27, 32), (30, 40)], (30, 24, 18))


def kota_doorway(c, v):
    c.rect(M0X, M0Y, M1X, M1Y, (150, 140, 116))
    c.poly([(M0X + 4, M1Y), (M0X + 9, M0Y + 3), (M0X + 13, M1Y)], (40, 30, 24))
    c.line([(M0X + 9, M0Y + 3), (M0X + 13, M1Y)], (170, 120, 70))


def framework(c, v):
    for x in (19, 34):
        c.line([(x, 20), (x, 40)], art.BARK, 2)
    c.line([(18, 21), (36, 21)], art.BARK, 2)
    c.line([(18, 30), (36, 30)], shade(art.BARK, 1.2))


def fence(c, v):
    for y in (27, 33):
        c.line([(12, y), (42, y)], (150, 108, 64), 2)
    for x in (14, 27, 40):
        c.rect(x - 1, 23, x, 38, (104, 72, 42))


def fireplace(c, v):
    c.ellipse(19, 24, 35, 38, (104, 102, 98))
    c.ellipse(22, 27, 32, 35, (44, 32, 28))
    c.px(26, 31, (220, 90, 30))
    c.px(28, 30, (200, 70, 20))


def bench(c, v):
    c.rect(19, 28, 34, 31, (150, 108, 64))
    c.rect(20, 32, 21, 35, (104, 72, 42))
    c.rect(32, 32, 33, 35, (104, 72, 42))


def table(c, v):
    c.rect(19, 25, 34, 33, (160, 116, 70))
    c.rect(19, 33, 34, 34, (110, 78, 46))
    c.rect(20, 35, 21, 38, (104, 72, 42))
    c.rect(32, 35, 33, 38, (104, 72, 42))


def bunk(c, v):
    c.rect(19, 22, 34, 38, (120, 84, 50))
    c.rect(20, 23, 33, 37, (170, 160, 130))
    c.rect(20, 23, 33, 27, (220, 214, 196))


def floor(c, v):
    c.rect(M0X, M0Y, M1X, M1Y, (132, 98, 64))
    for y in range(M0Y + 4, M1Y, 5):
        c.line([(M0X, y), (M1X, y)], (96, 70, 46))
    c.speckle(M0X, M0Y, M1X, M1Y, (140, 104, 68), 0.06, 0.3)


WATER_TILES = {39: (44, 92, 168), 40: (50, 100, 176), 92: (30, 66, 140), 93: (34, 72, 150),
               94: (44, 92, 168), 95: (52, 104, 180), 54: (50, 106, 176), 53: (60, 116, 184)}


def wall_cell(c, horizontal, colour):
    c.rect(M0X, M0Y, M1X, M1Y, colour)
    if horizontal:
        for y in range(M0Y + 3, M1Y, 4):
            c.line([(M0X, y), (M1X, y)], shade(colour, 0.7))
        c.rect(M0X, M0Y - 5, M1X, M0Y - 1, shade(colour, 1.25))   # the wall's top, seen from the south
    else:
        for x in range(M0X + 3, M1X, 4):
            c.line([(x, M0Y), (x, M1Y)], shade(colour, 0.7))


def corner_cell(c, colour):
    c.rect(M0X, M0Y, M1X, M1Y, colour)
    c.rect(M0X + 5, M0Y + 5, M1X - 5, M1Y - 5, shade(colour, 0.7))
    c.rect(M0X, M0Y - 5, M1X, M0Y - 1, shade(colour, 1.25))


def door_cell(c, col, kind):
    """Columns: 1 a door in a wall running east-west, 2 in an eastern wall,
    3 in a western wall, 4 in a northern wall."""
    wood = (140, 96, 56)
    horizontal = col in (1, 4)
    wall_cell(c, horizontal, art.LOG)
    if horizontal:
        box = (M0X + 4, M0Y + 3, M1X - 4, M1Y)
    else:
        box = (M0X + 4, M0Y + 2, M1X - 4, M1Y - 2)
    if kind == "open":
        c.rect(*box, (30, 22, 16))
        c.rect(box[0], box[1], box[0] + 1, box[3], wood)
    elif kind == "shutter":
        c.rect(*box, shade(wood, 0.8))
        for y in range(box[1] + 1, box[3], 2):
            c.line([(box[0], y), (box[2], y)], shade(wood, 0.6))
    else:
        c.rect(*box, wood)
        c.px(box[2] - 2, (box[1] + box[3]) // 2, (230, 210, 120))


STOREHOUSE_SIGNS = {
    81: ((80, 140, 200), "fish"), 82: ((220, 190, 80), "grain"), 83: ((190, 90, 70), "food"),
    84: ((210, 210, 220), "sword"), 85: ((170, 170, 180), "shield"), 86: ((80, 140, 200), "net"),
    87: ((170, 120, 60), "bow"), 88: ((200, 170, 130), "hide"), 89: ((150, 110, 70), "crate"),
    90: ((90, 90, 96), "anvil"),
}


def storehouse(c, row):
    colour, sign = STOREHOUSE_SIGNS[row]
    art.hut(c, M0X - 1, M0Y - 8, 20, 28, art.LOG, art.ROOF)
    x, y = M0X + 2, M0Y + 11
    if sign == "fish":
        c.ellipse(x, y, x + 5, y + 3, colour); c.px(x + 6, y + 1, colour); c.px(x + 6, y + 2, colour)
    elif sign == "grain":
        c.line([(x + 2, y + 5), (x + 2, y)], colour); c.px(x + 1, y, colour); c.px(x + 3, y + 1, colour)
    elif sign == "food":
        c.ellipse(x, y, x + 4, y + 4, colour)
    elif sign == "sword":
        c.line([(x, y + 5), (x + 5, y)], colour); c.line([(x, y + 3), (x + 2, y + 5)], (120, 90, 50))
    elif sign == "shield":
        c.ellipse(x, y, x + 5, y + 5, colour); c.px(x + 2, y + 2, (90, 60, 40))
    elif sign == "net":
        for i in range(0, 6, 2):
            c.line([(x + i, y), (x + i, y + 5)], colour); c.line([(x, y + i), (x + 5, y + i)], colour)
    elif sign == "bow":
        c.line([(x + 1, y), (x + 4, y + 2), (x + 1, y + 5)], colour); c.line([(x + 1, y), (x + 1, y + 5)], (230, 230, 230))
    elif sign == "hide":
        c.poly([(x, y), (x + 5, y), (x + 4, y + 5), (x + 1, y + 5)], colour)
    elif sign == "crate":
        c.rect(x, y, x + 5, y + 4, colour); c.line([(x, y), (x + 5, y + 4)], shade(colour, 0.6))
    else:
        c.rect(x, y, x + 5, y + 1, colour); c.rect(x + 2, y + 2, x + 3, y + 4, colour)


def kota_wall(c, row):
    """The ring of a large kota: turf walls, rounded at the corners."""
    colour = (124, 116, 88)
    part = {23: "E", 24: "W", 25: "N", 26: "S", 27: "NE", 28: "SE", 29: "SW", 30: "NW"}[row]
    if len(part) == 1:
        wall_cell(c, part in ("N", "S"), colour)
        return
    cx = M0X if "W" in part else M1X
    cy = M0Y if "N" in part else M1Y
    cx = M1X + 1 if part.endswith("W") else M0X - 1
    cy = M1Y + 1 if part.startswith("N") else M0Y - 1
    for y in range(M0Y, M1Y + 1):
        for x in range(M0X, M1X + 1):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if 9 <= d <= 19:
                c.px(x, y, shade(colour, 0.85 if int(d) % 4 == 0 else 1.0))


def cover_cell(c, row, col):
    """Ground cover over the ground: lichen, moss, base rock, crag; columns 3..6 the
    fringe that spills into a neighbour with other cover (west, east, north, south)."""
    colours = {99: (206, 212, 184), 11: (54, 110, 44), 104: (136, 134, 128), 105: (104, 100, 96)}
    base = colours[row]
    if col <= 2:
        box = (M0X, M0Y, M1X, M1Y)
        density = 0.45 if row in (99, 11) else 0.35
    else:
        box = {3: (M0X - 4, M0Y, M0X - 1, M1Y), 4: (M1X + 1, M0Y, M1X + 4, M1Y),
               5: (M0X, M0Y - 4, M1X, M0Y - 1), 6: (M0X, M1Y + 1, M1X, M1Y + 4)}[col]
        density = 0.25
    x0, y0, x1, y1 = box
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if c.rng.random() < density:
                c.px(x, y, shade(base, 1 + c.rng.uniform(-0.15, 0.15)))
    if row in (104, 105) and col <= 2:
        for _ in range(3 if row == 104 else 5):
            x, y = c.rng.randint(M0X, M1X - 3), c.rng.randint(M0Y, M1Y - 2)
            c.ellipse(x, y, x + 3, y + 2, shade(base, 1.15))
            c.px(x + 2, y + 2, shade(base, 0.6))


def slope_cell(c, row, col):
    """A step down to a lower neighbour: a dark edge, wider for a larger step.
    Columns 3 west, 4 east, 5 north, 6 south."""
    width = {107: 1, 108: 2, 109: 3}[row]
    dark = (52, 46, 36)
    for i in range(width):
        f = 1.0 + 0.25 * i
        if col == 3:
            c.line([(M0X + i, M0Y), (M0X + i, M1Y)], shade(dark, f))
        elif col == 4:
            c.line([(M1X - i, M0Y), (M1X - i, M1Y)], shade(dark, f))
        elif col == 5:
            c.line([(M0X, M0Y + i), (M1X, M0Y + i)], shade(dark, f))
        else:
            c.line([(M0X, M1Y - i), (M1X, M1Y - i)], shade(dark, f))


def paint_sheet():
    sheet = new_sheet(COLUMNS, ROWS)
    painters = tile_painters()
    for row, paint in painters.items():
        for col in (1, 2):
            c = Cell(sheet, row, col)
            paint(c, col - 1)
            c.put()
    ground_row(sheet)
    for row, base in WATER_TILES.items():
        for col in (1, 2):
            c = Cell(sheet, row, col)
            water(c, base, col - 1, foam=0.5 if row == 53 else 0.0, streak=row in (53, 54))
            c.put()
    for row in range(31, 39):   # log walls of houses
        for col in (1, 2):
            c = Cell(sheet, row, col)
            part = {31: "E", 32: "W", 33: "N", 34: "S", 35: "NE", 36: "SE", 37: "SW", 38: "NW"}[row]
            if len(part) == 1:
                wall_cell(c, part in ("N", "S"), art.LOG)
            else:
                corner_cell(c, art.LOG)
            c.put()
    for row in range(23, 31):
        for col in (1, 2):
            c = Cell(sheet, row, col)
            kota_wall(c, row)
            c.put()
    for row, kind in ((19, "open"), (20, "shutter"), (71, "door")):
        for col in range(1, 5):
            c = Cell(sheet, row, col)
            door_cell(c, col, kind)
            c.put()
    for row in STOREHOUSE_SIGNS:
        for col in (1, 2):
            c = Cell(sheet, row, col)
            storehouse(c, row)
            c.put()
    for row in (99, 11, 104, 105):
        for col in range(1, 7):
            c = Cell(sheet, row, col)
            cover_cell(c, row, col)
            c.put()
    for row in (107, 108, 109):
        for col in range(3, 7):
            c = Cell(sheet, row, col)
            slope_cell(c, row, col)
            c.put()
    return sheet


def main(out_dir):
    os.makedirs(os.path.join(out_dir, "truegfx"), exist_ok=True)
    save_sheet(paint_sheet(), os.path.join(out_dir, "truegfx", "tile.png"))


if __name__ == "__main__":
    main(sys.argv[1])
