/*
 * Lets the first object to wake claim the instance, then registers the class.
 */
#include "Scripts/TownHall/OrderList02.h"

#include "engine/core/Registry.h"

void OrderList02::awake() {
  if (!instance) instance = this;
  OrderList::awake();
}

ENGINE_CLASS(OrderList02) {
  DescribeOrderList(c);
  c.liveInstance(&OrderList02::instance);
}
