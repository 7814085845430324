#include "tools/contentcheck/ContentCheck.h"

#include <exception>

#include "engine/services/FileResources.h"
#include "engine/services/Resources.h"
#include "tools/contentcheck/Content.h"
#include "tools/contentcheck/SceneRules.h"
#include "tools/contentcheck/TableRules.h"
#include "tools/contentcheck/TableSchema.h"
#include "tools/contentcheck/TableText.h"

namespace contentcheck {

std::vector<Finding> checkContent(engine::Resources& resources, const std::vector<ListRule>& sceneRules) {
  Report report;
  Content content;
  for (const TableColumns& entry : catalogue()) {
    const std::string path = "CSV/" + std::string(entry.name);
    // A missing table is reported with the columns.
    if (!resources.exists(path)) continue;
    try {
      content.add(readTable(entry.name, resources.text(path), report));
    } catch (const engine::ResourceError& e) {
      report.add(path, e.what());
    }
  }
  checkColumns(content, report);
  checkTableRules(content, report);
  checkScenes(content, resources, sceneRules, report);
  return report.take();
}

std::vector<Finding> checkContent(engine::Resources& resources) { return checkContent(resources, sceneListRules()); }

void printFindings(const std::vector<Finding>& findings, std::ostream& out) {
  for (const Finding& f : findings) out << f.where << ": " << f.message << "\n";
  if (findings.empty()) {
    out << "content check: no findings\n";
  } else {
    out << "content check: " << findings.size() << (findings.size() == 1 ? " finding\n" : " findings\n");
  }
}

int runContentCheck(const std::string& resourcesDir, std::ostream& out) {
  try {
    engine::FileResources resources(resourcesDir);
    const std::vector<Finding> findings = checkContent(resources);
    printFindings(findings, out);
    return findings.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    out << "content check: cannot check " << resourcesDir << ": " << e.what() << "\n";
    return 1;
  }
}

}  // namespace contentcheck
