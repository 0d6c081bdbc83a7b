"""Assembles build-web/: the page, the game's module and the pack in packages.

    build_site.py --pack DIR --module DIR --page DIR --out DIR --cache DIR

The module's playtree.js and playtree.wasm and every package are stored under names carrying a
hash of their content, so a cached copy is never stale. The packages are gzip files the page
inflates itself, so any static server hands them out small; the module is stored as it is, with
its compressed copies beside it for the server to send (see _module_file). packages.json.gz says where they are, which
packages each scene needs and which scenes it can open next."""
import argparse
import gzip
import hashlib
import html
import json
import os
import shutil
import subprocess
import tempfile

import brotli

import web_fonts
import web_packages
import web_png
import web_wav

PAGE_FILES = ("index.html", "playtree-loader.js", "playtree-web.js", "profile-store.js", "manifest.webmanifest")
SITE = "packages.json.gz"
START_SCENE = "MainMenu"
FONTS = "fonts"
FONTS_CJK = "fonts-cjk"
# The game looks for the CJK collection in Debian's truetype folder before the opentype one.
CJK_FIRST_LOOKED_AT = "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc"
ICON_SIZES = (192, 512)


def _module_file(source, stem, suffix, out_dir):
    """The module's file as it is, under a name with its hash, and beside it the same compressed
    with brotli and with gzip, which a server hands out to browsers that take them (serve.py
    does): the browser then compiles the module as it streams in and keeps the compiled code."""
    with open(source, "rb") as f:
        data = f.read()
    name = f"{stem}.{hashlib.sha256(data).hexdigest()[:12]}{suffix}"
    squeezed = brotli.compress(data, quality=11, lgwin=24)
    for file_name, content in ((name, data), (name + ".br", squeezed), (name + ".gz", gzip.compress(data, 9, mtime=0))):
        with open(os.path.join(out_dir, file_name), "wb") as out:
            out.write(content)
    return {"file": name, "bytes": len(data), "compressed": len(squeezed)}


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
    layout, needs, following = web_packages.split_pack(args.pack)
    sources = [source for entries in layout.values() for _, source in entries]
    smaller = web_png.smaller_pngs([s for s in sources if s.endswith(".png")], os.path.join(args.cache, "png"), args.jobs)
    smaller.update(web_wav.smaller_wavs([s for s in sources if s.endswith(".wav")], os.path.join(args.cache, "wav"), args.jobs))
    with tempfile.TemporaryDirectory() as fonts_root:
        with open(os.path.join(args.pack, "game_texts.json"), encoding="utf-8") as texts:
            game_texts = json.load(texts)["languages"]
        # The game writes these at run time: the fonts keep their characters too.
        characters = web_fonts.pack_characters(os.path.join(args.pack, "scenes")) | web_fonts.text_characters(game_texts)
        texts = web_fonts.pack_texts(os.path.join(args.pack, "scenes")) | set(web_fonts._strings(game_texts))
        # The game writes its own texts in the edition's language.
        japanese = web_fonts.language_texts(os.path.join(args.pack, "scenes"), "ja") | {
            text for language in game_texts if language["code"] == "ja" for text in web_fonts._strings(language)}
        cjk_faces = web_fonts.cjk_face_characters(texts, japanese)
        # Every scene writes text. The CJK collection comes first cut to what the top-level scenes
        # and the game's own texts need (a few dozen characters, not the editions' thousands);
        # the scenes that need more wait for the whole cut as well (FONTS_CJK), written where the
        # game looks first, so it takes over from the small one as it arrives.
        layout[FONTS] = [(font[len(fonts_root):], font) for font in web_fonts.write_subset_fonts(characters, fonts_root, cjk_faces)
                         if not font.endswith(".ttc")]
        first_texts = set(web_fonts._strings(game_texts))
        for scene in needs:
            if "/" not in scene:
                with open(os.path.join(args.pack, "scenes", scene + ".json"), encoding="utf-8") as f:
                    first_texts.update(web_fonts._strings(json.load(f)))
        first_characters = set(web_fonts.BASE_CHARACTERS).union(*first_texts)
        small = web_fonts.write_cjk_collection(first_characters, os.path.join(fonts_root, "small.ttc"),
                                               web_fonts.cjk_face_characters(first_texts, japanese & first_texts))
        layout[FONTS].append((web_fonts.CJK_COLLECTION, small))
        layout[FONTS_CJK] = [(CJK_FIRST_LOOKED_AT, fonts_root + web_fonts.CJK_COLLECTION)]
        for scene, scene_needs in needs.items():
            with open(os.path.join(args.pack, "scenes", scene + ".json"), encoding="utf-8") as f:
                drawn = set().union(*web_fonts._strings(json.load(f)))
            more = any(web_fonts.drawn_by_cjk(c) for c in drawn - first_characters)
            scene_needs[:0] = [FONTS, FONTS_CJK] if more else [FONTS]
        packages = [web_packages.write_package(name, entries, args.out, smaller)
                    for name, entries in sorted(layout.items())]

    index = {p["name"]: i for i, p in enumerate(packages)}
    site = {
        "glue": _module_file(os.path.join(args.module, "playtree.js"), "playtree", ".js", args.out),
        "wasm": _module_file(os.path.join(args.module, "playtree.wasm"), "playtree", ".wasm", args.out),
        "start": START_SCENE,
        "packages": [{k: p[k] for k in ("name", "file", "compressed")} for p in packages],
        # By the packages' places in that list, which keeps the description small.
        "needs": {scene: [index[name] for name in names] for scene, names in needs.items()},
        "next": following,
        # Fetched right after the first screen; its files are there, empty, until then, and the
        # game's sound waits for it.
        "sounds": {"package": web_packages.SOUNDS, "files": [target for target, _ in layout.get(web_packages.SOUNDS, [])]},
    }
    version = hashlib.sha256(json.dumps(site, sort_keys=True).encode()).hexdigest()[:12]
    site["version"] = version
    with open(os.path.join(args.out, SITE), "wb") as out:
        out.write(gzip.compress(json.dumps(site, separators=(",", ":"), ensure_ascii=False).encode(), 9, mtime=0))

    by_name = {p["name"]: p for p in packages}
    first_packages = [by_name[name] for name in needs[START_SCENE]]
    for name in PAGE_FILES:
        if name not in ("playtree-web.js", "index.html"):
            shutil.copy(os.path.join(args.page, name), args.out)
    # The page's first fetches (the scripts then read them from the browser's cache).
    preload = [f'<link rel="preload" href="{site["wasm"]["file"]}" as="fetch" crossorigin>',
               f'<link rel="preload" href="{site["glue"]["file"]}" as="fetch" crossorigin>',
               *(f'<link rel="preload" href="{html.escape(p["file"])}" as="fetch" crossorigin>' for p in first_packages)]
    with open(os.path.join(args.page, "index.html"), encoding="utf-8") as template:
        index = template.read().replace("@PRELOAD@", "\n".join(preload))
    with open(os.path.join(args.out, "index.html"), "w", encoding="utf-8") as out:
        out.write(index)
    # The page writes its notices in the game's own texts.
    with open(os.path.join(args.page, "playtree-web.js"), encoding="utf-8") as template:
        script = template.read().replace("@GAME_TEXTS@", json.dumps(game_texts, ensure_ascii=False))
    with open(os.path.join(args.out, "playtree-web.js"), "w", encoding="utf-8") as out:
        out.write(script)
    icons = _icons(args.page, args.out)
    # The service worker keeps the page's own files and what the first screen needs on install; the
    # other packages as they are fetched.
    shell = ["./", *PAGE_FILES, SITE, *icons, site["glue"]["file"], site["wasm"]["file"],
             *(p["file"] for p in first_packages)]
    with open(os.path.join(args.page, "sw.js"), encoding="utf-8") as template:
        worker = template.read().replace("@VERSION@", version).replace("@SHELL@", json.dumps(shell))
    with open(os.path.join(args.out, "sw.js"), "w", encoding="utf-8") as out:
        out.write(worker)

    page = sum(os.path.getsize(os.path.join(args.out, name)) for name in [*PAGE_FILES, SITE, *icons])
    module = site["glue"]["compressed"] + site["wasm"]["compressed"]
    first = page + module + sum(p["compressed"] for p in first_packages)
    whole = page + module + sum(p["compressed"] for p in packages)
    largest = sorted(packages, key=lambda p: -p["compressed"])[:5]
    print(f"  {len(packages)} packages; the largest: " + ", ".join(f"{p['name']} {p['compressed'] / 1e6:.2f} MB" for p in largest))
    print("  the main menu's: " + ", ".join(f"{p['name']} {p['compressed'] / 1e6:.2f} MB" for p in first_packages))
    print(f"  module {site['wasm']['compressed'] / 1e6:.2f} MB compressed with brotli (wasm), "
          f"{site['glue']['compressed'] / 1e6:.2f} MB (js); {SITE} {os.path.getsize(os.path.join(args.out, SITE)) / 1e6:.2f} MB")
    print(f"build_site: first screen {first / 1e6:.2f} MB compressed, whole game {whole / 1e6:.2f} MB")


if __name__ == "__main__":
    main()
