// The message popup: what it says, and the notice that sends the player back into a scene.

#include "Scripts/Global/Frame/SystemMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Global/Frame/MySceneManager.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/StartSceneManager.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "tests/support/FrameTestWorld.h"

namespace {

// A scene as the game's scenes hold the popup: the texts, the scene changer, the curtains.
void buildScene(engine::World& w) {
  engine::GameObject& managers = w.createObject("Managers");
  managers.addComponent<SystemTextManager>();
  managers.addComponent<MySceneManager>();
  engine::GameObject& curtains = w.createObject("Curtains");
  auto& start = curtains.addComponent<StartSceneManager>();
  start.panelSceneIn = &w.createObject("In", &curtains);
  start.panelSceneOut = &w.createObject("Out", &curtains);
  engine::GameObject& popup = w.createObject("Popup");
  auto& message = popup.addComponent<SystemMessage>();
  message.panelSystemMessage = &w.createObject("Panel", &popup);
  message.textSystemMessage = &w.createObject("Text", message.panelSystemMessage.get()).addComponent<engine::Text>();
}

class SystemMessageTest : public ::testing::Test {
 protected:
  SystemMessageTest() {
    game.resources.add("CSV/SystemMessage.csv",
                       "id,message_Ko,message_En\n"
                       "101,ko-level,Level up a little more to unlock this!\n"
                       "501,ko-bear,The bear is cross!\n"
                       "502,ko-bear-name,The Forest Bear\n");
    game.store.setString(savekey::Language, "En");
    for (const char* scene : {"Forest", "WitchFarm"}) game.scenes[scene] = buildScene;
    game.open("Forest");
    game.run(0.1);
  }

  SystemMessage& popup() { return *SystemMessage::instance; }
  bool panelShown() { return popup().panelSystemMessage->activeInHierarchy(); }

  FrameTestWorld game;
};

TEST_F(SystemMessageTest, StartsHiddenAndShowsTheText) {
  EXPECT_FALSE(panelShown());
  popup().OpenSystemMessage(501, false);
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(popup().textSystemMessage->text, "The bear is cross!");
}

TEST_F(SystemMessageTest, ClosingAPlainNoticeHidesIt) {
  popup().OpenSystemMessage(501, false);
  popup().CloseSystemMessage();
  EXPECT_FALSE(panelShown());
  game.run(2.0);
  EXPECT_EQ(game.world->activeSceneName(), "Forest");
}

// As the forest does when the bear is cross: the scene is reloaded 1 s after the notice closes,
// through the curtain (0.3 s), while the notice stays up.
TEST_F(SystemMessageTest, AMovingNoticeReloadsTheSceneItNamesAfterItCloses) {
  SystemMessage::strBeforeScene = "WitchFarm";
  popup().OpenSystemMessage(501, true);
  popup().CloseSystemMessage();
  EXPECT_TRUE(panelShown());
  game.run(0.95);
  EXPECT_FALSE(StartSceneManager::instance->panelSceneOut->activeSelf());
  game.run(0.1);
  EXPECT_TRUE(StartSceneManager::instance->panelSceneOut->activeSelf());
  EXPECT_EQ(game.world->activeSceneName(), "Forest");
  game.run(0.3);
  EXPECT_EQ(game.world->activeSceneName(), "WitchFarm");
  // The new scene's popup starts over.
  EXPECT_EQ(SystemMessage::strBeforeScene, "");
  EXPECT_FALSE(panelShown());
}

TEST_F(SystemMessageTest, TheOpenLevelNoticeNamesThePlaceAndLevel) {
  SystemTextManager::instance->DataText(502);
  popup().OpenSystemMessage_OpenLevel(SystemTextManager::stringSystemMessage, "5");
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(popup().textSystemMessage->text,
            "<color=#707D1D><size=27>The Forest Bear</size></color><color=#D64840> (Lv.5)</color>\n\n"
            "<size=23>Level up a little more to unlock this!</size>");
}

// The open-level notice keeps whether closing moves on from the notice before it.
TEST_F(SystemMessageTest, TheOpenLevelNoticeKeepsTheLastMove) {
  SystemMessage::strBeforeScene = "WitchFarm";
  popup().OpenSystemMessage(501, true);
  popup().OpenSystemMessage_OpenLevel("The Forest Bear", "5");
  popup().CloseSystemMessage();
  game.run(1.5);
  EXPECT_EQ(game.world->activeSceneName(), "WitchFarm");
}

}  // namespace
