// The child's language: chosen on "Languages", kept in the profile for the next Play, and the
// language of the grown-ups' corner and the hold hints; without a profile the English Play.
#include <gtest/gtest.h>

#include <fstream>

#include "profile/game_texts.h"
#include "tests/profile/profile_run.h"
#include "tests/support/engine_harness.h"

namespace playtree::profile_test {
namespace {

// Content for runPick alone; the Bundled tests play the real pack through runBundled.
const std::string kFixture = std::string(PLAYTREE_FIXTURES) + "/profile_language";

// Lists scene loads in trace order, the start scene first. Tests compare the whole list, so a load
// too many or one missing fails as surely as a wrong path.
std::vector<std::string> loadedPaths(const std::vector<nlohmann::json>& trace) {
  std::vector<std::string> out;
  for (const auto& line : trace)
    if (line.value("event", "") == "load") out.push_back(line.value("path", ""));
  return out;
}

// A null profile leaves the --profile option out altogether, which is how a run without a profile
// is made. Two runs given the same TempProfile stand for a game closed and started again.
testing::RunResult runBundled(const TempProfile* profile,
                              const std::string& scene,
                              const std::string& script,
                              int frames) {
  std::vector<std::string> args{"--content", PLAYTREE_PACK_DIR, "--scene", scene, "--frames", std::to_string(frames)};
  if (profile) args.insert(args.end(), {"--profile", profile->folder().string()});
  return testing::runHeadless(args, script);
}

// Runs are fixed at 4 frames, so each script step has to come before that: the latest one used
// here is a tap on frame 3. The extra options go in last.
testing::RunResult runPick(const TempProfile* profile, const std::string& script, std::vector<std::string> extra = {}) {
  std::vector<std::string> args{"--content", kFixture, "--scene", "Pick", "--frames", "4"};
  if (profile) args.insert(args.end(), {"--profile", profile->folder().string()});
  args.insert(args.end(), extra.begin(), extra.end());
  return testing::runHeadless(args, script);
}

// Both lookups are dereferenced unchecked, so the key and the code must be known ones; gameText
// gives nothing for a key it lacks. The number is what a counting text shows, 0 unless the caller
// gives one.
std::string text(const std::string& key, const std::string& code, long number = 0) {
  return *profile::gameText(key, *profile::gameLanguageNamed(code), number);
}

// The code points of a UTF-8 text.
std::vector<char32_t> codePoints(const std::string& text) {
  // Expects well-formed UTF-8: the lead byte alone decides how many bytes are taken, and the bytes
  // after it are not checked.
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Shifting 0x7F by the length leaves just the payload bits of the lead byte: 0x1F for two
    // bytes, 0x0F for three, 0x07 for four. For the Russian letter stored as D0 97, the lead gives
    // 0x10, and the loop makes (0x10 << 6) | 0x17 = 0x417, inside the Cyrillic range tested below.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(c);
    i += length;
  }
  return out;
}

// Whether the text is written in the script its language writes in.
bool inScriptOf(const std::string& code, const std::string& text) {
  int letters = 0, ofScript = 0;
  for (char32_t c : codePoints(text)) {
    // Every code point above ASCII counts as a letter, so Arabic-Indic digits are held to the
    // script as well. ASCII digits, spaces and punctuation count neither for nor against.
    const bool letter = c > 0x7F || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // Without this skip, full-width punctuation would count as letters outside the Chinese and
    // Japanese ranges and fail sound texts.
    if (!letter || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF)) continue;  // CJK punctuation
    ++letters;
    // Each comparison adds 0 or 1. A code without a branch of its own is taken as Latin, whose
    // limit of 0x0250 lets accented letters through, such as the ü of "Für" at 0xFC.
    if (code == "ar") ofScript += c >= 0x0600 && c <= 0x06FF;
    else if (code == "ru") ofScript += c >= 0x0400 && c <= 0x04FF;
    else if (code == "zh") ofScript += c >= 0x4E00 && c <= 0x9FFF;
    else if (code == "ja") ofScript += (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF);
    else ofScript += c < 0x0250;  // Latin
  }
  // One letter of another script is enough to fail. A text without letters fails too, so an empty
  // text cannot pass for a translated one.
  return letters > 0 && ofScript == letters;
}

// One row follows an edition from end to end: the object tapped, the code that settings.json must
// then hold, and the scene that both the tap and a later Play must load.
struct EditionCase {
  const char* button;  // its object on "Languages"
  const char* code;
  const char* mainMenu;
};

// The scene paths are written out rather than asked of the game, so a change to where an edition
// starts has to be made here too.
constexpr EditionCase kEditions[] = {
    {"English", "en", "Scenes/Main/SelectLevel"},
    {"German", "de", "Scenes/Main/De/DeSelectLevel"},
    {"Arabic", "ar", "Ar/ArGlavno/ArSelectLevel"},
    {"Chinese", "zh", "Ch/ChGlavno/ChSelectLevel"},
    {"French", "fr", "Frenski/FrGlavno/FrSelectLevel"},
    {"Spanish", "es", "Ispanski/IsGlavno/IsSelectLevel"},
    {"Italian", "it", "It/ItGlavno/ItSelectLevel"},
    {"Japanese", "ja", "Qponski/QpGlavno/QpSelectLevel"},
    {"Portuguese", "pt", "Pr/PrGlavno/PrSelectLevel"},
    {"Russian", "ru", "Ruski/RuGlavno/RuSelectLevel"},
};

// The corner's texts and the hold hints of the bundled main menu, by object and game text.
constexpr std::pair<const char*, const char*> kCornerTexts[] = {
    {"GrownUpsTitle", "cornerTitle"},
    {"MusicLabel", "music"},
    {"SoundsLabel", "sounds"},
    {"StartAgainLabel", "startAgain"},
    {"StartAgainCleared", "startAgainCleared"},
    {"GrownUpsHintLabel", "hold"},
    {"ButtonQuitHintLabel", "hold"},
    {"StartAgainHintLabel", "hold"},
};

// Each edition gets a new profile and three runs on it: one chooses, one presses Play, one only
// shows the menu. The later runs can know the choice only from what the first one saved.
TEST(BundledLanguage, EachEditionChosenIsKeptAndOpenedByPlayAfterARestart) {
  for (const EditionCase& edition : kEditions) {
    SCOPED_TRACE(edition.code);
    TempProfile profile;
    auto chosen = runBundled(&profile, "Languages", std::string("1 tap ") + edition.button + "\n", 4);
    ASSERT_EQ(chosen.status, 0);
    // The tap both remembers the edition and opens its menu in the same run.
    EXPECT_EQ(loadedPaths(chosen.trace), (std::vector<std::string>{"Languages", edition.mainMenu}));
    EXPECT_EQ(profile.readJson("settings.json").value("edition", ""), edition.code);

    auto played = runBundled(&profile, "MainMenu", "1 tap ButtonPlay\n", 4);
    EXPECT_EQ(loadedPaths(played.trace), (std::vector<std::string>{"MainMenu", edition.mainMenu}));
    EXPECT_TRUE(warnings(played.trace).empty());

    // Nothing is tapped here, so the corner stays shut; its texts are read from the dump all the
    // same.
    auto menu = runBundled(&profile, "MainMenu", "", 2);
    for (auto [object, key] : kCornerTexts) {
      const nlohmann::json shown = dumpedComponent(menu.dump, object, "Text");
      EXPECT_EQ(shown.value("text", ""), text(key, edition.code)) << object;
      EXPECT_TRUE(inScriptOf(edition.code, shown.value("text", ""))) << object << ": " << shown;
      // Only Japanese texts carry a language of their own. For the other editions the field may be
      // missing or empty, as value() gives "" for both.
      EXPECT_EQ(shown.value("language", ""), std::string(edition.code) == "ja" ? "ja" : "") << object;
    }
    // The lock's hint opens towards the screen, on its left.
    EXPECT_LT(dumped(menu.dump, "GrownUpsHint")["position"][0].get<double>(), 0);
    // Arabic lays the corner out from the right: labels on the left, switches on the right.
    const double musicLabelX = dumped(menu.dump, "MusicLabel")["position"][0].get<double>();
    // The comparison binds both ways: Arabic must give a negative x, and the other nine editions
    // zero or more.
    EXPECT_EQ(musicLabelX < 0, std::string(edition.code) == "ar") << musicLabelX;
  }
}

// The choice still steers the run it is made in, so the Arabic menu opens. The second run has
// nowhere to read it from and goes to the English one.
TEST(BundledLanguage, WithoutAProfileNothingIsKeptAndPlayIsEnglish) {
  auto chosen = runBundled(nullptr, "Languages", "1 tap Arabic\n", 4);
  EXPECT_EQ(loadedPaths(chosen.trace), (std::vector<std::string>{"Languages", "Ar/ArGlavno/ArSelectLevel"}));
  auto played = runBundled(nullptr, "MainMenu", "1 tap ButtonPlay\n", 4);
  EXPECT_EQ(loadedPaths(played.trace), (std::vector<std::string>{"MainMenu", "Scenes/Main/SelectLevel"}));
  auto menu = runBundled(nullptr, "MainMenu", "", 2);
  EXPECT_EQ(dumpedComponent(menu.dump, "GrownUpsTitle", "Text")["text"], "Grown-ups");
  EXPECT_EQ(dumpedComponent(menu.dump, "StartAgainLabel", "Text")["text"], "Start again");
}

// Fixture: a choice kept in one run of a profile, and none kept without one.
TEST(EditionChoice, IsRememberedOnlyInAProfile) {
  // Remembering and playing happen in one run here, and Play still opens the English menu: without
  // a profile the choice is not even held until the end of the run.
  auto bare = runPick(nullptr, "1 tap RememberRussian\n3 tap Play\n");
  EXPECT_EQ(loadedPaths(bare.trace), (std::vector<std::string>{"Pick", "Scenes/Main/SelectLevel"}));

  TempProfile profile;
  auto kept = runPick(&profile, "1 tap RememberRussian\n3 tap Play\n");
  EXPECT_EQ(loadedPaths(kept.trace), (std::vector<std::string>{"Pick", "Ruski/RuGlavno/RuSelectLevel"}));
  // This run never taps RememberRussian, so the Russian path can come only from the profile the
  // run before it wrote.
  auto next = runPick(&profile, "1 tap Play\n");
  EXPECT_EQ(loadedPaths(next.trace), (std::vector<std::string>{"Pick", "Ruski/RuGlavno/RuSelectLevel"}));
  EXPECT_EQ(dumpedComponent(runPick(&profile, "").dump, "Title", "Text")["text"], "Для взрослых");
}

TEST(EditionChoice, ADamagedOrUnknownEditionIsOneWarningAndTheRestOfTheSettingsStay) {
  // An unknown code, a known one in capitals, an empty one, and three values that are not text.
  // The list holding "ar" shows that a valid code inside the wrong type is not picked out.
  for (const char* edition : {R"("xx")", R"("AR")", R"("")", "7", "null", "[\"ar\"]"}) {
    SCOPED_TRACE(edition);
    TempProfile profile;
    // The edition is put in as raw JSON, which is why the text cases bring their own quotes.
    // "music": false is there to be found again after the save below.
    profile.write("settings.json", std::string(R"({"version": 1, "music": false, "edition": )") + edition + "}");
    auto run = runPick(&profile, "1 tap Play\n");
    EXPECT_EQ(loadedPaths(run.trace), (std::vector<std::string>{"Pick", "Scenes/Main/SelectLevel"}));
    const auto said = warnings(run.trace);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].value("text", "").find("\"edition\""), std::string::npos) << said[0];
    // Unlike a wrong "music" or volume, which has the whole file set aside, a bad edition costs
    // only itself: the file stays where it is.
    EXPECT_FALSE(profile.read("settings.json.bad"));
    EXPECT_EQ(dumpedComponent(runPick(&profile, "").dump, "Title", "Text")["text"], "Grown-ups");

    // Saving a new choice replaces the bad edition and must carry the music setting over, not
    // write the defaults back.
    runPick(&profile, "1 tap RememberRussian\n");
    const auto kept = profile.readJson("settings.json");
    EXPECT_EQ(kept["music"], false);
    EXPECT_EQ(kept["edition"], "ru");
  }
}

TEST(EditionChoice, ACodeNotOfTheTenIsAWarningAndRemembersNothing) {
  TempProfile profile;
  // The bad code is in the scene this time, not in the settings: the warning comes from the
  // content, and the profile starts out empty.
  const std::string scene = R"({"objects": [
    {"id": "cam", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "size": 5}]},
    {"id": "pick", "name": "Klingon", "components": [
      {"type": "Collider2D", "shape": "box", "size": [2, 2]},
      {"type": "EditionChoice", "edition": "tlh"},
      {"type": "Control", "onClick": [{"component": "EditionChoice", "operation": "remember"}]}]}]})";
  testing::TempContent content({{"scenes/Odd.json", scene}});
  auto run = testing::runHeadless(
      {"--content", content.root().string(), "--scene", "Odd", "--profile", profile.folder().string(), "--frames", "4"},
      "1 tap Klingon\n");
  const auto said = warnings(run.trace);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].value("text", "").find("\"tlh\" is no language code"), std::string::npos) << said[0];
  // A refused code must not lead to a save at all, not even one of unchanged settings.
  EXPECT_FALSE(profile.read("settings.json"));
}

// Without a remembered edition the game's texts follow the system's preferred languages.
TEST(GameText, FollowsTheRememberedEditionThenTheSystemsLanguagesThenEnglish) {
  struct Case {
    const char* languages;
    const char* remembered;  // settings.json's edition, or none
    const char* title;
  };
  // The list is tried in order and only the language part counts: "pt-BR" gives Portuguese, and
  // "xx-YY,de_DE.UTF-8" passes over the unknown first entry and reads German despite the
  // underscore and the encoding. With nothing known, English is left. In the last two rows the
  // remembered edition wins over a system language that is also known.
  const Case cases[] = {
      {"pt-BR,en", nullptr, "Para os pais"},
      {"xx-YY,de_DE.UTF-8", nullptr, "Für Eltern"},
      {"zh-Hans-CN", nullptr, "家长专区"},
      {"xx,yy", nullptr, "Grown-ups"},
      {"de", "ru", "Для взрослых"},
      {"ar", "en", "Grown-ups"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.languages);
    TempProfile profile;
    if (c.remembered)
      profile.write("settings.json", std::string(R"({"version": 1, "edition": ")") + c.remembered + "\"}");
    auto run = runPick(&profile, "", {"--languages", c.languages});
    EXPECT_EQ(dumpedComponent(run.dump, "Title", "Text")["text"], c.title);
    EXPECT_TRUE(warnings(run.trace).empty());
  }
}

// On an upright screen too: the places PortraitLayout gives are mirrored as well.
TEST(RightToLeftMirror, MirrorsEveryPlaceUnderItsRootInArabicOnly) {
  struct Shape {
    const char* size;
    double label[2], mark[2];  // x and y, as an English screen of that shape shows them
  };
  // Four runs: each shape in Arabic and in English, the English one proving that the expected
  // places are right before mirroring.
  for (Shape shape : {Shape{"1280x720", {3, 0}, {0.5, 0}}, Shape{"720x1280", {2, -1}, {0.25, 0.5}}})
    for (const char* languages : {"ar", "en"}) {
      SCOPED_TRACE(std::string(languages) + " at " + shape.size);
      auto run = runPick(nullptr, "", {"--languages", languages, "--size", shape.size});
      const double side = std::string(languages) == "ar" ? -1 : 1;
      // Panel itself keeps its x of 1 in both languages; what changes sign is the x of Label and
      // Mark.
      EXPECT_EQ(dumped(run.dump, "Panel")["position"][0], 1);
      for (auto [name, place] : {std::pair{"Label", shape.label}, std::pair{"Mark", shape.mark}}) {
        // Only x is mirrored. At 720x1280 in Arabic, Label goes from (2, -1) to (-2, -1) and Mark
        // from (0.25, 0.5) to (-0.25, 0.5).
        EXPECT_EQ(dumped(run.dump, name)["position"][0], side * place[0]) << name;
        EXPECT_EQ(dumped(run.dump, name)["position"][1], place[1]) << name;
      }
    }
}

// The start-again question counts the finished levels in the language's digits.
TEST(BundledLanguage, TheStartAgainQuestionCountsInArabicIndicDigits) {
  TempProfile profile;
  profile.write("settings.json", R"({"version": 1, "edition": "ar"})");
  // The third win is not a level of the Arabic edition, yet it is counted: the question is about
  // all the profile has won, so it must show 3.
  profile.write("progress.json",
                R"({"version": 1, "won": ["Ar/Menu1/Level/ArLevel01", "Ar/Menu1/Level/ArLevel02", "Scenes/Draw1"]})");
  // The lock held, then "start again" held: on the panel's right in Arabic.
  const std::string script =
      "1 mouse down 1216 655\n140 mouse up 1216 655\n"
      "148 mouse down 957 162\n280 mouse up 957 162\n";
  // The run ends 5 frames after the second hold is let go, with the question still open and
  // unanswered. That hold is at x 957, the mirror image of the English button on a screen 1280
  // wide: 1280 - 323 = 957.
  auto run = runBundled(&profile, "MainMenu", script, 285);
  ASSERT_TRUE(dumpedActive(run.dump, "StartAgainConfirmation"));
  EXPECT_EQ(dumpedComponent(run.dump, "StartAgainQuestion", "Text")["text"], "المراحل المنجزة: ٣. هل ننساها كلها؟");
}

TEST(GameTexts, EveryTextIsInItsLanguagesScriptAndDigits) {
  for (const profile::GameLanguage& language : profile::gameLanguages()) {
    SCOPED_TRACE(std::string(language.code));
    // Covers all the keys, also those that kCornerTexts does not check on screen. Texts with a
    // count are made with 0.
    for (std::string_view key : profile::gameTextKeys())
      EXPECT_TRUE(inScriptOf(std::string(language.code), text(std::string(key), std::string(language.code)))) << key;
  }
  // Pins the number of texts, so a new key has to be added here as well.
  EXPECT_EQ(profile::gameTextKeys().size(), 9u);
  // Digits are replaced one for one, without a thousands separator. Russian keeps the ASCII
  // digits.
  EXPECT_EQ(profile::numberIn(*profile::gameLanguageNamed("ar"), 2027), "٢٠٢٧");
  EXPECT_EQ(profile::numberIn(*profile::gameLanguageNamed("ru"), 40), "40");
  EXPECT_FALSE(profile::gameText("noSuchText", profile::englishLanguage()));
}

// The page reads the same table from the pack, "{n}" unwritten.
TEST(GameTexts, ThePackCarriesTheTableForThePage) {
  std::ifstream file(std::string(PLAYTREE_PACK_DIR) + "/game_texts.json");
  const auto languages = nlohmann::json::parse(file, nullptr, false)["languages"];
  // The loop below sees only the languages the pack has; this count is what catches one left out.
  ASSERT_EQ(languages.size(), profile::gameLanguages().size());
  for (const auto& language : languages) {
    const profile::GameLanguage* known = profile::gameLanguageNamed(language["code"].get<std::string>());
    // Has to stop the test, since known is dereferenced right after.
    ASSERT_TRUE(known) << language["code"];
    EXPECT_EQ(language["rightToLeft"], known->rightToLeft);
    // Compares the templates, because gameText would already have put a number into the text.
    for (std::string_view key : profile::gameTextKeys())
      EXPECT_EQ(language["texts"][std::string(key)], std::string(*profile::gameTextTemplate(key, *known)));
  }
}

}  // namespace
}  // namespace playtree::profile_test
