#pragma once
// Plays an input script (the headless runner's format) into a Harness for `frames` frames; the
// script's frame 1 is the next frame, so a test can play several scripts one after another.
#include <string>

#include <gtest/gtest.h>

#include "engine/input/input_script.h"
#include "tests/support/harness.h"

namespace playtree::testing {

inline void play(Harness& h, const std::string& text, long frames) {
  InputScript::ParseError error{};
  auto script = InputScript::parse(text, error);
  ASSERT_TRUE(script) << "line " << error.line << ": " << error.message;
  for (long frame = 1; frame <= frames; ++frame) h.frame(script->eventsFor(frame, h.engine()));
}

}  // namespace playtree::testing
