#pragma once

#include "platform/scene/component.h"

namespace cc {

class Rigidbody;
class WVB_CarControllerV3;

// Drives an AI racer: flat out down the road, steering round what its rays see, slowing in brake zones, and backing
// out when it is stuck.
class WVB_AICarController : public Component {
 public:
  Ref<WVB_CarControllerV3> carController;
  Ref<Rigidbody> rigid;
  Ref<Object> navigatorObject;

  // Tuning.
  uint32_t obstacleLayers = ~0u;
  int wideRayLength = 20;   // units, the rays at 10 degrees
  int tightRayLength = 20;  // at 5 degrees
  float sideRayLength = 3;
  bool limitSpeed = false;
  float maximumSpeed = 100;  // km/h
  bool smoothedSteer = true;

  // State.
  float rayInput = 0;
  float resetTime = 0;
  float LerpInput = 0;
  float steerInput = 0;
  float gasInput = 0;
  float brakeInput = 0;
  bool inBrakeZone = false;
  float maximumSpeedInBrakeZone = 0;
  bool ignoreWaypointNow = false;
  bool raceStart = false;
  bool raceAccept = false;

  // The gates of the four angled rays: a ray that counted rests for a few steps.
  bool rightMain = false, leftMain = false, rightMain1 = true, leftMain1 = true;
  int temp1 = 0, temp2 = 0, temp3 = 0, temp4 = 0;

 private:
  struct Sight {
    float sum = 0;          // of every counted ray's pull
    float sides = 0;        // of the two side rays'
    bool walledIn = false;  // all four angled rays counted
    bool any = false;
  };

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void delayRig();
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

  void smoothBySpeed(float speed);
  float navigation() const;
  void steerAndPace(float speed, float navigation);
  Sight look();
  bool throughGate(bool& gate, int& rested, bool hit);
  void see(const Sight& sight);
  void drive(float speed);
  void backOutWhenStuck(float speed);
  void OnRaceStart(Ref<Object> racer);
  void OnRaceAccept(Ref<Object> racer);
  void OnRaceDecline() { raceAccept = false; }
  void OnRaceEnd();

  bool walledIn_ = false;
};

}  // namespace cc
