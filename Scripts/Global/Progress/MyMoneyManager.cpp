/*
 * Keeps the balances in the store and the labels in step with them. AddMoney and LoseMoney both
 * write the store first; a gain then hands its old and new totals to CountUp, which works from
 * those two numbers alone, while a charge redraws both labels from the store through ShowMyMoney.
 * Enabling runs that same redraw, so a balance changed while the display was hidden appears then.
 */
#include "Scripts/Global/Progress/MyMoneyManager.h"

#include <cstdint>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Presentation/AudioManager.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "Scripts/Global/Progress/Saturating.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

namespace {

void show(const engine::Ref<engine::Text>& label, std::int64_t amount) { setText(label, NumberFormat::N0(amount)); }

}  // namespace

void MyMoneyManager::awake() {
  if (!instance) instance = this;
}

void MyMoneyManager::onEnable() {
  setActive(effect_Coin, false);
  setActive(effect_Cash, false);
  ShowMyMoney();
}

void MyMoneyManager::AddMoney(const std::string& moneyType, int addMoney) {
  const std::string key = savekey::MyMoney(moneyType);
  const std::int32_t before = store().getInt(key);
  // Stops at the 32-bit bounds: 2147483000 plus 1000 is saved as 2147483647, and the label counts
  // up by 647 only.
  const std::int32_t after = SaturatingAdd(before, addMoney);
  store().setInt(key, after);

  // Another money type is still saved under its key and sounds, but has no sparkle or label here.
  const bool coin = moneyType == "Coin";
  if (coin || moneyType == "Cash") {
    const engine::Ref<engine::GameObject>& effect = coin ? effect_Coin : effect_Cash;
    // Off first, because a sparkle still on from the last payment would not restart.
    setActive(effect, false);
    setActive(effect, true);
    // A hidden display shows the new balance when it is shown again.
    if (gameObject().activeInHierarchy()) startSequence(CountUp(coin ? textMyCoin : textMyCash, before, after));
  }
  if (auto* sound = AudioManager::instance.get()) sound->PlayCoinSound();
}

// The step is the whole gain, taken in slices of the frame time, so any amount takes about a
// second. Several count-ups may run on one label; the one that finishes last has the final say.
engine::Sequence MyMoneyManager::CountUp(engine::Ref<engine::Text> label, double current, double target) {
  // From 10,000 to 11,500 the step is 1,500, so a frame of 0.02 seconds adds 30. A step of zero or
  // less skips the loop and shows the target at once.
  const double step = target - current;
  while (current < target) {
    current += step * world().deltaTime();
    // Leaves before drawing, so an overshoot is never seen.
    if (current >= target) break;
    show(label, static_cast<std::int64_t>(current));
    co_await engine::nextFrame();
  }
  show(label, static_cast<std::int64_t>(target));
}

void MyMoneyManager::LoseMoney(const std::string& moneyType, int loseMoney) {
  const std::string key = savekey::MyMoney(moneyType);
  // Widened before the minus sign, since the lowest int has no positive int counterpart.
  store().setInt(key, SaturatingAdd(store().getInt(key), -static_cast<std::int64_t>(loseMoney)));
  ShowMyMoney();
}

void MyMoneyManager::ShowMyMoney() {
  show(textMyCoin, store().getInt(savekey::MyCoin));
  show(textMyCash, store().getInt(savekey::MyCash));
}

void MyMoneyManager::MyMoneySortingOrderUp() { SetSortingOrder(kSortingOrderUp); }

void MyMoneyManager::MyMoneySortingOrderDown() { SetSortingOrder(kSortingOrderDown); }

void MyMoneyManager::SetSortingOrder(int order) {
  // The display's object is its own UI layer.
  if (auto* canvas = gameObject().getComponent<engine::Canvas>()) canvas->sortingOrder = order;
}

void MyMoneyManager::MyMoney_Hide() { gameObject().setActive(false); }

void MyMoneyManager::MyMoney_Show() { gameObject().setActive(true); }

ENGINE_CLASS(MyMoneyManager) {
  c.field("textMyCoin", &MyMoneyManager::textMyCoin);
  c.field("textMyCash", &MyMoneyManager::textMyCash);
  c.field("effect_Coin", &MyMoneyManager::effect_Coin);
  c.field("effect_Cash", &MyMoneyManager::effect_Cash);
  c.liveInstance(&MyMoneyManager::instance);
}
