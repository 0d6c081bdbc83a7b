"""The pack's fonts cut to the characters its scenes use, so a page downloads kilobytes, not the
tens of megabytes of the full faces (the CJK collection alone is 19 MB)."""
import json
import os

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# Where the desktop finds each font (engine/text/font_library.cpp); the page puts the cut fonts at
# the same paths, so the game looks them up unchanged.
NOTO_TTF = "/usr/share/fonts/truetype/noto"
NOTO_OTF = "/usr/share/fonts/opentype/noto"
SINGLE_FACES = [f"{NOTO_TTF}/{name}" for name in (
    "NotoSans-Regular.ttf", "NotoSansArabic-Regular.ttf", "NotoSansHebrew-Regular.ttf")]
CJK_COLLECTION = f"{NOTO_OTF}/NotoSansCJK-Regular.ttc"
CJK_FAMILIES = ("Noto Sans CJK SC", "Noto Sans CJK JP", "Noto Sans CJK KR")

# Always kept: what the game may write at run time (numbers, Latin punctuation).
BASE_CHARACTERS = {chr(c) for c in range(0x20, 0x7F)} | {"\u00A0", "\u2026"}


def _strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for item in value:
            yield from _strings(item)
    elif isinstance(value, dict):
        for item in value.values():
            yield from _strings(item)


def text_characters(value):
    """Every character of every text in a JSON value."""
    characters = set()
    for text in _strings(value):
        characters.update(text)
    return characters


def pack_texts(scenes_dir):
    """Every text in the pack's scene files."""
    texts = set()
    for root, _, files in os.walk(scenes_dir):
        for name in files:
            if name.endswith(".json"):
                with open(os.path.join(root, name), encoding="utf-8") as scene:
                    texts.update(_strings(json.load(scene)))
    return texts


def _dicts(value):
    if isinstance(value, dict):
        yield value
        value = list(value.values())
    if isinstance(value, list):
        for item in value:
            yield from _dicts(item)


def language_texts(scenes_dir, code):
    """The texts of the pack's Text components that say they are in the language `code`."""
    texts = set()
    for root, _, files in os.walk(scenes_dir):
        for name in files:
            if name.endswith(".json"):
                with open(os.path.join(root, name), encoding="utf-8") as scene:
                    for d in _dicts(json.load(scene)):
                        if d.get("type") == "Text" and d.get("language") == code and isinstance(d.get("text"), str):
                            texts.add(d["text"])
    return texts


def pack_characters(scenes_dir):
    """Every character of every text in the pack's scene files."""
    characters = set(BASE_CHARACTERS)
    for text in pack_texts(scenes_dir):
        characters.update(text)
    return characters


def _kana(c):
    return "\u3040" <= c <= "\u30ff" or "\u31f0" <= c <= "\u31ff" or "\uff66" <= c <= "\uff9f"


def _hangul(c):
    return "\u1100" <= c <= "\u11ff" or "\u3130" <= c <= "\u318f" or "\uac00" <= c <= "\ud7af"


def cjk_face_characters(texts, japanese_texts, base=BASE_CHARACTERS):
    """What each face of the CJK collection must draw, as the game picks them: a paragraph with kana,
    or one said to be Japanese (`japanese_texts`), is drawn by the Japanese face, Hangul by the
    Korean one, and the characters of every other paragraph by the Chinese face (the last resort
    for what the others lack); each face also keeps `base`."""
    chinese, japanese, korean = set(base), set(base), set(base)
    for text in texts:
        (japanese if any(_kana(c) for c in text) else chinese).update(text)
        korean.update(c for c in text if _hangul(c))
    for text in japanese_texts:
        japanese.update(text)
    return {"Noto Sans CJK SC": chinese, "Noto Sans CJK JP": japanese, "Noto Sans CJK KR": korean}


def _subsetter(characters, all_features=True):
    options = subset.Options()
    if all_features:
        options.layout_features = ["*"]  # Arabic joining and Hebrew marks need their shaping rules
    options.name_IDs = ["*"]  # the family name picks the face inside the collection
    options.hinting = False
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    return subsetter


def write_subset_fonts(characters, out_root, cjk_faces=None, all_features=True):
    """Writes the cut fonts under out_root at their desktop paths; the files written. `cjk_faces`
    may cut a face of the CJK collection to fewer characters ({family: characters});
    `all_features` False keeps of the single faces only the shaping features a text is drawn with
    (HarfBuzz's defaults, which the subsetter's default list follows), not their alternate forms."""
    written = []
    for path in SINGLE_FACES:
        if not os.path.exists(path):
            raise SystemExit(f"web fonts: {path} is missing (Debian package fonts-noto-core)")
        font = TTFont(path)
        _subsetter(characters, all_features).subset(font)
        written.append(_save(font, out_root + path))
    written.append(write_cjk_collection(characters, out_root + CJK_COLLECTION, cjk_faces))
    return written


def write_cjk_collection(characters, target, cjk_faces=None):
    """Writes the CJK collection cut to `characters` (or, for a face named in `cjk_faces`, to its
    own) at `target`; the file written."""
    if not os.path.exists(CJK_COLLECTION):
        raise SystemExit(f"web fonts: {CJK_COLLECTION} is missing (Debian package fonts-noto-cjk)")
    collection = TTCollection(CJK_COLLECTION)
    kept = TTCollection()
    for font in collection.fonts:
        family = font["name"].getDebugName(1)
        if family in CJK_FAMILIES:
            # The default shaping features only: "*" would keep every alternate form (traditional,
            # historic, vertical, ...) of every character, several times the glyphs drawn.
            _subsetter((cjk_faces or {}).get(family, characters), all_features=False).subset(font)
            kept.fonts.append(font)
    return _save(kept, target)


def drawn_by_cjk(c):
    """Whether the game draws a character with the CJK collection (ideographs, kana, Hangul and
    their punctuation and full-width forms)."""
    return ord(c) >= 0x2E80


def _save(font, target):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    font.save(target)
    return target
