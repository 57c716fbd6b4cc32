/*
 * Builds the pit stop of an endless run: an arch across the road, a lane closure, two gates and a
 * screen fader. The triggers hang under the model's root and are measured from the arch, so
 * placing the root moves them with it. A CheckPoint on the root ties the parts together: it is
 * handed the gates' animations, the fader, the confetti and the sound before the distance display
 * and the garage are built on it.
 */
#include "content/scenes/run_pit_lane.h"

#include "content/kit/ui.h"
#include "content/models/car_model.h"
#include "content/models/effects.h"
#include "content/models/pit_lane_model.h"
#include "content/screens/garage/thumbnails.h"
#include "content/sounds/sounds.h"
#include "core/tags.h"
#include "garage/check_point.h"
#include "garage/pit_lane_table.h"
#include "garage/pit_marshal.h"
#include "menu/animation/simple_motions.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween_animation.h"
#include "world/barrier_lights.h"

namespace cc {
namespace {

// Places along the road are measured from the arch.
constexpr float kHalfRoad = 7.2f;
constexpr float kArchDepth = 3;
constexpr float kMergeLength = 80;  // a lane change before the first cone
constexpr float kOutOfSight = 330;  // beyond the farthest place that the pool gives a car
constexpr float kBayEnd = 100;

constexpr float kFadeSeconds = 0.8f;
constexpr float kGateSeconds = 0.4f;
constexpr float kGateOpenSeconds = 2.5f;

Ref<Object> addTrigger(Ref<Object> object, vec2 across, vec2 along) {
  const Bounds box{{across.x, 0, along.x}, {across.y, 10, along.y}};
  const Ref<Collider> trigger = object->add<Collider>();
  trigger->isTrigger = true;
  trigger->center = box.center();
  trigger->size = box.size();
  return object;
}

void addClosure(const PitLaneModel& model) {
  constexpr float kFirstCone = PitLaneModel::kClosureStart;
  addTrigger(model.root->addChild("Lane Closed"), {-kHalfRoad, kHalfRoad}, {kFirstCone - kMergeLength, kFirstCone})
      ->setTag(tags::kLaneClosed);
  // Begins where the warning stretch ends and stops at x = -0.5, so the other half of the road
  // stays outside the trigger.
  const Ref<Object> closedHalf =
      addTrigger(model.root->addChild("Marshal"), {-kHalfRoad, -0.5f}, {kFirstCone, kOutOfSight});
  closedHalf->add<PitMarshal>()->bay = {{-kHalfRoad, -1, PitLaneModel::kEntranceZ - 10}, {0, 5, kBayEnd}};

  BarrierLights& lamps = *model.root->addChild("Lamps")->add<BarrierLights>();
  lamps.redHalo = model.redHalos[0];
  lamps.redHalo1 = model.redHalos[1];
  lamps.blueHalo = model.blueHalos[0];
  lamps.blueHalo1 = model.blueHalos[1];
}

Tween lift(Ref<Object> gate) {
  return tween::spinLocal(gate, vec3(0), {0, 0, PitLaneModel::kGateOpenDegrees}, kGateSeconds).ease(Ease::OutBack);
}

void addGates(const PitLaneModel& model, CheckPoint& pit) {
  // The delay runs beside the lift, not after it: the gate is up after 0.4 s and starts down at
  // 2.5 s, so it stands open for about 2.1 s. The exit gate has no closing tween.
  pit.Enterance = model.entranceGate->add<TweenAnimation>([gate = model.entranceGate](TweenAnimation&) {
    tween::rotateLocal(gate, vec3(0), kGateSeconds).delay(kGateOpenSeconds);
    return lift(gate);
  });
  pit.Exit = model.exitGate->add<TweenAnimation>([gate = model.exitGate](TweenAnimation&) { return lift(gate); });
}

// Under the menus, so that a pause at the arch can still be ended.
Ref<TweenAnimation> addFader(const RunScene& scene) {
  const Widget veil = Widget(scene.overlays).image(sprites::rounded(0), 1).named("PitFader").stretch(vec2(-4));
  veil.color(Color(0)).hidden();
  return veil->add<TweenAnimation>([veil](TweenAnimation& self) {
    // Noted when the fade starts, so a later change of endValue can't alter how this fade ends. At
    // 0 the veil is switched off once clear; otherwise it stays on.
    const bool clearing = self.endValue == 0;
    veil->setActive(true);
    // Unscaled time lets the fade go on while game time is stopped.
    return tween::fade(veil.get<Image>(), self.endValue, kFadeSeconds).unscaled().onComplete(veil.object(), [=] {
      veil->setActive(!clearing);
    });
  });
}

}  // namespace

// Every body is made while loading, so that the first stop only has to put them together.
LoadJobs pitStopJobs() {
  if (!isGameMode(GameMode::Endless)) return {};
  LoadJobs jobs = pitLaneJobs();
  jobs += carModelJobs(CarDetail::Race);
  jobs += thumbnails::rimJobs();
  return jobs;
}

void addPitLane(RunScene& scene) {
  if (scene.mode != GameMode::Endless || scene.buildIndex == RunScene::kTrackIndex) return;
  const PitLaneModel model = buildPitLaneModel();
  const Ref<CheckPoint> pit = addTrigger(model.root, {-kHalfRoad, kHalfRoad}, {0, kArchDepth})->add<CheckPoint>();
  // Worlds count from 3, so scene 5 reads distances[2]; the track was turned away above, which
  // leaves four entries in use.
  pit->CheckPointDistanc = at(pitLaneTable().distances, scene.buildIndex - RunScene::kFirstWorldIndex);
  model.root->setPosition(kForward * float(pit->CheckPointDistanc));
  pit->StartPoint = model.startPoint;
  pit->bayViewOffset = {0, -0.7f, -0.9f};
  pit->bayViewYaw = -56;
  pit->checkPointEnter = newAudioSource(model.root, {.name = "Pit Entry", .clip = clip(Sound::PitEntry)});
  for (const Ref<Object>& spot : model.confettiSpots) pit->confettis.push_back(effects::confettiCannon(spot));
  addClosure(model);
  addGates(model, *pit);
  model.cameraHead->add<LookAtPlayerGarage>();  // films the car on its way in and out
  pit->ScreenFader = addFader(scene);
  addPitDistanceDisplay(scene, *pit);
  addPitGarage(scene, pit);
}

}  // namespace cc
