// The page around the game: it turns the address's query into the game's options, fetches the
// module and the packages of the pack with a progress bar (by way of playtree-loader.js), fetches
// a scene's packages when the game first opens it, keeps the profile in the browser's storage
// (shared by the game's tabs, profile-store.js) and sends the browser's back button to the game
// as Escape.
"use strict";

(() => {
  const loading = document.getElementById("loading");
  const fill = document.getElementById("fill");
  const problem = document.getElementById("problem");
  const canvas = document.getElementById("canvas");
  const safeArea = document.getElementById("safe-area");
  const query = new URLSearchParams(location.search);

  // The player's profile folder, kept in the browser's storage.
  const PROFILE = "/profile";

  // ?scene=S&platform=P&seed=N&adverts=A&frames=N&trace=console: the runner's options.
  function gameArguments() {
    const touchDevice = navigator.maxTouchPoints > 0 || "ontouchstart" in window;
    const args = ["--platform", query.get("platform") || (touchDevice ? "android" : "linux"),
      "--size", `${Math.max(1, innerWidth)}x${Math.max(1, innerHeight)}`];
    for (const name of ["scene", "seed", "adverts", "frames"]) {
      if (query.has(name)) args.push("--" + name, query.get(name));
    }
    if (query.get("trace") === "console") args.push("--trace", "-");
    args.push("--profile", PROFILE);
    return args;
  }

  // The game's own texts in the ten languages (profile/game_texts.cpp, by way of the pack's
  // game_texts.json; the site's builder puts them here).
  const GAME_TEXTS = @GAME_TEXTS@;

  // As the game chooses: the edition the child picked, kept in the profile, then the browser's
  // languages, then English.
  function pageLanguage() {
    let remembered = "";
    try {
      const settings = JSON.parse(new TextDecoder().decode(Module.FS.readFile(PROFILE + "/settings.json")));
      if (typeof settings.edition === "string") remembered = settings.edition;
    } catch (_) {
      // no profile yet, or none readable: the browser's languages
    }
    for (const tag of [remembered, ...(navigator.languages || [navigator.language || ""])]) {
      const found = GAME_TEXTS.find((language) => language.code === String(tag).split(/[-_.@]/)[0].toLowerCase());
      if (found) return found;
    }
    return GAME_TEXTS[0];
  }

  function showProblem(text, rightToLeft = false) {
    loading.classList.remove("hidden");
    problem.textContent = text;
    problem.dir = rightToLeft ? "rtl" : "ltr";
    console.error("playtree: " + text);
  }

  // --- packages (playtree-loader.js) ------------------------------------------------------

  const loader = PlaytreeLoader;
  loader.progress.onChange = ({ expected, received }) => {
    const percent = expected ? Math.min(100, Math.round(100 * received / expected)) : 0;
    fill.style.width = percent + "%";
    loading.setAttribute("aria-valuenow", String(percent));
  };

  // A package that cannot be fetched shows a notice that a tap retries at once; otherwise the
  // fetch is tried again after a pause that doubles with each failure, up to a minute. Back closes
  // the notice and gives the load up, so the scene before stays on screen and playable.
  const retry = { failures: 0, notBefore: 0, round: 0 };  // a round ends when the child goes back
  let noticeUp = false;

  function closeNotice() {
    noticeUp = false;
    loading.classList.remove("failed");
    loading.classList.add("hidden");
    problem.textContent = "";
  }

  function showNotice(error) {
    retry.failures += 1;
    retry.notBefore = performance.now() + Math.min(60000, 500 * 2 ** (retry.failures - 1));
    noticeUp = true;
    loading.classList.add("failed");
    console.warn("playtree: " + error.message);
    const language = pageLanguage();
    showProblem(language.texts.offline, language.rightToLeft);
  }

  problem.addEventListener("click", () => { retry.notBefore = 0; });

  // The child went back: a later scene asked for is tried at once, its back-off afresh.
  function giveUpLoad() {
    closeNotice();
    retry.round += 1;
    retry.failures = 0;
    retry.notBefore = 0;
    if (Module._playtree_drop_pending_load) Module._playtree_drop_pending_load();
  }

  // Asked by the game before it opens a scene: true when its files are there; otherwise its
  // packages are fetched, behind the progress bar, and the game asks again next frame. A scene
  // that opens has the page fetch what its next taps can open.
  let shownScene = null;
  function sceneFilesReady(scenePath) {
    const missing = loader.missingFor(scenePath);
    if (missing.length === 0) {
      if (noticeUp) closeNotice();  // another scene was asked for, one already here
      if (scenePath !== shownScene) {
        shownScene = scenePath;
        loader.lookAheadFrom(scenePath);
      }
      return true;
    }
    if (loader.isFetching(missing) || performance.now() < retry.notBefore) return false;
    loading.classList.add("over");
    loading.classList.remove("hidden");
    const round = retry.round;
    loader.fetchForChild(missing).then(() => {
      if (round !== retry.round) return;  // given up meanwhile: what arrived is kept, nothing shown
      retry.failures = 0;
      closeNotice();
    }).catch((error) => {
      if (round === retry.round) showNotice(error);
    });
    return false;
  }

  // --- the profile in the browser's storage, shared by the game's tabs (profile-store.js) -------

  let firstScene = null;  // the scene the game opens first
  // The offline copy is there (it holds the whole fonts, which the page then takes at once).
  const keptOffline = Boolean(navigator.serviceWorker && navigator.serviceWorker.controller);

  const profileStore = createProfileStore({
    folder: PROFILE,
    fs: () => Module.FS,
    syncGame: () => Module._playtree_sync_profile(),
  });
  function mountProfile() {
    Module.addRunDependency("profile");
    profileStore.load().then(() => {
      // The game opens its first scene without asking: when the profile remembers an edition in
      // another language than the browser's, that language's first fonts come before it starts.
      loader.firstFontsIn(pageLanguage().code, keptOffline);
      const missing = loader.missingFor(firstScene);
      return missing.length > 0 ? loader.fetchForChild(missing) : null;
    }).catch((error) => console.warn("playtree: " + error.message))
      .finally(() => Module.removeRunDependency("profile"));
  }

  // --- back button, resize -------------------------------------------------------------

  // The page keeps an entry of its own on top of the history, so that the back button stays on
  // the page and reaches the game as Escape, however often it is pressed. The entry is put back
  // at once after each use; browsers pass over entries added without a user activation, so it is
  // added once more at the next one. Phones grant that activation (and the sound's) at the end of
  // a touch, a click or a key, not at its start: the sound is resumed there too.
  let guarded = false;
  const keepEntry = () => history.pushState({ playtree: "game" }, "");
  function onActivation() {
    const context = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === "suspended") context.resume();
    if (guarded) return;
    keepEntry();
    guarded = true;
  }
  for (const type of ["touchend", "pointerup", "click", "keydown"]) window.addEventListener(type, onActivation, true);
  window.addEventListener("popstate", () => {
    keepEntry();
    guarded = false;
    if (noticeUp) giveUpLoad();
    else if (Module._playtree_back) Module._playtree_back();
  });
  // Escape while the notice is up is Back for the notice, not for the scene under it.
  window.addEventListener("keydown", (event) => {
    if (!noticeUp || event.key !== "Escape") return;
    event.stopImmediatePropagation();
    event.preventDefault();
    giveUpLoad();
  }, true);

  // What a notch or rounded corners cover, from the CSS safe-area insets, in canvas pixels.
  function passSafeArea() {
    if (!window.Module || !Module._playtree_safe_area) return;
    const ratio = window.devicePixelRatio || 1;
    const inset = getComputedStyle(safeArea);
    const px = (side) => (parseFloat(inset[side]) || 0) * ratio;
    Module._playtree_safe_area(px("paddingLeft"), px("paddingTop"), px("paddingRight"), px("paddingBottom"));
  }

  // The game follows the canvas's size in pixels at the device's pixel ratio.
  function followWindow() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.round(innerWidth * ratio), height = Math.round(innerHeight * ratio);
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    passSafeArea();
  }
  window.addEventListener("resize", followWindow);
  window.addEventListener("orientationchange", followWindow);
  followWindow();

  // --- start ---------------------------------------------------------------------------------

  // The offline copy is made once the first screen is up, so its worker's own fetches do not
  // share the link with the first screen's; it keeps what was fetched before it took over.
  function keepOffline() {
    if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
    navigator.serviceWorker.register("sw.js").catch((error) => console.warn("playtree: no offline copy", error));
    navigator.serviceWorker.ready.then((registration) => {
      if (registration.active) registration.active.postMessage({ keep: loader.fetchedFiles() });
    });
  }

  async function start() {
    const site = loader.readSite();
    loader.firstFontsIn(pageLanguage().code, keptOffline);  // the browser's languages: the profile is read later
    const scene = query.get("scene") || site.start;
    firstScene = scene;
    // Another scene than the first screen is known once the whole description is there.
    if (!loader.knows(scene)) await loader.fetchForChild(loader.missingFor(scene));
    const first = loader.missingFor(scene);
    // The module compiles while it downloads, beside the first scene's packages.
    const compiled = loader.compileModule();
    // The glue's script is fetched meanwhile too, into the browser's cache its script tag reads.
    const glue = fetch(site.glue.file).then((response) => response.arrayBuffer());
    await Promise.all([compiled, glue, loader.fetchForChild(first, site.wasm.compressed)]);

    window.Module = {
      canvas,
      arguments: gameArguments(),
      playtree: { sceneFilesReady, soundsReady: loader.soundsReady, profile: profileStore },
      instantiateWasm(imports, receive) {
        compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
          .catch((error) => showProblem("this browser cannot run the game: " + error.message));
        return {};
      },
      preRun: [() => {
        loader.attach(Module.FS);
        mountProfile();
      }],
      onRuntimeInitialized() {
        profileStore.start();
        loading.classList.add("hidden");
        followWindow();
        // The whole description, the whole fonts and (no sound plays before the first tap) the
        // music and sounds come once the first screen is up, before what the look ahead fetches.
        // Should that fail, the next scene that needs them fetches them again. The offline copy
        // is made after them.
        const later = loader.fetchAfterFirstScreen().catch((error) => console.warn("playtree: " + error.message));
        if (shownScene === null) {
          shownScene = query.get("scene") || site.start;
          loader.lookAheadFrom(shownScene);
        }
        later.then(keepOffline);
      },
      printErr(text) { console.warn(text); },
      onAbort(reason) { showProblem("the game stopped: " + reason); },
    };
    const script = document.createElement("script");
    script.src = site.glue.file;
    document.body.appendChild(script);
  }

  start().catch((error) => showProblem(error.message));
})();
