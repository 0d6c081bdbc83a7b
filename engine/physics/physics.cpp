#include "engine/physics/physics.h"

#include <box2d/box2d.h>
#include <algorithm>

#include "engine/components/collider2d.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/draw_order.h"
#include "engine/objects/screen_fit.h"
#include "engine/runtime/content_warning.h"
#include "engine/runtime/world.h"

namespace playtree {

namespace {

// Beyond this a collider is no place a pointer can reach, and Box2D's arithmetic breaks down.
constexpr float kMaxExtent = 1e9f;

bool within(float v) { return std::abs(v) <= kMaxExtent; }  // false for NaN and infinities too

// Screen-space colliders live in screen pixels, so one point query serves pixel layers and
// fitted layers alike.
ScreenFit fitOf(const Collider2D& c) {
  return screenFitOf(c.object(), c.world().screenWidth(), c.world().screenHeight());
}

}  // namespace

struct Physics::Impl {
  b2World world{b2Vec2(0, 0)};
  b2World screen{b2Vec2(0, 0)};
  // By object slot: its registered colliders, and whether it moved since the last query. A move
  // marks the object only, so an object with hundreds of colliders moving every frame stays linear.
  std::vector<std::vector<Collider2D*>> byObject;
  std::vector<std::uint8_t> movedObject;
  std::vector<std::uint32_t> moved;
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

  // Rebuilds the collider's shape at its object's world position and scale. A shape that is not a
  // finite size at a finite place is left out (named once in the log), so Box2D never sees it.
  static void rebuild(Collider2D& c, b2Body& body) {
    while (b2Fixture* f = body.GetFixtureList()) body.DestroyFixture(f);
    const ScreenFit fit = fitOf(c);
    const Vec2 p = fit.toScreen(c.object().worldPosition());
    const Vec3 scale = c.object().worldScale() * Vec3{fit.scale, fit.scale, 1};
    float sx = std::abs(scale.x), sy = std::abs(scale.y);
    b2Vec2 centre(c.offset.x * scale.x, c.offset.y * scale.y);
    float hx = c.size.x * sx / 2, hy = c.size.y * sy / 2, r = c.radius * std::max(sx, sy);
    bool circle = c.shape == Collider2D::Shape::Circle;
    if (!within(p.x) || !within(p.y) || !within(centre.x) || !within(centre.y) ||
        !within(circle ? r : std::max(hx, hy))) {
      if (!c.leftOut_)
        c.world().log().error(
            problemOf(c, "", "left out: its world position or size is not a finite number within 1e9"));
      c.leftOut_ = true;
      return;
    }
    c.leftOut_ = false;
    body.SetTransform(b2Vec2(p.x, p.y), 0);
    b2FixtureDef def;
    def.isSensor = true;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    if (circle) {
      if (r <= 0) return;  // a collapsed shape answers nothing
      b2CircleShape shape;
      shape.m_p = centre;
      shape.m_radius = r;
      def.shape = &shape;
      body.CreateFixture(&def);
    } else {
      if (hx <= 0 || hy <= 0) return;
      b2PolygonShape box;
      box.SetAsBox(hx, hy, centre, 0);
      def.shape = &box;
      body.CreateFixture(&def);
    }
  }
};

namespace {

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
    return DrawKey{s ? s->order : 0, c.object().worldPosition().z, c.world().creationIndex(c.object())};
  };
  return drawnBefore(key(b), key(a));
}

}  // namespace

Physics::Physics() : impl_(new Impl) {
  impl_->moved.reserve(256);
  impl_->hits.reserve(64);
}

Physics::~Physics() = default;

void Physics::add(Collider2D& c) {
  if (c.registered_) return;
  c.registered_ = true;
  c.screenSpace_ = c.object().inScreenSpace();
  b2BodyDef def;
  def.type = b2_staticBody;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
  c.body_ = impl_->worldFor(c).CreateBody(&def);
  impl_->unsettled = true;
  Impl::rebuild(c, *c.body_);
  std::uint32_t slot = c.self().slot();
  if (impl_->byObject.size() <= slot) {
    impl_->byObject.resize(slot + 1);
    impl_->movedObject.resize(slot + 1);
  }
  impl_->byObject[slot].push_back(&c);
}

void Physics::remove(Collider2D& c) {
  if (!c.registered_) return;
  impl_->settle();
  impl_->worldFor(c).DestroyBody(c.body_);
  c.body_ = nullptr;
  c.registered_ = false;
  std::erase(impl_->byObject[c.self().slot()], &c);
}

void Physics::moved(Object& object) {
  std::uint32_t slot = object.self().slot();
  if (slot >= impl_->byObject.size() || impl_->byObject[slot].empty() || impl_->movedObject[slot]) return;
  impl_->movedObject[slot] = 1;
  impl_->moved.push_back(slot);
}

void Physics::screenResized() {
  for (b2Body* body = impl_->screen.GetBodyList(); body; body = body->GetNext())
    moved(reinterpret_cast<Collider2D*>(body->GetUserData().pointer)->object());
}

Collider2D* Physics::colliderAt(Vec2 point, bool screenSpace) {
  for (std::uint32_t slot : impl_->moved) {
    impl_->movedObject[slot] = 0;
    for (Collider2D* c : impl_->byObject[slot]) Impl::rebuild(*c, *c->body_);  // the scale may have changed too
  }
  if (!impl_->moved.empty()) impl_->unsettled = true;
  impl_->moved.clear();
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
    // Colliders of one object draw alike, so a later one never covers the first: skipping them
    // keeps an object with hundreds of colliders from costing their square.
    if (best && &c->object() == &best->object()) continue;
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
