#include "engine/physics/physics.h"

#include <algorithm>
#include <box2d/box2d.h>

#include "engine/components/collider2d.h"
#include "engine/components/sprite_renderer.h"
#include "engine/objects/screen_fit.h"
#include "engine/render/draw_order.h"
#include "engine/runtime/engine.h"

namespace playtree {

struct Physics::Impl {
  b2World world{b2Vec2(0, 0)};
  b2World screen{b2Vec2(0, 0)};
  std::vector<std::uint8_t> hasCollider;  // by object slot
  std::vector<Collider2D*> dirty;
  std::vector<Collider2D*> hits;
  bool unsettled = false;  // proxies added or moved since the broad phase last settled

  // Box2D keeps a buffer of moved proxies until a step; removing a proxy scans that buffer, so a
  // scene's worth of new colliders would make every removal linear. A zero-length step empties it.
  void settle() {
    if (!unsettled) return;
    world.Step(0, 0, 0);
    screen.Step(0, 0, 0);
    unsettled = false;
  }

  b2World& worldFor(const Collider2D& c) { return c.screenSpace_ ? screen : world; }
};

namespace {

// Screen-space colliders live in screen pixels, so one point query serves pixel layers and
// fitted layers alike.
ScreenFit fitOf(const Collider2D& c) {
  return screenFitOf(c.object(), c.engine().screenWidth(), c.engine().screenHeight());
}

void buildFixture(Collider2D& c, b2Body& body) {
  while (b2Fixture* f = body.GetFixtureList()) body.DestroyFixture(f);
  const float fit = fitOf(c).scale;
  Vec3 scale = c.object().worldScale() * Vec3{fit, fit, 1};
  float sx = std::abs(scale.x), sy = std::abs(scale.y);
  b2Vec2 centre(c.offset.x * scale.x, c.offset.y * scale.y);
  b2FixtureDef def;
  def.isSensor = true;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
  if (c.shape == Collider2D::Shape::Circle) {
    float r = c.radius * std::max(sx, sy);
    if (r <= 0) return;  // a collapsed shape answers nothing
    b2CircleShape circle;
    circle.m_p = centre;
    circle.m_radius = r;
    def.shape = &circle;
    body.CreateFixture(&def);
  } else {
    float hx = c.size.x * sx / 2, hy = c.size.y * sy / 2;
    if (hx <= 0 || hy <= 0) return;
    b2PolygonShape box;
    box.SetAsBox(hx, hy, centre, 0);
    def.shape = &box;
    body.CreateFixture(&def);
  }
}

b2Vec2 placeOf(const Collider2D& c) {
  const Vec2 p = fitOf(c).toScreen(c.object().worldPosition());
  return {p.x, p.y};
}

void place(Collider2D& c, b2Body& body) { body.SetTransform(placeOf(c), 0); }

class PointCollector final : public b2QueryCallback {
 public:
  PointCollector(b2Vec2 point, std::vector<Collider2D*>& hits) : point_(point), hits_(hits) {}
  bool ReportFixture(b2Fixture* fixture) override {
    auto* c = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
    if (c->enabled && c->object().activeInHierarchy() && fixture->TestPoint(point_)) hits_.push_back(c);
    return true;
  }

 private:
  b2Vec2 point_;
  std::vector<Collider2D*>& hits_;
};

bool drawnAbove(Collider2D& a, Collider2D& b) {
  auto key = [](Collider2D& c) {
    auto* s = c.object().get<SpriteRenderer>();
    return DrawKey{s ? s->order : 0, c.object().worldPosition().z, c.engine().creationIndex(c.object())};
  };
  return drawnBefore(key(b), key(a));
}

}  // namespace

Physics::Physics() : impl_(std::make_unique<Impl>()) {
  impl_->dirty.reserve(256);
  impl_->hits.reserve(64);
}

Physics::~Physics() = default;

void Physics::add(Collider2D& c) {
  if (c.registered_) return;
  c.registered_ = true;
  c.screenSpace_ = c.object().inScreenSpace();
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = placeOf(c);
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
  c.body_ = impl_->worldFor(c).CreateBody(&def);
  impl_->unsettled = true;
  buildFixture(c, *c.body_);
  std::uint32_t slot = c.self().slot();
  if (impl_->hasCollider.size() <= slot) impl_->hasCollider.resize(slot + 1);
  impl_->hasCollider[slot] = 1;
}

void Physics::remove(Collider2D& c) {
  if (!c.registered_) return;
  impl_->settle();
  impl_->worldFor(c).DestroyBody(c.body_);
  c.body_ = nullptr;
  c.registered_ = false;
  std::erase(impl_->dirty, &c);
  if (Object* o = c.self().get()) {
    bool others = false;
    for (auto& comp : o->components())
      if (auto* other = dynamic_cast<Collider2D*>(comp.get()); other && other != &c && other->registered_) others = true;
    if (!others && o->self().slot() < impl_->hasCollider.size()) impl_->hasCollider[o->self().slot()] = 0;
  }
}

void Physics::moved(Object& object) {
  std::uint32_t slot = object.self().slot();
  if (slot >= impl_->hasCollider.size() || !impl_->hasCollider[slot]) return;
  for (auto& comp : object.components())
    if (auto* c = dynamic_cast<Collider2D*>(comp.get()); c && c->registered_)
      if (std::find(impl_->dirty.begin(), impl_->dirty.end(), c) == impl_->dirty.end()) impl_->dirty.push_back(c);
}

void Physics::screenResized() {
  for (b2Body* body = impl_->screen.GetBodyList(); body; body = body->GetNext()) {
    auto* c = reinterpret_cast<Collider2D*>(body->GetUserData().pointer);
    if (std::find(impl_->dirty.begin(), impl_->dirty.end(), c) == impl_->dirty.end()) impl_->dirty.push_back(c);
  }
}

Collider2D* Physics::colliderAt(Vec2 point, bool screenSpace) {
  for (Collider2D* c : impl_->dirty) {
    place(*c, *c->body_);
    buildFixture(*c, *c->body_);  // the scale may have changed with the position
  }
  if (!impl_->dirty.empty()) impl_->unsettled = true;
  impl_->dirty.clear();
  impl_->settle();

  b2Vec2 p(point.x, point.y);
  b2AABB box;
  box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
  impl_->hits.clear();
  PointCollector collector(p, impl_->hits);
  (screenSpace ? impl_->screen : impl_->world).QueryAABB(&collector, box);

  Collider2D* best = nullptr;
  float bestZ = 0;
  for (Collider2D* c : impl_->hits) {
    float z = c->object().worldPosition().z;
    if (!best || z < bestZ || (z == bestZ && drawnAbove(*c, *best))) {
      best = c;
      bestZ = z;
    }
  }
  return best;
}

ObjectRef Physics::pointQuery(Vec2 point, bool screenSpace) {
  Collider2D* c = colliderAt(point, screenSpace);
  return c ? c->self() : ObjectRef{};
}

}  // namespace playtree
