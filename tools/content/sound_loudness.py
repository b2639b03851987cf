"""Loudness as a listener hears it, for levelling the effects against the
music: the K-weighting of broadcast loudness meters (a high shelf of about
+4 dB above 1.5 kHz, where the ear is most sensitive, and a high-pass that
ignores the lowest bass), mean square over sliding windows, summed over the
channels, in LUFS (-0.691 + 10 log10 of the weighted power).

Momentary loudness uses a 400 ms window, short-term loudness a 3 s window.
An effect is measured over its active part: a window as long as the sound
is loud (within 20 dB of its loudest 10 ms), at least 100 ms and at most
400 ms, at its loudest place. Mono effects are measured as the mixer plays
them, the same signal on both channels.

The weighting is applied in the frequency domain with the complex response
of the two filters (circularly, so loops and songs are weighted as they
loop); everything is numpy."""
import functools

import numpy as np

RATE = 44100
# The songs are levelled so that their louder passages (the 95th percentile
# of the short-term loudness) stand here; the effects are set above it.
MUSIC_LUFS = -16.0
MOMENTARY_S = 0.4
SHORT_TERM_S = 3.0
ACTIVE_FLOOR_DB = 20.0
ACTIVE_MIN_S = 0.1
ABSOLUTE_SILENCE = 1e-12


def _k_filters(rate):
    """(b, a) of the shelf and the high-pass, at the sample rate."""
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = np.tan(np.pi * f0 / rate)
    vh = 10 ** (gain / 20.0)
    vb = vh ** 0.4996667741545416
    a0 = 1.0 + k / q + k * k
    shelf_b = np.array([(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0])
    shelf_a = np.array([1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0])
    f0, q = 38.13547087602444, 0.5003270373238773
    k = np.tan(np.pi * f0 / rate)
    a0 = 1.0 + k / q + k * k
    high_b = np.array([1.0, -2.0, 1.0])
    high_a = np.array([1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0])
    return (shelf_b, shelf_a), (high_b, high_a)


@functools.lru_cache(maxsize=4)
def _k_impulse(rate, taps=1 << 14):
    """The K-weighting's impulse response (it has died away long before the
    end of the taps)."""
    return np.fft.irfft(k_response(np.fft.rfftfreq(2 * taps, 1.0 / rate), rate), 2 * taps)[:taps]


def k_response(freqs, rate=RATE):
    """The complex response of the K-weighting at the frequencies (Hz)."""
    z = np.exp(-2j * np.pi * np.asarray(freqs, dtype=np.float64) / rate)
    out = np.ones(len(z), dtype=np.complex128)
    for b, a in _k_filters(rate):
        out *= (b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z)
    return out


def k_weighted(x, rate=RATE, circular=False):
    """The signal (n,) or (n, channels) through the K-weighting. One-shots
    start from silence; a loop is led in by its own end, so it is weighted
    as it plays on. Overlap-add in blocks: small transforms for long songs."""
    x = np.asarray(x, dtype=np.float64)
    if x.ndim == 2:
        return np.stack([k_weighted(x[:, ch], rate, circular) for ch in range(x.shape[1])], axis=1)
    n = len(x)
    ir = _k_impulse(rate)
    lead = min(len(ir), n) if circular else 0
    if lead:
        x = np.concatenate([np.resize(x[n - lead:], len(ir)), x])
        lead = len(ir)
    block = 1 << 16
    size = fast_size(min(block, len(x)) + len(ir) - 1)
    step = size - len(ir) + 1
    spectrum = np.fft.rfft(ir, size)
    out = np.zeros(len(x) + len(ir) - 1)
    for at in range(0, len(x), step):
        wet = np.fft.irfft(np.fft.rfft(x[at:at + step], size) * spectrum, size)
        end = min(at + size, len(out))
        out[at:end] += wet[: end - at]
    return out[lead:lead + n]


def fast_size(n):
    """A transform length of at least n made of 2, 3 and 5."""
    best = 1 << int(np.ceil(np.log2(max(n, 1))))
    for odd in (3, 5, 9, 15, 25, 27, 45, 75, 81, 125, 135, 225):
        m = odd << max(0, int(np.ceil(np.log2(n / odd))))
        if m >= n:
            best = min(best, m)
    return best


def to_lufs(power):
    return -0.691 + 10 * np.log10(np.maximum(power, ABSOLUTE_SILENCE))


def channel_power(x, rate=RATE, circular=False):
    """K-weighted power per sample summed over the channels; a mono effect
    counts twice (it plays on both channels)."""
    y = k_weighted(x, rate, circular)
    if y.ndim == 1:
        return 2.0 * y * y
    return (y * y).sum(axis=1)


def window_loudness(power, window, hop, circular=False):
    """Loudness of every window of `window` samples, every `hop` samples."""
    n = len(power)
    if circular:
        power = np.concatenate([power, np.resize(power, window)])  # wraps as often as needed
        starts = np.arange(0, n, hop)
    else:
        if n < window:
            power = np.concatenate([power, np.zeros(window - n)])
        starts = np.arange(0, max(len(power) - window, 0) + 1, hop)
    total = np.concatenate([[0.0], np.cumsum(power)])
    return to_lufs((total[starts + window] - total[starts]) / window)


def active_span(power, rate=RATE):
    """Samples from the first to the last 10 ms frame within 20 dB of the
    loudest frame."""
    frame = int(0.01 * rate)
    k = max(1, len(power) // frame)
    frames = np.pad(power, (0, max(0, k * frame - len(power))))[: k * frame].reshape(k, frame).mean(axis=1)
    loud = np.flatnonzero(frames >= frames.max() * 10 ** (-ACTIVE_FLOOR_DB / 10))
    return (loud[-1] - loud[0] + 1) * frame


def effect_loudness(x, rate=RATE, loop=False):
    """An effect's loudness in LUFS: momentary loudness over its active part
    at its loudest place (loops: over the whole loop, as they play on)."""
    power = channel_power(x, rate, circular=loop)
    if loop:
        return float(window_loudness(power, int(MOMENTARY_S * rate), int(0.01 * rate), circular=True).max())
    window = int(np.clip(active_span(power, rate), ACTIVE_MIN_S * rate, MOMENTARY_S * rate))
    return float(window_loudness(power, window, int(0.005 * rate)).max())


def song_loudness(x, rate=RATE):
    """Short-term loudness of a song (n, 2) as it loops, every 100 ms."""
    power = channel_power(x, rate, circular=True)
    return window_loudness(power, int(SHORT_TERM_S * rate), int(0.1 * rate), circular=True)


def song_level(x, rate=RATE, percentile=95.0):
    """A song's louder passages: the percentile of its short-term loudness."""
    return float(np.percentile(song_loudness(x, rate), percentile))


def true_peak_db(x, oversample=4):
    """The highest peak between the samples too (the signal 4x oversampled
    in the frequency domain), in dB of full scale."""
    x = np.asarray(x, dtype=np.float64)
    n = len(x)
    spec = np.fft.rfft(x, axis=0)
    up = np.fft.irfft(spec, n * oversample, axis=0) * oversample  # circular: loops and faded one-shots
    return float(20 * np.log10(max(np.abs(up).max(), np.abs(x).max(), ABSOLUTE_SILENCE)))
