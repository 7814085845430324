/*
 * Builds an object's transform and components from its scene entry. addWidgets() looks for known
 * block names and hands the blocks it finds to their add functions, which reject unknown keys, add
 * the component, then copy the written keys over its defaults, mostly through readIf(). Blocks run
 * in a fixed order because button and frames look up components that earlier blocks add.
 * References to other objects are not followed here but gathered in SceneLinks, which points into
 * the JSON and the file frames, so both must outlive its use.
 */
#include "engine/scene/SceneWidgets.h"

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/ui/Widgets.h"
#include "engine/world2d/SpriteSizes.h"
#include "engine/world2d/WorldComponents.h"

namespace engine {
namespace {

// Names are matched exactly, case included; the table's order also decides which name a spelling
// hint prefers on a tie.
constexpr std::array<std::pair<const char*, TextAlignment>, 9> kAlignments{{
    {"UpperLeft", TextAlignment::UpperLeft},
    {"UpperCenter", TextAlignment::UpperCenter},
    {"UpperRight", TextAlignment::UpperRight},
    {"MiddleLeft", TextAlignment::MiddleLeft},
    {"MiddleCenter", TextAlignment::MiddleCenter},
    {"MiddleRight", TextAlignment::MiddleRight},
    {"LowerLeft", TextAlignment::LowerLeft},
    {"LowerCenter", TextAlignment::LowerCenter},
    {"LowerRight", TextAlignment::LowerRight},
}};

// The names tried are gathered on the way, so the list is complete for the hint when the loop ends
// without a match. "uppercenter" is refused, but the hint ignores case and offers "UpperCenter".
TextAlignment readAlignment(const Json& value, const Site& site) {
  const std::string name = readString(value, site);
  std::vector<std::string_view> known;
  for (const auto& [n, a] : kAlignments) {
    if (name == n) return a;
    known.push_back(n);
  }
  site.fail("unknown alignment '" + name + "'" + nearMiss(name, known));
}

// Reads `key` into `out` when the block writes it.
template <class Read, class T>
void readIf(const Json& block, const char* key, const Site& site, T& out, Read read) {
  // An absent key leaves out untouched, so a component keeps its default. The temporary site from
  // key() lives until the read has returned.
  if (const Json* v = member(block, key)) out = read(*v, site.key(key));
}

// Writes just the fields named, so it serves a fresh rect and an override alike: {"pos": [0, 10]}
// moves the rect and leaves its anchors and size.
void applyRect(RectTransform& rect, const Json& block, const Site& site) {
  checkKeys(block, {"anchorMin", "anchorMax", "pivot", "pos", "size"}, site);
  readIf(block, "anchorMin", site, rect.anchorMin, readVec2);
  readIf(block, "anchorMax", site, rect.anchorMax, readVec2);
  readIf(block, "pivot", site, rect.pivot, readVec2);
  readIf(block, "pos", site, rect.anchoredPosition, readVec2);
  readIf(block, "size", site, rect.sizeDelta, readVec2);
}

// The key check comes before addComponent, here and in the functions below, so a misspelt key
// throws before the object gains the component. A bad value throws after it.
void addCanvas(GameObject& o, const Json& block, const Site& site) {
  checkKeys(block, {"sortingOrder", "match", "reference", "override"}, site);
  auto& c = o.addComponent<Canvas>();
  readIf(block, "sortingOrder", site, c.sortingOrder, readInt);
  readIf(block, "match", site, c.matchWidthOrHeight, readFloat);
  readIf(block, "reference", site, c.referenceResolution, readVec2);
  readIf(block, "override", site, c.overrideSorting, readBool);
}

void addImage(GameObject& o, const Json& block, const Site& site) {
  checkKeys(block, {"sprite", "color", "touch"}, site);
  auto& image = o.addComponent<Image>();
  readIf(block, "sprite", site, image.sprite, readString);
  readIf(block, "color", site, image.color, readColor);
  readIf(block, "touch", site, image.takesTouches, readBool);
}

void addText(GameObject& o, const Json& block, const Site& site) {
  checkKeys(block, {"text", "size", "color", "align", "outline", "outlineColor", "touch", "bestFit", "minSize"}, site);
  auto& text = o.addComponent<Text>();
  readIf(block, "text", site, text.text, readString);
  readIf(block, "size", site, text.fontSize, readInt);
  readIf(block, "color", site, text.color, readColor);
  readIf(block, "align", site, text.alignment, readAlignment);
  readIf(block, "outline", site, text.outlineWidth, readFloat);
  readIf(block, "outlineColor", site, text.outlineColor, readColor);
  readIf(block, "touch", site, text.takesTouches, readBool);
  readIf(block, "bestFit", site, text.bestFit, readBool);
  readIf(block, "minSize", site, text.minSize, readInt);
}

// The handlers are checked here by key name alone; their contents wait in the link. The image is
// looked up once, at this moment, so it has to be on the object already.
void addButton(GameObject& o, const Json& block, const Site& site, SceneLinks& links) {
  checkKeys(block, {"interactable", "onClick", "onPress", "onRelease"}, site);
  auto& button = o.addComponent<Button>();
  readIf(block, "interactable", site, button.interactable, readBool);
  // A button tints and hit-tests through the picture on its own object.
  button.image = o.getComponent<Image>();
  // Addresses are kept, not copies: the button, the JSON block and the file frame must stay where
  // they are until the link is used.
  links.buttons.push_back({&button, &block, &site.file()});
}

void addScroll(GameObject& o, const Json& block, const Site& site, SceneLinks& links) {
  checkKeys(block, {"content", "viewport", "vertical", "horizontal", "wheelStep"}, site);
  auto& scroll = o.addComponent<ScrollView>();
  readIf(block, "vertical", site, scroll.vertical, readBool);
  readIf(block, "horizontal", site, scroll.horizontal, readBool);
  readIf(block, "wheelStep", site, scroll.wheelStep, readFloat);
  // Content and viewport stay as the text from the file, empty when unwritten. The file frame goes
  // along so that a later error can still name its file.
  ScrollLink link{&scroll, {}, {}, &site.file()};
  readIf(block, "content", site, link.content, readString);
  readIf(block, "viewport", site, link.viewport, readString);
  links.scrolls.push_back(std::move(link));
}

// The size is loaded last because it has to follow the read of "sprite"; earlier, the component
// would still hold its default picture.
void addSprite(GameObject& o, const Json& block, const Site& site, Resources& resources) {
  checkKeys(block, {"sprite", "color", "flipX"}, site);
  auto& sprite = o.addComponent<SpriteRenderer>();
  readIf(block, "sprite", site, sprite.sprite, readString);
  readIf(block, "color", site, sprite.color, readColor);
  readIf(block, "flipX", site, sprite.flipX, readBool);
  // Touch areas need the bounds before the first tap.
  loadSpriteSize(sprite, resources);
}

// A sprite's row of pictures: {"sprites": [...], "seconds": per picture, "loop"}.
void addFrames(GameObject& o, const Json& block, const Site& site, Resources& resources) {
  checkKeys(block, {"sprites", "seconds", "loop"}, site);
  // The sprite block has to run before this one, which the order in addWidgets() sees to.
  auto* sprite = o.getComponent<SpriteRenderer>();
  if (!sprite) site.fail("frames step a sprite, and this object has none");
  auto& frames = o.addComponent<SpriteFrames>();
  if (const Json* list = member(block, "sprites")) {
    // A picture that is not text is reported against the whole list, as "frames.sprites", without
    // its index.
    const Site at = site.key("sprites");
    const Json& pictures = expectArray(*list, at);
    for (const Json& picture : pictures) frames.frames.push_back(readString(picture, at));
  }
  // Catches both a missing list and an empty one; front() below needs at least one picture.
  if (frames.frames.empty()) site.fail("frames need at least one picture in \"sprites\"");
  readIf(block, "seconds", site, frames.frameSeconds, readFloat);
  // Tested outside the read, so the value in force is checked whether it was written or is the
  // default.
  if (frames.frameSeconds <= 0.0f) site.fail("frames need \"seconds\" above 0");
  readIf(block, "loop", site, frames.loop, readBool);
  // Shown from the first picture, with its bounds, before any frame runs.
  sprite->sprite = frames.frames.front();
  // The first frame replaces a picture named in the "sprite" block, so the size taken there may no
  // longer fit and is loaded again.
  loadSpriteSize(*sprite, resources);
}

void addTouchArea(GameObject& o, const Json& block, const Site& site) {
  checkKeys(block, {"size", "offset"}, site);
  auto& area = o.addComponent<TouchArea>();
  readIf(block, "size", site, area.size, readVec2);
  readIf(block, "offset", site, area.offset, readVec2);
}

// "size" is a single number here, unlike the [x, y] pair it is in "rect" and "touchArea".
void addCamera(GameObject& o, const Json& block, const Site& site) {
  checkKeys(block, {"size", "background"}, site);
  auto& camera = o.addComponent<Camera>();
  readIf(block, "size", site, camera.orthographicSize, readFloat);
  readIf(block, "background", site, camera.background, readColor);
}

// Works like readAlignment(): an exact match returns, and a miss ends in an error with the names
// gathered for the hint.
LayoutGroup::Direction readDirection(const Json& value, const Site& site) {
  static constexpr std::pair<std::string_view, LayoutGroup::Direction> kDirections[] = {
      {"Vertical", LayoutGroup::Direction::Vertical},
      {"Horizontal", LayoutGroup::Direction::Horizontal},
      {"Grid", LayoutGroup::Direction::Grid}};
  const std::string name = readString(value, site);
  std::vector<std::string_view> known;
  for (const auto& [n, d] : kDirections) {
    if (name == n) return d;
    known.push_back(n);
  }
  site.fail("unknown layout direction '" + name + "'" + nearMiss(name, known));
}

// "padding": [left, right, top, bottom].
void readPadding(const Json& value, const Site& site, LayoutGroup& group) {
  // The length is tested before the elements are indexed. A number of the wrong type is reported
  // against "padding" as a whole.
  if (!value.is_array() || value.size() != 4) site.fail("expects [left, right, top, bottom]");
  group.paddingLeft = readFloat(value[0], site);
  group.paddingRight = readFloat(value[1], site);
  group.paddingTop = readFloat(value[2], site);
  group.paddingBottom = readFloat(value[3], site);
}

void addLayout(GameObject& o, const Json& block, const Site& site) {
  checkKeys(block, {"direction", "cell", "spacing", "padding", "columns", "fit"}, site);
  auto& group = o.addComponent<LayoutGroup>();
  readIf(block, "direction", site, group.direction, readDirection);
  readIf(block, "cell", site, group.cellSize, readVec2);
  readIf(block, "spacing", site, group.spacing, readVec2);
  // One key fills four fields, so this goes around readIf(), which assigns a single value.
  if (const Json* v = member(block, "padding")) readPadding(*v, site.key("padding"), group);
  readIf(block, "columns", site, group.columns, readInt);
  readIf(block, "fit", site, group.fitContent, readBool);
}

// The clip is stored as text and not looked up here, so a wrong clip name passes this step.
void addAnimator(GameObject& o, const Json& block, const Site& site) {
  checkKeys(block, {"clip", "length", "loop"}, site);
  auto& animator = o.addComponent<Animator>();
  readIf(block, "clip", site, animator.clip, readString);
  readIf(block, "length", site, animator.clipLength, readFloat);
  readIf(block, "loop", site, animator.loop, readBool);
}

}  // namespace

// Unwritten parts keep their current values, but a written one is replaced whole: "position": [3,
// 4] sets z to 0 even if the object stood at another depth. A missing z in "scale" becomes 1, so
// [2, 2] gives (2, 2, 1).
void applyTransform(GameObject& object, const Json& entry, const Site& site) {
  Transform& t = object.transform();
  if (const Json* v = member(entry, "position")) t.localPosition = readVec3(*v, site.key("position"), 0.0f);
  if (const Json* v = member(entry, "scale")) t.localScale = readVec3(*v, site.key("scale"), 1.0f);
  if (const Json* v = member(entry, "rect")) {
    const Site at = site.key("rect");
    // ensureRect() is reached just for an entry that writes "rect", so other objects are not given
    // one here.
    applyRect(object.ensureRect(), expectObject(*v, at), at);
  }
}

// Keys of the entry that name no widget block are passed over without an error. A block written as
// {} still adds its component with defaults, except that frames then fails for want of pictures.
void addWidgets(GameObject& object, const Json& entry, const Site& site, Resources& resources, SceneLinks& links) {
  // The add functions derive deeper sites that point back to this local one, so none of them may
  // be kept after add returns.
  auto block = [&](const char* key, auto add) {
    if (const Json* v = member(entry, key)) {
      const Site at = site.key(key);
      add(expectObject(*v, at), at);
    }
  };
  block("canvas", [&](const Json& b, const Site& at) { addCanvas(object, b, at); });
  block("image", [&](const Json& b, const Site& at) { addImage(object, b, at); });
  block("text", [&](const Json& b, const Site& at) { addText(object, b, at); });
  block("button", [&](const Json& b, const Site& at) { addButton(object, b, at, links); });
  block("scroll", [&](const Json& b, const Site& at) { addScroll(object, b, at, links); });
  block("layout", [&](const Json& b, const Site& at) { addLayout(object, b, at); });
  block("sprite", [&](const Json& b, const Site& at) { addSprite(object, b, at, resources); });
  // Must follow "sprite", whose component addFrames() requires and whose picture it overrides.
  block("frames", [&](const Json& b, const Site& at) { addFrames(object, b, at, resources); });
  block("touchArea", [&](const Json& b, const Site& at) { addTouchArea(object, b, at); });
  block("camera", [&](const Json& b, const Site& at) { addCamera(object, b, at); });
  block("animator", [&](const Json& b, const Site& at) { addAnimator(object, b, at); });
}

}  // namespace engine
