#pragma once

// Stand-in art for pictures the artists have not delivered yet. The manifest maps image paths
// (patterns such as "Icon/Inventory/I_FI_*") to a look: a shape with colours, an optional pattern,
// an emoji or a short text drawn on it, and the pixel size the real picture will have, so that
// sprites get their real bounds before the art is in the build. The first entry that matches a
// path wins, so specific entries go before the catch-all of their folder.
//
//   {
//     "styles": { "panel": {"shape": "rounded", "fill": "#FFF4E2", "border": "#C99E76"}, ... },
//     "images": [
//       {"path": "UI/panel_*", "style": "panel", "size": [800, 500]},
//       {"path": ["Icon/Inventory/I_FI_*", "Obj_Fish/*"], "style": "icon", "emoji": "🐟"},
//       ...
//     ],
//     "fallback": {"glyph": "{name}"}
//   }
//
// Patterns ignore letter case and the file's extension. `*` matches within one folder level,
// `**` across levels. A style (in "styles", an image entry or the fallback) takes these keys,
// each optional; "style" starts from a named style, and the keys written beside it replace its:
//   "style"        a style's name
//   "shape"        "rect", "rounded", "pill" or "circle"
//   "fill", "border", "accent", "glyphColor"   "#RRGGBB" or "#RRGGBBAA"
//   "pattern"      "none", "stripes" (bands across), "columns" (bands down), "checks" or "dots",
//                  drawn in the accent colour
//   "corner"       corner radius of "rounded", as a fraction of the shorter side
//   "borderWidth"  as a fraction of the shorter side
//   "shadow"       a soft shadow under the shape
//   "shine"        a lighter upper half, as on a glossy button
//   "emoji"        drawn in colour in the middle
//   "glyph"        text drawn in the middle in glyphColor; "{name}" is the image's file name and
//                  "{1}".."{9}" what the pattern's wildcards matched
//   "glyphScale"   the emoji's or glyph's height as a fraction of the shorter side
//   "size"         [width, height] in pixels
// Every key is checked: one the manifest does not know is an error that names the entry.
//
// The manifest knows no game: which paths exist and how they look is content.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/services/ImageSizeSource.h"

namespace engine {

class Resources;

enum class ArtShape { Rect, Rounded, Pill, Circle };
enum class ArtPattern { None, Stripes, Columns, Checks, Dots };

struct ArtStyle {
  ArtShape shape = ArtShape::Rounded;
  Color fill{0.98f, 0.93f, 0.85f, 1.0f};
  Color border{0.72f, 0.56f, 0.42f, 1.0f};
  Color accent{0.93f, 0.84f, 0.72f, 1.0f};
  ArtPattern pattern = ArtPattern::None;
  float corner = 0.22f;
  float borderWidth = 0.05f;
  bool shadow = false;
  bool shine = false;
  std::string emoji;
  std::string glyph;
  Color glyphColor{0.42f, 0.3f, 0.24f, 1.0f};
  float glyphScale = 0.6f;
  ImageSize size = kPlaceholderImageSize;
};

// The manifest cannot be used as written; the message names the file and the entry.
class ArtManifestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The look of one image: its style, with the glyph's "{name}" and "{1}".. filled in.
struct ArtMatch {
  const ArtStyle* style = nullptr;
  std::string glyph;
  // The pattern that matched; empty for the fallback.
  std::string_view pattern;
  // False when no entry matched and the fallback stands in.
  bool listed = false;
};

inline constexpr std::string_view kArtManifestPath = "Art/manifest.json";

class ArtManifest : public ImageSizeSource {
 public:
  // An empty manifest: every image gets the fallback look.
  ArtManifest();

  // Throws ArtManifestError naming `fileName` for malformed JSON or any entry that is not valid.
  static ArtManifest parse(std::string_view json, std::string_view fileName);
  // Reads kArtManifestPath from the resources; a build without one gets the empty manifest.
  static ArtManifest load(Resources& resources);

  ArtMatch find(std::string_view imagePath) const;
  // The listed size of an image; nothing for an image no entry names.
  std::optional<ImageSize> sizeOf(std::string_view key) const override;

  std::size_t entryCount() const { return entries_.size(); }

 private:
  struct Entry {
    std::vector<std::string> patterns;
    ArtStyle style;
  };
  std::vector<Entry> entries_;
  ArtStyle fallback_;
};

// Whether `path` matches `pattern` (letter case ignored); `captures` receives what each wildcard
// matched, in order.
bool globMatch(std::string_view pattern, std::string_view path, std::vector<std::string>* captures = nullptr);

}  // namespace engine
