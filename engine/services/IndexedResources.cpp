/*
 * Finds resources by name whatever their letter case, with or without the extension, and caches
 * what was read. Subclasses fill the index through addToIndex and supply the bytes; lookups go
 * through matches, whose result may be none, one or several files. Texts throw when there is not
 * exactly one, while images fall back to a listed size or a placeholder.
 */
#include "engine/services/IndexedResources.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/PngSize.h"
#include "engine/services/ResourceKey.h"

namespace engine {
namespace {

std::string quoted(std::string_view path) { return "\"" + std::string(path) + "\""; }

// Sorted, so the message reads the same whatever order the folder was listed in.
std::string listed(std::vector<std::string> files) {
  std::sort(files.begin(), files.end());
  std::string out;
  for (const auto& f : files) out += (out.empty() ? "" : ", ") + f;
  return out;
}

}  // namespace

void IndexedResources::addToIndex(const std::string& relativePath) {
  // A path added twice would otherwise be listed twice and become ambiguous with itself.
  if (!files_.insert(relativePath).second) return;
  byName_[lowercasePath(relativePath)].push_back(relativePath);
  const std::string key = resourceKey(relativePath);
  // A file without an extension has equal name and key, and byName_ already finds it.
  if (key != lowercasePath(relativePath)) byKey_[key].push_back(relativePath);
}

const std::vector<std::string>* IndexedResources::matches(std::string_view path) const {
  // The lookup is compared whole: "CSV/Inventory" finds CSV/Inventory.csv by its name without
  // extension, while "CSV/Inventory.txt" finds nothing rather than the .csv.
  const std::string name = lowercasePath(path);
  // A hit on the full name ends the search, so a file called UI/x is found even beside UI/x.png.
  if (auto it = byName_.find(name); it != byName_.end()) return &it->second;
  if (auto it = byKey_.find(name); it != byKey_.end()) return &it->second;
  return nullptr;
}

const std::string* IndexedResources::resolve(std::string_view path) const {
  const auto* found = matches(path);
  // Null covers both no match and several; callers that must tell them apart use matches.
  return found != nullptr && found->size() == 1 ? &found->front() : nullptr;
}

const std::string& IndexedResources::text(std::string_view path) {
  const auto* found = matches(path);
  if (found == nullptr) throw ResourceError("text resource " + quoted(path) + " not found " + where());
  if (found->size() > 1) {
    throw ResourceError("text resource " + quoted(path) + " is ambiguous " + where() + ": " + listed(*found));
  }
  const std::string& file = found->front();
  if (auto it = texts_.find(file); it != texts_.end()) return it->second;
  // Keyed by file, so different spellings of a path share one text. References into an
  // unordered_map survive later insertions, which keeps the returned text valid. If read throws,
  // nothing is stored.
  return texts_.emplace(file, read(file)).first->second;
}

std::vector<std::string> IndexedResources::files() const {
  std::vector<std::string> out(files_.begin(), files_.end());
  std::sort(out.begin(), out.end());
  return out;
}

bool IndexedResources::exists(std::string_view path) const { return matches(path) != nullptr; }

std::string IndexedResources::filePath(std::string_view path) const {
  const std::string* file = resolve(path);
  // An ambiguous path gives "" here although exists reports it as present.
  return file != nullptr ? fileOf(*file) : std::string();
}

ImageInfo IndexedResources::image(std::string_view path) {
  // Letter case is folded but the extension stays, so "UI/a" and "UI/a.png" are measured
  // separately. Placeholder results are kept too: a size source set later does not change an image
  // already asked for.
  const std::string cacheKey = lowercasePath(path);
  if (auto it = images_.find(cacheKey); it != images_.end()) return it->second;
  return images_.emplace(cacheKey, measure(path)).first->second;
}

ImageInfo IndexedResources::measure(std::string_view path) {
  std::string problem;
  if (const auto* found = matches(path); found == nullptr) {
    problem = "not found";
  } else if (found->size() > 1) {
    problem = "ambiguous (" + listed(*found) + ")";
  } else if (const auto size = pngSize(readHead(found->front(), kPngSizeHeaderBytes))) {
    return {size->width, size->height, true};
  } else {
    problem = "not a readable PNG (" + found->front() + ")";
  }

  // An image the manifest knows is art still to come, not a mistake: only the others are logged.
  if (sizeSource_ != nullptr) {
    // Reached for all three problems, ambiguous and unreadable files included. The final false
    // marks a size that was not measured from a file.
    if (const auto size = sizeSource_->sizeOf(resourceKey(path))) return {size->width, size->height, false};
  }
  logWarning("image " + quoted(path) + " " + problem + " " + where() + "; a placeholder stands in");
  return {kPlaceholderImageSize.width, kPlaceholderImageSize.height, false};
}

}  // namespace engine
