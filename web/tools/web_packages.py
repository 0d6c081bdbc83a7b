"""The pack split into the small packages a page fetches, by what each scene shows: every file goes
into the package of the scenes that use it, so files that the same scenes use travel together, and
a scene waits only for the packages holding its own files. A scene's file is used by that scene;
a picture or a clip by the scenes that name it; a data file beside a named picture (a colouring
page's parts.json) by the scenes that use that folder. The music and sounds, named or not (the
activities play some from their own data), are one package of their own (see SOUNDS). Pictures and clips nothing uses are left
out (the generator also writes smaller variants and pages no level uses).

Each package is one gzip file: a little-endian 32-bit length, that many bytes of a JSON table of
[path, offset, length] for its files, then the files end to end.

The site also says which scenes a scene can open next (the scenes its data names, in order; the
level after a level, in the order of the menu that lists both; from the top-level scenes, the
editions' first screens, which no scene names), so the page can fetch them while the child looks."""
import gzip
import hashlib
import json
import os
import struct

from web_fonts import _strings

SHARED_ASSET_FOLDERS = ("ui", "sounds", "music")
SOUND_FOLDERS = ("sounds", "music")
# The music and sounds travel together in one package, which every scene below the top level
# waits for; the top-level scenes do not (no sound plays before the first tap, and the page
# fetches it right after the first screen), and the game holds its sound until it is there.
SOUNDS = "sounds"
PACK_MOUNT = "/pack"


def _scene_names(pack):
    root = os.path.join(pack, "scenes")
    return sorted(os.path.relpath(os.path.join(r, f), root)[:-len(".json")]
                  for r, _, fs in os.walk(root) for f in fs if f.endswith(".json"))


def _scene_strings(pack, scene):
    with open(os.path.join(pack, "scenes", scene + ".json"), encoding="utf-8") as f:
        return list(dict.fromkeys(_strings(json.load(f))))  # in order, once each


def _package_name(users):
    """A file name's stem for the package of the scenes `users`: the scene's own name for one scene,
    otherwise the folder they share and a digest of the set."""
    ordered = sorted(users)
    if len(ordered) == 1:
        return ordered[0].replace("/", ".")
    common = os.path.commonprefix([u.split("/") for u in ordered])
    digest = hashlib.sha256("\n".join(ordered).encode()).hexdigest()[:8]
    return ".".join(common + ["shared"] if common else ["shared"]) + "-" + digest


def split_pack(pack):
    """{package name: [(path in the page's file system, file on disk)]}, the packages each scene
    needs, and the scenes each scene can open next."""
    assets_root = os.path.join(pack, "assets")
    scenes = _scene_names(pack)
    known = set(scenes)
    assets = sorted(os.path.relpath(os.path.join(r, f), assets_root)
                    for r, _, fs in os.walk(assets_root) for f in fs)
    users = {}  # file below the pack -> the scenes that use it
    opens = {}  # scene -> the scenes its data names
    for scene in scenes:
        users["scenes/" + scene + ".json"] = {scene}
        strings = _scene_strings(pack, scene)
        opens[scene] = [s for s in strings if s in known and s != scene]
        for text in strings:
            if os.path.isfile(os.path.join(assets_root, text)):
                users.setdefault("assets/" + text, set()).add(scene)
    by_folder = {}  # asset folder -> the scenes that use a file in it
    for path, scenes_using in list(users.items()):
        if path.startswith("assets/"):
            by_folder.setdefault(os.path.dirname(path), set()).update(scenes_using)
    below_top = {s for s in scenes if "/" in s}
    for asset in assets:
        path = "assets/" + asset
        if path in users:
            continue
        top = asset.split("/")[0]
        if top in SHARED_ASSET_FOLDERS:
            users[path] = set(below_top)
        elif top != "voice" and not asset.endswith(".png") and os.path.dirname(path) in by_folder and "/" in asset:
            users[path] = set(by_folder[os.path.dirname(path)])

    packages = {}  # the set of scenes (or SOUNDS) -> its files
    for path, scenes_using in users.items():
        if path.split("/")[1] in SOUND_FOLDERS:
            packages.setdefault(SOUNDS, []).append(path)
        elif scenes_using:
            packages.setdefault(frozenset(scenes_using), []).append(path)
    layout, needs = {}, {scene: [] for scene in scenes}
    for scenes_using, paths in packages.items():
        name = SOUNDS if scenes_using == SOUNDS else _package_name(scenes_using)
        layout[name] = [(f"{PACK_MOUNT}/{p}", os.path.join(pack, p)) for p in sorted(paths)]
        for scene in below_top if scenes_using == SOUNDS else scenes_using:
            needs[scene].append(name)
    for scene in needs:
        needs[scene].sort()
    return layout, needs, _next_scenes(scenes, opens)


def _next_scenes(scenes, opens):
    following = {scene: list(named) for scene, named in opens.items()}
    for named in opens.values():
        for scene, after in zip(named, named[1:]):
            if after not in following[scene]:
                following[scene].append(after)
    named_anywhere = {s for named in opens.values() for s in named}
    entries = [s for s in scenes if "/" in s and s not in named_anywhere]
    for scene in scenes:
        if "/" not in scene:
            following[scene] += [s for s in entries if s not in following[scene]]
    return {scene: after for scene, after in following.items() if after}


def write_package(name, entries, out_dir, replacements):
    """Writes <name>.<hash>.pkg.gz, reading a file's replacement where it has one; its description
    for packages.json."""
    blob = bytearray()
    files = []
    for target, source in sorted(entries):
        with open(replacements.get(source, source), "rb") as f:
            data = f.read()
        files.append([target, len(blob), len(data)])
        blob += data
    table = json.dumps(files, ensure_ascii=False, separators=(",", ":")).encode()
    whole = struct.pack("<I", len(table)) + table + bytes(blob)
    digest = hashlib.sha256(whole).hexdigest()[:12]
    file_name = f"{name}.{digest}.pkg.gz"
    compressed = gzip.compress(whole, compresslevel=9, mtime=0)
    with open(os.path.join(out_dir, file_name), "wb") as out:
        out.write(compressed)
    return {"name": name, "file": file_name, "bytes": len(whole), "compressed": len(compressed)}
