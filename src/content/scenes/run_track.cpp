/*
 * Sets up the track race: three rivals and the player on the grid, brake zones along the road, and
 * a ramp with the jump trigger at its lip. The rivals are handed to the race as functions with
 * matching start places, and trackRaceJobs loads their bodies beforehand. addTrackRace has to
 * follow buildBareRun, since it moves the spawn point made there and uses that scene's countdown,
 * camera and place text.
 */
#include "content/scenes/run_track.h"

#include "content/scenes/run_parts.h"

#include "content/models/car_model.h"
#include "content/models/liveries.h"
#include "content/models/race_track.h"
#include "content/prefabs/race_car.h"
#include "content/prefabs/racer_car.h"
#include "core/game_play_handler.h"
#include "core/layers.h"
#include "core/options_handler.h"
#include "garage/car_table.h"
#include "modes/brake_zone.h"
#include "modes/look_at_target.h"
#include "modes/track_race.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/animator.h"

namespace cc {
namespace {

using namespace raceTrack;

constexpr int kRacers = 3;
// The grid, two by two: the racers take three places and leave the player the last.
constexpr vec2 kGrid[] = {{-1.9f, kStartLine - 3.8f}, {1.9f, kStartLine - 3.8f}, {-1.9f, kStartLine - 12.8f}};
constexpr vec2 kPlayersPlace{1.9f, kStartLine - 12.8f};
constexpr float kBrakeZoneSpeed = 110;  // km/h
constexpr float kRoadWidth = 14.1f;
constexpr float kRampThickness = 1;
const vec3 kFinishCamera{6.2f, 1.6f, kRampStart + kRampLength + 16};  // beside the flight, under the gantry

Ref<Object> addBox(const char* name, vec3 center, vec3 size, bool trigger) {
  const Ref<Object> box = newObject(name);
  box->setPosition(center);
  const auto collider = box->add<Collider>();
  collider->size = size;
  collider->isTrigger = trigger;
  return box;
}

// Rivals a little above the player's car, as the lists give them: the livery of the first of them.
int firstRival() { return std::clamp(selectedCarIndex() - 1, 0, int(kGarageCars) - kRacers); }

void addGrid(RunScene& scene, Ref<Object> roadPooling) {
  scene.handler->spawnLocation->setPosition({kPlayersPlace.x, kCarRestHeight, kPlayersPlace.y});
  scene.handler->waitsForStartButton = true;
  const Ref<NewRacingChallenge> race = newObject("TrackRace")->add<NewRacingChallenge>();
  // Car 0 is clamped to rivals 0, 1 and 2; car 4 gives 3, 4 and 5 if the garage has that many. The
  // upper bound keeps first + 2 inside the garage's count.
  const int first = firstRival();
  for (int i = 0; i < kRacers; ++i) {
    race->enemySpwanLocations.push_back(race->object()->addChild("Grid", {kGrid[i].x, kCarRestHeight, kGrid[i].y}));
    race->Raceenemies.push_back([livery = first + i] { return buildRacer(livery); });
  }
  race->HrCamera = scene.camera;
  race->CountAnimation = scene.options->countdown;
  race->HrRoadPooling = roadPooling;
}

// The car is let go once "GO!" has shown.
void addCountdownEnd(RunScene& scene) {
  const auto release = scene.options->countdown->add<ActiveControlls>();
  // Taken by reference so that the event lands in the animator's own clip and not in a copy. Its
  // time is the clip's length, the very end of the countdown.
  AnimationClip& countdown = scene.options->countDownAnimator->states.at("CountDown");
  countdown.events.push_back({countdown.length, [release] { release->activeBtns(); }});
}

void addBrakeZones() {
  // Each z is the near end of a zone, so the box is centred half a length further on.
  for (const float z : kBrakeZones) {
    const Ref<Object> zone =
        addBox("Brake zone", {0, 1.5f, z + kBrakeZoneLength / 2}, {kRoadWidth, 3, kBrakeZoneLength}, true);
    zone->add<BrakeZone>()->targetSpeed = kBrakeZoneSpeed;
  }
}

void addJump(Ref<Text> placeText) {
  const float slope = std::atan2(kRampHeight, kRampLength);
  const float length = std::hypot(kRampHeight, kRampLength);
  // Lowers the box so that the middle of its top face, not its centre, lies at half the ramp's
  // height. For a rise of 3 over a run of 4 the cosine is 0.8, so the centre drops by 0.4, from
  // 1.5 to 1.1.
  const vec3 middle{0, kRampHeight / 2 - kRampThickness / 2 * std::cos(slope), kRampStart + kRampLength / 2};
  const Ref<Object> ramp = addBox("Ramp", middle, {kRoadWidth, kRampThickness, length}, false);
  // A negative turn about the right-hand axis lifts the far end.
  ramp->setRotation(angleAxis(-glm::degrees(slope), kRight));
  ramp->layer = layers::kAsphalt;

  const Ref<Object> lip = addBox("Jump", {0, kRampHeight + 1.5f, kRampStart + kRampLength}, {kRoadWidth, 3, 1}, true);
  const auto jump = lip->add<jumpTrigger>();
  jump->placeText = placeText;
  jump->cam = newObject("FinishCamera");
  jump->cam->setPosition(kFinishCamera);
  jump->cam->add<Camera>()->fieldOfView = 50;
  jump->cam->add<LookAtTarget>();
  jump->cam->setActive(false);
}

}  // namespace

LoadJobs trackRaceJobs() {
  LoadJobs jobs;
  if (!isGameMode(GameMode::Track)) return jobs;
  // Starts from the same firstRival as addGrid, so the bodies loaded are the ones that will race.
  for (int i = 0; i < kRacers; ++i) jobs += carModelJobs(at(racerLiveries(), firstRival() + i).body, CarDetail::Race);
  return jobs;
}

void addTrackRace(RunScene& scene, Ref<Object> roadPooling) {
  if (scene.mode != GameMode::Track) return;
  addGrid(scene, roadPooling);
  addCountdownEnd(scene);
  addBrakeZones();
  addJump(scene.racePlace);
  addStartPanel(scene);
}

}  // namespace cc
