// What the browser tests of the web edition share: the site served on a free port, headless
// Chromium as a phone with touch, the trace read from the console, the moves and points found by
// the solver on this machine (web_level_moves), and the checks counted.
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const here = path.dirname(new URL(import.meta.url).pathname);
export const RATIO = 2;  // pixels a point, as on most phones
export const LANDSCAPE = { width: 844, height: 390 };
export const PORTRAIT = { width: 390, height: 844 };
export const MENU_SKY = [143, 209, 245];  // the main menu camera's background

let failures = 0;
export function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures++;
  return ok;
}
export function finish(name) {
  console.log(failures ? `${name}: ${failures} checks failed` : `${name}: every check passed`);
  process.exit(failures ? 1 : 0);
}

// The command line every browser test takes.
export function siteArguments(name) {
  const [site, pack, levelMoves] = process.argv.slice(2);
  if (!levelMoves) {
    console.error(`usage: node tests/web/${name}.mjs SITE_DIR PACK_DIR LEVEL_MOVES_PROGRAM`);
    process.exit(2);
  }
  return { site, pack, levelMoves };
}

function startServer(site, serverArguments) {
  return new Promise((resolve, reject) => {
    const serve = path.join(here, "../../web/tools/serve.py");
    const server = spawn("/usr/bin/python3", [serve, "--port", "0", "--quiet", "--directory", site, ...serverArguments], { stdio: ["ignore", "pipe", "inherit"] });
    server.stdout.on("data", (data) => {
      const found = /http:\/\/[\d.]+:(\d+)\//.exec(String(data));
      if (found) resolve({ server, origin: `http://127.0.0.1:${found[1]}` });
    });
    server.on("exit", (code) => reject(new Error(`the server ended (${code})`)));
  });
}

// Runs `test({ browser, origin, scratch })` against the site served and a fresh Chromium; both end
// with it. The autoplay policy is the desktop's unless another is given (phones ask for a user
// activation: "document-user-activation-required"); the server's arguments may make it a slow link.
export async function withBrowser(site, test, autoplayPolicy = "user-gesture-required", serverArguments = []) {
  const { server, origin } = await startServer(site, serverArguments);
  const scratch = mkdtempSync(path.join(tmpdir(), "playtree-chromium-"));
  const args = ["--headless", "--disable-gpu", "--enable-unsafe-swiftshader", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--autoplay-policy=${autoplayPolicy}`, `--user-data-dir=${scratch}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args });
  try {
    await test({ browser, origin, scratch });
  } finally {
    await browser.close();
    server.kill();
    rmSync(scratch, { recursive: true, force: true });
  }
}

export const asPhone = (page, size, ratio = RATIO) => page.setViewport({ ...size, deviceScaleFactor: ratio, isMobile: true, hasTouch: true });
export const pixelSize = (size, ratio = RATIO) => `${size.width * ratio}x${size.height * ratio}`;
export const sizeName = (size) => `${size.width}x${size.height}`;

// The trace lines the page writes to the console, as objects, and everything else it writes.
export function watch(page) {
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
export const problemsIn = (seen) => seen.other.filter((t) => /error|abort/i.test(t) && !/WebGL|GL Driver/.test(t));
export const loads = (seen) => seen.trace.filter((l) => l.event === "load").map((l) => l.path);
export const loadedScene = (seen, scene) => loads(seen).includes(scene);

export async function until(what, test, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await test()) return true;
    await new Promise((r) => setTimeout(r, 100));
  }
  return check(false, `${what} (waited ${seconds} s)`);
}

export const frames = (page, count) => page.evaluate((n) => new Promise((done) => {
  const next = () => (n-- > 0 ? requestAnimationFrame(next) : done());
  next();
}), count);

// The game hides a press or Escape that comes within 0.3 s of a scene change made by a tap or key
// (a repeated tap is not a new tap): a child's next tap comes later than that.
export async function settle(page) {
  await new Promise((r) => setTimeout(r, 400));
  await frames(page, 2);
}

// Runs `measure(images, ...args)` in the page over screenshots (base64 PNGs), each decoded there
// to its ImageData through a 2D canvas, so only what it returns crosses back. `measure` must
// stand alone: it is sent as its source.
export function measureShots(page, shots, measure, ...args) {
  return page.evaluate(async (shots, source, args) => {
    const decode = async (data) => {
      const image = new Image();
      image.src = "data:image/png;base64," + data;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const images = await Promise.all(shots.map(decode));
    return (0, eval)(`(${source})`)(images, ...args);
  }, shots, measure.toString(), args);
}

// The screenshot's pixels, read back through a 2D canvas in the page: its size, the colour at a
// point of the left edge, how many colours a sample of it holds, and how many pixels of the box
// given (in the game's pixels from the lower left, `half` pixels each way) are near `colour`.
// With PLAYTREE_WEB_SHOTS set to a folder, the screenshots are kept there too.
let shots = 0;
export async function pixels(page, box = null) {
  const png = await page.screenshot({ encoding: "base64" });
  if (process.env.PLAYTREE_WEB_SHOTS) writeFileSync(path.join(process.env.PLAYTREE_WEB_SHOTS, `shot-${++shots}.png`), png, "base64");
  return measureShots(page, [png], ([image], box) => {
    const all = image.data;
    const at = (x, y) => Array.from(all.slice((y * image.width + x) * 4, (y * image.width + x) * 4 + 3));
    const colours = new Set();
    for (let i = 0; i < all.length; i += 4 * 97) colours.add((all[i] << 16) | (all[i + 1] << 8) | all[i + 2]);
    let inBox = 0;
    if (box) {
      const [cx, cy] = [Math.round(box.at[0]), Math.round(image.height - box.at[1])];
      for (let y = Math.max(0, cy - box.half); y < Math.min(image.height, cy + box.half); y++) {
        for (let x = Math.max(0, cx - box.half); x < Math.min(image.width, cx + box.half); x++) {
          if (at(x, y).every((v, i) => Math.abs(v - box.colour[i]) <= 24)) inBox++;
        }
      }
    }
    return { width: image.width, height: image.height, corner: at(2, Math.floor(image.height / 2)), colours: colours.size, inBox };
  }, box);
}
export const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 6);

// The solver on this machine: the moves that finish a level on a screen of that size, and where
// an object is on it (PARENT/NAME for a child) and whether it is shown.
export const levelMoves = (program, pack, scene, size) => JSON.parse(execFileSync(program, [pack, scene, pixelSize(size)]));
export const pointOf = (program, pack, scene, size, name, ratio = RATIO) =>
  JSON.parse(execFileSync(program, [pack, scene, pixelSize(size, ratio), "--point", name]));

// A point of the game's screen (pixels from the lower left) as a point of the page.
export const pagePoint = ([x, y], size, ratio = RATIO) => ({ x: x / ratio, y: size.height - y / ratio });

// Replays the solver's moves as touches, a frame of the page for each frame of the solver.
export async function play(page, moves, size) {
  let down = false;
  for (const pointer of moves.frames) {
    if (pointer) {
      const [kind, x, y] = pointer;
      const at = pagePoint([x, y], size);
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

export const readProfile = (page, name) => page.evaluate((file) => {
  try {
    return Module.FS.readFile("/profile/" + file, { encoding: "utf8" });
  } catch {
    return null;
  }
}, name);
// The page writes the profile to the browser's storage as soon as the game saves; this waits
// well past that.
export const profileSaved = () => new Promise((r) => setTimeout(r, 2600));

// A file of the profile as the browser stores it for every tab (web/page/profile-store.js), or
// null; and a file written there, as another tab's save would.
const profileRecords = (page, name, text, write) => page.evaluate((file, text, write) => new Promise((resolve, reject) => {
  const opening = indexedDB.open("/profile", 21);
  opening.onupgradeneeded = () => opening.result.createObjectStore("FILE_DATA").createIndex("timestamp", "timestamp");
  opening.onerror = () => reject(opening.error);
  opening.onsuccess = () => {
    const files = opening.result.transaction("FILE_DATA", write ? "readwrite" : "readonly").objectStore("FILE_DATA");
    const request = write
      ? files.put({ timestamp: new Date(), mode: 0o100644, contents: new TextEncoder().encode(text) }, "/profile/" + file)
      : files.get("/profile/" + file);
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      opening.result.close();
      resolve(write || !request.result ? null : new TextDecoder().decode(request.result.contents));
    };
  };
}), name, text, write);
export const storedProfile = (page, name) => profileRecords(page, name, null, false);
export const storeProfile = (page, name, text) => profileRecords(page, name, text, true);
