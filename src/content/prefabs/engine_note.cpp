/*
 * Gives a car an engine sound made of overlapping recordings. Each layer pairs a clip with a
 * volume curve and a pitch curve over engine speed, and a rule for when it plays, so that
 * neighbouring layers fade into one another as the revs rise.
 */
#include "content/prefabs/engine_note.h"

#include "content/sounds/sounds.h"
#include "core/car/car_controller.h"
#include "core/car/engine_sound.h"
#include "garage/car_table.h"

namespace cc {
namespace {

using Layer = VorantEngineSound::Layer;
using Plays = Layer::Plays;

constexpr float kLeastRevs = 0.08f;
constexpr float kMostRevs = 1.2f;

// `madeAt` is the engine speed of the recording, at which its pitch is 1.
Layer layer(Sound sound, Plays plays, float madeAt, const Curve& volume) {
  return {clip(sound), plays, volume, {{{kLeastRevs, kLeastRevs / madeAt}, {kMostRevs, kMostRevs / madeAt}}}};
}

std::vector<Layer> engineLayers() {
  using namespace engineSpeed;
  const Curve idle{{{0.02f, 0}, {0.1f, 0.7f}, {kIdle + 0.03f, 0.7f}, {kLow, 0}}};
  const Curve low{{{kIdle, 0}, {0.25f, 0.6f}, {kLow, 0.8f}, {0.48f, 0.6f}, {kMedium, 0}}};
  const Curve medium{{{kLow, 0}, {0.48f, 0.6f}, {kMedium, 0.9f}, {0.73f, 0.68f}, {kHigh, 0}}};
  const Curve high{{{kMedium, 0}, {0.73f, 0.68f}, {kHigh, 1}, {1.02f, 1}, {1.08f, 0.6f}}};
  return {
      layer(Sound::EngineIdle, Plays::Always, kIdle, idle),
      layer(Sound::EngineLowOn, Plays::OnThrottle, kLow, low),
      layer(Sound::EngineLowOff, Plays::OffThrottle, kLow, low),
      layer(Sound::EngineMediumOn, Plays::OnThrottle, kMedium, medium),
      layer(Sound::EngineMediumOff, Plays::OffThrottle, kMedium, medium),
      layer(Sound::EngineHighOn, Plays::OnThrottle, kHigh, high),
      layer(Sound::EngineHighOff, Plays::OffThrottle, kHigh, high),
      layer(Sound::EngineLimiter, Plays::AtLimiter, kLimiter, {{{1.02f, 0}, {1.06f, 0.7f}}}),
      layer(Sound::EngineReversing, Plays::InReverse, kReversing, {{{kIdle, 0}, {kReversing, 0.6f}}}),
  };
}

}  // namespace

void addEngineNote(Ref<WVB_CarControllerV3> car, int garageIndex) {
  const Ref<VorantEngineSound> note = car->object()->addChild("Engine Sound")->add<VorantEngineSound>();
  note->carController = car;
  note->layers = engineLayers();
  // The cast matters: whole-number division would give 0 for every car but the last.
  note->pitchMultiplier = approach(0.9f, 1.12f, float(garageIndex) / (kGarageCars - 1));
  if (!car->isPlayer()) note->minDistance = 6;
}

}  // namespace cc
