// The pictures' names in the built pack: every picture a level uses has a name in all ten
// languages, written in its language's script; every clip that says one is there, decodes, and is
// as long and as loud as the voices are made; and a level of each activity in each edition shows
// its name and says it (one "say" at the win, one per sticker placed), but not with the voice off.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "profile/player_settings.h"
#include "session/game_types.h"
#include "tests/content/pack_view.h"
#include "tools/playtest/pointer_driver.h"
#include "tools/playtest/solver.h"

namespace playtree::content::test {
namespace {

constexpr const char* kLanguages[] = {"en", "de", "ar", "zh", "fr", "es", "it", "ja", "pt", "ru"};

Json readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

Json wordTable() { return readJson(std::filesystem::path(PLAYTREE_CONTENT_SOURCES) / "recipes" / "words.json"); }

// The code points of UTF-8 text.
std::u32string codePoints(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

bool latin(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F); }
bool arabic(char32_t c) { return c >= 0x600 && c <= 0x6FF; }
bool cyrillic(char32_t c) { return c >= 0x400 && c <= 0x4FF; }
bool han(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }
bool kana(char32_t c) { return c >= 0x3040 && c <= 0x30FF; }
bool harakah(char32_t c) { return c >= 0x64B && c <= 0x652; }

// Whether every letter of the word is in the language's script (spaces, hyphens and apostrophes
// between them; Chinese writes T恤 with a Latin T).
bool inScript(const std::string& language, const std::string& word) {
  const std::u32string cps = codePoints(word);
  bool letters = false;
  for (char32_t c : cps) {
    if (c == ' ' || c == '-' || c == '\'' || c == '.') continue;
    letters = true;
    bool ok = language == "ar"   ? arabic(c) && !harakah(c)
              : language == "ru" ? cyrillic(c)
              : language == "zh" ? han(c) || c == 'T'
              : language == "ja" ? kana(c)
                                 : latin(c);
    if (!ok) return false;
  }
  return letters;
}

TEST(PackWords, EveryPictureALevelUsesIsNamedInEveryLanguageInItsScript) {
  std::set<std::string> named;
  const Json table = wordTable();
  for (const Json& row : table["words"]) {
    const std::string picture = row["picture"];
    EXPECT_TRUE(named.insert(picture).second) << picture << " twice";
    for (const char* language : kLanguages) {
      ASSERT_TRUE(row.contains(language)) << picture << " has no " << language;
      EXPECT_TRUE(inScript(language, row[language])) << picture << " in " << language << ": " << row[language];
    }
    // The voices read Chinese from pinyin with tone numbers and Arabic with its vowels marked.
    const std::string pinyin = row["say"]["zh"];
    EXPECT_NE(pinyin.find_first_of("12345"), std::string::npos) << picture << ": " << pinyin;
    bool vowelled = false;
    for (char32_t c : codePoints(row["say"]["ar"])) vowelled |= harakah(c);
    EXPECT_TRUE(vowelled) << picture << ": " << row["say"]["ar"];
  }
  const Json recipes = readJson(std::filesystem::path(PLAYTREE_CONTENT_SOURCES) / "recipes" / "stickers.json");
  std::set<std::string> used{"duck"};
  for (const Json& level : recipes["levels"])
    for (const Json& s : level["stickers"]) used.insert(s);
  for (const char* file : {"level.json", "puzzle.json", "draw.json"}) {
    const Json levels = readJson(std::filesystem::path(PLAYTREE_CONTENT_SOURCES) / "recipes" / file);
    for (const Json& level : levels["levels"]) used.insert(level["picture"].get<std::string>());
  }
  for (const std::string& picture : used) EXPECT_TRUE(named.count(picture)) << picture << " has no name";
}

// The RMS of the loudest 50 ms of 16-bit mono samples, in dB of full scale.
double loudestDb(const std::int16_t* s, std::size_t n, int rate) {
  const std::size_t window = static_cast<std::size_t>(rate / 20);
  double best = 0;
  for (std::size_t start = 0; start + window <= n; start += window / 4) {
    double sum = 0;
    for (std::size_t i = start; i < start + window; ++i) sum += std::pow(s[i] / 32768.0, 2);
    best = std::max(best, sum / window);
  }
  return 10 * std::log10(best);
}

TEST(PackWords, EveryClipDecodesAndIsAsLongAndLoudAsTheOthers) {
  const Json manifest = readJson(packDir() / "assets" / "voice" / "manifest.json");
  ASSERT_EQ(manifest["clips"].size(), wordTable()["words"].size() * 10);
  double quietest = 0, loudest = -100;
  for (const Json& clip : manifest["clips"]) {
    const std::string file = (packDir() / "assets" / clip["file"].get<std::string>()).string();
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    ASSERT_NE(SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes), nullptr) << file << ": " << SDL_GetError();
    EXPECT_EQ(spec.channels, 1) << file;
    ASSERT_EQ(spec.format, AUDIO_S16LSB) << file;
    const double seconds = bytes / 2.0 / spec.freq;
    EXPECT_GE(seconds, 0.25) << file;
    EXPECT_LE(seconds, 2.5) << file;
    const double db = loudestDb(reinterpret_cast<const std::int16_t*>(buffer), bytes / 2, spec.freq);
    quietest = std::min(quietest, db);
    loudest = std::max(loudest, db);
    SDL_FreeWAV(buffer);
  }
  EXPECT_LE(loudest - quietest, 3.0) << "the loudest 50 ms lie from " << quietest << " to " << loudest << " dB";
}

struct Said {
  std::string object, word, language, clip;
};

struct Played {
  std::vector<Said> said;
  int wins = 0;
};

// Solves the level and keeps every "say"; `voice` as the grown-ups' switch has it.
Played play(const std::string& scene, bool voice) {
  tools::PointerDriver driver(app::gameTypes(), packDir());
  Played played;
  driver.engine().trace().addSink([&](const TraceLine& line) {
    if (line.event == "win") ++played.wins;
    if (line.event != "say") return;
    std::map<std::string, std::string> f;
    for (const TraceField& field : line.fields)
      if (auto* text = std::get_if<std::string_view>(&field.value)) f[std::string(field.name)] = std::string(*text);
    played.said.push_back({f["object"], f["word"], f["language"], f["clip"]});
  });
  profile::PlayerSettings settings(driver.engine(), std::nullopt);
  if (!voice) settings.setOn(profile::SoundKind::VOICE, false);
  driver.engine().provide<SoundLevels>(settings);
  const tools::LevelResult result = tools::solveLevel(driver, scene);
  EXPECT_TRUE(result.solved) << scene << ": " << result.problem;
  driver.frames(200);  // every name waiting is said
  return played;
}

// A level of each activity in each edition: level 2 of every category, and the duck (Menu3's sixth).
std::vector<const navigation::CatalogueScene*> sampleLevels() {
  std::vector<const navigation::CatalogueScene*> out;
  for (const auto& s : navigation::catalogue())
    if (s.layer == navigation::Layer::Level && (s.level == 2 || (s.category == 3 && s.level == 6))) out.push_back(&s);
  return out;
}

TEST(PackWords, ALevelOfEachActivityInEachEditionShowsAndSaysItsName) {
  int checked = 0;
  for (const auto* level : sampleLevels()) {
    const std::string path(level->path);
    const std::string language = kLanguages[static_cast<int>(level->edition)];
    const SceneView view(path);
    const Played played = play(path, true);
    ASSERT_FALSE(played.said.empty()) << path;
    for (const Said& s : played.said) {
      EXPECT_EQ(s.language, language) << path;
      EXPECT_EQ(s.clip.rfind("voice/" + language + "/", 0), 0u) << path << ": " << s.clip;
      EXPECT_FALSE(s.word.empty()) << path;
    }
    const auto stickers = view.withComponent("PlacedName");
    if (!stickers.empty()) {
      EXPECT_EQ(played.said.size(), stickers.size()) << path << ": one name a sticker placed";
    } else {
      ASSERT_EQ(played.said.size(), 1u) << path << ": the name once, at the win";
      const Json* label = view.byId("pictureName");
      ASSERT_NE(label, nullptr) << path;
      EXPECT_EQ((*component(*label, "Text"))["text"], played.said[0].word) << path;
      EXPECT_EQ(played.said[0].object, "PictureName") << path;
    }
    ++checked;
  }
  EXPECT_EQ(checked, 50);  // two of each category in each edition: the puzzles, stickers and page, the duck too
}

TEST(PackWords, WithTheVoiceOffNothingIsSaid) {
  for (const char* scene : {"Scenes/Levels/Level02", "Stickers 2d/Scenes/Stickers02", "Ar/Menu4/Level/ArDraw2"}) {
    const Played played = play(scene, false);
    EXPECT_TRUE(played.said.empty()) << scene;
    EXPECT_EQ(played.wins, 1) << scene;
  }
}

}  // namespace
}  // namespace playtree::content::test
