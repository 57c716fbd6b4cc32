#include "content/models/effects.h"
#include "content/scenes/run_parts.h"
#include "core/camera_start_blend.h"
#include "core/game_play_handler.h"
#include "core/multi_view_camera.h"
#include "core/options_handler.h"
#include "core/player_handler.h"
#include "core/smooth_follow.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/camera.h"
#include "platform/tween/tween_animation.h"
#include "world/object_shake.h"

namespace cc {
namespace {

const vec3 kFlyInStart{0, 16, 70};  // from the spawn point: the camera sweeps back over the road to the car

// Every run's end brings the confetti out; this keeps it from falling on a crash or a defeat.
class ConfettiOnlyForWinners : public Component {
  void OnEnable() override {
    crashed_ = QJ_PlayerHandler::isRevive;
    Update();
  }

  void Update() override {
    const bool judged = isGameMode(GameMode::Challenge) || isGameMode(GameMode::Drag);
    object()->child(0)->setActive(!crashed_ && (!judged || QJ_GamePlayHandler::Instance()->isWon));
  }

  bool crashed_ = false;
};

// The last beat of the helicopter's introduction: a slow zoom on the closed lane.
void addDangerZoom(Ref<Camera> camera, Ref<SmoothFollow> follow) {
  const auto zoom = [camera, follow](TweenAnimation&) {
    return tween::value(camera, camera->fieldOfView, 38, 0.8f, [camera](float view) { camera->fieldOfView = view; })
        .unscaled()
        .onComplete(follow, [follow] { follow->ShowDangerPanel(); });
  };
  camera->object()->add<TweenAnimation>(zoom, "a");
}

}  // namespace

void addFollowCamera(RunScene& scene) {
  const Ref<Object> rig = newObject("MainCamera");
  rig->setTag(Camera::kMainTag);
  rig->setPosition(scene.handler->spawnLocation->position() + kFlyInStart);
  scene.camera = rig->add<Camera>();
  rig->add<AudioListener>();
  rig->add<MotionBlur>()->setEnabled(false);
  rig->add<MultiViewCamera>()->general = scene.general;
  const auto shake = rig->add<ObjectShake1>();
  shake->shake_intensity = 0.12f;
  shake->shake_decay = 0.008f;

  scene.follow = rig->add<SmoothFollow>();
  SmoothFollow& follow = *scene.follow;
  follow.distance = 7.3f;
  follow.height = 0.9f;
  follow.rotationDamping = 2;
  follow.heightDamping = 3;
  follow.airParticle = effects::speedLines(rig);
  follow.GoldenParticle = effects::goldenSpeedLines(rig);
  follow.confettiParticles = rig->addChild("Celebration");
  follow.confettiParticles->setActive(false);
  effects::confetti(follow.confettiParticles);
  follow.confettiParticles->add<ConfettiOnlyForWinners>();
  addDangerZoom(scene.camera, scene.follow);
  rig->add<CameraStartBlend>()->follow = scene.follow;
  scene.options->QJcamera = scene.camera;
}

}  // namespace cc
