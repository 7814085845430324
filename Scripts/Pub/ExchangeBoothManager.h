#pragma once

// Mr. Frog's exchange booth: coins for cash at the fixed rates of the `ExchangeBooth` table,
// one offer per row. An offer the coins do not cover shows its price greyed and its confirm
// button dead; there is no stock and no daily limit.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class ExchangeBoothManager : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> panelExchangeBooth;
  // One entry per `ExchangeBooth` row, in row order.
  std::vector<engine::Ref<engine::Button>> btnList_Exchange;
  std::vector<engine::Ref<engine::Text>> textList_ExchangeCash;
  std::vector<engine::Ref<engine::Text>> textList_ExchangeCoin;
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textDescription;
  engine::Ref<engine::GameObject> panelExchangeDetail;
  engine::Ref<engine::Image> imageIcon;
  engine::Ref<engine::Text> textCost;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Text> textConfirm;

  void start() override;

  void Btn_OpenExchangeBooth();
  void Btn_CloseExchangeBooth();
  // An offer button: the offer named by its label.
  void Btn_ExchangeDetail();
  void Btn_CloseExchangeDetail();
  void Btn_Confirm();

 private:
  void DataExchangeBooth();

  std::vector<std::string> strList_Icon;
  std::vector<int> intList_Cash;
  std::vector<int> intList_Coin;
  int index = 0;
  std::string strCashName;
};
