#!/usr/bin/python3
"""Writes the game's resource id tables from the resource manifest.

The manifest (resources/properties/resources.xml) is the one source of the
resource ids: its entries, in file order, are the ids 0, 1, 2, ...; every
entry becomes a global named like its resource (IMAGE_x, FONT_x, SOUND_x),
and every group gets a binding operation Extract<Group>Resources.

Writes game/resources/ResourceTables.h and game/resources/ResourceTables.cpp.
Both are checked in; nobody edits them by hand. The test
tests/game/resources/ResourceManifestTableTest.cpp parses the manifest with the
framework's own resource manager and fails when the tables and the manifest
disagree; rerun this tool after every change of the manifest:

    /usr/bin/python3 tools/resource_tables.py            # rewrite the tables
    /usr/bin/python3 tools/resource_tables.py --check    # exit 1 when they are stale

The manifest is read the way the resource manager reads it: "SetDefaults"
sets the id prefix (and folder) for the entries after it, across groups; an
entry's id is the prefix plus its "id" attribute, or plus the file name of
its path without the extension.
"""

import argparse
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parent.parent
MANIFEST = ROOT / "resources" / "properties" / "resources.xml"
OUT_DIR = ROOT / "game" / "resources"

KINDS = {"Image": ("Image", "IMAGE_"), "Font": ("Font", "FONT_"), "Sound": ("Sound", "SOUND_")}
CPP_TYPE = {"Image": "Image*", "Font": "Font*", "Sound": "int"}
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")


class ManifestError(Exception):
    pass


def attribute(element, name):
    """Attribute names match without regard to case, as the manager reads them."""
    for key, value in element.attrib.items():
        if key.lower() == name.lower():
            return value
    return None


def read_manifest(path):
    """Gives (groups, resources): groups as [(name, first id, count)] in
    first-appearance order, resources as [(name, kind, group)] in id order."""
    try:
        root = ET.parse(str(path)).getroot()
    except (OSError, ET.ParseError) as error:
        raise ManifestError("cannot read %s: %s" % (path, error))
    if root.tag != "ResourceManifest":
        raise ManifestError("%s: the root element is not ResourceManifest" % path)
    prefix = ""
    members = {}  # group -> [(name, kind)]
    order = []
    seen = set()
    for section in root:
        if section.tag != "Resources":
            raise ManifestError("unexpected element <%s> in the manifest" % section.tag)
        group = attribute(section, "id") or ""
        if not group:
            raise ManifestError("a Resources element has no id")
        if not IDENTIFIER.match(group):
            raise ManifestError("group name %r cannot name a binding operation" % group)
        if group not in members:
            members[group] = []
            order.append(group)
        for entry in section:
            if entry.tag == "SetDefaults":
                value = attribute(entry, "idprefix")
                if value is not None:
                    prefix = value[:-1] if value.endswith(("/", "\\")) else value
                continue
            if entry.tag not in KINDS:
                raise ManifestError("unexpected element <%s> in group %s" % (entry.tag, group))
            kind, kind_prefix = KINDS[entry.tag]
            path_value = attribute(entry, "path") or ""
            if not path_value:
                raise ManifestError("an entry of group %s has no path" % group)
            own_id = attribute(entry, "id")
            if own_id is None:
                own_id = re.split(r"[/\\]", path_value)[-1].rsplit(".", 1)[0]
            name = prefix + own_id
            if not name.startswith(kind_prefix):
                raise ManifestError("%s %s does not begin with %s" % (entry.tag, name, kind_prefix))
            if not IDENTIFIER.match(name):
                raise ManifestError("%r is not a valid global name" % name)
            if name in seen:
                raise ManifestError("%s is defined twice" % name)
            seen.add(name)
            members[group].append((name, kind))
    groups = []
    resources = []
    for group in order:
        groups.append((group, len(resources), len(members[group])))
        resources.extend((name, kind, group) for name, kind in members[group])
    return groups, resources


HEADER_TEMPLATE = """\
// The resource globals and the binding operations, one of each per entry and
// per group of the resource manifest. Produced by tools/resource_tables.py from
// resources/properties/resources.xml; do not edit (rerun the tool instead).
// Game code includes "game/resources/Resources.h".
// clang-format off
#pragma once

namespace Plix {{

class Font;
class Image;
class ResourceManager;

// Number of resources; also the answer of the reverse lookups for "none".
constexpr int kNumResources = {count};
constexpr int kNumResourceGroups = {group_count};

{globals}

// Copy the loaded resources of one manifest group into their globals; false
// when one of them is not loaded (the manager's error text says which).
{extracts}

}} // namespace Plix
"""

SOURCE_TEMPLATE = """\
// The resource tables: the globals, their addresses by id, the names, kinds
// and groups of the ids, and the binding order of every group. Produced by
// tools/resource_tables.py from resources/properties/resources.xml; do not
// edit (rerun the tool instead).
// clang-format off
#include "game/resources/ResourceCatalog.h"
#include "game/resources/Resources.h"

namespace Plix {{

{globals}

void* const gResources[kNumResources] = {{
{addresses}
}};

const ResourceEntry gResourceEntries[kNumResources] = {{
{entries}
}};

namespace {{

// Ids of each group in byte-wise order of their names.
{orders}

}} // namespace

const ResourceGroup gResourceGroups[kNumResourceGroups] = {{
{group_rows}
}};

{extract_bodies}
}} // namespace Plix
"""


def render(groups, resources):
    group_index = {name: i for i, (name, _, _) in enumerate(groups)}
    declarations = "\n".join("extern %s %s;" % (CPP_TYPE[kind], name) for name, kind, _ in resources)
    extracts = "\n".join("bool Extract%sResources(ResourceManager* manager);" % g for g, _, _ in groups)
    header = HEADER_TEMPLATE.format(count=len(resources), group_count=len(groups), globals=declarations,
                                    extracts=extracts)

    definitions = "\n".join(
        "%s %s = %s;" % (CPP_TYPE[kind], name, "0" if kind == "Sound" else "nullptr") for name, kind, _ in resources)
    addresses = "\n".join("    &%s," % name for name, _, _ in resources)
    entries = "\n".join('    {"%s", ResourceKind::%s, %d},' % (name, kind, group_index[group])
                        for name, kind, group in resources)
    orders = []
    group_rows = []
    bodies = []
    for index, (group, first, count) in enumerate(groups):
        ids = sorted(range(first, first + count), key=lambda i: resources[i][0].encode("ascii"))
        lines = []
        line = "   "
        for position, i in enumerate(ids):
            item = " %d%s" % (i, "," if position + 1 < len(ids) else "")
            if len(line) + len(item) > 116:
                lines.append(line)
                line = "   "
            line += item
        lines.append(line)
        orders.append("const int k%sBindingOrder[%d] = {\n%s\n};" % (group, max(count, 1), "\n".join(lines)))
        group_rows.append('    {"%s", %d, %d, k%sBindingOrder},' % (group, first, count, group))
        bodies.append("bool Extract%sResources(ResourceManager* manager)\n{\n"
                      "    return BindResourceGroup(manager, gResourceGroups[%d]);\n}\n" % (group, index))
    source = SOURCE_TEMPLATE.format(globals=definitions, addresses=addresses, entries=entries,
                                    orders="\n\n".join(orders), group_rows="\n".join(group_rows),
                                    extract_bodies="\n".join(bodies))
    return {"ResourceTables.h": header, "ResourceTables.cpp": source}


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--manifest", type=pathlib.Path, default=MANIFEST)
    parser.add_argument("--out", type=pathlib.Path, default=OUT_DIR)
    parser.add_argument("--check", action="store_true", help="exit 1 when the written tables differ")
    args = parser.parse_args(argv)
    try:
        groups, resources = read_manifest(args.manifest)
    except ManifestError as error:
        print("resource_tables: %s" % error, file=sys.stderr)
        return 2
    stale = []
    for name, text in render(groups, resources).items():
        target = args.out / name
        current = target.read_text() if target.exists() else None
        if current == text:
            continue
        stale.append(name)
        if not args.check:
            args.out.mkdir(parents=True, exist_ok=True)
            target.write_text(text)
    if args.check and stale:
        print("resource_tables: stale: %s (run tools/resource_tables.py)" % ", ".join(stale), file=sys.stderr)
        return 1
    print("resource_tables: %d resources in %d groups%s" %
          (len(resources), len(groups), "" if not stale or args.check else ", wrote " + ", ".join(stale)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
