"""Line-of-sight table "linedist.arr": one length factor per vision ray, 46 lines.

A ray steps one cell along its main axis each step and, where its bit pattern
says so, one cell sideways too; so a ray with a share s of sideways steps
covers sqrt(1 + s^2) cells of true distance per step. The game lets ray i run
ceil((radius - 1) x factor i) steps; with factor = 1 / sqrt(1 + s^2) every ray
ends at the same true distance, and the field of vision comes out round
instead of square. s is taken over the 17 steps a ray can take at most.
"""
import math
import os
import sys

RAY_PATTERNS = [
    "00 00 00 00 00", "00 00 00 08 00", "00 02 00 00 00", "00 40 00 08 00", "01 00 04 00 10",
    "04 00 40 08 00", "08 02 01 00 40", "08 08 08 08 08", "10 20 40 80 81", "10 41 02 08 20",
    "20 82 10 41 08", "21 08 21 08 42", "21 10 84 42 11", "22 21 11 08 88", "22 22 22 22 22",
    "44 44 88 91 11", "44 89 12 24 48", "48 92 44 91 24", "49 24 89 24 92", "49 25 24 92 49",
    "4A 49 49 29 25", "52 52 92 94 94", "52 94 A5 4A 52", "54 A9 4A 95 2A", "55 2A 95 4A A5",
    "55 54 AA A9 55", "55 55 55 55 55", "AA AA AA AA AA", "AA AB 55 55 AA", "AA D5 6A B5 5A",
    "AB 5A B5 6A D6", "AD 6B 5A D6 B5", "AD AD AD AD AD", "B6 B6 DB 6B 6D", "B6 DB 6E DB 6D",
    "BB 6E DB B6 ED", "BB B7 76 EE DD", "DD DD DD DD DD", "DD EF 77 BB DD", "DE FB DE F7 DE",
    "EF BE FB EF DF", "EF EF EF DF DF", "FB FE FF BF EF", "FE FF FD FF FB", "FF FD FF FF FF",
    "FF FF FF FF FF",
]
MAX_STEPS = 17


def sideways_share(pattern):
    bits = "".join(format(int(b, 16), "08b") for b in pattern.split())
    return bits[:MAX_STEPS].count("1") / MAX_STEPS


def factors():
    return [1.0 / math.sqrt(1.0 + sideways_share(p) ** 2) for p in RAY_PATTERNS]


def main(out_dir):
    path = os.path.join(out_dir, "linedist.arr")
    with open(path + ".tmp", "w") as f:
        for value in factors():
            f.write("%.4f\n" % value)
    os.replace(path + ".tmp", path)


if __name__ == "__main__":
    main(sys.argv[1])
