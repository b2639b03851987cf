"""Little synthesised customer syllables ("mm!", "hmph", "hmm-hmm", groans)
and other voiced sounds: a glottal buzz with a pitch contour, coloured by
formant resonances, with breath noise where a syllable has it. Never words."""
import numpy as np

from sound_kit import (RATE, adsr, contour, formants, lowpass, noise, samples, saw, sine)

# Mouth shapes as resonances (Hz, gain).
HUM = [(260, 1.0), (1000, 0.08), (2300, 0.05)]  # lips closed: "mm"
UH = [(600, 1.0), (1150, 0.5), (2500, 0.15)]
AH = [(800, 1.0), (1250, 0.6), (2600, 0.2)]
OO = [(350, 1.0), (800, 0.35), (2300, 0.06)]


def buzz(pitch_points, seconds, jitter=0.0, rng=None):
    """The voice source: a saw with a pitch contour and a little natural wobble."""
    n = samples(seconds)
    f0 = contour(pitch_points, n)
    if jitter and rng is not None:
        wobble = np.cumsum(rng.standard_normal(n)) / np.sqrt(RATE)
        wobble -= np.linspace(wobble[0], wobble[-1], n)
        f0 = f0 * (1 + jitter * wobble / (np.abs(wobble).max() + 1e-9))
    # A soft glottal pulse: the saw with its top end rolled off.
    return lowpass(saw(f0, n) + 0.3 * sine(f0, n), 3000)


def mm(rng, seconds=0.28, start=210, peak=290, end=250):
    """A pleased "mm!": closed-lip hum with a rising, bright pitch."""
    n = samples(seconds)
    src = buzz([(0, start), (0.45, peak), (1, end)], seconds, 0.01, rng)
    voiced = formants(src, HUM, q=4.0)
    return voiced * adsr(n, 0.03, 0.08, 0.8, 0.09)


def hmph(rng, seconds=0.5, high=140, low=100):
    """A grumpy "hmph": breathy h, a falling closed-lip hum, a puff of air."""
    n = samples(seconds)
    out = np.zeros(n)
    h = samples(0.07)
    breath = formants(noise(h, rng), UH, q=3.0) * adsr(h, 0.02, 0.02, 0.7, 0.03)
    out[:h] += 0.3 * breath
    hum_len = samples(seconds * 0.62)
    src = buzz([(0, high), (0.3, high * 1.04), (1, low)], seconds * 0.62, 0.02, rng)
    hum = formants(src, lambda t: [(c * (1.0 - 0.1 * t), g) for c, g in HUM], q=4.0)
    start = samples(0.04)
    out[start:start + hum_len] += hum * adsr(hum_len, 0.03, 0.1, 0.75, 0.05)
    puff_at = start + hum_len - samples(0.03)
    p = min(samples(0.09), n - puff_at)
    puff = lowpass(noise(p, rng), 1200) * np.exp(-np.arange(p) / samples(0.025))
    out[puff_at:puff_at + p] += 0.8 * puff
    return out


def hum_note(rng, seconds, pitch, vibrato=5.0, depth=0.02, fall=0.0):
    """A thoughtful hummed tone ("hmm") with vibrato."""
    n = samples(seconds)
    t = np.arange(n) / RATE
    f0 = pitch * (1 + depth * np.sin(2 * np.pi * vibrato * t)) * (1 - fall * t / max(seconds, 1e-6))
    src = lowpass(saw(f0, n) + 0.5 * sine(f0, n), 2500)
    return formants(src, HUM, q=3.5) * adsr(n, 0.04, 0.1, 0.8, 0.08)


def groan(rng, seconds, pitch_points, vowels):
    """A voiced groan moving through the mouth shapes given as (time fraction, shape)."""
    n = samples(seconds)
    src = buzz(pitch_points, seconds, 0.03, rng)
    times = [v[0] for v in vowels]

    def table(t):
        i = int(np.searchsorted(times, t, side="right")) - 1
        i = max(0, min(i, len(vowels) - 2))
        a, b = vowels[i][1], vowels[i + 1][1]
        span = max(times[i + 1] - times[i], 1e-6)
        u = min(max((t - times[i]) / span, 0.0), 1.0)
        return [(ca + (cb - ca) * u, ga + (gb - ga) * u) for (ca, ga), (cb, gb) in zip(a, b)]

    return formants(src, table, q=5.0) * adsr(n, 0.05, 0.1, 0.85, 0.15)


def bark(rng, seconds=0.13, pitch=520):
    """One small dog bark: a short falling voiced core in a noisy, open mouth."""
    n = samples(seconds)
    core = saw(contour([(0, pitch * 1.1), (0.3, pitch), (1, pitch * 0.7)], n), n)
    rough = noise(n, rng) * 0.8
    mouth = formants(core + rough, lambda t: [(900 + 500 * (1 - t), 1.0), (1800, 0.6), (3000, 0.25)], q=4.0)
    return mouth * adsr(n, 0.008, 0.04, 0.5, 0.05)
