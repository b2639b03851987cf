"""The composing half of the music family: chord progressions in a major key,
a melody over them built from two-bar phrases (chord tones on the strong
beats, scale steps between, phrases repeated and varied so the tune has a
shape), a bass line, an accompaniment and a drum part for each groove.

Times are in beats of a 4/4 bar; the renderer applies the swing."""
from dataclasses import dataclass

MAJOR = [0, 2, 4, 5, 7, 9, 11]


@dataclass
class Note:
    start: float  # beats from the song start
    length: float  # beats
    midi: int
    velocity: float
    part: str


@dataclass
class Hit:
    start: float
    drum: str
    velocity: float


def chord_tones(key, degree, sevenths=False):
    """Pitch classes (0-11, key applied) of the diatonic chord on a degree."""
    steps = (0, 2, 4, 6) if sevenths else (0, 2, 4)
    return [(key + MAJOR[(degree + s) % 7]) % 12 for s in steps]


def scale_pitches(key, low, high):
    return [m for m in range(low, high + 1) if (m - key) % 12 in MAJOR]


def nearest(pitches, target):
    return min(pitches, key=lambda m: (abs(m - target), m))


# Four-bar progressions as scale degrees (0 = I ... 5 = vi), one chord a bar.
PROGRESSIONS = [
    [0, 5, 1, 4], [0, 3, 4, 3], [0, 4, 5, 3], [0, 2, 3, 4], [3, 4, 2, 5],
    [0, 3, 1, 4], [5, 3, 0, 4], [3, 0, 3, 4], [0, 5, 3, 4], [1, 4, 0, 5],
]

# One-bar rhythm cells of the melody per groove: (start, length) in beats.
CELLS = {
    "swing": [
        [(0, 1), (1, 0.5), (1.5, 0.5), (2, 1.5)],
        [(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 1), (3, 1)],
        [(0.5, 0.5), (1, 1), (2, 0.5), (2.5, 1.5)],
        [(0, 1.5), (1.5, 0.5), (2, 0.5), (2.5, 0.5), (3, 0.5), (3.5, 0.5)],
        [(0, 1), (1, 1), (2, 0.5), (2.5, 0.5), (3, 1)],
    ],
    "bossa": [
        [(0, 1.5), (1.5, 1), (2.5, 1.5)],
        [(0, 0.5), (0.5, 1), (1.5, 0.5), (2, 2)],
        [(0.5, 0.5), (1, 0.5), (1.5, 1), (2.5, 0.5), (3, 1)],
        [(0, 1), (1, 0.5), (1.5, 0.5), (2, 1.5), (3.5, 0.5)],
    ],
    "chip": [
        [(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.25), (1.75, 0.25), (2, 1), (3, 0.5), (3.5, 0.5)],
        [(0, 0.75), (0.75, 0.75), (1.5, 0.5), (2, 0.5), (2.5, 0.5), (3, 1)],
        [(0, 0.25), (0.25, 0.25), (0.5, 0.5), (1, 1), (2, 0.25), (2.25, 0.25), (2.5, 0.5), (3, 1)],
        [(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 0.75), (2.75, 0.75), (3.5, 0.5)],
    ],
    "calm": [
        [(0, 2), (2, 1), (3, 1)],
        [(0, 1), (1, 1), (2, 2)],
        [(0, 1.5), (1.5, 0.5), (2, 2)],
        [(0, 1), (1, 0.5), (1.5, 0.5), (2, 1), (3, 1)],
    ],
}
# Cells that close a phrase: they end on a long note.
ENDINGS = {
    "swing": [[(0, 1), (1, 0.5), (1.5, 2.5)], [(0, 0.5), (0.5, 0.5), (1, 3)], [(0, 3), (3, 0.5)]],
    "bossa": [[(0, 1), (1, 3)], [(0, 0.5), (0.5, 0.5), (1, 3)], [(0, 4)]],
    "chip": [[(0, 0.5), (0.5, 0.5), (1, 2), (3, 0.5), (3.5, 0.5)], [(0, 0.25), (0.25, 0.25), (0.5, 0.5), (1, 3)], [(0, 1.5), (1.5, 2.5)]],
    "calm": [[(0, 4)], [(0, 1), (1, 3)], [(0, 2), (2, 2)]],
}


class Composer:
    """Writes one song: `form` is a string of section letters, each 8 bars."""

    def __init__(self, rng, key, groove, form, lead_low, lead_high):
        self.rng = rng
        self.key = key
        self.groove = groove
        self.form = form
        self.low, self.high = lead_low, lead_high
        self.scale = scale_pitches(key, lead_low, lead_high)
        self.sevenths = groove in ("swing", "bossa")
        self.sections = {}
        for letter in sorted(set(form)):
            a, b = rng.choice(len(PROGRESSIONS), 2, replace=False)
            first, second = PROGRESSIONS[a], PROGRESSIONS[b]
            # An 8-bar section: a progression and its answer, closing toward the start.
            # Bar 4 repeats bar 0's chord, so that the repeated phrase fits again.
            answer = [first[0]] + list(second[1:3])
            bars = [[(d, 4)] for d in first] + [[(d, 4)] for d in answer] + [[(1, 2), (4, 2)]]
            if letter == "A":
                bars[0] = [(0, 4)]
            self.sections[letter] = {"chords": bars, "melody": None}
        self.notes = []
        self.hits = []

    # -- chords -----------------------------------------------------------

    def chords_at(self):
        """(start beat, length, degree) of every chord of the song."""
        out = []
        bar = 0
        for letter in self.form:
            for chords in self.sections[letter]["chords"]:
                t = bar * 4.0
                for degree, length in chords:
                    out.append((t, float(length), degree))
                    t += length
                bar += 1
        return out

    def chord_at(self, beat):
        for start, length, degree in self.chords:
            if start <= beat < start + length:
                return degree
        return 0

    # -- melody -----------------------------------------------------------

    def phrase(self, start_beat, previous, closing, tonic_end):
        """Two bars of melody starting at start_beat, relative to the song."""
        rng = self.rng
        cells = CELLS[self.groove]
        first = cells[rng.integers(len(cells))]
        last = ENDINGS[self.groove][rng.integers(len(ENDINGS[self.groove]))] if closing else cells[rng.integers(len(cells))]
        rhythm = [(s, l) for s, l in first] + [(4 + s, l) for s, l in last]
        notes = []
        pitch = previous
        direction = 1 if rng.random() < 0.5 else -1
        for i, (s, length) in enumerate(rhythm):
            beat = start_beat + s
            tones = chord_tones(self.key, self.chord_at(beat), self.sevenths)
            strong = s % 2 == 0 or length >= 1.5
            if i == len(rhythm) - 1 and tonic_end:
                candidates = [m for m in self.scale if (m - self.key) % 12 == 0]
                pitch = nearest(candidates, pitch)
            elif strong or i == 0:
                candidates = [m for m in self.scale if m % 12 in tones and m != pitch]
                idx = self.scale.index(nearest(self.scale, pitch))
                idx = min(max(idx + direction * int(rng.integers(1, 4)), 0), len(self.scale) - 1)
                pitch = nearest(candidates, self.scale[idx])
            else:
                idx = self.scale.index(nearest(self.scale, pitch))
                step = direction * (1 if rng.random() < 0.75 else 2)
                idx = min(max(idx + step, 0), len(self.scale) - 1)
                pitch = self.scale[idx]
            if pitch >= self.high - 2:
                direction = -1
            elif pitch <= self.low + 2:
                direction = 1
            elif rng.random() < 0.25:
                direction = -direction
            accent = 1.0 if s % 1 == 0 else 0.8
            notes.append(Note(s, length * (0.92 if length <= 1 else 0.97), pitch, accent * rng.uniform(0.85, 1.0), "lead"))
        return notes, pitch

    def section_melody(self, letter, at_bar):
        """Phrases of a section: x, y, x' (x with a new close), z ending on the
        tonic. Sections come back with the same tune."""
        section = self.sections[letter]
        start = at_bar * 4.0
        if section["melody"] is None:
            pitch = nearest(self.scale, (self.low + self.high) // 2 + (4 if letter == "B" else 0))
            phrases = []
            x, pitch = self.phrase(start, pitch, False, False)
            phrases.append(x)
            y, pitch = self.phrase(start + 8, pitch, True, False)
            phrases.append(y)
            x_close, pitch = self.phrase(start + 16, x[0].midi, True, False)
            x2 = [n for n in x if n.start < 4] + [n for n in x_close if n.start >= 4]
            phrases.append(x2)
            z, pitch = self.phrase(start + 24, pitch, True, True)
            phrases.append(z)
            section["melody"] = phrases
        out = []
        for i, phrase in enumerate(section["melody"]):
            for n in phrase:
                out.append(Note(start + i * 8 + n.start, n.length, n.midi, n.velocity, "lead"))
        return out

    # -- accompaniment -------------------------------------------------------

    def bass(self):
        rng = self.rng
        out = []
        lo = 36 + (self.key - 36) % 12  # the tonic from C2 up
        if lo > 43:
            lo -= 12
        chords = self.chords
        for i, (start, length, degree) in enumerate(chords):
            root = lo + MAJOR[degree]
            fifth = root + 7 if root + 7 <= lo + 19 else root - 5
            nxt = lo + MAJOR[chords[(i + 1) % len(chords)][2]]
            if self.groove == "swing":
                tones = [root + (MAJOR[(degree + s) % 7] - MAJOR[degree]) % 12 for s in (0, 2, 4, 6)]
                beats = int(length)
                line = [root]
                for b in range(1, beats):
                    if b == beats - 1:
                        line.append(nxt + (1 if rng.random() < 0.5 else -1))
                    else:
                        line.append(tones[rng.integers(1, 4)])
                for b, m in enumerate(line):
                    out.append(Note(start + b, 0.9, m, 0.9 if b == 0 else 0.75, "bass"))
            elif self.groove == "bossa":
                pattern = [(0, 1.4, root), (1.5, 0.45, fifth), (2, 1.4, fifth), (3.5, 0.45, root)]
                for s, l, m in pattern:
                    if s < length:
                        out.append(Note(start + s, min(l, length - s), m, 0.85, "bass"))
            elif self.groove == "chip":
                for k in range(int(length * 2)):
                    m = root + (12 if k % 2 else 0)
                    if k >= int(length * 2) - 2 and length >= 4:
                        m = fifth + (12 if k % 2 else 0)
                    out.append(Note(start + k * 0.5, 0.4, m, 0.8, "bass"))
            else:  # calm
                out.append(Note(start, min(length, 2) * 0.95, root, 0.7, "bass"))
                if length > 2:
                    out.append(Note(start + 2, (length - 2) * 0.95, fifth, 0.6, "bass"))
        return out

    def voicing(self, degree, centre):
        tones = chord_tones(self.key, degree, self.sevenths)
        notes = []
        for pc in tones:
            m = centre - 6 + (pc - (centre - 6)) % 12
            notes.append(m)
        return sorted(notes)

    def comp(self):
        rng = self.rng
        out = []
        for start, length, degree in self.chords:
            chord = self.voicing(degree, 60)
            bar_pos = start % 8
            if self.groove == "swing":
                hits = [(0, 0.4), (1.5, 0.9)] if rng.random() < 0.6 else [(1, 0.4), (2.5, 1.2)]
                for s, l in hits:
                    if s < length:
                        for m in chord:
                            out.append(Note(start + s, l, m, 0.5, "comp"))
            elif self.groove == "bossa":
                pattern = [0, 1.5, 3] if bar_pos < 4 else [1, 2.5]
                for s in pattern:
                    if s < length:
                        for j, m in enumerate(chord):
                            out.append(Note(start + s + 0.012 * j, 0.45, m, 0.45, "comp"))
            elif self.groove == "chip":
                arp = chord + [chord[0] + 12]
                for k in range(int(length * 4)):
                    out.append(Note(start + k * 0.25, 0.2, arp[k % len(arp)], 0.35, "comp"))
            else:  # calm: a held pad and a slow arpeggio
                for m in chord:
                    out.append(Note(start, length * 0.98, m, 0.35, "pad"))
                arp = [chord[0], chord[1], chord[2], chord[1]]
                for k in range(int(length)):
                    out.append(Note(start + k + 0.5, 0.5, arp[k % 4], 0.22, "comp"))
        return out

    def drums(self):
        rng = self.rng
        hits = []
        bars = len(self.form) * 8
        for bar in range(bars):
            t = bar * 4.0
            end_of_section = bar % 8 == 7
            if self.groove == "swing":
                for s in (0, 1, 1.5, 2, 3, 3.5):
                    hits.append(Hit(t + s, "ride", 0.8 if s % 1 == 0 else 0.55))
                for s in (1, 3):
                    hits.append(Hit(t + s, "pedal", 0.8))
                hits.append(Hit(t, "kick", 0.45))
                hits.append(Hit(t + 2, "kick", 0.3))
                if rng.random() < 0.4:
                    hits.append(Hit(t + 2.5, "brush", 0.35))
                if end_of_section:
                    for s in (3, 3 + 1 / 3.0, 3 + 2 / 3.0):
                        hits.append(Hit(t + s, "snare", 0.55))
            elif self.groove == "bossa":
                clave = (0, 1.5, 3) if bar % 2 == 0 else (1, 2.5)
                for s in clave:
                    hits.append(Hit(t + s, "rim", 0.7))
                for k in range(8):
                    hits.append(Hit(t + k * 0.5, "shaker", 0.8 if k % 2 else 0.5))
                for s, v in ((0, 0.6), (1.5, 0.35), (2, 0.55), (3.5, 0.35)):
                    hits.append(Hit(t + s, "kick", v))
                if end_of_section:
                    hits.append(Hit(t + 3.5, "snare", 0.4))
            elif self.groove == "chip":
                for s in (0, 2, 2.5) if bar % 2 else (0, 1.75, 2):
                    hits.append(Hit(t + s, "chip_kick", 0.9))
                for s in (1, 3):
                    hits.append(Hit(t + s, "chip_snare", 0.8))
                for k in range(8):
                    hits.append(Hit(t + k * 0.5, "chip_hat", 0.7 if k % 2 else 0.45))
                if end_of_section:
                    for s in (3.25, 3.5, 3.75):
                        hits.append(Hit(t + s, "chip_snare", 0.6))
            else:  # calm
                for k in range(8):
                    hits.append(Hit(t + k * 0.5, "shaker", 0.45 if k % 2 else 0.3))
                hits.append(Hit(t, "kick", 0.35))
                if bar % 2 == 1:
                    hits.append(Hit(t + 2.5, "rim", 0.3))
        return hits

    def compose(self):
        self.chords = self.chords_at()
        notes = []
        for i, letter in enumerate(self.form):
            notes += self.section_melody(letter, i * 8)
        notes += self.bass()
        notes += self.comp()
        return notes, self.drums(), len(self.form) * 8
