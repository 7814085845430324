#pragma once

// The money display at the top of the screen and the two balances behind it: coins
// ("saveMyCoin") and cash ("saveMyCash"). Every Part that pays or charges goes through the live
// instance. Money that arrives counts up on its label over about a second, with a sparkle and
// the coin sound; a charge shows at once. The manager sits on the display's own object, so
// hiding the display hides the manager's object too and showing it again refreshes the numbers.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class MyMoneyManager : public engine::Behaviour {
 public:
  // The display's layer while a popup wants the balances visible above it, and at rest.
  static constexpr int kSortingOrderUp = 11;
  static constexpr int kSortingOrderDown = 0;

  static inline engine::Ref<MyMoneyManager> instance;

  engine::Ref<engine::Text> textMyCoin;
  engine::Ref<engine::Text> textMyCash;
  // Sparkles that play from their start each time they are shown.
  engine::Ref<engine::GameObject> effect_Coin;
  engine::Ref<engine::GameObject> effect_Cash;

  void awake() override;
  void onEnable() override;

  // `moneyType` is "Coin" or "Cash". Adding 0 or less still sparkles and plays the sound.
  void AddMoney(const std::string& moneyType, int addMoney);
  // No balance check: callers charge only after reading that the balance covers the price.
  void LoseMoney(const std::string& moneyType, int loseMoney);
  void ShowMyMoney();

  // Lifts the display above popups (the level-up window, reward windows) and lowers it again.
  void MyMoneySortingOrderUp();
  void MyMoneySortingOrderDown();

  void MyMoney_Hide();
  void MyMoney_Show();

 private:
  engine::Sequence CountUp(engine::Ref<engine::Text> label, double current, double target);
  void SetSortingOrder(int order);
};
