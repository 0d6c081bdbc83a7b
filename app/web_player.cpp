#include "app/web_player.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdio>

#include "app/window_player.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "engine/runtime/engine.h"
#include "engine/text/font_library.h"
#include "profile/player_settings.h"
#include "profile/progress_store.h"

// The page's side (web/page/playtree.js): whether a scene's files are in the file system, fetching
// them when they are not.
EM_JS(int, playtree_scene_files_ready, (const char* scene_path), {
  return Module.playtree.sceneFilesReady(UTF8ToString(scene_path)) ? 1 : 0;
});

// The page's side: whether the music and sounds have arrived (it fetches them after the first
// screen, when they cannot sound yet anyway: browsers start sound at the first tap).
EM_JS(int, playtree_sounds_ready, (), {
  return !Module.playtree.soundsReady || Module.playtree.soundsReady() ? 1 : 0;
});

namespace playtree::app {
namespace {

constexpr const char* kMainMenu = "MainMenu";
WindowPlayer* thePlayer = nullptr;  // the page's one game, for the page's calls below

void frame(void* argument) {
  auto& player = *static_cast<WindowPlayer*>(argument);
  if (player.frame()) return;
  Engine& engine = player.engine();
  if (engine.quitRequested()) {
    engine.cancelQuit();
    engine.requestLoad(kMainMenu);
    return;
  }
  emscripten_cancel_main_loop();  // the frames asked for have run
  player.finish();
}

}  // namespace

int runInBrowser(const Options& options) {
  // Lives as long as the page: the browser calls the loop after this function has returned.
  auto* player = new WindowPlayer(options, openMixerAudio);
  player->holdSoundUntil([] { return playtree_sounds_ready() != 0; });
  if (auto failed = player->open()) return *failed;
  thePlayer = player;
  player->engine().setSceneGate(
      [](const std::string& scenePath) { return playtree_scene_files_ready(scenePath.c_str()) != 0; });
  emscripten_set_main_loop_arg(frame, player, 0, false);
  return 0;
}

}  // namespace playtree::app

// The scene asked for waits for a package that could not be fetched, and the child went back: the
// load is given up and the scene on screen goes on.
extern "C" EMSCRIPTEN_KEEPALIVE void playtree_drop_pending_load() {
  if (playtree::app::thePlayer) playtree::app::thePlayer->engine().dropPendingLoad();
}

// The browser's safe-area insets in the canvas's pixels: corner controls keep clear of a notch.
extern "C" EMSCRIPTEN_KEEPALIVE void playtree_safe_area(float left, float top, float right, float bottom) {
  if (playtree::app::thePlayer) playtree::app::thePlayer->engine().setSafeArea({left, top, right, bottom});
}

// The page has written font files (the whole CJK cut, after the first screen's small one): the
// next text drawn reads them afresh.
extern "C" EMSCRIPTEN_KEEPALIVE void playtree_font_files_changed() { playtree::text::fontFilesChanged(); }

// The browser's back button, sent in as the Android back key so the game takes it as Escape.
extern "C" EMSCRIPTEN_KEEPALIVE void playtree_back() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_AC_BACK;
  SDL_PushEvent(&event);
}

// Called by the page's store while it holds the profile (profile_lock_page.cpp): what is unsaved
// is saved, and what another tab saved is taken in.
extern "C" EMSCRIPTEN_KEEPALIVE void playtree_sync_profile() {
  if (!playtree::app::thePlayer) return;
  playtree::Engine& engine = playtree::app::thePlayer->engine();
  if (auto* progress = engine.service<playtree::profile::ProgressStore>()) progress->sync();
  if (auto* settings = engine.service<playtree::profile::PlayerSettings>()) settings->sync();
}
