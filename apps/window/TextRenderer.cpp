#include "apps/window/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "apps/window/FontRuns.h"

namespace app {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

PixelView viewOf(SDL_Surface* s) { return {static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4}; }

SDL_Color sdlColor(const engine::Color& c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Text rendered as 32-bit ARGB with straight alpha, whatever SDL_ttf handed back.
SurfacePtr argb(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return SurfacePtr(s);
  SurfacePtr converted(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
  SDL_FreeSurface(s);
  return converted;
}

// A stretch of one style in one font.
struct Piece {
  std::string text;
  MarkupStyle style;  // size in pixels
  bool emoji = false;
  int width = 0;
};

struct Metrics {
  int ascent = 0;
  int descent = 0;
  int lineSkip = 0;
};

struct Line {
  std::vector<Piece> pieces;
  int width = 0;
  Metrics metrics;
};

// Measures and draws pieces with the right font.
class Shaper {
 public:
  explicit Shaper(Fonts& fonts) : fonts_(fonts) {}

  TTF_Font* font(const Piece& p, int outline = 0) {
    return p.emoji ? fonts_.emoji() : fonts_.text(p.style.size, p.style.bold, outline);
  }
  // The emoji font draws at 109 pixels; a piece of size s shows it at s / 109.
  static float emojiScale(const Piece& p) { return static_cast<float>(p.style.size) / kEmojiFontSize; }

  int width(const Piece& p) {
    TTF_Font* f = font(p);
    int w = 0;
    int h = 0;
    if (!f || p.text.empty() || TTF_SizeUTF8(f, p.text.c_str(), &w, &h) != 0) return 0;
    return p.emoji ? static_cast<int>(std::lround(static_cast<float>(w) * emojiScale(p))) : w;
  }

  Metrics metrics(const Piece& p) {
    TTF_Font* f = font(p);
    if (!f) return {p.style.size, 0, p.style.size};
    if (!p.emoji) return {TTF_FontAscent(f), -TTF_FontDescent(f), TTF_FontLineSkip(f)};
    const float k = emojiScale(p);
    const int ascent = static_cast<int>(std::lround(static_cast<float>(TTF_FontAscent(f)) * k));
    const int height = static_cast<int>(std::lround(static_cast<float>(TTF_FontHeight(f)) * k));
    return {ascent, height - ascent, height};
  }

  bool textHas(char32_t cp) { return fonts_.textHas(cp); }

 private:
  Fonts& fonts_;
};

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// The pieces of one paragraph (text between line feeds), each ending at a place a line may
// break: after a run of spaces.
std::vector<Piece> piecesOf(const std::vector<MarkupSpan>& spans, float sizeScale, Shaper& shaper,
                            std::vector<std::size_t>& paragraphEnds) {
  std::vector<Piece> pieces;
  for (const MarkupSpan& span : spans) {
    MarkupStyle style = span.style;
    style.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(style.size) * sizeScale)));
    std::size_t start = 0;
    while (start <= span.text.size()) {
      const std::size_t feed = span.text.find('\n', start);
      const std::string_view part =
          std::string_view(span.text).substr(start, feed == std::string::npos ? std::string::npos : feed - start);
      for (FontRun& run : splitFontRuns(part, [&](char32_t cp) { return shaper.textHas(cp); })) {
        if (run.emoji) {
          pieces.push_back({std::move(run.text), style, true});
          continue;
        }
        // Cut after every run of spaces.
        std::size_t from = 0;
        for (std::size_t i = 0; i < run.text.size(); ++i) {
          if (isSpace(run.text[i]) && (i + 1 == run.text.size() || !isSpace(run.text[i + 1]))) {
            pieces.push_back({run.text.substr(from, i + 1 - from), style, false});
            from = i + 1;
          }
        }
        if (from < run.text.size()) pieces.push_back({run.text.substr(from), style, false});
      }
      if (feed == std::string::npos) break;
      paragraphEnds.push_back(pieces.size());
      start = feed + 1;
    }
  }
  return pieces;
}

int trailingSpaceWidth(const Piece& p, Shaper& shaper) {
  if (p.emoji || p.text.empty() || !isSpace(p.text.back())) return 0;
  Piece core = p;
  while (!core.text.empty() && isSpace(core.text.back())) core.text.pop_back();
  return p.width - shaper.width(core);
}

// Greedy filling: a word goes on the line if it fits without its trailing spaces.
class LineBreaker {
 public:
  LineBreaker(int wrapWidth, Shaper& shaper) : wrap_(wrapWidth), shaper_(shaper) { lines_.emplace_back(); }

  void addWord(std::vector<Piece> word) {
    int core = 0;
    for (Piece& p : word) core += p.width;
    const int trailing = word.empty() ? 0 : trailingSpaceWidth(word.back(), shaper_);
    core -= trailing;
    if (wrap_ > 0 && !lines_.back().pieces.empty() && used_ + core > wrap_) newLine();
    if (wrap_ > 0 && core > wrap_) return addLongWord(word);
    for (Piece& p : word) lines_.back().pieces.push_back(std::move(p));
    used_ += core + trailing;
  }

  void newLine() {
    lines_.emplace_back();
    used_ = 0;
  }

  std::vector<Line> take() { return std::move(lines_); }

 private:
  // A word wider than the whole line (a long name, a row of emoji) breaks between code points.
  void addLongWord(std::vector<Piece>& word) {
    for (Piece& p : word) {
      const std::u32string cps = decodeUtf8(p.text);
      Piece part{std::string(), p.style, p.emoji};
      for (char32_t cp : cps) {
        Piece one{std::string(), p.style, p.emoji};
        appendUtf8(one.text, cp);
        const int w = shaper_.width(one);
        if (used_ + w > wrap_ && (used_ > 0 || !part.text.empty())) {
          flush(part);
          newLine();
        }
        appendUtf8(part.text, cp);
        part.width += w;
        used_ += w;
      }
      flush(part);
    }
  }
  void flush(Piece& part) {
    if (!part.text.empty()) lines_.back().pieces.push_back(part);
    part.text.clear();
    part.width = 0;
  }

  int wrap_;
  Shaper& shaper_;
  std::vector<Line> lines_;
  int used_ = 0;
};

// Joins neighbours of one style so that they are drawn (and kerned) as one, drops the spaces at
// the end of the line, and measures the line as it will be drawn.
void finishLine(Line& line, const MarkupStyle& emptyLineStyle, Shaper& shaper) {
  std::vector<Piece> merged;
  for (Piece& p : line.pieces) {
    if (!merged.empty() && merged.back().emoji == p.emoji && merged.back().style == p.style) {
      merged.back().text += p.text;
    } else {
      merged.push_back(std::move(p));
    }
  }
  while (!merged.empty()) {
    std::string& t = merged.back().text;
    if (!merged.back().emoji) {
      while (!t.empty() && isSpace(t.back())) t.pop_back();
    }
    if (!t.empty()) break;
    merged.pop_back();
  }
  line.pieces = std::move(merged);
  line.width = 0;
  line.metrics = {};
  for (Piece& p : line.pieces) {
    p.width = shaper.width(p);
    line.width += p.width;
    const Metrics m = shaper.metrics(p);
    line.metrics.ascent = std::max(line.metrics.ascent, m.ascent);
    line.metrics.descent = std::max(line.metrics.descent, m.descent);
    line.metrics.lineSkip = std::max(line.metrics.lineSkip, m.lineSkip);
  }
  if (line.pieces.empty()) line.metrics = shaper.metrics(Piece{" ", emptyLineStyle, false});
  line.metrics.lineSkip = std::max(line.metrics.lineSkip, line.metrics.ascent + line.metrics.descent);
}

void drawPiece(const PixelView& out, const Piece& p, int x, int baseline, int outline,
               const engine::Color& outlineColor, Shaper& shaper) {
  TTF_Font* font = shaper.font(p);
  if (!font || p.text.empty()) return;
  if (p.emoji) {
    // Emoji keep their own colours; the style's alpha still fades them with the label.
    SurfacePtr big =
        argb(TTF_RenderUTF8_Blended(font, p.text.c_str(), SDL_Color{255, 255, 255, sdlColor(p.style.color).a}));
    if (!big) return;
    const float k = Shaper::emojiScale(p);
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(big->w) * k)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(big->h) * k)));
    SurfacePtr small(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!small || SDL_SoftStretchLinear(big.get(), nullptr, small.get(), nullptr) != 0) return;
    const int ascent = static_cast<int>(std::lround(static_cast<float>(TTF_FontAscent(font)) * k));
    blendOver(out, viewOf(small.get()), x, baseline - ascent);
    return;
  }
  const int top = baseline - TTF_FontAscent(font);
  SurfacePtr fill = argb(TTF_RenderUTF8_Blended(font, p.text.c_str(), sdlColor(p.style.color)));
  if (!fill) return;
  if (outline > 0) {
    if (TTF_Font* outlined = shaper.font(p, outline)) {
      SurfacePtr ring = argb(TTF_RenderUTF8_Blended(outlined, p.text.c_str(), sdlColor(outlineColor)));
      // The outlined glyphs are the plain ones grown by the outline on every side.
      if (ring) blendOver(out, viewOf(ring.get()), x - (ring->w - fill->w) / 2, top - (ring->h - fill->h) / 2);
    }
  }
  blendOver(out, viewOf(fill.get()), x, top);
}

}  // namespace

HorizontalAlign horizontalOf(engine::TextAlignment a) {
  switch (a) {
    case engine::TextAlignment::UpperLeft:
    case engine::TextAlignment::MiddleLeft:
    case engine::TextAlignment::LowerLeft:
      return HorizontalAlign::Left;
    case engine::TextAlignment::UpperRight:
    case engine::TextAlignment::MiddleRight:
    case engine::TextAlignment::LowerRight:
      return HorizontalAlign::Right;
    default:
      return HorizontalAlign::Center;
  }
}

VerticalAlign verticalOf(engine::TextAlignment a) {
  switch (a) {
    case engine::TextAlignment::UpperLeft:
    case engine::TextAlignment::UpperCenter:
    case engine::TextAlignment::UpperRight:
      return VerticalAlign::Top;
    case engine::TextAlignment::LowerLeft:
    case engine::TextAlignment::LowerCenter:
    case engine::TextAlignment::LowerRight:
      return VerticalAlign::Bottom;
    default:
      return VerticalAlign::Middle;
  }
}

namespace {

// The lines of a label, wrapped and measured as they will be drawn.
struct LaidOut {
  std::vector<Line> lines;
  int width = 0;
  int height = 0;
  bool anything = false;
};

LaidOut layOut(Shaper& shaper, const LabelRequest& request) {
  const float sizeScale = request.sizeScale;
  const std::vector<MarkupSpan> spans = parseMarkup(request.text, request.base);
  std::vector<std::size_t> paragraphEnds;
  std::vector<Piece> pieces = piecesOf(spans, sizeScale, shaper, paragraphEnds);
  for (Piece& p : pieces) p.width = shaper.width(p);

  LineBreaker breaker(request.wrapWidth, shaper);
  std::vector<Piece> word;
  std::size_t nextEnd = 0;
  for (std::size_t i = 0; i <= pieces.size(); ++i) {
    while (nextEnd < paragraphEnds.size() && paragraphEnds[nextEnd] == i) {
      if (!word.empty()) breaker.addWord(std::move(word));
      word.clear();
      breaker.newLine();
      ++nextEnd;
    }
    if (i == pieces.size()) break;
    const bool endsWord = !pieces[i].emoji && isSpace(pieces[i].text.back());
    word.push_back(std::move(pieces[i]));
    if (endsWord) {
      breaker.addWord(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) breaker.addWord(std::move(word));

  MarkupStyle emptyLine = request.base;
  emptyLine.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(emptyLine.size) * sizeScale)));
  LaidOut out;
  out.lines = breaker.take();
  for (Line& line : out.lines) {
    finishLine(line, emptyLine, shaper);
    out.width = std::max(out.width, line.width);
    out.height += line.metrics.lineSkip;
    out.anything = out.anything || !line.pieces.empty();
  }
  return out;
}

}  // namespace

Pixmap renderLabel(Fonts& fonts, const LabelRequest& request) {
  Shaper shaper(fonts);
  const LaidOut laid = layOut(shaper, request);
  const int width = laid.width;
  if (!laid.anything || width <= 0) return {};

  const int pad = std::max(0, request.outline);
  Pixmap out(width + 2 * pad, laid.height + 2 * pad);
  int y = pad;
  for (const Line& line : laid.lines) {
    int x = pad;
    if (request.align == HorizontalAlign::Center) x += (width - line.width) / 2;
    if (request.align == HorizontalAlign::Right) x += width - line.width;
    const int baseline = y + line.metrics.ascent;
    for (const Piece& p : line.pieces) {
      drawPiece(out.view(), p, x, baseline, request.outline, request.outlineColor, shaper);
      x += p.width;
    }
    y += line.metrics.lineSkip;
  }
  return out;
}

LabelSize measureLabel(Fonts& fonts, const LabelRequest& request) {
  Shaper shaper(fonts);
  const LaidOut laid = layOut(shaper, request);
  if (!laid.anything || laid.width <= 0) return {};
  return {laid.width, laid.height, static_cast<int>(laid.lines.size())};
}

LabelRequest labelRequest(const engine::Text& text, float boxWidth, float scale, int size) {
  LabelRequest request;
  request.text = text.text;
  request.base.color = text.color;
  request.base.size = size;
  request.sizeScale = scale;
  request.align = horizontalOf(text.alignment);
  // A thin outline still reads at phone size: the game asks for half a unit on its title.
  request.outline =
      text.outlineWidth > 0.0f ? std::max(2, static_cast<int>(std::lround(text.outlineWidth * scale))) : 0;
  request.outlineColor = text.outlineColor;
  // A pixel of slack, so that a label sized to fit its text exactly does not wrap.
  request.wrapWidth = boxWidth > 0.0f ? static_cast<int>(std::ceil(boxWidth)) + 1 : 0;
  return request;
}

bool labelFits(const LabelSize& size, float boxWidth, float boxHeight) {
  // The same pixel of slack as the wrapping, and one more across: a wrapped line is measured
  // word by word and drawn whole, and kerning across the joins may add a pixel no one sees.
  return static_cast<float>(size.width) <= std::ceil(boxWidth) + 2.0f &&
         static_cast<float>(size.height) <= std::ceil(boxHeight) + 1.0f;
}

int fittedSize(Fonts& fonts, const engine::Text& text, float boxWidth, float boxHeight, float scale) {
  if (!text.bestFit || text.text.empty()) return text.fontSize;
  const int floor = std::min(text.fontSize, std::max(1, text.minSize));
  for (int size = text.fontSize; size > floor; --size) {
    if (labelFits(measureLabel(fonts, labelRequest(text, boxWidth, scale, size)), boxWidth, boxHeight)) return size;
  }
  return floor;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

TextRenderer::~TextRenderer() {
  for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.texture);
}

void TextRenderer::draw(const engine::Text& text, const SDL_FRect& rect, float scale) {
  if (text.text.empty() || text.color.a <= 0.0f || scale <= 0.0f) return;
  LabelRequest request = labelRequest(text, rect.w, scale, text.fontSize);

  // The label's text and everything that changes its picture, the numbers as raw bytes: this
  // runs for every label every frame. A best-fit label's size also hangs on its box's height.
  key_.assign(text.text);
  auto addBytes = [this](const auto& v) { key_.append(reinterpret_cast<const char*>(&v), sizeof v); };
  addBytes(text.color);
  addBytes(text.outlineColor);
  addBytes(scale);
  addBytes(text.fontSize);
  addBytes(request.outline);
  addBytes(request.wrapWidth);
  addBytes(request.align);
  if (text.bestFit) {
    addBytes(text.minSize);
    addBytes(rect.h);
  }

  auto it = cache_.find(key_);
  if (it == cache_.end()) {
    Entry entry;
    // Only a label not drawn before is fitted: the search measures it at every size it tries.
    request.base.size = fittedSize(fonts_, text, rect.w, rect.h, scale);
    Pixmap pixels = renderLabel(fonts_, request);
    if (pixels.width > 0 && pixels.height > 0) {
      entry.texture =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
      if (entry.texture) {
        SDL_UpdateTexture(entry.texture, nullptr, pixels.pixels.data(), pixels.width * 4);
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
      }
      entry.width = pixels.width;
      entry.height = pixels.height;
    }
    it = cache_.emplace(key_, entry).first;
  }
  Entry& e = it->second;
  e.lastUsed = frame_;
  if (!e.texture) return;

  const float pad = static_cast<float>(request.outline);
  float x = rect.x - pad;
  switch (request.align) {
    case HorizontalAlign::Left:
      break;
    case HorizontalAlign::Center:
      x = rect.x + (rect.w - static_cast<float>(e.width)) * 0.5f;
      break;
    case HorizontalAlign::Right:
      x = rect.x + rect.w - static_cast<float>(e.width) + pad;
      break;
  }
  float y = rect.y - pad;
  switch (verticalOf(text.alignment)) {
    case VerticalAlign::Top:
      break;
    case VerticalAlign::Middle:
      y = rect.y + (rect.h - static_cast<float>(e.height)) * 0.5f;
      break;
    case VerticalAlign::Bottom:
      y = rect.y + rect.h - static_cast<float>(e.height) + pad;
      break;
  }
  const SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), e.width, e.height};
  SDL_RenderCopy(renderer_, e.texture, nullptr, &dst);
}

void TextRenderer::endFrame() {
  ++frame_;
  fonts_.trim();
  // Labels unseen for a few seconds (a closed window, an old countdown value) are let go.
  constexpr std::uint64_t kKeepFrames = 180;
  if (frame_ % 60 != 0) return;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace app
