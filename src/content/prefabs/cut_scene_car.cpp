/*
 * Builds a ten-second crash scene as one object whose animator plays a single clip. The clip hands
 * its time in seconds to a pose function, which places the car, the patrols and the camera afresh
 * from that time alone, so no motion is carried from frame to frame. The ground object slides and
 * turns along the road, and the pivot on it carries the jump and the roll. Whether the police are
 * active picks between tumbling and being boxed in, while timed events add the sound and the
 * clean-up.
 */
#include "content/prefabs/cut_scene_car.h"

#include "content/models/car_model.h"
#include "content/models/effects.h"
#include "content/models/helicopter_model.h"
#include "content/models/traffic_model.h"
#include "content/prefabs/race_car.h"
#include "content/sounds/sounds.h"
#include "core/layers.h"
#include "core/tags.h"
#include "garage/car_table.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/animator.h"
#include "platform/tween/tween_animation.h"
#include "world/anim_events.h"
#include "world/car_modifier_mini.h"

namespace cc {
namespace {

constexpr float kSeconds = 10;
constexpr float kLandingTime = 1.05f;
constexpr float kSparksDoneTime = kLandingTime + 2;  // the last of the landing's sparks have died
constexpr float kPivotHeight = 0.6f;
constexpr float kFieldOfView = 42;
constexpr float kCloseFieldOfView = 34;
constexpr float kFlashesPerSecond = 4;

// The cast. Sideways moves and turns are toward the middle of the road, whichever side the car crashed on.
struct Stage {
  Ref<Object> root, police, ground, pivot, camera;
  std::vector<PoliceModel> patrols;

  float inward() const { return root->position().x > 0 ? -1.f : 1.f; }
  // Turns a place on the road into the root's local space. Height is measured from world zero, so
  // the root's own height is taken off. With the root at x = 3, inward is -1 and an across of 1.2
  // becomes -1.2, which is x = 1.8 in the world. It reads the root's position at each call, so the
  // scene may be placed after it is built.
  vec3 onRoad(float across, float height, float along) const {
    return {across * inward(), height - root->position().y, along};
  }
};

// 0 to 1, fast at first and coming to rest after `seconds`.
float settled(float time, float seconds) { return 1 - std::pow(1 - clamp01(time / seconds), 2.5f); }

// A parabola that is 0 at `from`, 1 midway and 0 at `to`. The clamp keeps it at 0 outside that
// span, so jump and bounce can simply be added together.
float arc(float time, float from, float to) {
  const float part = clamp01((time - from) / (to - from));
  return 4 * part * (1 - part);
}

// One full roll in the air, then a small bounce, while the car slides 13 m. The slide outlasts the
// flight: at landing, 1.05 of its 2.4 seconds, it has covered about 0.76 of the way, or 9.9 m. The
// roll stops at 360 degrees, so the car ends on its wheels.
void tumble(const Stage& stage, float time) {
  const float flight = clamp01(time / kLandingTime);
  const float bounce = arc(time, kLandingTime, kLandingTime + 0.3f);
  const float slide = settled(time, 2.4f);
  stage.ground->setLocalPosition(stage.onRoad(1.2f * slide, 0, 13 * slide));
  stage.ground->setLocalEulerAngles({0, 65 * slide * stage.inward(), 0});
  stage.pivot->setLocalPosition(kUp * (kPivotHeight + 2.1f * arc(time, 0, kLandingTime) + 0.22f * bounce));
  stage.pivot->setLocalEulerAngles({22 * arc(time, 0, kLandingTime), 0, (360 * flight + 7 * bounce) * stage.inward()});
}

// Leaves the pivot as it finds it, at the resting height it was built with. The police should
// therefore be shown before the clip starts, or the car would keep whatever tilt tumble had given
// it.
void getBusted(const Stage& stage, float time) {
  const float slide = settled(time, 2);
  stage.ground->setLocalPosition(stage.onRoad(slide, 0, 13 * slide));
  stage.ground->setLocalEulerAngles({0, 410 * slide * stage.inward(), 0});

  struct Spot {
    float across, along, yaw, arrival;
  };
  // One place for each patrol, so there must be no more patrols than entries here. The second
  // arrives later and farther to the side.
  static constexpr Spot kSpots[] = {{0.4f, 7.6f, -35, 2.8f}, {5.2f, 9, 30, 3.4f}};
  const bool red = glm::fract(time * kFlashesPerSecond) < 0.5f;
  for (size_t i = 0; i < stage.patrols.size(); ++i) {
    const PoliceModel& patrol = stage.patrols[i];
    const Spot& spot = at(kSpots, int(i));
    const float near = settled(time, spot.arrival);
    // Each patrol starts 60 m short of its spot and closes in as `near` goes from 0 to 1.
    patrol.looks.root->setLocalPosition(stage.onRoad(spot.across, 0, spot.along - 60 * (1 - near)));
    // The high power saves the turn for the very end: at 0.8 of the way only about 0.07 of the yaw
    // is applied, at 0.9 about 0.28.
    patrol.looks.root->setLocalEulerAngles({0, -spot.yaw * std::pow(near, 12.f) * stage.inward(), 0});
    patrol.redHalo->setActive(red);
    patrol.blueHalo->setActive(!red);
  }
}

// Must run after the car has been posed, since it reads where the ground and the pivot now are.
// The camera starts 7.5 m ahead and gains slightly on the car.
void film(const Stage& stage, float time) {
  const float along = stage.ground->localPosition().z;
  const float drift = settled(time, kSeconds);
  stage.camera->setLocalPosition(stage.onRoad(6.2f - 2 * drift, 1.3f + 1.5f * drift, 7.5f + along * 1.05f));
  // Aiming between the ground and the pivot makes the view follow only half of the jump, so the
  // leap still shows in the picture.
  stage.camera->lookAt(
      glm::mix(stage.ground->precisePosition() + dvec3(0, 0.9, 0), stage.pivot->precisePosition(), 0.5));
}

Ref<Object> addCamera(Ref<Object> root) {
  const Ref<Object> object = root->addChild("Cut Scene Camera");
  object->setTag(tags::kCutSceneCamera);
  const Ref<Camera> camera = object->add<Camera>();
  camera->depth = 10;
  camera->fieldOfView = kFieldOfView;
  camera->cullingMask = ~(1u << layers::kPlayer);
  const auto punchIn = [camera](TweenAnimation&) {
    const auto zoom = [camera](float view) { camera->fieldOfView = view; };
    return tween::value(camera, kFieldOfView, kCloseFieldOfView, 0.35f, zoom).ease(Ease::OutBack);
  };
  object->add<TweenAnimation>(punchIn, "a");
  return object;
}

Ref<CarModifiermini> addStandIn(const Stage& stage, int garageIndex) {
  const Ref<CarModifiermini> standIn = stage.root->add<CarModifiermini>();
  standIn->garageIndex = garageIndex;
  standIn->looks = buildCarModel(stage.pivot, at(carTable().cars, garageIndex).body, CarDetail::Race);
  const CarLooks& looks = standIn->looks;
  // Lowers the model by the pivot's height, so that its wheels meet the ground while it rolls
  // about a point 0.6 m up.
  looks.root->setLocalPosition(-kUp * kPivotHeight);
  // The shadow moves from the rolling model to the ground, or it would turn over with the car.
  looks.shadow->parent()->setParent(stage.ground, Object::Keep::LocalPose);
  const Ref<Object> smoke = effects::damageSmoke(looks.chassis);
  smoke->setLocalPosition({0, looks.headLamps[0].y + 0.2f, looks.bounds.max.z - 0.8f});
  smoke->setActive(true);

  standIn->Jammer = buildJammerModel(looks.chassis);
  standIn->Jammer->setLocalPosition({0, looks.bounds.max.y + 0.2f, -0.9f});
  standIn->Jammer->setLocalEulerAngles({40, 0, 0});
  standIn->Jammer->setActive(false);
  return standIn;
}

// The functions keep copies of the stage, so its members must be filled in before this is called.
AnimationClip choreograph(const Stage& stage, Ref<CarModifiermini> standIn) {
  const Ref<ParticleSystem> sparks = effects::sparks(stage.ground);
  const auto pose = [stage, sparks](float time) {
    stage.police->activeSelf() ? getBusted(stage, time) : tumble(stage, time);
    film(stage, time);
    if (time < 0.15f || (time > kLandingTime && time < kLandingTime + 0.6f)) sparks->play();
  };
  const auto open = [standIn] {
    standIn->checkPoliceCarsChild();
    standIn->CheckPoliceCarsJammer();
  };
  const auto land = [stage] {
    const Sound sound = stage.police->activeSelf() ? Sound::Skid : Sound::Crash2;
    newAudioSource(stage.root, {.name = "Landing", .clip = clip(sound), .volume = 0.7f, .playNow = true});
  };
  // The component is added now, while the clip is being built; only the call waits for its time,
  // by which the sparks are over.
  const auto putAway = [events = sparks->object()->add<AnimEvents>()] { events->CrashHideObject(); };
  // The curve maps each second to itself, so pose receives plain seconds and not a fraction of the
  // clip.
  return {kSeconds,
          false,
          {{{{{0, 0}, {kSeconds, kSeconds}}}, pose}},
          {{0.01f, open}, {kLandingTime, land}, {kSparksDoneTime, putAway}}};
}

}  // namespace

Prefab cutSceneCar(int garageIndex) {
  return [garageIndex] {
    Stage stage{newObject("Cut Scene Car")};
    // Added before anything else, because the police must be the root's first child.
    stage.police = stage.root->addChild("Police");
    stage.patrols = {buildPoliceModel(stage.police), buildPoliceModel(stage.police)};
    newAudioSource(stage.police, {.name = "Siren", .clip = clip(Sound::Siren), .volume = 0.6f, .loop = true})
        ->playOnEnable = true;
    stage.police->setActive(false);
    // The root stands at a car's rest height, so the ground goes down by as much to lie on the
    // road.
    stage.ground = stage.root->addChild("Ground", -kUp * kCarRestHeight);
    stage.pivot = stage.ground->addChild("Pivot", kUp * kPivotHeight);
    stage.camera = addCamera(stage.root);

    const Ref<Animator> animator = stage.root->add<Animator>();
    animator->defaultState = "crash";
    animator->states[animator->defaultState] = choreograph(stage, addStandIn(stage, garageIndex));
    return stage.root;
  };
}

}  // namespace cc
