"""Assembles build-web/: the page, the game's module and the pack in packages.

    build_site.py --pack DIR --module DIR --page DIR --out DIR

The module's playtree.js and playtree.wasm and every package are stored gzip-compressed under
names carrying a hash of their content, so any static server hands them out small and a cached
copy is never stale; the page inflates them itself."""
import argparse
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import tempfile

import web_fonts
import web_packages
import web_png

PAGE_FILES = ("index.html", "playtree-web.js", "manifest.webmanifest")
ICON_SIZES = (192, 512)


def _compressed_copy(source, stem, suffix, out_dir):
    with open(source, "rb") as f:
        data = f.read()
    name = f"{stem}.{hashlib.sha256(data).hexdigest()[:12]}{suffix}.gz"
    compressed = gzip.compress(data, compresslevel=9, mtime=0)
    with open(os.path.join(out_dir, name), "wb") as out:
        out.write(compressed)
    return {"file": name, "bytes": len(data), "compressed": len(compressed)}


def _icons(page, out_dir):
    os.makedirs(os.path.join(out_dir, "icons"), exist_ok=True)
    names = []
    for size in ICON_SIZES:
        name = f"icons/icon-{size}.png"
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", os.path.join(out_dir, name),
                        os.path.join(page, "icon.svg")], check=True)
        names.append(name)
    return names


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pack", required=True)
    parser.add_argument("--module", required=True, help="the folder holding playtree.js and playtree.wasm")
    parser.add_argument("--page", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--cache", required=True, help="where the smaller pictures are kept between builds")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    args = parser.parse_args()

    if os.path.isdir(args.out):
        shutil.rmtree(args.out)
    os.makedirs(args.out)
    layout, needs = web_packages.split_pack(args.pack)
    pictures = [source for entries in layout.values() for _, source in entries if source.endswith(".png")]
    smaller = web_png.smaller_pngs(pictures, os.path.join(args.cache, "png"), args.jobs)
    with tempfile.TemporaryDirectory() as fonts_root:
        with open(os.path.join(args.pack, "game_texts.json"), encoding="utf-8") as texts:
            game_texts = json.load(texts)["languages"]
        # The game writes these at run time: the fonts keep their characters too.
        characters = web_fonts.pack_characters(os.path.join(args.pack, "scenes")) | web_fonts.text_characters(game_texts)
        for font in web_fonts.write_subset_fonts(characters, fonts_root):
            layout["base"].append((font[len(fonts_root):], font))
        packages = [web_packages.write_package(name, entries, args.out, smaller)
                    for name, entries in sorted(layout.items())]

    site = {
        "glue": _compressed_copy(os.path.join(args.module, "playtree.js"), "playtree", ".js", args.out),
        "wasm": _compressed_copy(os.path.join(args.module, "playtree.wasm"), "playtree", ".wasm", args.out),
        "base": "base",
        "needs": needs,
        "packages": packages,
    }
    version = hashlib.sha256(json.dumps(site, sort_keys=True).encode()).hexdigest()[:12]
    site["version"] = version
    with open(os.path.join(args.out, "packages.json"), "w", encoding="utf-8") as out:
        json.dump(site, out, separators=(",", ":"))

    for name in PAGE_FILES:
        if name != "playtree-web.js":
            shutil.copy(os.path.join(args.page, name), args.out)
    # The page writes its notices in the game's own texts.
    with open(os.path.join(args.page, "playtree-web.js"), encoding="utf-8") as template:
        script = template.read().replace("@GAME_TEXTS@", json.dumps(game_texts, ensure_ascii=False))
    with open(os.path.join(args.out, "playtree-web.js"), "w", encoding="utf-8") as out:
        out.write(script)
    icons = _icons(args.page, args.out)
    # The service worker keeps the page's own files on install; the packages as they are fetched.
    shell = ["./", *PAGE_FILES, "packages.json", *icons, site["glue"]["file"], site["wasm"]["file"],
             next(p["file"] for p in packages if p["name"] == "base")]
    with open(os.path.join(args.page, "sw.js"), encoding="utf-8") as template:
        worker = template.read().replace("@VERSION@", version).replace("@SHELL@", json.dumps(shell))
    with open(os.path.join(args.out, "sw.js"), "w", encoding="utf-8") as out:
        out.write(worker)

    page = sum(os.path.getsize(os.path.join(args.out, name)) for name in [*PAGE_FILES, "packages.json", *icons])
    module = site["glue"]["compressed"] + site["wasm"]["compressed"]
    first = page + module + next(p["compressed"] for p in packages if p["name"] == "base")
    whole = page + module + sum(p["compressed"] for p in packages)
    for p in packages:
        print(f"  {p['name']:24} {p['bytes'] / 1e6:7.2f} MB, {p['compressed'] / 1e6:6.2f} MB compressed")
    print(f"  module {site['wasm']['compressed'] / 1e6:.2f} MB compressed (wasm), "
          f"{site['glue']['compressed'] / 1e6:.2f} MB (js)")
    print(f"build_site: first screen {first / 1e6:.2f} MB compressed, whole game {whole / 1e6:.2f} MB")


if __name__ == "__main__":
    main()
