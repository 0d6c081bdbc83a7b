// Speaks every word of the word table into a clip, in parallel, through a cache: a clip whose
// voice, text and finishing are unchanged is copied from the cache, so a rebuild that changes
// nothing runs no synthesiser at all.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace voices {

struct ClipOptions {
  std::filesystem::path words;     // content/recipes/words.json
  std::filesystem::path outDir;    // clips go to <out>/assets/voice/<language>/<picture>.wav
  std::filesystem::path cacheDir;  // kept between builds
};

// Writes the clips and <out>/assets/voice/manifest.json; returns the manifest:
// {"clips": [{"picture", "language", "word", "file", "seconds", "loudestDb"}, ...]}.
// Throws naming the word whose clip could not be made.
nlohmann::ordered_json writeClips(const ClipOptions& options);

}  // namespace voices
