#include "core/loading_script.h"
#include "core/scene_index.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/inspection.h"
#include "playtest/commands.h"

namespace cc::playtest {
namespace {

// The menu writes the first saved values over the first moments of its life.
constexpr float kMenuStartSeconds = 1.5f;
constexpr float kStillPixels = 0.5f;

float patience(Arguments& arguments) {
  return arguments.remaining() > 0 ? arguments.seconds() : Driver::kPatienceSeconds;
}

float untilScene(Driver& driver, int index, float seconds = Driver::kPatienceSeconds) {
  return driver.runUntil([=] { return scenes::activeIndex() == index; }, fmt::format("scene {}", index), seconds);
}

// A control that is still popping up or sliding in can be reached, but a tap would land on it and lift beside it: it
// counts once its centre stands still from one frame to the next, so this runs a frame at least. A pulse about the
// centre does not move it.
float untilVisible(Driver& driver, const std::string& control, float seconds) {
  std::optional<vec2> lastAim;
  const auto atRest = [&] {
    const std::optional<vec2> aim = inspection::aimAt(control).point;
    const bool still = aim && lastAim && glm::distance(*aim, *lastAim) < kStillPixels;
    lastAim = aim;
    return still;
  };
  try {
    return driver.runUntil(atRest, control, seconds);
  } catch (const Failure& failure) {
    const inspection::Aim aim = inspection::aimAt(control);
    throw Failure(fmt::format("{}: it is {}", failure.what(), aim.point ? "on the move" : aim.problem));
  }
}

void wait(Call call) { call.driver.runFor(call.arguments.seconds()); }

void until(Call call) {
  if (call.arguments.choice({"scene", "visible"}) == 0) {
    const int index = call.arguments.integer();
    call.answer["waited"] = decimal(untilScene(call.driver, index, patience(call.arguments)));
  } else {
    const std::string control = call.arguments.word();
    call.answer["waited"] = decimal(untilVisible(call.driver, control, patience(call.arguments)));
  }
}

bool isBetweenScenes() {
  const int active = scenes::activeIndex();
  return active <= sceneIndex::kSplash || active == sceneIndex::kLoading || scenes::isLoading();
}

// The scene that `load N` may go to, once the scene before is ready to leave.
int nextScene(Call& call) {
  const int index = call.arguments.integer();
  if (index != sceneIndex::kMenu && (index < sceneIndex::kDay || index > sceneIndex::kTrack)) {
    throw Failure(fmt::format("the loading screen leads to no scene {}", index));
  }
  Driver& driver = call.driver;
  driver.runUntil([] { return !isBetweenScenes(); }, "the scene before");
  if (scenes::activeIndex() == sceneIndex::kMenu) driver.runFor(kMenuStartSeconds - Time::timeSinceSceneLoad());
  return index;
}

void load(Call call) {
  LoadingScript::load(nextScene(call));
  untilScene(call.driver, sceneIndex::kLoading);
  untilScene(call.driver, LoadingScript::target());
}

// As a player meets a load: the jobs run beside the frames, and each frame is drawn, none sooner than the frame rate.
// The scene before has been on screen for a moment, as the player saw it before the tap.
void benchLoad(Call call) {
  const int index = nextScene(call);
  Driver& driver = call.driver;
  Renderer& renderer = engine().system<Renderer>();
  driver.setPaced(true);
  while (!renderer.isWarm()) driver.step();
  driver.runFor(1);

  driver.setPaced(true);
  LoadingScript::load(index);
  driver.step();
  driver.runUntil([&] { return scenes::activeIndex() == LoadingScript::target() && renderer.isWarm(); },
                  fmt::format("scene {}", index));
  call.answer["seconds"] = driver.secondsPaced();
  // The new scene's pictures and shaders meet the renderer in its first moments.
  driver.runFor(1);
  call.answer["longestFrameMs"] = driver.longestPacedMs();
  driver.setPaced(false);
}

// Frames as in the window from `pace on`, which `pace off` ends with the longest of them and the seconds it took.
void pace(Call call) {
  const bool on = call.arguments.choice({"off", "on"}) == 1;
  if (!on) {
    call.answer["longestFrameMs"] = call.driver.longestPacedMs();
    call.answer["seconds"] = call.driver.secondsPaced();
  }
  call.driver.setPaced(on);
}

}  // namespace

Commands flowCommands() {
  return {{"wait S", wait},
          {"until scene|visible N|NAME [S]", until},
          {"load N", load},
          {"bench-load N", benchLoad},
          {"pace on|off", pace}};
}

}  // namespace cc::playtest
