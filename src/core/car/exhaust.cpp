/*
 * Drives the smoke, lights, streaks and sound of a car's exhaust from the state of its controller,
 * which it only reads. ExhaustEffect::Start finds the controller and, where there are flame
 * lights, makes the sound source that both effects use. Each frame WVB_Exhaust either burns or
 * fades its flames, while WVB_ChangeGear raises its lights during a gear change and lets them die
 * away after it.
 */
#include "core/car/exhaust.h"

#include "core/car/car_controller.h"
#include "core/car/car_settings.h"
#include "core/car/loop_sound.h"
#include "core/game_mode.h"
#include "core/game_play_handler.h"
#include "core/general.h"
#include "platform/render/lighting.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/random.h"

namespace cc {
namespace {

struct Smoke {
  float rate, speed, size;
};

constexpr Smoke kThrottleSmoke{50, 2.5f, 5};
constexpr Smoke kIdleSmoke{5, 0.5f, 2.5f};
constexpr float kLeastThrottle = 0.05f;
constexpr float kFullFlame = 3;
constexpr float kFlickerFrom = 2;
constexpr float kTrailSeconds = 0.15f;

}  // namespace

void ExhaustEffect::Start() {
  const WVB_Settings& settings = WVB_Settings::Instance();
  // Leaving before carController is set matters: the empty reference makes the update methods
  // return at once.
  if (settings.dontUseAnyParticleEffects) return destroy(object());
  carController = object()->getInParent<WVB_CarControllerV3>();
  // Without flame lights there is no source, so code outside the loops over flameLight has to test
  // flameSource first.
  if (flameLight.empty()) return;
  const AudioClip clip = settings.exhaustFlameClips.empty() ? AudioClip() : settings.exhaustFlameClips.front();
  flameSource = newAudioSource(object(), {"Exhaust Flame AudioSource", clip, 10, 25});
  for (const Ref<Light>& light : flameLight) {
    light->renderMode = settings.useLightsAsVertexLights ? Light::RenderMode::Vertex : Light::RenderMode::Pixel;
  }
}

void ExhaustEffect::easeLights(float intensity, float fraction) const {
  for (const Ref<Light>& light : flameLight) light->intensity = approach(light->intensity, intensity, fraction);
}

void ExhaustEffect::silence() const {
  if (flameSource) setPlaying(*flameSource, false);
}

void WVB_Exhaust::LateUpdate() {
  if (!carController || !particle) return;
  const Ref<QJ_GamePlayHandler> run = QJ_GamePlayHandler::Instance();
  // A scene without a run handler counts as started.
  const bool runStarted = !run || run->gameStarted;
  const bool running = carController->engineRunning;
  particle->emitting = running && carController->speed < float(General::policeChaseSpeed);
  if (particle->emitting) puffSmoke();
  // Before the start a running engine is enough to burn; after it, the boost has to be requested
  // too.
  if (running && (carController->boostInput >= WVB_CarControllerV3::kBoostRequest || !runStarted))
    return burn(runStarted);

  const float frame = Time::deltaTime();
  // A stopped engine passes 1 and puts streaks and lights out at once. A running one fades them,
  // with fractions of 0.04 and 0.06 at 50 frames a second.
  easeTrails(0, running ? 2 * frame : 1);
  easeLights(0, running ? 3 * frame : 1);
  Once = false;
  // Before the start the sound is neither started by burn nor stopped here.
  if (runStarted) silence();
}

void WVB_Exhaust::puffSmoke() const {
  const Smoke& smoke = carController->gasInput > kLeastThrottle ? kThrottleSmoke : kIdleSmoke;
  particle->rate = smoke.rate;
  particle->startSpeed = {smoke.speed, smoke.speed};
  particle->startSize = {smoke.size, smoke.size};
}

void WVB_Exhaust::burn(bool runStarted) {
  const float frame = Time::deltaTime();
  for (const Ref<Light>& light : flameLight) {
    // Once latches as soon as a light reaches 2 on its climb towards 3. From then on each light
    // flickers, between 0.75 and 3 at a pitch of 1. Without the latch, a flicker below 2 would
    // send the light back to the slow climb.
    Once = Once || light->intensity >= kFlickerFrom;
    light->intensity = Once ? flameSource->pitch * kFullFlame * Random::range(0.25f, 1.f)
                            : approach(light->intensity, kFullFlame, frame);
  }
  easeTrails(kTrailSeconds, frame);
  if (FlameNew.empty() && FlameNew2) FlameNew2->play();
  // A clip that is still playing is left to finish, as this runs in each frame of the boost and
  // would otherwise restart it.
  if (!runStarted || !flameSource || flameSource->isPlaying()) return;
  flameSource->clip = WVB_Settings::Instance().NOSClip;
  if (IsShiftSound) flameSource->play();
}

void WVB_Exhaust::easeTrails(float seconds, float fraction) const {
  for (const Ref<TrailRenderer>& trail : FlameNew) trail->time = approach(trail->time, seconds, fraction);
}

void WVB_ChangeGear::Start() {
  // The base Start is skipped, so carController stays empty and Update does nothing for an object
  // on its way out.
  if (isGameMode(GameMode::Drag)) return destroy(object());
  ExhaustEffect::Start();
}

void WVB_ChangeGear::Update() {
  if (!carController || !flameSource) return;
  const WVB_CarControllerV3& car = *carController;
  const float frame = Time::deltaTime();
  // The flash needs a running engine, a gear change under way, a brake short of full and a gear
  // other than 0.
  if (!car.engineRunning || !car.changingGear || car.brakeInput >= 1 || car.currentGear == 0) {
    easeLights(0, car.engineRunning ? 5 * frame : 1);
    return silence();
  }
  // The lights rise at twice the rate they die away at, 10 against 5.
  easeLights(kFullFlame, 10 * frame);
  const std::vector<AudioClip>& pops = WVB_Settings::Instance().exhaustFlameClips;
  // One pop plays at a time, and a change that outlasts it can start another. An empty list has
  // nothing to pick from.
  if (!isShiftSound || flameSource->isPlaying() || pops.empty()) return;
  flameSource->clip = Random::pick(pops);
  flameSource->play();
}

}  // namespace cc
