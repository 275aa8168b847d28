#!/usr/bin/python3
"""Synthesises every sound and the intro music of the game into GAME_DIR/audio/.

Each sound is one or more layers of sox synth chains (segments joined end to
end), mixed together, shaped and normalised; the Ogg files are then encoded
with oggenc. Everything is made from tones and noise, so nothing is taken from
anywhere. Sounds are short; loops are a few seconds and fade into themselves.
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

RATE = 22050


def tone(seconds, spec, fx=""):
    # sox reads a length of 0 as "for ever"
    assert seconds >= 0.001, spec
    return f"synth {seconds:.3f} {spec} {fx}"


def gap(seconds):
    return f"synth {seconds:.3f} sine 0 vol 0" if seconds >= 0.001 else ""


def fades(seconds, fade_in=0.005, fade_out=None, kind="q"):
    seconds = round(seconds, 3)  # as tone() writes the length
    fade_out = seconds * 0.5 if fade_out is None else fade_out
    fade_in = round(min(fade_in, seconds * 0.4), 4)
    fade_out = round(min(fade_out, seconds - fade_in - 0.0005), 4)
    return f"fade {kind} {fade_in} {seconds:.3f} {fade_out}"


# --- Animals and people ------------------------------------------------------------


def bark(pitch):
    one = lambda p, d: tone(d, f"sawtooth {p}-{int(p * 0.55)}", f"lowpass 1600 overdrive 8 {fades(d, 0.004, d * 0.6)}")
    return [[one(pitch, 0.13), gap(0.14), one(int(pitch * 0.93), 0.15), gap(0.1)]]


def howl(base, rise, fall, seconds):
    # each bend: start time, cents, end time
    bend = f"bend 0.05,{rise},{seconds * 0.35:.2f} {seconds * 0.55:.2f},{fall},{seconds * 0.95:.2f}"
    fx = f"{bend} tremolo 5.5 20 lowpass 1400 reverb 40 {fades(seconds, 0.25, seconds * 0.35, 'h')}"
    return [[tone(seconds, f"sine {base} sine mix {base * 2}", fx)]]


def hoots(pattern, pitch):
    chain = []
    for length, pause in pattern:
        chain.append(tone(length, f"sine {pitch} sine mix {pitch * 2}", f"lowpass 900 {fades(length, 0.06, length * 0.5, 'h')}"))
        chain.append(gap(pause))
        pitch -= 6
    return [chain]


def rumble(seconds, low, high, rate, drive, cutoff):
    fx = f"tremolo {rate} 70 lowpass {cutoff} overdrive {drive} {fades(seconds, 0.04, seconds * 0.4, 'h')}"
    return [[tone(seconds, f"sawtooth {low}-{high}", fx)],
            [tone(seconds, "brownnoise", f"lowpass {cutoff} tremolo {rate} 80 vol 0.4 {fades(seconds, 0.04, seconds * 0.4, 'h')}")]]


def grunt(pitch, seconds):
    return [[tone(seconds, f"sawtooth {pitch}-{int(pitch * 0.8)}", f"lowpass 700 overdrive 6 {fades(seconds, 0.01, seconds * 0.5, 'h')}")]]


def laugh(pitch, count, seed):
    rnd = random.Random(seed)
    chain = []
    for i in range(count):
        p = pitch * (1 - 0.04 * i) * rnd.uniform(0.97, 1.03)
        chain.append(tone(0.11, f"sawtooth {p:.0f}-{p * 0.85:.0f}", f"bandpass 750 1.2q overdrive 4 {fades(0.11, 0.01, 0.06, 'h')}"))
        chain.append(gap(rnd.uniform(0.07, 0.1)))
    return [chain]


def bawl():
    fx = f"bend 0.1,300,0.4 0.6,-500,1.1 lowpass 900 tremolo 4 15 {fades(1.2, 0.1, 0.5, 'h')}"
    return [[tone(1.2, "sawtooth 150 sawtooth mix 151", fx)]]


def whimper():
    chain = []
    for start in (900, 1000, 880):
        chain.append(tone(0.22, f"sine {start}-{start + 250}", f"tremolo 9 30 {fades(0.22, 0.03, 0.12, 'h')}"))
        chain.append(gap(0.08))
    return [chain]


def noise_bursts(count, length, spacing, band_low, band_high, seed, colour="pinknoise", jitter=0.4):
    rnd = random.Random(seed)
    chain = []
    for _ in range(count):
        d = length * rnd.uniform(0.7, 1.3)
        chain.append(tone(d, colour, f"sinc {band_low}-{band_high} {fades(d, 0.005, d * 0.6, 'h')}"))
        chain.append(gap(spacing * rnd.uniform(1 - jitter, 1 + jitter)))
    return [chain]


def snort(low, high):
    return [[tone(0.28, "pinknoise", f"sinc {low}-{high} tremolo 25 60 {fades(0.28, 0.02, 0.15, 'h')}"), gap(0.05)]]


# --- Birds ---------------------------------------------------------------------------


def chirps(notes, seed=0):
    """Each note: (seconds, start Hz, end Hz, pause after)."""
    chain = []
    for seconds, start, end, pause in notes:
        chain.append(tone(seconds, f"sine {start}-{end}", fades(seconds, 0.004, seconds * 0.4, "h")))
        chain.append(gap(pause))
    return [chain]


def crow(pitch, calls):
    chain = []
    for i in range(calls):
        p = pitch - 30 * i
        chain.append(tone(0.32, f"sawtooth {p}-{int(p * 0.8)}", f"bandpass 1100 0.8q overdrive 12 {fades(0.32, 0.02, 0.15, 'h')}"))
        chain.append(gap(0.22))
    return [chain]


def trill(start, end, count, note, pause, ending=None):
    notes = []
    for i in range(count):
        f = start + (end - start) * i / max(1, count - 1)
        notes.append((note, int(f), int(f * 1.1), pause))
    if ending:
        notes.extend(ending)
    return chirps(notes)


# --- Things, steps and weather --------------------------------------------------------


def thud(low, seconds, noise_cut=600, drive=0):
    body = tone(seconds, f"sine {low}-{int(low * 0.6)}", f"overdrive {drive} {fades(seconds, 0.002, seconds * 0.9, 'l')}" if drive else fades(seconds, 0.002, seconds * 0.9, "l"))
    hit = tone(seconds * 0.4, "brownnoise", f"lowpass {noise_cut} {fades(seconds * 0.4, 0.001, seconds * 0.35, 'l')}")
    return [[body], [hit, gap(seconds * 0.6)]]


def steps(count, spacing, cutoff, seed, length=0.07, fade_to=1.0):
    rnd = random.Random(seed)
    chain = []
    for i in range(count):
        level = 1 - (1 - fade_to) * i / max(1, count - 1)
        d = length * rnd.uniform(0.85, 1.15)
        chain.append(tone(d, "brownnoise", f"lowpass {cutoff} vol {level:.2f} {fades(d, 0.003, d * 0.8, 'l')}"))
        chain.append(gap(spacing * rnd.uniform(0.9, 1.1)))
    return [chain]


def knocks(count, spacing, pitch, seed):
    rnd = random.Random(seed)
    chain = []
    for _ in range(count):
        chain.append(tone(0.09, f"sine {pitch}-{int(pitch * 0.7)}", fades(0.09, 0.001, 0.08, "l")))
        chain.append(gap(spacing * rnd.uniform(0.9, 1.1)))
    return [chain]


def crackle(seconds, seed, clicks_per_second=18):
    rnd = random.Random(seed)
    clicks, used = [], 0.0
    while used < seconds - 0.05:
        d = rnd.uniform(0.004, 0.015)
        clicks.append(tone(d, "whitenoise", f"highpass {rnd.choice([1500, 2500, 3500])} vol {rnd.uniform(0.3, 1):.2f} {fades(d, 0.0005, d * 0.8, 'l')}"))
        pause = rnd.expovariate(clicks_per_second)
        clicks.append(gap(pause))
        used += d + pause
    base = tone(seconds, "brownnoise", f"lowpass 400 tremolo 0.7 30 vol 0.5 {fades(seconds, 0.2, 0.3, 'h')}")
    return [[base], clicks]


def bed(seconds, colour, low, high, swell, depth, level):
    fx = f"sinc {low}-{high} tremolo {swell} {depth} vol {level} {fades(seconds, 0.4, 0.6, 'h')}"
    return [[tone(seconds, colour, fx)]]


def splash():
    return [[tone(0.7, "whitenoise", f"lowpass 3500 {fades(0.7, 0.005, 0.65, 'l')}")],
            [tone(0.25, "sine 300-120", fades(0.25, 0.002, 0.22, "l")), gap(0.45)]]


def bubbles(seconds, seed):
    rnd = random.Random(seed)
    chain, used = [], 0.0
    while used < seconds:
        d = rnd.uniform(0.03, 0.07)
        f = rnd.randint(500, 1100)
        chain.append(tone(d, f"sine {f}-{int(f * 1.6)}", f"vol 0.6 {fades(d, 0.004, d * 0.5, 'h')}"))
        pause = rnd.uniform(0.03, 0.2)
        chain.append(gap(pause))
        used += d + pause
    return [chain, [tone(seconds, "brownnoise", f"lowpass 700 vol 0.4 {fades(seconds, 0.2, 0.3, 'h')}")]]


def cheer():
    voices = []
    for i, p in enumerate((190, 240, 285, 330)):
        fx = f"bend 0.05,300,0.25 lowpass 1800 tremolo {4 + i} 30 {fades(1.3, 0.08, 0.6, 'h')}"
        voices.append([gap(0.03 * i), tone(1.3, f"sawtooth {p}", fx)])
    voices.append([tone(1.4, "pinknoise", f"sinc 300-2500 vol 0.3 {fades(1.4, 0.1, 0.6, 'h')}")])
    return voices


def gust(seconds, low, high, seed):
    rnd = random.Random(seed)
    rate = rnd.uniform(0.5, 0.9)
    fx = f"sinc {low}-{high} tremolo {rate:.2f} 60 {fades(seconds, seconds * 0.35, seconds * 0.45, 'h')}"
    return [[tone(seconds, "pinknoise", fx)]]


def drum_ritual(beats, spacing, drone, seed):
    rnd = random.Random(seed)
    chain = []
    for i in range(beats):
        accent = 1.0 if i % 4 == 0 else 0.6
        chain.append(tone(0.25, "sine 95-55", f"vol {accent} {fades(0.25, 0.002, 0.23, 'l')}"))
        chain.append(gap(spacing * rnd.uniform(0.97, 1.03) - 0.25))
    total = beats * spacing
    hum = tone(total, f"sawtooth {drone} sawtooth mix {drone * 1.5:.1f}", f"lowpass 500 tremolo 0.3 40 vol 0.35 {fades(total, 0.5, 1.0, 'h')}")
    return [chain, [hum]]


def death():
    fx = f"lowpass 900 tremolo 3 25 reverb 50 {fades(2.2, 0.05, 1.5, 'h')}"
    return [[tone(2.2, "sawtooth 220-100 sawtooth mix 165-75", fx)]]


def cue_hit(pitch):
    return [[tone(0.18, "pinknoise", f"sinc 200-2500 {fades(0.18, 0.002, 0.16, 'l')}")],
            [tone(0.3, f"sawtooth {pitch}-{int(pitch * 0.7)}", f"lowpass 900 {fades(0.3, 0.01, 0.2, 'h')}")]]


# --- Music ---------------------------------------------------------------------------


def intro_music():
    """A slow tune over a drone: A minor pentatonic, plucked, about fifteen seconds."""
    scale = {"A3": 220.0, "C4": 261.6, "D4": 293.7, "E4": 329.6, "G4": 392.0, "A4": 440.0, "C5": 523.3}
    tune = [("E4", 0.6), ("G4", 0.6), ("A4", 1.2), ("G4", 0.6), ("E4", 0.6), ("D4", 1.2),
            ("C4", 0.6), ("D4", 0.6), ("E4", 0.9), ("D4", 0.3), ("C4", 0.6), ("A3", 1.8),
            ("E4", 0.6), ("A4", 0.6), ("C5", 1.2), ("A4", 0.6), ("G4", 0.6), ("E4", 2.4)]
    melody = [tone(d, f"pluck {scale[n]}", f"{fades(d, 0.005, d * 0.6, 'l')}") for n, d in tune]
    total = sum(d for _, d in tune)
    drone = tone(total + 1.0, "sine 110 sine mix 165", f"tremolo 0.25 30 vol 0.35 {fades(total + 1.0, 2.0, 3.0, 'h')}")
    return [melody + [gap(1.0)], [drone]]


# --- The catalogue --------------------------------------------------------------------

# file name -> (layers, loudness in dB below full scale, extra shaping)
SOUNDS = {
    # Fixed sounds of the game.
    "kling.wav": ([[tone(0.9, "sine 1318 sine mix 1976", fades(0.9, 0.002, 0.85, "l"))]], 4, ""),
    "lake.ogg": (bed(6.0, "brownnoise", 60, 900, 0.35, 45, 1) + bubbles(6.0, 11)[:1], 12, ""),
    "bark.wav": (bark(560), 3, ""),
    "wolf.wav": (howl(330, 650, -500, 2.6), 4, ""),
    "wolf2.wav": (howl(370, 500, -650, 2.2), 4, ""),
    "owl.wav": (hoots([(0.35, 0.35), (0.18, 0.1), (0.5, 0.2)], 390), 5, ""),
    "owl2.wav": (hoots([(0.3, 0.5), (0.7, 0.25)], 360), 5, "tremolo 7 25"),
    "swing.wav": ([[tone(0.35, "pinknoise", f"sinc 400-3000 {fades(0.35, 0.15, 0.2, 'p')}")]], 5, ""),
    "fire.wav": (crackle(2.5, 21), 6, ""),
    "snarl.wav": (rumble(0.9, 130, 110, 32, 12, 1500), 3, ""),
    "growl.wav": (rumble(1.2, 90, 80, 24, 10, 900), 3, ""),
    "growl2.wav": (rumble(1.0, 105, 85, 28, 10, 1000), 3, ""),
    "growl3.wav": (rumble(1.4, 80, 95, 20, 8, 800), 3, ""),
    "roar.wav": (rumble(1.6, 170, 110, 14, 18, 1800), 2, "reverb 30"),
    "roar2.wav": (rumble(1.3, 200, 120, 12, 20, 2000), 2, "reverb 30"),
    "dig.ogg": (noise_bursts(4, 0.16, 0.35, 200, 2200, 31, "brownnoise"), 4, ""),
    "burp.wav": (grunt(95, 0.45), 4, "tremolo 18 50"),
    "axework.ogg": (thud(180, 0.25, 1800, 6) + [[gap(0.5)]], 3, "repeat 2"),
    "fall.wav": (thud(70, 0.5, 500), 3, ""),
    "guffaw1.wav": (laugh(210, 5, 41), 4, ""),
    "guffaw2.wav": (laugh(180, 4, 42), 4, ""),
    "bawl.wav": (bawl(), 4, ""),
    "fleshwork.ogg": (noise_bursts(5, 0.12, 0.22, 1500, 6000, 51, "whitenoise"), 8, ""),
    "snuffle.wav": (noise_bursts(7, 0.06, 0.06, 800, 3000, 61), 6, ""),
    "grunt.wav": (grunt(120, 0.25), 4, ""),
    "grunt2.wav": (grunt(105, 0.3), 4, ""),
    "grunt3.wav": (grunt(135, 0.22), 4, ""),
    "whimper.wav": (whimper(), 7, ""),
    "snort.wav": (snort(400, 1600), 4, ""),
    "snort2.wav": (snort(300, 1200), 4, ""),
    "bird_varis.wav": (crow(620, 3), 5, ""),
    "bird_varis2.wav": (crow(560, 2), 5, ""),
    "bird_kapytikka.wav": (chirps([(0.03, 2600, 2300, 0.2)] * 3 + [(0.02, 1200, 1100, 0.05)] * 8), 6, ""),
    "bird_harakka.wav": (chirps([(0.05, 1800, 1500, 0.04)] * 9), 6, "overdrive 6"),
    "bird_harakka2.wav": (chirps([(0.06, 1600, 1350, 0.05)] * 6), 6, "overdrive 6"),
    "bird_keltasirkku.wav": (trill(3200, 3300, 7, 0.05, 0.04, [(0.5, 2600, 2500, 0.1)]), 7, ""),
    "bird_leppalintu.wav": (chirps([(0.2, 2800, 2800, 0.05), (0.08, 3400, 3000, 0.04), (0.08, 3100, 2800, 0.04), (0.15, 2500, 2200, 0.1)]), 7, ""),
    "bird_leppalintu2.wav": (chirps([(0.18, 3000, 3000, 0.06), (0.1, 3600, 3100, 0.05), (0.15, 2400, 2100, 0.1)]), 7, ""),
    "bird_peippo.wav": (trill(4200, 3000, 9, 0.04, 0.03, [(0.08, 3400, 4200, 0.02), (0.12, 4000, 2600, 0.1)]), 7, ""),
    "bird_peippo2.wav": (trill(3900, 3100, 7, 0.045, 0.035, [(0.15, 3800, 2400, 0.1)]), 7, ""),
    "bird_satakieli2.wav": (chirps([(0.3, 1700, 1750, 0.05)] + [(0.025, 2400, 2900, 0.02)] * 10 + [(0.4, 2000, 1900, 0.1)]), 7, ""),
    "splash.wav": (splash(), 3, ""),
    "watersound.wav": (bubbles(2.0, 71), 5, ""),
    "harr.wav": (cheer(), 3, ""),
    "faderun.wav": (steps(10, 0.16, 700, 81, fade_to=0.1), 3, ""),
    "walk.wav": (steps(2, 0.28, 500, 91), 6, ""),
    "walkinside.wav": (knocks(2, 0.28, 240, 92), 6, ""),
    "run.wav": (steps(3, 0.13, 650, 93, length=0.06), 5, ""),
    "crawl.wav": ([[tone(0.7, "pinknoise", f"sinc 1500-6000 tremolo 6 90 {fades(0.7, 0.1, 0.3, 'h')}")]], 9, ""),
    "thump.wav": (thud(110, 0.3, 800), 3, ""),
    "crack.wav": ([[tone(0.06, "whitenoise", f"highpass 1200 {fades(0.06, 0.0005, 0.055, 'l')}")], [tone(0.12, "sine 900-400", fades(0.12, 0.001, 0.1, "l"))]], 2, ""),
    "breeze.ogg": (gust(6.0, 150, 1500, 101), 10, ""),
    "rain.ogg": (bed(6.0, "whitenoise", 800, 7000, 0.2, 10, 1) + [noise_bursts(40, 0.01, 0.14, 3000, 8000, 102, "whitenoise", 0.9)[0]], 10, ""),
    "ambience.ogg": (bed(6.0, "brownnoise", 80, 700, 0.15, 30, 1) + [[gap(3.2)] + chirps([(0.08, 3400, 3000, 0.05), (0.12, 3000, 2800, 2.5)])[0]], 14, ""),
    "windfly.ogg": (gust(2.5, 300, 2500, 111), 8, ""),
    "windfly2.ogg": (gust(3.0, 200, 1800, 112), 8, ""),
    "death.wav": (death(), 4, ""),
    "ritual.ogg": (drum_ritual(8, 0.45, 73.4, 121), 4, ""),
    "ritual2.ogg": (drum_ritual(10, 0.36, 82.4, 122), 4, ""),
    "ritual3.ogg": (drum_ritual(6, 0.6, 65.4, 123), 4, "reverb 40"),
    # Sounds the message cues name, found under their own file names.
    "meow.wav": ([[tone(0.5, "sawtooth 700", f"bend 0.05,500,0.2 0.25,-700,0.45 bandpass 1200 1q {fades(0.5, 0.03, 0.25, 'h')}")]], 5, ""),
    "bird1.wav": (chirps([(0.07, 3000, 3600, 0.05), (0.07, 3200, 3800, 0.05), (0.2, 3500, 2900, 0.1)]), 7, ""),
    "sheep.wav": ([[tone(0.7, "sawtooth 330", f"tremolo 11 60 bandpass 900 1q {fades(0.7, 0.04, 0.3, 'h')}")]], 5, ""),
    "drop.wav": (thud(160, 0.2, 1200), 4, ""),
    "block.wav": ([[tone(0.5, "sine 1180 sine mix 1555", fades(0.5, 0.001, 0.48, "l"))], [tone(0.05, "whitenoise", f"highpass 2000 {fades(0.05, 0.0005, 0.045, 'l')}"), gap(0.45)]], 4, ""),
    "swear.wav": (laugh(150, 3, 131), 4, "overdrive 10"),
    "meanlaug.wav": (laugh(140, 6, 132), 4, ""),
    "spoil.wav": ([[tone(0.6, "sawtooth 200-120", f"lowpass 600 tremolo 8 60 {fades(0.6, 0.02, 0.3, 'h')}")]], 6, ""),
    "yelp.wav": ([[tone(0.18, "sawtooth 900-1400", f"bandpass 1300 1q {fades(0.18, 0.005, 0.1, 'h')}")]], 4, ""),
    "squeak.wav": (chirps([(0.06, 3800, 4400, 0.05), (0.05, 4000, 4500, 0.05)]), 7, ""),
    "hitplr4.wav": (cue_hit(260), 3, ""),
    "hitplr5.wav": (cue_hit(200), 3, ""),
    "hitcr.wav": (cue_hit(150), 3, ""),
    "smash.wav": ([[tone(0.35, "whitenoise", f"lowpass 5000 {fades(0.35, 0.001, 0.33, 'l')}")], [tone(0.3, "sine 120-60", fades(0.3, 0.001, 0.28, "l"))]], 2, ""),
    # Combat: a blow that goes by, and how a landed blow sounds to the one it hits.
    "miss.wav": ([[tone(0.3, "pinknoise", f"bandpass 900 0.7q bend 0,600,0.25 {fades(0.3, 0.08, 0.2, 'h')}")]], 6, ""),
    "hit_minor.wav": (cue_hit(320), 4, ""),
    "hit_serious.wav": (cue_hit(220), 3, ""),
    "hit_grievous.wav": (cue_hit(140), 2, "overdrive 8"),
    # A missile leaving the hand, and an arrow leaving the bow (string, then the whir).
    "throw.wav": ([[tone(0.35, "pinknoise", f"bandpass 700 0.8q bend 0,500,0.3 {fades(0.35, 0.05, 0.25, 'h')}")]], 6, ""),
    "arrow.wav": ([[tone(0.25, "sine 160-110", fades(0.25, 0.001, 0.22, "l"))], [tone(0.4, "whitenoise", f"bandpass 2400 1q bend 0,-900,0.35 {fades(0.4, 0.02, 0.3, 'h')}")]], 5, ""),
    "hit_npc.wav": ([[tone(0.2, "brownnoise", f"lowpass 900 {fades(0.2, 0.001, 0.18, 'l')}")], [tone(0.18, "sine 180-90", fades(0.18, 0.001, 0.16, "l"))]], 3, ""),
    # Task loops found under their own file names: chewing while a meal lasts.
    "eat.ogg": (noise_bursts(6, 0.09, 0.32, 250, 2400, 141, "brownnoise"), 6, ""),
    # The intro music.
    "intro.ogg": (intro_music(), 3, "lowpass 2500 reverb 35"),
}


def run(command):
    subprocess.run(command, shell=True, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=60)


def render(name, work, out_dir):
    layers, quiet, shaping = SOUNDS[name]
    stem = os.path.join(work, name.replace(".", "_"))
    layer_files = []
    for i, chains in enumerate(layers):
        path = f"{stem}_{i}.wav"
        run(f"sox -n -r {RATE} -c 1 -b 16 {path} " + " : ".join(c for c in chains if c))
        layer_files.append(path)
    mix = ("-m " if len(layer_files) > 1 else "") + " ".join(layer_files)
    wav = os.path.join(out_dir, name) if name.endswith(".wav") else f"{stem}.wav"
    run(f"sox {mix} -r {RATE} -c 1 -b 16 {wav} {shaping} gain -n -{quiet}")
    if name.endswith(".ogg"):
        run(f"oggenc -Q -q 2 -o {os.path.join(out_dir, name)} {wav}")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: gen_sounds.py GAME_DIR")
    out_dir = os.path.join(sys.argv[1], "audio")
    os.makedirs(out_dir, exist_ok=True)
    work = tempfile.mkdtemp(prefix="tarnveld-sounds-")
    try:
        with ThreadPoolExecutor(max_workers=4) as pool:
            for job in [pool.submit(render, name, work, out_dir) for name in SOUNDS]:
                job.result()
    except (subprocess.CalledProcessError, subprocess.TimeoutExpired) as error:
        sys.exit(f"gen_sounds: {error.cmd}\n{(error.stderr or b'').decode(errors='replace')}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
