// Replays every input a fuzzer once broke on (tests/fuzz/regressions/<target>/), and the seed
// inputs, through the same entries the fuzz targets use: each must run to its end.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/fuzz/fuzz_entries.h"

namespace {

namespace fs = std::filesystem;

struct Target {
  const char* name;
  void (*entry)(std::string_view);
};

constexpr Target kTargets[] = {
    {"scene", playtree::fuzz::runScene},
    {"input_script", playtree::fuzz::runInputScript},
    {"pack", playtree::fuzz::runPackValidation},
};

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Replay : public ::testing::TestWithParam<Target> {};

TEST_P(Replay, EveryKeptInputRunsToItsEnd) {
  int replayed = 0;
  for (const char* kind : {"regressions", "seeds"}) {
    fs::path dir = fs::path(PLAYTREE_FUZZ_DIR) / kind / GetParam().name;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      SCOPED_TRACE(entry.path().string());
      GetParam().entry(readAll(entry.path()));
      ++replayed;
    }
  }
  EXPECT_GT(replayed, 0) << "no kept inputs for " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Targets, Replay, ::testing::ValuesIn(kTargets), [](const auto& info) {
  return std::string(info.param.name);
});

}  // namespace
