/*
 * Says names in turn, timed by the length each word states and not by asking the player whether it
 * has ended. A word asked for while idle starts at once; others wait in a queue that onFrame
 * empties as busyUntil_ passes. Both ways lead to start, which sets the time for the next.
 */
#include "activities/voice.h"

#include <algorithm>

#include "engine/audio/sound_levels.h"
#include "engine/core/trace_line.h"
#include "engine/runtime/world.h"

namespace playtree::activities {

namespace {

struct VoiceObject {  // the engine's voice, by type in its shared state
  ObjectRef ref;
};

constexpr std::size_t kMostWaiting = 3;  // names asked faster than they can be said: the oldest go

bool voiceOn(const World& world, const Object& voice) {
  const SoundLevels* levels = world.service<SoundLevels>();
  return !levels || levels->levelFor(voice).on;
}

}  // namespace

Voice& Voice::of(World& world) {
  // If the stored reference no longer leads to an object, a new voice is made below.
  if (Object* o = world.shared<VoiceObject>().ref.get()) return *o->get<Voice>();
  ObjectRef object = world.createObject("Voice");
  world.keepAcrossLoads(object);
  world.addComponent<AudioPlayer>(object, "AudioPlayer");
  auto* voice = world.addComponent<Voice>(object, "Voice");
  world.shared<VoiceObject>().ref = object;
  return *voice;
}

void Voice::say(const SpokenWord& word) {
  if (!voiceOn(world(), object())) return;
  const bool saying = world().time().elapsed() < busyUntil_;
  if ((saying && current_ == word) || std::find(waiting_.begin(), waiting_.end(), word) != waiting_.end()) return;
  // When the time is up but names still wait, a new one joins the queue, which keeps the order.
  if (!saying && waiting_.empty()) return start(word);
  // With A, B and C waiting, D drops A and leaves B, C, D; the name being said plays on.
  if (waiting_.size() == kMostWaiting) waiting_.pop_front();
  waiting_.push_back(word);
}

void Voice::onFrame() {
  if (waiting_.empty() || world().time().elapsed() < busyUntil_) return;
  // Copied, since pop_front destroys the element that start would otherwise refer to.
  const SpokenWord next = waiting_.front();
  waiting_.pop_front();
  start(next);
}

void Voice::start(const SpokenWord& word) {
  // The voice may have been switched off while names waited, so they are dropped.
  if (!voiceOn(world(), object())) return waiting_.clear();
  World& w = world();
  current_ = word;
  busyUntil_ = w.time().elapsed() + word.seconds;
  if (w.tracing())
    w.trace("say",
            {{"object", word.object},
             {"word", word.word},
             {"language", word.language},
             {"clip", std::string_view(word.clip.path)}});
  AudioPlayer* player = object().get<AudioPlayer>();
  player->clip = word.clip;
  player->play();
}

TypeInfo Voice::describe() { return TypeBuilder<Voice>("Voice").build(); }

}  // namespace playtree::activities
