/*
 * Plays the current scene's curtain, waits, then asks the world for the next scene. The button
 * handlers all go through LoadScene, which starts the sequence and does not wait for the change.
 */
#include "Scripts/Global/Frame/MySceneManager.h"

#include "Scripts/Global/Frame/StartSceneManager.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

void MySceneManager::awake() {
  if (!instance) instance = this;
}

void MySceneManager::LoadScene(const std::string& sceneName) { startSequence(FadeOutAndLoad(sceneName)); }

// The name is taken by value because the sequence outlives the call: a reference to the temporary
// string made from "WitchRoom" would dangle after the wait.
engine::Sequence MySceneManager::FadeOutAndLoad(std::string sceneName) {
  if (auto* curtains = StartSceneManager::instance.get()) curtains->StartSceneOut();
  co_await engine::seconds(kFadeOutSeconds);
  world().loadScene(sceneName);
}

void MySceneManager::GoToWitchRoom() { LoadScene("WitchRoom"); }

void MySceneManager::GoToWitchFarm() { LoadScene("WitchFarm"); }

void MySceneManager::GoToAlchemyRoom() { LoadScene("AlchemyRoom"); }

void MySceneManager::GoToPubRoom() { LoadScene("PubRoom"); }

void MySceneManager::GoToPub() { LoadScene("Pub"); }

ENGINE_CLASS(MySceneManager) {
  c.handler("GoToWitchRoom", &MySceneManager::GoToWitchRoom);
  c.handler("GoToWitchFarm", &MySceneManager::GoToWitchFarm);
  c.handler("GoToAlchemyRoom", &MySceneManager::GoToAlchemyRoom);
  c.handler("GoToPubRoom", &MySceneManager::GoToPubRoom);
  c.handler("GoToPub", &MySceneManager::GoToPub);
  c.liveInstance(&MySceneManager::instance);
}
