#pragma once

// The content checker: loads every table and scene the game ships and checks them against the
// content rules (tables that must exist, required rows, fixed ids and image names, references
// between tables, id ranges that must not overlap, positive counts, one column per language,
// scene lists that must match the tables). The build runs it as the test content.check, so
// content that would break the game never ships.
//
//   moonpurr --check-content [--resources DIR]
//
// Each finding names where it is: "CSV/Inventory:12:image" (table, file line, column) or
// "Scenes/WitchRoom.json:Canvas/Menu" (scene file, object path).

#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace contentcheck {

struct Finding {
  std::string where;
  std::string message;

  bool operator==(const Finding&) const = default;
};

// Every finding over the content behind `resources`; none means the content is fit to ship.
std::vector<Finding> checkContent(engine::Resources& resources);

// One line per finding, "where: message", then a count.
void printFindings(const std::vector<Finding>& findings, std::ostream& out);

// The command: checks the content under `resourcesDir`, prints the findings and returns the
// exit status, 0 when there are none and 1 otherwise (an unreadable folder counts as one).
int runContentCheck(const std::string& resourcesDir, std::ostream& out);

}  // namespace contentcheck
