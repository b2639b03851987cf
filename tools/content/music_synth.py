"""Instruments and drums of the music family.

Tonal instruments read band-limited single-cycle wavetables (harmonics cut
below the Nyquist limit for each note), shaped by envelopes and, for some, a
crossfade from a bright to a soft table that works like a closing filter.
Drums are short synthesised hits, rendered once per song in a few variants."""
import functools

import numpy as np

from sound_kit import RATE, bandpass, highpass, lowpass

TABLE = 4096


def midi_hz(m):
    return 440.0 * 2 ** ((m - 69) / 12.0)


@functools.lru_cache(maxsize=None)
def wavetable(kind, top):
    """One cycle of the waveform with harmonics up to `top` (normalised peak)."""
    amps = np.zeros(TABLE // 2 + 1, dtype=np.complex128)
    for k in range(1, max(1, top) + 1):
        if kind == "sine":
            a = 1.0 if k == 1 else 0.0
        elif kind == "square":
            a = 1.0 / k if k % 2 else 0.0
        elif kind == "pulse25":
            a = np.sin(np.pi * k * 0.25) / k
        elif kind == "pulse12":
            a = np.sin(np.pi * k * 0.125) / k
        elif kind == "triangle":
            a = (1.0 / k ** 2) * (-1) ** ((k - 1) // 2) if k % 2 else 0.0
        elif kind == "saw":
            a = 1.0 / k
        elif kind == "sawsoft":
            a = 1.0 / k ** 1.6 if k <= 12 else 0.0
        elif kind == "clarinet":
            a = (1.0 / k ** 1.3 if k % 2 else 0.12 / k) if k <= 15 else 0.0
        elif kind == "flute":
            a = {1: 1.0, 2: 0.3, 3: 0.12, 4: 0.05}.get(k, 0.0)
        elif kind == "organ":
            a = {1: 1.0, 2: 0.65, 3: 0.4, 4: 0.3, 6: 0.15, 8: 0.12}.get(k, 0.0)
        elif kind == "brass":
            a = 1.0 / k ** 0.9 if k <= 20 else 0.0
        elif kind == "mellow":
            a = 1.0 / k ** 2.2
        elif kind == "string":
            a = 1.0 / k ** 1.1 if k <= 24 else 0.0
        else:
            raise ValueError(kind)
        amps[k] = -1j * a  # sine phase
    cycle = np.fft.irfft(amps, TABLE)
    return cycle / (np.max(np.abs(cycle)) + 1e-12)


@functools.lru_cache(maxsize=None)
def _steps(kind, top):
    """The table and the step from each entry to the next (for interpolation)."""
    tab = wavetable(kind, top)
    return tab, np.roll(tab, -1) - tab


def osc(kind, freq, n, vibrato=(0.0, 0.0, 0.0), phase0=0.0):
    """The wavetable at the frequency for n samples; vibrato = (rate Hz, depth
    fraction, onset seconds)."""
    top = max(1, int(17000 / freq))
    tab, step = _steps(kind, min(top, 200))
    rate, depth, onset = vibrato
    if depth:
        t = np.arange(n) / RATE
        ramp = np.clip(t / onset, 0, 1) if onset else 1.0
        inst = freq * (1 + depth * ramp * np.sin(2 * np.pi * rate * t))
        ph = np.cumsum(inst) * (TABLE / RATE) + phase0 * TABLE
    else:
        ph = np.arange(n) * (freq * TABLE / RATE) + phase0 * TABLE
    np.mod(ph, TABLE, out=ph)
    i0 = ph.astype(np.int32)
    ph -= i0
    return tab[i0] + step[i0] * ph


def env_adsr(n, hold, attack, decay_s, sustain, release):
    """Envelope of a held note: attack, decay to sustain while held (hold
    samples), then release; n covers hold + release."""
    t = np.arange(n) / RATE
    env = np.where(t < attack, t / max(attack, 1e-5), sustain + (1 - sustain) * np.exp(-(t - attack) / max(decay_s, 1e-5)))
    held = min(hold, n)
    if held < n:
        level = env[held - 1] if held > 0 else 0.0
        tail = np.arange(n - held) / RATE
        env[held:] = level * np.exp(-tail / max(release / 4, 1e-4))
    return env


def env_perc(n, attack, life):
    t = np.arange(n) / RATE
    return np.minimum(t / max(attack, 1e-5), 1.0) * np.exp(-t / life)


# name -> (renderer, release seconds): a renderer takes (freq, hold samples, rng)
INSTRUMENTS = {}
# Instruments that draw on the random generator: every note of theirs is new.
RANDOM_INSTRUMENTS = set()


def instrument(name, release, random=False):
    def register(fn):
        INSTRUMENTS[name] = (fn, release)
        if random:
            RANDOM_INSTRUMENTS.add(name)
        return fn

    return register


@instrument("square", 0.05)
def _square(f, hold, rng):
    n = hold + int(0.05 * RATE)
    return osc("square", f, n, (5.5, 0.004, 0.25)) * env_adsr(n, hold, 0.004, 0.12, 0.65, 0.05) * 0.55


@instrument("pulse25", 0.05)
def _pulse25(f, hold, rng):
    n = hold + int(0.05 * RATE)
    return osc("pulse25", f, n, (6.0, 0.005, 0.2)) * env_adsr(n, hold, 0.003, 0.1, 0.6, 0.05) * 0.55


@instrument("pulse12", 0.03)
def _pulse12(f, hold, rng):
    n = hold + int(0.03 * RATE)
    return osc("pulse12", f, n) * env_adsr(n, hold, 0.002, 0.06, 0.4, 0.03) * 0.5


@instrument("chipbass", 0.03)
def _chipbass(f, hold, rng):
    n = hold + int(0.03 * RATE)
    return osc("triangle", f, n) * env_adsr(n, hold, 0.002, 0.2, 0.8, 0.03)


@instrument("clarinet", 0.08)
def _clarinet(f, hold, rng):
    n = hold + int(0.08 * RATE)
    return osc("clarinet", f, n, (5.0, 0.005, 0.3)) * env_adsr(n, hold, 0.03, 0.2, 0.8, 0.08) * 0.6


@instrument("flute", 0.1, random=True)
def _flute(f, hold, rng):
    n = hold + int(0.1 * RATE)
    tone = osc("flute", f, n, (5.0, 0.006, 0.2))
    breath = highpass(rng.standard_normal(n), 3000) * 0.04
    return (tone + breath * np.exp(-np.arange(n) / RATE / 0.08)) * env_adsr(n, hold, 0.04, 0.3, 0.85, 0.1) * 0.6


@instrument("organ", 0.06)
def _organ(f, hold, rng):
    n = hold + int(0.06 * RATE)
    t = np.arange(n) / RATE
    trem = 1 + 0.08 * np.sin(2 * np.pi * 6.3 * t)
    return osc("organ", f, n) * trem * env_adsr(n, hold, 0.006, 0.3, 0.85, 0.06) * 0.5


@instrument("marimba", 0.3)
def _marimba(f, hold, rng):
    n = hold + int(0.3 * RATE)
    body = osc("sine", f, n) * env_perc(n, 0.002, 0.35)
    over = osc("sine", f * 4.0, n) * env_perc(n, 0.001, 0.04) * 0.35
    return (body + over) * 0.8


@instrument("vibes", 0.8)
def _vibes(f, hold, rng):
    n = hold + int(0.8 * RATE)
    t = np.arange(n) / RATE
    trem = 1 + 0.25 * np.sin(2 * np.pi * 5.2 * t)
    body = osc("sine", f, n) * env_perc(n, 0.002, 1.0) * trem
    over = osc("sine", f * 4.0, n) * env_perc(n, 0.001, 0.15) * 0.25
    return (body + over) * 0.8


@instrument("brass", 0.08)
def _brass(f, hold, rng):
    n = hold + int(0.08 * RATE)
    t = np.arange(n) / RATE
    bright = osc("brass", f, n, (5.2, 0.005, 0.35))
    soft = osc("mellow", f, n, (5.2, 0.005, 0.35))
    opening = np.clip(t / 0.05, 0, 1) * (0.55 + 0.45 * np.exp(-t / 0.2))
    return (bright * opening + soft * (1 - opening)) * env_adsr(n, hold, 0.02, 0.25, 0.8, 0.08) * 0.5


@instrument("whistle", 0.07)
def _whistle(f, hold, rng):
    n = hold + int(0.07 * RATE)
    tone = osc("sine", f, n, (6.0, 0.01, 0.15)) + 0.05 * osc("sine", 2 * f, n)
    return tone * env_adsr(n, hold, 0.02, 0.2, 0.9, 0.07) * 0.65


@instrument("pluck", 0.25)
def _pluck(f, hold, rng):
    n = hold + int(0.25 * RATE)
    t = np.arange(n) / RATE
    bright = osc("saw", f, n)
    soft = osc("mellow", f, n)
    mix = np.exp(-t / 0.08)
    amp = env_perc(n, 0.002, 0.45) * np.where(np.arange(n) < hold, 1.0, np.exp(-(np.arange(n) - hold) / (0.05 * RATE)))
    return (bright * mix + soft * (1 - mix)) * amp * 0.6


@instrument("sawsoft", 0.08)
def _sawsoft(f, hold, rng):
    n = hold + int(0.08 * RATE)
    tone = osc("sawsoft", f, n, (5.5, 0.005, 0.2)) + 0.6 * osc("sawsoft", f * 1.004, n, phase0=0.3)
    return tone * env_adsr(n, hold, 0.01, 0.25, 0.75, 0.08) * 0.45


@instrument("epiano", 0.35)
def _epiano(f, hold, rng):
    n = hold + int(0.35 * RATE)
    body = osc("sine", f, n) * env_perc(n, 0.002, 1.2)
    second = osc("sine", 2 * f, n) * env_perc(n, 0.002, 0.25) * 0.3
    tine = osc("sine", 7.1 * f, n) * env_perc(n, 0.001, 0.03) * 0.12 if f * 7.1 < 16000 else 0.0
    gate = np.where(np.arange(n) < hold, 1.0, np.exp(-(np.arange(n) - hold) / (0.08 * RATE)))
    return (body + second + tine) * gate * 0.6


@instrument("guitar", 0.2)
def _guitar(f, hold, rng):
    n = hold + int(0.2 * RATE)
    t = np.arange(n) / RATE
    bright = osc("string", f, n)
    soft = osc("mellow", f, n)
    mix = np.exp(-t / 0.05) * 0.7
    gate = np.where(np.arange(n) < hold, 1.0, np.exp(-(np.arange(n) - hold) / (0.05 * RATE)))
    return (bright * mix + soft * (1 - mix)) * env_perc(n, 0.003, 0.7) * gate * 0.5


@instrument("pad", 0.6)
def _pad(f, hold, rng):
    n = hold + int(0.6 * RATE)
    tone = osc("sawsoft", f, n) + osc("sawsoft", f * 1.006, n, phase0=0.5) + 0.5 * osc("sine", f / 2, n)
    return tone * env_adsr(n, hold, 0.35, 1.0, 0.9, 0.6) * 0.3


@instrument("upright", 0.08)
def _upright(f, hold, rng):
    n = hold + int(0.08 * RATE)
    tone = osc("sine", f, n) + 0.45 * osc("sine", 2 * f, n) * env_perc(n, 0.002, 0.2) + 0.15 * osc("sine", 3 * f, n) * env_perc(n, 0.002, 0.08)
    return tone * env_adsr(n, hold, 0.004, 0.35, 0.55, 0.08) * 0.9


@instrument("softbass", 0.1)
def _softbass(f, hold, rng):
    n = hold + int(0.1 * RATE)
    tone = osc("sine", f, n) + 0.3 * osc("sine", 2 * f, n)
    return tone * env_adsr(n, hold, 0.01, 0.5, 0.7, 0.1) * 0.9


def render_note(name, midi, hold_samples, velocity, rng, takes=None):
    """One note of an instrument. A song plays the same note of the same
    length many times: given a dict `takes`, a note of an instrument without
    randomness is rendered once and kept there for its repeats."""
    fn, _ = INSTRUMENTS[name]
    hold = max(hold_samples, 16)
    if takes is None or name in RANDOM_INSTRUMENTS:
        return fn(midi_hz(midi), hold, rng) * velocity
    key = (name, midi, hold)
    take = takes.get(key)
    if take is None:
        take = takes[key] = fn(midi_hz(midi), hold, rng)
    return take * velocity


# ---------------------------------------------------------------------------
# Drums


def span(seconds):
    """Sample count and time axis of a hit of that length."""
    n = int(seconds * RATE)
    return n, np.arange(n) / RATE


def _noise(n, rng):
    return rng.standard_normal(n)


def drum_kit(rng):
    """Each drum in four slightly different takes (so repeats are not clones)."""
    kit = {}

    def takes(make):
        # A half-millisecond rise: hits start from silence, without a click.
        rise = np.minimum(np.arange(int(0.0005 * RATE) + 1) / (0.0005 * RATE), 1.0)
        out = []
        for _ in range(4):
            hit = make()
            hit[: len(rise)] *= rise
            out.append(hit)
        return out

    def kick():
        n, t = span(0.3)
        f = 45 + 75 * np.exp(-t / 0.03)
        body = np.sin(2 * np.pi * np.cumsum(f) / RATE) * np.exp(-t / 0.12)
        thwack = lowpass(_noise(n, rng), 2000) * np.exp(-t / 0.004) * 0.3
        return (body + thwack) * 0.9

    def snare():
        n, t = span(0.25)
        rattle = bandpass(_noise(n, rng), 2500, 0.7) * np.exp(-t / 0.07)
        tone = np.sin(2 * np.pi * 190 * t) * np.exp(-t / 0.04)
        return (rattle * 0.8 + tone * 0.5) * 0.7

    def brush():
        n, t = span(0.25)
        return bandpass(_noise(n, rng), 3500, 0.6) * np.minimum(t / 0.01, 1) * np.exp(-t / 0.08) * 0.45

    def hat():
        n, t = span(0.08)
        return highpass(_noise(n, rng), 7000) * np.exp(-t / 0.018) * 0.45

    def pedal():
        n, t = span(0.06)
        return bandpass(_noise(n, rng), 5000, 2.0) * np.exp(-t / 0.012) * 0.35

    def ride():
        n, t = span(0.7)
        ping = sum(np.sin(2 * np.pi * fr * t + rng.uniform(0, 6)) for fr in (3150, 4410, 5360, 6720, 8130))
        wash = highpass(_noise(n, rng), 6000) * 0.6
        return (ping * 0.12 * np.exp(-t / 0.25) + wash * np.exp(-t / 0.3)) * np.minimum(t / 0.001, 1) * 0.5

    def rim():
        n, t = span(0.06)
        knock = bandpass(_noise(n, rng), 1900, 6.0) * np.exp(-t / 0.012)
        tone = np.sin(2 * np.pi * 820 * t) * np.exp(-t / 0.01)
        return (knock * 2.0 + tone * 0.5) * 0.6

    def shaker():
        n, t = span(0.09)
        return bandpass(_noise(n, rng), 6500, 1.5) * np.minimum(t / 0.012, 1) * np.exp(-t / 0.025) * 0.3

    def chip_kick():
        n, t = span(0.15)
        f = 50 + 200 * np.exp(-t / 0.02)
        ph = np.cumsum(f) / RATE
        tri = 1 - 4 * np.abs((ph + 0.25) % 1.0 - 0.5)
        return tri * np.exp(-t / 0.06) * 0.9

    def chip_snare():
        n, t = span(0.15)
        steps = np.repeat(_noise(n // 8 + 1, rng), 8)[:n]  # coarse, 8-bit style noise
        return lowpass(steps, 9000) * np.exp(-t / 0.05) * 0.55

    def chip_hat():
        n, t = span(0.05)
        return highpass(_noise(n, rng), 8000) * np.exp(-t / 0.01) * 0.4

    for name, make in (("kick", kick), ("snare", snare), ("brush", brush), ("hat", hat), ("pedal", pedal),
                       ("ride", ride), ("rim", rim), ("shaker", shaker), ("chip_kick", chip_kick),
                       ("chip_snare", chip_snare), ("chip_hat", chip_hat)):
        kit[name] = takes(make)
    return kit
