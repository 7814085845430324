/*
 * Trades coins for cash at the rates of the `CSV/ExchangeBooth` table. start() loads the rows and
 * tags each offer button with its position; a tap turns that tag back into a row index, and the
 * detail panel is filled from that row. The index is kept until Btn_Confirm(), which opens the
 * reward and moves the money. The icon, cash and coin lists are parallel, so one index serves all
 * three.
 */
#include "Scripts/Pub/ExchangeBoothManager.h"

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "Scripts/Global/Progress/RewardManager.h"
#include "engine/core/Registry.h"
#include "engine/ui/ButtonEvents.h"

namespace {

constexpr int kTitleText = 1623;
constexpr int kConfirmText = 201;
constexpr int kCashNameText = 302;
constexpr int kDescriptionText = 1801;

}  // namespace

void ExchangeBoothManager::start() {
  setActive(panelExchangeBooth, false);
  setActive(panelExchangeDetail, false);
  DataExchangeBooth();
  for (std::size_t i = 0; i < btnList_Exchange.size(); ++i) {
    // The tag is the button's position, so the third button gets "2" and opens row 2; a null entry
    // is skipped but still uses up its number.
    if (btnList_Exchange[i]) btnList_Exchange[i]->gameObject().setTag(std::to_string(i));
  }
  setText(textTitle, systemText(kTitleText));
  setText(textConfirm, systemText(kConfirmText));
  strCashName = systemText(kCashNameText);
  setText(textDescription, systemText(kDescriptionText));
}

void ExchangeBoothManager::DataExchangeBooth() {
  strList_Icon.clear();
  intList_Cash.clear();
  intList_Coin.clear();
  const auto& rows = CSVReader::Read("CSV/ExchangeBooth");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CSVRow& row = rows[i];
    const std::string icon = row["icon"].asString();
    const int getMoney = row["getMoney"].asInt();
    const int cost = row["cost"].asInt();
    // The widgets may be fewer than the rows, so each widget list is bounds-checked by itself. The
    // three data lists below still take every row, which keeps position i equal to table row i.
    if (i < btnList_Exchange.size() && btnList_Exchange[i] && btnList_Exchange[i]->image) {
      btnList_Exchange[i]->image->sprite = "icon/" + icon;
    }
    if (i < textList_ExchangeCash.size()) setText(textList_ExchangeCash[i], "x" + NumberFormat::N0(getMoney));
    if (i < textList_ExchangeCoin.size()) setText(textList_ExchangeCoin[i], NumberFormat::N0(cost));
    strList_Icon.push_back(icon);
    intList_Cash.push_back(getMoney);
    intList_Coin.push_back(cost);
  }
}

void ExchangeBoothManager::Btn_OpenExchangeBooth() {
  setActive(panelExchangeBooth, true);
  UITouch::boolUIOn = true;
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoneySortingOrderUp();
  RewardManager::boolStoreMode = true;
}

// Undoes each step of Btn_OpenExchangeBooth(). Both flags are shared outside this object, so one
// set there has to be cleared here.
void ExchangeBoothManager::Btn_CloseExchangeBooth() {
  setActive(panelExchangeBooth, false);
  UITouch::boolUIOn = false;
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoneySortingOrderDown();
  RewardManager::boolStoreMode = false;
}

void ExchangeBoothManager::Btn_ExchangeDetail() {
  const engine::GameObject* tapped = engine::tappedElement();
  const int tappedIndex = tapped ? tagIndex(*tapped) : -1;
  // A tap that gives no valid row leaves before index changes, so the earlier choice stands.
  if (tappedIndex < 0 || static_cast<std::size_t>(tappedIndex) >= intList_Coin.size()) return;
  index = tappedIndex;
  const auto i = static_cast<std::size_t>(index);
  const int coins = store().getInt(savekey::MyCoin);
  const int cost = intList_Coin[i];
  // Coins equal to the price are enough: 500 coins cover a cost of 500, 499 do not. This one
  // result sets the price colour, the button image and whether the button reacts, so the three
  // agree.
  const bool affordable = coins >= cost;
  setText(textCost,
          std::string(affordable ? "<color=#E7E1D2>" : "<color=#aeaeae>") + NumberFormat::N0(cost) + "</color>");
  if (btnConfirm) {
    if (btnConfirm->image) btnConfirm->image->sprite = affordable ? "UI/btn_Confirm_Active" : "UI/btn_Confirm_Inactive";
    btnConfirm->interactable = affordable;
  }
  if (imageIcon) imageIcon->sprite = "icon/" + strList_Icon[i];
  setText(textName, NumberFormat::N0(intList_Cash[i]) + " " + strCashName);
  setActive(panelExchangeDetail, true);
}

void ExchangeBoothManager::Btn_CloseExchangeDetail() { setActive(panelExchangeDetail, false); }

void ExchangeBoothManager::Btn_Confirm() {
  const auto i = static_cast<std::size_t>(index);
  // index starts at 0 and the table may be empty, so the bound is checked before the lists are
  // read. intList_Coin needs no check of its own, since it grows together with intList_Cash.
  if (i >= intList_Cash.size()) return;
  if (auto* reward = RewardManager::instance.get()) reward->OpenMoneyReward("Cash", intList_Cash[i]);
  if (auto* money = MyMoneyManager::instance.get()) {
    money->AddMoney("Cash", intList_Cash[i]);
    money->LoseMoney("Coin", intList_Coin[i]);
  }
  setActive(panelExchangeDetail, false);
}

// The row lists, index and strCashName are not bound here; start() and the offer tap fill them.
ENGINE_CLASS(ExchangeBoothManager) {
  c.field("panelExchangeBooth", &ExchangeBoothManager::panelExchangeBooth);
  c.field("btnList_Exchange", &ExchangeBoothManager::btnList_Exchange);
  c.field("textList_ExchangeCash", &ExchangeBoothManager::textList_ExchangeCash);
  c.field("textList_ExchangeCoin", &ExchangeBoothManager::textList_ExchangeCoin);
  c.field("textTitle", &ExchangeBoothManager::textTitle);
  c.field("textDescription", &ExchangeBoothManager::textDescription);
  c.field("panelExchangeDetail", &ExchangeBoothManager::panelExchangeDetail);
  c.field("imageIcon", &ExchangeBoothManager::imageIcon);
  c.field("textCost", &ExchangeBoothManager::textCost);
  c.field("textName", &ExchangeBoothManager::textName);
  c.field("btnConfirm", &ExchangeBoothManager::btnConfirm);
  c.field("textConfirm", &ExchangeBoothManager::textConfirm);
  c.handler("Btn_OpenExchangeBooth", &ExchangeBoothManager::Btn_OpenExchangeBooth);
  c.handler("Btn_CloseExchangeBooth", &ExchangeBoothManager::Btn_CloseExchangeBooth);
  c.handler("Btn_ExchangeDetail", &ExchangeBoothManager::Btn_ExchangeDetail);
  c.handler("Btn_CloseExchangeDetail", &ExchangeBoothManager::Btn_CloseExchangeDetail);
  c.handler("Btn_Confirm", &ExchangeBoothManager::Btn_Confirm);
}
