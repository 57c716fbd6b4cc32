#pragma once

#include "world/spawner.h"

namespace cc {

// Lays the pick-ups of a level out in blocks of road, ahead of the distance that the player has covered.
class SpawnPickUps : public Spawner {
 public:
  static inline Ref<SpawnPickUps> ins;

  // How many of a kind each block holds; an empty table switches the kind off.
  using Counts = std::vector<int>;
  Counts goldCounts, silverCounts, boosterCounts, healthCounts, fireBoostCounts, magnetCounts;
  bool isCard = false;
  PickUpKind fuel;

  void SpawnFuel();

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  float goldParticleLift() const override;

  void passKilometre();
  void planBlock();
  void fillBlock();
  void placeNext(const std::function<void(float x, float z)>& put);
  void placeNext(const PickUpKind& kind);
  void placeBoosters(float x, float z);
  int countOf(const Counts& table) const;
  void helpLastLife(const QJ_PlayerHandler& player);
  void OnFuelPicked(Ref<Object> met);

  int kilometerCounter = 0;  // the next kilometre to handle
  int oddCounter = 0;        // the next block
  float playerStartZ = 0;
  int goldCoinPair = 1;  // coins per gold row
  int times = 0;         // positions in a block
  std::vector<float> randomPos;
  int cardPos = 0;  // the kilometre that brings the card
  float timer = 0;
  bool onceBool = true;  // health may be placed
};

}  // namespace cc
