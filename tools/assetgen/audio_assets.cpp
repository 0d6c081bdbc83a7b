/*
 * Renders each sound effect and the music loop to PCM, writes them as WAV files through the
 * AssetWriter, and builds the JSON entries from the paths the writer returns.
 */
#include "tools/assetgen/audio_assets.h"

#include <cmath>
#include <string>

#include "tools/assetgen/music.h"
#include "tools/assetgen/sounds.h"

namespace assetgen {

namespace {

// Rounds the length to whole milliseconds, so 1.23456 seconds is recorded as 1.235.
nlohmann::ordered_json entry(std::string_view name, const std::string& file, const Pcm& pcm) {
  return {{"name", name}, {"file", file}, {"seconds", std::round(pcm.seconds() * 1000) / 1000}};
}

}  // namespace

nlohmann::ordered_json writeSounds(const AssetWriter& writer) {
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (std::string_view name : soundNames()) {
    const Pcm pcm = renderSound(name);
    entries.push_back(entry(name, writer.wav("sounds/" + std::string(name) + ".wav", pcm), pcm));
  }
  return entries;
}

nlohmann::ordered_json writeMusic(const AssetWriter& writer) {
  const Pcm pcm = renderMusicLoop();
  nlohmann::ordered_json e = entry("loop", writer.wav("music/loop.wav", pcm), pcm);
  e["loops"] = true;
  return nlohmann::ordered_json::array({e});
}

}  // namespace assetgen
