/*
 * Claims the live instance if none is set; hiding and showing have empty bodies.
 */
#include "Scripts/Global/MyMoneyManager.h"

#include "engine/core/Registry.h"

void MyMoneyManager::awake() {
  if (!instance) instance = this;
}

void MyMoneyManager::MyMoney_Hide() {}

void MyMoneyManager::MyMoney_Show() {}

ENGINE_CLASS(MyMoneyManager) { c.liveInstance(&MyMoneyManager::instance); }
