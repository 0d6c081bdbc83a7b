/*
 * Writes the game's own texts into Text components and mirrors panels for languages read from the
 * right. GameText::show() asks for language, number and wording afresh, so calling it again picks
 * up a new count or language. The mirroring is done once, on creation.
 */
#include "profile/game_text.h"

#include "engine/components/portrait_layout.h"
#include "engine/components/text.h"
#include "engine/runtime/content_warning.h"
#include "engine/runtime/world.h"
#include "profile/game_texts.h"
#include "profile/progress_store.h"
#include "profile/text_language.h"

namespace playtree::profile {
namespace {

// NONE and a missing store both give 0, which shows only in a text that has "{n}".
long numberFor(World& world, TextNumber number) {
  if (number != TextNumber::WON_LEVELS) return 0;
  const ProgressStore* progress = world.service<ProgressStore>();
  return progress ? static_cast<long>(progress->wonCount()) : 0;
}

// Places are relative to the parent, so x is negated at every level: a child at 2 with its own
// child at 1 goes to -2 and -1, and the inner one lands at -3 instead of 3. The root itself stays.
// A second run would undo the first.
void mirror(Object& object) {
  for (const ObjectRef& ref : object.children())
    if (Object* child = ref.get()) {
      Vec3 place = child->localPosition();
      place.x = -place.x;
      child->setLocalPosition(place);
      if (auto* layout = child->get<PortraitLayout>()) layout->mirrorX();
      mirror(*child);
    }
}

}  // namespace

const GameLanguage& textLanguageOf(World& world) {
  const TextLanguage* language = world.service<TextLanguage>();
  return language ? language->current() : englishLanguage();
}

void GameText::onCreate() {
  // Checking in English is enough, as a row holds its key for all languages at once.
  if (!gameText(key, englishLanguage())) world().log().warning(problemOf(*this, "key", "no game text \"" + key + "\""));
  else if (!object().get<Text>()) world().log().warning(problemOf(*this, "", "the object has no Text"));
  show();
}

void GameText::show() {
  Text* text = object().get<Text>();
  const GameLanguage& language = textLanguageOf(world());
  const std::optional<std::string> written = gameText(key, language, numberFor(world(), number));
  // An unknown key leaves the Text as the scene wrote it.
  if (!text || !written) return;
  text->text = *written;
  text->language = std::string(language.textTag);
}

TypeInfo GameText::describe() {
  return TypeBuilder<GameText>("GameText")
      .field("key", &GameText::key)
      .field("number", &GameText::number, {"NONE", "WON_LEVELS"})
      .operation("show", &GameText::show)
      .build();
}

void RightToLeftMirror::onCreate() {
  if (textLanguageOf(world()).rightToLeft) mirror(object());
}

TypeInfo RightToLeftMirror::describe() { return TypeBuilder<RightToLeftMirror>("RightToLeftMirror").build(); }

}  // namespace playtree::profile
