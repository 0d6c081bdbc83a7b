// A child's visit to the web edition in headless Chromium, as a phone with touch held either way
// (844x390 and 390x844 points): from the main menu by taps to a level, played to its win, and
// back; the music goes on across every scene change; the finished level's tick is there again
// after a reload; holding the quit button comes back to the main menu rather than a blank page;
// with the connection lost the page still opens, and so does the level played. Then a damaged
// progress file is set aside with a warning, as on the desktop.
//
//   node tests/web/visit.mjs SITE_DIR PACK_DIR LEVEL_MOVES_PROGRAM
//
// Each visit is a fresh browser profile, so nothing is kept from the one before. Exits non-zero if
// a check failed.
import {
  LANDSCAPE, MENU_SKY, PORTRAIT, asPhone, check, finish, frames, levelMoves, loadedScene, loads, near, pagePoint,
  pixels, play, pointOf, problemsIn, profileSaved, readProfile, settle, siteArguments, sizeName, storeProfile, until, watch,
  withBrowser,
} from "./browser.mjs";

const { site, pack, levelMoves: levelMovesProgram } = siteArguments("visit");
const MUSIC = "music/loop.wav";
const TICK_GREEN = [77, 191, 82];  // the level tile's tick, white drawn in the tick's colour
// The way to the first puzzle: the button tapped in each scene, and the scene it opens.
const WAY = [
  { scene: "MainMenu", tap: "ButtonPlay", opens: "Scenes/Main/SelectLevel" },
  { scene: "Scenes/Main/SelectLevel", tap: "Puzzle1", opens: "Scenes/SampleScene" },
  { scene: "Scenes/SampleScene", tap: "Button01", opens: "Scenes/Levels/Level01" },
];
const LEVEL_MENU = WAY[2].scene;
const LEVEL = WAY[2].opens;

const current = (seen) => loads(seen).at(-1);
const musicPlays = (seen) => seen.trace.filter((l) => l.event === "sound" && l.clip === MUSIC);
const audioState = (page) => page.evaluate(() => window.Module && Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);

async function tapAt(page, size, scene, name) {
  const at = pagePoint(pointOf(levelMovesProgram, pack, scene, size, name).point, size);
  await page.touchscreen.tap(at.x, at.y);
}

// Follows WAY by taps from the scene open as far as the scene `to`.
async function walk(page, seen, size, to) {
  for (const step of WAY.slice(WAY.findIndex((s) => s.scene === current(seen)))) {
    if (current(seen) !== step.scene) return false;
    await settle(page);
    await tapAt(page, size, step.scene, step.tap);
    if (!(await until(`${sizeName(size)}: ${step.tap} opens ${step.opens}`, () => current(seen) === step.opens))) return false;
    if (step.opens === to) return true;
  }
  return false;
}

// How many pixels around the first tile's tick are the tick's green.
async function tickPixels(page, size) {
  await frames(page, 10);
  const tick = pointOf(levelMovesProgram, pack, LEVEL_MENU, size, "Button01/Tick");
  return (await pixels(page, { at: tick.point, half: 16, colour: TICK_GREEN })).inBox;
}

const mainMenuOpens = (seen, what) => until(`${what}: the main menu opens`, () => loadedScene(seen, "MainMenu"));

async function visit(browser, origin, size) {
  const what = sizeName(size);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await asPhone(page, size);
  let seen = watch(page);
  const home = `${origin}/?trace=console&adverts=none`;
  await page.goto(home);
  if (!(await mainMenuOpens(seen, what))) return context.close();
  await page.evaluate(() => navigator.serviceWorker.ready);
  check((await readProfile(page, "progress.json")) === null, `${what}: a fresh browser has no progress`);

  // To the level by taps, the level played to its win, and back to its menu.
  if (!(await walk(page, seen, size, LEVEL_MENU))) return context.close();
  const before = await tickPixels(page, size);
  check(before < 20, `${what}: no tick on the first puzzle's tile before it is played (${before} green pixels)`);
  await until(`${what}: the sound is on after the first touch`, async () => (await audioState(page)) === "running", 5);
  if (!(await walk(page, seen, size, LEVEL))) return context.close();
  await frames(page, 10);
  await play(page, levelMoves(levelMovesProgram, pack, LEVEL, size), size);
  check(seen.trace.some((l) => l.event === "win" && l.scene === LEVEL), `${what}: the puzzle is won by touch`);
  await page.evaluate(() => history.back());
  if (await until(`${what}: the back button goes back to the level menu`, () => current(seen) === LEVEL_MENU, 10)) {
    const after = await tickPixels(page, size);
    check(after > 100, `${what}: the won puzzle's tile has its tick (${after} green pixels)`);
  }
  const scenes = loads(seen).length;
  const music = musicPlays(seen);
  check(music.length === 1 && music[0].action === "play",
    `${what}: the music started once and went on across ${scenes - 1} scene changes (${music.map((l) => l.action)})`);

  // Remembered across a reload.
  await profileSaved();
  check((await readProfile(page, "progress.json") || "").includes(LEVEL), `${what}: the win is in the profile`);
  seen = watch(page);
  await page.reload();
  if (await mainMenuOpens(seen, `${what}, reloaded`) && await walk(page, seen, size, LEVEL_MENU)) {
    const ticked = await tickPixels(page, size);
    check(ticked > 100, `${what}: after a reload the won puzzle's tile still has its tick (${ticked} green pixels)`);
  }

  // Back to the main menu, where holding the quit button quits: the page opens the main menu again.
  for (let i = 0; i < 3 && current(seen) !== "MainMenu"; i++) {
    const count = loads(seen).length;
    await settle(page);
    await page.evaluate(() => history.back());
    await until(`${what}: the back button goes back a scene`, () => loads(seen).length > count, 10);
  }
  if (check(current(seen) === "MainMenu", `${what}: back at the main menu (${current(seen)})`)) {
    const count = loads(seen).length;
    await settle(page);
    const button = pagePoint(pointOf(levelMovesProgram, pack, "MainMenu", size, "ButtonQuit").point, size);
    await page.touchscreen.touchStart(button.x, button.y);
    await new Promise((r) => setTimeout(r, 2500));  // the button asks for a press of two seconds
    await page.touchscreen.touchEnd();
    await until(`${what}: holding the quit button quits`, () => seen.trace.some((l) => l.event === "quit"), 10);
    if (await until(`${what}: quitting opens the main menu`, () => loads(seen).length > count && current(seen) === "MainMenu", 10)) {
      await frames(page, 20);
      const shot = await pixels(page);
      check(near(shot.corner, MENU_SKY) && shot.colours > 8, `${what}: after quitting the main menu is drawn (${shot.colours} colours)`);
    }
    const plays = musicPlays(seen).filter((l) => l.action === "play");
    check(plays.length === 1, `${what}: the music went on across the quit (${plays.length} starts since the reload)`);
  }

  // Offline, after this one visit: the page, the main menu and the level played.
  await page.setOfflineMode(true);
  seen = watch(page);
  await page.reload();
  if (await mainMenuOpens(seen, `${what}, offline`)) {
    await frames(page, 10);
    const shot = await pixels(page);
    check(near(shot.corner, MENU_SKY) && shot.colours > 8, `${what}: offline, the main menu is drawn (${shot.colours} colours)`);
  }
  seen = watch(page);
  await page.goto(`${home}&scene=${encodeURIComponent(LEVEL)}`);
  if (await until(`${what}: offline, the level played opens`, () => loadedScene(seen, LEVEL))) {
    await frames(page, 10);
    const shot = await pixels(page);
    check(shot.colours > 8, `${what}: offline, the level played is drawn (${shot.colours} colours)`);
  }
  const problems = problemsIn(seen).filter((t) => !/ERR_INTERNET_DISCONNECTED/.test(t));
  check(problems.length === 0, `${what}: no errors in the console${problems.length ? ": " + problems[0] : ""}`);
  await context.close();
}

// The game reads the profile at start; a damaged progress file is set aside with a warning.
async function checkDamagedProgress(browser, origin) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await asPhone(page, LANDSCAPE);
  await page.goto(`${origin}/?trace=console&adverts=none`);
  if (await mainMenuOpens(watch(page), "damaged progress")) {
    await storeProfile(page, "progress.json", '{"version": 1, "won": [');
    const seen = watch(page);
    await page.reload();
    if (await mainMenuOpens(seen, "damaged progress, reloaded")) {
      await frames(page, 5);
      check(seen.other.some((t) => t.includes("progress.json")), "a damaged progress file is named in a warning");
      check((await readProfile(page, "progress.json.bad")) !== null, "and kept aside as progress.json.bad");
    }
  }
  await context.close();
}

withBrowser(site, async ({ browser, origin }) => {
  for (const size of [LANDSCAPE, PORTRAIT]) await visit(browser, origin, size);
  await checkDamagedProgress(browser, origin);
}).then(() => finish("visit"), (error) => {
  console.error(error);
  process.exit(1);
});
