#include "apps/driver/Readout.h"

#include <vector>

#include "engine/ui/UiLayout.h"
#include "engine/ui/Widgets.h"
#include "engine/world2d/WorldComponents.h"
#include "engine/world2d/WorldGeometry.h"

namespace driver {
namespace {

template <class T>
T* onlyBelow(const engine::GameObject& object) {
  std::vector<T*> found;
  object.getComponentsInChildren(found, true);
  return found.size() == 1 ? found.front() : nullptr;
}

std::string oneLine(std::string s) {
  for (char& c : s) {
    if (c == '\n') c = '|';
  }
  return s;
}

void dumpObject(const engine::GameObject& o, int depth, std::ostream& out) {
  if (!o.activeInHierarchy()) return;
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o.name();
  if (!o.tag().empty()) out << " [" << o.tag() << "]";
  if (auto* t = o.getComponent<engine::Text>()) out << " text=\"" << oneLine(t->text) << "\"";
  if (auto* i = o.getComponent<engine::Image>(); i && !i->sprite.empty()) out << " image=" << i->sprite;
  if (auto* s = o.getComponent<engine::SpriteRenderer>()) out << " sprite=" << s->sprite;
  if (auto* b = o.getComponent<engine::Button>()) {
    out << " button";
    if (!b->interactable) out << "(not interactable)";
    for (const auto& a : b->onClick) out << " " << a.name;
  }
  out << "\n";
  for (std::size_t i = 0; i < o.childCount(); ++i) dumpObject(o.child(i), depth + 1, out);
}

}  // namespace

std::optional<std::string> textOf(const engine::GameObject& object) {
  if (auto* t = object.getComponent<engine::Text>()) return t->text;
  if (auto* t = onlyBelow<engine::Text>(object)) return t->text;
  return std::nullopt;
}

std::optional<std::string> imageOf(const engine::GameObject& object) {
  if (auto* i = object.getComponent<engine::Image>()) return i->sprite;
  if (auto* b = object.getComponent<engine::Button>(); b && b->image) return b->image->sprite;
  if (auto* s = object.getComponent<engine::SpriteRenderer>()) return s->sprite;
  return std::nullopt;
}

std::optional<engine::Color> colorOf(const engine::GameObject& object) {
  if (auto* i = object.getComponent<engine::Image>()) return i->color;
  if (auto* s = object.getComponent<engine::SpriteRenderer>()) return s->color;
  if (auto* t = object.getComponent<engine::Text>()) return t->color;
  return std::nullopt;
}

bool screenPointOf(engine::World& world, const engine::GameObject& o, engine::Vec2& point) {
  if (engine::rootCanvasOf(o)) {
    const engine::Rect r = engine::screenRect(o, world.input().screenSize());
    point = {r.x + r.width / 2, r.y + r.height / 2};
    return true;
  }
  engine::Camera* camera = engine::mainCamera(world);
  if (!camera) return false;
  engine::Vec3 at = o.position();
  if (auto* area = o.getComponent<engine::TouchArea>()) {
    const engine::Rect b = engine::touchBounds(*area);
    at = {b.x + b.width / 2, b.y + b.height / 2, at.z};
  }
  const engine::Vec3 s = engine::worldToScreen(*camera, {at.x, at.y, 0});
  point = {s.x, s.y};
  return true;
}

std::string plainText(std::string_view text) {
  static constexpr std::string_view kTags[] = {"<color=", "</color>", "<size=", "</size>", "<b>", "</b>"};
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool tag = false;
    if (text[i] == '<') {
      for (std::string_view t : kTags) {
        if (text.substr(i, t.size()) != t) continue;
        const auto close = text.find('>', i);
        if (close == std::string_view::npos) break;
        i = close + 1;
        tag = true;
        break;
      }
    }
    if (!tag) out += text[i++];
  }
  return out;
}

void dumpVisible(engine::World& world, std::ostream& out) {
  for (std::size_t i = 0; i < world.rootCount(); ++i) dumpObject(world.root(i), 0, out);
}

}  // namespace driver
