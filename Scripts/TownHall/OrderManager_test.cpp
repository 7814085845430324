// The order board is the only source of experience: a draw from the wrong list, a payout that
// is lost on the way or an all-done note that never shows stalls the player's whole game.

#include "Scripts/TownHall/OrderManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Global/Frame/MySceneManager.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Progress/InventoryManager.h"
#include "Scripts/Global/Progress/MyLevelManager.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/TownHall/OrderList01.h"
#include "Scripts/TownHall/OrderList02.h"
#include "engine/ui/ButtonEvents.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TownTestWorld.h"

namespace {

using towntest::object;
using towntest::text;

// These prices set the free order's pay, which is ten times the price up to 1,500: the chub's 12
// gives 120, the shark's 150 gives 1,500, and the sturgeon's 200 would give 2,000 but is cut to
// 1,500.
constexpr int kMinnow = 100301;    // sells for 40
constexpr int kCarp = 100302;      // 15
constexpr int kChub = 100303;      // 12
constexpr int kShark = 100321;     // 150: earns exactly the free order's cap
constexpr int kSturgeon = 100322;  // 200
constexpr int kSendSlots = 4;

std::string countKey(int id) { return savekey::MyInventoryCount(id); }

// A board with two list slots, the free order and its send list, on small tables: order 1 asks
// 3 minnows and 2 carp, order 2 one chub, order 3 is still locked; free order 1 (any fish,
// rarity 2) is open, free order 2 locked, free order 3 never drawn.
class OrderBoardTest : public ::testing::Test {
 protected:
  // Tables, saved values and scene builders are all in place before a scene opens, so a test can
  // still add goods or a cycle stamp to the store between this constructor and OpenHall().
  OrderBoardTest() {
    // The potion stands first on purpose: a send list that ignored the kind column would begin
    // with 100101 instead of the minnow.
    game.resources.add("CSV/Inventory.csv",
                       "id,name_En,image,kind,sellPrice\n100101,Potion,PO_Witch,potion,0\n"
                       "100301,Minnow,FI_Minnow,fish,40\n100302,Carp,FI_Carp,fish,15\n"
                       "100321,Shark,FI_Shark,fish,150\n100322,Sturgeon,FI_Sturgeon,fish,200\n"
                       "100303,Chub,FI_Chub,fish,12\n100601,Egg,FA_Egg,egg,10\n");
    game.resources.add("CSV/Order.csv",
                       "id,id01,id02,id03,id01Count,id02Count,id03Count,where,openCode\n"
                       "1,100301,100302,0,3,2,0,Fishing,UnlockFishing\n2,100303,0,0,1,0,0,Fishing,UnlockFishing\n"
                       "3,100601,0,0,1,0,0,Farm,UnlockFarm\n");
    // Rarity acts as the number of times a row enters the draw list: the 2 puts order 1 in twice,
    // giving {1, 1}, and the 0 keeps order 3 out although its code is open.
    game.resources.add("CSV/FreeOrder.csv",
                       "id,rarity,openCode,kind,where,title_En,description_En\n"
                       "1,2,UnlockFishing,fish,Fishing,Fresh Fish,Any fish will do.\n"
                       "2,1,UnlockFarm,egg,Farm,Eggs,Any egg.\n3,0,UnlockFishing,fish,Fishing,Never,Never.\n");
    // The 0 under getOrder keeps Granny Spider out of the askers, which leaves Elder at index 0
    // and Ken at index 1 for the forced draws.
    game.resources.add("CSV/NpcList.csv",
                       "npc,npcName_En,getOrder\nElder,Town Elder,1\nKen,Ken,1\nSpider,Granny Spider,0\n");
    game.resources.add("CSV/SystemMessage.csv",
                       "id,message_En\n207,Collect\n214,Choose Item\n217,Go\n301,Coins\n1001,All done\n");
    game.resources.add("CSV/OpenMap.csv", "lv,saveCode,where,message_En\n2,UnlockCrops02,TownHall,Open\n");
    game.store.setString(savekey::Language, "En");
    // UnlockFarm is left unset, and that is what locks list order 3 and free order 2.
    game.store.setInt(savekey::UnlockFishing, 1);
    game.store.setInt(savekey::MyLevel, 1);
    // A cycle lasts 10800 seconds, three hours. The test of a run-out cycle jumps the clock by
    // exactly this much, so the two numbers must change together.
    game.store.setInt(savekey::MaxTime("Order"), 10800);
    // The builder runs again whenever the scene is opened, so a return visit gets new components
    // while the store keeps its values. The cut-short payout test depends on that.
    game.scenes["TownHall"] = [](engine::World& w) { BuildHall(w); };
    game.scenes["Fishing"] = [](engine::World& w) { object(w, "Pond"); };
  }

  // Wires by hand the references the board and its slots use. A new reference that the board reads
  // needs an object here too.
  static void BuildHall(engine::World& w) {
    engine::GameObject& managers = object(w, "Managers");
    managers.addComponent<UITouch>();
    managers.addComponent<SystemTextManager>();
    managers.addComponent<MySceneManager>();
    managers.addComponent<InventoryManager>();
    managers.addComponent<MyLevelManager>();
    object(w, "Money").addComponent<MyMoneyManager>();

    engine::GameObject& root = object(w, "Board");
    auto& board = root.addComponent<OrderManager>();
    engine::GameObject& panel = object(w, "Panel", &root);
    board.panelOrderBoard = &panel;
    board.panelOrderReset = &object(w, "Reset", &root);
    board.panelSendInventory = &object(w, "SendInventory", &root);
    board.panelSendItem = &object(w, "SendItem", &root);
    board.panelBoxAnimation = &object(w, "Box", &root);
    board.textTimer = &text(w, "Timer", &panel);
    board.imageOrderDescription = &object(w, "AllDone", &panel);

    engine::GameObject& free = object(w, "FreeOrder", &panel);
    board.freeOrder = &free;
    board.textNpcName = &text(w, "Name", &free);
    board.imageNpc = &object(w, "Npc", &free).addComponent<engine::Image>();
    board.textSendInventoryTitle = &text(w, "Title", &free);
    board.textFreeOrderDescription = &text(w, "Description", &free);
    board.textFreeOrderRemainCount = &text(w, "Count", &free);
    board.btnFreeOrderConfirm = &object(w, "Confirm", &free).addComponent<engine::Image>();
    board.textFreeOrderConfirm = &text(w, "Caption", &free);
    // The five send lists run in parallel: index i in each belongs to the same slot, so the tests
    // can read the count or the mark of slot 0 by index alone.
    for (int i = 0; i < kSendSlots; ++i) {
      engine::GameObject& slot = object(w, "Item", board.panelSendInventory.get());
      board.bgList_SendInventoryItem.emplace_back(&slot);
      board.imageList_SendItem.emplace_back(&object(w, "Icon", &slot).addComponent<engine::Image>());
      board.textList_SendItemCount.emplace_back(&text(w, "Count", &slot));
      board.textList_SendItemPrice.emplace_back(&text(w, "Price", &slot));
      board.iconList_Recommend.emplace_back(&object(w, "Recommend", &slot));
    }
    board.imageSendItem = &object(w, "Chosen", board.panelSendItem.get()).addComponent<engine::Image>();
    board.textSendItem_Name = &text(w, "ChosenName", board.panelSendItem.get());

    engine::GameObject& first = object(w, "Slot", &panel);
    // The tags number the two slots from 0, matching the index in the saved keys: OrderId(0)
    // belongs to OrderList01 and OrderId(1) to OrderList02.
    first.setTag("0");
    BuildSlot(w, first, first.addComponent<OrderList01>());
    engine::GameObject& second = object(w, "Slot", &panel);
    second.setTag("1");
    BuildSlot(w, second, second.addComponent<OrderList02>());
  }

  // Takes the base type so that both slot classes share one layout. The loop makes three items
  // because an order row has three id and count pairs; an unused pair, with id 0, has its icon
  // hidden by the slot.
  static void BuildSlot(engine::World& w, engine::GameObject& root, OrderList& slot) {
    slot.order = &root;
    slot.imageNpc = &object(w, "Npc", &root).addComponent<engine::Image>();
    slot.textNpcName = &text(w, "Name", &root);
    for (int i = 0; i < 3; ++i) {
      slot.imageList_order.emplace_back(&object(w, "Item", &root).addComponent<engine::Image>());
      slot.textList_orderCount.emplace_back(&text(w, "Count", &root));
      slot.iconList_check.emplace_back(&object(w, "Check", &root));
    }
    slot.textOrderReward = &text(w, "Reward", &root);
    slot.textRemainCount = &text(w, "Remain", &root);
    slot.btnConfirm = &object(w, "Confirm", &root);
    slot.textConfirm = &text(w, "ConfirmCaption", &root);
    slot.btnGo = &object(w, "Go", &root);
    slot.textGo = &text(w, "GoCaption", &root);
  }

  // The first visit's draws, in the order the board makes them: the free order's asker and
  // order, then each list slot's order and asker.
  void ForceFirstCycle(int freeAsker, int slot0Order, int slot0Asker, int slot1Order, int slot1Asker) {
    // The values are indexes into the draw lists, not ids: with open orders {1, 2} a slot order of
    // 1 means order 2, and an asker of 1 means Ken. The fixed 0 picks the free order, where both
    // entries of {1, 1} are the same row.
    for (int r : {freeAsker, 0, slot0Order, slot0Asker, slot1Order, slot1Asker}) game.random.force(r);
  }

  // The extra frame lets the components start, and the first cycle is drawn on the way. Draws must
  // therefore be forced, and goods stocked, before this call.
  void OpenHall() {
    game.open("TownHall");
    game.frames(1);
  }

  // These accessors follow the live instances, so they may be used after OpenHall() but not before
  // it. After a second OpenHall() they must be called again rather than held as references.
  static OrderManager& board() { return *OrderManager::instance; }
  static OrderList01& slot0() { return *OrderList01::instance; }
  int coins() const { return game.store.getInt(savekey::MyCoin); }
  int exp() const { return game.store.getInt(savekey::MyExp); }

  TownTestWorld game;
};

// Draws 1, 0, 0, 1, 1 plus the fixed 0 give Ken the free order, Elder order 1 in slot 0, and Ken
// order 2 in slot 1. The two lists and the saved keys are then checked against that.
TEST_F(OrderBoardTest, TheFirstEntryStartsACycleFromTheOpenRowsOnly) {
  ForceFirstCycle(1, 0, 0, 1, 1);
  OpenHall();
  EXPECT_EQ(OrderManager::intList_OrderId, (std::vector<int>{1, 2}));
  EXPECT_EQ(board().intList_FreeOrderId, (std::vector<int>{1, 1}));
  EXPECT_EQ(OrderManager::strList_Npc, (std::vector<std::string>{"Elder", "Ken"}));
  EXPECT_EQ(board().intList_FreeOrderInventoryId.front(), kMinnow) << "potions are never sent";

  // The cycle start is saved as the test clock's present time, which is what later visits measure
  // the three hours from.
  EXPECT_EQ(game.store.getString(savekey::ResetTime("Order")), "2024-01-01 12:00:00");
  EXPECT_EQ(game.store.getInt(savekey::OrderId(0)), 1);
  EXPECT_EQ(game.store.getString(savekey::OrderNpcIcon(0)), "Elder");
  EXPECT_EQ(game.store.getString(savekey::OrderNpcName(0)), "Town Elder");
  EXPECT_EQ(game.store.getInt(savekey::OrderId(1)), 2);
  EXPECT_EQ(game.store.getString(savekey::OrderNpcIcon(1)), "Ken");
  EXPECT_EQ(game.store.getString(savekey::FreeOrderNpcIcon), "Ken");
  EXPECT_EQ(game.store.getInt(savekey::FreeOrderId), 1);
  // All six forced values must be used up. A value left over would mean that the board drew fewer
  // times than ForceFirstCycle expects, and the draws of the other tests would be out of step.
  EXPECT_EQ(game.random.forcedLeft(), 0u);
}

// Order 1 wants 3 minnows and 2 carp. With 3 and 1 held, the first item is ticked and the second
// greyed, and one short item is enough to show Go instead of the confirm button.
TEST_F(OrderBoardTest, ASlotWithGoodsShortOffersTheWayToThemAndTurnsToDeliverOnceHeld) {
  ForceFirstCycle(0, 0, 0, 1, 1);
  game.store.setInt(countKey(kMinnow), 3);
  game.store.setInt(countKey(kCarp), 1);
  OpenHall();
  board().BtnOpenOrderBoard();
  EXPECT_EQ(slot0().textList_orderCount[0]->text, "<color=#985A36>3/3</color>");
  EXPECT_TRUE(slot0().iconList_check[0]->activeSelf());
  EXPECT_EQ(slot0().textList_orderCount[1]->text, "<color=#969696>1/2</color>");
  EXPECT_FALSE(slot0().iconList_check[1]->activeSelf());
  // Order 1 has id 0 in its third pair, so that icon stays hidden.
  EXPECT_FALSE(slot0().imageList_order[2]->gameObject().activeSelf());
  EXPECT_EQ(slot0().canGetReward, -1);
  EXPECT_FALSE(slot0().btnConfirm->activeSelf());
  EXPECT_TRUE(slot0().btnGo->activeSelf());
  EXPECT_EQ(slot0().textGo->text, "Go");
  EXPECT_EQ(slot0().textOrderReward->text, "1,500");
  EXPECT_EQ(slot0().textRemainCount->text, "1 / 5");
  EXPECT_EQ(slot0().imageNpc->sprite, "Icon/Npc/I_Elder");

  game.store.setInt(countKey(kCarp), 2);
  // The second carp is written straight to the store, past the inventory code, so the test asks
  // for the redraw itself.
  board().SetShowAllOrder();
  EXPECT_TRUE(slot0().btnConfirm->activeSelf());
  EXPECT_FALSE(slot0().btnGo->activeSelf());
  EXPECT_EQ(slot0().textConfirm->text, "Collect");
}

// The goods and the coins move at different times. The tap takes 3 of 5 minnows and both carp and
// saves a debt of 1,500; the coins and the 7 experience arrive only when the box has finished.
TEST_F(OrderBoardTest, ADeliveryTakesTheGoodsAtOnceAndPaysAfterTheBoxOpens) {
  ForceFirstCycle(0, 0, 0, 1, 1);
  game.store.setInt(countKey(kMinnow), 5);
  game.store.setInt(countKey(kCarp), 2);
  OpenHall();
  board().BtnOpenOrderBoard();
  const int before = coins();
  // One forced draw is enough because a list slot draws just its next order and keeps its asker.
  // Index 1 of {1, 2} is order 2.
  game.random.force(1);  // the slot's next order
  slot0().BtnGetReward();
  EXPECT_EQ(game.store.getInt(countKey(kMinnow)), 2);
  EXPECT_EQ(game.store.getInt(countKey(kCarp)), 0);
  EXPECT_TRUE(board().panelBoxAnimation->activeSelf());
  EXPECT_EQ(game.store.getInt(savekey::OrderPayoutCoin), 1500);
  EXPECT_EQ(coins(), before);
  // The same townsperson asks the slot's second order.
  EXPECT_EQ(game.store.getInt(savekey::OrderId(0)), 2);
  EXPECT_EQ(game.store.getString(savekey::OrderNpcIcon(0)), "Elder");
  EXPECT_EQ(slot0().textRemainCount->text, "2 / 5");

  // The two runs stand on either side of the 1.5 second payout: nothing is paid at 1.4 seconds,
  // and everything is by 1.6.
  game.run(1.4);
  EXPECT_EQ(coins(), before);
  EXPECT_EQ(exp(), 0);
  game.run(0.2);
  EXPECT_EQ(coins(), before + 1500);
  EXPECT_EQ(exp(), 7);
  EXPECT_FALSE(board().panelBoxAnimation->activeSelf());
  // The saved debt has to go once it is paid; the next start of the board's scene would otherwise
  // pay it a second time.
  EXPECT_FALSE(game.store.hasKey(savekey::OrderPayoutCoin));
  EXPECT_FALSE(game.store.hasKey(savekey::OrderPayoutCount));
}

// A scene change inside the 1.5 s ends the box's sequence: what it owed is paid, once, when the
// board's scene next starts.
TEST_F(OrderBoardTest, APayoutCutShortByASceneChangeIsPaidWhenTheBoardNextOpens) {
  // The stock covers one list delivery and one free delivery, so two debts are open together when
  // the scene changes.
  ForceFirstCycle(0, 0, 0, 1, 1);
  game.store.setInt(countKey(kMinnow), 3);
  game.store.setInt(countKey(kCarp), 2);
  game.store.setInt(countKey(kShark), 1);
  OpenHall();
  board().BtnOpenOrderBoard();
  const int before = coins();
  game.random.force(1);
  slot0().BtnGetReward();
  board().OpenSendItemInventory();
  // The first delivery used up the minnows and the carp, which leaves the shark as the only fish
  // and so at index 0.
  board().sendItemInventryIndex = 0;  // the shark
  // A free order draws twice after a delivery, first the new asker and then the order, unlike a
  // list slot.
  game.random.force(0);
  game.random.force(0);
  board().Btn_Confirm_SendItem();
  // The debts add up in one record: 1,500 for the list order and 1,500 for the shark make 3,000
  // over a count of 2, and the count later gives 2 times 7, or 14, experience.
  EXPECT_EQ(game.store.getInt(savekey::OrderPayoutCoin), 3000);
  EXPECT_EQ(game.store.getInt(savekey::OrderPayoutCount), 2);
  // One second is still inside the box's 1.5, so the scene change below falls before the payout.
  game.run(1.0);

  game.open("Fishing");
  // Three seconds in another scene would be ample for the old sequence; unchanged coins show that
  // it ended with its scene.
  game.run(3.0);
  EXPECT_EQ(coins(), before);
  EXPECT_EQ(exp(), 0);

  OpenHall();
  game.frames(1);
  EXPECT_EQ(coins(), before + 3000);
  EXPECT_EQ(exp(), 14);
  EXPECT_FALSE(game.store.hasKey(savekey::OrderPayoutCoin));
  // A further wait shows that the debt was settled once and that no late sequence adds to it.
  game.run(3.0);
  EXPECT_EQ(coins(), before + 3000);
  EXPECT_EQ(exp(), 14);
}

// One fish to send: held is its inventory id, reward the coins expected, and recommended whether
// ten times its price meets the cap exactly. The sturgeon pays the same 1,500 as the shark but is
// not marked, since part of its price is wasted.
struct FreeOrderCase {
  const char* label;
  int held;
  int reward;
  bool recommended;
};

class FreeOrderPayout : public OrderBoardTest, public ::testing::WithParamInterface<FreeOrderCase> {};

TEST_P(FreeOrderPayout, PaysTenTimesThePriceUpToTheCapAndMarksThePriceThatEarnsItExactly) {
  const FreeOrderCase& c = GetParam();
  ForceFirstCycle(0, 0, 0, 1, 1);
  // Two are stocked so that the count after sending tells one good taken (1 left) from the whole
  // stack taken (0 left).
  game.store.setInt(countKey(c.held), 2);
  OpenHall();
  board().BtnOpenOrderBoard();
  EXPECT_EQ(board().textFreeOrderConfirm->text, "Choose Item");
  EXPECT_EQ(board().btnFreeOrderConfirm->sprite, "UI/btn_Confirm_Active");
  EXPECT_EQ(board().textFreeOrderDescription->text, "<color=#985A36>Any fish will do.</color>");
  board().OpenSendItemInventory();
  ASSERT_TRUE(board().panelSendInventory->activeSelf());
  EXPECT_TRUE(board().bgList_SendInventoryItem[0]->activeSelf());
  EXPECT_FALSE(board().bgList_SendInventoryItem[1]->activeSelf());
  EXPECT_EQ(board().iconList_Recommend[0]->activeSelf(), c.recommended);
  EXPECT_EQ(board().textList_SendItemCount[0]->text, "2");
  {
    // The handler has no argument and learns which slot was tapped from this scope, so the call
    // must be made while the scope is alive.
    engine::TappedElementScope tap(board().bgList_SendInventoryItem[0].get());
    board().Btn_OpenSendItemDetail();
  }
  EXPECT_TRUE(board().panelSendItem->activeSelf());
  const int before = coins();
  game.random.force(1);
  game.random.force(0);
  board().Btn_Confirm_SendItem();
  EXPECT_EQ(game.store.getInt(countKey(c.held)), 1) << "exactly one good is sent";
  // The saved number counts the orders done, while the label shows the one now on offer: 1 saved
  // reads as "2 / 5".
  EXPECT_EQ(game.store.getInt(savekey::FreeOrderRemainCount), 1);
  EXPECT_EQ(game.store.getString(savekey::FreeOrderNpcIcon), "Ken") << "a new asker for the next free order";
  EXPECT_FALSE(board().panelSendInventory->activeSelf());
  EXPECT_EQ(board().textFreeOrderRemainCount->text, "2 / 5");
  game.run(1.6);
  EXPECT_EQ(coins(), before + c.reward);
  EXPECT_EQ(exp(), 7);
}

INSTANTIATE_TEST_SUITE_P(Prices, FreeOrderPayout,
                         ::testing::Values(FreeOrderCase{"Sturgeon200PaysTheCap", kSturgeon, 1500, false},
                                           FreeOrderCase{"Shark150PaysTheCapAndIsRecommended", kShark, 1500, true},
                                           FreeOrderCase{"Chub12Pays120", kChub, 120, false}),
                         testsupport::ByLabel{});

// No fish is stocked, so the same button changes its job: the tap opens no send list and leads to
// Fishing, the place named in the order's row. The one-second run gives the scene change time to
// happen.
TEST_F(OrderBoardTest, WithNothingOfItsKindTheFreeOrderLeadsToWhereItIsFound) {
  ForceFirstCycle(0, 0, 0, 1, 1);
  OpenHall();
  board().BtnOpenOrderBoard();
  EXPECT_EQ(board().textFreeOrderConfirm->text, "Go");
  EXPECT_EQ(board().btnFreeOrderConfirm->sprite, "UI/btn_Confirm_Inactive");
  EXPECT_EQ(board().btnFreeOrderConfirm->color, engine::Color::fromBytes(180, 158, 130, 255));
  EXPECT_EQ(board().textFreeOrderDescription->text, "<color=#969696>Any fish will do.</color>");
  board().OpenSendItemInventory();
  EXPECT_FALSE(board().panelSendInventory->activeSelf());
  game.run(1.0);
  EXPECT_EQ(game.world->activeSceneName(), "Fishing");
}

TEST_F(OrderBoardTest, SkippingAllFifteenHidesEverySlotAndShowsTheAllDoneNote) {
  ForceFirstCycle(0, 0, 0, 1, 1);
  OpenHall();
  board().BtnOpenOrderBoard();
  EXPECT_FALSE(board().imageOrderDescription->activeSelf());
  // Five rounds over the three orders make the fifteen skips. The draws are not forced here, so
  // the checks avoid which order comes next.
  for (int order = 1; order <= 5; ++order) {
    for (int n : {0, 1, 2}) {
      board().OpenOrderReset(n);
      board().Btn_Confirm_OrderReset();
    }
    // A skipped list order keeps its asker.
    EXPECT_EQ(game.store.getString(savekey::OrderNpcIcon(0)), "Elder");
    // After four skips the fifth order is still on offer, so the slot must read "5 / 5" and stay;
    // the fifth skip is the one that hides it.
    if (order == 4) {
      EXPECT_EQ(slot0().textRemainCount->text, "5 / 5");
    }
  }
  EXPECT_FALSE(slot0().order->activeSelf());
  EXPECT_FALSE(OrderList02::instance->order->activeSelf());
  EXPECT_FALSE(board().freeOrder->activeSelf());
  EXPECT_TRUE(board().imageOrderDescription->activeSelf());
  EXPECT_EQ(board().orderClear, 0);
  // Skipping clears a place in the cycle but pays neither coins nor experience.
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(exp(), 0);
}

TEST_F(OrderBoardTest, ACycleThatRanOutWhileTheBoardWasClosedIsReplacedAtTheOpeningTap) {
  ForceFirstCycle(0, 0, 0, 1, 1);
  OpenHall();
  // Leftovers of the old cycle: three orders done in slot 0, and a free order at its limit of
  // five, which would stay hidden if the new cycle did not clear the count.
  game.store.setInt(savekey::OrderRemainCount(0), 3);
  game.store.setInt(savekey::FreeOrderRemainCount, 5);
  game.clock.jump(10800);
  EXPECT_FALSE(board().timerActive) << "nothing is checked while the board is closed";
  // The second cycle takes the same six draws in the same order. They are forced before the tap
  // because the board makes them during it; slot 0 now gets order 2 from Ken.
  ForceFirstCycle(1, 1, 1, 0, 0);
  board().BtnOpenOrderBoard();
  EXPECT_FALSE(game.store.hasKey(savekey::OrderRemainCount(0)));
  EXPECT_TRUE(board().freeOrder->activeSelf());
  EXPECT_EQ(game.store.getString(savekey::ResetTime("Order")), "2024-01-01 15:00:00");
  EXPECT_EQ(game.store.getInt(savekey::OrderId(0)), 2);
  EXPECT_EQ(game.store.getString(savekey::OrderNpcIcon(0)), "Ken");
  EXPECT_EQ(slot0().textRemainCount->text, "1 / 5");
  game.frames(2);
  // Two frames have taken a little off the full three hours, so the timer already reads 2H 59M.
  EXPECT_EQ(board().textTimer->text, "2H 59M");
}

// A start stamp the game cannot read would otherwise keep the same orders for ever.
TEST_F(OrderBoardTest, AnUnreadableCycleStartCountsAsNoneAndACycleStartsAfresh) {
  game.store.setString(savekey::ResetTime("Order"), "05/01/2024 10:00");
  // A leftover count that the fresh cycle must delete. It shows that the whole cycle was
  // restarted, not just the stamp rewritten.
  game.store.setInt(savekey::OrderRemainCount(1), 4);
  ForceFirstCycle(0, 0, 0, 1, 1);
  OpenHall();
  EXPECT_EQ(game.store.getString(savekey::ResetTime("Order")), "2024-01-01 12:00:00");
  EXPECT_FALSE(game.store.hasKey(savekey::OrderRemainCount(1)));
}

}  // namespace
