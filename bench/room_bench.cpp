// The cost of one frame of the witch's room, loaded from the shipped scene on the test services,
// with 60 pieces standing in it and the editor open while the player carries one of them: the
// carried piece follows the finger and is held inside the view, its selection icon follows it,
// and the other 59 are drawn where they stand. Goal: under 50 us of game logic a frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/WitchRoom/EditRoomManager.h"
#include "Scripts/WitchRoom/FurnitureManager.h"
#include "Scripts/WitchRoom/MoveFurniture.h"
#include "Scripts/WitchRoom/TitleManager.h"
#include "apps/runtime/GameRuntime.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/SeededRandom.h"
#include "engine/services/Store.h"
#include "engine/world2d/WorldGeometry.h"

namespace {

constexpr int kPlacedPieces = 60;

void BM_FrameOfTheRoomWhileAPieceIsCarried(benchmark::State& state) {
  app::GameRuntime runtime(
      app::GameServices::make({.resourcesDir = MOONPURR_RESOURCES_DIR}, app::ServiceKind::Scripted));
  // The art is not in the build yet: its placeholders' notices are not what is measured.
  const engine::LogSink previous = engine::setLogSink([](engine::LogLevel, std::string_view) {});
  runtime.services().setRandom(std::make_unique<engine::SeededRandom>(9));
  engine::Store& store = runtime.services().store();
  runtime.launch("WitchRoom", [&store] {
    TitleManager::boolTitleMode = false;
    store.setString("saveLanguage", "En");
    store.setString("saveExitGameDate", "2024-01-01");
    store.setInt("saveDefault", 1);
    store.setInt("saveEditRoom_New", 1);
    for (int i = 0; i < 5; ++i) store.setInt("saveTutorial" + std::to_string(i), 1);
    // Sixty pieces owned and standing in rows across the floor.
    int placed = 0;
    for (const CSVRow& row : CSVReader::Read("CSV/Furniture")) {
      if (placed == kPlacedPieces) break;
      const std::string image = row["image"].asString();
      const float x = -2.5f + static_cast<float>(placed % 10) * 0.9f;
      const float y = 3.0f + static_cast<float>(placed / 10) * 0.8f;
      store.setInt("saveMyCollection" + std::to_string(row["id"].asInt()), 1);
      store.setFloat("saveFurniturePositionX" + image, x);
      store.setFloat("saveFurniturePositionY" + image, y);
      store.setFloat("saveFurniturePositionZ" + image, y + 39.0f);
      store.setFloat("saveFurnitureScaleX" + image, placed % 2 == 0 ? 1.0f : -1.0f);
      ++placed;
    }
  });
  engine::World& world = runtime.world();
  world.frame(engine::kFrameAt60);
  EditRoomManager* editor = EditRoomManager::instance.get();
  FurnitureManager* room = FurnitureManager::instance.get();
  const engine::Camera* camera = engine::mainCamera(world);
  if (!editor || !room || !camera) {
    state.SkipWithError("the witch's room has no editor, furniture or camera");
    engine::setLogSink(previous);
    return;
  }
  editor->OpenEditRoom();
  editor->Btn_HideInventory();
  world.frame(engine::kFrameAt60);

  // The finger goes down on the front piece of the bottom row and carries it to and fro.
  engine::GameObject& carried = *room->furnitureList[0];
  const engine::Vec3 at = engine::worldToScreen(*camera, carried.position());
  const engine::Vec2 start{at.x, at.y};
  world.input().beginFrame();
  world.input().pointerDown(start);
  world.frame(engine::kFrameAt60);
  float step = 3.0f;
  for (auto _ : state) {
    world.input().beginFrame();
    world.input().pointerMoveTo({world.input().pointerPosition().x + step, start.y});
    step = -step;
    world.frame(engine::kFrameAt60);
  }
  if (FurnitureManager::furnitureImage != carried.name() || !MoveFurniture::boolCanMoveFurniture) {
    state.SkipWithError("the piece was not carried");
  }
  int shown = 0;
  for (const auto& piece : room->furnitureList) shown += piece && piece->activeInHierarchy() ? 1 : 0;
  state.counters["pieces"] = shown;
  state.counters["behaviours"] = static_cast<double>(world.behaviours().size());
  runtime.end();
  engine::setLogSink(previous);
}
BENCHMARK(BM_FrameOfTheRoomWhileAPieceIsCarried)->Unit(benchmark::kMicrosecond);

}  // namespace
