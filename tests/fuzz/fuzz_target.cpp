// One libFuzzer target; PLAYTREE_FUZZ_ENTRY names the entry of fuzz_entries.h it feeds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  playtree::fuzz::PLAYTREE_FUZZ_ENTRY(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
