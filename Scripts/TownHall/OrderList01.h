#pragma once

// The order board's list slot labelled "0". Its twin is `OrderList02`; everything they do is in
// OrderList.

#include "Scripts/TownHall/OrderList.h"
#include "engine/core/Ref.h"

class OrderList01 : public OrderList {
 public:
  static inline engine::Ref<OrderList01> instance;

  void awake() override;
};
