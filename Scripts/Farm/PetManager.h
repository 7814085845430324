#pragma once

// One pet's production. While its countdown runs, a gauge over the pet fills; once the cycle is
// over, a button with the product pops up (now and then a rare one, with a sparkle) and the pet
// calls out; a tap puts the product into the bag and starts the next cycle. The pet's index is
// its object's tag, its row in the farm's pet lists.
//
// The gauge, the button and the count are screen UI on a canvas under the pet's object, so they
// show and hide with the pet; every frame they are anchored over the pet as it walks.

#include <optional>
#include <string>

#include "Scripts/Global/Frame/Countdown.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class PetManager : public engine::Behaviour {
 public:
  // One time in this many, the product is the pet's rare one.
  static constexpr int kRareOdds = 85;
  // How long the collected product shrinks away and its count floats over the pet.
  static constexpr double kCollectedSeconds = 1.0;

  engine::Ref<engine::GameObject> bgGage;
  engine::Ref<engine::GameObject> imageGage;
  engine::Ref<engine::GameObject> imageEffect;
  engine::Ref<engine::Button> btnGetItem;
  engine::Ref<engine::GameObject> imageItemCount;
  engine::Ref<engine::Text> textItemCount;
  int index = 0;
  int petId = 0;
  // The product on offer, or collected last.
  int itemId = 0;
  int maxTime = 0;
  int totalSeconds = 0;
  bool timerActive = false;
  // The gauge's full size, in canvas units.
  float gageW = 80.0f;
  int gageH = 12;
  float perGage = 0.0f;
  // Collecting the egg counts toward the day's egg mission.
  int eggId = 100601;

  void start() override;
  void update() override;
  void fixedUpdate() override;

  void BtnGetItem();

 private:
  void ShowGage();
  void SetGetItem();
  void ResetTime();
  void TimeSetting();
  void Timer();
  void PlayPetSound();
  void FollowPet();
  engine::Sequence FalseCollected();

  // The pet's production countdown, named once its pet is known.
  std::optional<Countdown> countdown;
};
