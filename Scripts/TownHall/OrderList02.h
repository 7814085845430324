#pragma once

// The order board's list slot labelled "1". Its twin is `OrderList01`; everything they do is in
// OrderList.

#include "Scripts/TownHall/OrderList.h"
#include "engine/core/Ref.h"

class OrderList02 : public OrderList {
 public:
  static inline engine::Ref<OrderList02> instance;

  void awake() override;
};
