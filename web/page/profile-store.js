// The player's profile in the browser's storage, which every tab of the game on this site shares.
// Each tab's game keeps the profile folder in memory; the one copy all tabs share is in IndexedDB,
// a record a file (the database, store and record shape emscripten's IDBFS used before, so a
// profile kept by an earlier page is read as it was). A sync is one readwrite transaction: the
// stored files are read into the folder, the game saves what it has not saved yet (merging it in
// by its own rules, as copies of the desktop game do under their file lock) and takes in what the
// others saved, and what changed is written back before the transaction ends. The browser runs
// the readwrite transactions of all tabs one after another, so no tab's save overwrites another's.
// A tab that saved tells the others, which sync to take it in.
"use strict";

function createProfileStore({ folder, fs, syncGame }) {
  const DATABASE = folder;  // as IDBFS named it: the folder it was mounted on
  const FILES = "FILE_DATA";
  const FILE_MODE = 0o100644;
  const CHANNEL = "playtree-profile";
  const range = () => IDBKeyRange.bound(folder + "/", folder + "/\uffff");

  let database = null;
  let broken = false;   // no storage, or it failed: the profile is kept in this tab only
  let holding = false;  // inside a sync's transaction: the game may save
  let wanted = false;   // the game asked to save, or another tab saved
  let running = null;   // the sync under way
  let started = false;  // the game runs: syncs may begin
  const channel = typeof BroadcastChannel === "function" ? new BroadcastChannel(CHANNEL) : null;

  function giveUp(why, error) {
    if (!broken) console.warn(`playtree: ${why}; the profile is kept in this tab only`, error);
    broken = true;
  }

  function open() {
    if (database) return Promise.resolve(database);
    return new Promise((resolve, reject) => {
      if (!self.indexedDB) return reject(new Error("this browser has no IndexedDB"));
      const request = indexedDB.open(DATABASE, 21);
      request.onupgradeneeded = () => {
        const files = request.result.objectStoreNames.contains(FILES)
          ? request.transaction.objectStore(FILES) : request.result.createObjectStore(FILES);
        if (!files.indexNames.contains("timestamp")) files.createIndex("timestamp", "timestamp", { unique: false });
      };
      request.onsuccess = () => {
        database = request.result;
        // A newer page in another tab wants the database: this one lets go and opens it again later.
        database.onversionchange = () => { database.close(); database = null; };
        resolve(database);
      };
      request.onerror = () => reject(request.error);
      request.onblocked = () => reject(new Error("the profile's storage is held by an older page"));
    });
  }

  // Every stored file of the folder, by its path, within the transaction.
  function readStored(files, done) {
    const stored = new Map();
    const cursor = files.openCursor(range());
    cursor.onsuccess = () => {
      const at = cursor.result;
      if (!at) return done(stored);
      if (at.value && at.value.contents) stored.set(at.key, new Uint8Array(at.value.contents));
      at.continue();
    };
  }

  // The folder's files in memory, by path.
  function readFolder() {
    const here = new Map();
    for (const name of fs().readdir(folder)) {
      const path = folder + "/" + name;
      if (fs().isFile(fs().stat(path).mode)) here.set(path, fs().readFile(path));
    }
    return here;
  }

  const same = (a, b) => a && b && a.length === b.length && a.every((byte, i) => byte === b[i]);

  // The folder becomes what is stored: another tab's saves are what the game merges into.
  function putIntoFolder(stored) {
    const here = readFolder();
    for (const path of here.keys()) if (!stored.has(path)) fs().unlink(path);
    for (const [path, contents] of stored) if (!same(contents, here.get(path))) fs().writeFile(path, contents);
  }

  // What the game's saves changed, into the transaction; whether anything did.
  function writeBack(files, stored) {
    const here = readFolder();
    let changed = false;
    for (const [path, contents] of here) {
      if (same(contents, stored.get(path))) continue;
      files.put({ timestamp: new Date(), mode: FILE_MODE, contents }, path);
      changed = true;
    }
    for (const path of stored.keys()) {
      if (here.has(path)) continue;
      files.delete(path);
      changed = true;
    }
    return changed;
  }

  // Before the game starts: the stored files into the folder.
  async function load() {
    fs().mkdirTree(folder);
    try {
      const files = (await open()).transaction(FILES, "readonly").objectStore(FILES);
      await new Promise((resolve, reject) => {
        files.transaction.onerror = () => reject(files.transaction.error);
        readStored(files, (stored) => {
          for (const [path, contents] of stored) fs().writeFile(path, contents);
          resolve();
        });
      });
    } catch (error) {
      giveUp("the saved profile cannot be read", error);
    }
  }

  function syncOnce() {
    return open().then((db) => new Promise((resolve, reject) => {
      const transaction = db.transaction(FILES, "readwrite");
      const files = transaction.objectStore(FILES);
      let changed = false;
      let failure = null;
      transaction.oncomplete = () => resolve(changed);
      transaction.onabort = () => reject(failure || transaction.error || new Error("the profile's transaction was given up"));
      readStored(files, (stored) => {
        try {
          putIntoFolder(stored);
          holding = true;
          syncGame();
          holding = false;
          changed = writeBack(files, stored);
        } catch (error) {
          holding = false;
          failure = error;
          transaction.abort();
        }
      });
    }));
  }

  // One sync at a time; a request while one runs is served by another right after it, one before
  // the game runs once it does.
  function sync() {
    wanted = true;
    if (running || broken || !started) return running || Promise.resolve();
    running = (async () => {
      while (wanted && !broken) {
        wanted = false;
        try {
          if ((await syncOnce()) && channel) channel.postMessage("saved");
        } catch (error) {
          giveUp("the profile cannot be saved", error);
        }
      }
      running = null;
    })();
    return running;
  }

  // The game asks before each save: true inside a sync (or with no storage at all); otherwise a
  // sync is asked for and the save waits for it.
  function held() {
    if (holding || broken) return true;
    if (!wanted) queueMicrotask(sync);
    wanted = true;
    return false;
  }

  // Once the game runs: what arrived meanwhile is taken in.
  function start() {
    started = true;
    if (wanted) sync();
  }

  if (channel) channel.onmessage = () => sync();
  // A tab coming back to the front takes in what was saved meanwhile, even without the channel.
  document.addEventListener("visibilitychange", () => { if (!document.hidden) sync(); });

  return { load, start, held };
}
