// Two tabs of the web edition on one site share the player's profile and keep each other's
// changes: both open before either saves, then wins and the grown-ups' settings made in turn in
// one and the other, each tab's saves merged into what the other saved (the union of the won
// levels; each setting as it was changed last, in whichever tab), and each tab taking in what the
// other saved without a reload; without IndexedDB a tab plays on, its wins kept while it lasts.
//
//   node tests/web/two_tabs.mjs SITE_DIR PACK_DIR LEVEL_MOVES_PROGRAM
import {
  LANDSCAPE, asPhone, check, finish, frames, levelMoves, loadedScene, pagePoint, play, pointOf, problemsIn, readProfile,
  settle, siteArguments, storedProfile, until, watch, withBrowser,
} from "./browser.mjs";

const { site, pack, levelMoves: levelMovesProgram } = siteArguments("two_tabs");
const MUSIC = "music/loop.wav";

// Rounds of wins: both tabs open their level, then win it in the order given.
const ROUNDS = [
  { levels: { A: "Scenes/Levels/Level01", B: "Stickers 2d/Scenes/Stickers01" }, order: ["A", "B"] },
  { levels: { A: "Paint Book 2d/Scenes/Draw1", B: "Stickers 2d/Scenes/Menu3/Puzzle06" }, order: ["B", "A"] },
];
// The grown-ups' settings changed in turn: the control tapped in the tab, the field it changes.
const CHANGES = [
  { tab: "A", control: "MusicSwitch", field: "music" },
  { tab: "B", control: "SoundsSwitch", field: "sounds" },
  { tab: "A", control: "VoiceVolume2", field: "voiceVolume" },
  { tab: "B", control: "VoiceVolume4", field: "voiceVolume" },  // the same field again: the later change holds
];

const parsed = (text) => { try { return JSON.parse(text); } catch { return null; } };
const storedWins = async (page) => (parsed(await storedProfile(page, "progress.json")) || { won: [] }).won;
const shownWins = async (page) => (parsed(await readProfile(page, "progress.json")) || { won: [] }).won;

async function openTab(run, scene) {
  const page = await run.context.newPage();
  await asPhone(page, LANDSCAPE);
  const seen = watch(page);
  await page.goto(`${run.origin}/?trace=console&adverts=none&scene=${encodeURIComponent(scene)}`);
  const opened = await until(`${scene} opens`, () => loadedScene(seen, scene));
  if (opened) await frames(page, 10);
  return { page, seen, opened };
}

async function checkWins(run) {
  const tabs = {};
  const won = [];
  for (const [round, { levels, order }] of ROUNDS.entries()) {
    for (const [name, scene] of Object.entries(levels)) {
      if (tabs[name]) {
        run.closed.push([name, tabs[name].seen]);
        await tabs[name].page.close();
      }
      tabs[name] = await openTab(run, scene);
    }
    if (!Object.values(tabs).every((tab) => tab.opened)) return tabs;
    for (const name of order) {
      const { page, seen } = tabs[name];
      const scene = levels[name];
      await page.bringToFront();
      await play(page, levelMoves(levelMovesProgram, pack, scene, LANDSCAPE), LANDSCAPE);
      check(seen.trace.some((l) => l.event === "win" && l.scene === scene), `round ${round + 1}: tab ${name} wins ${scene}`);
      won.push(scene);
      const all = (wins) => won.every((s) => wins.includes(s));
      await until(`round ${round + 1}: after tab ${name}'s win the stored profile holds every win so far`,
        async () => all(await storedWins(page)), 10);
      const other = tabs[name === "A" ? "B" : "A"].page;
      await until(`round ${round + 1}: tab ${name === "A" ? "B" : "A"} takes in tab ${name}'s win without a reload`,
        async () => all(await shownWins(other)), 10);
    }
  }
  const stored = await storedWins(tabs.A.page);
  check(won.every((s) => stored.includes(s)) && stored.length === won.length,
    `every win of both tabs is kept (${stored.length} of ${won.length})`);
  return tabs;
}

// Holds the grown-ups' door in the main menu until the panel opens.
async function openPanel(page) {
  await page.bringToFront();
  await settle(page);
  const door = pagePoint(pointOf(levelMovesProgram, pack, "MainMenu", LANDSCAPE, "GrownUps").point, LANDSCAPE);
  await page.touchscreen.touchStart(door.x, door.y);
  await new Promise((r) => setTimeout(r, 2600));  // the door asks for a press of two seconds
  await page.touchscreen.touchEnd();
  await settle(page);
}

async function checkSettings(run) {
  const tabs = { A: await openTab(run, "MainMenu"), B: await openTab(run, "MainMenu") };
  if (!tabs.A.opened || !tabs.B.opened) return tabs;
  for (const tab of Object.values(tabs)) await openPanel(tab.page);
  const expected = {};
  for (const { tab, control, field } of CHANGES) {
    const { page } = tabs[tab];
    await page.bringToFront();
    await settle(page);
    const before = (parsed(await readProfile(page, "settings.json")) || {})[field];
    const at = pagePoint(pointOf(levelMovesProgram, pack, "MainMenu", LANDSCAPE, `GrownUpsPanel/${control}`).point, LANDSCAPE);
    await page.touchscreen.tap(at.x, at.y);
    const changed = await until(`tab ${tab}: ${control} changes "${field}"`, async () => {
      const now = (parsed(await readProfile(page, "settings.json")) || {})[field];
      return now !== undefined && now !== before;
    }, 10);
    if (!changed) return tabs;
    expected[field] = parsed(await readProfile(page, "settings.json"))[field];
    if (field === "music") {
      // The other tab hears it at once: its music stops.
      const other = tabs[tab === "A" ? "B" : "A"].seen;
      await until(`tab ${tab === "A" ? "B" : "A"}: the music stops when tab ${tab} switches it off`,
        () => other.trace.some((l) => l.event === "sound" && l.clip === MUSIC && l.action === "stop"), 10);
    }
    const stored = async () => parsed(await storedProfile(page, "settings.json")) || {};
    await until(`tab ${tab}: after ${control} the stored settings hold every change so far`,
      async () => { const now = await stored(); return Object.entries(expected).every(([k, v]) => now[k] === v); }, 10);
  }
  const stored = parsed(await storedProfile(tabs.A.page, "settings.json")) || {};
  check(Object.entries(expected).every(([k, v]) => stored[k] === v),
    `each setting as it was changed last (${JSON.stringify(expected)}; stored ${JSON.stringify(stored)})`);
  for (const name of ["A", "B"]) {
    await until(`tab ${name} shows the settings stored`,
      async () => (await readProfile(tabs[name].page, "settings.json")) === (await storedProfile(tabs[name].page, "settings.json")), 10);
  }
  return tabs;
}

// A browser without IndexedDB: one warning, and the tab plays on, its wins kept while it lasts.
async function checkWithoutStorage(run) {
  const page = await run.context.newPage();
  await page.evaluateOnNewDocument(() => Object.defineProperty(window, "indexedDB", { get: () => undefined }));
  await asPhone(page, LANDSCAPE);
  const seen = watch(page);
  const scene = ROUNDS[0].levels.A;
  await page.goto(`${run.origin}/?trace=console&adverts=none&scene=${encodeURIComponent(scene)}`);
  if (await until(`without storage, ${scene} opens`, () => loadedScene(seen, scene))) {
    await frames(page, 10);
    await play(page, levelMoves(levelMovesProgram, pack, scene, LANDSCAPE), LANDSCAPE);
    check((await shownWins(page)).includes(scene), "without storage the win is kept in the tab");
    const warnings = seen.other.filter((t) => t.includes("kept in this tab only"));
    check(warnings.length === 1, `without storage one warning says so (${warnings.length})`);
  }
  seen.other = seen.other.filter((t) => !t.includes("kept in this tab only"));
  return { A: { seen } };
}

withBrowser(site, async ({ browser, origin }) => {
  for (const part of [checkWins, checkSettings, checkWithoutStorage]) {
    // Tabs of one site in one browser profile, which share its storage.
    const run = { context: await browser.createBrowserContext(), origin, closed: [] };
    const tabs = await part(run);
    for (const [name, seen] of [...run.closed, ...Object.entries(tabs).map(([name, { seen }]) => [name, seen])]) {
      const problems = problemsIn(seen);
      check(problems.length === 0, `${part.name}, tab ${name}: no errors in the console${problems.length ? ": " + problems[0] : ""}`);
    }
    await run.context.close();
  }
}).then(() => finish("two_tabs"), (error) => {
  console.error(error);
  process.exit(1);
});
