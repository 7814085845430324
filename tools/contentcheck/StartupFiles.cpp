/*
 * Tries the settings and the art manifest with the engine's own loaders and turns the error they
 * throw into a finding, then goes through the shipped files by extension. What the loaders return
 * is dropped; only a failure counts. The three checks share nothing but the report, so they can
 * run in any order.
 */
#include "tools/contentcheck/StartupFiles.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "Scripts/Global/Frame/GameSettings.h"
#include "engine/services/ArtManifest.h"
#include "engine/services/PngSize.h"
#include "engine/services/Settings.h"

namespace contentcheck {
namespace {

// The engine's messages begin with the file, which the finding names on its own.
void reportAt(Report& report, std::string_view file, std::string_view message) {
  // With file "settings.json", the message "settings.json: key x" is filed as "key x"; a message
  // without that beginning is kept whole.
  const std::string prefix = std::string(file) + ": ";
  if (message.starts_with(prefix)) message.remove_prefix(prefix.size());
  report.add(std::string(file), std::string(message));
}

std::string extensionOf(std::string_view file) {
  const std::size_t slash = file.rfind('/');
  const std::size_t dot = file.rfind('.');
  // In "Art.v2/readme" the last dot comes before the slash and belongs to the folder, so the
  // extension is empty.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  std::string ext(file.substr(dot + 1));
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

bool isOtherPicture(std::string_view ext) {
  static constexpr std::string_view kOthers[] = {"jpg", "jpeg", "gif", "bmp", "webp", "tga", "tif", "tiff", "psd"};
  return std::find(std::begin(kOthers), std::end(kOthers), ext) != std::end(kOthers);
}

}  // namespace

void checkSettings(engine::Resources& resources, Report& report) {
  try {
    (void)engine::loadSettings(resources, gamesetting::Keys);
  } catch (const engine::SettingsError& e) {
    reportAt(report, engine::kSettingsFile, e.what());
  }
}

void checkArtManifest(engine::Resources& resources, Report& report) {
  try {
    (void)engine::ArtManifest::load(resources);
  } catch (const engine::ArtManifestError& e) {
    reportAt(report, engine::kArtManifestPath, e.what());
  }
}

void checkImages(const engine::IndexedResources& resources, Report& report) {
  for (const std::string& file : resources.files()) {
    const std::string ext = extensionOf(file);
    if (ext == "png") {
      // An empty string means no problem was found. Only the first kPngHeaderBytes bytes are asked
      // for, so the pixel data is not judged.
      if (std::string problem = engine::pngHeaderProblem(resources.head(file, engine::kPngHeaderBytes));
          !problem.empty()) {
        report.add(file, std::move(problem));
      }
    } else if (isOtherPicture(ext)) {
      report.add(file, "the game loads PNG pictures only, so this one never shows; save it as PNG");
    }
  }
}

}  // namespace contentcheck
