/*
 * Runs the content checks in a fixed order into one Report, then prints the findings and turns
 * them into an exit status. The tables are read once into a Content that the column, table and
 * scene rules share; settings, manifest and pictures are checked straight from the resources. The
 * command adds the findings of an optional platform check before printing.
 */
#include "tools/contentcheck/ContentCheck.h"

#include <exception>

#include "engine/services/FileResources.h"
#include "engine/services/Resources.h"
#include "tools/contentcheck/Content.h"
#include "tools/contentcheck/SceneRules.h"
#include "tools/contentcheck/StartupFiles.h"
#include "tools/contentcheck/TableRules.h"
#include "tools/contentcheck/TableSchema.h"
#include "tools/contentcheck/TableText.h"

namespace contentcheck {
namespace {

Content readTables(engine::Resources& resources, Report& report) {
  Content content;
  for (const TableColumns& entry : catalogue()) {
    const std::string path = "CSV/" + std::string(entry.name);
    // A missing table is reported with the columns.
    if (!resources.exists(path)) continue;
    // The catch sits inside the loop, so one unreadable table gives a finding and the remaining
    // tables are still read.
    try {
      content.add(readTable(entry.name, resources.text(path), report));
    } catch (const engine::ResourceError& e) {
      report.add(path, e.what());
    }
  }
  return content;
}

}  // namespace

// The order of the calls is the order of the findings, which the tests compare. Content must be
// read before the three checks that take it.
std::vector<Finding> checkContent(engine::IndexedResources& resources, const std::vector<ListRule>& sceneRules) {
  Report report;
  checkSettings(resources, report);
  checkArtManifest(resources, report);
  const Content content = readTables(resources, report);
  checkColumns(content, report);
  checkTableRules(content, report);
  checkScenes(content, resources, sceneRules, report);
  checkImages(resources, report);
  return report.take();
}

std::vector<Finding> checkContent(engine::IndexedResources& resources) {
  return checkContent(resources, sceneListRules());
}

std::vector<ShownText> shownTexts(engine::Resources& resources) {
  Report ignored;  // the table check reports them
  const Content content = readTables(resources, ignored);
  std::vector<ShownText> texts;
  for (const TableColumns& entry : catalogue()) {
    const Table& table = content.table(entry.name);
    for (std::size_t r = 0; r < table.size(); ++r) {
      for (const std::string& column : table.header) {
        // Cells read as numbers have no text here and are skipped, as are empty texts.
        if (auto text = table.textAt(r, column); text && !text->empty()) {
          texts.push_back({table.at(r, column), std::move(*text)});
        }
      }
    }
  }
  return texts;
}

void printFindings(const std::vector<Finding>& findings, std::ostream& out) {
  for (const Finding& f : findings) out << f.where << ": " << f.message << "\n";
  if (findings.empty()) {
    out << "content check: no findings\n";
  } else {
    out << "content check: " << findings.size() << (findings.size() == 1 ? " finding\n" : " findings\n");
  }
}

int runContentCheck(const std::string& resourcesDir, std::ostream& out, const PlatformCheck& platform) {
  try {
    engine::FileResources resources(resourcesDir);
    std::vector<Finding> findings = checkContent(resources);
    if (platform) {
      // shownTexts reads the tables a second time, into its own Content.
      for (Finding& f : platform(resources, shownTexts(resources))) findings.push_back(std::move(f));
    }
    printFindings(findings, out);
    return findings.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    // A failure to check also exits with 1, so a build cannot mistake it for a pass.
    out << "content check: cannot check " << resourcesDir << ": " << e.what() << "\n";
    return 1;
  }
}

}  // namespace contentcheck
