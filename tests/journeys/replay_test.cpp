#include "support/journey.h"

namespace cc {
namespace {

// A game played again from a fresh save with the same seed and the same commands plays out the same, frame for frame.
class Replay : public Journey {
 protected:
  // The state of the game and every saved entry, in a run and on its results.
  std::vector<Json> playOnce() {
    run("until visible welcome.save 20; tap welcome.save; until visible main.play 30; tap main.play");
    run("until visible mode.endless 20; tap mode.endless; tap mode.oneway; tap mode.continue");
    run("until visible garage.select; tap garage.select; until visible run.left 60");
    run("autopilot avoid; wait 12");
    std::vector<Json> seen = {state(), run("dump")};
    run("autopilot crash; until visible results.menu 300; autopilot off; wait 2");
    seen.push_back(state());
    seen.push_back(run("dump"));
    return seen;
  }

  TempFolder secondSave_;
};

TEST_F(Replay, TheSameSeedAndScriptGiveTheSameStateAndSaves) {
  const std::vector<Json> first = playOnce();
  options.launch.saveFolder = secondSave_.path();
  relaunchAt("2026-01-14T12:00:00");
  const std::vector<Json> again = playOnce();
  for (size_t stop = 0; stop < first.size(); ++stop) {
    EXPECT_TRUE(first[stop] == again[stop]) << "stop " << stop << ": " << Json::diff(first[stop], again[stop]).dump();
  }
}

}  // namespace
}  // namespace cc
