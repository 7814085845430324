#pragma once

// The money display (coins and cash at the top of the screen). The title and the full-screen
// view hide and show it through the live instance; the display and the balances arrive with the
// money issue.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MyMoneyManager : public engine::Behaviour {
 public:
  static inline engine::Ref<MyMoneyManager> instance;

  void awake() override;

  // Hide and show the display. They do nothing until the money issue fills them in.
  void MyMoney_Hide();
  void MyMoney_Show();
};
