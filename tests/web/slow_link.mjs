// The web edition on a slow mobile link: the site served at 1.6 Mbit/s shared with 150 ms before
// each answer, headless Chromium as a phone at a pixel ratio of 3, in landscape and in portrait,
// each in a fresh profile (nothing cached). It times a child's first way in: the main menu, Play,
// the first category, its first level, each tap coming after the child has looked at the screen
// for a moment, and prints the bytes and seconds each screen cost, and each file the first screen
// fetched with how it came (its encoding) and when.
//
// The first screen must be up within 6 s and every later one within 3 s of its tap; a loaded CI
// machine gets a margin on the seconds. The first screen may cost at most 1 MB on the wire (it is
// about 0.74 MB: the module 0.58 MB with brotli, its script 0.04 MB, the first fonts and the main
// menu's pictures; about 4.3 s on this link).
//
//   node tests/web/slow_link.mjs SITE_DIR PACK_DIR LEVEL_MOVES_PROGRAM
import {
  LANDSCAPE, PORTRAIT, asPhone, check, finish, frames, loads, pagePoint, pointOf, settle, siteArguments, sizeName,
  until, watch, withBrowser,
} from "./browser.mjs";

const { site, pack, levelMoves: levelMovesProgram } = siteArguments("slow_link");
const LINK = ["--throttle", "1.6", "--latency", "150"];
const RATIO = 3;
const FIRST_SCREEN = { seconds: 6, bytes: 1.0e6 };  // the budget
const LATER_SCREEN = { seconds: 3 };
const NOISE = 1.3;  // a loaded 2-core machine draws and compiles slower than the link needs
const LOOK = 2500;  // milliseconds a child looks at a screen before the next tap

// The way in: which object to tap on which scene, and the scene it opens.
const WAY_IN = [
  { from: "MainMenu", tap: "ButtonPlay", opens: "Scenes/Main/SelectLevel", what: "the category screen" },
  { from: "Scenes/Main/SelectLevel", tap: "Puzzle1", opens: "Scenes/SampleScene", what: "the puzzles' level menu" },
  { from: "Scenes/SampleScene", tap: "Button01", opens: "Scenes/Levels/Level01", what: "the first level" },
  // Back in the level menu, a level far down its list, which the look ahead has not reached: it
  // waits for its own packages only.
  { back: "Scenes/SampleScene" },
  { from: "Scenes/SampleScene", tap: "Button20", opens: "Scenes/Levels/Level20", what: "a level not looked ahead to" },
];

const shown = (page) => page.evaluate(() => document.getElementById("loading").classList.contains("hidden"));

async function visit(browser, origin, size) {
  const name = sizeName(size);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await asPhone(page, size, RATIO);
  // What the page itself fetches is counted here; the offline copy is the visit test's.
  await page.setBypassServiceWorker(true);
  const seen = watch(page);
  const network = await page.createCDPSession();
  await network.send("Network.enable");
  // Bytes on the wire: a response read as a stream reports them as they arrive, others at the end.
  let bytes = 0;
  const counted = new Map();  // request -> its bytes counted so far
  const count = (id, total) => {
    bytes += Math.max(0, total - (counted.get(id) || 0));
    counted.set(id, Math.max(total, counted.get(id) || 0));
  };
  network.on("Network.dataReceived", (event) => count(event.requestId, (counted.get(event.requestId) || 0) + event.encodedDataLength));
  network.on("Network.loadingFinished", (event) => count(event.requestId, event.encodedDataLength));
  // What each fetch was and how it came, for the first screen's list below.
  const fetched = new Map();  // request -> { file, encoding, at }
  network.on("Network.responseReceived", (event) => {
    const headers = Object.fromEntries(Object.entries(event.response.headers).map(([k, v]) => [k.toLowerCase(), v]));
    fetched.set(event.requestId, { file: new URL(event.response.url).pathname.slice(1) || "./",
      encoding: headers["content-encoding"] || (event.response.fromDiskCache ? "cache" : "none"), at: Date.now() });
  });
  const figures = [];
  const screenUp = async (scene, what, seconds) =>
    until(`${name}: ${what} opens`, async () => loads(seen).at(-1) === scene && (await shown(page)), seconds);

  let start = Date.now();
  await page.goto(`${origin}/?trace=console`);
  if (await screenUp("MainMenu", "the main menu", 60)) {
    const first = { what: "the main menu", seconds: (Date.now() - start) / 1000, bytes };
    figures.push(first);
    for (const [id, f] of fetched) {
      console.log(`  ${name} first screen: ${f.file.padEnd(44)} ${f.encoding.padEnd(5)} ${((counted.get(id) || 0) / 1e3).toFixed(1).padStart(7)} kB`
        + ` at ${((f.at - start) / 1000).toFixed(1)} s`);
    }
    const over = (value, budget, unit) => `${value <= budget ? "within" : "over"} the budget of ${budget} ${unit}`;
    check(first.bytes <= FIRST_SCREEN.bytes, `${name}: ${(first.bytes / 1e6).toFixed(2)} MB before the main menu `
      + `(budget ${FIRST_SCREEN.bytes / 1e6} MB)`);
    check(first.seconds <= FIRST_SCREEN.seconds * NOISE, `${name}: the main menu after ${first.seconds.toFixed(1)} s `
      + `(${over(first.seconds, FIRST_SCREEN.seconds, "s")}, with the margin ${(FIRST_SCREEN.seconds * NOISE).toFixed(1)} s)`);
    for (const step of WAY_IN) {
      if (step.back) {
        await settle(page);
        await page.evaluate(() => history.back());
        if (!(await screenUp(step.back, "the way back", 10))) break;
        continue;
      }
      await new Promise((r) => setTimeout(r, LOOK));
      await frames(page, 2);
      const at = pagePoint(pointOf(levelMovesProgram, pack, step.from, size, step.tap, RATIO).point, size, RATIO);
      const before = bytes;
      start = Date.now();
      await page.touchscreen.tap(at.x, at.y);
      if (!(await screenUp(step.opens, step.what, 60))) break;
      const later = { what: step.what, seconds: (Date.now() - start) / 1000, bytes: bytes - before };
      figures.push(later);
      check(later.seconds <= LATER_SCREEN.seconds * NOISE,
        `${name}: ${step.what} ${later.seconds.toFixed(1)} s after its tap (budget ${LATER_SCREEN.seconds} s)`);
    }
  }
  for (const f of figures) console.log(`  ${name} ${f.what.padEnd(28)} ${f.seconds.toFixed(1).padStart(5)} s`
    + ` ${(f.bytes / 1e6).toFixed(2).padStart(6)} MB fetched meanwhile`);
  console.log(`  ${name} fetched in all: ${(bytes / 1e6).toFixed(2)} MB`);
  await context.close();
}

withBrowser(site, async ({ browser, origin }) => {
  for (const size of [LANDSCAPE, PORTRAIT]) await visit(browser, origin, size);
}, "document-user-activation-required", LINK).then(() => finish("slow_link"), (error) => {
  console.error(error);
  process.exit(1);
});
