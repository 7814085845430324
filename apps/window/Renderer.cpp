/*
 * Walks a world and either paints it through SDL or, while measuring, folds the same decisions
 * into a hash. A frame fills the background, draws the sprites, settles which button is held and
 * then recurses through the UI layers. Measuring takes that same walk, so a branch that paints
 * needs a matching mix beside it, or a change there would go unnoticed. The current clip, the held
 * button and the running hash are members set afresh at the start of a walk, so one walk does not
 * leak into the next. Prepainting draws one frame and then asks the art cache for the pictures of
 * hidden objects too.
 */
#include "apps/window/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiHitTest.h"
#include "engine/ui/Widgets.h"
#include "engine/world2d/WorldGeometry.h"

namespace app {
namespace {

// The UI's look while no camera is there (a scene that is only menus).
constexpr engine::Color kNoCameraBackground{0.96f, 0.92f, 0.86f, 1.0f};
// How much darker a held button looks.
constexpr float kPressedShade = 0.85f;

Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Without an overlap the result keeps a's corner but has no size, which makes drawElement stop at
// once for the children given it as their clip.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{0, 0, 0, 0};
  if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
  return out;
}

}  // namespace

SDL_Rect toSdl(const engine::Rect& r, float screenHeight) {
  const int x0 = static_cast<int>(std::lround(r.x));
  const int x1 = static_cast<int>(std::lround(r.x + r.width));
  const int top = static_cast<int>(std::lround(screenHeight - (r.y + r.height)));
  const int bottom = static_cast<int>(std::lround(screenHeight - r.y));
  return {x0, top, x1 - x0, bottom - top};
}

Renderer::Renderer(SDL_Renderer* renderer, engine::Resources* resources, const engine::ArtManifest& manifest,
                   Fonts& fonts)
    : renderer_(renderer), art_(renderer, resources, manifest, fonts), text_(renderer, fonts) {}

// Order counts as well as content, since each byte is multiplied into what came before. The
// template overload passes a value's raw bytes, so it suits types without padding, such as
// SDL_Rect with its four ints.
void Renderer::mix(const void* data, std::size_t size) {
  // FNV-1a: cheap, and a changed byte anywhere changes the result.
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) fingerprint_ = (fingerprint_ ^ bytes[i]) * 1099511628211ull;
}

// Hashes the rounded bytes and not the floats, so a fade too small to change a channel causes no
// new frame: 0.5 and 0.501 both become 128.
void Renderer::mixColor(const engine::Color& c) {
  const Uint8 rgba[4] = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  mix(rgba, sizeof rgba);
}

// Restarting from the same basis makes equal walks give equal numbers. The flag must be down again
// before the next draw(), which would otherwise paint nothing.
std::uint64_t Renderer::signature(const engine::World& world) {
  measuring_ = true;
  fingerprint_ = 14695981039346656037ull;
  draw(world);
  measuring_ = false;
  return fingerprint_;
}

void Renderer::fill(const SDL_Rect& r, const engine::Color& c) {
  if (measuring_) {
    mix(r);
    return mixColor(c);
  }
  // Blending is asked for only when something shows through; an opaque fill just overwrites.
  SDL_SetRenderDrawBlendMode(renderer_, c.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  SDL_RenderFillRect(renderer_, &r);
}

// SDL keeps tint, alpha and blend mode on the texture until they are set again, so all three are
// set for each draw, even for plain white. Callers skip the draw on null.
SDL_Texture* Renderer::prepare(const ArtTexture& art, const engine::Color& tint) {
  if (!art.texture) return nullptr;
  SDL_SetTextureColorMod(art.texture, byte(tint.r), byte(tint.g), byte(tint.b));
  SDL_SetTextureAlphaMod(art.texture, byte(tint.a));
  // Solid pictures at full strength are copied, which costs far less than blending.
  SDL_SetTextureBlendMode(art.texture, art.opaque && tint.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return art.texture;
}

void Renderer::draw(const engine::World& world) {
  const engine::Vec2 screen = world.input().screenSize();
  const SDL_Rect whole{0, 0, static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y))};
  // The clip has to be reset before the background fill, which it would otherwise cut. clip_ then
  // records the same rectangle, so that clipTo can compare against it.
  if (!measuring_) SDL_RenderSetClipRect(renderer_, &whole);
  clip_ = whole;
  const engine::Camera* camera = engine::mainCamera(world);
  fill(whole, camera ? camera->background : kNoCameraBackground);
  if (camera) drawSprites(world, screen);

  // Worked out before any image is drawn, and while measuring too, so that pressing or releasing
  // changes the fingerprint. The hit may be a child of the button, hence the search through its
  // parents.
  pressed_ = nullptr;
  if (world.input().pointerHeld()) {
    if (const engine::GameObject* hit = engine::uiElementAt(world, world.input().pointerPosition())) {
      const engine::Button* button = hit->getComponentInParent<engine::Button>();
      if (button && button->interactable) pressed_ = button;
    }
  }
  // The layers as the hit test stacks them.
  canvases_ = engine::uiLayers(world);
  // Each layer starts from the whole screen as its clip, whatever clip the layer before ended on.
  for (const engine::Canvas* canvas : canvases_) {
    drawElement(canvas->gameObject(), engine::layerPlacement(*canvas, screen), whole, screen);
  }
  // Measuring asks for no textures, so it must not count as a frame for the text and art caches.
  if (measuring_) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  text_.endFrame();
  art_.endFrame();
}

void Renderer::prepaint(const engine::World& world) {
  art_.newScene();
  // What shows at once, labels included, exactly as the first frame will ask for it.
  draw(world);
  const engine::Vec2 screen = world.input().screenSize();
  if (const engine::Camera* camera = engine::mainCamera(world)) {
    // Projects the bounds as drawSprites does, so that the size asked for here is the one a frame
    // will ask for.
    found_.clear();
    world.findComponents(found_, true);
    for (const engine::SpriteRenderer* s : found_) {
      const float z = s->gameObject().position().z;
      const engine::Rect b = engine::spriteBounds(*s);
      const engine::Vec3 low = engine::worldToScreen(*camera, {b.x, b.y, z});
      const engine::Vec3 high = engine::worldToScreen(*camera, {b.x + b.width, b.y + b.height, z});
      if (!s->sprite.empty()) art_.prepaint(s->sprite, std::abs(high.x - low.x), std::abs(high.y - low.y));
    }
  }
  // Then every hidden window, at the size it will open to.
  std::vector<const engine::Canvas*> canvases;
  world.findComponents(canvases, true);
  for (const engine::Canvas* canvas : canvases) {
    if (canvas->gameObject().getComponentInParent<engine::Canvas>() != canvas) continue;
    prepaintElement(canvas->gameObject(), engine::placeCanvas(*canvas, screen), screen);
  }
}

// Unlike drawElement this does not test whether a child is active, which is how closed windows get
// their pictures. The size goes in unrounded, as drawImage passes it.
void Renderer::prepaintElement(const engine::GameObject& o, const engine::UiPlacement& at, engine::Vec2 screen) {
  if (const auto* image = o.getComponent<engine::Image>(); image && !image->sprite.empty()) {
    const engine::Rect r = at.screenRect();
    if (r.width >= 1.0f && r.height >= 1.0f) art_.prepaint(image->sprite, r.width, r.height);
  }
  for (std::size_t i = 0; i < o.childCount(); ++i)
    prepaintElement(o.child(i), engine::placeChild(at, o.child(i)), screen);
}

// Needs a main camera: it is dereferenced unchecked, and draw() calls this only when there is one.
void Renderer::drawSprites(const engine::World& world, engine::Vec2 screen) {
  const engine::Camera& camera = *engine::mainCamera(world);
  engine::spritesInDrawOrder(world, sprites_);
  const SDL_Rect whole{0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)};
  for (const engine::DepthSortedSprite& entry : sprites_) {
    const engine::SpriteRenderer& s = *entry.sprite;
    if (s.color.a <= 0.0f) continue;
    const engine::Rect b = engine::spriteBounds(s);
    const engine::Vec3 low = engine::worldToScreen(camera, {b.x, b.y, entry.z});
    const engine::Vec3 high = engine::worldToScreen(camera, {b.x + b.width, b.y + b.height, entry.z});
    const engine::Rect onScreen{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                                std::abs(high.y - low.y)};
    const SDL_Rect dst = toSdl(onScreen, screen.y);
    // Sprites off the screen are dropped before mixing as well, so their movement out there does
    // not cause a redraw.
    if (dst.w <= 0 || dst.h <= 0 || !SDL_HasIntersection(&dst, &whole)) continue;
    const engine::Vec3 scale = s.gameObject().lossyScale();
    int flip = SDL_FLIP_NONE;
    // Two mirrorings cancel out: flipX with a scale of -1 draws the picture unflipped.
    if (s.flipX != (scale.x < 0.0f)) flip |= SDL_FLIP_HORIZONTAL;
    if (scale.y < 0.0f) flip |= SDL_FLIP_VERTICAL;
    if (measuring_) {
      mix(s.sprite.data(), s.sprite.size());
      mix(dst);
      mix(flip);
      mixColor(s.color);
      continue;
    }
    SDL_Texture* texture = prepare(art_.texture(s.sprite, onScreen.width, onScreen.height), s.color);
    if (!texture) continue;
    SDL_RenderCopyEx(renderer_, texture, nullptr, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
}

void Renderer::drawImage(const engine::Image& image, const engine::Rect& r, bool mirrorX, bool mirrorY,
                         engine::Vec2 screen) {
  engine::Color c = image.color;
  // The shade reaches each image whose nearest button is the held one, icons on it included. Alpha
  // is kept, so a held button does not turn see-through.
  if (pressed_ && image.gameObject().getComponentInParent<engine::Button>() == pressed_) {
    c = {c.r * kPressedShade, c.g * kPressedShade, c.b * kPressedShade, c.a};
  }
  if (c.a <= 0.0f) return;
  const SDL_Rect dst = toSdl(r, screen.y);
  if (dst.w <= 0 || dst.h <= 0) return;
  // No sprite: a plain tinted rectangle, as a dimming backdrop is.
  if (image.sprite.empty()) return fill(dst, c);
  int flip = SDL_FLIP_NONE;
  if (mirrorX) flip |= SDL_FLIP_HORIZONTAL;
  if (mirrorY) flip |= SDL_FLIP_VERTICAL;
  if (measuring_) {
    mix(image.sprite.data(), image.sprite.size());
    mix(dst);
    mix(flip);
    // The painting's size, not only where it lands: a popup easing in shows a finer picture.
    mix(r.width);
    mix(r.height);
    return mixColor(c);
  }
  SDL_Texture* texture = prepare(art_.texture(image.sprite, r.width, r.height), c);
  if (!texture) return;
  if (flip == SDL_FLIP_NONE) {
    SDL_RenderCopy(renderer_, texture, nullptr, &dst);
  } else {
    SDL_RenderCopyEx(renderer_, texture, nullptr, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
}

// clip_ mirrors what SDL was last told, which saves a call for the many elements sharing a clip.
// Change the clip elsewhere and this comparison goes stale.
void Renderer::clipTo(const SDL_Rect& clip) {
  if (SDL_RectEquals(&clip, &clip_)) return;
  clip_ = clip;
  if (measuring_) return mix(clip);
  SDL_RenderSetClipRect(renderer_, &clip);
}

void Renderer::drawElement(const engine::GameObject& o, const engine::UiPlacement& at, const SDL_Rect& clip,
                           engine::Vec2 screen) {
  // Children get this clip or a smaller one, so with nothing left the whole branch can be skipped.
  if (clip.w <= 0 || clip.h <= 0) return;
  clipTo(clip);
  const engine::Rect r = at.screenRect();
  if (const auto* image = o.getComponent<engine::Image>())
    drawImage(*image, r, at.scale.x < 0.0f, at.scale.y < 0.0f, screen);
  if (const auto* label = o.getComponent<engine::Text>()) {
    const SDL_Rect box = toSdl(r, screen.y);
    const SDL_FRect fbox{static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w),
                         static_cast<float>(box.h)};
    // Only the size of the scale is used, so a mirrored element flips its image but not its label.
    const float scale = std::abs(at.scale.y);
    if (measuring_) {
      mix(label->text.data(), label->text.size());
      mix(fbox);
      mix(scale);
      mix(label->fontSize);
      mix(label->alignment);
      mix(label->outlineWidth);
      mixColor(label->color);
      mixColor(label->outlineColor);
    } else {
      text_.draw(*label, fbox, scale);
    }
  }
  // The scroll view's own image and label were drawn under the outer clip; just its children are
  // narrowed. Intersecting keeps a nested list inside the outer one.
  SDL_Rect childClip = clip;
  if (const auto* scroll = o.getComponent<engine::ScrollView>()) {
    const engine::GameObject* viewport = scroll->viewport ? scroll->viewport.get() : &o;
    childClip = intersect(clip, toSdl(engine::screenRect(*viewport, screen), screen.y));
  }
  // A child may leave a narrower clip behind. Nothing restores it here, because the next element
  // drawn sets its own.
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    const engine::GameObject& child = o.child(i);
    if (!child.activeInHierarchy() || engine::startsOwnLayer(child)) continue;
    drawElement(child, engine::placeChild(at, child), childClip, screen);
  }
}

}  // namespace app
