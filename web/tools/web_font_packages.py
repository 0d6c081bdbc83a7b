"""The cut fonts as packages, and which of them each scene waits for:

- fonts-first: every face cut to what the first screen can draw (its texts, and for its GameText
  components the game's texts of those keys in every language, with every language's digits where
  one writes a number), keeping only the shaping features text is drawn with. The first screen
  waits for it alone, so it costs kilobytes, not the whole cut.
- fonts-first-<code>: the same with the CJK collection cut to the game's texts in one language
  only (where most of the bytes are; see _first_cut), which the page takes in
  its place when it knows the language the game writes its texts in (as it does before the game
  starts: the edition remembered in the profile, else the browser's languages); the language
  changes only on a scene that waits for the whole fonts.
- fonts: every face cut to what the pack and the game's own texts use, except that the CJK
  collection in it is cut to what the top-level scenes and the game's own texts draw. Every other
  scene waits for it; the page fetches it right after the first screen. It is written at the same
  paths as the first cuts and covers them (see COVERS): once it is there, none overwrites it.
- fonts-cjk: the whole CJK cut, written where the game looks first, so it takes over from the
  smaller one as it arrives; the scenes that draw more CJK characters wait for it too.
Each package that brings fonts has the game read its fonts afresh (the page calls
fontFilesChanged)."""
import concurrent.futures
import json
import os

import web_fonts

FONTS_FIRST = "fonts-first"
FONTS = "fonts"
FONTS_CJK = "fonts-cjk"
# The game looks for the CJK collection in Debian's truetype folder before the opentype one.
CJK_FIRST_LOOKED_AT = f"{web_fonts.NOTO_TTF}/NotoSansCJK-Regular.ttc"
NUMBER_PLACE = "{n}"  # where a GameText with a number writes it


def _scene(pack, scene):
    with open(os.path.join(pack, "scenes", scene + ".json"), encoding="utf-8") as f:
        return json.load(f)


def drawn_texts(scene_data, game_texts, own_texts=True):
    """What a scene can draw: its Text components' texts (unless not `own_texts`), and for each
    GameText component its key's text in every language of `game_texts` (with that language's
    digits in place of a number)."""
    texts = set()
    for d in web_fonts._dicts(scene_data):
        if d.get("type") == "Text" and isinstance(d.get("text"), str) and own_texts:
            texts.add(d["text"])
        elif d.get("type") == "GameText":
            numbered = d.get("number", "NONE") != "NONE"
            for language in game_texts:
                text = language["texts"].get(d.get("key"))
                if isinstance(text, str):
                    texts.add(text.replace(NUMBER_PLACE, language.get("digits", "") if numbered else ""))
    return texts


def first_cut_name(code):
    """The first screen's font cut for the game's texts in the language `code`."""
    return f"{FONTS_FIRST}-{code}"


def covers(game_texts):
    """{a package: the packages it makes needless once it is there}."""
    return {FONTS: [FONTS_FIRST, *(first_cut_name(language["code"]) for language in game_texts)]}


def _first_cut(first_scene, every_language, game_texts, japanese, root):
    """Writes the fonts cut to what the first screen draws: the single faces with the game's texts
    in `every_language`, the CJK collection with `game_texts` only; [(path, file)]. The single
    faces are the same in every language's cut: cut to fewer characters, the Arabic face's bounds
    shrink and a line mixing it with other faces ("A 文 ع") is laid a pixel aside."""
    texts = drawn_texts(first_scene, game_texts)
    first_japanese = (japanese & texts) | drawn_texts(
        first_scene, [language for language in game_texts if language["code"] == "ja"], own_texts=False)
    # Every face keeps a character map, a space at least, whatever the texts hold.
    faces = web_fonts.cjk_face_characters(texts, first_japanese, base=" ")
    return [(font[len(root):], font) for font in web_fonts.write_subset_fonts(
        set().union(*drawn_texts(first_scene, every_language)), root, faces, all_features=False)]


def font_packages(pack, needs, start, game_texts, fonts_root, jobs=1):
    """Writes the cut fonts under fonts_root; {package name: [(path in the page, file)]}. Puts the
    font packages each scene waits for at the head of its `needs`."""
    all_texts = web_fonts.pack_texts(os.path.join(pack, "scenes")) | set(web_fonts._strings(game_texts))
    characters = web_fonts.pack_characters(os.path.join(pack, "scenes")) | web_fonts.text_characters(game_texts)
    # The game writes its own texts in the edition's language.
    japanese = web_fonts.language_texts(os.path.join(pack, "scenes"), "ja") | {
        text for language in game_texts if language["code"] == "ja" for text in web_fonts._strings(language)}
    layout = {}

    full_root = os.path.join(fonts_root, "full")
    layout[FONTS] = [(font[len(full_root):], font) for font in web_fonts.write_subset_fonts(
        characters, full_root, web_fonts.cjk_face_characters(all_texts, japanese)) if not font.endswith(".ttc")]
    layout[FONTS_CJK] = [(CJK_FIRST_LOOKED_AT, full_root + web_fonts.CJK_COLLECTION)]
    top_texts = set(web_fonts._strings(game_texts))
    for scene in needs:
        if "/" not in scene:
            top_texts.update(web_fonts._strings(_scene(pack, scene)))
    top_characters = set(web_fonts.BASE_CHARACTERS).union(*top_texts)
    small = web_fonts.write_cjk_collection(top_characters, os.path.join(fonts_root, "small.ttc"),
                                           web_fonts.cjk_face_characters(top_texts, japanese & top_texts))
    layout[FONTS].append((web_fonts.CJK_COLLECTION, small))

    first_scene = _scene(pack, start)
    cuts = {FONTS_FIRST: game_texts, **{first_cut_name(language["code"]): [language] for language in game_texts}}
    with concurrent.futures.ProcessPoolExecutor(max(1, jobs)) as pool:
        written = {name: pool.submit(_first_cut, first_scene, game_texts, texts, japanese, os.path.join(fonts_root, name))
                   for name, texts in cuts.items()}
        layout.update({name: future.result() for name, future in written.items()})

    for scene, scene_needs in needs.items():
        if scene == start:
            scene_needs[:0] = [FONTS_FIRST]
            continue
        drawn = set().union(*web_fonts._strings(_scene(pack, scene)))
        more = any(web_fonts.drawn_by_cjk(c) for c in drawn - top_characters)
        scene_needs[:0] = [FONTS, FONTS_CJK] if more else [FONTS]
    return layout
