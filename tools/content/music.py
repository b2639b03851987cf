"""The game's songs: the calm loading song and songs 1-11, written by a small
procedural sequencer (a melody over chords, bass, accompaniment and light
drums) and encoded as Ogg Vorbis.

Every song has its own key, tempo (100-140 bpm), groove (swing, bossa or a
bright chiptune) and lead voice; all are in major keys. A song is a whole
number of bars; whatever rings past its end (note releases, reverb) is laid
over its start, so it loops without a seam; where the encoding would click
at the first bar, the file turns at a quiet moment just before it. Fixed seeds: the same tools give
the same files.

    /usr/bin/python3 tools/content/music.py OUT_DIR [--jobs N | SHEET.png]

writes music/loading.ogg and music/music1.ogg .. music11.ogg under OUT_DIR.
"""
import concurrent.futures
import multiprocessing
import os
import pathlib
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import numpy as np  # noqa: E402

from music_compose import Composer  # noqa: E402
from music_synth import drum_kit, render_note  # noqa: E402
from sound_kit import RATE, command_line, lowpass, write_wav  # noqa: E402
from sound_loudness import MUSIC_LUFS, song_level  # noqa: E402

QUALITY = 3  # oggenc quality: moderate


@dataclass
class Song:
    name: str
    key: int  # tonic pitch class, 0 = C
    bpm: int
    groove: str  # swing, bossa, chip or calm
    lead: str  # instrument of the melody
    octave: int  # lead register shift in octaves
    seed: int
    # Where the file turns (see render): at the first bar, or at the quiet
    # moment just before it. Each song has the one its encoding does not
    # click at (content.SoundLevels measures the seam).
    quiet_turn: bool = False


SONGS = [
    Song("loading", 5, 100, "calm", "vibes", 0, 101),
    Song("music1", 0, 128, "chip", "square", 0, 11, quiet_turn=True),
    Song("music2", 7, 116, "swing", "clarinet", 0, 12),
    Song("music3", 2, 108, "bossa", "flute", 0, 13),
    Song("music4", 9, 136, "chip", "pulse25", 0, 14, quiet_turn=True),
    Song("music5", 10, 120, "swing", "organ", 0, 15, quiet_turn=True),
    Song("music6", 3, 104, "bossa", "marimba", 0, 16),
    Song("music7", 4, 132, "chip", "sawsoft", -1, 17),
    Song("music8", 8, 112, "swing", "brass", 0, 18, quiet_turn=True),
    Song("music9", 1, 100, "bossa", "whistle", 0, 19, quiet_turn=True),
    Song("music10", 11, 126, "swing", "pluck", 0, 20, quiet_turn=True),
    Song("music11", 6, 140, "chip", "square", 0, 21, quiet_turn=True),
]

# Per groove: accompaniment and bass instruments, swing ratio of the off-beat eighth.
GROOVES = {
    "swing": {"comp": "epiano", "bass": "upright", "pad": "pad", "swing": 0.64},
    "bossa": {"comp": "guitar", "bass": "softbass", "pad": "pad", "swing": 0.5},
    "chip": {"comp": "pulse12", "bass": "chipbass", "pad": "pad", "swing": 0.5},
    "calm": {"comp": "vibes", "bass": "softbass", "pad": "pad", "swing": 0.5},
}

# Mix: gain, pan (-1 left .. 1 right), reverb send.
MIX = {
    "lead": (0.85, 0.15, 0.22),
    "comp": (0.42, -0.35, 0.3),
    "pad": (0.4, 0.0, 0.45),
    "bass": (0.75, 0.0, 0.04),
    "drums": (0.55, 0.0, 0.1),
}
DRUM_PAN = {"hat": 0.35, "chip_hat": 0.35, "ride": 0.4, "pedal": 0.3, "shaker": 0.45, "rim": -0.25}

FORMS = ["AABA", "AABAB", "AABABA"]
TAIL_SECONDS = 4.0


def pick_form(bpm):
    bar_seconds = 4 * 60.0 / bpm
    for form in FORMS:
        if len(form) * 8 * bar_seconds >= 62:
            return form
    return FORMS[-1]


def lead_range(song):
    """The melody's compass: about an octave and a half above the chords."""
    low = 65 + (song.key - 5) % 12 + 12 * song.octave
    return low, low + 17


def pan_gains(pan):
    angle = (pan + 1) * np.pi / 4
    return np.cos(angle), np.sin(angle)


def reverb_ir(rng, seconds=1.4, predelay=0.015):
    n = int(seconds * RATE)
    t = np.arange(n) / RATE
    ir = np.zeros((n, 2))
    for ch in range(2):
        tail = rng.standard_normal(n) * np.exp(-t / 0.28)
        ir[:, ch] = lowpass(tail, 4500)
    ir[: int(predelay * RATE)] = 0
    return ir / np.sqrt(np.sum(ir ** 2, axis=0))


def convolve(x, ir, block=1 << 16):
    """A mono signal through a stereo impulse response: overlap-add in blocks
    (small transforms, little memory), one channel at a time. Returns
    len(x) + len(ir) - 1 frames."""
    size = 1 << int(np.ceil(np.log2(block + len(ir))))
    length = len(x) + len(ir) - 1
    channels = []
    pieces = [np.fft.rfft(x[at:at + block], size) for at in range(0, len(x), block)]
    for ch in range(ir.shape[1]):
        spectrum = np.fft.rfft(ir[:, ch], size)
        out = np.zeros(length)
        for at, piece in zip(range(0, len(x), block), pieces):
            wet = np.fft.irfft(piece * spectrum, size)
            end = min(at + size, length)
            out[at:end] += wet[: end - at]
        channels.append(out)
    return np.stack(channels, axis=1)


def render(song):
    """The song as a float stereo array (n, 2), exactly a whole number of bars."""
    rng = np.random.default_rng(song.seed)
    groove = GROOVES[song.groove]
    form = pick_form(song.bpm)
    low, high = lead_range(song)
    notes, hits, bars = Composer(rng, song.key, song.groove, form, low, high).compose()

    spb = int(round(RATE * 60.0 / song.bpm))
    ratio = groove["swing"]

    def at(beat):
        whole = np.floor(beat)
        frac = beat - whole
        swung = frac / 0.5 * ratio if frac < 0.5 else ratio + (frac - 0.5) / 0.5 * (1 - ratio)
        return int(round((whole + swung) * spb))

    length = bars * 4 * spb
    tail = int(TAIL_SECONDS * RATE)
    # Straight into the dry mix and the reverb send (one pass, little memory).
    dry_left, dry_right = np.zeros(length + tail), np.zeros(length + tail)
    send = np.zeros(length + tail)  # the reverb is fed in mono and spreads the sound

    def mix_in(part, sound, start, pan):
        end = min(start + len(sound), length + tail)
        gain, _, rev = MIX[part]
        left, right = pan_gains(pan)
        piece = sound[: end - start] * gain
        dry_left[start:end] += piece * left
        dry_right[start:end] += piece * right
        send[start:end] += piece * (rev * 0.7071)

    instruments = {"lead": song.lead, "comp": groove["comp"], "bass": groove["bass"], "pad": groove["pad"]}
    takes = {}
    for note in notes:
        start = at(note.start)
        hold = at(note.start + note.length) - start
        sound = render_note(instruments[note.part], note.midi, hold, note.velocity, rng, takes)
        pan = MIX[note.part][1]
        if note.part == "comp":
            pan += 0.15 * ((note.midi % 5) - 2) / 2  # spread the chord a little
        mix_in(note.part, sound, start, pan)

    kit = drum_kit(rng)
    for hit in hits:
        takes = kit[hit.drum]
        sound = takes[rng.integers(len(takes))] * hit.velocity
        mix_in("drums", sound, at(hit.start), DRUM_PAN.get(hit.drum, 0.0))

    del takes
    wet = convolve(send, reverb_ir(rng))
    mix = np.zeros((len(wet), 2))
    mix[: len(dry_left)] += np.stack([dry_left, dry_right], axis=1)
    mix += wet

    # Fold everything past the last bar onto the start: the loop has no seam.
    song_out = mix[:length].copy()
    rest = mix[length:]
    for i in range(0, len(rest), length):
        piece = rest[i:i + length]
        song_out[: len(piece)] += piece
    song_out -= song_out.mean(axis=0)
    # One heard loudness for all songs (their louder passages at MUSIC_LUFS,
    # which the effects are set against), never above -1.5 dBFS at the peaks.
    gain = 10 ** ((MUSIC_LUFS - song_level(song_out)) / 20)
    peak = np.max(np.abs(song_out))
    song_out *= min(gain, 10 ** (-1.5 / 20) / peak)
    # The encoder codes the start of a stream as an onset from silence and its
    # end as a cut; on a busy first beat the two do not meet again when the
    # song loops (a click at the seam). Such songs start (and turn) at the
    # quietest moment of their last quarter beat instead, where they do; on a
    # sparse one that moment is too quiet to hide the coding, so those turn
    # at the first bar.
    if not song.quiet_turn:
        return song_out
    lead = loop_lead_in(song_out, spb)
    return np.concatenate([song_out[length - lead:], song_out[:length - lead]])


def loop_lead_in(x, spb, window=220):
    """How many samples of the song's end to put in front of its first bar:
    the middle of the quietest 5 ms within its last quarter beat."""
    tail = (x[len(x) - spb // 4:] ** 2).sum(axis=1)
    energy = np.convolve(tail, np.ones(window), mode="valid")
    return len(tail) - (int(np.argmin(energy)) + window // 2)


def encode(song, x, folder, serial):
    folder.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = pathlib.Path(tmp) / f"{song.name}.wav"
        write_wav(wav, x.reshape(-1), channels=2)
        target = folder / f"{song.name}.ogg"
        subprocess.run(["oggenc", "-Q", "-q", str(QUALITY), "--serial", str(serial), "-o", str(target), str(wav)],
                       check=True)


def make_song(args):
    index, out_dir = args
    song = SONGS[index]
    began = time.process_time()
    x = render(song)
    if not 60.0 <= len(x) / RATE <= 120.0:
        raise RuntimeError(f"{song.name}: {len(x) / RATE:.1f} s is outside 60-120 s")
    encode(song, x, pathlib.Path(out_dir) / "music", 1000 + index)
    return song.name, len(x) / RATE, time.process_time() - began


def generate(out_dir, jobs=None, report=False):
    jobs = jobs or min(2, os.cpu_count() or 1)
    if multiprocessing.current_process().daemon:
        jobs = 1  # a pool's worker may not start processes of its own
    work = [(i, str(out_dir)) for i in range(len(SONGS))]
    if jobs > 1:
        with concurrent.futures.ProcessPoolExecutor(max_workers=jobs) as pool:
            results = list(pool.map(make_song, work))
    else:
        results = [make_song(w) for w in work]
    if report:
        for name, seconds, cpu in results:
            print(f"{name:8s} {seconds:6.1f} s  ({cpu:.1f} s CPU to make)")


def contact_sheet(out_dir, sheet_path, bars=16):
    """A review sheet: the first bars of every song as a piano roll (lead red,
    accompaniment green, pad olive, bass blue; grey lines are bars)."""

    import artkit

    row, width = 150, 1400
    surf, ctx = artkit.surface(width, row * len(SONGS))
    ctx.set_source_rgb(1, 1, 1)
    ctx.paint()
    colours = {"lead": (0.8, 0.1, 0.1), "bass": (0.1, 0.1, 0.8), "comp": (0.1, 0.6, 0.1), "pad": (0.55, 0.55, 0.1)}
    bar_w = width / bars
    for i, song in enumerate(SONGS):
        rng = np.random.default_rng(song.seed)
        low, high = lead_range(song)
        notes, _, _ = Composer(rng, song.key, song.groove, pick_form(song.bpm), low, high).compose()
        top = i * row
        ctx.set_source_rgb(0.75, 0.75, 0.75)
        for b in range(bars + 1):
            ctx.rectangle(b * bar_w, top, 1, row)
        ctx.rectangle(0, top + row - 1, width, 1)
        ctx.fill()
        for n in notes:
            if n.start < bars * 4:
                ctx.set_source_rgb(*colours[n.part])
                ctx.rectangle(n.start / 4 * bar_w, top + row - (n.midi - 28) * 1.8, max(n.length / 4 * bar_w - 1, 1), 2)
                ctx.fill()
        ctx.set_source_rgb(0, 0, 0)
        ctx.move_to(4, top + 12)
        ctx.set_font_size(11)
        ctx.show_text(f"{song.name} key {song.key} {song.bpm} bpm {song.groove} {song.lead}")
    artkit.save_png(surf, sheet_path)


def main(argv):
    def make(out_dir, options):
        jobs = int(options[options.index("--jobs") + 1]) if "--jobs" in options else None
        generate(out_dir, jobs, report=True)

    return command_line(argv, __doc__, make, contact_sheet)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
