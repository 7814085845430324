#pragma once

// A busy scene for benchmarks, written as a scene file: a canvas with a title and panels of up
// to 99 items each (pictures and labels), and do-nothing behaviours spread evenly over the items
// with every kind of field a designer binds (an object, a component, a list, a value).

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/ui/Widgets.h"

namespace bench {

class BenchIdle : public engine::Behaviour {
 public:
  void update() override {}

  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> title;
  std::vector<engine::Ref<engine::GameObject>> rows;
  float speed = 0.0f;
};

ENGINE_CLASS(BenchIdle) {
  c.field("panel", &BenchIdle::panel);
  c.field("title", &BenchIdle::title);
  c.field("rows", &BenchIdle::rows);
  c.field("speed", &BenchIdle::speed);
}

// The JSON text of a scene of exactly `objects` objects and `behaviours` BenchIdle behaviours
// (at most one per item: objects - 2 minus one per panel of 100).
inline std::string bigSceneJson(int objects, int behaviours) {
  constexpr int kPerPanel = 99;
  std::vector<std::pair<int, int>> items;  // (panel, item) for every item object
  int remaining = objects - 2;
  for (int p = 0; remaining > 1; ++p) {
    const int count = std::min(kPerPanel, remaining - 1);
    for (int i = 0; i < count; ++i) items.emplace_back(p, i);
    remaining -= count + 1;
  }
  std::vector<bool> carries(items.size(), false);
  for (int b = 0; b < behaviours && !items.empty(); ++b) {
    carries[static_cast<std::size_t>(b) * items.size() / static_cast<std::size_t>(behaviours)] = true;
  }

  std::string json = R"({"objects": [{"name": "Canvas", "canvas": {"reference": [1280, 720]},
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "children": [
    {"name": "Title", "rect": {"pos": [0, 300], "size": [600, 80]}, "text": {"text": "Busy", "size": 40}})";
  int openPanel = -1;
  for (std::size_t k = 0; k < items.size(); ++k) {
    const auto [p, i] = items[k];
    const std::string panel = "Panel" + std::to_string(p);
    const std::string item = "Item" + std::to_string(i);
    if (p != openPanel) {
      if (openPanel >= 0) json += "]}";
      json += ",\n    {\"name\": \"" + panel + "\", \"rect\": {\"size\": [1000, 600]}, \"children\": [";
      openPanel = p;
    } else {
      json += ",";
    }
    json += "\n      {\"name\": \"" + item + "\", \"rect\": {\"pos\": [0, " + std::to_string(-60 * i) +
            "], \"size\": [900, 56]}, ";
    json += i % 2 == 0 ? R"("image": {"sprite": "UI/slot", "color": "#FFFFFFFF"})"
                       : R"("text": {"text": "Row", "color": "#333333", "align": "MiddleLeft"})";
    if (carries[k]) {
      const std::string own = "Canvas/" + panel + "/" + item;
      json += R"(, "behaviours": [{"class": "BenchIdle", "fields": {"panel": "Canvas/)" + panel +
              R"(", "title": "Canvas/Title", "rows": [")" + own + R"(", "Canvas/)" + panel +
              R"(", "Canvas/Title"], "speed": 1.5}}])";
    }
    json += "}";
  }
  if (openPanel >= 0) json += "]}";
  json += "]}]}";
  return json;
}

}  // namespace bench
