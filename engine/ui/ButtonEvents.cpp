#include "engine/ui/ButtonEvents.h"

namespace engine {
namespace {

GameObject* tapped = nullptr;

bool reacts(const Button& button) {
  return button.interactable && !button.destroyed() && button.gameObject().activeInHierarchy();
}

}  // namespace

GameObject* tappedElement() { return tapped; }

TappedElementScope::TappedElementScope(GameObject* element) : previous_(tapped) { tapped = element; }

TappedElementScope::~TappedElementScope() { tapped = previous_; }

void runActions(const std::vector<ButtonAction>& actions) {
  const std::vector<ButtonAction> copy = actions;
  for (const ButtonAction& a : copy) {
    if (a.call) a.call();
  }
}

void runClick(Button& button) {
  TappedElementScope scope(&button.gameObject());
  runActions(button.onClick);
}

bool tapButton(Button& button) {
  if (!reacts(button)) return false;
  runActions(button.onPress);
  // A press handler may hide the button or lock it; the rest of the tap then goes nowhere.
  if (!reacts(button)) return true;
  runActions(button.onRelease);
  if (reacts(button)) runClick(button);
  return true;
}

}  // namespace engine
