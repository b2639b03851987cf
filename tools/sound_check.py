#!/usr/bin/python3
"""Checks the built sounds against the built music as a player hears them:
every effect stands over the louder passages of the songs at the game's
volumes (music and effects at the same setting), cues by a clear margin, and
none clips between the samples; the pickup and delivery sounds, mixed over
the loudest moment of every song, stand out in their own band; every song
turns from its end to its start without a click.

    /usr/bin/python3 tools/sound_check.py [--self-test] RESOURCE_DIR

RESOURCE_DIR is a built resource folder (sounds/*.wav, music/*.ogg; the
songs are decoded with oggdec). Prints the figures, exits 1 on a fault."""
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE / "content"))

import numpy as np  # noqa: E402

import sound_loudness as loud  # noqa: E402
from sound_kit import RATE, read_wav  # noqa: E402

CUE_MARGIN_LU = 3.0  # cues over the music's louder passages
EFFECT_MARGIN_LU = 0.5  # loops and machine hums
TRUE_PEAK_LIMIT_DB = -0.3
BAND_MARGIN_DB = 3.0  # an effect over the music in its own band and time (well over masking)
VOLUME = 0.85  # the game's default music and effect volumes
MIXED = ("PICKUP", "ITEM_DELIVERED")


def decode(ogg, folder):
    wav = pathlib.Path(folder) / (ogg.stem + ".wav")
    subprocess.run(["oggdec", "-Q", "-o", str(wav), str(ogg)], check=True)
    x, rate = read_wav(wav)
    assert rate == RATE, f"{ogg.name}: {rate} Hz"
    return x


def kinds():
    """From the generator's table: the effects that play as loops, and the
    cues (the rest are machine hums and fills, set just over the music)."""
    import sounds
    loops = {name for name, recipe in sounds.RECIPES.items() if recipe[1]}
    cues = {name for name, recipe in sounds.RECIPES.items() if recipe[2] == sounds.CUE_LUFS}
    return loops, cues


def band_margin(effect, music, at):
    """How far an effect (mono, played on both channels) stands over the
    music in the third-octave band where the effect is strongest, over the
    effect's active part placed at sample `at` of the music, in dB."""
    power = effect ** 2
    span = min(len(effect), max(int(0.1 * RATE), loud.active_span(power)))
    first = int(np.argmax(np.convolve(power, np.ones(span), mode="valid")))
    part = effect[first:first + span]
    under = music[at + first:at + first + span].mean(axis=1)  # the music's middle, as is the effect
    window = np.hanning(span)
    freqs = np.fft.rfftfreq(span, 1.0 / RATE)
    e = np.abs(np.fft.rfft(part * window)) ** 2
    m = np.abs(np.fft.rfft(under * window)) ** 2
    centre = freqs[np.argmax(e * (freqs > 60))]
    band = (freqs >= centre * 2 ** (-1 / 6)) & (freqs <= centre * 2 ** (1 / 6))
    return 10 * np.log10(e[band].sum() / (m[band].sum() + 1e-20)), centre


PREDICTOR_ORDER = 24
SEAM_RATIO = 2.5  # a seam's jolt against the same moment of the other bars


def jolt(x, at):
    """How much the signal at sample `at` (circularly) departs from what its
    past foretells: the largest error of a linear predictor fitted on the
    2048 samples before, over the 8 samples around `at`, against the error
    over the 48 samples before them. Music foretells itself well; a click
    does not."""
    order = PREDICTOR_ORDER
    seg = x[np.arange(at - 2048 - 64, at + 16) % len(x)]
    fit = seg[:2048]
    r = np.array([fit[:len(fit) - k] @ fit[k:] for k in range(order + 1)])
    r[0] *= 1.0001
    coeffs = np.linalg.solve(r[np.abs(np.subtract.outer(np.arange(order), np.arange(order)))], r[1:])
    rest = seg[2048 - order:]
    error = rest[order:] - np.convolve(rest, np.r_[0.0, coeffs], mode="valid")[:len(rest) - order]
    return np.abs(error[60:68]).max() / np.sqrt(np.mean(error[:48] ** 2) + 1e-20)


def seam(x, bar):
    """The jolt where the song turns from its end to its start, and the
    median jolt at the same moment of its other bars (the louder channel)."""
    at_seam = max(jolt(x[:, ch], 0) for ch in range(x.shape[1]))
    others = [max(jolt(x[:, ch], k * bar) for ch in range(x.shape[1])) for k in range(1, len(x) // bar)]
    return at_seam, float(np.median(others))


def check(folder):
    folder = pathlib.Path(folder)
    faults = []
    songs = {}
    with tempfile.TemporaryDirectory() as tmp:
        for ogg in sorted((folder / "music").glob("*.ogg")):
            songs[ogg.stem] = decode(ogg, tmp)
    if not songs:
        return [f"no songs in {folder / 'music'}"]
    levels = {name: loud.song_level(x) for name, x in songs.items()}
    reference = max(levels.values())
    print("songs (short-term loudness, 95th percentile): " + ", ".join(f"{n} {v:.1f}" for n, v in sorted(levels.items())))
    print(f"music reference {reference:.1f} LUFS")
    import music
    bars = {song.name: 4 * int(round(RATE * 60.0 / song.bpm)) for song in music.SONGS}
    for name, x in sorted(songs.items()):
        if name not in bars:
            faults.append(f"{name}: not a song of the generator")
            continue
        at_seam, usual = seam(x, bars[name])
        mark = ""
        if at_seam > SEAM_RATIO * usual:
            mark = "  FAULT: click"
            faults.append(f"{name}: the loop seam jolts {at_seam:.1f} (the other bars {usual:.1f})")
        print(f"  {name:8s} loop seam {at_seam:5.1f}, the same moment of the other bars {usual:5.1f}{mark}")
    loop_names, cues = kinds()
    effects = sorted(folder.glob("sounds/*.wav"))
    if len(effects) < 80:
        faults.append(f"{len(effects)} effects in {folder / 'sounds'}")
    for path in effects:
        name = path.stem.upper()
        x = read_wav(path)[0][:, 0]
        level = loud.effect_loudness(x, loop=name in loop_names)
        over = level - reference
        peak = loud.true_peak_db(x)
        needed = CUE_MARGIN_LU if name in cues else EFFECT_MARGIN_LU
        mark = ""
        if over < needed:
            mark = f"  FAULT: under {needed:+.1f} LU"
            faults.append(f"{name}: {over:+.1f} LU over the music (needs {needed:+.1f})")
        if peak > TRUE_PEAK_LIMIT_DB:
            mark += f"  FAULT: true peak {peak:.1f}"
            faults.append(f"{name}: true peak {peak:.1f} dBFS")
        print(f"  {name:26s} {level:6.1f} LUFS {over:+5.1f} LU over the music, true peak {peak:5.1f} dBFS{mark}")
    # The effects over the loudest 3 s of every song, both at the game's volume.
    for name in MIXED:
        x = read_wav(folder / "sounds" / f"{name.lower()}.wav")[0][:, 0] * VOLUME
        worst = None
        for song, music in songs.items():
            short = loud.song_loudness(music)
            at = int(np.argmax(short)) * int(0.1 * RATE) + RATE
            at = min(at, len(music) - len(x))
            margin, centre = band_margin(x, music * VOLUME, at)
            if worst is None or margin < worst[0]:
                worst = (margin, song, centre)
        print(f"  {name} over the loudest moment of the songs: at least {worst[0]:+.1f} dB in its band "
              f"({worst[2]:.0f} Hz, {worst[1]})")
        if worst[0] < BAND_MARGIN_DB:
            faults.append(f"{name}: {worst[0]:+.1f} dB over {worst[1]} in its band (needs {BAND_MARGIN_DB:+.1f})")
    return faults


def self_test():
    """The meter against known signals: a 1 kHz tone at -23 dBFS on both
    channels reads -23 LUFS; a mono effect counts on both channels; the
    weighting lifts 10 kHz by about 4 dB and cuts 20 Hz; a quiet tone is
    found under a louder one."""
    t = np.arange(2 * RATE) / RATE
    tone = 10 ** (-23 / 20) * np.sin(2 * np.pi * 1000 * t)
    problems = []
    stereo = loud.song_loudness(np.stack([tone, tone], axis=1)).mean()
    if abs(stereo + 23.0) > 0.1:
        problems.append(f"stereo tone reads {stereo:.2f} LUFS")
    mono = loud.effect_loudness(tone)
    if abs(mono + 23.0) > 0.1:
        problems.append(f"mono tone reads {mono:.2f} LUFS")
    gains = 20 * np.log10(np.abs(loud.k_response([20.0, 1000.0, 10000.0])))
    if not (gains[0] < -10 and abs(gains[1] - 0.7) < 0.1 and abs(gains[2] - 4.05) < 0.1):
        problems.append(f"weighting {gains}")
    burst = np.zeros(RATE)
    burst[:int(0.1 * RATE)] = 10 ** (-20 / 20) * np.sin(2 * np.pi * 1000 * t[:int(0.1 * RATE)])
    short = loud.effect_loudness(burst)  # a 100 ms tone is measured over its 100 ms
    if abs(short + 20.0) > 0.3:
        problems.append(f"100 ms tone reads {short:.2f} LUFS")
    music = np.stack([np.sin(2 * np.pi * 440 * t), np.sin(2 * np.pi * 440 * t)], axis=1) * 0.3
    margin, centre = band_margin(10 ** (-30 / 20) * np.sin(2 * np.pi * 3000 * t[:4410]), music, 0)
    if margin < 20 or abs(centre - 3000) > 20:
        problems.append(f"band margin {margin:.1f} dB at {centre:.0f} Hz")
    margin, centre = band_margin(10 ** (-30 / 20) * np.sin(2 * np.pi * 440 * t[:4410]), music, 0)
    if margin > -10:
        problems.append(f"masked tone stands {margin:.1f} dB over the music")
    rng = np.random.default_rng(1)
    song = np.stack([np.sin(2 * np.pi * 330 * t) + 0.01 * rng.standard_normal(len(t))] * 2, axis=1) * 0.3
    bar = RATE // 4
    smooth, usual = seam(song, bar)
    song[:3] += 0.2  # a click where the song turns
    clicked, _ = seam(song, bar)
    if smooth > SEAM_RATIO * usual or clicked < SEAM_RATIO * usual:
        problems.append(f"seam jolts {smooth:.1f} smooth, {clicked:.1f} clicked ({usual:.1f} usual)")
    return problems


def main(argv):
    args = [a for a in argv[1:] if a != "--self-test"]
    if len(args) != 1:
        print(__doc__)
        return 2
    faults = []
    if "--self-test" in argv:
        faults += [f"self test: {p}" for p in self_test()]
    faults += check(args[0])
    for fault in faults:
        print("FAULT", fault)
    print(f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
