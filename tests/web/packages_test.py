"""The web edition's packages, cut from the small pack tests/fixtures/web_packages: which files
travel together, which packages a scene waits for, which scenes the page looks ahead to, and a
package read back the way the page reads it.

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
import web_packages  # noqa: E402

PACK = os.path.join(HERE, "../fixtures/web_packages")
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


if __name__ == "__main__":
    unittest.main()
