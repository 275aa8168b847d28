"""Small pieces of pixel art shared by the tile and sprite sheets: trees, huts,
people and beasts drawn from plain shapes in cell-local coordinates."""
from lib_sheet import shade, mix

BARK = (92, 64, 40)
BIRCH_BARK = (228, 228, 214)
SPRUCE = (34, 84, 46)
PINE = (52, 104, 50)
LEAF = (78, 142, 54)
ROWAN = (96, 150, 58)
LOG = (128, 88, 52)
ROOF = (104, 72, 48)
TURF = (96, 110, 60)
STONE = (128, 126, 120)
WATER = (44, 92, 168)


def spruce(c, x, base_y, height, colour=SPRUCE):
    """A narrow dark cone: spruces read as pointed, layered triangles."""
    w = max(3, height // 3)
    c.rect(x, base_y - 2, x, base_y, BARK)
    tiers = max(2, height // 5)
    for i in range(tiers):
        top = base_y - height + i * (height // (tiers + 1))
        half = 1 + (w * (i + 1)) // tiers
        c.poly([(x, top), (x - half, top + height // tiers + 2), (x + half, top + height // tiers + 2)],
               shade(colour, 0.9 + 0.1 * i))
    c.px(x, base_y - height, shade(colour, 1.3))


def pine(c, x, base_y, height, colour=PINE):
    """A tall bare trunk with a flat rounded crown: pines read as umbrellas."""
    crown_h = max(4, height // 2)
    c.line([(x, base_y), (x, base_y - height + crown_h // 2)], (150, 84, 48), 1)
    cw = max(3, height // 3)
    c.ellipse(x - cw, base_y - height, x + cw, base_y - height + crown_h, colour)
    c.ellipse(x - cw + 2, base_y - height + 1, x + cw - 3, base_y - height + crown_h // 2,
              shade(colour, 1.25))


def leafy(c, x, base_y, height, colour=LEAF, trunk=BARK):
    """A round bushy crown on a short trunk: leaf trees."""
    r = max(3, height // 3)
    c.rect(x, base_y - height // 3, x, base_y, trunk)
    cy = base_y - height + r
    c.ellipse(x - r, cy - r, x + r, cy + r, colour)
    c.ellipse(x - r + 1, cy - r + 1, x + r // 3, cy, shade(colour, 1.2))
    c.px(x + r // 2, cy + r // 2, shade(colour, 0.75))


def birch(c, x, base_y, height):
    r = max(3, height // 4)
    c.line([(x, base_y), (x, base_y - height + r)], BIRCH_BARK, 1)
    for y in range(base_y - height + r, base_y, 3):
        c.px(x, y, (40, 40, 40))
    cy = base_y - height + r
    c.ellipse(x - r, cy - r, x + r, cy + r + 2, (120, 176, 70))
    c.ellipse(x - r + 1, cy - r + 1, x, cy, (150, 200, 90))


def bush(c, x, y, r, colour=(70, 124, 50)):
    c.ellipse(x - r, y - r, x + r, y + r, colour)
    c.ellipse(x - r + 1, y - r, x, y - 1, shade(colour, 1.25))


def tuft(c, x, y, colour):
    c.px(x, y, colour)
    c.px(x - 1, y - 1, colour)
    c.px(x + 1, y - 1, colour)
    c.px(x, y - 2, colour)


def hut(c, x0, y0, w, h, wall=LOG, roof=ROOF):
    """A small log house seen from the south: wall, door and a pitched roof."""
    c.rect(x0, y0 + h // 2, x0 + w - 1, y0 + h - 1, wall)
    for yy in range(y0 + h // 2 + 2, y0 + h, 2):
        c.line([(x0, yy), (x0 + w - 1, yy)], shade(wall, 0.8))
    c.poly([(x0 - 1, y0 + h // 2), (x0 + w // 2, y0), (x0 + w, y0 + h // 2)], roof)
    c.line([(x0 + w // 2, y0), (x0 + w, y0 + h // 2)], shade(roof, 0.7))
    c.rect(x0 + w // 2 - 1, y0 + h - 4, x0 + w // 2, y0 + h - 1, (40, 28, 20))


def kota(c, x, base_y, h, cover=(150, 140, 116)):
    """A conical tent of poles and hides."""
    half = h // 2
    c.poly([(x, base_y - h), (x - half, base_y), (x + half, base_y)], cover)
    c.line([(x, base_y - h), (x + half, base_y)], shade(cover, 0.7))
    c.line([(x - 1, base_y - h - 2), (x + 2, base_y - h + 1)], BARK)
    c.line([(x + 1, base_y - h - 2), (x - 2, base_y - h + 1)], BARK)
    c.poly([(x, base_y - h // 3), (x - 2, base_y), (x + 2, base_y)], (40, 30, 24))


def flames(c, x, y, big, flicker):
    """A small fire: embers, red and yellow tongues; flicker shifts the tongues."""
    c.ellipse(x - 4, y - 1, x + 4, y + 2, (70, 40, 30))
    dx = 1 if flicker else -1
    c.poly([(x - 3, y), (x + dx, y - 7 - big), (x + 3, y)], (214, 60, 20))
    c.poly([(x - 2, y), (x - dx, y - 5 - big), (x + 2, y)], (250, 160, 30))
    c.poly([(x - 1, y), (x, y - 3 - big // 2), (x + 1, y)], (255, 240, 150))
