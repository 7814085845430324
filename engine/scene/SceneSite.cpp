/*
 * Builds the text of scene loading errors. A place in a file is a chain of sites, each key
 * pointing back to the site around it. describe() climbs that chain for the object and the dotted
 * keys, message() adds the detail and the include trail, and fail() throws the result. nearMiss()
 * makes the spelling hint that callers append to a detail.
 */
#include "engine/scene/SceneSite.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"

namespace engine {

// Recurses outward first, so "color" inside "image" gives "image.color". The outermost site has an
// empty key, which adds no dot.
std::string Site::keyPath() const {
  if (!outer_) return std::string(key_);
  std::string outer = outer_->keyPath();
  if (outer.empty()) return std::string(key_);
  return outer + "." + std::string(key_);
}

std::string Site::describe() const {
  std::string text = file_->file;
  // key() hands on the object but not the placeholder, so the name has to come from the root.
  const Site* root = this;
  while (root->outer_) root = root->outer_;
  const std::string where = root->object_ ? root->object_->path() : root->placeholder_;
  if (!where.empty()) text += ": " + where;
  const std::string keys = keyPath();
  if (!keys.empty()) text += ": " + keys;
  return text;
}

namespace {

std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

// The base is built before the member, so joinLines reads the faults before they are moved away.
SceneError::SceneError(std::vector<std::string> faults)
    : std::runtime_error(joinLines(faults)), faults_(std::move(faults)) {}

std::string Site::message(std::string_view detail) const {
  std::string text = describe() + ": " + std::string(detail);
  for (const FileFrame* f = file_->includedFrom; f; f = f->includedFrom) {
    text += (f == file_->includedFrom ? " (included from " : ", from ") + f->file;
  }
  if (file_->includedFrom) text += ")";
  return text;
}

void Site::fail(std::string_view detail) const { throw SceneError(message(detail)); }

namespace {

// Edit distance with letter case ignored ("Name" for "name" is a near miss too) and a swap of
// two neighbours counted as one slip ("titel" for "title").
std::size_t distance(std::string_view a, std::string_view b) {
  auto same = [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  };
  // d[i][j] is the cost of turning the first i letters of a into the first j of b. For "titel" and
  // "title", d[5][5] becomes d[3][3] + 1 = 1 through the swap, where plain edits would cost 2.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (same(a[i - 1], b[j - 1]) ? 0 : 1)});
      if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1])) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::string nearMiss(std::string_view written, const std::vector<std::string_view>& known) {
  // Two slips at most, and never more than a third of the name: "ab" is no near miss of "xy".
  const std::size_t limit = std::min<std::size_t>(2, std::max<std::size_t>(1, written.size() / 3));
  std::string_view best;
  // One past the limit, so the strict test below admits one slip for names under six letters and
  // two from there on. On a tie the earlier known name stays.
  std::size_t bestDistance = limit + 1;
  for (std::string_view k : known) {
    const std::size_t d = distance(written, k);
    if (d < bestDistance) {
      best = k;
      bestDistance = d;
    }
  }
  return best.empty() ? std::string() : " (did you mean '" + std::string(best) + "'?)";
}

}  // namespace engine
