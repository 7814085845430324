// Behaviours of the script player's own test scenes (tests/driver/Resources): just enough game to
// give every command and check of the script language something to act on.

#include <string>
#include <vector>

#include "Scripts/Global/Frame/GameSettings.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/services/Audio.h"
#include "engine/services/Clock.h"
#include "engine/services/Device.h"
#include "engine/services/Random.h"
#include "engine/services/RewardedAds.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/ui/Widgets.h"
#include "engine/world2d/WorldComponents.h"
#include "engine/world2d/WorldGeometry.h"

// Board of buttons whose handlers each leave a visible trace: a saved key, a text, a shown or
// hidden object, a sound, or a call to the device. Handlers share no state beyond the store, the
// two static values and the bound objects, so they can be pressed in whatever order a script
// likes.
class FixtureBoard : public engine::Behaviour {
 public:
  // The first board to awake takes this; a later one leaves it alone while it is still set.
  static inline engine::Ref<FixtureBoard> instance;
  // True from Btn_Later until its sequence has shown the panel.
  static inline bool boolBusy = false;
  static inline int intTaps = 0;

  engine::Ref<engine::Text> textCount;
  engine::Ref<engine::GameObject> panelInfo;
  std::vector<engine::Ref<engine::GameObject>> rows;
  engine::Ref<engine::GameObject> mainCam;
  std::string coinSound = "coin";

  void awake() override {
    if (!instance) instance = this;
  }
  // The count a player saw last time is back on the board.
  void start() override {
    // Without a saved count the label keeps the text its scene gave it, rather than being
    // overwritten.
    if (engine::services().store->hasKey("saveCount")) {
      textCount->text = std::to_string(engine::services().store->getInt("saveCount"));
    }
  }

  void Btn_Add() {
    ++intTaps;
    // The count continues from the store, so it carries on from an earlier run, while intTaps
    // starts from zero with the process.
    const int count = engine::services().store->getInt("saveCount") + 1;
    engine::services().store->setInt("saveCount", count);
    // The label holds the colour tags as well: after the third count it is
    // "<color=#E7E1D2>3</color>", whereas start() writes a plain "3".
    textCount->text = "<color=#E7E1D2>" + std::to_string(count) + "</color>";
    engine::services().audio->playClip(coinSound);
  }
  void Btn_TogglePanel() { panelInfo->setActive(!panelInfo->activeSelf()); }
  void Btn_Row() {
    // With no tapped element, as when the handler is called outside a tap, "?" is saved.
    engine::services().store->setString("saveRow", engine::tappedElement() ? engine::tappedElement()->tag() : "?");
  }
  void Btn_Later() {
    // Set before the sequence starts, so the board already counts as busy when this handler
    // returns.
    boolBusy = true;
    startSequence(showPanelAfter(1.0));
  }
  void Btn_Page() { engine::services().device->openUrl(gamesetting::noticeLink()); }
  void Btn_Quit() { engine::services().device->requestQuit(); }
  void Btn_Music() {
    auto* audio = engine::services().audio;
    if (audio->musicPlaying()) {
      audio->stopMusic();
    } else {
      audio->playMusic("music");
    }
  }
  void Btn_Next() { world().loadScene("Second"); }
  void Btn_Draw() { engine::services().store->setInt("saveDraw", engine::services().random->range(0, 5)); }
  void Btn_Stamp() { engine::services().store->setString("saveStamp", engine::services().clock->stamp()); }
  void Btn_Hold() { engine::services().store->setInt("saveHeld", 1); }
  void Btn_Let() { engine::services().store->setInt("saveHeld", 0); }
  void Btn_Real() { engine::services().store->setFloat("saveSpeed", 2.5f); }
  // Hides or shows the camera, as a place's unlock show does with the game's.
  void Btn_Camera() { mainCam->setActive(!mainCam->activeSelf()); }
  // The button at the bottom of the scrolling list, out of reach until the list is dragged up.
  void Btn_Deep() { engine::services().store->setInt("saveDeep", 1); }
  void Btn_Ad() {
    auto& ads = *engine::services().ads;
    // The callback captures nothing, so it does not depend on this board still existing when the
    // answer comes. A null ad is saved as "no fill", whatever the error says; until the answer
    // arrives saveAd keeps its old value.
    ads.load(gamesetting::rewardedAdUnit(), ads.buildRequest("cozy"),
             [](std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError>) {
               engine::services().store->setString("saveAd", ad ? "loaded" : "no fill");
             });
  }

 private:
  engine::Sequence showPanelAfter(double seconds) {
    co_await engine::seconds(seconds);
    // The panel is shown before the flag drops, so whoever waits for boolBusy to become false
    // finds the panel already active.
    panelInfo->setActive(true);
    boolBusy = false;
  }
};

// Pairs each string name with its member. The strings are separate from the C++ names, so renaming
// a member leaves the name used from outside unchanged.
ENGINE_CLASS(FixtureBoard) {
  c.field("textCount", &FixtureBoard::textCount);
  c.field("panelInfo", &FixtureBoard::panelInfo);
  c.field("rows", &FixtureBoard::rows);
  c.field("mainCam", &FixtureBoard::mainCam);
  c.field("coinSound", &FixtureBoard::coinSound);
  c.handler("Btn_Add", &FixtureBoard::Btn_Add);
  c.handler("Btn_TogglePanel", &FixtureBoard::Btn_TogglePanel);
  c.handler("Btn_Row", &FixtureBoard::Btn_Row);
  c.handler("Btn_Later", &FixtureBoard::Btn_Later);
  c.handler("Btn_Page", &FixtureBoard::Btn_Page);
  c.handler("Btn_Quit", &FixtureBoard::Btn_Quit);
  c.handler("Btn_Music", &FixtureBoard::Btn_Music);
  c.handler("Btn_Next", &FixtureBoard::Btn_Next);
  c.handler("Btn_Draw", &FixtureBoard::Btn_Draw);
  c.handler("Btn_Stamp", &FixtureBoard::Btn_Stamp);
  c.handler("Btn_Hold", &FixtureBoard::Btn_Hold);
  c.handler("Btn_Let", &FixtureBoard::Btn_Let);
  c.handler("Btn_Real", &FixtureBoard::Btn_Real);
  c.handler("Btn_Ad", &FixtureBoard::Btn_Ad);
  c.handler("Btn_Camera", &FixtureBoard::Btn_Camera);
  c.handler("Btn_Deep", &FixtureBoard::Btn_Deep);
  // Registered by address, so a reader gets the value of the moment, not the one at registration.
  c.staticValue("boolBusy", &FixtureBoard::boolBusy);
  c.staticValue("intTaps", &FixtureBoard::intTaps);
  c.liveInstance(&FixtureBoard::instance);
}

// A world object the pointer can pick up and carry.
class FixtureBall : public engine::Behaviour {
 public:
  void onPointerDrag() override {
    engine::Camera* camera = engine::mainCamera(world());
    const engine::Vec2 p = world().input().pointerPosition();
    const engine::Vec3 w = engine::screenToWorld(*camera, {p.x, p.y, 0});
    // Only x and y follow the pointer; the object keeps its own z, so carrying it does not change
    // its depth.
    gameObject().setPosition({w.x, w.y, gameObject().position().z});
  }
  // Saved on every release, whether or not the pointer moved in between.
  void onPointerUp() override { engine::services().store->setInt("saveDropped", 1); }
};

ENGINE_CLASS(FixtureBall) {}

// One row of a repeated list: reads its own tag, as the game's list rows do.
class FixtureRow : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textLabel;
  // Writes the same key as the board's Btn_Row, so the later tap wins. The prefix tells them
  // apart: tag "3" is saved as "row 3" here and as "3" there.
  void Btn_Pick() { engine::services().store->setString("saveRow", "row " + gameObject().tag()); }
};

ENGINE_CLASS(FixtureRow) {
  c.field("textLabel", &FixtureRow::textLabel);
  c.handler("Btn_Pick", &FixtureRow::Btn_Pick);
}
