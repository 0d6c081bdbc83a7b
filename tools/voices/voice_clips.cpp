/*
 * Brings each picture's word in every table language into the cache as a trimmed, levelled WAV
 * with its figures, then rebuilds the pack's voice folder and manifest from that cache. writeClips
 * drives it: it lists the clips, groups those the cache lacks into synthesiser runs, speaks the
 * runs, finishes each clip, and copies. The steps share pointers into the one clip list writeClips
 * holds, and a clip's hash key names its files in both work folder and cache.
 */
#include "tools/voices/voice_clips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tools/assetgen/parallel.h"
#include "tools/voices/voice_table.h"

namespace voices {

namespace fs = std::filesystem;

namespace {

// Changes whenever the finishing below changes, so the cache is not used for clips made otherwise.
constexpr const char* kFinishing = "trim1%-16k-adpcm-v1";
constexpr std::size_t kFestivalBatch = 8;  // words a Festival process speaks, its start-up shared

struct Clip {
  std::string picture, language, word, spoken;
  const VoiceRow* voice = nullptr;
  std::string key;  // names the clip in the cache
  fs::path raw;     // what the synthesiser wrote
};

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Flushing first brings out errors that buffering would hide, such as a full disk.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

std::string hexHash(const std::string& text) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a, the same on every machine and run
  // Bytes are taken unsigned, so accented and non-Latin text hashes alike whether char is signed
  // or not.
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

std::string quoted(const fs::path& path) {
  const std::string s = path.string();
  if (s.find('\'') != std::string::npos) throw std::runtime_error("a path with a quote: " + s);
  return "'" + s + "'";
}

void run(const std::string& command, const Clip& clip) {
  // Tool output is discarded, so the exception carries the command. For a Festival batch, clip is
  // the first word, whichever one failed.
  if (std::system((command + " >/dev/null 2>&1").c_str()) != 0)
    throw std::runtime_error("cannot speak \"" + clip.word + "\" (" + clip.language + ", " + clip.picture +
                             "): " + command);
}

std::string schemeString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The clips of one synthesiser run: one espeak-ng word, or a few Festival words.
std::vector<std::vector<Clip*>> synthRuns(std::vector<Clip*>& missing) {
  std::vector<std::vector<Clip*>> runs;
  // Grouped by language because a script selects its voice once. The keys view the clips' own
  // strings, which outlive this map.
  std::map<std::string_view, std::vector<Clip*>> festival;
  for (Clip* c : missing) {
    if (c->voice->synth == Synth::Espeak) runs.push_back({c});
    else festival[c->language].push_back(c);
  }
  // Twenty words of one language become runs of 8, 8 and 4.
  for (auto& [language, clips] : festival)
    for (std::size_t i = 0; i < clips.size(); i += kFestivalBatch)
      runs.emplace_back(clips.begin() + static_cast<std::ptrdiff_t>(i),
                        clips.begin() + static_cast<std::ptrdiff_t>(std::min(clips.size(), i + kFestivalBatch)));
  return runs;
}

// Needs a non-empty batch with one voice. Files are named after the first clip's key, and since
// missing clips have distinct keys, parallel runs never write the same file.
void synthesise(const std::vector<Clip*>& batch, const fs::path& work) {
  const Clip& first = *batch.front();
  if (first.voice->synth == Synth::Espeak) {
    const fs::path text = work / (first.key + ".txt");
    writeText(text, first.spoken);
    run("espeak-ng -v " + std::string(first.voice->voice) + " -f " + quoted(text) + " -w " + quoted(first.raw), first);
    return;
  }
  std::string script = std::string(first.voice->voice) + "\n";
  for (const Clip* c : batch)
    script += "(utt.save.wave (SynthText " + schemeString(c->spoken) + ") " + schemeString(c->raw.string()) + ")\n";
  const fs::path file = work / (first.key + ".scm");
  writeText(file, script);
  run("festival -b " + quoted(file), first);
}

std::vector<std::int16_t> readRaw(const fs::path& path) {
  const std::string bytes = readText(path);
  // Samples are little-endian pairs: bytes 34 12 (hex) give 0x1234. An odd last byte is dropped.
  std::vector<std::int16_t> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                           (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
  return samples;
}

// The RMS of the loudest 50 ms, in dB of full scale.
double loudestDb(const std::vector<std::int16_t>& samples) {
  const std::size_t window = static_cast<std::size_t>(kSampleRate * kLoudestWindowSeconds);
  double sum = 0, best = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double s = samples[i] / 32768.0;
    sum += s * s;
    if (i >= window) sum -= std::pow(samples[i - window] / 32768.0, 2);
    // Partial windows at the start don't count, unless the whole clip is shorter than the window;
    // then the mean over its full length is used.
    if (i + 1 >= std::min(window, samples.size())) best = std::max(best, sum / std::min(window, i + 1));
  }
  // The floor makes silence -120 dB instead of the logarithm of zero.
  return 10 * std::log10(std::max(best, 1e-12));
}

double peak(const std::vector<std::int16_t>& samples) {
  // Starting at 1 keeps finish from taking the logarithm of zero for silence. Widening to int lets
  // -32768 become 32768, a peak of 1.0.
  int most = 1;
  for (std::int16_t s : samples) most = std::max(most, std::abs(int(s)));
  return most / 32768.0;
}

// Trims the silence, levels the loudest window, fits the length, and stores the clip small.
nlohmann::ordered_json finish(const Clip& clip, const fs::path& work, const fs::path& cached) {
  const fs::path trimmed = work / (clip.key + ".raw");
  const std::string rawFormat = " -t raw -r " + std::to_string(kSampleRate) + " -c 1 -b 16 -e signed-integer ";
  // The silence effect as used here trims only the beginning, so the clip is reversed, trimmed
  // again and turned back. Headerless output lets readRaw take the bytes as samples.
  run("sox " + quoted(clip.raw) + rawFormat + quoted(trimmed) + " silence 1 0.01 1% reverse silence 1 0.01 1% reverse",
      clip);
  std::vector<std::int16_t> samples = readRaw(trimmed);
  double seconds = static_cast<double>(samples.size()) / kSampleRate;
  if (seconds < 0.05)
    throw std::runtime_error("the voice said nothing for \"" + clip.word + "\" (" + clip.language + ")");
  std::string effects;
  // Too long: a little faster; too short: a little silence after, so that every clip is heard out.
  if (seconds > kMaxSeconds - 0.05) {
    // If kMaxSeconds were 3, a 3.5 s clip would be played 3.5 / 2.9 = 1.21 times as fast and last
    // 2.9 s.
    effects += " tempo -s " + std::to_string(seconds / (kMaxSeconds - 0.1));
    seconds = kMaxSeconds - 0.1;
  }
  if (seconds < kMinSeconds + 0.02) {
    effects += " pad 0 " + std::to_string(kMinSeconds + 0.03 - seconds);
    seconds = kMinSeconds + 0.03;
  }
  // The gain that brings the loudest window to the target, held where the peak would clip.
  const double gainDb = std::min(kTargetLoudnessDb - loudestDb(samples), -20 * std::log10(peak(samples)) - 0.3);
  // The raw file has no header, so its format is spelled out; so is the output type, as that name
  // ends in .part. Effects run in order: gain, then tempo or pad. A peak of 0.5 limits the gain to
  // 6.0 - 0.3 = 5.7 dB.
  run("sox" + rawFormat + quoted(trimmed) + " -t wav -e ima-adpcm " + quoted(cached) + " gain " +
          std::to_string(gainDb) + effects,
      clip);
  // Both figures are worked out from the trimmed samples and the effects, not measured on the
  // stored clip.
  return {{"seconds", std::round(seconds * 1000) / 1000},
          {"loudestDb", std::round((loudestDb(samples) + gainDb) * 10) / 10}};
}

std::vector<Clip> readWords(const fs::path& file) {
  const auto doc = nlohmann::json::parse(readText(file));
  std::vector<Clip> clips;
  for (const auto& row : doc.at("words")) {
    const std::string picture = row.at("picture");
    for (const VoiceRow& voice : voiceTable()) {
      const std::string language(voice.language);
      if (!row.contains(language))
        throw std::runtime_error(file.string() + ": \"" + picture + "\" has no word in " + language);
      Clip c{picture, language, row.at(language), row.at(language), &voice, {}, {}};
      if (row.contains("say") && row["say"].contains(language)) c.spoken = row["say"][language];
      // A change of finishing, voice or spoken text gives a new key, and so a new clip; the
      // picture and the written word don't count.
      c.key = hexHash(std::string(kFinishing) + "|" + std::string(voice.voice) + "|" + c.spoken);
      clips.push_back(std::move(c));
    }
  }
  return clips;
}

}  // namespace

nlohmann::ordered_json writeClips(const ClipOptions& options) {
  std::vector<Clip> clips = readWords(options.words);
  const fs::path work = options.cacheDir / "work";
  fs::create_directories(work);
  // clips must not grow from here on: missing and runs hold pointers into it.
  std::vector<Clip*> missing;
  std::set<std::string> keys;  // two pictures may share a word, and so a clip
  for (Clip& c : clips) {
    c.raw = work / (c.key + ".wav");
    if (fs::exists(options.cacheDir / (c.key + ".wav")) && fs::exists(options.cacheDir / (c.key + ".json"))) continue;
    if (keys.insert(c.key).second) missing.push_back(&c);
  }
  std::vector<std::vector<Clip*>> runs = synthRuns(missing);
  assetgen::parallelFor(runs.size(), [&](std::size_t i) { synthesise(runs[i], work); });
  // A separate pass, because one Festival run writes the raw files of several clips.
  assetgen::parallelFor(missing.size(), [&](std::size_t i) {
    const Clip& c = *missing[i];
    const nlohmann::ordered_json figures = finish(c, work, options.cacheDir / (c.key + ".wav.part"));
    writeText(options.cacheDir / (c.key + ".json"), figures.dump());
    // The rename comes last: a run stopped earlier leaves no .wav under its final name, so the
    // next build makes the clip again.
    fs::rename(options.cacheDir / (c.key + ".wav.part"), options.cacheDir / (c.key + ".wav"));
  });
  fs::remove_all(work);

  const fs::path root = options.outDir / "assets" / "voice";
  // Clips of removed pictures go, and copy_file below, which throws on an existing target, finds
  // none from the last build.
  fs::remove_all(root);
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Clip& c : clips) {
    const std::string file = "voice/" + c.language + "/" + c.picture + ".wav";
    fs::create_directories((options.outDir / "assets" / file).parent_path());
    fs::copy_file(options.cacheDir / (c.key + ".wav"), options.outDir / "assets" / file);
    const auto figures = nlohmann::json::parse(readText(options.cacheDir / (c.key + ".json")));
    list.push_back({{"picture", c.picture},
                    {"language", c.language},
                    {"word", c.word},
                    {"file", file},
                    {"seconds", figures.at("seconds")},
                    {"loudestDb", figures.at("loudestDb")}});
  }
  nlohmann::ordered_json manifest{{"clips", list}};
  writeText(root / "manifest.json", manifest.dump(1) + "\n");
  return manifest;
}

}  // namespace voices
