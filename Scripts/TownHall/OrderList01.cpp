/*
 * Registers this slot class, whose first object to wake becomes the static instance.
 */
#include "Scripts/TownHall/OrderList01.h"

#include "engine/core/Registry.h"

void OrderList01::awake() {
  if (!instance) instance = this;
  OrderList::awake();
}

ENGINE_CLASS(OrderList01) {
  DescribeOrderList(c);
  c.liveInstance(&OrderList01::instance);
}
