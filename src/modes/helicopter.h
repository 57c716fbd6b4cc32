#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace cc {

class AudioSource;
class LookAtTarget;

// The police helicopter that chases a car which drove into a closed lane. Its own object keeps level with the car on
// the road's centre line, so the model's local position is relative to the car.
class HeliScript : public Component {
 public:
  static inline Ref<HeliScript> instance;

  Ref<Object> model;
  Ref<AudioSource> rotorSound;
  Ref<Object> FollowLight;  // the beam; its parent carries a LookAtTarget
  Ref<Object> FireParticle;
  Prefab FollowRoadObject;  // its first child is the marker on the road
  Prefab Jammer;
  AudioClip FireJammerSound;
  AudioClip JammerHitSound;

  bool CanSpawnLane = true;
  bool ShowHeliInScene = false;  // a chase has been asked for
  bool grounded = false;         // the player has crashed, and it will not fly again in this run

  // The first-time flight over the closed lane.
  void MoveHeliToScene();
  // Ends a chase.
  void SendHeliBack();

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void takeOff();
  void land();
  Routine IntroFlight();
  Routine Chase();
  Routine Withdraw();
  void moveMarker(dvec3 car);
  void fireJammer(dvec3 car);
  void clearRoad();
  Ref<LookAtTarget> beamAim() const;
  void OnPitEntered();
  void OnPitLeft();
  void OnCrashed();
  void OnJammerHit();

  Ref<Object> InstantitedFollowObject;
  Ref<Object> InstantiatedJammer;
  bool MoveCursor = false;   // the marker chases the car
  bool FireMissile = false;  // this chase's one jammer has been fired
  bool CheckPointBool = false;
};

}  // namespace cc
