"""The web edition's packages, cut from the small pack tests/fixtures/web_packages: which files
travel together, which packages a scene waits for, which scenes the page looks ahead to, and a
package read back the way the page reads it; and the fonts as packages, cut from
tests/fixtures/web_fonts: which cut a scene waits for and what the first screen's cut draws.

    python3 tests/web/packages_test.py"""
import gzip
import json
import os
import struct
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "../../web/tools"))
import web_font_packages  # noqa: E402
import web_fonts  # noqa: E402
import web_packages  # noqa: E402
from fontTools.ttLib import TTCollection, TTFont  # noqa: E402

PACK = os.path.join(HERE, "../fixtures/web_packages")
FONTS_PACK = os.path.join(HERE, "../fixtures/web_fonts")
LEVEL1, LEVEL2 = "Ed/Menu/Level/Level01", "Ed/Menu/Level/Level02"
SELECT, PUZZLES = "Ed/Main/Select", "Ed/Menu/Puzzles"


class SplitTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.layout, cls.needs, cls.following = web_packages.split_pack(PACK)
        cls.package_of = {target: name for name, entries in cls.layout.items() for target, _ in entries}

    def scenes_waiting_for(self, asset):
        name = self.package_of["/pack/assets/" + asset]
        return {scene for scene, names in self.needs.items() if name in names}

    def test_each_file_waits_only_for_the_scenes_that_use_it(self):
        cases = [
            ("ui/button.png", {"MainMenu", "Languages"}),  # named by both top-level scenes
            # The music and sounds travel together; the top-level scenes do not wait for them.
            ("music/loop.wav", {SELECT, PUZZLES, LEVEL1, LEVEL2}),
            ("pictures/card.png", {SELECT, PUZZLES}),
            ("pictures/frame.png", {PUZZLES, LEVEL1, LEVEL2}),
            ("pictures/cat.png", {LEVEL1}),
            ("pictures/dog.png", {LEVEL2}),
            ("colouring/cat/parts.json", {LEVEL1}),  # beside the page the level names
            ("sounds/win.wav", {SELECT, PUZZLES, LEVEL1, LEVEL2}),  # named by no scene
        ]
        for asset, scenes in cases:
            with self.subTest(asset=asset):
                self.assertEqual(self.scenes_waiting_for(asset), scenes)

    def test_what_the_same_scenes_use_travels_together(self):
        own = self.package_of[f"/pack/scenes/{LEVEL1}.json"]
        self.assertEqual({self.package_of["/pack/assets/" + a] for a in ("pictures/cat.png", "colouring/cat/cat.png")}, {own})
        self.assertNotEqual(self.package_of["/pack/assets/pictures/frame.png"], own)

    def test_the_music_and_sounds_are_one_package(self):
        self.assertEqual(self.package_of["/pack/assets/music/loop.wav"], web_packages.SOUNDS)
        self.assertEqual(self.package_of["/pack/assets/sounds/win.wav"], web_packages.SOUNDS)

    def test_what_no_scene_uses_is_left_out(self):
        self.assertNotIn("/pack/assets/pictures/unused.png", self.package_of)

    def test_a_scene_waits_for_its_own_file(self):
        for scene, names in self.needs.items():
            with self.subTest(scene=scene):
                self.assertIn(self.package_of[f"/pack/scenes/{scene}.json"], names)

    def test_the_scenes_looked_ahead_to(self):
        cases = [
            ("MainMenu", ["Languages", SELECT]),  # the scene it names, then the entry no scene names
            ("Languages", [SELECT]),
            (SELECT, [PUZZLES]),
            (PUZZLES, [LEVEL1, LEVEL2]),
            (LEVEL1, [LEVEL2]),  # the next level in its menu's order
        ]
        for scene, expected in cases:
            with self.subTest(scene=scene):
                self.assertEqual(self.following.get(scene), expected)
        self.assertNotIn(LEVEL2, self.following)


class PackageFileTest(unittest.TestCase):
    def test_a_package_reads_back_as_the_page_reads_it(self):
        with tempfile.TemporaryDirectory() as out:
            sources = {name: os.path.join(out, name) for name in ("a.txt", "b.bin", "c.bin")}
            contents = {"a.txt": "Grüße".encode(), "b.bin": bytes(range(256)), "c.bin": b""}
            for name, path in sources.items():
                with open(path, "wb") as f:
                    f.write(contents[name])
            replacement = os.path.join(out, "smaller")
            with open(replacement, "wb") as f:
                f.write(b"smaller")
            entries = [(f"/pack/assets/{name}", path) for name, path in sources.items()]
            described = web_packages.write_package("p", entries, out, {sources["b.bin"]: replacement})
            with open(os.path.join(out, described["file"]), "rb") as f:
                squeezed = f.read()
            self.assertEqual(len(squeezed), described["compressed"])
            data = gzip.decompress(squeezed)
            (length,) = struct.unpack("<I", data[:4])
            table = json.loads(data[4:4 + length])
            body = data[4 + length:]
            read = {path: body[offset:offset + size] for path, offset, size in table}
            self.assertEqual(read, {"/pack/assets/a.txt": contents["a.txt"], "/pack/assets/b.bin": b"smaller",
                                    "/pack/assets/c.bin": b""})


class FontPackagesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.TemporaryDirectory()
        _, cls.needs, _ = web_packages.split_pack(FONTS_PACK)
        with open(os.path.join(FONTS_PACK, "game_texts.json"), encoding="utf-8") as f:
            cls.game_texts = json.load(f)["languages"]
        cls.layout = web_font_packages.font_packages(FONTS_PACK, cls.needs, "MainMenu", cls.game_texts, cls.root.name, 2)

    @classmethod
    def tearDownClass(cls):
        cls.root.cleanup()

    def characters(self, package, path, family=None):
        source = dict(self.layout[package])[path]
        if family is None:
            return {chr(c) for c in TTFont(source)["cmap"].getBestCmap()}
        face = next(f for f in TTCollection(source).fonts if f["name"].getDebugName(1) == family)
        return {chr(c) for c in face["cmap"].getBestCmap()}

    def face(self, package, path):
        """A single face's characters and bounds."""
        font = TTFont(dict(self.layout[package])[path])
        head = font["head"]
        return set(font["cmap"].getBestCmap()), (head.xMin, head.yMin, head.xMax, head.yMax)

    def test_the_font_packages_each_scene_waits_for(self):
        cases = [
            ("MainMenu", [web_font_packages.FONTS_FIRST]),  # the first screen: its own cut alone
            ("Languages", [web_font_packages.FONTS]),
            ("Ed/Puzzles", [web_font_packages.FONTS, web_font_packages.FONTS_CJK]),  # more CJK than the top level draws
        ]
        for scene, fonts in cases:
            with self.subTest(scene=scene):
                self.assertEqual([n for n in self.needs[scene] if n.startswith("fonts")], fonts)

    def test_the_first_screens_cuts_draw_what_it_can_show_and_no_more(self):
        sans, arabic = web_fonts.SINGLE_FACES[:2]
        every, english, chinese = (web_font_packages.FONTS_FIRST, web_font_packages.first_cut_name("en"),
                                   web_font_packages.first_cut_name("zh"))
        cases = [
            # its texts, its game texts in every language, the digits of the one that writes a number
            (every, sans, None, set("Playholdne:") | set("0123456789"), set("MZgE")),
            (every, arabic, None, {"ع", "ض", "ت", "٣"}, {"ق", "س"}),  # "ق" only in a game text it does not show
            (every, web_fonts.CJK_COLLECTION, "Noto Sans CJK SC", set("文按住完成"), set("音中拼")),
            # in one language, the CJK collection: its game texts and the screen's own, not the others'
            (english, web_fonts.CJK_COLLECTION, "Noto Sans CJK SC", set("文"), set("按住完成")),
            (chinese, web_fonts.CJK_COLLECTION, "Noto Sans CJK SC", set("文按住完成0123456789"), set("音")),
            (english, arabic, None, {"ع", "ض", "ت", "٣"}, {"ق"}),  # the single faces as for every language
        ]
        for package, path, family, drawn, left_out in cases:
            with self.subTest(package=package, path=path, family=family):
                kept = self.characters(package, path, family)
                self.assertLessEqual(drawn, kept)
                self.assertFalse(left_out & kept)

    def test_every_first_cut_has_the_same_single_faces(self):
        # Cut to fewer characters, a face's bounds change, and so does the place of a line that
        # mixes it with other faces.
        for language in self.game_texts:
            name = web_font_packages.first_cut_name(language["code"])
            for path in web_fonts.SINGLE_FACES:
                with self.subTest(package=name, path=path):
                    self.assertEqual(self.face(name, path), self.face(web_font_packages.FONTS_FIRST, path))

    def test_the_whole_fonts_cover_the_first_cuts_at_their_paths(self):
        covered = web_font_packages.covers(self.game_texts)[web_font_packages.FONTS]
        self.assertEqual(set(covered), {web_font_packages.FONTS_FIRST, *(
            web_font_packages.first_cut_name(language["code"]) for language in self.game_texts)})
        for name in covered:
            with self.subTest(package=name):
                first = {target for target, _ in self.layout[name]}
                self.assertEqual(first, {target for target, _ in self.layout[web_font_packages.FONTS]})
        self.assertLessEqual(set("MusicZurück"), self.characters(web_font_packages.FONTS, web_fonts.SINGLE_FACES[0]))


if __name__ == "__main__":
    unittest.main()
