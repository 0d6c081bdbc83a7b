// Turning the phone in the middle of a scene: the page shows the portrait arrangement upright and
// the landscape one turned, re-laying the scene on screen at once, without loading it again or
// reloading the page; in a level, what was played before the turns stays done, and the level is
// still played to its win by touch.
//
//   node tests/web/turns.mjs SITE_DIR PACK_DIR LEVEL_MOVES_PROGRAM
//
// What the turned page shows must be what a page opened at that shape shows after the same play:
// each is compared, pixel by pixel, with a screenshot of a fresh page of that size on the same
// scene, where the solver's first moves for that size were played (the solver finishes a level's
// pieces in the same order on every screen).
import {
  LANDSCAPE, PORTRAIT, asPhone, check, finish, frames, levelMoves, loadedScene, loads, measureShots, play, problemsIn,
  siteArguments, sizeName, until, watch, withBrowser,
} from "./browser.mjs";

const { site, pack, levelMoves: levelMovesProgram } = siteArguments("turns");
// Each scene and how many of the solver's moves (a press to its release) are played before the
// turns: a piece placed, a colour chosen and a part coloured.
const SCENES = [
  { scene: "MainMenu", before: 0 },
  { scene: "Scenes/Levels/Level01", before: 1 },
  { scene: "Paint Book 2d/Scenes/Draw1", before: 2 },
  { scene: "Ar/Menu1/Level/ArLevel01", before: 1 },
];
// The shapes a page starts in and is turned to, in turn.
const TURNS = [[LANDSCAPE, PORTRAIT, LANDSCAPE], [PORTRAIT, LANDSCAPE, PORTRAIT]];
const ALIKE = 0.9;  // how alike two pictures of one layout are at least (the rest: animation)

const sceneAddress = (origin, scene) => `${origin}/?trace=console&adverts=none&seed=7&scene=${encodeURIComponent(scene)}`;
const shot = (page) => page.screenshot({ encoding: "base64" });

// How alike two screenshots of one size are: the share of the pixels that show something (differ
// from the colour most of the first shows, the sky) in either that are alike in both. A scene
// left in the other shape's layout puts its things elsewhere and scores low however much sky
// there is.
const alike = (page, a, b) => measureShots(page, [a, b], ([x, y]) => {
  if (x.width !== y.width || x.height !== y.height) return 0;
  const near = (p, i, q, j) => Math.abs(p[i] - q[j]) + Math.abs(p[i + 1] - q[j + 1]) + Math.abs(p[i + 2] - q[j + 2]) <= 24;
  const counts = new Map();
  for (let i = 0; i < x.data.length; i += 4) {
    const key = ((x.data[i] >> 3) << 10) | ((x.data[i + 1] >> 3) << 5) | (x.data[i + 2] >> 3);
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  const sky = [...counts.entries()].reduce((m, e) => (e[1] > m[1] ? e : m))[0];
  const skyColour = [((sky >> 10) & 31) * 8 + 4, ((sky >> 5) & 31) * 8 + 4, (sky & 31) * 8 + 4];
  let shown = 0, same = 0;
  for (let i = 0; i < x.data.length; i += 4) {
    if (near(x.data, i, skyColour, 0) && near(y.data, i, skyColour, 0)) continue;
    shown++;
    if (near(x.data, i, y.data, i)) same++;
  }
  return shown ? same / shown : 1;
});

async function openAt(browser, origin, scene, size) {
  const page = await browser.newPage();
  await asPhone(page, size);
  const seen = watch(page);
  await page.goto(sceneAddress(origin, scene));
  const opened = await until(`${scene} at ${sizeName(size)} opens`, () => loadedScene(seen, scene));
  if (opened) await frames(page, 30);
  return { page, seen, opened };
}

// The solver's moves for the level on a screen of that size, cut into those played before the
// turns and the rest: each move ends with the frame the pointer is released.
function movesFor(scene, size, before) {
  if (!before) return { before: { frames: [] }, after: null };
  const frames = levelMoves(levelMovesProgram, pack, scene, size).frames;
  let cut = 0;
  for (let released = 0; cut < frames.length && released < before; cut++) if (frames[cut] && frames[cut][0] === "up") released++;
  return { before: { frames: frames.slice(0, cut) }, after: { frames: frames.slice(cut) } };
}

// What a fresh page of each shape shows of the scene after the moves before the turns.
async function freshShots(browser, origin, { scene, before }) {
  const shots = new Map();
  for (const size of [LANDSCAPE, PORTRAIT]) {
    const { page, opened } = await openAt(browser, origin, scene, size);
    if (opened) {
      await play(page, movesFor(scene, size, before).before, size);
      shots.set(size, await shot(page));
    }
    await page.close();
  }
  return shots;
}

async function checkTurns(browser, origin, { scene, before }, fresh) {
  for (const [first, ...turns] of TURNS) {
    const { page, seen, opened } = await openAt(browser, origin, scene, first);
    if (!opened) {
      await page.close();
      continue;
    }
    await play(page, movesFor(scene, first, before).before, first);
    await page.evaluate(() => { window.notReloaded = true; });
    const scenes = loads(seen).length;
    let what = `${scene} opened at ${sizeName(first)}` + (before ? `, ${before} move${before > 1 ? "s" : ""} played` : "");
    for (const size of turns) {
      what += `, turned to ${sizeName(size)}`;
      await asPhone(page, size);
      await frames(page, 30);
      const share = await alike(page, await shot(page), fresh.get(size));
      check(share >= ALIKE, `${what}: laid out as a page opened so (${(100 * share).toFixed(1)}% alike)`);
    }
    check(loads(seen).length === scenes && await page.evaluate(() => window.notReloaded === true),
      `${what}: the turns loaded no scene and did not reload the page`);
    const last = turns.at(-1);
    const rest = movesFor(scene, last, before).after;
    if (rest) {
      await play(page, rest, last);
      check(seen.trace.some((l) => l.event === "win" && l.scene === scene), `${what}: the rest played by touch to its win`);
    }
    const problems = problemsIn(seen);
    check(problems.length === 0, `${what}: no errors in the console${problems.length ? ": " + problems[0] : ""}`);
    await page.close();
  }
}

withBrowser(site, async ({ browser, origin }) => {
  for (const level of SCENES) {
    const fresh = await freshShots(browser, origin, level);
    if (check(fresh.size === 2, `${level.scene}: fresh pages of both shapes`)) await checkTurns(browser, origin, level, fresh);
  }
}).then(() => finish("turns"), (error) => {
  console.error(error);
  process.exit(1);
});

