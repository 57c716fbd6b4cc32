/*
 * Works out how bright a car's lamps are and passes it on to lights and materials. WVB_Light eases
 * its Light toward a level chosen from the controller's switches and inputs, and WVB_LightEmission
 * copies a Light's intensity into a material. Brake needs no Light and switches between two
 * colours on the brake input. CheckPoint::insideCheckPoint holds back the high beam and the brake
 * lamps.
 */
#include "core/car/car_lights.h"

#include "core/car/car_controller.h"
#include "core/car/car_settings.h"
#include "garage/check_point.h"
#include "platform/render/lighting.h"

namespace cc {
namespace {

constexpr const char* kEmission = "_EmissionColor";
constexpr float kLowBeam = 0.65f;
constexpr float kTailLight = 0.35f;
constexpr float kFadeRate = 20;
constexpr float kFaintestBeam = 0.02f;

}  // namespace

void WVB_Light::Start() {
  light_ = get<Light>();
  light_->renderMode =
      WVB_Settings::Instance().useLightsAsVertexLights ? Light::RenderMode::Vertex : Light::RenderMode::Pixel;
}

float WVB_Light::wantedIntensity() const {
  using Indicators = WVB_CarControllerV3::IndicatorsOn;
  const WVB_CarControllerV3& car = *carController;
  const bool driving = !CheckPoint::insideCheckPoint;
  switch (lightType) {
    // Inside a check point the high beam falls back to the low beam, if that is on, rather than to
    // darkness.
    case LightType::HeadLight: return car.highBeamHeadLightsOn && driving ? 1 : car.lowBeamHeadLightsOn ? kLowBeam : 0;
    case LightType::BrakeLight: return car.brakeInput > 0 && driving ? 1 : car.lowBeamHeadLightsOn ? kTailLight : 0;
    case LightType::ReverseLight: return car.direction == -1 ? 1 : 0;
    case LightType::LeftIndicator:
    case LightType::RightIndicator: break;
  }
  const Indicators side = lightType == LightType::LeftIndicator ? Indicators::Left : Indicators::Right;
  const bool signalling = car.indicatorsOn == side || car.indicatorsOn == Indicators::All;
  // Lit for the first half of each unit of the timer: on at 3.2, off at 3.7.
  return signalling && glm::fract(car.indicatorTimer) < 0.5f ? 1 : 0;
}

void WVB_Light::Update() {
  float& intensity = light_->intensity;
  // Unscaled time keeps the fade going at its usual pace when game time is slowed.
  intensity = approach(intensity, wantedIntensity(), kFadeRate * Time::unscaledDeltaTime());
  if (!beam) return;
  beam->set("_Color", Color(1, 1, 1, intensity));
  // Easing toward 0 leaves a faint remainder, so the pool is hidden below a small threshold.
  beamObject->setActive(intensity > kFaintestBeam);
}

void WVB_LightEmission::LateUpdate() {
  // A disabled light keeps its intensity, so it has to be counted as 0 here.
  const float glow = sharedLight->enabled() ? sharedLight->intensity : 0;
  material->set(kEmission, noTexture ? Color(glow, 0, 0, glow) : Color(glow));
}

void Brake::LateUpdate() {
  if (!CheckPoint::insideCheckPoint) glow(carController->brakeInput > 0 ? BrakeColour : NormalColour);
}

void Brake::OnDisable() {
  if (!CheckPoint::insideCheckPoint) glow(BrakeColour);
}

void Brake::glow(Color color) const { material->set(kEmission, color); }

}  // namespace cc
