"""The pack split into the packages a page fetches: "base" for the first screens (the top-level
scenes and everything they use, the sounds, the music, the fonts), one package of scenes for each
scene folder (a language's menus and levels), fetched when the first of its scenes is opened, and
"pictures", the pictures the folders share, fetched with the first folder. Each package is one
gzip file of its files end to end; packages.json says where each file starts.

Each edition's spoken names (assets/voice/<language>/) go with that edition's scenes; the English
edition's, which three scene folders share, make a package "voice-en" of their own, fetched with
the first of them. Pictures and clips no scene names are left out (the generator also writes smaller variants and pages no
level uses); data files beside a named picture (a colouring page's parts.json) are kept."""
import gzip
import hashlib
import json
import os

from web_fonts import _strings

BASE_ASSET_FOLDERS = ("ui", "sounds", "music")
PACK_MOUNT = "/pack"


def _scene_folder(scene_file):
    """The top folder of a scene path, or "" for a top-level scene."""
    parts = scene_file.split("/")
    return parts[0] if len(parts) > 1 else ""


def _assets_used(pack, scene_file):
    with open(os.path.join(pack, "scenes", scene_file), encoding="utf-8") as scene:
        texts = set(_strings(json.load(scene)))
    return {t for t in texts if os.path.isfile(os.path.join(pack, "assets", t))}


def split_pack(pack):
    """{package name: [(path in the page's file system, file on disk)]} and the packages each scene
    folder needs."""
    scenes_root = os.path.join(pack, "scenes")
    assets_root = os.path.join(pack, "assets")
    scene_files = sorted(os.path.relpath(os.path.join(r, f), scenes_root)
                         for r, _, fs in os.walk(scenes_root) for f in fs)
    assets = sorted(os.path.relpath(os.path.join(r, f), assets_root)
                    for r, _, fs in os.walk(assets_root) for f in fs)
    users = {}  # asset -> the scene folders that use it
    for scene_file in scene_files:
        for asset in _assets_used(pack, scene_file):
            users.setdefault(asset, set()).add(_scene_folder(scene_file))
    used_folders = {os.path.dirname(asset) for asset in users}
    packages = {"base": [], "pictures": []}  # and "voice-<language>" where folders share clips
    for scene_file in scene_files:
        folder = _scene_folder(scene_file)
        name = "base" if folder == "" else "scenes-" + folder
        packages.setdefault(name, []).append(("scenes/" + scene_file, scene_file))
    for asset in assets:
        folders = users.get(asset, set())
        top = asset.split("/")[0]
        spoken = top == "voice"
        needed = asset in users or top in BASE_ASSET_FOLDERS or (
            not spoken and not asset.endswith(".png") and os.path.dirname(asset) in used_folders and "/" in asset)
        if not needed:
            continue
        if "" in folders or top in BASE_ASSET_FOLDERS:
            name = "base"
        elif len(folders) == 1:
            name = "scenes-" + next(iter(folders))
        elif spoken:
            name = "voice-" + asset.split("/")[1]
        else:
            name = "pictures"  # shared, and assets no scene names (read by components from data)
        packages.setdefault(name, []).append(("assets/" + asset, None))
    layout = {}
    for name, entries in packages.items():
        layout[name] = [(f"{PACK_MOUNT}/{path}", os.path.join(pack, path)) for path, _ in entries]
    needs = {folder[len("scenes-"):]: [folder, "pictures"] for folder in packages if folder.startswith("scenes-")}
    for asset, folders in users.items():
        if asset.startswith("voice/") and len(folders) > 1:
            for folder in folders:
                if folder and "voice-" + asset.split("/")[1] not in needs[folder]:
                    needs[folder].append("voice-" + asset.split("/")[1])
    return layout, needs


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
    digest = hashlib.sha256(blob).hexdigest()[:12]
    file_name = f"{name}.{digest}.pkg.gz"
    compressed = gzip.compress(bytes(blob), compresslevel=9, mtime=0)
    with open(os.path.join(out_dir, file_name), "wb") as out:
        out.write(compressed)
    return {"name": name, "file": file_name, "bytes": len(blob), "compressed": len(compressed), "files": files}
