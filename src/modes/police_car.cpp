/*
 * Runs a police car's flashing lights and its animation clips. The lights step through a pattern
 * of letters, one routine per round, and the clip follows the side of the road.
 */
#include "modes/police_car.h"

#include "platform/scene/animator.h"
#include "platform/scene/random.h"

namespace cc {
namespace {

constexpr float kFlashSeconds = 0.15f;
constexpr int kOpeningClips = 5;
// One letter for each flash's length of time: red, blue or dark.
constexpr std::string_view kPattern = "r-r--b-b-";

}  // namespace

void PoliceLights::OnEnable() {
  // Without this, enabling the object again could leave two rounds running against each other.
  stopAllRoutines();
  startRoutine("Flashers");
}

// Nine letters of 0.15 s make a round of 1.35 s.
Routine PoliceLights::Flashers() {
  for (const char lamp : kPattern) {
    redHalo->setActive(lamp == 'r');
    blueHalo->setActive(lamp == 'b');
    co_await RealSeconds(kFlashSeconds);
  }
  startRoutine("Flashers");
}

void PoliceAnimation::Start() { thisAnimation->play(at(animationNames, Random::range(0, kOpeningClips))); }

void PoliceAnimation::Update() {
  const char* clip = object()->position().x > 0 ? "Left" : "Right";
  if (!thisAnimation->isPlaying(clip)) thisAnimation->play(clip);
}

}  // namespace cc
