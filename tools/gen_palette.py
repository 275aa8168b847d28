"""Palette "palette.nfo": 256 records of r, g, b as 32-bit little-endian integers
(0..255). The layout is the VGA default (16 EGA colours, a grey ramp, nine rings
of 24 hues), with the game's own ramps laid over the entries it names: the sky
from day (115) to night (127), the five bands of faded messages (129..133) and
the protection and wound-state scale from inferior to superior, and the
blood and bruise shades that wound marks are painted with."""
import os
import struct
import sys

EGA = [(0, 0, 0), (0, 0, 42), (0, 42, 0), (0, 42, 42), (42, 0, 0), (42, 0, 42), (42, 21, 0), (42, 42, 42),
       (21, 21, 21), (21, 21, 63), (21, 63, 21), (21, 63, 63), (63, 21, 21), (63, 21, 63), (63, 63, 21),
       (63, 63, 63)]
GREYS = [0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63]
# (bright, dim) levels of the nine hue rings: three strengths, three saturations each.
RINGS = [(63, 0), (63, 31), (63, 45), (28, 0), (28, 14), (28, 20), (16, 0), (16, 8), (16, 11)]

SKY_DAY, SKY_NIGHT = (120, 170, 230), (8, 10, 30)
SKY_FIRST, SKY_LAST = 115, 127
# Oldest messages (top band) fade furthest towards the window's light background.
FADED_MESSAGE_BANDS = {129: (150, 140, 120), 130: (128, 118, 100), 131: (106, 98, 82), 132: (84, 78, 64),
                       133: (62, 58, 48)}
# The protection legend and wound states, from inferior to superior: red to green.
QUALITY_SCALE = {45: (200, 40, 40), 59: (224, 120, 40), 56: (224, 200, 60), 32: (170, 200, 60),
                 196: (110, 200, 90)}

# Wound marks: fresh to dark blood (40, 57, 58, 60..63) and bruises from dark
# purple to yellowish (65..71, 152..159). The state colours 56 and 59 are also
# painted by marks and keep their scale colours.
BLOOD = {40: (120, 10, 12), 57: (150, 20, 20), 58: (135, 16, 18), 60: (175, 28, 26), 61: (160, 22, 22),
         62: (190, 30, 28), 63: (205, 36, 32)}
BRUISES = {65: (70, 40, 90), 66: (82, 46, 100), 67: (94, 52, 108), 68: (106, 60, 112), 69: (118, 70, 116),
           70: (128, 80, 112), 71: (136, 92, 108), 152: (90, 50, 96), 153: (104, 62, 104), 154: (118, 76, 110),
           155: (130, 92, 112), 156: (140, 110, 100), 157: (150, 128, 92), 158: (160, 144, 90),
           159: (168, 156, 96)}


def six_to_eight(c):
    return (c << 2) | (c >> 4)


def hue_ring(high, low):
    steps = [low + (high - low) * i // 4 for i in range(5)]
    up, down = steps[1:4], steps[3:0:-1]
    ring = [(low, low, high)] + [(v, low, high) for v in up]            # blue -> magenta
    ring += [(high, low, high)] + [(high, low, v) for v in down]        # magenta -> red
    ring += [(high, low, low)] + [(high, v, low) for v in up]           # red -> yellow
    ring += [(high, high, low)] + [(v, high, low) for v in down]        # yellow -> green
    ring += [(low, high, low)] + [(low, high, v) for v in up]           # green -> cyan
    ring += [(low, high, high)] + [(low, v, high) for v in down]        # cyan -> blue
    assert len(ring) == 24
    return ring


def vga_default():
    six = list(EGA) + [(g, g, g) for g in GREYS]
    for high, low in RINGS:
        six += hue_ring(high, low)
    six += [(0, 0, 0)] * (256 - len(six))
    return [tuple(six_to_eight(c) for c in rgb) for rgb in six]


def make_palette():
    palette = vga_default()
    span = SKY_LAST - SKY_FIRST
    for i in range(span + 1):
        palette[SKY_FIRST + i] = tuple(round(d + (n - d) * i / span) for d, n in zip(SKY_DAY, SKY_NIGHT))
    for table in (FADED_MESSAGE_BANDS, QUALITY_SCALE, BLOOD, BRUISES):
        for index, rgb in table.items():
            palette[index] = rgb
    return palette


def main(out_dir):
    with open(os.path.join(out_dir, "palette.nfo"), "wb") as f:
        for rgb in make_palette():
            f.write(struct.pack("<3i", *rgb))


if __name__ == "__main__":
    main(sys.argv[1])
