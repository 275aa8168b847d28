"""Shared drawing helpers for the picture sheets (tile, big sprite, big avatar).

A sheet is a grid of 54 x 60 cells on a 55 x 61 pitch with one-pixel gutters;
cell (row r, column k), both from 1, starts at (55 (k - 1) + 1, 61 (r - 1) + 1).
Everything that is not drawn stays the key colour, which the game reads back
from pixel (1, 1) and treats as transparent. A cell is a 3 x 3 block of map
cells of 18 x 20 pixels; the middle one starts at (18, 20) inside the cell.
"""
import random

from PIL import Image, ImageDraw

KEY = (255, 0, 255)
CELL_W, CELL_H = 54, 60
PITCH_W, PITCH_H = 55, 61
MID_X, MID_Y = 18, 20          # the middle map cell inside a sheet cell
MAP_W, MAP_H = 18, 20


def new_sheet(columns, rows):
    return Image.new("RGB", (PITCH_W * columns + 1, PITCH_H * rows + 1), KEY)


def cell_origin(row, col):
    return PITCH_W * (col - 1) + 1, PITCH_H * (row - 1) + 1


def safe(c):
    """Art never uses the key colour itself, or it would turn transparent."""
    c = tuple(max(0, min(255, int(v))) for v in c[:3])
    return (254, 0, 254) if c == KEY else c


def shade(c, f):
    return safe(tuple(v * f for v in c))


def mix(a, b, t):
    return safe(tuple(a[i] * (1 - t) + b[i] * t for i in range(3)))


class Cell:
    """Draws one sheet cell in cell-local coordinates on its own 54 x 60 picture,
    so nothing spills into a neighbour; `put` pastes it into the sheet."""

    def __init__(self, sheet, row, col, seed=0):
        self.sheet = sheet
        self.ox, self.oy = cell_origin(row, col)
        self.img = Image.new("RGB", (CELL_W, CELL_H), KEY)
        self.draw = ImageDraw.Draw(self.img)
        self.rng = random.Random(row * 1009 + col * 31 + seed)

    def put(self):
        self.sheet.paste(self.img, (self.ox, self.oy))

    def inside(self, x, y):
        return 0 <= x < CELL_W and 0 <= y < CELL_H

    def px(self, x, y, c):
        x, y = int(x), int(y)
        if self.inside(x, y):
            self.img.putpixel((x, y), safe(c))

    def get(self, x, y):
        return self.img.getpixel((int(x), int(y)))

    def is_key(self, x, y):
        return self.get(x, y) == KEY

    def clear(self, x, y):
        if self.inside(x, y):
            self.img.putpixel((int(x), int(y)), KEY)

    def rect(self, x0, y0, x1, y1, c):
        self.draw.rectangle((x0, y0, x1, y1), fill=safe(c))

    def line(self, pts, c, width=1):
        self.draw.line(pts, fill=safe(c), width=width)

    def poly(self, pts, c):
        self.draw.polygon(pts, fill=safe(c))

    def ellipse(self, x0, y0, x1, y1, c):
        self.draw.ellipse((x0, y0, x1, y1), fill=safe(c))

    def speckle(self, x0, y0, x1, y1, base, spread, density=1.0, only_drawn=False):
        """A grainy fill: each pixel the base colour lightened or darkened a little."""
        for y in range(int(y0), int(y1) + 1):
            for x in range(int(x0), int(x1) + 1):
                if not self.inside(x, y):
                    continue
                if only_drawn and self.is_key(x, y):
                    continue
                if self.rng.random() > density:
                    continue
                f = 1.0 + self.rng.uniform(-spread, spread)
                self.px(x, y, shade(base, f))

    def blob(self, cx, cy, rx, ry, base, spread=0.08, rough=0.18):
        """A filled patch with a ragged edge, so neighbouring patches merge softly."""
        for y in range(CELL_H):
            for x in range(CELL_W):
                dx = (x - cx) / rx
                dy = (y - cy) / ry
                if dx * dx + dy * dy <= 1.0 - self.rng.uniform(0, rough):
                    self.px(x, y, shade(base, 1.0 + self.rng.uniform(-spread, spread)))

    def paste_cell(self, other):
        self.img.paste(other.img, (0, 0))


def outline_drawn(cell, colour, box=(0, 0, CELL_W - 1, CELL_H - 1)):
    """Dark one-pixel outline around everything drawn in the box (sprites read better)."""
    x0, y0, x1, y1 = box
    marks = []
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if not cell.is_key(x, y):
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                if x0 <= nx <= x1 and y0 <= ny <= y1 and not cell.is_key(nx, ny):
                    marks.append((x, y))
                    break
    for x, y in marks:
        cell.px(x, y, colour)


def save_sheet(img, path):
    # Pixel (1, 1) is the game's colour key: make sure it is.
    img.putpixel((1, 1), KEY)
    img.save(path, optimize=True)
