#!/usr/bin/python3
"""Builds resources/properties/strings.xml from the text table strings.tsv.

The string table is positional: an entry's id is its place in the file, so the
table lists every id from 0 upwards, one line each:

    <id> TAB <key name> TAB <attributes as XML, in order> TAB <text>

A line whose id is "@<define>" is a variant of the line before it (it replaces
that entry when the define is set). In the text, "\\n" is a line break; a
leading or trailing space is kept. Lines starting with "#" are comments.

Usage: make_strings.py [--check]   (--check compares instead of writing)
"""
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
TABLE = HERE / "strings.tsv"
OUTPUT = HERE.parent.parent / "resources" / "properties" / "strings.xml"
ENTRY_COUNT = 1730

# Section comments written before the entry with the given id.
SECTIONS = {
    0: "Dialog buttons, money format, play field labels",
    39: "Customer introductions: name, description, likes per kind",
    112: "Hall of fame, help and recipe book",
    207: "Menu choices: name and description (mode lists and hints find them by key name)",
    449: "Item choice, begin and end of level",
    507: "Robot hints (req: empty, a menu choice key, @adv, @story, @expert, @scroll or @<level>)",
    529: "Restaurants, main menu, map and mode screens",
    617: "Options, jukebox and player profiles",
    659: "Rank ladders (career, then expert); scores ascend",
    709: "Trophy dialog, progress texts and nouns",
    777: "Trophies: name (with parameters) and description; item trophies add two nouns",
    1065: "Credits",
    1186: "Level names (career)",
    1306: "Level names (expert)",
    1426: "Statistics (type: item-type name, @cups, @frypacks, @bowls; empty opens a group)",
    1605: "Story dialog and tutorial",
    1721: "Notices about the saved players' files",
}

ATTR = re.compile(r'\s*([A-Za-z_][A-Za-z0-9_]*)="([^"&<>]*)"')
NAME = re.compile(r"^[A-Za-z][A-Za-z0-9_-]*$")
SUB_MARKER = re.compile(r"%(%|s[1-4])")


class TableError(Exception):
    pass


def parse_attributes(text, where):
    attrs = []
    pos = 0
    while pos < len(text):
        m = ATTR.match(text, pos)
        if not m:
            raise TableError("%s: bad attribute text %r" % (where, text[pos:]))
        if m.group(1).lower() == "id" or any(a.lower() == m.group(1).lower() for a, _ in attrs):
            raise TableError("%s: attribute %s given twice or named id" % (where, m.group(1)))
        attrs.append((m.group(1), m.group(2)))
        pos = m.end()
    return attrs


def check_markers(index, text, where):
    if index in (6, 7):
        # printf formats: one %s, and %% for a percent sign.
        rest = text.replace("%%", "")
        if rest.count("%") != 1 or "%s" not in rest:
            raise TableError("%s: a money format needs exactly one %%s" % where)
        return
    i = 0
    while i < len(text):
        if text[i] == "%":
            if i == len(text) - 1:
                return
            m = SUB_MARKER.match(text, i)
            if not m:
                raise TableError("%s: stray %% in %r (write %%%% for a percent sign)" % (where, text))
            i = m.end()
        else:
            i += 1


def read_table(path=TABLE):
    entries = []  # (index, key, attrs, text, variants)
    for lineno, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line or line.startswith("#"):
            continue
        parts = line.split("\t")
        where = "%s:%d" % (path.name, lineno)
        if len(parts) != 4:
            raise TableError("%s: expected 4 tab-separated columns" % where)
        ident, key, attr_text, text = parts
        attrs = parse_attributes(attr_text, where)
        text = text.replace("\\n", "\n")
        if not text.strip():
            raise TableError("%s: empty text (an empty entry loses its name)" % where)
        if ident.startswith("@"):
            if not entries:
                raise TableError("%s: a variant cannot come first" % where)
            entries[-1][4].append((ident, attrs, text))
            check_markers(entries[-1][0], text, where)
            continue
        index = int(ident)
        if index != len(entries):
            raise TableError("%s: id %d stands at position %d" % (where, index, len(entries)))
        if not NAME.match(key):
            raise TableError("%s: key name %r must be a word (letters, digits, _ and -)" % (where, key))
        check_markers(index, text, where)
        entries.append((index, key, attrs, text, []))
    if len(entries) != ENTRY_COUNT:
        raise TableError("the table has %d entries, %d expected" % (len(entries), ENTRY_COUNT))
    seen = {}
    for index, key, _, _, _ in entries:
        if key.lower() in seen:
            raise TableError("key name %s used by ids %d and %d" % (key, seen[key.lower()], index))
        seen[key.lower()] = index
    # The tutorial finds an entry's alternatives among the following entries
    # whose names begin with its name: only "<name>_alt1" may do so.
    for (i, key, _, _, _), (_, nxt, _, _, _) in zip(entries, entries[1:]):
        if 1619 <= i <= 1720 and nxt.startswith(key) and nxt != key + "_alt1":
            raise TableError("entry %d: the next name %s begins with %s" % (i, nxt, key))
        if nxt.endswith("_alt1") and nxt != key + "_alt1":
            raise TableError("entry %d: %s must follow its base entry" % (i + 1, nxt))
    return entries


def encode_text(text):
    out = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")
    out = out.replace("\n", "&cr;")
    # The reader trims white space at both ends; a kept space is written &nbsp;.
    lead = len(out) - len(out.lstrip(" "))
    trail = len(out) - len(out.rstrip(" "))
    core = out.strip(" ")
    return "&nbsp;" * lead + core + "&nbsp;" * trail


def element(ident, attrs, text):
    attr_text = "".join(' %s="%s"' % (name, value) for name, value in attrs)
    return '<String id="%s"%s>%s</String>\n' % (ident, attr_text, encode_text(text))


def render(entries):
    out = ["<!-- Flipwick 2 string table. Generated by tools/strings/make_strings.py from strings.tsv:\n"
           "     edit the table, not this file. An entry's id is its position. -->\n"]
    for index, key, attrs, text, variants in entries:
        if index in SECTIONS:
            out.append("\n<!-- %d: %s -->\n" % (index, SECTIONS[index]))
        out.append(element(key, attrs, text))
        for ident, vattrs, vtext in variants:
            out.append(element(ident, vattrs, vtext))
    return "".join(out)


def main(argv):
    try:
        xml = render(read_table())
    except TableError as error:
        print("strings.tsv: %s" % error, file=sys.stderr)
        return 1
    if "--check" in argv:
        if OUTPUT.read_text(encoding="utf-8") != xml:
            print("%s is out of date: run %s" % (OUTPUT, sys.argv[0]), file=sys.stderr)
            return 1
        return 0
    OUTPUT.write_text(xml, encoding="utf-8")
    print("wrote %s" % OUTPUT)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
