// The web edition in headless Chromium as a phone with touch, at 844x390 and 390x844 points with
// two pixels a point: the first screen's download, the main menu, Play tapped and the sound it
// starts, the back button, turns of the phone, and a level of every activity played to its win by
// touch with the runner's sounds, the trace in the console and screenshots that show the game.
//
//   node tests/web/smoke.mjs SITE_DIR PACK_DIR LEVEL_MOVES_PROGRAM
//
// The moves that finish a level come from the solver on this machine (web_level_moves), replayed
// here as touches; the sounds they make in the page must be the ones they make in the headless
// runner. Exits non-zero if a check failed. tests/web/visit.mjs follows a child's visit across
// scenes, reloads and a lost connection.
import { execFileSync } from "node:child_process";
import { existsSync, readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import path from "node:path";
import { gunzipSync } from "node:zlib";
import {
  LANDSCAPE, MENU_SKY, PORTRAIT, RATIO, asPhone, check, finish, frames, levelMoves, loadedScene, loads, near, pagePoint,
  pixelSize, pixels, play, pointOf, problemsIn, settle, siteArguments, sizeName, until, watch, withBrowser,
} from "./browser.mjs";

const { site, pack, levelMoves: levelMovesProgram } = siteArguments("smoke");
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

async function checkScreen(page, size, what) {
  await frames(page, 6);
  const canvas = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
  check(canvas[0] === size.width * RATIO && canvas[1] === size.height * RATIO,
    `${what}: the canvas is ${canvas.join("x")} pixels, the screen at the device's pixel ratio`);
  const shot = await pixels(page);
  check(near(shot.corner, MENU_SKY), `${what}: the main menu's sky at the screen's left edge (${shot.corner})`);
  check(shot.colours > 8, `${what}: the screenshot shows a drawn scene (${shot.colours} colours)`);
}

// The sounds played, a praise picked at random counting as any praise (the page runs more frames
// between moves than the runner, so its random draws fall differently).
const soundsPlayed = (trace) => trace.filter((l) => l.event === "sound" && l.action === "play")
  .map((l) => l.clip.replace(/correct\d+/, "correct"));

// The pictures' names are said one at a time, each once the last has ended: where they fall among
// the effects follows the clock, which the page's frames keep less evenly than the runner's.
// Effects and names are compared each in their own order.
const apart = (clips) => [...clips.filter((c) => !c.startsWith("voice/")), "|", ...clips.filter((c) => c.startsWith("voice/"))];

// The sounds the moves make in the headless runner, for the same screen and seed.
function nativeSounds(level, size, moves, scratch) {
  const script = path.join(scratch, "moves.txt");
  writeFileSync(script, moves.frames.map((p, i) => (p ? `${i + 1} mouse ${p[0]} ${p[1]} ${p[2]}\n` : "")).join(""));
  const runner = path.join(path.dirname(levelMovesProgram), "../../app/playtree");
  const trace = execFileSync(runner, ["--headless", "--content", pack, "--scene", level.scene, "--size",
    pixelSize(size), "--input", script, "--frames",
    String(moves.frames.length + 60), "--trace", "-"]).toString();
  return soundsPlayed(trace.trim().split("\n").map((l) => JSON.parse(l)));
}

// Every file of the site as it travels: the whole game's download. A file with a brotli copy
// beside it travels as that copy.
function checkWholeGame() {
  const names = readdirSync(site).concat(readdirSync(path.join(site, "icons")).map((n) => "icons/" + n));
  const description = names.filter((name) => /^packages\.[0-9a-f]{12}\.json\.gz$/.test(name));
  check(description.length === 1, `one description of the site's packages (${description.join(", ") || "none"})`);
  const described = JSON.parse(gunzipSync(readFileSync(path.join(site, description[0]))).toString("utf8"));
  const copied = new Set(names.filter((n) => n.endsWith(".br")).map((n) => n.slice(0, -3)));
  const whole = names.filter((name) => name !== "icons" && !copied.has(name) && !copied.has(name.replace(/\.gz$/, "")))
    .reduce((sum, name) => sum + statSync(path.join(site, name)).size, 0);
  check(whole <= WHOLE_GAME_BUDGET, `the whole game is ${(whole / 1e6).toFixed(2)} MB to fetch (at most 25 MB)`);
  check(described.packages.every((p) => existsSync(path.join(site, p.file))), "every package named in packages.json is there");
}

const canvasSize = (page) => page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);

// The main menu, Play by touch and the sound it starts, the back button, turns of the phone.
async function checkMenus(browser, origin) {
  const page = await browser.newPage();
  await asPhone(page, LANDSCAPE);
  const seen = watch(page);
  // What the first screen costs to fetch: the bytes on the wire up to the main menu.
  const network = await page.createCDPSession();
  await network.send("Network.enable");
  let transferred = 0;
  network.on("Network.loadingFinished", (event) => { transferred += event.encodedDataLength; });

  // No adverts option: the page's default, under which no advert is ever ready to show.
  await page.goto(`${origin}/?trace=console`);
  if (await until("the main menu opens", () => loadedScene(seen, "MainMenu"))) {
    await frames(page, 10);
    check(transferred <= FIRST_SCREEN_BUDGET, `the first screen after ${(transferred / 1e6).toFixed(2)} MB transferred (at most 6 MB)`);
    await network.detach();
    check(seen.trace.every((l) => typeof l.frame === "number" && typeof l.event === "string"),
      "every trace line in the console is a trace object");
    await checkScreen(page, LANDSCAPE, "landscape");
    const sound = () => page.evaluate(() => window.Module && Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    const button = pagePoint(pointOf(levelMovesProgram, pack, "MainMenu", LANDSCAPE, "ButtonPlay").point, LANDSCAPE);
    await page.touchscreen.tap(button.x, button.y);
    await until("Play opens the level menu", () => loads(seen).length >= 2);
    check(loads(seen).length === 2, "Play opens one scene");
    await until("the sound is on after the first touch", async () => (await sound()) === "running", 5);

    // The browser's back button is Escape: it goes back a scene.
    await settle(page);
    await page.evaluate(() => history.back());
    await until("the back button goes back a scene", () => loads(seen).length === 3, 10);

    // Turned to portrait and back: the game follows at once, re-laying the scene it shows
    // without loading it again.
    await asPhone(page, PORTRAIT);
    await frames(page, 6);
    check(loads(seen).length === 3, "portrait: the turn loads no scene");
    const turned = await canvasSize(page);
    check(turned[0] === PORTRAIT.width * RATIO && turned[1] === PORTRAIT.height * RATIO, `portrait: the canvas follows (${turned.join("x")})`);
    const portrait = await pixels(page);
    check(portrait.width === PORTRAIT.width * RATIO && portrait.colours > 8, `portrait: a drawn scene (${portrait.colours} colours)`);
    await asPhone(page, LANDSCAPE);
    await frames(page, 6);
    const back = await canvasSize(page);
    check(back[0] === LANDSCAPE.width * RATIO && back[1] === LANDSCAPE.height * RATIO, `landscape again (${back.join("x")})`);
    check(loads(seen).length === 3, "landscape again: the turn loads no scene");
    check(!seen.trace.some((l) => l.event === "advert" && l.action === "show"), "by default no advert is shown");
  }
  const problems = problemsIn(seen);
  check(problems.length === 0, `the menus: no errors in the console${problems.length ? ": " + problems[0] : ""}`);
  await page.close();
}

// A level of every activity, played by touch to its win, held either way.
async function checkLevels(browser, origin, scratch) {
  for (const size of [LANDSCAPE, PORTRAIT]) {
    for (const level of LEVELS) {
      const what = `${level.activity} at ${sizeName(size)}`;
      const moves = levelMoves(levelMovesProgram, pack, level.scene, size);
      const page = await browser.newPage();
      await asPhone(page, size);
      const seen = watch(page);
      await page.goto(`${origin}/?trace=console&adverts=none&scene=${encodeURIComponent(level.scene)}`);
      if (await until(`${what}: the level opens`, () => loadedScene(seen, level.scene))) {
        await frames(page, 10);
        await play(page, moves, size);
        const won = seen.trace.filter((l) => l.event === "win");
        check(won.length === 1 && won[0].scene === level.scene, `${what}: played by touch to its win (${won.map((l) => l.activity)})`);
        const expected = nativeSounds(level, size, moves, scratch);
        const heard = soundsPlayed(seen.trace);
        if (!check(expected.length > 1 && JSON.stringify(apart(heard.slice(-expected.length))) === JSON.stringify(apart(expected)),
          `${what}: the runner's sounds (${expected.slice(-1)})`)) {
          console.log(`     the runner: ${expected.join(" ")}\n     the page:   ${heard.join(" ")}`);
        }
        const shot = await pixels(page);
        check(shot.colours > 8, `${what}: the screenshot shows the level (${shot.colours} colours)`);
      }
      const problems = problemsIn(seen);
      check(problems.length === 0, `${what}: no errors in the console${problems.length ? ": " + problems[0] : ""}`);
      await page.close();
    }
  }
}

checkWholeGame();
withBrowser(site, async ({ browser, origin, scratch }) => {
  await checkMenus(browser, origin);
  await checkLevels(browser, origin, scratch);
}).then(() => finish("smoke"), (error) => {
  console.error(error);
  process.exit(1);
});
