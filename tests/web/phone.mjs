// The page on a phone's terms, in headless Chromium told to require a user activation for sound as
// phones do: the sound runs after the first tap and the back entry is in place; a package that
// cannot be fetched shows a notice that a tap retries at once, that retries back off, and that
// Back or Escape closes, leaving the scene before playable; the corner controls keep clear of an
// emulated notch; the first screen draws its texts with its own small fonts, in the game's
// language, as it does with the whole fonts.
//
//   node tests/web/phone.mjs SITE_DIR PACK_DIR LEVEL_MOVES_PROGRAM
import {
  LANDSCAPE, RATIO, asPhone, check, finish, frames, loadedScene, loads, measureShots, pagePoint, pixels, pointOf,
  profileSaved, settle, siteArguments, until, watch, withBrowser,
} from "./browser.mjs";

const { site, pack, levelMoves: levelMovesProgram } = siteArguments("phone");
const QUIT_RED = [237, 92, 84];  // the quit button (content/recipes/entry.json)

async function openMainMenu(browser, origin, what) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await asPhone(page, LANDSCAPE);
  const seen = watch(page);
  await page.goto(`${origin}/?trace=console`);
  const opened = await until(`${what}: the main menu opens`, () => loadedScene(seen, "MainMenu"));
  if (opened) await frames(page, 10);
  return { context, page, seen, opened };
}

const pointIn = (scene, name) => pagePoint(pointOf(levelMovesProgram, pack, scene, LANDSCAPE, name).point, LANDSCAPE);
const audioState = (page) => page.evaluate(() => window.Module && Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);

async function checkFirstTap(browser, origin) {
  const { context, page, opened } = await openMainMenu(browser, origin, "first tap");
  if (opened) {
    check((await audioState(page)) !== "running", `before any tap the sound waits (${await audioState(page)})`);
    await page.touchscreen.tap(LANDSCAPE.width / 2, LANDSCAPE.height - 20);  // an empty spot of the menu
    await until("the sound runs after the first tap", async () => (await audioState(page)) === "running", 5);
    check(await page.evaluate(() => history.state && history.state.playtree === "game"), "the first tap put the back entry in place");
  }
  await context.close();
}

// Offline for the page and for its service worker, whose fetches the page's own setting passes by.
async function goOffline(browser, page) {
  await page.setOfflineMode(true);
  for (const target of browser.targets().filter((t) => t.type() === "service_worker")) {
    const session = await target.createCDPSession();
    await session.send("Network.enable");
    await session.send("Network.emulateNetworkConditions", { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  }
}

const noticeUp = (page) => page.evaluate(() => document.getElementById("loading").classList.contains("failed"));

async function checkOfflineNotice(browser, origin) {
  const { context, page, seen, opened } = await openMainMenu(browser, origin, "offline notice");
  if (!opened) return context.close();
  const tries = [];  // when each package fetch was tried, by its file
  page.on("request", (request) => {
    if (/\.pkg/.test(request.url())) tries.push({ url: request.url(), at: Date.now() });
  });
  await goOffline(browser, page);
  for (const leave of ["the browser's back", "Escape"]) {
    await settle(page);
    tries.length = 0;
    // The palette corner opens a colouring page: the main menu's look ahead fetches the
    // category screens Play opens, not that page.
    const draw = pointIn("MainMenu", "ButtonDraw");
    await page.touchscreen.tap(draw.x, draw.y);
    if (!(await until(`${leave}: a colouring page offline shows the notice`, () => noticeUp(page), 10))) break;
    await new Promise((r) => setTimeout(r, 3000));
    const perFile = new Map();
    for (const t of tries) perFile.set(t.url, (perFile.get(t.url) || 0) + 1);
    const most = Math.max(0, ...perFile.values());
    check(most >= 2 && most <= 5, `${leave}: retries back off (${most} tries of one package in about 3 s)`);
    const before = tries.length;
    await page.click("#problem");
    await until(`${leave}: a tap on the notice tries again at once`, () => tries.length > before, 1);
    const scenes = loads(seen).length;
    if (leave === "Escape") await page.keyboard.press("Escape");
    else await page.evaluate(() => history.back());
    await until(`${leave} closes the notice`, async () => !(await noticeUp(page)), 5);
    await frames(page, 10);
    check(loads(seen).length === scenes, `${leave}: the main menu stays (${loads(seen).slice(scenes)})`);
  }
  // The scene under it still plays: Languages is in the package the menu came with.
  await settle(page);
  const languages = pointIn("MainMenu", "ButtonLanguages");
  await page.touchscreen.tap(languages.x, languages.y);
  await until("after the notice, the main menu still plays", () => loadedScene(seen, "Languages"), 10);
  await context.close();
}

async function checkSafeArea(browser, origin) {
  const { context, page, opened } = await openMainMenu(browser, origin, "safe area");
  if (opened) {
    // A spot of the button's red left of its white cross.
    const quit = pointOf(levelMovesProgram, pack, "MainMenu", LANDSCAPE, "ButtonQuit").point;
    const redNear = async (dx) => (await pixels(page, { at: [quit[0] - 30 + dx, quit[1]], half: 8, colour: QUIT_RED })).inBox;
    check((await redNear(0)) > 200, `without a notch the quit button is in its corner (${await redNear(0)})`);
    const session = await page.createCDPSession();
    const inset = 60;  // points: a notch on the left of a phone held in landscape
    await session.send("Emulation.setSafeAreaInsetsOverride", { insets: { left: inset, top: 0, right: 0, bottom: 0 } });
    await page.evaluate(() => window.dispatchEvent(new Event("resize")));
    await frames(page, 10);
    const seenInset = await page.evaluate(() => getComputedStyle(document.getElementById("safe-area")).paddingLeft);
    check(seenInset === `${inset}px`, `the page reads the notch's inset (${seenInset})`);
    const [left, moved] = [await redNear(0), await redNear(inset * RATIO)];
    check(left < 20 && moved > 200, `with a notch the quit button moves clear of it (${left}, ${moved})`);
    await session.detach();
  }
  await context.close();
}

// The first screen waits for its own font cut only (in the game's language, the browser's or the
// one the profile remembers); the whole fonts come after it, and a page the offline copy serves
// takes them from there at once. The menu with the grown-ups corner's hint up, drawn with the cut
// alone (the whole fonts held back and the offline copy passed by), is the menu a visit back draws
// with the whole fonts from the copy.
const WHOLE_FONTS = /\/fonts(-cjk)?\.[0-9a-f]{12}\.pkg\.gz$/;
const FONT_CASES = [
  { what: "in English", language: "en" },
  { what: "in Chinese", language: "zh" },
  { what: "in an English browser with Arabic remembered", language: "en", remember: "Arabic" },
];

async function menuWithHint(browser, origin, { what, language, remember }, cutAlone) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument((tag) => {
    Object.defineProperty(navigator, "language", { get: () => tag });
    Object.defineProperty(navigator, "languages", { get: () => [tag] });
  }, language);
  await asPhone(page, LANDSCAPE);
  if (cutAlone) await page.setBypassServiceWorker(true);  // its copy would bring the whole fonts
  const seen = watch(page);
  const menuUp = async (after) => loads(seen).slice(after).includes("MainMenu")
    && page.evaluate(() => document.getElementById("loading").classList.contains("hidden"));
  let firstCuts = 0;
  page.on("request", (request) => { if (/\/fonts-first/.test(request.url())) firstCuts++; });
  await page.goto(`${origin}/?trace=console`);
  let shot = null;
  if (await until(`${what}: the main menu opens`, () => menuUp(0))) {
    if (remember) {
      await new Promise((r) => setTimeout(r, 2500));
      await page.touchscreen.tap(...Object.values(pointIn("MainMenu", "ButtonLanguages")));
      await until(`${what}: the languages open`, () => loadedScene(seen, "Languages"));
      await settle(page);
      await page.touchscreen.tap(...Object.values(pointIn("Languages", remember)));
      await profileSaved();
    }
    if (cutAlone) {
      await page.setRequestInterception(true);
      page.on("request", (request) => (WHOLE_FONTS.test(new URL(request.url()).pathname) ? request.abort() : request.continue()));
    } else {
      await until(`${what}: the offline copy serves the page`, () => page.evaluate(() => Boolean(navigator.serviceWorker.controller)));
    }
    const before = loads(seen).length;
    firstCuts = 0;
    await page.reload();
    if (await until(`${what}: the main menu opens again`, () => menuUp(before))) {
      if (!cutAlone) check(firstCuts === 0, `${what}: served by the offline copy, the page takes the whole fonts (${firstCuts} first cuts fetched)`);
      await settle(page);
      await page.touchscreen.tap(...Object.values(pointIn("MainMenu", "GrownUps")));
      await new Promise((r) => setTimeout(r, 600));
      await frames(page, 3);
      shot = await page.screenshot({ encoding: "base64" });
    }
  }
  await context.close();
  return shot;
}

async function checkFirstScreenFonts(browser, origin) {
  for (const fontCase of FONT_CASES) {
    const [own, whole] = [await menuWithHint(browser, origin, fontCase, true), await menuWithHint(browser, origin, fontCase, false)];
    if (!own || !whole) continue;
    const differ = await measureShots((await browser.pages())[0], [own, whole], ([a, b]) => {
      let count = 0;
      for (let i = 0; i < a.data.length; i += 4) {
        if (a.data[i] !== b.data[i] || a.data[i + 1] !== b.data[i + 1] || a.data[i + 2] !== b.data[i + 2]) count++;
      }
      return count;
    });
    check(differ === 0, `${fontCase.what}: the main menu and its hint drawn with the first screen's fonts alone are `
      + `drawn as with the whole fonts (${differ} pixels differ)`);
  }
}

withBrowser(site, async ({ browser, origin }) => {
  await checkFirstTap(browser, origin);
  await checkOfflineNotice(browser, origin);
  await checkSafeArea(browser, origin);
  await checkFirstScreenFonts(browser, origin);
}, "document-user-activation-required").then(() => finish("phone"), (error) => {
  console.error(error);
  process.exit(1);
});
