// Rain a player believes: drops that fall every frame, stay inside what the camera shows and
// come back in at the top, scattered rather than in rows, wherever the camera looks.

#include "Scripts/Global/Presentation/RainFall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/world2d/WorldComponents.h"
#include "engine/world2d/WorldGeometry.h"
#include "tests/support/TownTestWorld.h"

namespace {

constexpr int kDrops = 40;

class RainFallTest : public ::testing::Test {
 protected:
  RainFallTest() {
    game.scenes["Outside"] = [](engine::World& w) {
      engine::GameObject& eye = towntest::object(w, "Main Camera");
      eye.setTag("MainCamera");
      eye.setPosition({3.0f, -1.0f, -10.0f});
      eye.addComponent<engine::Camera>().orthographicSize = 3.6f;
      engine::GameObject& rain = towntest::object(w, "Rain");
      rain.setPosition({0, 0, -5});
      auto& fall = rain.addComponent<RainFall>();
      for (int i = 0; i < kDrops; ++i) fall.drops.push_back(&towntest::object(w, "Drop", &rain));
    };
    game.open("Outside");
    rain = game.world->findPath("Rain")->getComponent<RainFall>();
    view = {3.0f - 6.4f, -1.0f - 3.6f, 12.8f, 7.2f};
  }

  engine::Vec3 at(int i) const { return rain->drops[static_cast<std::size_t>(i)]->position(); }
  bool inView(engine::Vec3 p) const {
    return p.x >= view.x && p.x <= view.x + view.width && p.y >= view.y && p.y <= view.y + view.height;
  }

  TownTestWorld game;
  RainFall* rain = nullptr;
  engine::Rect view;
};

TEST_F(RainFallTest, DropsStartScatteredOverTheCamerasView) {
  std::set<int> columns;
  std::set<int> rows;
  for (int i = 0; i < kDrops; ++i) {
    EXPECT_TRUE(inView(at(i))) << "drop " << i << " at " << at(i).x << ", " << at(i).y;
    // The rain stays in front of the scene at its own depth.
    EXPECT_FLOAT_EQ(at(i).z, -5.0f);
    columns.insert(static_cast<int>((at(i).x - view.x) / view.width * 8));
    rows.insert(static_cast<int>((at(i).y - view.y) / view.height * 8));
  }
  EXPECT_EQ(columns.size(), 8u) << "drops bunch into a few columns";
  EXPECT_EQ(rows.size(), 8u) << "drops bunch into a few rows";
}

TEST_F(RainFallTest, EveryDropFallsEachFrameAndComesBackAtTheTop) {
  std::vector<engine::Vec3> before;
  for (int i = 0; i < kDrops; ++i) before.push_back(at(i));
  game.frames(1);
  for (int i = 0; i < kDrops; ++i) {
    const engine::Vec3 was = before[static_cast<std::size_t>(i)];
    // A drop at the bottom edge comes back in at the top, in another column.
    const bool cameBack = at(i).y > view.y + view.height * 0.9f && was.y < view.y + view.height * 0.1f;
    if (cameBack) {
      EXPECT_NE(at(i).x, was.x) << "drop " << i << " fell again down the same line";
      continue;
    }
    EXPECT_LT(at(i).y, was.y) << "drop " << i << " stood still";
    EXPECT_FLOAT_EQ(at(i).x, was.x) << "drop " << i << " drifted while falling";
  }
  // In two seconds every drop has crossed the whole view at least once and is still in it.
  int wrapped = 0;
  std::vector<float> last;
  for (int i = 0; i < kDrops; ++i) last.push_back(at(i).y);
  for (int f = 0; f < 120; ++f) {
    game.frames(1);
    for (int i = 0; i < kDrops; ++i) {
      const float y = at(i).y;
      if (y > last[static_cast<std::size_t>(i)]) ++wrapped;
      last[static_cast<std::size_t>(i)] = y;
      ASSERT_TRUE(inView(at(i))) << "drop " << i << " left the view at frame " << f;
    }
  }
  EXPECT_GE(wrapped, kDrops);
}

TEST_F(RainFallTest, TheShowerFollowsTheCamera) {
  game.world->findPath("Main Camera")->setPosition({-20.0f, 5.0f, -10.0f});
  view = {-20.0f - 6.4f, 5.0f - 3.6f, 12.8f, 7.2f};
  game.frames(1);
  for (int i = 0; i < kDrops; ++i) EXPECT_TRUE(inView(at(i))) << "drop " << i;
}

// The behaviours a shipped scene places, with those of the prefabs it includes.
std::set<std::string> classesIn(const std::string& file) {
  std::set<std::string> out;
  std::ifstream in(std::filesystem::path(MOONPURR_RESOURCES_DIR) / (file + ".json"));
  const nlohmann::json scene = nlohmann::json::parse(in);
  auto walk = [&out](auto& self, const nlohmann::json& node) -> void {
    if (node.is_object()) {
      if (node.contains("class") && node["class"].is_string()) out.insert(node["class"].get<std::string>());
      if (node.contains("include") && node["include"].is_string()) {
        for (const std::string& c : classesIn(node["include"].get<std::string>())) out.insert(c);
      }
      for (const auto& [key, value] : node.items()) self(self, value);
    } else if (node.is_array()) {
      for (const auto& child : node) self(self, child);
    }
  };
  walk(walk, scene);
  return out;
}

// Rain is for the places under the sky; the rooms darken at night but never rain. Every scene
// that draws the weather lets its rain fall.
TEST(RainScenes, OutdoorScenesRainAndRoomsNever) {
  int outdoor = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(MOONPURR_RESOURCES_DIR) / "Scenes")) {
    const std::string scene = "Scenes/" + entry.path().stem().string();
    const std::set<std::string> classes = classesIn(scene);
    if (classes.count("NightInsideManager")) {
      EXPECT_EQ(classes.count("WeatherManager") + classes.count("RainFall"), 0u) << scene << " rains indoors";
    }
    if (classes.count("WeatherManager")) {
      ++outdoor;
      EXPECT_EQ(classes.count("RainFall"), 1u) << scene << " shows rain that does not fall";
    }
  }
  EXPECT_GE(outdoor, 7);
}

}  // namespace
