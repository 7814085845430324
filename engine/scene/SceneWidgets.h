#pragma once

// The parts of an object entry that are plain data: its transform and its widgets. Links to
// other objects (a button's handlers, a scroll view's content) wait in SceneLinks until the
// whole tree stands.

#include <string>
#include <vector>

#include "engine/scene/SceneValues.h"

namespace engine {

class Button;
class GameObject;
class Resources;
class ScrollView;

struct ButtonLink {
  Button* button;
  const Json* actions;  // {"onClick": [...], "onPress": [...], "onRelease": [...]}, within the button entry
  const FileFrame* file;
};

struct ScrollLink {
  ScrollView* scroll;
  std::string content;
  std::string viewport;
  const FileFrame* file;
};

struct SceneLinks {
  std::vector<ButtonLink> buttons;
  std::vector<ScrollLink> scrolls;
};

// "position", "scale" and "rect" as far as the entry writes them: an include's overrides change
// only what they name.
void applyTransform(GameObject& object, const Json& entry, const Site& site);
// Every widget key of the entry, in a fixed order (the button finds the image on its object).
void addWidgets(GameObject& object, const Json& entry, const Site& site, Resources& resources, SceneLinks& links);

}  // namespace engine
