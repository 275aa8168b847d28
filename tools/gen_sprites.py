"""Big sprite sheet "truegfx/bigsprite.png": items, fires, marks and markers.

Row = an object's glyph (`SYMBOL`) or a marker number; 255 rows, since the side
panel takes any glyph modulo 256. Columns 1..8: the map chooses a column per
thing (1 + a column value 0..6): fires and other animated things flip between
1 and 2, growing plants take 2..4 (young, grown, ripe), the facing markers of
rows 7..14 sit in column 2 (row 7 + facing). Rows 36, 37, 41, 43, 53 and 62..65
(boats, trunks, logs, big traps) are drawn over the whole 3 x 3 cell; every
other row only in its middle map cell. Rows without an item of their own hold
a plant, coloured by the row, so any glyph a flora file picks draws something.
"""
import colorsys
import math
import os
import sys

import lib_art as art
from lib_sheet import Cell, new_sheet, save_sheet, shade, outline_drawn, MID_X, MID_Y

ROWS, COLUMNS = 255, 8
X0, Y0 = MID_X, MID_Y
CX, CY = MID_X + 9, MID_Y + 10
WOOD = (150, 104, 60)
DARK_WOOD = (100, 68, 40)
IRON = (176, 178, 186)
CLOTH = (150, 130, 100)
OUT = (30, 24, 20)


def axe(c, blade=IRON, broad=False):
    c.line([(CX - 5, CY + 6), (CX + 4, CY - 5)], WOOD, 2)
    w = 4 if broad else 3
    c.poly([(CX + 2, CY - 6), (CX + 2 + w, CY - 7), (CX + 3 + w, CY - 1), (CX + 4, CY - 2)], blade)


def knife(c):
    c.line([(CX - 5, CY + 5), (CX - 2, CY + 2)], DARK_WOOD, 2)
    c.poly([(CX - 2, CY + 1), (CX + 5, CY - 6), (CX, CY + 2)], IRON)


def sword(c):
    c.line([(CX - 6, CY + 6), (CX + 6, CY - 6)], IRON, 2)
    c.line([(CX - 5, CY + 2), (CX - 2, CY + 5)], (200, 170, 60), 2)


def spear(c, northern=False):
    c.line([(CX - 7, CY + 8), (CX + 5, CY - 6)], WOOD, 1)
    c.poly([(CX + 4, CY - 4), (CX + 8, CY - 9), (CX + 6, CY - 3)], (220, 220, 230) if northern else IRON)


def bow(c):
    c.line([(CX - 3, CY - 8), (CX + 3, CY - 3), (CX + 3, CY + 3), (CX - 3, CY + 8)], WOOD, 2)
    c.line([(CX - 3, CY - 8), (CX - 3, CY + 8)], (230, 230, 220))


def arrow(c):
    c.line([(CX - 6, CY + 6), (CX + 5, CY - 5)], (190, 160, 110))
    c.poly([(CX + 4, CY - 6), (CX + 7, CY - 7), (CX + 6, CY - 4)], IRON)
    c.line([(CX - 6, CY + 4), (CX - 4, CY + 6)], (220, 60, 50))


def club(c, torch=False):
    c.line([(CX - 5, CY + 7), (CX + 2, CY - 3)], WOOD, 2)
    c.ellipse(CX, CY - 7, CX + 5, CY - 1, DARK_WOOD)
    if torch:
        art.flames(c, CX + 3, CY - 5, 0, 0)


def flail(c):
    c.line([(CX - 6, CY + 7), (CX - 1, CY)], WOOD, 2)
    c.line([(CX - 1, CY), (CX + 3, CY - 2)], (120, 120, 120))
    c.ellipse(CX + 2, CY - 5, CX + 6, CY - 1, (90, 90, 96))


def shield(c, small=False):
    r = 5 if small else 7
    c.ellipse(CX - r, CY - r, CX + r, CY + r, (150, 100, 50))
    c.ellipse(CX - 2, CY - 2, CX + 2, CY + 2, IRON)


def cup(c, wide=False, colour=WOOD):
    w = 6 if wide else 4
    c.poly([(CX - w, CY - 2), (CX + w, CY - 2), (CX + w - 2, CY + 5), (CX - w + 2, CY + 5)], colour)
    c.rect(CX - w, CY - 3, CX + w, CY - 2, shade(colour, 1.2))
    if not wide:
        c.line([(CX + w, CY - 1), (CX + w + 2, CY), (CX + w, CY + 3)], colour)


def pot(c):
    c.ellipse(CX - 6, CY - 4, CX + 6, CY + 6, (70, 70, 76))
    c.rect(CX - 6, CY - 5, CX + 6, CY - 4, (110, 110, 116))


def shovel(c, iron=True):
    c.line([(CX, CY - 9), (CX, CY + 3)], WOOD, 1)
    c.poly([(CX - 3, CY + 2), (CX + 3, CY + 2), (CX + 2, CY + 8), (CX - 2, CY + 8)], IRON if iron else WOOD)


def stick(c):
    c.line([(CX - 7, CY + 8), (CX + 7, CY - 8)], WOOD, 2)


def branch(c):
    c.line([(CX - 7, CY + 6), (CX + 7, CY - 4)], DARK_WOOD, 1)
    c.line([(CX - 1, CY + 2), (CX + 1, CY - 4)], DARK_WOOD, 1)
    for x, y in ((CX + 1, CY - 5), (CX + 6, CY - 4), (CX - 5, CY + 4)):
        c.ellipse(x - 1, y - 1, x + 1, y + 1, (70, 120, 50))


def board(c):
    c.rect(CX - 7, CY - 2, CX + 7, CY + 2, (180, 140, 90))
    c.line([(CX - 7, CY), (CX + 7, CY)], (150, 110, 70))


def block(c):
    c.ellipse(CX - 5, CY - 6, CX + 5, CY - 2, (210, 180, 130))
    c.rect(CX - 5, CY - 4, CX + 5, CY + 5, DARK_WOOD)
    c.ellipse(CX - 5, CY - 6, CX + 5, CY - 2, (210, 180, 130))


def firewood(c):
    for i, y in enumerate((CY + 2, CY - 1, CY + 2)):
        x = CX - 6 + i * 4
        c.rect(x, y, x + 4, y + 3, DARK_WOOD)
        c.ellipse(x, y, x + 2, y + 3, (210, 180, 130))


def stone(c, big=True):
    r = 6 if big else 3
    c.ellipse(CX - r, CY - r + 2, CX + r, CY + r, (130, 128, 124))
    c.ellipse(CX - r + 1, CY - r + 2, CX, CY, (170, 168, 162))


def rope(c, colour=(200, 180, 120)):
    for i in range(3):
        c.ellipse(CX - 6 + i, CY - 5 + i, CX + 6 - i, CY + 5 - i, colour)
        c.ellipse(CX - 4 + i, CY - 3 + i, CX + 4 - i, CY + 3 - i, (255, 0, 254))
    clear_key(c)


def clear_key(c, colour=(255, 0, 254)):
    """Turn the key colour back into transparency."""
    for y in range(60):
        for x in range(54):
            if c.get(x, y) == colour:
                c.clear(x, y)


def garment(c, colour, shape):
    if shape == "body":
        c.poly([(CX - 6, CY - 6), (CX + 6, CY - 6), (CX + 8, CY - 2), (CX + 5, CY - 1), (CX + 5, CY + 7),
                (CX - 5, CY + 7), (CX - 5, CY - 1), (CX - 8, CY - 2)], colour)
    elif shape == "legs":
        c.rect(CX - 5, CY - 6, CX + 5, CY - 3, colour)
        c.rect(CX - 5, CY - 3, CX - 1, CY + 7, colour)
        c.rect(CX + 1, CY - 3, CX + 5, CY + 7, colour)
    elif shape == "head":
        c.ellipse(CX - 6, CY - 5, CX + 6, CY + 5, colour)
        c.rect(CX - 6, CY + 1, CX + 6, CY + 5, (255, 0, 254))
        c.rect(CX - 7, CY, CX + 7, CY + 1, shade(colour, 0.8))
    elif shape == "cloak":
        c.poly([(CX - 3, CY - 7), (CX + 3, CY - 7), (CX + 8, CY + 7), (CX - 8, CY + 7)], colour)
    elif shape == "hands":
        c.ellipse(CX - 7, CY - 3, CX - 1, CY + 5, colour)
        c.ellipse(CX + 1, CY - 3, CX + 7, CY + 5, colour)
    else:  # belt
        c.rect(CX - 7, CY - 1, CX + 7, CY + 1, colour)
        c.rect(CX - 1, CY - 2, CX + 1, CY + 2, (200, 170, 60))
    clear_key(c)


def fish(c):
    c.ellipse(CX - 6, CY - 3, CX + 4, CY + 3, (150, 170, 180))
    c.poly([(CX + 3, CY), (CX + 8, CY - 4), (CX + 8, CY + 4)], (120, 140, 150))
    c.px(CX - 4, CY - 1, OUT)


def meat(c):
    c.ellipse(CX - 6, CY - 4, CX + 6, CY + 5, (180, 60, 60))
    c.ellipse(CX - 3, CY - 2, CX + 2, CY + 2, (230, 200, 190))


def bread(c):
    c.ellipse(CX - 7, CY - 3, CX + 7, CY + 5, (190, 130, 60))
    c.line([(CX - 3, CY - 1), (CX - 1, CY + 2)], (140, 90, 40))
    c.line([(CX + 1, CY - 1), (CX + 3, CY + 2)], (140, 90, 40))


def egg(c):
    c.ellipse(CX - 3, CY - 5, CX + 3, CY + 4, (240, 236, 220))


def bag(c, colour=(170, 140, 90)):
    c.ellipse(CX - 6, CY - 3, CX + 6, CY + 7, colour)
    c.rect(CX - 2, CY - 6, CX + 2, CY - 2, colour)
    c.line([(CX - 3, CY - 3), (CX + 3, CY - 3)], shade(colour, 0.6))


def jewel(c):
    c.ellipse(CX - 5, CY - 5, CX + 5, CY + 5, (220, 190, 60))
    c.ellipse(CX - 3, CY - 3, CX + 3, CY + 3, (255, 0, 254))
    c.ellipse(CX - 1, CY + 3, CX + 1, CY + 6, (60, 160, 200))
    clear_key(c)


def skis(c):
    for dx in (-3, 2):
        c.line([(CX + dx, CY - 9), (CX + dx, CY + 9)], WOOD, 2)
        c.px(CX + dx, CY - 10, WOOD)


def horn(c):
    c.poly([(CX - 7, CY + 2), (CX + 5, CY - 6), (CX + 7, CY - 3), (CX - 6, CY + 4)], (230, 220, 190))
    c.ellipse(CX + 4, CY - 7, CX + 8, CY - 2, (200, 190, 160))


def candle(c):
    c.rect(CX - 1, CY - 2, CX + 1, CY + 6, (236, 230, 200))
    c.ellipse(CX - 1, CY - 6, CX + 1, CY - 3, (255, 210, 80))


def scoop(c):
    c.line([(CX - 6, CY - 6), (CX + 1, CY + 1)], WOOD)
    c.ellipse(CX, CY, CX + 6, CY + 5, DARK_WOOD)


def net(c):
    for i in range(-6, 7, 3):
        c.line([(CX + i, CY - 7), (CX + i, CY + 7)], (200, 190, 150))
        c.line([(CX - 7, CY + i), (CX + 7, CY + i)], (200, 190, 150))


def skin(c):
    c.poly([(CX - 7, CY - 5), (CX - 3, CY - 7), (CX + 3, CY - 7), (CX + 7, CY - 5), (CX + 5, CY + 7),
            (CX - 5, CY + 7)], (170, 120, 80))
    c.speckle(CX - 6, CY - 6, CX + 6, CY + 6, (170, 120, 80), 0.12, 1.0, True)


def snare(c, fox=False):
    if fox:
        c.rect(CX - 7, CY - 2, CX + 7, CY + 3, WOOD)
        c.rect(CX - 2, CY - 5, CX + 2, CY - 2, IRON)
    else:
        c.line([(CX - 6, CY + 7), (CX - 6, CY - 6)], WOOD)
        c.ellipse(CX - 5, CY - 5, CX + 5, CY + 3, (200, 190, 150))
        c.ellipse(CX - 4, CY - 4, CX + 4, CY + 2, (255, 0, 254))
        clear_key(c)


def fire(c, col):
    for i in range(3):
        c.line([(CX - 6 + i * 2, CY + 7), (CX + 6 - i * 2, CY + 3)], DARK_WOOD, 2)
    art.flames(c, CX, CY + 5, 4, col % 2 == 0)


def arrow_marker(c, direction, small):
    """An arrow pointing in a direction (0 east .. 7 south-east, y down)."""
    ang = math.radians(45 * direction)
    ux, uy = math.cos(ang), -math.sin(ang)
    if small:   # facing marker: a bright notch at the cell's edge in that direction
        px, py = CX + ux * 7, CY + uy * 8
        c.poly([(px + ux * 2, py + uy * 2), (px - uy * 2 - ux, py + ux * 2 - uy),
                (px + uy * 2 - ux, py - ux * 2 - uy)], (250, 240, 120))
        return
    tip = (CX + ux * 7, CY + uy * 7)
    tail = (CX - ux * 6, CY - uy * 6)
    c.line([tail, tip], (240, 220, 80), 2)
    c.poly([(tip[0] + ux * 2, tip[1] + uy * 2), (tip[0] - uy * 3 - ux * 2, tip[1] + ux * 3 - uy * 2),
            (tip[0] + uy * 3 - ux * 2, tip[1] - ux * 3 - uy * 2)], (240, 220, 80))


UNOUTLINED = {15, 16, 17, 18, 19, 20, 21, 22, 24, 25, 26, 51}   # sky, marks and markers stay flat
COMPASS = {7: 4, 8: 3, 9: 2, 10: 1, 11: 0, 12: 7, 13: 6, 14: 5}   # compass rows -> direction


def sun(c):
    c.ellipse(CX - 5, CY - 5, CX + 5, CY + 5, (255, 220, 80))
    c.ellipse(CX - 3, CY - 3, CX + 1, CY + 1, (255, 246, 170))


def moon(c):
    c.ellipse(CX - 5, CY - 5, CX + 5, CY + 5, (230, 230, 210))
    c.ellipse(CX - 2, CY - 6, CX + 7, CY + 4, (255, 0, 254))
    clear_key(c)


def cloud(c):
    for x, y, r in ((CX - 4, CY + 1, 4), (CX + 1, CY - 1, 5), (CX + 5, CY + 2, 3)):
        c.ellipse(x - r, y - r, x + r, y + r, (220, 224, 232))


def rain(c):
    for x, y in ((CX - 6, CY - 6), (CX - 1, CY - 2), (CX + 4, CY - 7), (CX + 6, CY + 2), (CX - 4, CY + 4)):
        c.line([(x, y), (x - 1, y + 3)], (120, 160, 230))


def sound(c):
    for r in (2, 5, 8):
        c.ellipse(CX - r, CY - r, CX + r, CY + r, (250, 240, 120))
        c.ellipse(CX - r + 1, CY - r + 1, CX + r - 1, CY + r - 1, (255, 0, 254))
    clear_key(c)


def exclaim(c, colour):
    c.rect(CX + 4, CY - 9, CX + 6, CY - 4, colour)
    c.rect(CX + 4, CY - 2, CX + 6, CY - 1, colour)


def fleeing(c):
    for i in range(3):
        c.line([(CX - 8 + i * 2, CY - 8 + i * 3), (CX - 4 + i * 2, CY - 8 + i * 3)], (250, 240, 120))


def trap_marker(c):
    c.rect(CX + 2, CY - 9, CX + 8, CY - 4, (90, 90, 96))
    for x in range(CX + 2, CX + 9, 2):
        c.px(x, CY - 10, (200, 200, 210))


def asleep(c):
    c.line([(CX + 2, CY - 9), (CX + 6, CY - 9), (CX + 2, CY - 5), (CX + 6, CY - 5)], (200, 220, 255))
    c.line([(CX - 1, CY - 8), (CX + 1, CY - 8), (CX - 1, CY - 6), (CX + 1, CY - 6)], (200, 220, 255))


def burnt(c):
    c.blob(CX, CY, 8, 8, (40, 36, 34), 0.3, 0.4)


def blood(c):
    for x, y, r in ((CX, CY + 2, 3), (CX - 4, CY - 1, 2), (CX + 4, CY - 3, 1), (CX + 3, CY + 5, 1),
                    (CX - 2, CY - 5, 1)):
        c.ellipse(x - r, y - r, x + r, y + r, (150, 10, 10))


def ice_hole(c):
    c.ellipse(CX - 7, CY - 6, CX + 7, CY + 6, (230, 240, 250))
    c.ellipse(CX - 5, CY - 4, CX + 5, CY + 4, (30, 60, 110))


def boat(c, raft):
    """Whole-cell rows: punt or raft, lying across three map cells."""
    if raft:
        for y in range(22, 38, 4):
            c.rect(8, y, 46, y + 3, (150, 110, 70))
            c.line([(8, y + 3), (46, y + 3)], DARK_WOOD)
    else:
        c.poly([(6, 28), (48, 28), (44, 36), (10, 36)], (120, 84, 50))
        c.rect(10, 29, 44, 31, (80, 56, 34))


def trunk(c, length, thick):
    y0 = 30 - thick // 2
    c.rect(27 - length // 2, y0, 27 + length // 2, y0 + thick, (110, 76, 46))
    c.line([(27 - length // 2, y0 + 1), (27 + length // 2, y0 + 1)], (140, 100, 64))
    c.ellipse(27 + length // 2 - thick // 2, y0, 27 + length // 2 + thick // 2, y0 + thick, (210, 180, 130))


def big_trap(c, row):
    if row in (62, 64):    # deadfalls: a heavy log propped on a stick
        c.line([(12, 42), (40, 28)], (110, 76, 46), 5)
        c.line([(36, 30), (36, 42)], WOOD, 1)
        c.rect(14, 40, 42, 43, (90, 80, 70))
    else:                   # pits
        c.ellipse(14, 26, 40, 42, (60, 44, 30))
        c.ellipse(17, 29, 37, 39, (20, 14, 10))
        if row == 65:
            for x in range(20, 36, 4):
                c.line([(x, 38), (x + 1, 31)], (210, 190, 150))
        for x in range(14, 41, 3):
            c.line([(x, 26), (x + 2, 24)], (90, 120, 60))


def small_trap(c, row):
    c.rect(CX - 6, CY + 2, CX + 6, CY + 5, WOOD)
    c.line([(CX - 5, CY + 2), (CX + 4, CY - 6)], (110, 76, 46), 2)
    c.px(CX + 5, CY - 7, IRON)
    if row == 27:
        c.line([(CX - 6, CY - 2), (CX + 6, CY - 2)], (200, 190, 150))


def plant(c, row, col):
    """A herb or berry plant coloured by its row: column 1 the picked plant, 2 young,
    3 grown, 4 ripe with fruit; the rest as column 1."""
    h = (row * 0.137) % 1.0
    r, g, b = colorsys.hsv_to_rgb(h, 0.75, 0.9)
    fruit = (int(r * 255), int(g * 255), int(b * 255))
    leaf = (70 + row % 40, 130 + row % 50, 50)
    stage = col if col in (2, 3, 4) else 0
    if stage == 2:
        c.line([(CX, CY + 6), (CX, CY + 2)], leaf)
        c.px(CX - 1, CY + 2, leaf); c.px(CX + 1, CY + 1, leaf)
        return
    if stage == 0:   # picked: a small bunch lying down
        c.line([(CX - 6, CY + 4), (CX + 4, CY - 2)], leaf)
        c.line([(CX - 5, CY + 5), (CX + 5, CY + 1)], leaf)
        for x, y in ((CX + 4, CY - 3), (CX + 5, CY + 1), (CX + 2, CY - 1)):
            c.ellipse(x - 1, y - 1, x + 1, y + 1, fruit)
        return
    for dx, top in ((-4, -3), (0, -7), (4, -4)):
        c.line([(CX, CY + 7), (CX + dx, CY + top)], leaf)
        c.ellipse(CX + dx - 2, CY + top - 1, CX + dx + 2, CY + top + 2, leaf)
    if stage == 4:
        for dx, dy in ((-4, -1), (1, -6), (4, -2), (-1, 0)):
            c.ellipse(CX + dx - 1, CY + dy - 1, CX + dx + 1, CY + dy + 1, fruit)


def item_painters():
    garments = {80: ("cloak", (90, 70, 110)), 81: ("body", (160, 150, 120)), 82: ("head", (140, 100, 60)),
                83: ("legs", (90, 80, 70)), 84: ("hands", (150, 110, 70))}
    p = {
        1: cup, 2: skis, 3: lambda c: axe(c, broad=True), 4: horn, 5: candle,
        15: sun, 16: cloud, 17: moon, 18: rain, 19: sound,
        20: lambda c: exclaim(c, (230, 30, 30)), 21: fleeing, 22: trap_marker,
        23: lambda c: small_trap(c, 23), 24: burnt, 25: blood, 26: asleep, 27: lambda c: small_trap(c, 27),
        29: lambda c: cup(c, True), 30: pot, 31: shovel, 32: lambda c: shovel(c, False),
        35: net, 36: lambda c: boat(c, False), 37: lambda c: boat(c, True), 38: axe,
        41: lambda c: trunk(c, 46, 8), 43: lambda c: trunk(c, 34, 7), 44: block, 45: branch,
        47: stick, 48: board, 49: stone, 50: lambda c: stone(c, False), 51: ice_hole,
        53: lambda c: trunk(c, 40, 4), 57: skin, 60: lambda c: snare(c, True), 61: snare,
        62: lambda c: big_trap(c, 62), 63: lambda c: big_trap(c, 63), 64: lambda c: big_trap(c, 64),
        65: lambda c: big_trap(c, 65), 90: rope, 69: shield, 70: knife, 91: scoop, 92: firewood, 94: flail,
        95: spear, 96: lambda c: spear(c, True), 118: bag, 119: jewel, 121: fish,
        124: lambda c: axe(c, broad=True), 125: sword, 126: lambda c: club(c, True), 127: axe,
        145: meat, 146: bow, 147: arrow, 148: bread, 149: lambda c: axe(c, (150, 150, 150)), 155: egg,
        158: lambda c: shield(c, True),
    }
    for row, (shape, colour) in garments.items():
        p[row] = (lambda s, col: (lambda c: garment(c, col, s)))(shape, colour)
    return p


def paint_sheet():
    sheet = new_sheet(COLUMNS, ROWS)
    painters = item_painters()
    for row in range(1, ROWS + 1):
        for col in range(1, COLUMNS + 1):
            c = Cell(sheet, row, col)
            if row == 6:
                fire(c, col)
            elif row in COMPASS:
                if col == 2:
                    arrow_marker(c, row - 7, True)
                else:
                    arrow_marker(c, COMPASS[row], False)
            elif row in painters:
                painters[row](c)
                if row not in UNOUTLINED:
                    outline_drawn(c, OUT)
            else:
                plant(c, row, col)
            c.put()
    return sheet


def main(out_dir):
    os.makedirs(os.path.join(out_dir, "truegfx"), exist_ok=True)
    save_sheet(paint_sheet(), os.path.join(out_dir, "truegfx", "bigsprite.png"))


if __name__ == "__main__":
    main(sys.argv[1])
