#include "content/kit/theme.h"
#include "content/scenes/run_parts.h"
#include "core/game_play_handler.h"
#include "core/multi_view_camera.h"
#include "core/options_handler.h"
#include "core/player_handler.h"
#include "core/smooth_follow.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween_animation.h"
#include "world/object_shake.h"

namespace cc {
namespace {

const vec3 kFlyInStart{0, 16, 70};  // from the spawn point: the camera sweeps back over the road to the car

// Every run's end brings the confetti out; this keeps it from falling on a crash or a defeat.
class ConfettiOnlyForWinners : public Component {
  void OnEnable() override { crashed_ = QJ_PlayerHandler::isRevive; }

  void Update() override {
    const bool judged = isGameMode(GameMode::Challenge) || isGameMode(GameMode::Drag);
    get<ParticleSystem>()->emitting = !crashed_ && (!judged || QJ_GamePlayHandler::Instance()->isWon);
  }

  bool crashed_ = false;
};

Ref<ParticleSystem> addEmitter(Ref<Object> camera, std::string name, vec3 place, vec3 angles) {
  const Ref<Object> emitter = camera->addChild(std::move(name), place);
  emitter->setLocalEulerAngles(angles);
  emitter->setActive(false);
  const auto particles = emitter->add<ParticleSystem>();
  particles->worldSpace = false;
  return particles;
}

Ref<Object> addSpeedStreaks(Ref<Object> camera, std::string name, Color color) {
  ParticleSystem& streaks = *addEmitter(camera, std::move(name), {0, 0, 16}, {0, 180, 0});
  streaks.rate = 110;
  streaks.ringRadius = 4.5f;
  streaks.box = {3, 3, 0};
  streaks.spreadDegrees = 0;
  streaks.lifetime = {0.3f, 0.35f};
  streaks.startSpeed = {42, 55};
  streaks.startSize = {0.04f, 0.08f};
  streaks.startColors = {color};
  streaks.endTint = Color(1);
  streaks.stretchSeconds = 0.06f;
  return streaks.object();
}

Ref<Object> addConfetti(Ref<Object> camera) {
  ParticleSystem& confetti = *addEmitter(camera, "Confetti", {0, 3.2f, 5}, {90, 0, 0});
  confetti.blend = Blend::Alpha;
  confetti.emitting = false;
  confetti.unscaledTime = true;
  confetti.rate = 70;
  confetti.box = {9, 3, 0.5f};
  confetti.spreadDegrees = 30;
  confetti.lifetime = {2, 2.6f};
  confetti.startSpeed = {1.8f, 3};
  confetti.startSize = {0.08f, 0.15f};
  confetti.startColors = {theme::kGold, theme::kCyan, theme::kDanger, theme::kGreen, theme::kWhite};
  confetti.endTint = Color(1);
  confetti.object()->add<ConfettiOnlyForWinners>();
  return confetti.object();
}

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
  follow.airParticle = addSpeedStreaks(rig, "AirStreaks", rgb(0xCFEFFF, 0.6f));
  follow.GoldenParticle = addSpeedStreaks(rig, "GoldenStreaks", rgb(0xFFB030, 0.9f));
  follow.confettiParticles = addConfetti(rig);
  addDangerZoom(scene.camera, scene.follow);
  scene.options->QJcamera = scene.camera;
}

}  // namespace cc
