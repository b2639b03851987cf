#!/usr/bin/python3
"""Builds the game's resource folder: a copy of the hand-written resources/
tree plus everything the content generators make.

    /usr/bin/python3 tools/content/generate.py OUT_DIR [--jobs N] [--force]

Every family module of tools/content that exists (items_art, board_art,
ui_art, fonts, sounds, music) runs as its own process, as many at a time as
this process may use processors (the longest first), each into a private
staging folder; its files are then moved into OUT_DIR.
A family runs again only when one of its own modules (the family module and
the helper modules carrying its prefix) or the shared drawing kit changed, or
when a file it made is gone. The hand-written tree is copied file by file
where the copy differs. Prints what ran and how long it took.

Stamps live in OUT_DIR/.stamps/; delete that folder (or pass --force) to make
everything again. Several build trees may share one OUT_DIR: a run waits for
another run on the same folder to end (a lock in the stamp folder).
"""

import argparse
import concurrent.futures
import fcntl
import hashlib
import json
import os
import pathlib
import shutil
import subprocess
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
HAND_WRITTEN = ROOT / "resources"

# Family module -> prefix of its helper modules.
FAMILIES = {
    "items_art": "items_",
    "board_art": "board_",
    "ui_art": "ui_",
    "fonts": "font_",
    "sounds": "sound_",
    "music": "music_",
    "story_art": "story_",
}
SHARED_MODULES = ("artkit.py",)
# The order in which due families start, longest first, so that the last
# family to end is a short one.
LONGEST_FIRST = ("music", "sounds", "board_art", "ui_art", "story_art", "items_art", "fonts")
# Families that import another family's modules: a change there makes them run again too.
FAMILY_USES = {
    "board_art": ("items_art",),
    "ui_art": ("board_art", "items_art"),
    "music": ("sounds",),
    "story_art": ("board_art", "ui_art"),
}
# The generators need Debian's Python (cairo, numpy), whichever Python runs this.
FAMILY_PYTHON = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
STAMP_DIR = ".stamps"
LOCK_FILE = "lock"
STAGING_DIR = ".staging"


def family_sources(family, tools_dir=HERE):
    """The files whose change makes a family run again, in a fixed order."""
    own = []
    for name in (family,) + FAMILY_USES.get(family, ()):
        prefix = FAMILIES[name]
        top = tools_dir / (name + ".py")
        if top.exists() or name == family:
            own.append(top)
        own += sorted(p for p in tools_dir.glob(prefix + "*.py") if p.name != name + ".py")
    shared = [tools_dir / name for name in SHARED_MODULES if (tools_dir / name).exists()]
    return own + shared


def digest(paths, base):
    h = hashlib.sha256()
    for path in paths:
        h.update(str(path.relative_to(base)).encode())
        h.update(b"\0")
        h.update(path.read_bytes())
        h.update(b"\0")
    return h.hexdigest()


def read_stamp(out_dir, name):
    try:
        return json.loads((out_dir / STAMP_DIR / (name + ".json")).read_text())
    except (OSError, ValueError):
        return None


def write_stamp(out_dir, name, stamp):
    folder = out_dir / STAMP_DIR
    folder.mkdir(parents=True, exist_ok=True)
    tmp = folder / (name + ".json.tmp")
    tmp.write_text(json.dumps(stamp, indent=1, sort_keys=True))
    os.replace(tmp, folder / (name + ".json"))


def is_current(out_dir, name, source_hash):
    stamp = read_stamp(out_dir, name)
    if not stamp or stamp.get("hash") != source_hash:
        return False
    return all((out_dir / rel).is_file() for rel in stamp.get("files", []))


def files_under(folder):
    return sorted(str(p.relative_to(folder)) for p in folder.rglob("*") if p.is_file())


def inside(base, rel):
    """The path of rel under base, refusing anything that would leave base."""
    target = (base / rel).resolve()
    if target != base.resolve() and base.resolve() not in target.parents:
        raise ValueError("%s leaves %s" % (rel, base))
    return target


def copy_hand_written(source, out_dir):
    """Copies the hand-written tree where the copy differs; gives the number of
    files copied and the list of all its files."""
    if not source.is_dir():
        return 0, []
    copied = 0
    files = files_under(source)
    for rel in files:
        src, dst = source / rel, inside(out_dir, rel)
        if dst.is_file() and dst.stat().st_size == src.stat().st_size and dst.read_bytes() == src.read_bytes():
            continue
        dst.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(src, dst)
        copied += 1
    return copied, files


def run_family(family, tools_dir, staging):
    """Runs one family module as its own process into a fresh staging folder;
    gives (family, seconds, return code, output)."""
    if staging.exists():
        shutil.rmtree(staging)
    staging.mkdir(parents=True)
    start = time.monotonic()
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    proc = subprocess.run([FAMILY_PYTHON, str(tools_dir / (family + ".py")), str(staging)], cwd=str(tools_dir),
                          env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    return family, time.monotonic() - start, proc.returncode, proc.stdout.decode(errors="replace")


def merge(family, staging, out_dir, hand_written_files, owners):
    """Moves a family's files into the resource folder; gives the list of
    relative paths. A file that another family or the hand-written tree
    already provides is an error: two sources for one file."""
    files = files_under(staging)
    for rel in files:
        if rel in hand_written_files:
            raise RuntimeError("%s makes %s, which resources/ already holds" % (family, rel))
        if owners.get(rel, family) != family:
            raise RuntimeError("%s and %s both make %s" % (owners[rel], family, rel))
        owners[rel] = family
        dst = inside(out_dir, rel)
        dst.parent.mkdir(parents=True, exist_ok=True)
        os.replace(staging / rel, dst)
    shutil.rmtree(staging, ignore_errors=True)
    return files


def remove_stale(out_dir, old_files, new_files):
    for rel in set(old_files) - set(new_files):
        try:
            inside(out_dir, rel).unlink()
        except (OSError, ValueError):
            pass


def usable_processors():
    """The processors this process may run on (its affinity), at least 1."""
    try:
        return max(1, len(os.sched_getaffinity(0)))
    except (AttributeError, OSError):
        return os.cpu_count() or 1


def start_order(family):
    return LONGEST_FIRST.index(family) if family in LONGEST_FIRST else len(LONGEST_FIRST)


def generate(out_dir, jobs, force, tools_dir=HERE, hand_written=HAND_WRITTEN, families=FAMILIES):
    """Brings out_dir up to date, waiting first for any other run on the same
    folder; gives 0 on success, 1 when a family failed."""
    start = time.monotonic()
    out_dir = out_dir.resolve()
    (out_dir / STAMP_DIR).mkdir(parents=True, exist_ok=True)
    with open(out_dir / STAMP_DIR / LOCK_FILE, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        return generate_locked(out_dir, jobs, force, tools_dir, hand_written, families, start)


def generate_locked(out_dir, jobs, force, tools_dir, hand_written, families, start):
    copied, hand_files = copy_hand_written(hand_written, out_dir)
    hand_set = set(hand_files)

    present = sorted((f for f in families if (tools_dir / (f + ".py")).exists()), key=start_order)
    missing = [f for f in families if f not in present]
    owners = {}
    due = []
    for family in present:
        source_hash = digest(family_sources(family, tools_dir), tools_dir)
        stamp = read_stamp(out_dir, family)
        for rel in (stamp or {}).get("files", []):
            owners.setdefault(rel, family)
        if force or not is_current(out_dir, family, source_hash):
            due.append((family, source_hash, (stamp or {}).get("files", [])))

    failed = []
    ran = []
    if due:
        workers = max(1, min(jobs, len(due)))
        with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
            futures = {
                pool.submit(run_family, family, tools_dir, out_dir / STAGING_DIR / family): (family, h, old)
                for family, h, old in due
            }
            for future in concurrent.futures.as_completed(futures):
                family, source_hash, old_files = futures[future]
                _, seconds, code, output = future.result()
                if code != 0:
                    failed.append(family)
                    sys.stderr.write("generate: %s failed (exit %d) after %.1f s:\n%s\n" %
                                     (family, code, seconds, output))
                    continue
                for rel in old_files:
                    if owners.get(rel) == family:
                        del owners[rel]
                try:
                    files = merge(family, out_dir / STAGING_DIR / family, out_dir, hand_set, owners)
                except (RuntimeError, ValueError, OSError) as error:
                    failed.append(family)
                    sys.stderr.write("generate: %s: %s\n" % (family, error))
                    continue
                remove_stale(out_dir, old_files, files)
                write_stamp(out_dir, family, {"hash": source_hash, "files": files})
                ran.append("%s %d files %.1f s" % (family, len(files), seconds))
        shutil.rmtree(out_dir / STAGING_DIR, ignore_errors=True)

    total = time.monotonic() - start
    if ran:
        parts = ["generate: " + "; ".join(sorted(ran))]
    elif present and not failed:
        parts = ["generate: content up to date"]
    else:
        parts = ["generate: nothing made"]
    if copied:
        parts.append("%d hand-written files copied" % copied)
    if missing:
        parts.append("no generator yet for %s" % ", ".join(missing))
    print("; ".join(parts) + "; %.1f s in all" % total, flush=True)
    return 1 if failed else 0


def main(argv):
    parser = argparse.ArgumentParser(description="Builds the game's resource folder.")
    parser.add_argument("out_dir", type=pathlib.Path)
    parser.add_argument("--jobs", type=int, default=usable_processors(),
                        help="families run at a time (default: the processors this process may use)")
    parser.add_argument("--force", action="store_true", help="run every family even when its stamp is current")
    parser.add_argument("--tools", type=pathlib.Path, default=HERE, help="folder of the family modules")
    parser.add_argument("--resources", type=pathlib.Path, default=HAND_WRITTEN, help="the hand-written tree")
    args = parser.parse_args(argv)
    return generate(args.out_dir, args.jobs, args.force, args.tools.resolve(), args.resources)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
