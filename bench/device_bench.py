#!/usr/bin/env python3
"""What the game costs a device, side by side with LÖVE measured in the same run.

    bench/device_bench.py [--build build] [--repeat 5]

Runs itself under `xvfb-run -a` when no display is set (software OpenGL, as on a device without
a strong GPU). Every figure is the median of --repeat runs, with the spread (lowest to highest)
beside it, because other work on the machine makes single runs noisy. Processor use is the
processes' own CPU time (user + system, all threads, from wait4), never wall time:

- still scenes: the CPU of a 600-frame window run (10 s at 60 frames a second) less that of a
  1-frame run of the same scene, over the wall time between them, in % of one core;
- a drag frame: a piece of a puzzle dragged in circles for 600 frames, less the 1-frame run, per
  frame; LÖVE drawing a frame of as many sprites (the same pictures), measured the same way;
- colouring taps: a colour and then a part of the colouring page tapped in turn, 50 taps a second
  (25 colour changes; each tap a press and its release within one frame) for 600 frames, less the
  1-frame run, in % of one core (budget: under 25%);
- peak memory: the largest resident set of a windowed run of the main menu, and of LÖVE's
  window drawing 20 sprites from the pictures the main menu draws (as many, of the same sizes);
- start-up: wall time of a headless start (open a 20-sprite scene, one frame, quit) against
  LÖVE's headless mode doing the same, measured by hyperfine (both in one run, many times);
- first frame: from starting the window program to its first frame presented (bench/
  first_present.cpp, preloaded, notes the moment and the processor time spent until then), of
  the main menu and of LÖVE's 20 sprites.
"""
import argparse
import json
import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PEERS = os.path.join(HERE, "peers")
STILL_SCENES = ["MainMenu", "Draw1", "SampleScene2"]  # menu, untouched colouring page, level select
DRAG_SCENE = "Level01"
COLOURING_SCENE = "Draw1"
FRAMES = 600
TAPS_A_SECOND = 50


def run(command, env=None):
    """Wall seconds, CPU seconds and peak resident MiB of one run of the command."""
    with tempfile.TemporaryFile() as errors:
        start = time.monotonic()
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=errors)
        _, status, usage = os.wait4(process.pid, 0)
        wall = time.monotonic() - start
        process.returncode = os.waitstatus_to_exitcode(status)
        if process.returncode != 0:
            errors.seek(0)
            sys.exit(f"device_bench: {' '.join(command)} failed:\n{errors.read().decode(errors='replace')}")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024


def spread(values, unit, digits=1):
    return (f"{statistics.median(values):.{digits}f} {unit} "
            f"({min(values):.{digits}f} to {max(values):.{digits}f})")


class Bench:
    def __init__(self, build, repeat):
        self.playtree = os.path.join(build, "app", "playtree")
        self.first_present_module = os.path.abspath(os.path.join(build, "bench", "libfirst_present.so"))
        self.pack = os.path.join(build, "pack")
        self.repeat = repeat
        self.env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        self.scratch = tempfile.mkdtemp(prefix="playtree-device-bench-")

    def game(self, *args, headless=False):
        return [self.playtree] + (["--headless"] if headless else []) + [str(a) for a in args]

    def love(self, game, *args):
        return ["love", os.path.join(PEERS, game)] + [str(a) for a in args]

    # The extra cost of frames 2 to N of a run over a run of one frame, in CPU and wall seconds.
    def frames_cost(self, long_run, short_run):
        cpu, wall = [], []
        for _ in range(self.repeat):
            w1, c1, _ = run(short_run, self.env)
            wn, cn, _ = run(long_run, self.env)
            cpu.append(cn - c1)
            wall.append(wn - w1)
        return cpu, wall

    def still_scenes(self):
        print(f"Still scenes: CPU over {FRAMES} frames in the window (budget: under 3% of one core)")
        for scene in STILL_SCENES:
            cpu, wall = self.frames_cost(self.game("--scene", scene, "--frames", FRAMES),
                                         self.game("--scene", scene, "--frames", 1))
            share = [100 * c / w for c, w in zip(cpu, wall)]
            print(f"  {scene:14} {spread(share, '% of a core', 2)} over {statistics.median(wall):.1f} s")
        cpu, wall = self.frames_cost(self.love("love_sprites", 20, FRAMES, *self.pictures(8)),
                                     self.love("love_sprites", 20, 1, *self.pictures(8)))
        share = [100 * c / w for c, w in zip(cpu, wall)]
        print(f"  LÖVE, 20 sprites, unpaced: {spread(share, '% of a core', 1)} "
              f"({statistics.median(wall) / FRAMES * 1000:.2f} ms a frame)")

    def pictures(self, count):
        folder = os.path.join(self.pack, "assets", "pictures")
        names = sorted(n for n in os.listdir(folder) if n.endswith(".png"))[:count]
        return [os.path.join(folder, n) for n in names]

    def scene_objects(self, scene):
        dump = os.path.join(self.scratch, "dump.json")
        run(self.game("--scene", scene, "--frames", 1, "--dump", dump, headless=True), self.env)
        with open(dump) as f:
            return json.load(f)["objects"]

    def drag_script(self, objects):
        """Presses the first piece at its centre and circles it about until the run ends."""
        piece = next(o for o in walk(objects) if o["name"] == "Piece1")
        camera = next(o for o in walk(objects) if any(c["type"] == "Camera" for c in o["components"]))
        size = next(c["size"] for c in camera["components"] if c["type"] == "Camera")
        unit = 720 / (2 * size)
        x, y = 640 + piece["position"][0] * unit, 360 + piece["position"][1] * unit
        script = os.path.join(self.scratch, "drag.txt")
        with open(script, "w") as f:
            f.write(f"2 mouse down {x:.0f} {y:.0f}\n")
            for frame in range(3, FRAMES + 1):
                angle = frame / 20
                f.write(f"{frame} mouse move {x + 150 * (1 - math.cos(angle)):.0f} "
                        f"{y + 150 * math.sin(angle):.0f}\n")
        return script

    def drag_frame(self):
        objects = self.scene_objects(DRAG_SCENE)
        drawn = [c for o in walk(objects) if o["active"] for c in o["components"]
                 if c["type"] in ("SpriteRenderer", "Text")]
        pictures = sorted({c["sprite"]["path"] if isinstance(c["sprite"], dict) else c["sprite"]
                           for c in drawn if c["type"] == "SpriteRenderer" and c["sprite"]})
        pictures = [os.path.join(self.pack, "assets", p) for p in pictures]
        script = self.drag_script(objects)
        print(f"A drag frame: {DRAG_SCENE}, {len(drawn)} sprites and texts, against LÖVE drawing as many")
        cpu, _ = self.frames_cost(self.game("--scene", DRAG_SCENE, "--frames", FRAMES, "--input", script),
                                  self.game("--scene", DRAG_SCENE, "--frames", 1))
        ours = [1000 * c / (FRAMES - 1) for c in cpu]
        cpu, _ = self.frames_cost(self.love("love_sprites", len(drawn), FRAMES, *pictures),
                                  self.love("love_sprites", len(drawn), 1, *pictures))
        theirs = [1000 * c / (FRAMES - 1) for c in cpu]
        print(f"  Playtree {spread(ours, 'ms CPU a frame', 2)}")
        print(f"  LÖVE     {spread(theirs, 'ms CPU a frame', 2)}")

    def colouring_taps(self):
        """Taps Colour1, Part1, Colour2, Part1, ... 50 times a second: every tap of the part changes
        its colour. Each tap is a press and its release in one frame, as a quick finger's arrive
        together within a frame at 60 frames a second."""
        objects = {o["name"]: o for o in walk(self.scene_objects(COLOURING_SCENE))}
        camera = next(o for o in objects.values() if any(c["type"] == "Camera" for c in o["components"]))
        unit = 720 / (2 * next(c["size"] for c in camera["components"] if c["type"] == "Camera"))

        def at(name):
            x, y = objects[name]["position"][:2]
            return f"{640 + x * unit:.0f} {360 - y * unit:.0f}"
        script = os.path.join(self.scratch, "taps.txt")
        with open(script, "w") as f:
            for tap in range(TAPS_A_SECOND * (FRAMES - 4) // 60):
                frame = 2 + tap * 60 // TAPS_A_SECOND
                where = at(f"Colour{tap // 2 % 10 + 1}" if tap % 2 == 0 else "Part1")
                f.write(f"{frame} mouse down {where}\n{frame} mouse up {where}\n")
        print(f"Colouring taps: {COLOURING_SCENE}, {TAPS_A_SECOND} taps a second in the window "
              "(budget: under 25% of one core)")
        cpu, wall = self.frames_cost(self.game("--scene", COLOURING_SCENE, "--frames", FRAMES, "--input", script),
                                     self.game("--scene", COLOURING_SCENE, "--frames", 1))
        share = [100 * c / w for c, w in zip(cpu, wall)]
        print(f"  Playtree {spread(share, '% of a core', 1)} over {statistics.median(wall):.1f} s")

    def drawn_pictures(self, scene):
        """The pictures a scene draws at its start: those of its active sprites."""
        def drawn(objects):
            for o in objects:
                if not o["active"]:
                    continue
                for c in o["components"]:
                    if c["type"] == "SpriteRenderer" and c["sprite"]:
                        yield c["sprite"]["path"] if isinstance(c["sprite"], dict) else c["sprite"]
                yield from drawn(o.get("children", []))
        return [os.path.join(self.pack, "assets", p) for p in sorted(set(drawn(self.scene_objects(scene))))]

    def memory(self):
        pictures = self.drawn_pictures("MainMenu")
        ours = [run(self.game("--frames", 120), self.env)[2] for _ in range(self.repeat)]
        theirs = [run(self.love("love_sprites", 20, 120, *pictures), self.env)[2] for _ in range(self.repeat)]
        print(f"Peak memory in a window (the main menu draws {len(pictures)} pictures, LÖVE loads the same)")
        print(f"  Playtree, main menu   {spread(ours, 'MiB')}")
        print(f"  LÖVE, 20 sprites      {spread(theirs, 'MiB')}")

    def twenty_sprite_pack(self):
        root = os.path.join(self.scratch, "twenty")
        os.makedirs(os.path.join(root, "scenes"), exist_ok=True)
        shutil.copytree(os.path.join(self.pack, "assets", "pictures"), os.path.join(root, "assets", "pictures"),
                        dirs_exist_ok=True)
        names = [os.path.basename(p) for p in self.pictures(8)]
        objects = [{"id": "cam", "name": "Main Camera", "position": [0, 0, -10],
                    "components": [{"type": "Camera", "size": 5}]}]
        for i in range(20):
            objects.append({"name": f"Sprite{i}", "position": [-7 + 3.5 * (i % 5), -3 + 2 * (i // 5), 0],
                            "components": [{"type": "SpriteRenderer", "sprite": f"pictures/{names[i % 8]}"}]})
        with open(os.path.join(root, "scenes", "Twenty.json"), "w") as f:
            json.dump({"objects": objects}, f)
        return root

    def start_up(self):
        pack = self.twenty_sprite_pack()
        ours = self.game("--content", pack, "--scene", "Twenty", "--frames", 1, headless=True)
        theirs = self.love("love_headless", 20)
        report = os.path.join(self.scratch, "hyperfine.json")
        subprocess.run(["hyperfine", "-N", "--warmup", "5", "--runs", str(20 * self.repeat),
                        "--export-json", report, " ".join(ours), " ".join(theirs)],
                       env=self.env, check=True, stdout=subprocess.DEVNULL)
        with open(report) as f:
            results = json.load(f)["results"]
        ms = [[t * 1000 for t in r["times"]] for r in results]
        print(f"Start-up, wall time by hyperfine, {len(ms[0])} runs each (budget: under half of LÖVE's)")
        print(f"  Playtree headless, 20 sprites, 1 frame   {spread(ms[0], 'ms')}, mean {statistics.mean(ms[0]):.1f}")
        print(f"  LÖVE headless, 20 sprites, 1 update      {spread(ms[1], 'ms')}, mean {statistics.mean(ms[1]):.1f}")
        print(f"  ratio of the medians {statistics.median(ms[0]) / statistics.median(ms[1]):.2f}")

    def first_present(self, command):
        """Milliseconds from starting the command to its first frame presented, and of processor
        time spent until then."""
        noted = os.path.join(self.scratch, "first-present")
        env = dict(self.env, LD_PRELOAD=self.first_present_module, FIRST_PRESENT_FILE=noted)
        if os.path.exists(noted):
            os.remove(noted)
        start = time.monotonic()  # CLOCK_MONOTONIC, as the module's
        subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        with open(noted) as f:
            presented, cpu = (float(v) for v in f.read().split())
        return (presented - start) * 1000, cpu * 1000

    def first_frame(self):
        pictures = self.drawn_pictures("MainMenu")
        samples = max(4 * self.repeat, 10)
        ours, theirs = [], []
        for _ in range(samples):  # in turns, so that the machine's load falls on both alike
            ours.append(self.first_present(self.game("--frames", 2)))
            theirs.append(self.first_present(self.love("love_sprites", 20, 2, *pictures)))
        print("The window's first frame: from the program's start to the first frame presented (budget: 150 ms),")
        print("and the processor time spent until then")
        for name, runs in (("Playtree, main menu", ours), ("LÖVE, 20 sprites   ", theirs)):
            print(f"  {name}   {spread([w for w, _ in runs], 'ms', 0)}, CPU {spread([c for _, c in runs], 'ms', 0)}")


def walk(objects):
    for o in objects:
        yield o
        yield from walk(o.get("children", []))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--only", choices=["still", "drag", "taps", "memory", "start", "first"], action="append")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", sys.executable] + sys.argv)
    bench = Bench(args.build, args.repeat)
    try:
        steps = {"still": bench.still_scenes, "drag": bench.drag_frame, "taps": bench.colouring_taps,
                 "memory": bench.memory,
                 "start": bench.start_up, "first": bench.first_frame}
        for name in args.only or steps:
            steps[name]()
    finally:
        shutil.rmtree(bench.scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
