"""Synthesis kit of the sound and music families: oscillators with pitch
contours, noise, envelopes, frequency-domain filters and a WAV writer.

Everything is vectorised with numpy. Filters work on the spectrum: a whole
buffer at once (circular, which makes loops seamless by construction) or frame
by frame for filters that move with time."""
import ctypes
import functools
import pathlib
import wave

import numpy as np

from sound_loudness import RATE, effect_loudness, fast_size


def samples(seconds):
    return int(round(seconds * RATE))


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def contour(points, n):
    """A control curve of n samples through (time fraction, value) points,
    linear between them; constant values may be given as a plain number."""
    if np.isscalar(points):
        return np.full(n, float(points))
    xs = np.array([p[0] for p in points], dtype=np.float64)
    ys = np.array([p[1] for p in points], dtype=np.float64)
    return np.interp(np.linspace(0.0, 1.0, n, endpoint=False), xs, ys)


def glide(start, end, n, curve="exp"):
    """A pitch glide from start to end over n samples (exponential by default)."""
    u = np.linspace(0.0, 1.0, n, endpoint=False)
    if curve == "exp":
        return start * (end / start) ** u
    return start + (end - start) * u


def phase(freq, n=None):
    """Running phase in cycles of a frequency (a number or a per-sample array)."""
    if np.isscalar(freq):
        return freq * np.arange(n) / RATE
    return np.cumsum(freq) / RATE - freq[0] / RATE


def sine(freq, n=None, start=0.0):
    return np.sin(2 * np.pi * (phase(freq, n) + start))


def band_limited(freq, n, weights):
    """Sum of harmonics k = 1.. with weights(k), each muted above the Nyquist
    limit: an alias-free saw, square or pulse with a moving pitch."""
    f = np.full(n, float(freq)) if np.isscalar(freq) else np.asarray(freq, dtype=np.float64)
    ph = 2 * np.pi * phase(f)
    out = np.zeros(n)
    wave = np.empty(n)
    top = RATE / 2 * 0.9
    low, high = f.min(), f.max()
    k = 1
    while True:
        w = weights(k)
        if w:
            if k * high <= top - 500.0:
                mask = 1.0  # the harmonic is below the fade everywhere
            else:
                mask = np.minimum(np.maximum((top - k * f) / 500.0, 0.0), 1.0)
                if not mask.any():
                    break
            # In place: a fresh buffer per harmonic costs more than the sine.
            np.multiply(ph, k, out=wave)
            np.sin(wave, out=wave)
            wave *= w * mask
            out += wave
        k += 1
        if k * low > top:
            break
    return out


def saw(freq, n=None):
    n = n if n is not None else len(freq)
    return band_limited(freq, n, lambda k: 2 / np.pi * (-1) ** (k + 1) / k)


def square(freq, n=None):
    n = n if n is not None else len(freq)
    return band_limited(freq, n, lambda k: 4 / np.pi / k if k % 2 else 0.0)


def triangle(freq, n=None):
    n = n if n is not None else len(freq)
    return band_limited(freq, n, lambda k: 8 / np.pi ** 2 * (-1) ** ((k - 1) // 2) / k ** 2 if k % 2 else 0.0)


def noise(n, rng):
    return rng.standard_normal(n) * 0.35


# ---------------------------------------------------------------------------
# Envelopes


def decay(n, seconds, attack=0.003):
    """Exponential decay to 1/e over `seconds`, after a short linear attack."""
    t = np.arange(n) / RATE
    env = np.exp(-t / max(seconds, 1e-4))
    a = max(1, samples(attack))
    env[:a] *= np.linspace(0.0, 1.0, a, endpoint=False)
    return env


def adsr(n, attack, decay_s, sustain, release):
    env = np.full(n, float(sustain))
    a, d, r = samples(attack), samples(decay_s), samples(release)
    a = min(a, n)
    env[:a] = np.linspace(0, 1, a, endpoint=False)
    d = min(d, n - a)
    env[a:a + d] = np.linspace(1, sustain, d, endpoint=False)
    r = min(r, n)
    if r:
        env[n - r:] *= np.linspace(1, 0, r)
    return env


def place(buffer, sound, at_seconds, gain=1.0):
    """Mixes sound into buffer from the time on (cut at the buffer's end)."""
    i = samples(at_seconds)
    if i >= len(buffer):
        return buffer
    m = min(len(sound), len(buffer) - i)
    buffer[i:i + m] += sound[:m] * gain
    return buffer


def silence(seconds):
    return np.zeros(samples(seconds))


# ---------------------------------------------------------------------------
# Filters in the frequency domain


def _gain_lowpass(f, cutoff, order=2):
    return 1.0 / np.sqrt(1.0 + (f / cutoff) ** (2 * order))


def _gain_highpass(f, cutoff, order=2):
    with np.errstate(divide="ignore"):
        return 1.0 / np.sqrt(1.0 + (cutoff / np.maximum(f, 1e-3)) ** (2 * order))


def _gain_band(f, centre, q):
    """A resonant band around centre (Q = centre / bandwidth)."""
    width = centre / q
    return 1.0 / np.sqrt(1.0 + ((f - centre ** 2 / np.maximum(f, 1e-3)) / width) ** 2)


def spectral(x, gain_fn):
    """Filters a whole buffer (circularly) by a gain over frequency."""
    spec = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1.0 / RATE)
    return np.fft.irfft(spec * gain_fn(f), len(x))


def lowpass(x, cutoff, order=2):
    return spectral(x, lambda f: _gain_lowpass(f, cutoff, order))


def highpass(x, cutoff, order=2):
    return spectral(x, lambda f: _gain_highpass(f, cutoff, order))


def bandpass(x, centre, q=2.0):
    return spectral(x, lambda f: _gain_band(f, centre, q))


def moving(x, gain_at, frame=1024):
    """Filters with a response that moves: gain_at(f, t) gives the gain over
    frequency f at time fraction t. Overlapping Hann frames, resynthesised
    with their sum normalised."""
    n = len(x)
    hop = frame // 4
    window = np.hanning(frame)
    pad = np.concatenate([np.zeros(frame), x, np.zeros(frame)])
    starts = np.arange(0, len(pad) - frame + 1, hop)
    frames = np.stack([pad[s:s + frame] * window for s in starts])
    spec = np.fft.rfft(frames, axis=1)
    f = np.fft.rfftfreq(frame, 1.0 / RATE)
    t = np.clip((starts + frame / 2 - frame) / max(n, 1), 0.0, 1.0)
    gains = np.stack([gain_at(f, ti) for ti in t])
    out_frames = np.fft.irfft(spec * gains, frame, axis=1) * window
    out = _overlap_add(out_frames, hop, len(pad))
    norm = _overlap_add(np.broadcast_to(window ** 2, out_frames.shape), hop, len(pad))
    out = out / np.maximum(norm, 1e-6)
    return out[frame:frame + n]


def _overlap_add(frames, hop, length):
    """Sums frames laid every hop samples into a buffer of the length. A frame
    is a whole number of hops long; each sample gets its frames added from the
    earliest on, as one frame after the other would."""
    count, frame = frames.shape
    parts = frame // hop
    blocks = np.zeros((count + parts - 1, hop))
    cut = frames.reshape(count, parts, hop)
    for q in range(parts - 1, -1, -1):
        blocks[q:q + count] += cut[:, q]
    out = np.zeros(length)
    covered = min(length, blocks.size)
    out[:covered] = blocks.reshape(-1)[:covered]
    return out


def sweep_band(x, centres, q=2.0):
    """Band-pass whose centre follows the (time fraction, Hz) points."""
    pts = list(centres)
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return moving(x, lambda f, t: _gain_band(f, np.interp(t, xs, ys), q))


def formants(x, table, q=6.0):
    """Vowel colour: a sum of resonances [(Hz, gain), ...] or a function of
    time fraction returning such a list."""
    if callable(table):
        return moving(x, lambda f, t: sum(g * _gain_band(f, c, q) for c, g in table(t)))
    return spectral(x, lambda f: sum(g * _gain_band(f, c, q) for c, g in table))


# ---------------------------------------------------------------------------
# Percussive and tonal building blocks


def bell(freq, seconds, rng=None, bright=1.0):
    """A struck bell or chime: inharmonic partials, the higher ones dying sooner."""
    n = samples(seconds)
    partials = [(1.0, 1.0, 1.0), (2.0, 0.45 * bright, 0.6), (2.76, 0.35 * bright, 0.45),
                (5.4, 0.18 * bright, 0.25), (8.93, 0.08 * bright, 0.15)]
    out = np.zeros(n)
    for ratio, amp, life in partials:
        f = freq * ratio
        if f < RATE / 2 * 0.9:
            out += amp * sine(f, n) * decay(n, seconds * 0.35 * life, attack=0.001)
    return out


def pluck(freq, seconds, brightness=0.5):
    """A plucked or mallet tone: harmonics with faster decay higher up."""
    n = samples(seconds)
    out = np.zeros(n)
    for k in range(1, 12):
        f = freq * k
        if f > RATE / 2 * 0.9:
            break
        out += (brightness ** (k - 1)) / k * sine(f, n) * decay(n, seconds * 0.4 / k ** 0.7, attack=0.001)
    return out


def thump(freq_start, freq_end, seconds):
    """A pitched drum-like hit with a falling pitch."""
    n = samples(seconds)
    return sine(glide(freq_start, freq_end, n), n) * decay(n, seconds * 0.3, attack=0.001)


def click(rng, seconds=0.004, centre=3000.0, q=3.0):
    n = max(samples(seconds), 8)
    burst = noise(n, rng) * decay(n, seconds / 3, attack=0.0003)
    return bandpass(np.concatenate([burst, np.zeros(n * 3)]), centre, q)


# ---------------------------------------------------------------------------
# Finishing and writing


PEAK_CEILING_DB = -1.0


def _runs(marked, reach, length):
    """The (start, end) runs of the outputs 0..length-1 whose window of `reach`
    inputs (output i sees inputs i .. i + reach - 1) holds a marked input."""
    at = np.flatnonzero(marked)
    if not len(at):
        return []
    starts = np.maximum(at - (reach - 1), 0)
    ends = np.minimum(at + 1, length)
    # Windows of neighbouring marks overlap: merge them.
    breaks = np.flatnonzero(starts[1:] > ends[:-1]) + 1
    return list(zip(starts[np.r_[0, breaks]], ends[np.r_[breaks - 1, len(at) - 1]]))


@functools.lru_cache(maxsize=None)
def _interpolators(oversample, taps):
    """Windowed-sinc filters giving the signal at the fractional positions
    p / oversample (p = 1 ..) between the samples."""
    out = []
    for p in range(1, oversample):
        k = np.arange(-taps // 2 + 1, taps // 2 + 1) - p / oversample
        h = np.sinc(k) * (0.54 + 0.46 * np.cos(np.pi * k / (taps // 2 + 1)))
        out.append(h / h.sum())
    return out


def true_peaks(x, loop=False, oversample=4, taps=32):
    """Per sample the highest magnitude of the signal at it and between it
    and the next sample (polyphase windowed-sinc interpolation); one-shots
    are silent outside, loops wrap."""
    x = np.asarray(x, dtype=np.float64)
    half = taps // 2
    if loop:
        padded = np.concatenate([x[-half:], x, x[:half]])
    else:
        padded = np.concatenate([np.zeros(half), x, np.zeros(half)])
    peaks = np.abs(x)
    for h in _interpolators(oversample, taps):
        between = np.convolve(padded, h[::-1], mode="valid")[1:len(x) + 1]
        np.maximum(peaks, np.abs(between), out=peaks)
    return peaks


def _smooth(lack, kernel):
    """np.convolve(lack, kernel, "valid") by transforms."""
    n = len(lack) - len(kernel) + 1
    size = fast_size(len(lack) + len(kernel) - 1)
    full = np.fft.irfft(np.fft.rfft(lack, size) * np.fft.rfft(kernel, size), size)
    return full[len(kernel) - 1:len(kernel) - 1 + n]


def limit(x, ceiling_db=PEAK_CEILING_DB, hold_s=0.004, release_s=0.04, loop=False):
    """Keeps the peaks, true peaks between the samples included, under the
    ceiling with a smooth gain: the gain a peak
    needs is held a few milliseconds around it (it starts before the peak)
    and recovers over the release time, so nothing is clipped and nothing
    clicks. Only the neighbourhoods of the peaks are worked out; elsewhere the
    gain is exactly 1."""
    ceiling = 10 ** (ceiling_db / 20.0)
    need = np.minimum(1.0, ceiling / (true_peaks(x, loop) + 1e-12))
    h = max(1, samples(hold_s))
    padded = np.concatenate([np.ones(h), need, np.ones(h)])
    held = np.ones(len(need))
    for a, b in _runs(padded < 1.0, 2 * h + 1, len(held)):
        held[a:b] = np.lib.stride_tricks.sliding_window_view(padded[a:b + 2 * h], 2 * h + 1).min(axis=1)
    r = max(1, samples(release_s))
    kernel = np.hanning(2 * r + 1)
    kernel /= kernel.sum()
    # The held reduction smoothed by the kernel, only where it is not zero.
    lack = np.concatenate([np.zeros(r), 1.0 - held, np.zeros(r)])
    reduction = np.zeros(len(held))
    runs = _runs(lack != 0.0, 2 * r + 1, len(held))
    if sum(b - a for a, b in runs) > len(held) // 8:
        reduction = np.maximum(_smooth(lack, kernel), 0.0)
    else:
        for a, b in runs:
            reduction[a:b] = np.convolve(lack[a:b + 2 * r], kernel, mode="valid")
    # The smoothed reduction never falls below what a peak needs.
    gain = np.minimum(1.0 - reduction, held)
    return x * gain


def finish(x, level_lufs, fade_ms=5.0, loop=False):
    """Removes any DC, fades the ends (one-shots), scales the sound to the
    loudness (sound_loudness.effect_loudness, LUFS) and keeps its peaks under
    the ceiling.
    Loops keep their ends (they are built circular) and only lose their mean."""
    x = np.asarray(x, dtype=np.float64)
    if loop:
        x = x - x.mean()
    else:
        x = highpass(np.concatenate([x, np.zeros(samples(0.02))]), 20.0, 1)[: len(x)]
        f = max(2, samples(fade_ms / 1000.0))
        f = min(f, len(x) // 4)
        ramp = 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, f))
        x[:f] *= ramp
        x[-f:] *= ramp[::-1]
        # What offset a short sound keeps goes out as a smooth hump (no steps).
        hump = np.hanning(len(x))
        x = x - hump * (x.sum() / hump.sum())
    if np.max(np.abs(x)) > 0:
        # The limiter takes a little loudness off the peakiest sounds: level again.
        for _ in range(10):
            x = x * 10 ** ((level_lufs - effect_loudness(x, loop=loop)) / 20.0)
            x = limit(x, loop=loop)
    return x


def to_pcm16(x):
    return np.clip(np.rint(x * 32767.0), -32768, 32767).astype("<i2")


def write_wav(path, x, channels=1):
    """16-bit PCM WAV at 44100 Hz; x is mono (n,) or interleaved-ready (n, 2)."""
    path = pathlib.Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = to_pcm16(x)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def read_wav(path):
    with wave.open(str(path), "rb") as w:
        assert w.getsampwidth() == 2
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(np.float64) / 32767.0
        return data.reshape(-1, w.getnchannels()), w.getframerate()


def spectrogram_sheet(entries, path, columns=6, tile=(200, 90)):
    """A review sheet: per sound (label, samples) its spectrogram (0-8 kHz,
    log level) over its waveform, time stretched to the tile width."""
    import cairo

    import artkit

    tw, th = tile
    label_h = 12
    rows = (len(entries) + columns - 1) // columns
    sheet = np.zeros((rows * (th + label_h), columns * tw, 4), dtype=np.uint8)
    sheet[..., 3] = 255
    sheet[..., :3] = (24, 28, 40)
    for i, (label, x) in enumerate(entries):
        cx, cy = (i % columns) * tw, (i // columns) * (th + label_h) + label_h
        frame, hop = 512, max(64, len(x) // tw)
        pad = np.concatenate([x, np.zeros(frame)])
        starts = np.arange(0, len(x), hop)[:tw]
        frames = np.stack([pad[s:s + frame] * np.hanning(frame) for s in starts])
        mag = np.abs(np.fft.rfft(frames, axis=1))[:, : int(8000 / RATE * frame)]
        db = np.clip((20 * np.log10(mag + 1e-9) + 20) / 60, 0, 1)
        spec_h = th - 24
        img = np.array([np.interp(np.linspace(0, db.shape[1] - 1, spec_h), np.arange(db.shape[1]), col) for col in db])
        img = img.T[::-1]
        w = img.shape[1]
        sheet[cy:cy + spec_h, cx:cx + w, 0] = (img * 255).astype(np.uint8)
        sheet[cy:cy + spec_h, cx:cx + w, 1] = (img ** 2 * 220).astype(np.uint8)
        sheet[cy:cy + spec_h, cx:cx + w, 2] = (np.sqrt(img) * 120).astype(np.uint8)
        env = np.array([np.abs(x[s:s + hop]).max() if len(x[s:s + hop]) else 0 for s in starts])
        for j, e in enumerate(env):
            h = int(e * 22)
            sheet[cy + th - 1 - h:cy + th, cx + j, :3] = (120, 200, 140)
    surf = artkit.from_rgba(sheet)
    ctx = cairo.Context(surf)
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_font_size(9)
    for i, (label, x) in enumerate(entries):
        ctx.move_to((i % columns) * tw + 2, (i // columns) * (th + label_h) + 9)
        ctx.show_text(f"{label.lower()} {len(x) / RATE:.2f}s")
    artkit.save_png(surf, path)


def keep_freed_memory():
    """Lets the C allocator keep freed memory for the next buffer instead of
    handing it back to the system at once: the generators make and drop
    buffers of hundreds of kilobytes by the thousand, and fresh pages from the
    system cost more than the arithmetic done on them. Only where the C
    library is glibc; the results do not depend on it."""
    try:
        libc = ctypes.CDLL("libc.so.6")
    except OSError:
        return
    m_trim_threshold, m_mmap_threshold = -1, -3
    keep = 32 << 20  # the largest mmap threshold glibc accepts on 64 bits
    libc.mallopt(m_mmap_threshold, keep)
    libc.mallopt(m_trim_threshold, 4 * keep)


def command_line(argv, doc, make, sheet):
    """The families' shared command line: OUT_DIR [SHEET.png | options].
    make(out_dir, options) generates; sheet(out_dir, png) draws the review."""
    keep_freed_memory()
    if len(argv) < 2:
        print(doc)
        return 2
    if len(argv) == 3 and argv[2].endswith(".png"):
        sheet(pathlib.Path(argv[1]), pathlib.Path(argv[2]))
    else:
        make(pathlib.Path(argv[1]), argv[2:])
    return 0
