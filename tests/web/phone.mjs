// The page on a phone's terms, in headless Chromium told to require a user activation for sound as
// phones do: the sound runs after the first tap and the back entry is in place; a package that
// cannot be fetched shows a notice that a tap retries at once, that retries back off, and that
// Back or Escape closes, leaving the scene before playable; the corner controls keep clear of an
// emulated notch.
//
//   node tests/web/phone.mjs SITE_DIR PACK_DIR LEVEL_MOVES_PROGRAM
import {
  LANDSCAPE, RATIO, asPhone, check, finish, frames, loadedScene, loads, pagePoint, pixels, pointOf, settle,
  siteArguments, until, watch, withBrowser,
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

withBrowser(site, async ({ browser, origin }) => {
  await checkFirstTap(browser, origin);
  await checkOfflineNotice(browser, origin);
  await checkSafeArea(browser, origin);
}, "document-user-activation-required").then(() => finish("phone"), (error) => {
  console.error(error);
  process.exit(1);
});
