#pragma once

// Running a button's actions. While a button's click actions run, that button is "the tapped UI
// element": list rows share one handler and tell themselves apart by the tapped button's tag.

#include <vector>

#include "engine/ui/Widgets.h"

namespace engine {

// The button whose click actions are running; nullptr at any other time.
GameObject* tappedElement();

// Makes an object the tapped element for as long as the scope lives (the pointer router does
// this around a click; the headless driver can too), then restores what was there before.
class TappedElementScope {
 public:
  explicit TappedElementScope(GameObject* element);
  TappedElementScope(const TappedElementScope&) = delete;
  TappedElementScope& operator=(const TappedElementScope&) = delete;
  ~TappedElementScope();

 private:
  GameObject* previous_;
};

// Calls each action in order. An action may change the list it came from (a handler that
// rebinds its own button), so the list is copied first.
void runActions(const std::vector<ButtonAction>& actions);

// The click: the button's click actions with the button as the tapped element. Whether the
// button may be clicked at all is the caller's question.
void runClick(Button& button);

// What a player's finger does to a reachable button: press, release, click, unless the button is
// hidden or not interactable. Returns whether it reacted.
bool tapButton(Button& button);

}  // namespace engine
