#!/usr/bin/env python3
"""The running game's processor time per second of play, in a busy level.

Starts its own X server (Xvfb, 24 bits) and the real game of a release build,
once with software drawing and once with OpenGL (Mesa's software GL), walks
by X clicks from the main menu into a level whose counter slots are all
seated, lets it settle, and measures the game process's processor time
(user + system of all its threads, from /proc/<pid>/stat) over a fixed window
of play. Prints both beside the board benchmark's figures for one second of
play as the game plays it (100 updates and 100 draws with cold caches), the
same with warm caches, and its bare frame floor (BoardFrameBench, when the
build has it), and the frames presented per second (counted by a small
preloaded library that wraps the two presenting calls, SDL_UpdateRect and
SDL_GL_SwapBuffers). The aim, checked on the running game's own figure (its
processor time with software drawing) and on the benchmark's second of play:
under 0.10 of one core.

The level is reached through a prepared player profile under a private
XDG_DATA_HOME: a first run of the game on a copy of the resource folder with
the debug keys switched on types the level's digits at the main menu (stage,
then level) and is ended; the measured runs use the real resource folder.
The renderer is the settings file's "Is3D" value, written into the prepared
registry.bin.

Needs: Xvfb, xdotool, gcc (for the frame counter); xwd (x11-apps) to save
the last frame of each run as PNG.

  bench/play_speed.py [--build build/rel] [--repeat 3] [--window 20]
  bench/play_speed.py --exe old/flipwick2 --exe build/rel/flipwick2   (two games, interleaved)
"""
import argparse
import json
import os
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The share of one core a level in play may take, with software drawing.
AIM_CORE_SHARE = 0.10
# The board draws every update, 100 frames a second; a screen that stands
# still (a click lost, a lesson waiting) presents about one. A run below this
# did not measure play and is left out of the medians.
ON_BOARD_FPS = 20

# Where the clicks go (window coordinates; without a window manager the
# window sits at the screen's top-left corner).
MODES_UNLOCKED_OK = (391, 240)   # "New Modes Unlocked" after the jump
MAIN_MENU_ADVENTURE = (405, 286)
MAP_PLAY = (633, 242)             # the level's note on the map (level 83)
ITEM_CHOICE_SURPRISE = (400, 556)  # "Surprise Me" on the new-item choice
BEGIN_LEVEL_PLAY = (706, 556)
LESSON_OK = (400, 258)            # "OK" of a "Quick Lesson" shown as the level starts

FRAME_COUNTER_C = r"""
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

/* Counts the frames the game presents in a file mapped shared with the
   measuring script (PLAY_SPEED_FRAMES names it). */
static volatile uint64_t* gCounter;

static void CountFrame(void)
{
    if (!gCounter) {
        static uint64_t unused;
        const char* path = getenv("PLAY_SPEED_FRAMES");
        int fd = path ? open(path, O_RDWR) : -1;
        void* p = MAP_FAILED;
        if (fd >= 0) {
            p = mmap(0, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            close(fd);
        }
        gCounter = p != MAP_FAILED ? (volatile uint64_t*)p : &unused;
    }
    __atomic_add_fetch(gCounter, 1, __ATOMIC_RELAXED);
}

void SDL_UpdateRect(void* surface, int32_t x, int32_t y, uint32_t w, uint32_t h)
{
    static void (*next)(void*, int32_t, int32_t, uint32_t, uint32_t);
    if (!next)
        next = (void (*)(void*, int32_t, int32_t, uint32_t, uint32_t))dlsym(RTLD_NEXT, "SDL_UpdateRect");
    CountFrame();
    next(surface, x, y, w, h);
}

void SDL_GL_SwapBuffers(void)
{
    static void (*next)(void);
    if (!next)
        next = (void (*)(void))dlsym(RTLD_NEXT, "SDL_GL_SwapBuffers");
    CountFrame();
    next();
}
"""


# ---- registry.bin: the settings file (framework/foundation/Registry.h) ----

class _Reader:
    def __init__(self, data):
        self.data, self.pos = data, 0

    def take(self, n):
        if self.pos + n > len(self.data):
            raise ValueError("registry.bin ends early")
        chunk = self.data[self.pos:self.pos + n]
        self.pos += n
        return chunk

    def byte(self):
        return self.take(1)[0]

    def long(self):
        return struct.unpack("<i", self.take(4))[0]

    def string(self):
        return self.take(struct.unpack("<H", self.take(2))[0])


def _read_key(r):
    bits = r.byte()
    key = {"keys": [], "values": []}
    if bits & 1:
        for _ in range(r.long()):
            name = r.string()
            if r.long() != -1:
                raise ValueError("registry.bin: a shared key")
            key["keys"].append((name, _read_key(r)))
    if bits & 2:
        for _ in range(r.long()):
            name = r.string()
            if r.long() != -1:
                raise ValueError("registry.bin: a shared value")
            kind = r.byte()
            value = r.long() if kind == 4 else r.string()
            key["values"].append((name, kind, value))
    return key


def _write_key(key, out):
    out.append(bytes([(1 if key["keys"] else 0) | (2 if key["values"] else 0)]))
    for entries, is_key in ((key["keys"], True), (key["values"], False)):
        if not entries:
            continue
        out.append(struct.pack("<i", len(entries)))
        for entry in sorted(entries, key=lambda e: e[0].lower()):
            out.append(struct.pack("<H", len(entry[0])) + entry[0] + struct.pack("<i", -1))
            if is_key:
                _write_key(entry[1], out)
            else:
                out.append(bytes([entry[1]]))
                out.append(struct.pack("<i", entry[2]) if entry[1] == 4
                           else struct.pack("<H", len(entry[2])) + entry[2])


def set_registry_number(path, name, number):
    """Sets a number value in the game's own key (the one key holding values)."""
    with open(path, "rb") as f:
        r = _Reader(f.read())
    if r.long() != 1:
        raise ValueError("registry.bin: unknown version")
    root = _read_key(r)
    key = root
    while not key["values"]:
        if len(key["keys"]) != 1:
            raise ValueError("registry.bin: the game's key is not found")
        key = key["keys"][0][1]
    name_b = name.encode()
    key["values"] = [v for v in key["values"] if v[0].lower() != name_b.lower()]
    key["values"].append((name_b, 4, number))
    out = [struct.pack("<i", 1)]
    _write_key(root, out)
    with open(path, "wb") as f:
        f.write(b"".join(out))


# ---- the X server, the game and the clicks ----

def free_display(first):
    for n in range(first, first + 100):
        if not os.path.exists("/tmp/.X%d-lock" % n) and not os.path.exists("/tmp/.X11-unix/X%d" % n):
            return n
    raise RuntimeError("no free X display number")


class XServer:
    def __init__(self, number):
        self.display = ":%d" % number
        self.proc = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1024x768x24", "-noreset", "-nolisten",
                                      "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists("/tmp/.X11-unix/X%d" % number):
                return
            if self.proc.poll() is not None:
                break
            time.sleep(0.05)
        raise RuntimeError("Xvfb %s did not start" % self.display)

    def stop(self):
        self.proc.terminate()
        self.proc.wait()

    def run(self, *args):
        subprocess.run(list(args), env=dict(os.environ, DISPLAY=self.display), check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def click(self, pos):
        self.run("xdotool", "mousemove", str(pos[0]), str(pos[1]), "click", "1")

    def type(self, text):
        self.run("xdotool", "mousemove", "400", "300")
        self.run("xdotool", "type", "--delay", "150", text)

    def save_frame(self, path):
        """The window's 800x600 corner of the screen as a PNG (needs xwd)."""
        if not shutil.which("xwd"):
            return False
        raw = subprocess.run(["xwd", "-root", "-silent", "-display", self.display], capture_output=True,
                             check=True).stdout
        header = struct.unpack(">25I", raw[:100])
        header_size, depth, width, height, bpl, ncolors = header[0], header[3], header[4], header[5], header[12], \
            header[19]
        order = header[7]  # 0: least significant byte first
        step = header[11] // 8  # bytes per pixel
        if depth != 24 or step not in (3, 4) or bpl < step * width:
            return False
        pixels = raw[header_size + 12 * ncolors:]
        w, h = min(800, width), min(600, height)
        channels = (2, 1, 0) if order == 0 else (step - 3, step - 2, step - 1)  # R, G, B
        rows = []
        for y in range(h):
            row = pixels[y * bpl:y * bpl + step * w]
            rgb = bytearray(3 * w)
            for i, c in enumerate(channels):
                rgb[i::3] = row[c::step]
            rows.append(b"\0" + bytes(rgb))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
                    chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b""))
        return True


class Game:
    def __init__(self, x, exe, resources, data_home, counter_lib, counter_file, log):
        env = dict(os.environ, DISPLAY=x.display, XDG_DATA_HOME=data_home, SDL_AUDIODRIVER="dummy",
                   LD_PRELOAD=counter_lib, PLAY_SPEED_FRAMES=counter_file,
                   # Message boxes go to the log only: nothing may wait for a click.
                   PATH="/nonexistent")
        self.proc = subprocess.Popen([exe, "-changedir=" + resources], env=env, stdout=log, stderr=log)
        self.pid = self.proc.pid

    def stop(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(timeout=15)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


def cpu_ticks(pid, task=None):
    path = "/proc/%d/stat" % pid if task is None else "/proc/%d/task/%d/stat" % (pid, task)
    with open(path) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def thread_ticks(pid):
    """Processor ticks by group: the main thread, GL rasterizer threads, others."""
    groups = {"main": 0, "gl": 0, "other": 0}
    for name in os.listdir("/proc/%d/task" % pid):
        tid = int(name)
        try:
            with open("/proc/%d/task/%d/comm" % (pid, tid)) as f:
                comm = f.read().strip()
            ticks = cpu_ticks(pid, tid)
        except OSError:
            continue
        group = "main" if tid == pid else "gl" if comm.startswith("llvmpipe") else "other"
        groups[group] += ticks
    return groups


def uses_gl(pid):
    with open("/proc/%d/maps" % pid) as f:
        maps = f.read()
    return any(name in maps for name in ("_dri.so", "libgallium", "swrast", "llvmpipe"))


def read_counter(path):
    with open(path, "rb") as f:
        return struct.unpack("<Q", f.read(8))[0]


def load1():
    with open("/proc/loadavg") as f:
        return float(f.read().split()[0])


# ---- the steps ----

def prepare_profiles(x, args, work, counter_lib):
    """Data folders with a player at the level, one per renderer."""
    cheat_res = os.path.join(work, "resources-debug")
    shutil.copytree(args.resources, cheat_res, symlinks=True, copy_function=os.symlink)
    params = os.path.join(cheat_res, "properties", "params.xml")
    with open(params) as f:
        text = f.read()
    os.remove(params)
    for key in ("Cheat", "DebugOn"):
        text = text.replace('id="%s">false' % key, 'id="%s">true' % key)
    with open(params, "w") as f:
        f.write(text)

    base = os.path.join(work, "data-prepared")
    os.makedirs(base)
    counter = os.path.join(work, "frames-prepare")
    with open(counter, "wb") as f:
        f.write(bytes(8))
    with open(os.path.join(work, "prepare.log"), "w") as log:
        game = Game(x, args.exe, cheat_res, base, counter_lib, counter, log)
        time.sleep(args.menu_wait)
        x.type(args.level)
        time.sleep(1.5)
        game.stop()
    # The next start tells of the modes the jump unlocked; told once, it is not told again.
    with open(os.path.join(work, "prepare2.log"), "w") as log:
        game = Game(x, args.exe, args.resources, base, counter_lib, counter, log)
        time.sleep(args.menu_wait)
        x.click(MODES_UNLOCKED_OK)
        time.sleep(1.5)
        game.stop()
    folders = [d for d, _, files in os.walk(base) if "registry.bin" in files]
    if not folders:
        raise RuntimeError("the preparing run wrote no registry.bin (see %s/prepare.log)" % work)
    settings = folders[0]
    profiles = {}
    for renderer, is3d in (("software", 0), ("OpenGL", 1)):
        data = os.path.join(work, "data-" + renderer)
        shutil.copytree(base, data)
        set_registry_number(os.path.join(data, os.path.relpath(settings, base), "registry.bin"), "Is3D", is3d)
        profiles[renderer] = data
    return profiles


def measure(x, args, work, counter_lib, renderer, data_template, run, game=1):
    name = "run%d-game%d-%s" % (run, game, renderer)
    data = os.path.join(work, "data-" + name)
    shutil.copytree(data_template, data)
    counter = os.path.join(work, "frames-" + name)
    with open(counter, "wb") as f:
        f.write(bytes(8))
    load = load1()
    with open(os.path.join(work, name + ".log"), "w") as log:
        game = Game(x, args.exe, args.resources, data, counter_lib, counter, log)
        try:
            time.sleep(args.menu_wait)
            for pos in (MAIN_MENU_ADVENTURE, MAP_PLAY, ITEM_CHOICE_SURPRISE, BEGIN_LEVEL_PLAY):
                x.click(pos)
                time.sleep(args.screen_wait)
            # The board draws every update; the screen before it stands still, and so
            # does the board under a lesson shown as the level starts. The lesson is
            # closed, and a click lost in a slow transition is given again.
            for attempt in range(4):
                f0 = read_counter(counter)
                time.sleep(1.0)
                if read_counter(counter) - f0 >= 20:
                    break
                x.click(LESSON_OK if attempt % 2 == 0 else BEGIN_LEVEL_PLAY)
                time.sleep(args.screen_wait)
            x.run("xdotool", "mousemove", "400", "560")
            time.sleep(args.settle)
            if game.proc.poll() is not None:
                raise RuntimeError("the game ended early (see the run's log in %s)" % work)
            gl = uses_gl(game.pid)
            hz = os.sysconf("SC_CLK_TCK")
            t0, th0, f0, x0 = time.monotonic(), thread_ticks(game.pid), read_counter(counter), cpu_ticks(x.proc.pid)
            p0 = cpu_ticks(game.pid)
            time.sleep(args.window)
            t1, th1, f1, x1 = time.monotonic(), thread_ticks(game.pid), read_counter(counter), cpu_ticks(x.proc.pid)
            p1 = cpu_ticks(game.pid)
            frame = None
            if args.frames:
                os.makedirs(args.frames, exist_ok=True)
                frame = os.path.join(args.frames, "play-%s.png" % name)
                if not x.save_frame(frame):
                    print("     no frame saved (xwd missing or not a 24-bit screen)")
                    frame = None
        finally:
            game.stop()
    seconds = t1 - t0
    result = {
        "renderer": renderer, "run": run, "gl_loaded": gl, "load": load,
        "cpu": (p1 - p0) / hz / seconds,
        "main": (th1["main"] - th0["main"]) / hz / seconds,
        "gl": (th1["gl"] - th0["gl"]) / hz / seconds,
        "other": (th1["other"] - th0["other"]) / hz / seconds,
        "fps": (f1 - f0) / seconds,
        "xserver": (x1 - x0) / hz / seconds,
        "frame": frame,
    }
    damaged = [os.path.join(d, f) for d, _, files in os.walk(data) for f in files if f.endswith(".damaged")]
    if damaged:
        result["warning"] = "the game set aside " + ", ".join(damaged)
    return result


def board_bench(args):
    """BoardFrameBench's one second of play and its floor (CPU ms), or None."""
    exe = args.board_bench or os.path.join(args.build, "bench-bin", "BoardFrameBench")
    if not os.access(exe, os.X_OK):
        return None
    out = tempfile.mktemp(suffix=".json")
    try:
        subprocess.run([exe, "--benchmark_filter=BM_(Board|Floor)Second(Warm)?/", "--benchmark_out=" + out,
                        "--benchmark_out_format=json", "--benchmark_repetitions=%d" % args.repeat,
                        "--benchmark_report_aggregates_only=true"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True,
                       env=dict(os.environ, FLIPWICK_RESOURCES=args.resources))
        with open(out) as f:
            report = json.load(f)
    finally:
        if os.path.exists(out):
            os.remove(out)
    figures = {}
    for b in report["benchmarks"]:
        if b.get("aggregate_name", "median") != "median":
            continue
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
        name = b.get("run_name", b["name"]).split("/")[0]
        figures[name] = b["cpu_time"] * scale
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "rel"),
                        help="a release build with flipwick2 and its resources (default build/rel)")
    parser.add_argument("--exe", action="append", default=[],
                        help="a game executable to measure in place of the build's (repeat to compare several, "
                             "each run in turn with the build's resources)")
    parser.add_argument("--board-bench", default="",
                        help="the board benchmark to run (default: the build's bench-bin/BoardFrameBench)")
    parser.add_argument("--level", default="608",
                        help="digits typed at the main menu: stage, then level (default 608: 6-08, four slots)")
    parser.add_argument("--repeat", type=int, default=3, help="runs of each renderer, interleaved (default 3)")
    parser.add_argument("--window", type=float, default=20.0, help="seconds measured (default 20)")
    parser.add_argument("--settle", type=float, default=30.0,
                        help="seconds on the board before measuring, for the slots to fill (default 30)")
    parser.add_argument("--menu-wait", type=float, default=10.0, help="seconds from start to the main menu")
    parser.add_argument("--screen-wait", type=float, default=4.0, help="seconds between the clicks")
    parser.add_argument("--display", type=int, default=0, help="X display number (default: the first free from 90)")
    parser.add_argument("--frames", default="", help="a folder for the last frame of each run (PNG)")
    parser.add_argument("--renderers", default="software,OpenGL")
    parser.add_argument("--keep", action="store_true", help="keep the work folder (logs, data)")
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)
    exes = [os.path.abspath(e) for e in args.exe] or [os.path.join(args.build, "flipwick2")]
    args.exe = exes[0]
    args.resources = os.path.join(args.build, "resources")
    if not all(os.access(e, os.X_OK) for e in exes) or not os.path.isdir(args.resources):
        sys.exit("no game in %s: build it first, e.g.\n"
                 "  cmake -S . -B build/rel -DCMAKE_BUILD_TYPE=Release -DPLIX_BENCH=ON\n"
                 "  cmake --build build/rel -j3 --target flipwick2 flipwick_content BoardFrameBench" % args.build)
    for tool in ("Xvfb", "xdotool", "gcc"):
        if not shutil.which(tool):
            sys.exit("%s is needed (Debian: xvfb, xdotool, gcc)" % tool)
    renderers = [r for r in args.renderers.split(",") if r]

    work = tempfile.mkdtemp(prefix="play-speed-")
    counter_lib = os.path.join(work, "frame_counter.so")
    with open(os.path.join(work, "frame_counter.c"), "w") as f:
        f.write(FRAME_COUNTER_C)
    subprocess.run(["gcc", "-O2", "-shared", "-fPIC", "-o", counter_lib, os.path.join(work, "frame_counter.c"),
                    "-ldl"], check=True)

    x = XServer(args.display or free_display(90))
    results = []
    try:
        profiles = prepare_profiles(x, args, work, counter_lib)
        print("play speed: level digits %s, %g s measured after %g s on the board" %
              (args.level, args.window, args.settle))
        for i, exe in enumerate(exes):
            print("  game %d: %s" % (i + 1, exe))
        print("%-4s %-4s %-9s %8s %8s %8s %8s %6s %8s %6s" %
              ("run", "game", "renderer", "cpu/s", "main", "GL thr", "other", "fps", "Xvfb/s", "load"))
        for run in range(1, args.repeat + 1):
            order = [(e, r) for r in renderers for e in range(len(exes))]
            for game, renderer in (order if run % 2 else order[::-1]):
                args.exe = exes[game]
                r = measure(x, args, work, counter_lib, renderer, profiles[renderer], run, game + 1)
                r["game"] = game + 1
                results.append(r)
                mark = "" if r["gl_loaded"] == (renderer == "OpenGL") else "  (renderer not as asked!)"
                if r["fps"] < ON_BOARD_FPS:
                    mark += "  (not on the board: left out)"
                print("%-4d %-4d %-9s %8.3f %8.3f %8.3f %8.3f %6.1f %8.3f %6.2f%s" %
                      (run, game + 1, renderer, r["cpu"], r["main"], r["gl"], r["other"], r["fps"], r["xserver"],
                       r["load"], mark), flush=True)
                if "warning" in r:
                    print("     " + r["warning"])
    finally:
        x.stop()
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
        else:
            print("work folder: " + work)

    print()
    print("cpu/s: processor seconds of the game process (all threads) per second of play; main: its main")
    print("thread; GL thr: Mesa's rasterizer threads; fps: frames presented per second.")
    medians = {}
    for game in range(1, len(exes) + 1):
        for renderer in renderers:
            rows = [r for r in results if r["renderer"] == renderer and r["game"] == game]
            if not rows:
                continue
            rows = [r for r in rows if r["fps"] >= ON_BOARD_FPS]
            if not rows:
                print("median%s %-9s not measured: no run reached the board" %
                      (" game %d" % game if len(exes) > 1 else "", renderer))
                medians.pop(renderer, None)
                continue
            cpu = statistics.median(r["cpu"] for r in rows)
            medians[renderer] = cpu  # the last game's
            print("median%s %-9s %.3f of one core, %.1f frames/s" %
                  (" game %d" % game if len(exes) > 1 else "", renderer, cpu,
                   statistics.median(r["fps"] for r in rows)))
    figures = board_bench(args)
    if figures:
        board = figures.get("BM_BoardSecond")
        warm = figures.get("BM_BoardSecondWarm")
        floor = figures.get("BM_FloorSecond")
        print("board benchmark, one second of play (100 updates, 100 software draws), CPU: board %.3f with cold "
              "caches, %.3f warm; bare frame floor %.3f of one core" %
              ((board or 0) / 1000.0, (warm or 0) / 1000.0, (floor or 0) / 1000.0))
        if board:
            print("aim: board benchmark under %.2f of one core: %s" %
                  (AIM_CORE_SHARE, "met" if board / 1000.0 < AIM_CORE_SHARE else "not met"))
    else:
        print("board benchmark: not in this build (bench-bin/BoardFrameBench)")
    if "software" in medians:
        print("aim: the running game with software drawing under %.2f of one core%s: %s" %
              (AIM_CORE_SHARE, " (game %d)" % len(exes) if len(exes) > 1 else "",
               "met" if medians["software"] < AIM_CORE_SHARE else "not met"))
    elif "software" in renderers:
        print("aim: the running game with software drawing under %.2f of one core: not measured" % AIM_CORE_SHARE)


if __name__ == "__main__":
    main()
