"""The game's 82 sound effects, synthesised: clicks and chimes for the
interface, pours, sizzles, fizz, hums and dings for the kitchen machines, a
till and coins for money, little "mm!" / "hmph" syllables for customers,
fanfares for the end of a level.

Each sound is a recipe of the synthesis kit; every file is 16-bit PCM mono
WAV at 44100 Hz. They are levelled by how loud they are heard, not by their
peaks (sound_loudness: K-weighted momentary loudness over the sound's active
part): every cue 4 LU over the louder passages of the music, loops and
machine hums 1-3 LU over it, so that each is heard over the songs at the
game's volumes; peaks kept under -1 dBFS by a smooth limiter; with fades of
a few milliseconds at both ends. Loops are built seamless (whole
cycles, or a crossfade of their end into their start).

    /usr/bin/python3 tools/content/sounds.py OUT_DIR [--report | SHEET.png]

writes sounds/<name>.wav under OUT_DIR and checks every file it wrote.
"""
import pathlib
import sys
import zlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import numpy as np  # noqa: E402

import sound_voices as voice  # noqa: E402
from sound_loudness import MUSIC_LUFS, effect_loudness, true_peak_db  # noqa: E402
from sound_kit import (PEAK_CEILING_DB, RATE, adsr, bandpass, bell, click, command_line, contour, decay, finish, glide,  # noqa: E402
                       highpass, lowpass, moving, noise, place, pluck, read_wav, samples, saw, silence,
                       sine, spectrogram_sheet, square, sweep_band, thump, triangle, write_wav)

# Heard loudness in LUFS (sound_loudness.effect_loudness): every cue a few
# LU over the louder passages of the music, so that it is heard over any
# song at the same volume; loops and machine hums just over the music.
CUE_LUFS = MUSIC_LUFS + 4.0
QUIET_LUFS = MUSIC_LUFS + 1.0
TRUE_PEAK_CEILING_DB = -0.3  # between the samples too, after the limiter

RECIPES = {}


def sound(name, loop=False, level=CUE_LUFS, fade_ms=5.0):
    def register(fn):
        RECIPES[name] = (fn, loop, level, fade_ms)
        return fn

    return register


def note(name):
    """Frequency of a note name such as 'C6' or 'F#4' (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


def loop_from(x, loop_seconds, xfade_seconds=0.08):
    """A seamless loop of the given length from a longer take: its tail
    (past the loop length) is crossfaded into its head with equal power."""
    n, f = samples(loop_seconds), samples(xfade_seconds)
    assert len(x) >= n + f
    out = x[:n].copy()
    u = np.linspace(0.0, 1.0, f, endpoint=False)
    out[:f] = x[:f] * np.sin(u * np.pi / 2) + x[n:n + f] * np.cos(u * np.pi / 2)
    return out


def sparkle(rng, seconds, count, low=2500, high=6000, gain=0.3):
    out = silence(seconds)
    for _ in range(count):
        f = rng.uniform(low, high)
        at = rng.uniform(0, seconds * 0.8)
        blip = sine(f, samples(0.06)) * decay(samples(0.06), 0.015, 0.001)
        place(out, blip, at, gain * rng.uniform(0.5, 1.0))
    return out


def random_clicks(rng, seconds, rate_points, centre, q, gain_range=(0.3, 1.0)):
    """Clicks at a density (per second) following the points, band-passed."""
    n = samples(seconds)
    out = np.zeros(n)
    density = contour(rate_points, n)
    hits = rng.random(n) < density / RATE
    idx = np.nonzero(hits)[0]
    amps = rng.uniform(*gain_range, len(idx))
    out[idx] = amps * rng.choice([-1.0, 1.0], len(idx))
    return bandpass(out, centre, q)


# ---------------------------------------------------------------------------
# Interface


@sound("BUTTON_CLICK")
def button_click(rng):
    n = samples(0.06)
    out = np.zeros(n)
    place(out, click(rng, 0.002, 3000, 2.5), 0, 1.2)
    place(out, sine(1200, samples(0.055)) * decay(samples(0.055), 0.012, 0.001), 0.001, 0.6)
    return out


@sound("RIGHTCLICK_COMPLETE")
def rightclick_complete(rng):
    n = samples(0.25)
    t = np.arange(n) / RATE
    f = contour([(0, 600), (0.8, 1800), (1, 1850)], n) * (1 + 0.015 * np.sin(2 * np.pi * 28 * t))
    tone = sine(f, n) + 0.25 * sine(2 * f, n)
    return tone * adsr(n, 0.03, 0.1, 0.7, 0.08)


@sound("ZEPTU_BOING")
def zeptu_boing(rng):
    n = samples(0.7)
    t = np.arange(n) / RATE
    depth = 0.4 * np.exp(-t / 0.25)
    f = 180 * (1 + depth * np.sin(2 * np.pi * 12 * t)) * (1 + 0.25 * np.exp(-t / 0.03))
    tone = triangle(f, n) + 0.4 * sine(2 * f, n)
    return tone * decay(n, 0.25, 0.002)


@sound("RECYCLE_SLURP")
def recycle_slurp(rng):
    n = samples(0.5)
    slurp = sweep_band(noise(n, rng), [(0, 400), (1, 2500)], q=3.0)
    gurgle = 0.75 + 0.25 * np.sin(2 * np.pi * 16 * np.arange(n) / RATE)
    return slurp * gurgle * contour([(0, 0.1), (0.85, 1.0), (0.92, 0.0), (1, 0.0)], n)


@sound("PICKUP")
def pickup(rng):
    n = samples(0.09)
    return sine(1000, n) * adsr(n, 0.005, 0.0, 1.0, 0.0) * decay(n, 0.03, 0.0)


@sound("POP")
def pop(rng):
    n = samples(0.1)
    f = contour([(0, 900), (0.6, 400), (1, 380)], n)
    return sine(f, n) * decay(n, 0.025, 0.002)


@sound("ERROR")
def error(rng):
    n = samples(0.2)
    tone = square(110, n) + square(117, n)
    return lowpass(tone, 1800) * adsr(n, 0.005, 0.02, 0.85, 0.03)


@sound("SLOTBEEP")
def slotbeep(rng):
    n = samples(0.1)
    return lowpass(square(880, n), 4000) * adsr(n, 0.003, 0.01, 0.8, 0.03)


@sound("SLOTSTART")
def slotstart(rng):
    n = samples(0.6)
    out = np.zeros(n)
    place(out, thump(140, 60, 0.12), 0, 1.0)
    place(out, lowpass(noise(samples(0.03), rng), 1500) * decay(samples(0.03), 0.01), 0, 0.8)
    # The reels: ticks speeding up to a steady whirr.
    t, gap = 0.08, 0.06
    while t < 0.58:
        place(out, click(rng, 0.003, 2800, 4), t, 0.5)
        t += gap
        gap = max(0.028, gap * 0.85)
    return out * adsr(n, 0.001, 0.0, 1.0, 0.08)


@sound("TRANSITION_START")
def transition_start(rng):
    n = samples(0.5)
    swish = sweep_band(noise(n, rng), [(0, 300), (1, 3000)], q=2.0)
    return swish * contour([(0, 0), (0.55, 1), (1, 0)], n)


@sound("CONE_DROP")
def cone_drop(rng):
    n = samples(0.3)
    f = glide(1500, 600, n)
    return (sine(f, n) + 0.1 * sine(2 * f, n)) * adsr(n, 0.02, 0.05, 0.85, 0.05)


@sound("CONE_LAND")
def cone_land(rng):
    n = samples(0.3)
    out = np.zeros(n)
    hit = thump(160, 90, 0.12) + 0.3 * lowpass(noise(samples(0.12), rng), 500) * decay(samples(0.12), 0.02)
    place(out, hit, 0, 1.0)
    place(out, thump(150, 100, 0.1), 0.08, 0.45)
    return out


# ---------------------------------------------------------------------------
# Neon flicker


def neon_buzz(rng, seconds, freq, gate_ms, sizzle=0.0, snap=False, swell=False, zap=False):
    n = samples(seconds)
    tone = 0.7 * square(freq, n) + 0.3 * saw(2 * freq, n)
    tone = lowpass(tone, 2500)
    if sizzle:
        tone += sizzle * highpass(noise(n, rng), 2000)
    gate = np.zeros(n)
    edges = []
    i, on = 0, True
    while i < n:
        length = samples(rng.uniform(*gate_ms) / 1000.0)
        if on:
            gate[i:i + length] = 1.0
        edges.append(i)
        i += length
        on = not on
    gate = lowpass(gate, 400)  # soft gate edges
    out = tone * gate
    for e in edges:
        place(out, click(rng, 0.002, 4000, 2), e / RATE, 0.4)
    if swell:
        out *= contour([(0, 0.3), (1, 1.0)], n)
    if snap:
        place(out, click(rng, 0.003, 3000, 1.5), seconds - 0.04, 1.0)
    if zap:
        place(out, noise(samples(0.04), rng) * decay(samples(0.04), 0.01), seconds - 0.08, 0.8)
        place(out, sine(3000, samples(0.08)) * decay(samples(0.08), 0.02), seconds - 0.08, 0.6)
    return out


@sound("ZAPPY1")
def zappy1(rng):
    return neon_buzz(rng, 0.4, 120, (20, 60))


@sound("ZAPPY2")
def zappy2(rng):
    return neon_buzz(rng, 0.35, 110, (15, 40))


@sound("ZAPPY3")
def zappy3(rng):
    return neon_buzz(rng, 0.45, 130, (20, 60), sizzle=0.25)


@sound("ZAPPY4")
def zappy4(rng):
    return neon_buzz(rng, 0.3, 140, (70, 110), snap=True)


@sound("ZAPPY5")
def zappy5(rng):
    return neon_buzz(rng, 0.5, 120, (25, 50), swell=True, zap=True)


# ---------------------------------------------------------------------------
# Drinks and fills


def fill_envelope(n):
    return adsr(n, 0.06, 0.1, 0.9, 0.25)


@sound("SODA_FILL", level=QUIET_LUFS + 2)
def soda_fill(rng):
    n = samples(3.0)
    stream = lowpass(noise(n, rng), 3000) * (0.8 + 0.2 * lowpass(noise(n, rng), 6) * 4)
    fizz = random_clicks(rng, 3.0, [(0, 60), (1, 400)], 5000, 1.5, (0.2, 1.0))
    bubbles = silence(3.0)
    for _ in range(60):
        at = rng.uniform(0.1, 2.8) ** 0.8
        f = rng.uniform(900, 2200)
        m = samples(0.03)
        place(bubbles, sine(glide(f, f * 1.6, m), m) * decay(m, 0.008), at, 0.25)
    return (0.5 * stream + 1.2 * fizz + bubbles) * fill_envelope(n)


@sound("SODA_FILL_DONE")
def soda_fill_done(rng):
    n = samples(0.3)
    out = np.zeros(n)
    place(out, lowpass(noise(samples(0.06), rng), 4000) * decay(samples(0.06), 0.012), 0, 0.8)
    place(out, sine(900, samples(0.04)) * decay(samples(0.04), 0.012), 0.06, 1.0)
    place(out, random_clicks(rng, 0.2, 80, 5000, 1.5), 0.08, 0.5)
    return out


@sound("DRINK_FILL", level=QUIET_LUFS + 2)
def drink_fill(rng):
    n = samples(3.0)
    t = np.arange(n) / RATE
    base = lowpass(noise(n, rng), 1500)
    gurgle = 0.65 + 0.35 * np.sin(2 * np.pi * 4 * t + 0.3 * np.sin(2 * np.pi * 0.7 * t))
    body = moving(noise(n, rng), lambda f, u: 1.0 / np.sqrt(1 + ((f - 650 - 200 * np.sin(2 * np.pi * 12 * u)) / 120) ** 2))
    return (base * gurgle + 0.8 * body * gurgle) * fill_envelope(n)


@sound("DRINK_FILL_DONE")
def drink_fill_done(rng):
    n = samples(0.3)
    out = np.zeros(n)
    m = samples(0.06)
    plip = sine(glide(1400, 700, m), m) * decay(m, 0.02, 0.002)
    place(out, plip, 0.0, 1.0)
    place(out, plip, 0.13, 0.8)
    return out


@sound("SIDE_FILL", loop=True, level=QUIET_LUFS)
def side_fill(rng):
    take = 2.0 + 0.08
    n = samples(take)
    # Fries settling: a soft band of sizzle (no bare white noise) under the pops.
    hiss = lowpass(highpass(noise(n, rng), 1800), 5000) * (0.8 + 0.2 * lowpass(noise(n, rng), 10) * 4)
    pops = random_clicks(rng, take, 35, 2500, 1.0, (0.3, 1.4))
    return loop_from(0.6 * hiss + 0.9 * pops, 2.0)


@sound("SIDE_FILL_DONE")
def side_fill_done(rng):
    n = samples(0.4)
    out = np.zeros(n)
    for i, at in enumerate((0.0, 0.09, 0.18)):
        m = samples(0.12)
        burst = np.zeros(m)
        burst[:samples(0.008)] = noise(samples(0.008), rng)
        tick = bandpass(burst, 4000, 12) + 0.5 * bandpass(burst, 6300, 12)
        place(out, tick * decay(m, 0.03, 0.0), at, 1.0 - 0.15 * i)
    return out


@sound("ICECREAM_FILL", level=QUIET_LUFS + 2)
def icecream_fill(rng):
    n = samples(3.0)
    hum = lowpass(saw(90, n), 400)
    squish = moving(noise(n, rng), lambda f, u: 1.0 / np.sqrt(1 + ((f - 500 - 250 * np.sin(2 * np.pi * 4 * u)) / 150) ** 2))
    return (hum + 0.9 * squish) * fill_envelope(n)


@sound("ICECREAM_FILL_DONE")
def icecream_fill_done(rng):
    n = samples(0.3)
    out = np.zeros(n)
    place(out, click(rng, 0.003, 2200, 3), 0, 0.9)
    m = samples(0.08)
    place(out, sine(glide(300, 200, m), m) * adsr(m, 0.005, 0.02, 0.8, 0.04), 0.05, 1.0)
    return out


@sound("MILKSHAKE", level=QUIET_LUFS + 2)
def milkshake(rng):
    n = samples(3.0)
    f = contour([(0, 100), (0.1, 150), (1, 152)], n)
    whirr = saw(f, n) + 0.5 * square(f * 2, n)
    wobble = moving(whirr, lambda fr, u: 0.2 + 1.0 / np.sqrt(1 + ((fr - 900 - 350 * np.sin(2 * np.pi * 18 * u)) / 300) ** 2))
    grit = 0.3 * bandpass(noise(n, rng), 2500, 1.5)
    return (wobble + grit) * fill_envelope(n)


@sound("MILKSHAKE_DONE")
def milkshake_done(rng):
    n = samples(0.5)
    f = glide(150, 60, n)
    whirr = lowpass(saw(f, n) + 0.5 * square(2 * f, n), 1500)
    return whirr * decay(n, 0.2, 0.005)


@sound("FUDGE_FILL", level=QUIET_LUFS + 2)
def fudge_fill(rng):
    n = samples(2.5)
    t = np.arange(n) / RATE
    blobs = np.clip(0.55 + 0.45 * np.sin(2 * np.pi * 3 * t + np.sin(2 * np.pi * 0.9 * t)), 0, 1) ** 2
    thick = lowpass(noise(n, rng), 800) * blobs
    out = thick
    for at in np.arange(0.15, 2.3, 1 / 3.0):
        m = samples(0.1)
        place(out, sine(glide(180, 120, m), m) * decay(m, 0.03), at + rng.uniform(0, 0.05), 0.4)
    return out * fill_envelope(n)


@sound("FUDGE_FILL_DONE")
def fudge_fill_done(rng):
    n = samples(0.25)
    m = samples(0.12)
    blop = sine(glide(250, 150, m), m) + 0.3 * sine(glide(500, 300, m), m)
    out = np.zeros(n)
    place(out, blop * adsr(m, 0.01, 0.03, 0.8, 0.05), 0, 1.0)
    return out


@sound("CONDIMENT_FILL", level=QUIET_LUFS + 3)
def condiment_fill(rng):
    n = samples(1.5)
    puffs = np.zeros(n)
    t = 0.0
    while t < 1.4:
        m = samples(rng.uniform(0.06, 0.12))
        place(puffs, noise(m, rng) * adsr(m, 0.01, 0.02, 0.7, 0.03), t, rng.uniform(0.6, 1.0))
        t += rng.uniform(0.08, 0.14)
    squelch = sweep_band(puffs, [(0, 300), (1, 900)], q=4.0)
    return squelch * fill_envelope(n)


@sound("CONDIMENT_FILL_DONE")
def condiment_fill_done(rng):
    n = samples(0.2)
    out = np.zeros(n)
    place(out, lowpass(noise(samples(0.05), rng), 2500) * decay(samples(0.05), 0.012), 0, 0.8)
    m = samples(0.06)
    place(out, sine(glide(220, 180, m), m) * decay(m, 0.02), 0, 1.0)
    return out


@sound("WHIPCREAM_FILL", level=QUIET_LUFS + 2)
def whipcream_fill(rng):
    n = samples(2.0)
    # The can's spray: a band of air around 5 kHz, not bare white noise.
    hiss = lowpass(highpass(noise(n, rng), 3000), 7000, 4) + 0.5 * bandpass(noise(n, rng), 4500, 2.5)
    sputter = np.ones(n)
    for i, at in enumerate(np.arange(0.0, 0.35, 0.05)):
        a, b = samples(at + 0.025), samples(at + 0.05)
        sputter[a:b] = 0.15
    sputter = lowpass(sputter, 150)
    return hiss * sputter * adsr(n, 0.01, 0.05, 0.9, 0.2)


@sound("WHIPCREAM_END")
def whipcream_end(rng):
    n = samples(0.25)
    return lowpass(highpass(noise(n, rng), 2500), 7000, 4) * adsr(n, 0.005, 0.0, 1.0, 0.0) * decay(n, 0.07)


# ---------------------------------------------------------------------------
# Breakfast and stove


@sound("TOASTER_DROP")
def toaster_drop(rng):
    n = samples(0.25)
    out = np.zeros(n)
    place(out, thump(150, 90, 0.12), 0, 1.0)
    place(out, lowpass(noise(samples(0.03), rng), 3000) * decay(samples(0.03), 0.008), 0, 0.7)
    m = samples(0.2)
    burst = np.zeros(m)
    burst[:samples(0.004)] = noise(samples(0.004), rng)
    rattle = bandpass(burst, 3100, 30) + bandpass(burst, 4700, 30)
    place(out, rattle * decay(m, 0.05, 0.0), 0.02, 1.5)
    return out


@sound("TOASTER_TICK", loop=True, level=QUIET_LUFS)
def toaster_tick(rng):
    n = RATE  # one second: four evenly spaced ticks of the clockwork
    out = np.zeros(n)
    for i in range(4):
        f = 3000 if i % 2 == 0 else 2500
        m = samples(0.05)
        ring = sine(f * 1.17, m) * decay(m, 0.012, 0.0005)
        place(out, click(rng, 0.004, f, 4), i * 0.25 + 0.01, 1.0)
        place(out, ring, i * 0.25 + 0.01, 0.35)
    return out


@sound("TOASTER_DONE")
def toaster_done(rng):
    n = samples(0.5)
    out = np.zeros(n)
    place(out, bell(2000, 0.45), 0, 0.8)
    m = samples(0.12)
    t = np.arange(m) / RATE
    spring = sine(glide(350, 900, m) * (1 + 0.1 * np.sin(2 * np.pi * 30 * t)), m) * adsr(m, 0.005, 0.03, 0.7, 0.05)
    place(out, spring, 0.22, 0.7)
    return out


@sound("OATMEAL_LOOP", loop=True, level=QUIET_LUFS)
def oatmeal_loop(rng):
    take = 1.5 + 0.08
    n = samples(take)
    blobs = np.zeros(n)
    t = 0.0
    while t < take:
        m = samples(rng.uniform(0.08, 0.16))
        place(blobs, np.hanning(m), t, rng.uniform(0.5, 1.0))
        t += rng.uniform(0.14, 0.26)
    glop = lowpass(noise(n, rng), 600) * (0.25 + blobs)
    return loop_from(glop, 1.5)


@sound("OATMEAL_DONE")
def oatmeal_done(rng):
    n = samples(0.3)
    tap = np.zeros(n)
    for ratio, amp, life in ((1.0, 1.0, 0.09), (2.32, 0.5, 0.05), (4.1, 0.25, 0.03)):
        tap += amp * sine(2500 * ratio, n) * decay(n, life, 0.0005)
    place(tap, click(rng, 0.002, 5000, 2), 0, 0.5)
    return tap


@sound("CEREAL_LOOP", loop=True, level=QUIET_LUFS)
def cereal_loop(rng):
    take = 1.5 + 0.08
    rattle = random_clicks(rng, take, 450, 4300, 1.4, (0.2, 1.0))
    return loop_from(rattle, 1.5)


@sound("CEREAL_DONE")
def cereal_done(rng):
    out = random_clicks(rng, 0.3, [(0, 500), (0.3, 100), (0.4, 0), (1, 0)], 4300, 1.4)
    place(out, oatmeal_done(rng), 0.1, 0.6)
    return out


@sound("CEREAL_MILK_DONE")
def cereal_milk_done(rng):
    n = samples(0.35)
    out = np.zeros(n)
    place(out, lowpass(noise(samples(0.15), rng), 2000) * decay(samples(0.15), 0.04), 0, 1.0)
    for at in (0.08, 0.14, 0.2):
        m = samples(0.04)
        f = rng.uniform(800, 1400)
        place(out, sine(glide(f, f * 1.7, m), m) * decay(m, 0.01), at, 0.35)
    return out


@sound("BOILINGPOT", level=QUIET_LUFS + 2)
def boilingpot(rng):
    n = samples(4.0)
    rumble = lowpass(noise(n, rng), 200) * 1.5
    out = rumble
    for _ in range(90):
        at = rng.uniform(0.05, 3.8)
        f = rng.uniform(150, 400)
        m = samples(rng.uniform(0.04, 0.09))
        bub = sine(glide(f, f * 1.8, m), m) * np.hanning(m)
        place(out, bub, at, rng.uniform(0.2, 0.6))
    return out * fill_envelope(n)


def metal_ticks(rng, times, centre=3300, life=0.04):
    n = samples(times[-1] + 0.2)
    out = np.zeros(n)
    for i, at in enumerate(times):
        m = samples(0.15)
        burst = np.zeros(m)
        burst[:samples(0.003)] = noise(samples(0.003), rng)
        tick = bandpass(burst, centre * rng.uniform(0.97, 1.03), 20) + 0.6 * bandpass(burst, centre * 1.52, 20)
        place(out, tick * decay(m, life, 0.0), at, 1.0 - 0.1 * i)
    return out


@sound("BOILINGPOT_END")
def boilingpot_end(rng):
    times = [0.0, 0.07, 0.15]
    out = metal_ticks(rng, times, centre=2400, life=0.1)
    m = samples(0.12)
    for i, at in enumerate(times):  # the lid rings a little after each tick
        ring = sine(2400 * rng.uniform(0.98, 1.02), m) + 0.4 * sine(3650, m)
        place(out, ring * decay(m, 0.04, 0.001), at, 0.35 - 0.05 * i)
    return out[: samples(0.4)]


@sound("OVEN_CLOSE")
def oven_close(rng):
    n = samples(0.3)
    out = np.zeros(n)
    place(out, thump(90, 50, 0.2), 0, 1.0)
    place(out, lowpass(noise(samples(0.04), rng), 800) * decay(samples(0.04), 0.01), 0, 0.8)
    m = samples(0.25)
    burst = np.zeros(m)
    burst[:samples(0.005)] = noise(samples(0.005), rng)
    ring = bandpass(burst, 700, 18) + bandpass(burst, 1300, 18) + 0.5 * bandpass(burst, 2300, 18)
    place(out, ring * decay(m, 0.06, 0.0), 0.005, 1.2)
    return out


@sound("OVEN_OPEN")
def oven_open(rng):
    n = samples(0.4)
    out = np.zeros(n)
    place(out, bell(2000, 0.38), 0, 0.7)
    m = samples(0.22)
    t = np.arange(m) / RATE
    grain = noise(m, rng) * (0.5 + 0.5 * np.sign(np.sin(2 * np.pi * 35 * t)))
    creak = sweep_band(grain, [(0, 600), (1, 1100)], q=6.0) * adsr(m, 0.03, 0.05, 0.8, 0.06)
    place(out, creak, 0.12, 1.0)
    return out


@sound("SOUP", loop=True, level=QUIET_LUFS)
def soup(rng):
    take = 1.5 + 0.1
    n = samples(take)
    t = np.arange(n) / RATE
    wave_env = 0.55 + 0.45 * np.sin(2 * np.pi * 2 * t)
    slosh = moving(noise(n, rng), lambda f, u: 1.0 / np.sqrt(1 + (f / (500 + 300 * np.sin(2 * np.pi * 3.2 * u))) ** 4))
    return loop_from(slosh * wave_env, 1.5, 0.1)


# ---------------------------------------------------------------------------
# Customers


@sound("ITEM_DELIVERED")
def item_delivered(rng):
    n = samples(0.2)
    m = samples(0.12)
    f = glide(500, 800, m)
    out = np.zeros(n)
    place(out, (sine(f, m) + 0.2 * sine(2 * f, m)) * adsr(m, 0.008, 0.04, 0.7, 0.05), 0, 1.0)
    place(out, sine(800, samples(0.08)) * decay(samples(0.08), 0.025), 0.11, 0.35)
    return out


@sound("CUSTOMER_FINISHED_MID")
def customer_finished_mid(rng):
    n = samples(0.7)
    out = np.zeros(n)
    place(out, bell(note("E6"), 0.55), 0, 0.8)
    place(out, bell(note("A6"), 0.55), 0.15, 0.8)
    return out


@sound("CUSTOMER_FINISHED_LOW")
def customer_finished_low(rng):
    n = samples(0.6)
    out = np.zeros(n)
    place(out, bell(note("A5"), 0.58, bright=0.5), 0, 0.8)
    place(out, thump(120, 60, 0.15), 0, 0.6)
    return out


@sound("CUSTOMER_FINISHED_HIGH")
def customer_finished_high(rng):
    n = samples(0.9)
    out = np.zeros(n)
    for i, name in enumerate(("C6", "E6", "G6", "C7")):
        place(out, bell(note(name), 0.7 - 0.1 * i), i * 0.08, 0.7)
    till = metal_ticks(rng, [0.0, 0.05], centre=4200, life=0.08)
    place(out, till, 0.32, 0.5)
    place(out, voice.mm(rng), 0.36, 0.7)
    return out


@sound("NEW_CUSTOMER")
def new_customer(rng):
    n = samples(0.5)
    out = np.zeros(n)
    place(out, bell(1300, 0.45, bright=0.6), 0, 0.8)
    place(out, bell(1000, 0.4, bright=0.6), 0.12, 0.8)
    return out


@sound("EAT_COOKIE")
def eat_cookie(rng):
    n = samples(0.35)
    out = np.zeros(n)
    for at in (0.0, 0.07, 0.14):
        crunch = random_clicks(rng, 0.06, 1500, 3500, 1.0, (0.3, 1.0)) * adsr(samples(0.06), 0.003, 0.01, 0.8, 0.02)
        place(out, crunch, at + rng.uniform(0, 0.01), rng.uniform(0.8, 1.0))
    return out


@sound("CUSTOMER_ANGRY")
def customer_angry(rng):
    return voice.hmph(rng, 0.5, 140, 100)


@sound("CUSTOMER_LOST")
def customer_lost(rng):
    n = samples(0.9)
    out = np.zeros(n)
    for at, start, end, length in ((0.0, note("D4"), note("C#4"), 0.32), (0.34, note("C#4"), note("B3"), 0.54)):
        m = samples(length)
        t = np.arange(m) / RATE
        f = glide(start, end, m) * (1 + 0.01 * np.sin(2 * np.pi * 6 * t))
        tone = saw(f, m)
        wah = moving(tone, lambda fr, u: 0.1 + 1.0 / np.sqrt(1 + ((fr - (400 + 1100 * np.sin(np.pi * min(u * 1.6, 1.0)))) / 250) ** 2))
        place(out, wah * adsr(m, 0.02, 0.05, 0.85, 0.08), at, 1.0)
    return out


@sound("DOG_MAD")
def dog_mad(rng):
    n = samples(0.4)
    out = np.zeros(n)
    place(out, voice.bark(rng, 0.13, 520), 0.0, 1.0)
    place(out, voice.bark(rng, 0.12, 560), 0.2, 0.9)
    return out


@sound("ANNOYING_MAD")
def annoying_mad(rng):
    return voice.groan(rng, 1.0, [(0, 120), (0.3, 135), (1, 105)],
                       [(0.0, voice.UH), (0.45, voice.AH), (1.0, voice.OO)])


@sound("OLDCHAP_MENU")
def oldchap_menu(rng):
    n = samples(0.5)
    out = np.zeros(n)
    place(out, voice.hum_note(rng, 0.2, 200, fall=0.05), 0.0, 1.0)
    place(out, voice.hum_note(rng, 0.24, 185, fall=0.12), 0.24, 0.9)
    return out


@sound("OLDCHAP_MENU2")
def oldchap_menu2(rng):
    n = samples(0.5)
    swish = sweep_band(noise(n, rng), [(0, 1500), (0.5, 3500), (1, 2000)], q=1.5)
    swish *= contour([(0, 0), (0.35, 1), (0.7, 0.4), (1, 0)], n)
    m = samples(0.06)
    t = np.arange(m) / RATE
    flap = lowpass(noise(m, rng), 2500) * (0.5 + 0.5 * np.sin(2 * np.pi * 60 * t)) * decay(m, 0.02)
    place(swish, flap, 0.33, 1.5)
    return swish


@sound("SHIRT_ON")
def shirt_on(rng):
    n = samples(0.4)
    cloth = sweep_band(noise(n, rng), [(0, 300), (0.7, 1200), (1, 900)], q=1.2)
    cloth *= contour([(0, 0), (0.4, 1), (0.75, 0.3), (1, 0)], n)
    m = samples(0.06)
    place(cloth, sine(glide(600, 300, m), m) * decay(m, 0.015), 0.3, 1.2)
    return cloth


@sound("NINJAENTER")
def ninjaenter(rng):
    n = samples(0.4)
    swish = sweep_band(noise(n, rng), [(0, 2000), (0.4, 8000), (1, 8000)], q=2.0) * contour([(0, 0), (0.25, 1), (0.5, 0.3), (1, 0)], n)
    ring = sine(3100, n) + 0.6 * sine(4700, n) + 0.3 * sine(6900, n)
    out = swish
    place(out, ring * decay(n, 0.09, 0.002), 0.09, 0.35)
    return out


@sound("NINJALEAVE")
def ninjaleave(rng):
    n = samples(0.4)
    swish = sweep_band(noise(n, rng), [(0, 8000), (0.6, 2000), (1, 2000)], q=2.0) * contour([(0, 0), (0.5, 1), (0.6, 0.2), (1, 0)], n)
    m = samples(0.15)
    poof = lowpass(noise(m, rng), 700) * adsr(m, 0.01, 0.03, 0.7, 0.08)
    place(swish, poof, 0.22, 2.0)
    return swish


# ---------------------------------------------------------------------------
# Machines


@sound("CONVEYOR", level=QUIET_LUFS + 3)
def conveyor(rng):
    n = samples(1.0)
    out = np.zeros(n)
    place(out, thump(110, 50, 0.15), 0, 1.0)
    place(out, lowpass(noise(samples(0.05), rng), 1200) * decay(samples(0.05), 0.015), 0, 0.8)
    m = samples(0.9)
    f = contour([(0, 80), (0.5, 200), (0.7, 185), (1, 180)], m)
    motor = lowpass(saw(f, m) + 0.5 * square(f / 2, m), 900) * adsr(m, 0.1, 0.2, 0.8, 0.2)
    rattle = random_clicks(rng, 0.9, [(0, 10), (1, 60)], 2000, 2.0, (0.2, 0.6))
    place(out, 0.6 * motor + rattle, 0.08, 1.0)
    return out


@sound("AIRPLANE", loop=True, level=QUIET_LUFS)
def airplane(rng):
    n = RATE  # one second: 70 engine cycles and 18 propeller beats fit exactly
    t = np.arange(n) / RATE
    engine = lowpass(saw(70, n) + 0.5 * square(35, n), 1200)
    prop = 0.6 + 0.4 * np.sin(2 * np.pi * 18 * t)
    hiss = lowpass(noise(n, rng), 900) * 0.7  # filtered circularly: loops cleanly
    return engine * prop + hiss


def flight(rng, seconds, centres, whine_points, flutter=0.0):
    take = seconds + 0.08
    n = samples(take)
    t = np.arange(n) / RATE
    air = sweep_band(noise(n, rng), centres, q=3.0)
    whine = sine(contour(whine_points, n), n) * 0.08
    body = air + whine
    if flutter:
        body *= 1 - flutter * (0.5 + 0.5 * np.sin(2 * np.pi * 22 * t))
    return loop_from(body, seconds)


@sound("DUDIZIZUD_FLY_CD1", loop=True, level=QUIET_LUFS + 2)
def fly_cd1(rng):
    return flight(rng, 0.8, [(0, 1000), (0.8, 3000), (1, 1000)], [(0, 560), (0.8, 680), (1, 560)])


@sound("DUDIZIZUD_FLY_CD2", loop=True, level=QUIET_LUFS + 2)
def fly_cd2(rng):
    return flight(rng, 0.7, [(0, 3000), (0.8, 1000), (1, 3000)], [(0, 660), (0.8, 540), (1, 660)])


@sound("DUDIZIZUD_FLY_CD3", loop=True, level=QUIET_LUFS + 2)
def fly_cd3(rng):
    return flight(rng, 0.9, [(0, 1200), (0.5, 3000), (1, 1200)], [(0, 600), (0.5, 700), (1, 600)], flutter=0.35)


@sound("DUDIZIZUD_FLY_CD4", loop=True, level=QUIET_LUFS + 2)
def fly_cd4(rng):
    return flight(rng, 0.6, [(0, 1500), (0.25, 3000), (0.5, 1800), (1, 1500)], [(0, 600), (0.3, 640), (1, 600)])


@sound("DUDIZIZUD_BEEP")
def robot_beep(rng):
    n = samples(0.25)
    out = np.zeros(n)
    m = samples(0.06)
    env = adsr(m, 0.003, 0.01, 0.9, 0.01)
    place(out, lowpass(square(1200, m), 5000) * env, 0.0, 1.0)
    place(out, lowpass(square(1600, m), 5000) * env, 0.1, 1.0)
    return out


@sound("DUDIZIZUD_BEEP2")
def robot_beep2(rng):
    n = samples(0.25)
    m = samples(0.2)
    out = np.zeros(n)
    place(out, lowpass(square(glide(1600, 1000, m), m), 5000) * adsr(m, 0.004, 0.02, 0.9, 0.03), 0, 1.0)
    return out


@sound("DUDIZIZUD_BEEP3")
def robot_beep3(rng):
    n = samples(0.4)
    out = np.zeros(n)
    m = samples(0.06)
    for i in range(3):
        place(out, lowpass(square(1400, m), 5000) * adsr(m, 0.003, 0.01, 0.9, 0.01), i * 0.11, 1.0)
    return out


@sound("DUDIZIZUD_ACTIVATED")
def robot_activated(rng):
    n = samples(0.8)
    out = np.zeros(n)
    names = ("C5", "E5", "G5", "C6", "E6", "G6", "C7")
    m = samples(0.07)
    for i, name in enumerate(names):
        place(out, square(note(name), m) * adsr(m, 0.003, 0.02, 0.8, 0.015), i * 0.07, 0.7)
    out = moving(out, lambda f, u: 1.0 / np.sqrt(1 + (f / (500 + 6000 * u)) ** 4))
    m = samples(0.12)
    chirp = sine(glide(2000, 4000, m), m) * adsr(m, 0.005, 0.03, 0.7, 0.05)
    place(out, chirp, 0.56, 0.9)
    return out


@sound("NEW_MACHINE")
def new_machine(rng):
    n = samples(0.25)
    ding = sine(1760, n) + 0.25 * sine(1760 * 2.76, n) * decay(n, 0.03) + 0.1 * sine(3520, n)
    return ding * decay(n, 0.09, 0.002)


# ---------------------------------------------------------------------------
# Power-ups and money


@sound("POWERUP")
def powerup(rng):
    n = samples(0.5)
    t = np.arange(n) / RATE
    f = glide(300, 1200, n) * (1 + 0.03 * np.sin(2 * np.pi * 14 * t))
    tone = lowpass(square(f, n), 4000) * adsr(n, 0.01, 0.05, 0.8, 0.1)
    return tone + sparkle(rng, 0.5, 10, 3000, 7000, 0.5)


@sound("FREEZE_POWERUP")
def freeze_powerup(rng):
    n = samples(0.8)
    t = np.arange(n) / RATE
    cluster = np.zeros(n)
    for f in (4000, 3400, 2900, 2500, 2150):
        cluster += sine(f * contour([(0, 1.0), (1, 0.55)], n), n)
    tremolo = 0.6 + 0.4 * np.sin(2 * np.pi * 22 * t)
    return cluster * tremolo * adsr(n, 0.02, 0.1, 0.7, 0.3) + sparkle(rng, 0.8, 8, 4000, 8000, 0.6)


@sound("LOLLIPOP_POWERUP")
def lollipop_powerup(rng):
    n = samples(0.5)
    out = np.zeros(n)
    for at, name in ((0.0, "G6"), (0.13, "C7")):
        f = note(name)
        m = samples(0.35)
        xylo = sine(f, m) * decay(m, 0.09, 0.001) + 0.3 * sine(f * 3.9, m) * decay(m, 0.02, 0.001)
        place(out, xylo, at, 1.0)
    return out


@sound("HAPPY_POWERUP")
def happy_powerup(rng):
    n = samples(0.7)
    out = np.zeros(n)
    for i, name in enumerate(("C5", "E5", "G5", "C6")):
        place(out, pluck(note(name), 0.6 - 0.05 * i, 0.55), i * 0.04, 0.8)
    return out + sparkle(rng, 0.7, 12, 3000, 7000, 0.35)


@sound("MONEY_POWERUP")
def money_powerup(rng):
    n = samples(0.6)
    out = np.zeros(n)
    place(out, bandpass(noise(samples(0.05), rng), 3500, 1.5) * decay(samples(0.05), 0.012), 0, 1.0)
    place(out, metal_ticks(rng, [0.0], centre=3800, life=0.03), 0.0, 0.6)
    place(out, bell(2637, 0.45), 0.12, 0.7)
    place(out, bell(3520, 0.45), 0.12, 0.5)
    place(out, random_clicks(rng, 0.25, [(0, 0), (0.1, 60), (1, 10)], 6000, 3.0), 0.2, 0.4)
    return out


@sound("GOAL")
def goal(rng):
    n = samples(1.0)
    out = np.zeros(n)
    for i, name in enumerate(("G5", "C6", "E6", "G6")):
        place(out, bell(note(name), 0.8 - 0.1 * i), i * 0.11, 0.75)
    return out


# ---------------------------------------------------------------------------
# End of level


def brass(freq, seconds, rng=None):
    """A bright saw voice whose filter opens on the attack, like a horn."""
    n = samples(seconds)
    t = np.arange(n) / RATE
    f = freq * (1 + 0.004 * np.sin(2 * np.pi * 5.5 * t) * np.clip(t / 0.3, 0, 1))
    tone = saw(f, n) + 0.3 * saw(f * 1.003, n)
    bright = moving(tone, lambda fr, u: 1.0 / np.sqrt(1 + (fr / (freq * (2.5 + 4 * np.exp(-u * seconds / 0.08)))) ** 4))
    return bright * adsr(n, 0.025, 0.1, 0.8, 0.1)


def cymbal(rng, seconds):
    """A bright shimmer band that dies away quickly, with a few metallic
    partials, so the fanfare's tail rings rather than hisses."""
    n = samples(seconds)
    band = lowpass(highpass(noise(n, rng), 4500), 9000, 4)
    metal = sum(sine(f, n) * g for f, g in ((5270, 0.5), (6640, 0.35), (7910, 0.25)))
    return (band + 0.15 * metal) * decay(n, seconds * 0.15, 0.002)


@sound("PERFECT")
def perfect(rng):
    n = samples(1.8)
    out = np.zeros(n)
    chord = ("C5", "E5", "G5", "C6")
    for at, length in ((0.0, 0.12), (0.16, 0.12)):
        for name in chord:
            place(out, brass(note(name), length), at, 0.3)
    for name in chord:
        place(out, brass(note(name), 1.35), 0.32, 0.3)
    place(out, cymbal(rng, 1.4), 0.32, 0.6)
    return out * adsr(n, 0.001, 0.0, 1.0, 0.25)


@sound("LEVELCOMPLETE")
def levelcomplete(rng):
    n = samples(2.0)
    out = np.zeros(n)
    for i, name in enumerate(("C5", "E5", "G5", "C6", "E6")):
        place(out, brass(note(name), 0.14), i * 0.12, 0.5)
    for name in ("C5", "E5", "G5", "C6"):
        place(out, brass(note(name), 1.3), 0.62, 0.3)
    place(out, cymbal(rng, 1.2), 0.62, 0.5)
    place(out, sparkle(rng, 1.2, 10, 3000, 7000, 0.4), 0.65, 1.0)
    return out * adsr(n, 0.001, 0.0, 1.0, 0.3)


@sound("EXPERTBADGE")
def expertbadge(rng):
    n = samples(1.5)
    out = np.zeros(n)
    for i, name in enumerate(("D5", "F#5", "A5", "D6")):
        place(out, brass(note(name), 0.11), i * 0.09, 0.5)
    for name in ("D5", "F#5", "A5", "D6"):
        place(out, brass(note(name), 1.0), 0.36, 0.3)
    m = samples(0.6)
    gliss = np.zeros(m)
    for k in range(14):
        f = note("D6") * 2 ** (k / 7 * 1.0)
        place(gliss, sine(f, samples(0.1)) * decay(samples(0.1), 0.03, 0.001), k * 0.035, 0.35)
    place(out, gliss, 0.36, 1.0)
    return out * adsr(n, 0.001, 0.0, 1.0, 0.25)


@sound("LEVELFAIL")
def levelfail(rng):
    n = samples(2.0)
    out = np.zeros(n)
    steps = ((0.0, "G4", "F#4", 0.3), (0.32, "F#4", "F4", 0.3), (0.64, "F4", "E4", 0.3), (0.96, "E4", "Eb4", 1.0))
    for at, a, b, length in steps:
        m = samples(length)
        t = np.arange(m) / RATE
        vib = 1 + (0.02 * np.sin(2 * np.pi * 6 * t) * np.clip((t - 0.15) / 0.2, 0, 1) if length > 0.5 else 0)
        f = glide(note(a) / 2, note(b) / 2, m) * vib
        tone = saw(f, m)
        wah = moving(tone, lambda fr, u: 0.05 + 1.0 / np.sqrt(1 + ((fr - (350 + 900 * np.sin(np.pi * min(u * 1.3, 1.0)))) / 200) ** 2))
        place(out, wah * adsr(m, 0.03, 0.05, 0.85, 0.1), at, 1.0)
    return out


# ---------------------------------------------------------------------------
# Writing and checking


def render(name, index):
    fn, loop, level, fade_ms = RECIPES[name]
    rng = np.random.default_rng(zlib.crc32(name.encode()) + index)
    x = fn(rng)
    return finish(x, level, fade_ms, loop), loop


def check(name, x, loop, level):
    """The measurements a listener would make: level, length, no offset, no
    hard edges (one-shots start and end near silence; loops wrap smoothly)."""
    problems = []
    peak = 20 * np.log10(np.max(np.abs(x)) + 1e-12)
    if peak > PEAK_CEILING_DB + 0.1:
        problems.append(f"peak {peak:.1f} dBFS")
    if true_peak_db(x) > TRUE_PEAK_CEILING_DB:
        problems.append(f"true peak {true_peak_db(x):.1f} dBFS")
    loud = effect_loudness(x, loop=loop)
    if not level - 1.0 <= loud <= level + 0.3:
        problems.append(f"loudness {loud:.1f} LUFS (level {level:.1f})")
    if not 0.05 <= len(x) / RATE <= 4.5:
        problems.append(f"length {len(x) / RATE:.2f} s")
    if abs(np.mean(x)) > 0.002:
        problems.append(f"DC {np.mean(x):.4f}")
    step = np.median(np.abs(np.diff(x))) + 1e-4
    if loop:
        if abs(x[0] - x[-1]) > 12 * max(step, np.percentile(np.abs(np.diff(x)), 90)):
            problems.append(f"loop seam {abs(x[0] - x[-1]):.3f}")
    elif abs(x[0]) > 0.002 or abs(x[-1]) > 0.002:
        problems.append(f"edges {x[0]:.4f} {x[-1]:.4f}")
    return problems


def generate(out_dir, report=False):
    folder = pathlib.Path(out_dir) / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    failures = []
    for index, name in enumerate(sorted(RECIPES)):
        x, loop = render(name, index)
        level = RECIPES[name][2]
        path = folder / f"{name.lower()}.wav"
        write_wav(path, x)
        back = read_wav(path)[0][:, 0]
        problems = check(name, back, loop, level)
        if problems:
            failures.append(f"{name}: {', '.join(problems)}")
        if report:
            print(f"{name:28s} {len(back) / RATE:5.2f} s  peak {20 * np.log10(np.abs(back).max()):6.1f} dBFS"
                  f"  loudness {effect_loudness(back, loop=loop):6.1f} LUFS"
                  f"  {'loop' if loop else 'one-shot'}  {'; '.join(problems)}")
    if failures:
        raise RuntimeError("sound check failed:\n" + "\n".join(failures))


def contact_sheet(out_dir, sheet_path):
    """Generates the sounds and draws their spectrograms for review."""
    generate(out_dir)
    entries = [(name, read_wav(pathlib.Path(out_dir) / "sounds" / f"{name.lower()}.wav")[0][:, 0])
               for name in sorted(RECIPES)]
    spectrogram_sheet(entries, sheet_path)


def main(argv):
    return command_line(argv, __doc__, lambda out, opts: generate(out, "--report" in opts), contact_sheet)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
