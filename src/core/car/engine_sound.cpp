/*
 * Plays the engine as a set of layers whose volume and pitch Update reads from curves over the
 * engine speed. Awake makes the source of each layer, which Update and OnDisable then use without
 * a test. The wreck and checkpoint events do not touch the sources: they change masterVolume,
 * which Update multiplies into each layer. While checkPoint is set, wreck events are ignored.
 */
#include "core/car/engine_sound.h"

#include "core/car/car_controller.h"
#include "core/car/loop_sound.h"
#include "core/game_play_handler.h"
#include "core/player_handler.h"
#include "garage/check_point.h"
#include "modes/drag_race.h"
#include "platform/scene/noise.h"

namespace cc {
namespace {

constexpr float kSmashVolume = 0.2f;
constexpr float kWobbleRadiansPerSecond = 40;
constexpr float kWobbleOfPitch = 0.02f;

}  // namespace

void VorantEngineSound::Awake() {
  for (Layer& layer : layers) {
    layer.source = newAudioSource(object(), {layer.clip.name(), layer.clip, minDistance, maxDistance, 0, true});
    layer.source->rolloff = AudioSource::Rolloff::Linear;
    layer.source->dopplerLevel = carController->isPlayer() ? 0 : 1;
  }
  if (reverbZoneSetting != ReverbZone::Preset::Off) object()->add<ReverbZone>()->preset = reverbZoneSetting;
}

void VorantEngineSound::OnEnable() {
  // This is the level the events return to, so masterVolume has to be at its normal value whenever
  // the component is enabled.
  defaultMasterVolume = masterVolume;
  listen(QJ_PlayerHandler::OnWreck, &VorantEngineSound::OnWreck);
  listen(QJ_PlayerHandler::OnWreckOff, &VorantEngineSound::OnWreckOff);
  listen(CheckPoint::checkpointstart, &VorantEngineSound::stopSound);
  listen(CheckPoint::checkpointend, &VorantEngineSound::startSound);
}

void VorantEngineSound::OnDisable() {
  // Restores masterVolume before the component goes quiet. Otherwise a disable during a wreck or a
  // checkpoint would have the next OnEnable save 0.2 or 0 as the normal level.
  startSound();
  for (const Layer& layer : layers) layer.source->stop();
}

void VorantEngineSound::OnWreck() {
  // Inside a checkpoint the volume is 0, and a wreck must not raise it to 0.2.
  if (!checkPoint) masterVolume = kSmashVolume;
}

void VorantEngineSound::OnWreckOff() {
  if (!checkPoint) masterVolume = defaultMasterVolume;
}

void VorantEngineSound::stopSound() {
  checkPoint = true;
  masterVolume = 0;
}

void VorantEngineSound::startSound() {
  checkPoint = false;
  masterVolume = defaultMasterVolume;
}

// On false, Update returns before it touches the sources, so they stay as they were. A scene
// without a run handler counts as started.
bool VorantEngineSound::mayPlay() const {
  const Ref<QJ_GamePlayHandler> run = QJ_GamePlayHandler::Instance();
  if (run && !run->gameStarted) return false;
  return !carController->dragrace || DragRace::RaceStarted != DragRace::kRollingIn;
}

// Any gas above 0 counts as a full press; the gradual change comes from approach in Update.
bool VorantEngineSound::gasPedalPressing() const {
  const Ref<QJ_PlayerHandler> player = QJ_PlayerHandler::instance;
  const bool underHelicopter = player && player->HeliStayBool && carController->isPlayer();
  return carController->gasInput > 0 && !carController->changingGear && !checkPoint && !underHelicopter;
}

// -1..1. The random kind comes and goes in spells of a second or so.
float VorantEngineSound::wobble() const {
  if (engineShakeSetting == EngineShake::Off) return 0;
  const float time = Time::timeSinceSceneLoad();
  if (engineShakeSetting == EngineShake::Random && fractalNoise(time, 1) < 0) return 0;
  // 40 radians a second is about 6.4 swings a second. With shakeVolumeChange at 0.5 the result
  // runs from -0.5 to 0.5.
  return shakeVolumeChange * std::sin(time * kWobbleRadiansPerSecond);
}

float VorantEngineSound::weightOf(Layer::Plays plays) const {
  // The two takes of a layer are unlike sounds, so their powers add up and not their levels.
  switch (plays) {
    // At a half pedal both takes get 0.71, whose squares add up to 1. gasPedalValue must stay
    // within 0..1, as the root of a negative number is NaN.
    case Layer::Plays::OnThrottle: return std::sqrt(gasPedalValue);
    case Layer::Plays::OffThrottle: return std::sqrt(1 - gasPedalValue);
    case Layer::Plays::AtLimiter: return useRPMLimit ? gasPedalValue : 0;
    case Layer::Plays::InReverse: return enableReverseGear && carController->direction == -1 ? 1 : 0;
    case Layer::Plays::Always: break;
  }
  return 1;
}

void VorantEngineSound::Update() {
  if (!mayPlay()) return;
  const WVB_CarControllerV3& car = *carController;
  const float shake = wobble();
  // Only the upper half of the wobble lifts the pedal: a shake of 0.5 aims for 0.5, and one of
  // -0.5 still aims for 1.
  const float pedal = gasPedalPressing() ? 1 - std::max(shake, 0.f) : 0;
  gasPedalValue = approach(gasPedalValue, pedal, gasPedalSimSpeed * Time::deltaTime());
  // At 6000 of 8000 rpm this is 0.75, and a shake of 0.5 makes it 0.7575.
  const float revs = car.engineRPM / car.maxEngineRPM * (1 + shake * kWobbleOfPitch);
  for (const Layer& layer : layers) {
    AudioSource& source = *layer.source;
    source.volume = layer.volume.evaluate(revs) * weightOf(layer.plays) * masterVolume * car.maxEngineSoundVolume;
    source.pitch = layer.pitch.evaluate(revs) * pitchMultiplier;
    // The test is on the finished product, so a masterVolume of 0 stops the layers instead of
    // leaving them running unheard.
    setPlaying(source, source.volume > optimisationLevel);
  }
}

}  // namespace cc
