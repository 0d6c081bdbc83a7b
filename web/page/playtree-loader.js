// The pack's packages for the page (playtree-web.js): the site's description (what the first
// screen needs of it is in index.html, the whole is fetched as a package of its own, INDEX, once
// the first screen is up), each package fetched once, inflated and written into the game's file
// system, the packages a scene needs, the module compiled while it downloads, and the look ahead:
// while the child looks at a screen, the packages of the scenes the next taps can open are
// fetched a few at a time, and only while nothing the child asked for is on its way (a fetch in
// flight that the child does not wait for is put off).
"use strict";

const PlaytreeLoader = (() => {
  const INDEX = "index";
  // What the look ahead fetches after each screen at most: about what the slowest link brings in
  // the seconds a child looks at a screen, so it does not run on through a whole edition.
  const LOOK_AHEAD_BYTES = 1.5e6;
  // Fetches it keeps in flight: enough that the packages' waits before their answers overlap,
  // while the browser's six connections to a server leave room for what the child asks for.
  const LOOK_AHEAD_AT_ONCE = 3;

  let site = null;  // the first part from index.html, then the whole (INDEX) as it arrives
  let fileSystem = null;  // the game's, once it runs; packages that arrive earlier wait in `early`
  const early = [];
  const loaded = new Set();
  const fetches = new Map();  // package name -> { promise, controller, counted }
  const wanted = new Set();  // the packages the child waits for
  let ahead = [];  // the look ahead's queue, by package name
  const lookingAhead = new Set();  // the packages it fetches
  const progress = { expected: 0, received: 0, onChange: () => {} };

  let lookingFrom = null;  // the scene on screen, looked ahead from again once INDEX is there
  let firstFonts = null;  // the first screen's font cut for the game's language, once the page knows it
  const packageNamed = (name) => (name === INDEX ? site.index : site.packages.find((p) => p.name === name));

  // A gzip file of the site, inflated; `count(bytes)` hears of the compressed bytes as they arrive.
  async function inflated(file, count, signal) {
    const response = await fetch(file, { signal });
    if (!response.ok || !response.body) throw new Error(`cannot fetch ${file} (${response.status})`);
    const counter = new TransformStream({
      transform(chunk, controller) {
        count(chunk.byteLength);
        controller.enqueue(chunk);
      },
    });
    const stream = response.body.pipeThrough(counter).pipeThrough(new DecompressionStream("gzip"));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  function counted(bytes) {
    progress.received += bytes;
    progress.onChange(progress);
  }
  // The bar starts afresh for what the child asks for next.
  function startProgress(bytes) {
    progress.expected = bytes;
    progress.received = 0;
    progress.onChange(progress);
  }

  // A package: a 32-bit length, a JSON table of [path, offset, length], then the files.
  // A package that brings fonts has the game read its fonts afresh.
  function writePackage(fs, data) {
    const length = new DataView(data.buffer, data.byteOffset, 4).getUint32(0, true);
    const files = JSON.parse(new TextDecoder().decode(data.subarray(4, 4 + length)));
    const start = 4 + length;
    for (const [path, offset, size] of files) {
      fs.mkdirTree(path.substring(0, path.lastIndexOf("/")));
      fs.writeFile(path, data.subarray(start + offset, start + offset + size));
    }
    const fonts = files.some(([path]) => path.startsWith("/usr/share/fonts/"));
    if (fonts && window.Module && Module._playtree_font_files_changed) Module._playtree_font_files_changed();
  }

  // A package another one covers (the first screen's fonts, by the whole cut at the same paths) is
  // not written once that one is there.
  const coveredBy = (name) => Object.keys(site.covers).filter((other) => site.covers[other].includes(name));

  function arrived(name, data) {
    loaded.add(name);
    if (name === INDEX) {
      const whole = JSON.parse(new TextDecoder().decode(data));
      Object.assign(site, { packages: whole.packages, needs: whole.needs, next: whole.next });
      if (lookingFrom !== null) api.lookAheadFrom(lookingFrom);
      return;
    }
    if (coveredBy(name).some((other) => loaded.has(other))) return;
    if (fileSystem) writePackage(fileSystem, data);
    else early.push(data);
    for (const covered of site.covers[name] || []) loaded.add(covered);
  }

  function fetchPackage(name, forChild) {
    let entry = fetches.get(name);
    if (!entry) {
      const pkg = packageNamed(name);
      if (!pkg) return Promise.reject(new Error(`no package "${name}" in ${site.index.file}`));
      entry = { controller: new AbortController(), counted: forChild, got: 0 };
      const count = (bytes) => {
        entry.got += bytes;
        if (entry.counted) counted(bytes);
      };
      entry.promise = inflated(pkg.file, count, entry.controller.signal).then((data) => arrived(name, data))
        .finally(() => {
          if (fetches.get(name) === entry) fetches.delete(name);
        });
      fetches.set(name, entry);
    } else if (forChild && !entry.counted) {
      entry.counted = true;  // the look ahead's fetch is now the child's: what is left counts
      progress.expected -= entry.got;
    }
    return entry.promise;
  }

  // --- the look ahead ------------------------------------------------------------------------

  function lookAheadNext() {
    while (lookingAhead.size < LOOK_AHEAD_AT_ONCE && wanted.size === 0) {
      while (ahead.length > 0 && (loaded.has(ahead[0]) || fetches.has(ahead[0]))) ahead.shift();
      if (ahead.length === 0) return;
      const name = ahead.shift();
      lookingAhead.add(name);
      fetchPackage(name, false).catch(() => {
        // Offline or put off: tried again when a screen next looks ahead.
      }).finally(() => {
        lookingAhead.delete(name);
        lookAheadNext();
      });
    }
  }

  // The child waits for these: the look ahead's fetches of other packages give way to them.
  function putOffLookAhead(names) {
    for (const name of [...lookingAhead].reverse()) {
      if (names.includes(name)) continue;
      ahead.unshift(name);
      const entry = fetches.get(name);
      if (!entry) continue;
      entry.controller.abort();
      fetches.delete(name);  // asked for again later, it is fetched afresh
    }
  }

  // --- what the page asks -------------------------------------------------------------------

  const api = {
    progress,

    // What index.html says of the site.
    readSite() {
      site = JSON.parse(document.getElementById("site").textContent);
      return site;
    },

    // The scene named by a path ("Ar/Menu1/ArSampleScene") or by its last part alone ("Level01").
    sceneNamed(name) {
      if (site.scenes.includes(name)) return name;
      return site.scenes.find((scene) => scene.endsWith("/" + name)) || name;
    },

    // Until the whole description is there, only the first screen's packages are known; any other
    // scene waits for the description first.
    knows(scene) {
      return Boolean(site.needs[this.sceneNamed(scene)]);
    },

    packagesFor(scene) {
      const needs = site.needs[this.sceneNamed(scene)];
      if (!needs) return loaded.has(INDEX) ? [] : [INDEX];
      return needs.map((i) => site.packages[i].name)
        .map((name) => (firstFonts && name === site.firstFonts.package ? firstFonts : name));
    },

    // The language the game writes its texts in: the first screen takes the font cut for it in
    // place of the one for every language, or the whole fonts when they are `kept` offline.
    firstFontsIn(code, kept) {
      firstFonts = kept ? site.firstFonts.whole : site.firstFonts.languages[code] || null;
    },

    missingFor(scene) {
      return this.packagesFor(scene).filter((name) => !loaded.has(name));
    },

    // Whether the child already waits for every one of these.
    isFetching: (names) => names.every((name) => fetches.has(name) && fetches.get(name).counted),

    // The packages the child waits for, behind the bar; done once they are in the file system.
    fetchForChild(names, extraBytes = 0) {
      putOffLookAhead(names);
      startProgress(extraBytes + names.reduce((sum, name) => sum + packageNamed(name).compressed, 0));
      for (const name of names) wanted.add(name);
      return Promise.all(names.map((name) => fetchPackage(name, true))).finally(() => {
        for (const name of names) wanted.delete(name);
        lookAheadNext();
      });
    },

    // A scene is on screen: what its next taps can open is fetched meanwhile, nearest first.
    lookAheadFrom(scene) {
      lookingFrom = scene;
      const queue = [];
      let bytes = 0;
      for (const next of site.next[this.sceneNamed(scene)] || []) {
        for (const name of this.missingFor(next)) {
          if (queue.includes(name)) continue;
          bytes += packageNamed(name).compressed;
          if (bytes > LOOK_AHEAD_BYTES) break;
          queue.push(name);
        }
        if (bytes > LOOK_AHEAD_BYTES) break;
      }
      ahead = queue;
      lookAheadNext();
    },

    // The module compiled as it streams in (the server compresses it on the way), which lets the
    // browser keep the compiled code for the next visit; its share of the bar follows a copy of
    // the stream.
    async compileModule() {
      const response = await fetch(site.wasm.file);
      if (!response.ok || !response.body) throw new Error(`cannot fetch ${site.wasm.file} (${response.status})`);
      const share = site.wasm.compressed / site.wasm.bytes;
      const reader = response.clone().body.getReader();
      const follow = () => reader.read().then(({ done, value }) => {
        if (done) return;
        counted(value.byteLength * share);
        follow();
      }).catch(() => {});
      follow();
      return WebAssembly.compileStreaming(response);
    },

    // Right after the first screen: the whole description, then what every other scene waits
    // for, the whole fonts and the music and sounds (see playtree-web.js), before the look ahead.
    fetchAfterFirstScreen() {
      const later = [...Object.keys(site.covers), site.sounds.package];
      for (const name of later) wanted.add(name);  // the look ahead waits for them too
      const forget = () => later.forEach((name) => wanted.delete(name));
      return (loaded.has(INDEX) ? Promise.resolve() : this.fetchForChild([INDEX])).then(() => {
        forget();
        return this.fetchForChild(later.filter((name) => !loaded.has(name)));
      }, (error) => {
        forget();
        lookAheadNext();
        throw error;
      });
    },
    soundsReady: () => loaded.has(site.sounds.package),

    // The game's file system is there: every scene file is written, empty until its package
    // arrives (the scene catalogue is read at start), and so is every clip (a scene checks that
    // its clips are there as it starts them; the sound waits until they are); then what has
    // arrived.
    attach(fs) {
      for (const path of [...site.scenes.map((scene) => `/pack/scenes/${scene}.json`), ...site.sounds.files]) {
        fs.mkdirTree(path.substring(0, path.lastIndexOf("/")));
        fs.writeFile(path, "");
      }
      for (const data of early.splice(0)) writePackage(fs, data);
      fileSystem = fs;
    },

    // What has been fetched so far, for the offline copy.
    fetchedFiles: () => [site.glue.file, site.wasm.file, ...(loaded.has(INDEX) ? [site.index.file] : []),
      ...site.packages.filter((p) => loaded.has(p.name)).map((p) => p.file)],
  };
  return api;
})();
