/*
 * Sets up the four views of a drag race: an intro camera for the roll-in and burnout, the run's
 * own follow camera retuned for the race, a camera at the finish line, and an end camera for the
 * verdict. The extra cameras are moved by Staging, late in each frame and with a clock that
 * restarts whenever they are enabled. The intro camera switches itself off, while the line and end
 * cameras start off and are handed to the gate and the finish line. The run's follow camera and
 * the finish objects must exist beforehand.
 */
#include "content/models/effects.h"
#include "content/scenes/drag/drag_parts.h"
#include "core/game_play_handler.h"
#include "core/smooth_follow.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/camera.h"
#include "platform/scene/noise.h"
#include "world/object_shake.h"

namespace cc {
namespace {

constexpr float kChaseDistance = 8;
constexpr float kInsideBarrier = 6.9f;
constexpr float kLineCameraLead = 32;  // metres short of the finish at which it takes over

// A slow move of the camera. Places are measured from the middle of the start line.
struct Shot {
  float seconds;
  vec3 from, to, subject;
  float fieldOfView;
};

const Shot kRollIn{3.4f, {5.6f, 0.5f, 1}, {4.6f, 0.9f, 9.5f}, {}, 32};
const Shot kBurnoutShots[] = {
    {3.3f, {5.6f, 0.45f, -5.2f}, {6.3f, 0.6f, -3}, {1.9f, 0.25f, -0.6f}, 36},
    {DragRace::kBurnoutSeconds - 3.3f, {-4.6f, 0.7f, 9}, {1.5f, 1, 10.5f}, {0, 0.1f, 0}, 32},
};

dvec3 playerPlace() { return QJ_GamePlayHandler::Instance()->player->precisePosition(); }

Ref<Object> addCamera(Ref<Object> parent, const char* name, int depth, float fieldOfView) {
  const Ref<Object> object = parent->addChild(name);
  Camera& camera = *object->add<Camera>();
  camera.depth = depth;
  camera.fieldOfView = fieldOfView;
  return object;
}

// The shot's time runs from 0 to 1 over its length, and both the place and the subject are offset
// by the start line.
void film(Object& camera, const Shot& shot, float seconds) {
  const vec3 line = kForward * DragRace::kStartLineZ;
  camera.setPosition(line + approach(shot.from, shot.to, seconds / shot.seconds));
  camera.lookAt(line + shot.subject);
  camera.get<Camera>()->fieldOfView = shot.fieldOfView;
}

// It films the roll-in and the burnout, and hands over to the main camera for the countdown.
void addIntroCamera(Ref<DragRace> race) {
  const Ref<Object> camera = addCamera(race->object(), "IntroCamera", 1, kRollIn.fieldOfView);
  camera->add<Staging>([camera, race, linedUpAt = 0.f](float seconds) mutable {
    if (DragRace::RaceStarted == DragRace::kRollingIn) {
      // Overwritten in every frame of the roll-in, so it ends up holding the moment the roll-in
      // stopped. If that was 4 seconds, then at 7.5 the burnout is 3.5 old, past the first shot's
      // 3.3, and the second shot is 0.2 in.
      linedUpAt = seconds;
      film(*camera, kRollIn, seconds);
      // Replaces the aim that film() has just set, since the car is moving and the shot's subject
      // is fixed.
      camera->lookAt(playerPlace() + dvec3(-1.2, 0.1, 0));
      race->statsWindow->setActive(bool(race->enemCar));
    } else if (!DragRace::r2) {
      const float burnt = seconds - linedUpAt;
      const bool second = burnt >= kBurnoutShots[0].seconds;
      film(*camera, kBurnoutShots[second], second ? burnt - kBurnoutShots[0].seconds : burnt);
    } else {
      race->ResetFar();
      // Ends this callback too, so the reset above runs once for each time the camera is enabled.
      camera->setActive(false);
    }
  });
}

void tuneMainCamera(DragScene& scene) {
  DragRace& race = *scene.race;
  const Ref<SmoothFollow> follow = race.sm = scene.run.follow;
  const Ref<Object> rig = follow->object();
  // The rig must already carry the shake. Its strength and decay were set for ordinary runs and
  // are replaced here by much smaller ones.
  race.obs = rig->get<ObjectShake1>();
  race.obs->shake_intensity = 0.008f;
  race.obs->shake_decay = 0.0006f;

  race.brw_start = rig->add<NoiseMotion>();
  race.brw_start->setEnabled(false);
  race.brw_start->positionAmplitude = vec3(0.1f);
  race.brw_start->rotationAmplitude = vec3(0.8f);
  race.brw_start->positionFrequency = race.brw_start->rotationFrequency = 0.5f;

  // Beside the car it closes in, to stay out of the scenery.
  rig->add<Staging>([follow, rig](float) {
    if (!follow->target) return;
    const float sideways = follow->testtt3 ? -rig->forward().x : 1;
    const float room = kInsideBarrier - follow->target->position().x;
    // With the car at x = 1.9 there are 5 metres of room. A camera straight out to the side would
    // need 8, so it comes in to 5; at a sideways share of 0.8 it would need 6.4 and gets 5 / 0.8 =
    // 6.25. Directly behind, the share is 0 and the full 8 remains.
    follow->distance = sideways * kChaseDistance > room ? room / sideways : kChaseDistance;
  });
}

void addLineCamera(DragRace& race) {
  const Ref<Object> camera = addCamera(race.FinishLineAssets, "LineCamera", 1, 40);
  camera->setActive(false);
  camera->setLocalPosition({6.2f, 0.9f, 9});
  camera->add<AudioListener>();
  camera->add<Staging>([camera](float) { camera->lookAt(playerPlace() + dvec3(-1, 0.6, 0)); });

  const Ref<Object> gate = race.FinishLineAssets->addChild("LineCameraGate", -kForward * kLineCameraLead);
  addGate(gate);
  gate->add<startEndCam>()->cam = camera;
}

// It runs ahead of the player and looks back, with the car to the right of the verdict.
Ref<Object> buildEndCamera(Ref<Object> parent) {
  const Ref<Object> camera = addCamera(parent, "EndCamera", 2, 40);
  camera->setActive(false);
  camera->add<AudioListener>();
  camera->add<Staging>([camera, confetti = effects::confetti(camera)](float seconds) {
    confetti->setActive(FinishLine::win);
    // The share of the way covered is fast at first and then levels off: about 0.5 after one
    // second and 0.88 after three.
    const vec3 offset = approach(vec3(3, 0.1f, 9.5f), vec3(4.4f, 0.6f, 6), 1 - std::exp(-0.7f * seconds));
    camera->setPrecisePosition(playerPlace() + dvec3(offset));
    camera->lookAt(playerPlace() + dvec3(0, 0.3, 0));
    // Must follow lookAt, which sets the whole rotation. Turning 12 degrees away from the car is
    // what moves it off centre.
    camera->setEulerAngles(camera->eulerAngles() + vec3(0, -12, 0));
  });
  return camera;
}

}  // namespace

void addDragCameras(DragScene& scene) {
  addIntroCamera(scene.race);
  tuneMainCamera(scene);
  addLineCamera(*scene.race);
  scene.finish->cam = buildEndCamera(scene.race->object());
}

}  // namespace cc
