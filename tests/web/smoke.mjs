// The web edition in headless Chromium as a phone with touch, at 844x390 and 390x844 points with
// two pixels a point: the main menu comes up, Play is tapped, the page follows turns of the phone,
// a level of every activity is played to its end by touch, the music goes on across scenes, the
// trace reaches the console and the screenshots show the game.
//
//   node tests/web/smoke.mjs SITE_DIR PACK_DIR LEVEL_MOVES_PROGRAM
//
// The moves that finish a level come from the solver on this machine (web_level_moves), replayed
// here as touches; the sounds they make in the page must be the ones they make in the headless
// runner. Exits non-zero on the first failed check.
import { spawn, execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const [site, pack, levelMoves] = process.argv.slice(2);
if (!levelMoves) {
  console.error("usage: node tests/web/smoke.mjs SITE_DIR PACK_DIR LEVEL_MOVES_PROGRAM");
  process.exit(2);
}
const here = path.dirname(new URL(import.meta.url).pathname);
const serve = path.join(here, "../../web/tools/serve.py");
const RATIO = 2;
const LANDSCAPE = { width: 844, height: 390 };
const PORTRAIT = { width: 390, height: 844 };
const MENU_SKY = [143, 209, 245];  // the main menu camera's background
const FIRST_SCREEN_BUDGET = 6e6;
const WHOLE_GAME_BUDGET = 25e6;

// A level of every activity, in the English folders, and the level of another language whose
// package the page fetches when it is opened.
const LEVELS = [
  { activity: "matching pieces", scene: "Scenes/Levels/Level01" },
  { activity: "matching stickers", scene: "Stickers 2d/Scenes/Stickers01" },
  { activity: "colouring", scene: "Paint Book 2d/Scenes/Draw1" },
  { activity: "duck", scene: "Stickers 2d/Scenes/Menu3/Puzzle06" },
  { activity: "matching, in Arabic", scene: "Ar/Menu1/Level/ArLevel01" },
];

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures++;
  return ok;
}

function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn("/usr/bin/python3", [serve, "--port", "0", "--quiet", "--directory", site], { stdio: ["ignore", "pipe", "inherit"] });
    server.stdout.on("data", (data) => {
      const found = /http:\/\/[\d.]+:(\d+)\//.exec(String(data));
      if (found) resolve({ server, origin: `http://127.0.0.1:${found[1]}` });
    });
    server.on("exit", (code) => reject(new Error(`the server ended (${code})`)));
  });
}

// The trace lines the page writes to the console, as objects, and everything else it writes.
function watch(page) {
  const seen = { trace: [], other: [] };
  page.on("console", (message) => {
    const text = message.text();
    if (text.startsWith("{")) {
      try {
        seen.trace.push(JSON.parse(text));
        return;
      } catch { /* not a trace line */ }
    }
    seen.other.push(`${message.type()}: ${text}`);
  });
  page.on("pageerror", (error) => seen.other.push(`pageerror: ${error.message}`));
  return seen;
}

async function until(what, test, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await test()) return true;
    await new Promise((r) => setTimeout(r, 100));
  }
  return check(false, `${what} (waited ${seconds} s)`);
}

const loadedScene = (seen, scene) => seen.trace.some((l) => l.event === "load" && l.path === scene);
const frames = (page, count) => page.evaluate((n) => new Promise((done) => {
  const next = () => (n-- > 0 ? requestAnimationFrame(next) : done());
  next();
}), count);

// The screenshot's pixels, read back through a 2D canvas in the page. With PLAYTREE_WEB_SHOTS set
// to a folder, the screenshots are kept there too.
let shots = 0;
async function pixels(page) {
  const png = await page.screenshot({ encoding: "base64" });
  if (process.env.PLAYTREE_WEB_SHOTS) writeFileSync(path.join(process.env.PLAYTREE_WEB_SHOTS, `shot-${++shots}.png`), png, "base64");
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const all = context.getImageData(0, 0, image.width, image.height).data;
    const at = (x, y) => Array.from(all.slice((y * image.width + x) * 4, (y * image.width + x) * 4 + 3));
    const colours = new Set();
    for (let i = 0; i < all.length; i += 4 * 97) colours.add((all[i] << 16) | (all[i + 1] << 8) | all[i + 2]);
    return { width: image.width, height: image.height, corner: at(2, Math.floor(image.height / 2)), colours: colours.size };
  }, png);
}

const pixelSize = (size) => `${size.width * RATIO}x${size.height * RATIO}`;
const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 6);

async function checkScreen(page, size, what) {
  await frames(page, 6);
  const canvas = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
  check(canvas[0] === size.width * RATIO && canvas[1] === size.height * RATIO,
    `${what}: the canvas is ${canvas.join("x")} pixels, the screen at the device's pixel ratio`);
  const shot = await pixels(page);
  check(near(shot.corner, MENU_SKY), `${what}: the main menu's sky at the screen's left edge (${shot.corner})`);
  check(shot.colours > 8, `${what}: the screenshot shows a drawn scene (${shot.colours} colours)`);
}

// Replays the solver's moves as touches, a frame of the page for each frame of the solver.
async function play(page, moves, size) {
  let down = false;
  for (const pointer of moves.frames) {
    if (pointer) {
      const [kind, x, y] = pointer;
      const at = { x: x / RATIO, y: (size.height * RATIO - y) / RATIO };
      if (kind === "down") {
        await page.touchscreen.touchStart(at.x, at.y);
        down = true;
      } else if (kind === "move" && down) {
        await page.touchscreen.touchMove(at.x, at.y);
      } else if (kind === "up") {
        if (!down) await page.touchscreen.touchStart(at.x, at.y);
        await page.touchscreen.touchMove(at.x, at.y);
        await page.touchscreen.touchEnd();
        down = false;
      }
    }
    await frames(page, 2);
  }
  await frames(page, 30);
}

// The sounds played, a praise picked at random counting as any praise (the page runs more frames
// between moves than the runner, so its random draws fall differently).
const soundsPlayed = (trace) => trace.filter((l) => l.event === "sound" && l.action === "play")
  .map((l) => l.clip.replace(/correct\d+/, "correct"));

// The sounds the moves make in the headless runner, for the same screen and seed.
function nativeSounds(level, size, moves, scratch) {
  const script = path.join(scratch, "moves.txt");
  writeFileSync(script, moves.frames.map((p, i) => (p ? `${i + 1} mouse ${p[0]} ${p[1]} ${p[2]}\n` : "")).join(""));
  const runner = path.join(path.dirname(levelMoves), "../../app/playtree");
  const trace = execFileSync(runner, ["--headless", "--content", pack, "--scene", level.scene, "--size",
    pixelSize(size), "--input", script, "--frames",
    String(moves.frames.length + 60), "--trace", "-"]).toString();
  return soundsPlayed(trace.trim().split("\n").map((l) => JSON.parse(l)));
}

const readProfile = (page, name) => page.evaluate((file) => {
  try {
    return Module.FS.readFile("/profile/" + file, { encoding: "utf8" });
  } catch {
    return null;
  }
}, name);
// The page writes the profile through to the browser's storage every two seconds.
const profileSaved = () => new Promise((r) => setTimeout(r, 2600));

// The profile folder is kept across a reload, in a fresh browser profile, and the game reads it
// at start; a damaged progress file is set aside with a warning, as on the desktop.
async function checkProfile(browser, origin) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ ...LANDSCAPE, deviceScaleFactor: RATIO, isMobile: true, hasTouch: true });
  let seen = watch(page);
  const opened = () => until("the main menu opens", () => loadedScene(seen, "MainMenu"));
  const progress = JSON.stringify({ version: 1, won: [LEVELS[0].scene] });
  await page.goto(`${origin}/?trace=console&adverts=none`);
  if (await opened()) {
    check((await readProfile(page, "progress.json")) === null, "a fresh browser has no progress");
    await page.evaluate((text) => Module.FS.writeFile("/profile/progress.json", text), progress);
    await profileSaved();
    seen = watch(page);
    await page.reload();
    if (await opened()) {
      check((await readProfile(page, "progress.json")) === progress, "the profile is there again after a reload");
      check(!seen.other.some((t) => t.includes("progress.json")), "and the game reads it without a complaint");
      await page.evaluate(() => Module.FS.writeFile("/profile/progress.json", '{"version": 1, "won": ['));
      await profileSaved();
      seen = watch(page);
      await page.reload();
      if (await opened()) {
        await frames(page, 5);
        check(seen.other.some((t) => t.includes("progress.json")), "a damaged progress file is named in a warning");
        check((await readProfile(page, "progress.json.bad")) !== null, "and kept aside as progress.json.bad");
      }
    }
  }
  await context.close();
}

// Every file of the site, as stored: the whole game's download.
function checkWholeGame() {
  const described = JSON.parse(readFileSync(path.join(site, "packages.json"), "utf8"));
  const whole = readdirSync(site).concat(readdirSync(path.join(site, "icons")).map((n) => "icons/" + n))
    .filter((name) => name !== "icons").reduce((sum, name) => sum + statSync(path.join(site, name)).size, 0);
  check(whole <= WHOLE_GAME_BUDGET, `the whole game is ${(whole / 1e6).toFixed(2)} MB to fetch (at most 25 MB)`);
  check(described.packages.every((p) => existsSync(path.join(site, p.file))), "every package named in packages.json is there");
}

async function main() {
  checkWholeGame();
  const { server, origin } = await startServer();
  const profile = mkdtempSync(path.join(tmpdir(), "playtree-chromium-"));
  const args = ["--headless", "--disable-gpu", "--enable-unsafe-swiftshader", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--autoplay-policy=user-gesture-required", `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args });
  try {
    const page = await browser.newPage();
    await page.setViewport({ ...LANDSCAPE, deviceScaleFactor: RATIO, isMobile: true, hasTouch: true });
    const seen = watch(page);
    // What the first screen costs to fetch: the bytes on the wire up to the main menu.
    const network = await page.createCDPSession();
    await network.send("Network.enable");
    let transferred = 0;
    network.on("Network.loadingFinished", (event) => { transferred += event.encodedDataLength; });

    // The main menu, Play by touch, the sound started by that first touch.
    await page.goto(`${origin}/?trace=console&adverts=none`);
    if (await until("the main menu opens", () => loadedScene(seen, "MainMenu"))) {
      await frames(page, 10);
      check(transferred <= FIRST_SCREEN_BUDGET, `the first screen after ${(transferred / 1e6).toFixed(2)} MB transferred (at most 6 MB)`);
      await network.detach();
      check(seen.trace.every((l) => typeof l.frame === "number" && typeof l.event === "string"),
        "every trace line in the console is a trace object");
      await checkScreen(page, LANDSCAPE, "landscape");
      const sound = () => page.evaluate(() => window.Module && Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
      const play = JSON.parse(execFileSync(levelMoves, [pack, "MainMenu", `${LANDSCAPE.width * RATIO}x${LANDSCAPE.height * RATIO}`, "--point", "ButtonPlay"]));
      await page.touchscreen.tap(play.point[0] / RATIO, LANDSCAPE.height - play.point[1] / RATIO);
      await until("Play opens the level menu", () => seen.trace.filter((l) => l.event === "load").length >= 2);
      check(seen.trace.filter((l) => l.event === "load").length === 2, "Play opens one scene");
      await until("the sound is on after the first touch", async () => (await sound()) === "running", 5);
      const music = seen.trace.filter((l) => l.event === "sound" && l.clip === "music/loop.wav");
      check(music.length === 1 && music[0].action === "play", "the music started once and goes on across the scene change");

      // The browser's back button is Escape: it goes back a scene.
      const loads = () => seen.trace.filter((l) => l.event === "load").map((l) => l.path);
      await page.evaluate(() => history.back());
      await until("the back button goes back a scene", () => loads().length === 3, 10);

      // Turned to portrait and back: the game follows at once.
      await page.setViewport({ ...PORTRAIT, deviceScaleFactor: RATIO, isMobile: true, hasTouch: true });
      await frames(page, 6);
      const turned = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
      check(turned[0] === PORTRAIT.width * RATIO && turned[1] === PORTRAIT.height * RATIO, `portrait: the canvas follows (${turned.join("x")})`);
      const portrait = await pixels(page);
      check(portrait.width === PORTRAIT.width * RATIO && portrait.colours > 8, `portrait: a drawn scene (${portrait.colours} colours)`);
      await page.setViewport({ ...LANDSCAPE, deviceScaleFactor: RATIO, isMobile: true, hasTouch: true });
      await frames(page, 6);
      const back = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
      check(back[0] === LANDSCAPE.width * RATIO && back[1] === LANDSCAPE.height * RATIO, `landscape again (${back.join("x")})`);
    }

    // A level of every activity, played by touch to its end, held either way.
    for (const size of [LANDSCAPE, PORTRAIT]) {
      for (const level of LEVELS) {
        const what = `${level.activity} at ${size.width}x${size.height}`;
        const moves = JSON.parse(execFileSync(levelMoves, [pack, level.scene, pixelSize(size)]));
        const levelPage = await browser.newPage();
        await levelPage.setViewport({ ...size, deviceScaleFactor: RATIO, isMobile: true, hasTouch: true });
        const levelSeen = watch(levelPage);
        await levelPage.goto(`${origin}/?trace=console&adverts=none&scene=${encodeURIComponent(level.scene)}`);
        if (await until(`${what}: the level opens`, () => loadedScene(levelSeen, level.scene))) {
          await frames(levelPage, 10);
          await play(levelPage, moves, size);
          const expected = nativeSounds(level, size, moves, profile);
          const heard = soundsPlayed(levelSeen.trace);
          if (!check(expected.length > 1 && JSON.stringify(heard.slice(-expected.length)) === JSON.stringify(expected),
            `${what}: played to its end by touch, with the runner's sounds (${expected.slice(-1)})`)) {
            console.log(`     the runner: ${expected.join(" ")}\n     the page:   ${heard.join(" ")}`);
          }
          const shot = await pixels(levelPage);
          check(shot.colours > 8, `${what}: the screenshot shows the level (${shot.colours} colours)`);
        }
        const problems = levelSeen.other.filter((t) => /error|abort/i.test(t) && !/WebGL|GL Driver/.test(t));
        check(problems.length === 0, `${what}: no errors in the console${problems.length ? ": " + problems[0] : ""}`);
        await levelPage.close();
      }
    }
    await checkProfile(browser, origin);
    const problems = seen.other.filter((t) => /error|abort/i.test(t) && !/WebGL|GL Driver/.test(t));
    check(problems.length === 0, `no errors in the console${problems.length ? ": " + problems[0] : ""}`);
  } finally {
    await browser.close();
    server.kill();
    rmSync(profile, { recursive: true, force: true });
  }
  console.log(failures ? `smoke: ${failures} checks failed` : "smoke: every check passed");
  process.exit(failures ? 1 : 0);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
