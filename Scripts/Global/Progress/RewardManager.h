#pragma once

// The popup that tells the player what they just received: coins or cash, an item, a furniture
// piece, a room skin, a pet, a gift, toys or a cat animation. It only shows the reward; the Part
// that pays grants the money or the item itself. Closing it runs the follow-ups in order: the
// return from the mine, the cat animation that comes with some furniture, lowering the money
// display, and the level-up window owed by the order that was just paid.
//
// A furniture piece's cat animation (`strCatAnimation`) is owned from the moment the piece's
// window opens; its own window after the piece's only shows it. So a game closed while the
// piece's window is up keeps the animation along with the piece.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class RewardManager : public engine::Behaviour {
 public:
  static constexpr int kConfirmText = 201;
  static constexpr int kConfirmPlaceText = 215;
  static constexpr int kCoinNameText = 301;
  static constexpr int kCashNameText = 302;
  static constexpr int kToyNameText = 303;
  static constexpr int kMoneyMessageText = 403;
  static constexpr int kItemMessageText = 404;
  static constexpr int kGiftMessageText = 405;
  static constexpr int kAnimationMessageText = 406;

  static inline engine::Ref<RewardManager> instance;
  // A store-like window of another Part is open and owns the money display's drawing order.
  static inline bool boolStoreMode = false;
  static inline bool boolBtnPlace = false;
  // Closing returns the player from the mine.
  static inline bool boolMine = false;
  // The cat animation that comes with the furniture piece being shown, or "none".
  static inline std::string strCatAnimation = "none";

  engine::Ref<engine::GameObject> panelReward;
  engine::Ref<engine::Image> imageIcon;
  engine::Ref<engine::GameObject> btnConfirm;
  // For rewards that can go straight into the room; the scene gives it its action.
  engine::Ref<engine::GameObject> btnConfirm_Place;
  engine::Ref<engine::Text> textRewardName;
  engine::Ref<engine::Text> textRewardMessage;
  engine::Ref<engine::Text> textConfirm;
  engine::Ref<engine::Text> textConfirm_Place;

  std::string strRewardItem_Message;
  std::string strRewardMoney_Message;
  std::string strRewardAnimation_Message;
  std::string strLanguage;

  void awake() override;
  void start() override;

  // `money` is "Coin" or "Cash".
  void OpenMoneyReward(const std::string& money, int cost);
  // `category` is the icon folder: "Furniture", "RoomSkin", "Pet" or "Inventory".
  void OpenItemReward(const std::string& category, const std::string& icon, const std::string& name, bool btnPlace);
  void OpenGiftReward(const std::string& icon, const std::string& name);
  void OpenHomeGiftReward(int cost);
  void OpenToyReward(int cost);
  // Records the animation as owned and shows it.
  void OpenCatAnimationReward(const std::string& animation);
  void CloseReward();
  // The place button: closes the window as its confirm button does and puts the furniture piece
  // it showed into the witch's room, opening the room editor there (going home first when the
  // window was shown in another place).
  void Btn_PlaceInRoom();

  // Writes what owning the animation means: its flag, its collected mark and the cat-edit badges.
  // Returns the icon and the character's name for its window. Public for a grant that must be
  // saved before its window can show (a capsule's piece, decided at the tap).
  void GrantCatAnimation(const std::string& animation, std::string& icon, std::string& name);

 private:
  enum class Sound { Success, Cat };
  void Fill(const std::string& icon, const std::string& name, const std::string& message);
  void OpenReward(bool raiseMoney, Sound sound);
  void ShowCatAnimation(const std::string& icon, const std::string& name);

  // The image of the furniture piece the window shows with its place button; empty otherwise.
  std::string placeFurniture_;
  // The cat animation the window shows with its place button; empty otherwise.
  std::string placeCat_;
  // The input gate as the window found it: a window under this one (the achievements) keeps it.
  bool gateBefore_ = false;
};
