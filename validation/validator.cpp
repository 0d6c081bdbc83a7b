#include "validation/validator.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/reflect/field_codec.h"
#include "engine/runtime/engine.h"
#include "navigation/catalogue.h"
#include "validation/asset_decode.h"
#include "validation/scene_targets.h"
#include "validation/screen_reach.h"

namespace playtree::tools {
namespace {

class PackChecker {
 public:
  PackChecker(const TypeRegistry& types, const std::filesystem::path& root)
      : types_(types), root_(root), engine_(types, EngineConfig{root}, audio_, trace_) {
    engine_.log().setQuiet(true);
  }

  std::vector<Problem> run() {
    problems_ = engine_.catalog().problems();
    for (const std::string& path : engine_.catalog().paths()) checkScene(path);
    if (!loadable_.empty())
      for (ScreenShape shape : checkedScreenShapes()) checkReach(shape);
    problems_.reserve(problems_.size() + navigation::catalogue().size());
    for (const auto& scene : navigation::catalogue())
      if (engine_.catalog().resolve(scene.path) != scene.path) missing(scene.path);
    return std::move(problems_);
  }

 private:
  void checkScene(const std::string& path) {
    file_ = "scenes/" + path + ".json";
    SceneLoad load = engine_.inspectScene(path, [&](const std::vector<ObjectRef>& objects) {
      for (const ObjectRef& ref : objects)
        if (const Object* o = ref.get()) checkObject(*o);
    });
    if (load.errors.empty()) loadable_.push_back(path);
    // A binding its target cannot serve opens in the game with a warning; for the pack it is a problem.
    problems_.insert(problems_.end(), load.errors.begin(), load.errors.end());
    problems_.insert(problems_.end(), load.warnings.begin(), load.warnings.end());
  }

  // Each scene that loads, opened on a screen of that shape and given its first frame, so
  // screen-relative layout has placed its objects. A scene that failed to load above fails alike
  // on every shape: it is not loaded again for each.
  void checkReach(ScreenShape shape) {
    Trace trace;
    Engine engine(types_, EngineConfig{root_, Platform::Linux, 1, shape.width, shape.height}, audio_, trace);
    engine.log().setQuiet(true);
    for (const std::string& path : loadable_) {
      if (!engine.openStartScene(path)) continue;
      engine.frame(1.0f / 60, {});
      for (const auto& [object, text] : reachProblems(engine))
        problems_.push_back({"scenes/" + path + ".json", object->name, "", "", "at " + describe(shape) + ", " + text});
    }
  }

  // A catalogue scene the pack lacks: a small pack lacks nearly all of them, so the line is built
  // with one allocation.
  void missing(std::string_view scene) {
    constexpr std::string_view before = "the catalogue scene \"", after = "\" is missing";
    std::string text;
    text.reserve(before.size() + scene.size() + after.size());
    text.append(before).append(scene).append(after);
    problems_.push_back({"", "", "", "", std::move(text)});
  }

  void report(const Object& o, std::string text) { problems_.push_back({file_, o.name, "", "", std::move(text)}); }

  void checkObject(const Object& o) {
    for (const auto& c : o.components()) {
      const TypeInfo& type = c->type();
      if (isKeyedClass(type.name) && !hasKey(type.name, o.name))
        report(o, "\"" + o.name + "\" is no key of " + type.name + "'s table");
      for (const FieldInfo& field : type.fields) checkField(o, *c, field);
    }
  }

  void checkField(const Object& o, Component& c, const FieldInfo& field) {
    switch (field.kind) {
      case FieldKind::Asset:
        checkAsset(o, c, field, static_cast<AssetPath*>(field.address(c))->path);
        break;
      case FieldKind::Sprite:
        checkAsset(o, c, field, static_cast<Sprite*>(field.address(c))->path);
        break;
      case FieldKind::AssetList:
        for (const AssetPath& a : *static_cast<std::vector<AssetPath>*>(field.address(c)))
          checkAsset(o, c, field, a.path);
        break;
      case FieldKind::Bindings:
        for (const Binding& b : *static_cast<std::vector<Binding>*>(field.address(c))) checkBinding(o, b);
        break;
      case FieldKind::Message:
        checkMessage(o, *static_cast<Name*>(field.address(c)));
        break;
      default:
        break;
    }
  }

  void checkAsset(const Object& o, Component& c, const FieldInfo& field, const std::string& path) {
    if (path.empty()) return;
    auto [known, fresh] = assetProblems_.emplace(path, std::string());
    if (fresh) known->second = assetProblem(path);
    if (!known->second.empty())
      problems_.push_back({file_, o.name, c.type().name, field.name, "the asset \"" + path + "\" " + known->second});
  }

  // What is wrong with an asset path, or nothing.
  std::string assetProblem(const std::string& path) {
    std::string file = engine_.assetFile(path);
    if (file.empty()) return "leads outside the content folder";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return "does not exist";
#if PLAYTREE_ASSET_DECODE
    if (std::string problem = assetContentProblem(file); !problem.empty()) return "cannot be used: " + problem;
#endif
    return {};
  }

  void checkBinding(const Object& o, const Binding& b) {
    std::string call = b.component + "." + b.operation.text();
    const Object* target = b.object.get();
    if (!target) return report(o, "the binding " + call + " has no object");
    // Its type, operation and the target carrying the type were checked when the scene loaded.
    if (b.inert) return;
    checkTarget(o, sceneOpenedBy(b.component, b.operation.text(), target->name), "the binding " + call);
  }

  void checkMessage(const Object& o, Name message) {
    if (message.empty()) return;
    if (!types_.anyTypeHas(message))
      return report(o, "no component type answers the message \"" + message.text() + "\"");
    checkTarget(o, sceneOpenedBy("Events", message.text(), o.name), "the message " + message.text());
  }

  void checkTarget(const Object& o, const Target& target, const std::string& what) {
    if (target.kind == TargetKind::NoKey) return report(o, what + ": \"" + o.name + "\" is no key of its table");
    if (target.kind == TargetKind::Scene && !engine_.catalog().resolve(target.scene))
      report(o, what + " opens \"" + target.scene + "\", which the pack does not have");
  }

  const TypeRegistry& types_;
  std::filesystem::path root_;
  Trace trace_;
  SilentAudio audio_;
  Engine engine_;
  std::string file_;
  std::map<std::string, std::string> assetProblems_;  // by asset path: what is wrong, or nothing
  std::vector<std::string> loadable_;                 // the scenes that loaded without a problem
  std::vector<Problem> problems_;
};

}  // namespace

std::vector<Problem> validatePack(const TypeRegistry& types, const std::filesystem::path& contentRoot) {
  return PackChecker(types, contentRoot).run();
}

}  // namespace playtree::tools
