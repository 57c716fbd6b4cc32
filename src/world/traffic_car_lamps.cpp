/*
 * Turns a traffic car's state into what the player sees: blinking signals, brake and tail lamps,
 * head lights with flares, and rolling wheels. Movement and fading advance with the frame time.
 * checkFlash() decides whether an oncoming car flashes, and runLamps() obeys that flag.
 */
#include "core/player_handler.h"
#include "platform/render/lighting.h"
#include "world/traffic_car.h"

namespace cc {
namespace {

constexpr float kLampRate = 10;
constexpr float kTailLampIntensity = 0.3f;
constexpr float kFlareBrightness = 0.5f;
constexpr float kFlashesPerSecond = 5;
constexpr float kFlashDistance = 100;
constexpr float kFlashWidth = 2;
constexpr float kWheelDegreesPerMetre = 20;

}  // namespace

void QJ_TrafficCar::runSignals() {
  signalTimer += Time::deltaTime();
  // The lamps are lit for the first half of each second. One timer serves both sides, so All
  // blinks them together.
  if (signalTimer >= 1) signalTimer = 0;
  for (const Ref<Light>& lamp : signalLights) {
    const SignalsOn side = lamp->object()->localPosition().x > 0 ? SignalsOn::Right : SignalsOn::Left;
    lamp->intensity = (signalsOn == side || signalsOn == SignalsOn::All) && signalTimer < 0.5f ? 1 : 0;
  }
}

void QJ_TrafficCar::runLamps() {
  const float fraction = kLampRate * Time::deltaTime();
  // Braking wins over the tail light: 1 while braking, else 0.3 with the headlights on, else 0.
  const float brake = brakingOn ? 1 : headlightsOn ? kTailLampIntensity : 0;
  for (const Ref<Light>& lamp : brakeLights) lamp->intensity = approach(lamp->intensity, brake, fraction);

  if (flashingHeadlights) {
    // The wave climbs to 0.5 and falls back within 0.2 seconds: at 0.05 seconds it is 0.25.
    const float wave = pingPong(float(Time::time()) * kFlashesPerSecond, kFlareBrightness);
    for (const Ref<LensFlare>& flare : flares) flare->brightness = wave;
    return;
  }
  const float lit = headlightsOn ? 1 : 0;
  for (const Ref<Light>& lamp : headLights) lamp->intensity = approach(lamp->intensity, lit, fraction);
  for (const Ref<LensFlare>& flare : flares)
    flare->brightness = approach(flare->brightness, lit * kFlareBrightness, fraction);
}

void QJ_TrafficCar::spinWheels() {
  // Wrapping at 360 keeps the angle small, so a long drive doesn't cost float precision.
  wheelRotation = std::fmod(wheelRotation + desiredSpeed * kWheelDegreesPerMetre * Time::deltaTime(), 360.f);
  for (const Ref<Object>& wheel : wheelModels) wheel->setLocalRotation(angleAxis(wheelRotation, kRight));
}

void QJ_TrafficCar::checkFlash() {
  flashingHeadlights = false;
  if (!wrongTrafficVechicle || !QJ_PlayerHandler::instance) return;
  const vec3 toPlayer = QJ_PlayerHandler::instance->object()->position() - object()->position();
  flashingHeadlights = glm::length(toPlayer) < kFlashDistance && std::abs(toPlayer.x) <= kFlashWidth;
}

}  // namespace cc
