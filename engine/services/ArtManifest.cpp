/*
 * Reads a JSON manifest of drawing styles and finds the style for an image path. parse() checks
 * the top level, resolves the named styles through Reader, then reads the fallback and the image
 * entries, throwing ArtManifestError at the first fault with its place in the file. find() tries
 * the entries' patterns in file order; the first match supplies the style, and its wildcard
 * captures fill the numbered slots in the glyph text. A path that no pattern matches gets the
 * fallback.
 */
#include "engine/services/ArtManifest.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/HexColor.h"
#include "engine/services/Resources.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Folds ASCII letters and leaves other bytes alone, so UTF-8 letters beyond ASCII have to match
// byte for byte.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The path as patterns see it: '/' between folders, no leading '/', no extension.
std::string normalisedPath(std::string_view path) {
  while (!path.empty() && (path.front() == '/' || path.front() == '\\')) path.remove_prefix(1);
  std::string out(path);
  std::replace(out.begin(), out.end(), '\\', '/');
  const std::size_t slash = out.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = out.rfind('.');
  // A dot starts an extension when it lies past the first letter of the file name: "UI/Close.png"
  // loses ".png", while "v1.2/Close" and "UI/.hidden" stay whole.
  if (dot != std::string::npos && dot > nameStart) out.erase(dot);
  return out;
}

// Backtracking match: letters are consumed one to one, and at a wildcard the possible lengths are
// tried by recursing on the rest of the pattern. captures, which may be null, gets one piece per
// wildcard in pattern order. A wildcard may take nothing, so "I_*" matches "I_" with an empty
// piece.
bool matchFrom(std::string_view p, std::string_view s, std::vector<std::string>* captures) {
  while (!p.empty()) {
    if (p.front() == '*') {
      const bool deep = p.size() > 1 && p[1] == '*';
      const std::string_view rest = p.substr(deep ? 2 : 1);
      // Shortest first, so that a later wildcard gets the longest part (I_*_* on I_WI_Claire_Sofa
      // gives "WI" and "Claire_Sofa").
      for (std::size_t n = 0; n <= s.size(); ++n) {
        if (n > 0 && !deep && s[n - 1] == '/') break;
        const std::size_t mark = captures ? captures->size() : 0;
        if (captures) captures->emplace_back(s.substr(0, n));
        if (matchFrom(rest, s.substr(n), captures)) return true;
        // Drops the pieces of this try, so that captures still line up with the wildcards on the
        // next one.
        if (captures) captures->resize(mark);
      }
      return false;
    }
    if (s.empty() || lower(p.front()) != lower(s.front())) return false;
    p.remove_prefix(1);
    s.remove_prefix(1);
  }
  // The pattern must cover the whole path, not just its start.
  return s.empty();
}

// Relies on a normalised path, with '/' as the separator and the extension gone.
std::string fileNameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Puts the file name for {name} and the captures for {1} to {9}; other braces are copied as they
// are. With captures "WI" and "Claire_Sofa", "{2} ({1})" gives "Claire_Sofa (WI)". Inserted text
// is not scanned again.
std::string fillGlyph(const std::string& glyph, std::string_view path, const std::vector<std::string>& captures) {
  std::string out;
  for (std::size_t i = 0; i < glyph.size(); ++i) {
    if (glyph.compare(i, 6, "{name}") == 0) {
      out += fileNameOf(path);
      // One less than the length of "{name}", as the loop adds the last step.
      i += 5;
    } else if (glyph[i] == '{' && i + 2 < glyph.size() && glyph[i + 1] >= '1' && glyph[i + 1] <= '9' &&
               glyph[i + 2] == '}') {
      const auto n = static_cast<std::size_t>(glyph[i + 1] - '1');
      // A number beyond the captures adds nothing to the text and is no error.
      if (n < captures.size()) out += captures[n];
      i += 2;
    } else {
      out += glyph[i];
    }
  }
  return out;
}

// Turns manifest JSON into styles, carrying the place of a possible fault along in where. It holds
// root by reference, so the JSON has to outlive it.
class Reader {
 public:
  Reader(const Json& root, std::string fileName) : root_(root), file_(std::move(fileName)) {}

  [[noreturn]] void fail(const std::string& where, const std::string& why) const {
    throw ArtManifestError(file_ + ": " + (where.empty() ? "" : where + ": ") + why);
  }

  // Resolves a style on first demand and keeps it, so a style may build on one further down the
  // file. The returned reference stays valid as more are added, since std::map does not move its
  // elements.
  const ArtStyle& named(const std::string& name, const std::string& where) {
    if (auto it = resolved_.find(name); it != resolved_.end()) return it->second;
    const Json* styles = root_.contains("styles") ? &root_["styles"] : nullptr;
    if (!styles || !styles->contains(name)) fail(where, "no style named '" + name + "'");
    // If a is built on b and b on a, reading a asks for b, which asks for a while that is still in
    // the set. The insert fails and ends what would be endless recursion.
    if (!resolving_.insert(name).second) fail(where, "style '" + name + "' is built on itself");
    ArtStyle style = read((*styles)[name], {}, "styles." + name, {});
    resolving_.erase(name);
    return resolved_.emplace(name, std::move(style)).first->second;
  }

  // A style object: `extraKeys` are the entry's own keys beside the style's.
  ArtStyle read(const Json& o, ArtStyle style, const std::string& where, const std::set<std::string>& extraKeys) {
    if (!o.is_object()) fail(where, "expects an object");
    static const std::set<std::string> kKeys = {"style",   "shape",  "fill",        "border",     "accent",
                                                "pattern", "corner", "borderWidth", "shadow",     "shine",
                                                "emoji",   "glyph",  "glyphColor",  "glyphScale", "size"};
    for (auto it = o.begin(); it != o.end(); ++it) {
      if (!kKeys.contains(it.key()) && !extraKeys.contains(it.key())) fail(where, "unknown key '" + it.key() + "'");
    }
    // Has to come first: it replaces the whole starting style, defaults passed in included, and
    // the keys below then override the named one.
    if (o.contains("style")) style = named(text(o["style"], where + ".style"), where + ".style");
    if (o.contains("shape")) style.shape = shape(o["shape"], where + ".shape");
    if (o.contains("fill")) style.fill = color(o["fill"], where + ".fill");
    if (o.contains("border")) style.border = color(o["border"], where + ".border");
    if (o.contains("accent")) style.accent = color(o["accent"], where + ".accent");
    if (o.contains("glyphColor")) style.glyphColor = color(o["glyphColor"], where + ".glyphColor");
    if (o.contains("pattern")) style.pattern = pattern(o["pattern"], where + ".pattern");
    if (o.contains("corner")) style.corner = fraction(o["corner"], where + ".corner");
    if (o.contains("borderWidth")) style.borderWidth = fraction(o["borderWidth"], where + ".borderWidth");
    if (o.contains("glyphScale")) style.glyphScale = fraction(o["glyphScale"], where + ".glyphScale");
    if (o.contains("shadow")) style.shadow = boolean(o["shadow"], where + ".shadow");
    if (o.contains("shine")) style.shine = boolean(o["shine"], where + ".shine");
    if (o.contains("emoji")) style.emoji = text(o["emoji"], where + ".emoji");
    if (o.contains("glyph")) style.glyph = text(o["glyph"], where + ".glyph");
    if (o.contains("size")) style.size = size(o["size"], where + ".size");
    return style;
  }

  std::string text(const Json& v, const std::string& where) const {
    if (!v.is_string()) fail(where, "expects text");
    return v.get<std::string>();
  }

 private:
  Color color(const Json& v, const std::string& where) const {
    const auto c = v.is_string() ? parseHexColor(v.get<std::string>()) : std::nullopt;
    if (!c) fail(where, v.dump() + " is not a colour (#RRGGBB or #RRGGBBAA)");
    return *c;
  }
  float fraction(const Json& v, const std::string& where) const {
    if (!v.is_number() || v.get<double>() < 0.0 || v.get<double>() > 1.0) fail(where, "expects a number from 0 to 1");
    return v.get<float>();
  }
  bool boolean(const Json& v, const std::string& where) const {
    if (!v.is_boolean()) fail(where, "expects true or false");
    return v.get<bool>();
  }
  ImageSize size(const Json& v, const std::string& where) const {
    // The tests run left to right, so elements are indexed once the list is known to have two and
    // compared once both are known to be whole numbers. [256.0, 128] fails, as 256.0 is a float.
    const bool ok = v.is_array() && v.size() == 2 && v[0].is_number_integer() && v[1].is_number_integer() &&
                    v[0].get<int>() > 0 && v[1].get<int>() > 0 && v[0].get<int>() <= 8192 && v[1].get<int>() <= 8192;
    if (!ok) fail(where, "expects [width, height] in whole pixels from 1 to 8192");
    return {v[0].get<int>(), v[1].get<int>()};
  }
  ArtShape shape(const Json& v, const std::string& where) const {
    static const std::map<std::string, ArtShape> kShapes = {{"rect", ArtShape::Rect},
                                                            {"rounded", ArtShape::Rounded},
                                                            {"pill", ArtShape::Pill},
                                                            {"circle", ArtShape::Circle}};
    // text() has already refused values that are not text, so the error below can read v as a
    // string.
    const auto it = kShapes.find(text(v, where));
    if (it == kShapes.end()) fail(where, "'" + v.get<std::string>() + "' is not a shape (rect, rounded, pill, circle)");
    return it->second;
  }
  ArtPattern pattern(const Json& v, const std::string& where) const {
    static const std::map<std::string, ArtPattern> kPatterns = {{"none", ArtPattern::None},
                                                                {"stripes", ArtPattern::Stripes},
                                                                {"columns", ArtPattern::Columns},
                                                                {"checks", ArtPattern::Checks},
                                                                {"dots", ArtPattern::Dots}};
    const auto it = kPatterns.find(text(v, where));
    if (it == kPatterns.end()) {
      fail(where, "'" + v.get<std::string>() + "' is not a pattern (none, stripes, columns, checks, dots)");
    }
    return it->second;
  }

  const Json& root_;
  std::string file_;
  std::map<std::string, ArtStyle> resolved_;
  // Names whose styles are being read at this moment; a name leaves once its style is finished.
  std::set<std::string> resolving_;
};

}  // namespace

// Both sides are normalised, so the pattern "ui/close.png" matches "UI/Close.jpg". Captured pieces
// keep the path's own letter case, and captures is empty after a miss.
bool globMatch(std::string_view pattern, std::string_view path, std::vector<std::string>* captures) {
  if (captures) captures->clear();
  const std::string p = normalisedPath(pattern);
  const std::string s = normalisedPath(path);
  return matchFrom(p, s, captures);
}

// These defaults serve images when there is no manifest at all: the glyph text is then the image's
// file name.
ArtManifest::ArtManifest() {
  fallback_.glyph = "{name}";
  fallback_.glyphScale = 0.22f;
}

ArtManifest ArtManifest::parse(std::string_view json, std::string_view fileName) {
  const std::string file(fileName);
  Json root;
  try {
    root = Json::parse(json);
  } catch (const Json::parse_error& e) {
    throw ArtManifestError(file + ": malformed JSON: " + e.what());
  }
  Reader reader(root, file);
  if (!root.is_object()) reader.fail("", "expects an object with \"styles\", \"images\" and \"fallback\"");
  for (auto it = root.begin(); it != root.end(); ++it) {
    if (it.key() != "styles" && it.key() != "images" && it.key() != "fallback") {
      reader.fail("", "unknown key '" + it.key() + "'");
    }
  }
  ArtManifest manifest;
  if (root.contains("styles")) {
    if (!root["styles"].is_object()) reader.fail("styles", "expects an object of named styles");
    // Every style is checked, used or not, so a broken one is found before an image needs it.
    for (auto it = root["styles"].begin(); it != root["styles"].end(); ++it) reader.named(it.key(), "styles");
  }
  // Starts from the built-in fallback, so unwritten keys keep its values unless "style" names
  // another base, which replaces them.
  if (root.contains("fallback")) manifest.fallback_ = reader.read(root["fallback"], manifest.fallback_, "fallback", {});
  if (root.contains("images")) {
    const Json& images = root["images"];
    if (!images.is_array()) reader.fail("images", "expects a list of entries");
    for (std::size_t i = 0; i < images.size(); ++i) {
      const Json& e = images[i];
      // Grows as more is known: "images[2]" at first, then with the first pattern added, so that a
      // style fault can be found by either.
      std::string where = "images[" + std::to_string(i) + "]";
      if (!e.is_object() || !e.contains("path")) reader.fail(where, "expects an object with a \"path\"");
      Entry entry;
      const Json& path = e["path"];
      if (path.is_array()) {
        for (std::size_t k = 0; k < path.size(); ++k) {
          entry.patterns.push_back(reader.text(path[k], where + ".path[" + std::to_string(k) + "]"));
        }
      } else {
        entry.patterns.push_back(reader.text(path, where + ".path"));
      }
      // An empty list fails too, which keeps front() below valid.
      if (entry.patterns.empty() ||
          std::any_of(entry.patterns.begin(), entry.patterns.end(), [](const std::string& p) { return p.empty(); })) {
        reader.fail(where, "a path pattern is empty");
      }
      where += " (\"" + entry.patterns.front() + "\")";
      // Starts from a plain ArtStyle, so a listed image inherits nothing from "fallback". "path"
      // is let through as the entry's own key.
      entry.style = reader.read(e, {}, where, {"path"});
      // File order is kept, because find() takes the first match.
      manifest.entries_.push_back(std::move(entry));
    }
  }
  return manifest;
}

// An absent manifest is no error and yields the built-in fallback; one that exists but is
// malformed throws from parse().
ArtManifest ArtManifest::load(Resources& resources) {
  if (!resources.exists(kArtManifestPath)) return ArtManifest();
  return parse(resources.text(kArtManifestPath), kArtManifestPath);
}

// The result points at a style inside this manifest, so it has to be used while the manifest stays
// alive and in place. An early wide pattern such as "**" hides the entries after it.
ArtMatch ArtManifest::find(std::string_view imagePath) const {
  const std::string path = normalisedPath(imagePath);
  std::vector<std::string> captures;
  for (const Entry& e : entries_) {
    for (const std::string& p : e.patterns) {
      if (globMatch(p, path, &captures)) return {&e.style, fillGlyph(e.style.glyph, path, captures), p, true};
    }
  }
  // There are no captures here, so {1} in the fallback's glyph comes out empty, while {name} still
  // works.
  return {&fallback_, fillGlyph(fallback_.glyph, path, {}), {}, false};
}

std::optional<ImageSize> ArtManifest::sizeOf(std::string_view key) const {
  const ArtMatch m = find(key);
  // An unlisted image reports no size, even when "fallback" sets one.
  if (!m.listed) return std::nullopt;
  return m.style->size;
}

}  // namespace engine
