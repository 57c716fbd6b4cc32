// The car's sounds other than its engine note.

#include "core/car/car_controller.h"
#include "core/car/car_damage.h"
#include "core/car/car_settings.h"
#include "core/car/loop_sound.h"
#include "core/car/wheel.h"
#include "garage/check_point.h"
#include "platform/scene/random.h"

namespace cc {
namespace {

constexpr float kDragOpponentVolume = 0.25f;
constexpr float kTurboHighPassHz = 10000;
constexpr float kFullBrakeSoundRpm = 50;

}  // namespace

void WVB_CarControllerV3::createSounds() {
  const WVB_Settings& settings = WVB_Settings::Instance();
  const auto loop = [this](const char* name, const AudioClip& clip, vec2 distances, float volume) {
    return newAudioSource(object(), {name, clip, distances.x, distances.y, volume, true});
  };
  // Scaled in place, so a second call for the same car would quarter it again.
  if (dragrace && !isPlayer()) maxEngineSoundVolume *= kDragOpponentVolume;
  // Starts silent; updateSounds sets the volume from the braking.
  brakeSound = loop("Brake Sound AudioSource", settings.brakeClip, {1, 10}, 0);
  hornSound = loop("Horn/Siren Sound AudioSource", hornClip, {5, 50}, 1);
  if (useNOS) NOSSound = loop("NOS Sound AudioSource", settings.NOSClip, {5, 10}, 1);
  // turboSound stays null without a turbo, as NOSSound does without NOS, so their users test for
  // that. Sounds for every car belong above this return.
  if (!useTurbo) return;
  turboSound = loop("Turbo Sound AudioSource", settings.turboClip, {0.1f, 0.5f}, 0);
  turboSound->highPassHz = kTurboHighPassHz;
}

void WVB_CarControllerV3::updateSounds() {
  const WheelCollider& left = *FrontLeftWheelCollider->wheelCollider;
  const WheelCollider& right = *FrontRightWheelCollider->wheelCollider;
  // Two front wheels at 1000 each with a brakeTorque of 2000 give 0.5. The floor of 1 avoids a
  // division by 0.
  const float pressure = clamp01((left.brakeTorque + right.brakeTorque) / std::max(2 * brakeTorque, 1.f));
  // Fades out below 50 rpm, so a car held still on the brake is silent: a pressure of 0.5 at 25
  // rpm gives 0.25.
  const float squeal = direction == 1 ? pressure * clamp01(left.rpm() / kFullBrakeSoundRpm) : 0;
  brakeSound->volume = WVB_Settings::Instance().maxBrakeSoundVolume * squeal;
  setPlaying(*brakeSound, squeal > 0 && !CheckPoint::insideCheckPoint);
  // The horn has no switch of its own and sounds while the high beam is on.
  setPlaying(*hornSound, highBeamHeadLightsOn && !CheckPoint::insideCheckPoint);
  if (turboSound) setPlaying(*turboSound, engineRunning);
}

// Nothing would stop the loops while the controller rests in the pit lane.
void WVB_CarControllerV3::OnDisable() {
  // Entries may be null, since the NOS and turbo loops are optional.
  for (const Ref<AudioSource>& sound : {brakeSound, hornSound, NOSSound, turboSound}) {
    if (sound) sound->stop();
  }
}

void WVB_CarControllerV3::playOneOf(const std::vector<AudioClip>& clips, SoundOptions options) {
  if (clips.empty()) return;
  options.clip = Random::pick(clips);
  // Each call makes its own source that removes itself, so shots can overlap.
  options.playNow = options.destroyWhenDone = true;
  newAudioSource(object(), options);
}

void WVB_CarControllerV3::OnCollisionEnter(const Collision& collision) {
  // The empty check also guards takeHit, which reads the first contact.
  if (collision.contacts.empty() || glm::length(collision.relativeVelocity) < minimumCollisionForce) return;
  const WVB_Settings& settings = WVB_Settings::Instance();
  playOneOf(
      settings.crashClips,
      {.name = "Crash Sound AudioSource", .minDistance = 5, .maxDistance = 20, .volume = settings.maxCrashSoundVolume});
  // The same threshold is applied again to the weakened blow. With a limit of 5, a hit at 8 and a
  // squareness of 0.5 counts as at most 4: it sounds and may spark, but leaves no dent.
  if (damage) damage->takeHit(collision, minimumCollisionForce);
}

}  // namespace cc
