"""Three short pieces of music, synthesised with sox and encoded with oggenc into
GAME_DIR/audio/:

- "outro.ogg"        the farewell: a slow kantele-like tune in a minor mode over a drone
- "music_death.ogg"  the death and ancestors screens: a low lament with a soft drum
- "music_birth.ogg"  character creation: a hopeful rising tune in D over a drone, looped
- "music_munni.ogg"  the game-information browser: a calm, slow plucked tune in A over a drone, looped
- "music_chant.ogg"  the injuries screen: a slow healer's chant in E over a drone, looped
- "music_beat.ogg"   the armour coverage screen: a steady war-drum beat under a plucked line in D, looped
- "music_ritual.ogg" the rituals screen: a low, drummed incantation in D over a drone, looped

Every note is a plucked or sine tone made here, nothing is taken from anywhere.
"""
import os
import subprocess
import sys
import tempfile

RATE = 22050
A4 = 440.0
# Semitones from A4 of the notes used.
NOTES = {"D3": -19, "E3": -17, "F3": -16, "G3": -14, "A3": -12, "C4": -9, "D4": -7, "E4": -5, "F4": -4,
         "G4": -2, "A4": 0, "C5": 3, "D5": 5}


def freq(note):
    return A4 * 2 ** (NOTES[note] / 12)


def run(command):
    subprocess.run(command, shell=True, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=120)


def tune(work, name, notes, beat, voice, drone, drum_every):
    """notes: (note or None, beats) in order; a drone on the first note; a soft thud every few beats."""
    parts = []
    for i, (note, beats) in enumerate(notes):
        seconds = beat * beats
        path = os.path.join(work, f"{name}_{i}.wav")
        if note is None:
            run(f"sox -n -r {RATE} -c 1 -b 16 {path} synth {seconds:.3f} sine 0 vol 0")
        else:
            run(f"sox -n -r {RATE} -c 1 -b 16 {path} synth {seconds:.3f} {voice} {freq(note):.2f} "
                f"fade l 0.01 {seconds:.3f} {seconds * 0.8:.3f}")
        parts.append(path)
    melody = os.path.join(work, f"{name}_melody.wav")
    run(f"sox {' '.join(parts)} {melody}")
    total = sum(b for _, b in notes) * beat
    bed = os.path.join(work, f"{name}_bed.wav")
    run(f"sox -n -r {RATE} -c 1 -b 16 {bed} synth {total:.3f} sine {freq(drone) / 2:.2f} sine {freq(drone):.2f} "
        f"tremolo 0.2 30 vol 0.25 fade q 2 {total:.3f} 3")
    layers = [melody, bed]
    if drum_every:
        hits = []
        count = int(sum(b for _, b in notes) // drum_every)
        for i in range(count):
            hit = os.path.join(work, f"{name}_drum_{i}.wav")
            run(f"sox -n -r {RATE} -c 1 -b 16 {hit} synth {beat * drum_every:.3f} sine 70-40 "
                f"fade l 0.005 {beat * drum_every:.3f} {beat * drum_every - 0.01:.3f} vol 0.5")
            hits.append(hit)
        drums = os.path.join(work, f"{name}_drums.wav")
        run(f"sox {' '.join(hits)} {drums} pad 0 {max(0.0, total - count * beat * drum_every):.3f}")
        layers.append(drums)
    mixed = os.path.join(work, f"{name}.wav")
    run(f"sox -m {' '.join(layers)} {mixed} reverb 40 fade q 0.5 {total + 1:.3f} 2.5 pad 0 1 gain -n -4")
    return mixed


OUTRO = [("A3", 2), ("C4", 1), ("D4", 1), ("E4", 2), ("D4", 1), ("C4", 1), ("D4", 3), (None, 1),
         ("E4", 1), ("G4", 1), ("A4", 2), ("G4", 1), ("E4", 1), ("D4", 2), ("C4", 1), ("D4", 1), ("A3", 4),
         ("C4", 1), ("D4", 1), ("E4", 1), ("G4", 1), ("E4", 2), ("D4", 2), ("A3", 4)]
DEATH = [("D3", 3), ("F3", 1), ("E3", 2), ("D3", 2), ("A3", 3), ("G3", 1), ("F3", 2), ("E3", 2), ("D3", 4),
         ("F3", 2), ("G3", 2), ("A3", 2), ("F3", 2), ("E3", 3), ("D3", 5)]

# A rising, hopeful line for a new life, ending back on its first note so that it loops.
BIRTH = [("D4", 1), ("E4", 1), ("F4", 1), ("A4", 2), ("G4", 1), ("F4", 1), ("E4", 2),
         ("D4", 1), ("F4", 1), ("A4", 1), ("C5", 2), ("D5", 2), ("A4", 1), ("G4", 1),
         ("F4", 1), ("E4", 1), ("D4", 4)]

# Quiet reading music: a slow, even line that wanders and comes home, so that it loops.
MUNNI = [("A3", 2), ("C4", 1), ("E4", 1), ("D4", 2), ("C4", 2), ("A3", 2), ("G3", 1), ("A3", 1),
         ("C4", 2), ("D4", 1), ("E4", 1), ("G4", 2), ("E4", 2), ("D4", 1), ("C4", 1), ("D4", 2), ("A3", 4)]
# A healer's chant: a narrow, repeating line that ends where it began.
CHANT = [("E3", 2), ("G3", 1), ("A3", 1), ("G3", 2), ("E3", 2), ("D3", 1), ("E3", 1), ("G3", 2),
         ("A3", 1), ("C4", 1), ("A3", 2), ("G3", 1), ("E3", 1), ("E3", 4)]
# An incantation to the spirits: few notes, steady drum, back to its first note so that it loops.
RITUAL = [("D3", 2), ("D3", 1), ("F3", 1), ("G3", 2), ("F3", 1), ("D3", 1), ("A3", 2), ("G3", 1), ("F3", 1),
          ("D3", 2), (None, 1), ("F3", 1), ("G3", 1), ("A3", 1), ("G3", 2), ("F3", 1), ("E3", 1), ("D3", 4)]

# A steady marching line over the drum: the armour screen's beat.
BEAT = [("D4", 1), ("D4", 1), ("F4", 1), ("D4", 1), ("G4", 1), ("F4", 1), ("E4", 2),
        ("D4", 1), ("D4", 1), ("A4", 1), ("G4", 1), ("F4", 1), ("E4", 1), ("D4", 2)]


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: gen_music.py GAME_DIR")
    out = os.path.join(sys.argv[1], "audio")
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        pieces = (("outro.ogg", tune(work, "outro", OUTRO, 0.45, "pluck", "A3", 0)),
                  ("music_death.ogg", tune(work, "death", DEATH, 0.6, "sine", "D3", 4)),
                  ("music_birth.ogg", tune(work, "birth", BIRTH, 0.4, "pluck", "D3", 4)),
                  ("music_munni.ogg", tune(work, "munni", MUNNI, 0.55, "pluck", "A3", 0)),
                  ("music_chant.ogg", tune(work, "chant", CHANT, 0.7, "sine", "E3", 4)),
                  ("music_beat.ogg", tune(work, "beat", BEAT, 0.35, "pluck", "D3", 1)),
                  ("music_ritual.ogg", tune(work, "ritual", RITUAL, 0.5, "pluck", "D3", 2)))
        for name, wav in pieces:
            run(f"oggenc -Q -q 2 -o {os.path.join(out, name)} {wav}")


if __name__ == "__main__":
    main()
