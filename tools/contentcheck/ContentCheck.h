#pragma once

// The content checker: loads everything the game reads at start and checks it against the
// content rules: the tables (tables that must exist, required rows, fixed ids and image names,
// references between tables, id ranges that must not overlap, positive counts, one column per
// language, well-formed UTF-8), the scenes (lists that must match the tables), the build's
// settings, the art manifest and every picture; the program adds the window's fonts, which must
// draw every letter the tables show. The build runs it as the test content.check, so content
// that would break the game never ships.
//
//   moonpurr --check-content [--resources DIR]
//
// Each finding names where it is: "CSV/Inventory:12:image" (table, file line, column),
// "Scenes/WitchRoom.json:Canvas/Menu" (scene file, object path) or the file itself
// ("settings.json", "Icon/Inventory/I_FI_Koi.png").

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class IndexedResources;
class Resources;
}  // namespace engine

namespace contentcheck {

struct Finding {
  std::string where;
  std::string message;

  bool operator==(const Finding&) const = default;
};

// A text a table gives the game to show, with its cell ("CSV/Dialogue:12:dialogue_En").
struct ShownText {
  std::string where;
  std::string text;
};

// Every text cell of the tables behind `resources`, in table and line order.
std::vector<ShownText> shownTexts(engine::Resources& resources);

// A check that needs what only the program links (the window's fonts): it gets the resources
// and every text the tables show.
using PlatformCheck = std::function<std::vector<Finding>(engine::Resources&, const std::vector<ShownText>&)>;

// Every finding over the content behind `resources`; none means the content is fit to ship.
std::vector<Finding> checkContent(engine::IndexedResources& resources);

// One line per finding, "where: message", then a count.
void printFindings(const std::vector<Finding>& findings, std::ostream& out);

// The command: checks the content under `resourcesDir` (and hands it to `platform` when given),
// prints the findings and returns the exit status, 0 when there are none and 1 otherwise (an
// unreadable folder counts as one).
int runContentCheck(const std::string& resourcesDir, std::ostream& out, const PlatformCheck& platform = {});

}  // namespace contentcheck
