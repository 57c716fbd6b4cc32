#pragma once

#include "platform/scene/event.h"
#include "platform/scene/statics.h"

namespace cc {

class AudioSource;
class CarModifier;
class ParticleSystem;
class PitGarage;
class Slider;
class Text;
class TweenAnimation;
class WVB_CarControllerV3;

// The pit lane of an endless run: it stops the car, drives it in, offers the other cars to try, and drives it out. Its
// object carries the trigger under the arch and the whole set, and moves on down the road after each stop.
class CheckPoint : public Component {
 public:
  static inline Static<bool> insideCheckPoint{false};  // from the arch until the car is given back
  static inline Static<bool> pitLaneClosed{false};     // the lane closure before the pit lane is in force
  static inline Static<int> tryCurrentCar{0};          // garage index of the body that the car wears
  static inline Event<> checkpointstart;
  static inline Event<> checkpointend;

  // The distance display has three legs, which its slider takes in turn.
  static constexpr std::array<vec2, 3> kSliderPlaces{{{-2, 7}, {145, 7}, {-147, 7}}};

  int CheckPointDistanc = 0;  // metres between stops
  Ref<Object> StartPoint;
  Ref<TweenAnimation> Enterance, Exit;  // the gates
  Ref<TweenAnimation> ScreenFader;      // to its end value: 1 is black
  std::vector<Ref<ParticleSystem>> confettis;
  Ref<AudioSource> checkPointEnter;
  // In the bay the camera point's mount goes here, for a view of the car's side.
  vec3 bayViewOffset{0};
  float bayViewYaw = 0;

  Ref<Object> CheckPointUI;
  Ref<Slider> distanceSlider;
  Ref<Object> GaragePanel, topBar, modifcationBottomPanel;
  Ref<Object> nextCarBtn, prevCarBtn;
  Ref<Text> titleTxt, categoryTxt, nameTxt, gradeTxt, topSpeedTxt;
  Ref<PitGarage> garage;
  int internetConnection = 0;

  // The distance display reads where the car has got to in this frame.
  int order() const override { return kLate; }

  void Skip();
  void NextCar() { showCar(tryCurrentCar + 1); }
  void PreviousCar() { showCar(tryCurrentCar - 1); }
  void OnPressGarageButon();

 private:
  // check_point.cpp
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void takePlayer();
  void moveOn();
  void countCrash() { ++deaths; }
  void countRevive() { ++revived; }
  void reportEntry();
  void reportExit();

  // check_point_stop.cpp
  void OnTriggerEnter(Ref<Collider> other) override;
  Routine Fade();
  void driveIn();
  void openGarage();
  void turnCamera(bool toBay, std::function<void()> done);
  Routine CheckPointFinish();
  void fadeTo(float opacity);
  void rollWheels();

  // check_point_try_cars.cpp
  void showCar(int garageIndex);
  void GarageExtBtnsStatus();
  void SettingForNewCarTries();

  Ref<Object> Player;
  Ref<WVB_CarControllerV3> wvb;
  Ref<CarModifier> carmodifier;
  Ref<Object> cameraPoint;
  vec3 mountHome{0};      // of the camera point's parent
  int currentCar = 0;     // the selected one
  float ownTopSpeed = 0;  // of the selected car in its own body, with its upgrades
  bool stop = false;      // time is easing to a halt
  int checkPointNumber = 0;
  int sliderNumber = 0;
  int deaths = 0;  // these two since the last stop
  int revived = 0;
  float TimeSpent = 0;  // these two are readings of the play clock
  float TimeSpentOnPitLane = 0;
};

}  // namespace cc
