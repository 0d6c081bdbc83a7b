"""Assembles build-web/: the page, the game's module and the pack in packages.

    build_site.py --pack DIR --module DIR --page DIR --out DIR --cache DIR

The module's playtree.js and playtree.wasm and every package are stored under names carrying a
hash of their content, so a cached copy is never stale. The packages are gzip files the page
inflates itself, so any static server hands them out small; the module and the page's own files
are stored as they are, with their compressed copies beside them for the server to send (see
_module_file). packages.<hash>.json.gz says where they all are, which packages each scene needs
and which scenes it can open next; index.html carries the part of it the first screen needs (see
_first_part), so the page fetches the whole only once the first screen is up."""
import argparse
import gzip
import hashlib
import html
import json
import os
import shutil
import subprocess
import tempfile
import urllib.parse

import brotli

import web_font_packages
import web_packages
import web_png
import web_wav

PAGE_FILES = ("index.html", "playtree-loader.js", "playtree-web.js", "profile-store.js", "manifest.webmanifest")
SITE_STEM = "packages"
INDEX = "index"  # the whole description's name among the packages the page fetches
START_SCENE = "MainMenu"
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


def _first_part(site, whole):
    """What the page needs of the site's description before the first screen, written into
    index.html: the module, every scene's name (the game reads its catalogue as it starts), the
    first screen's packages and where the whole description is, fetched right after."""
    first_packages = [site["packages"][i] for i in site["needs"][site["start"]]]
    needs = list(range(len(first_packages)))
    cuts = {site["firstFonts"]["whole"], *site["firstFonts"]["languages"].values()}
    first_packages += [p for p in site["packages"] if p["name"] in cuts]
    return {
        "version": site["version"],
        "glue": site["glue"],
        "wasm": site["wasm"],
        "start": site["start"],
        "scenes": sorted(site["needs"]),
        "packages": first_packages,
        "needs": {site["start"]: needs},
        "next": {},
        "sounds": site["sounds"],
        "covers": site["covers"],
        "firstFonts": site["firstFonts"],
        "index": whole,
    }


def _compressed_copies(out_dir, names):
    """Beside each of the page's own files its brotli and gzip copies, which a server hands out to
    browsers that take them (serve.py does)."""
    for name in names:
        with open(os.path.join(out_dir, name), "rb") as f:
            data = f.read()
        for suffix, content in ((".br", brotli.compress(data, quality=11)), (".gz", gzip.compress(data, 9, mtime=0))):
            with open(os.path.join(out_dir, name + suffix), "wb") as out:
                out.write(content)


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
    with open(os.path.join(args.pack, "game_texts.json"), encoding="utf-8") as texts:
        game_texts = json.load(texts)["languages"]
    with tempfile.TemporaryDirectory() as fonts_root:
        layout.update(web_font_packages.font_packages(args.pack, needs, START_SCENE, game_texts, fonts_root, args.jobs))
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
        "covers": web_font_packages.covers(game_texts),
        # The first screen's font cut for each language of the game's texts, which the page takes
        # in place of the one for every language when it knows the language (or, once the
        # offline copy holds them, the whole fonts).
        "firstFonts": {"package": web_font_packages.FONTS_FIRST, "whole": web_font_packages.FONTS,
                       "languages": {language["code"]: web_font_packages.first_cut_name(language["code"])
                                     for language in game_texts}},
    }
    version = hashlib.sha256(json.dumps(site, sort_keys=True).encode()).hexdigest()[:12]
    site["version"] = version
    whole = gzip.compress(json.dumps(site, separators=(",", ":"), ensure_ascii=False).encode(), 9, mtime=0)
    whole_file = f"{SITE_STEM}.{hashlib.sha256(whole).hexdigest()[:12]}.json.gz"
    with open(os.path.join(args.out, whole_file), "wb") as out:
        out.write(whole)
    first = _first_part(site, {"name": INDEX, "file": whole_file, "compressed": len(whole)})

    for name in PAGE_FILES:
        if name not in ("playtree-web.js", "index.html"):
            shutil.copy(os.path.join(args.page, name), args.out)
    # The page's first fetches (the scripts then read them from the browser's cache); which of the
    # first font cuts the first screen takes only the page knows.
    cuts = site["firstFonts"]
    first_fonts = {cuts["package"], cuts["whole"], *cuts["languages"].values()}
    preload = [f'<link rel="preload" href="{site["wasm"]["file"]}" as="fetch" crossorigin>',
               f'<link rel="preload" href="{site["glue"]["file"]}" as="fetch" crossorigin>',
               *(f'<link rel="preload" href="{html.escape(p["file"])}" as="fetch" crossorigin>'
                 for p in first["packages"] if p["name"] not in first_fonts)]
    # "</" never ends the script element early: JSON may write it "<\/".
    inline = json.dumps(first, separators=(",", ":"), ensure_ascii=False).replace("</", "<\\/")
    with open(os.path.join(args.page, "icon.svg"), encoding="utf-8") as f:
        icon = f.read().strip()
    with open(os.path.join(args.page, "index.html"), encoding="utf-8") as template:
        index = template.read().replace("@PRELOAD@", "\n".join(preload)).replace("@SITE@", inline)
    index = index.replace("@ICON_URL@", "data:image/svg+xml," + urllib.parse.quote(icon)).replace(
        "@ICON@", icon.replace("<svg ", '<svg id="tree" aria-hidden="true" ', 1))
    with open(os.path.join(args.out, "index.html"), "w", encoding="utf-8") as out:
        out.write(index)
    # The page writes its notices in the game's own texts.
    with open(os.path.join(args.page, "playtree-web.js"), encoding="utf-8") as template:
        script = template.read().replace("@GAME_TEXTS@", json.dumps(game_texts, ensure_ascii=False))
    with open(os.path.join(args.out, "playtree-web.js"), "w", encoding="utf-8") as out:
        out.write(script)
    icons = _icons(args.page, args.out)
    # The service worker keeps the page's own files, the whole description and what the first
    # screen needs on install (of the fonts, the whole cut, which covers the first screen's in
    # every language; the page has fetched it by then); the other packages as they are fetched.
    fonts = next(p for p in packages if p["name"] == web_font_packages.FONTS)
    shell = ["./", *PAGE_FILES, whole_file, *icons, site["glue"]["file"], site["wasm"]["file"], fonts["file"],
             *(p["file"] for p in first["packages"] if p["name"] not in first_fonts)]
    with open(os.path.join(args.page, "sw.js"), encoding="utf-8") as template:
        worker = template.read().replace("@VERSION@", version).replace("@SHELL@", json.dumps(shell))
    with open(os.path.join(args.out, "sw.js"), "w", encoding="utf-8") as out:
        out.write(worker)
    _compressed_copies(args.out, [*PAGE_FILES, "sw.js"])

    # The icons are for an installed page: the first screen draws its tree from index.html.
    page = sum(os.path.getsize(os.path.join(args.out, name + ".br")) for name in PAGE_FILES)
    icon_bytes = sum(os.path.getsize(os.path.join(args.out, name)) for name in icons)
    module = site["glue"]["compressed"] + site["wasm"]["compressed"]
    english = web_font_packages.first_cut_name("en")
    first_bytes = page + module + sum(p["compressed"] for p in first["packages"]
                                      if p["name"] not in first_fonts or p["name"] == english)
    whole_bytes = page + icon_bytes + module + len(whole) + sum(p["compressed"] for p in packages)
    largest = sorted(packages, key=lambda p: -p["compressed"])[:5]
    print(f"  {len(packages)} packages; the largest: " + ", ".join(f"{p['name']} {p['compressed'] / 1e6:.2f} MB" for p in largest))
    print("  the main menu's: " + ", ".join(f"{p['name']} {p['compressed'] / 1e3:.1f} kB" for p in first["packages"]
                                            if p["name"] not in first_fonts)
          + "; its fonts: " + ", ".join(f"{p['name'][len(web_font_packages.FONTS_FIRST) + 1:] or 'every language'} "
                                       f"{p['compressed'] / 1e3:.1f} kB" for p in first["packages"]
                                       if p["name"].startswith(web_font_packages.FONTS_FIRST)))
    print(f"  module {site['wasm']['compressed'] / 1e6:.2f} MB compressed with brotli (wasm), "
          f"{site['glue']['compressed'] / 1e6:.2f} MB (js); the page's own files {page / 1e3:.1f} kB; "
          f"the whole description {len(whole) / 1e3:.1f} kB (after the first screen)")
    print(f"build_site: first screen {first_bytes / 1e6:.2f} MB compressed (in English), whole game {whole_bytes / 1e6:.2f} MB")

if __name__ == "__main__":
    main()
