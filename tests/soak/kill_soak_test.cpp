#include <filesystem>
#include <random>
#include <regex>
#include <thread>

#include "soak/game_process.h"
#include "soak/soak.h"
#include "support/temp_folder.h"

namespace cc {
namespace {

using playtest::Json;
namespace fs = std::filesystem;

constexpr const char* kFrame = "wait 0.0166";
constexpr const char* kWhileBusy = "wait 0.1";  // what a kill may land in the middle of
constexpr int kFramesWhileBusy = 6;
constexpr int kMostMicrosecondsBusy = 3000;

// A moment of play in which something is bought or paid, reached by `before` and then played out frame by frame by
// `during`, in which the game is killed.
struct Moment {
  const char* name;
  std::vector<std::string> before;
  std::vector<std::string> during;
  bool purchase;       // every item gained is paid for in its frame; otherwise it is a reward
  int changingFrames;  // frames in which the wallets and the goods change, when nothing stops the game
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

std::vector<std::string> frames(float seconds) { return std::vector<std::string>(size_t(seconds * 60), kFrame); }

std::vector<std::string> operator+(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::vector<std::string> tapping(const std::string& control, float seconds) {
  return std::vector<std::string>{"press " + control, "release " + control} + frames(seconds);
}

const std::vector<std::string> kWelcome = {"until visible welcome.save 20", "tap welcome.save",
                                           "until visible main.play 20", "set int Currency 200000",
                                           "set int AWARDPOINTS 5000"};

std::vector<std::string> reach(std::vector<std::string> steps) {
  std::vector<std::string> script = kWelcome;
  for (const std::string& step : steps) {
    if (step.find(' ') != std::string::npos) {
      script.push_back(step);
    } else {
      script.push_back(fmt::format("until visible {} 10", step));
      script.push_back("tap " + step);
    }
  }
  return script;
}

std::vector<std::string> garage(const std::string& window, const std::string& item) {
  return reach({"main.garage", "garage.customise", "garage." + window, item, "until visible tag.buy 5"});
}

std::vector<std::string> crashOut(std::vector<std::string> settings) {
  return reach(settings + std::vector<std::string>{"main.play", "mode.endless", "mode.oneway", "mode.continue",
                                                   "until visible garage.select 10", "tap garage.select",
                                                   "until visible run.left 60", "autopilot crash"});
}

const std::vector<std::string> kReviveOffer = {"until visible revive.cancel 300", "autopilot off"};

const Moment kMoments[] = {
    {"a paint", garage("paint", "paint.3"), tapping("tag.buy", 1), true, 1},
    {"rims", garage("rims", "rims.3"), tapping("tag.buy", 1), true, 1},
    {"a decal", reach({"main.garage", "garage.customise", "garage.decals", "decal.3"}), tapping("decal.apply", 1), true,
     1},
    {"an upgrade", reach({"main.garage", "garage.upgrades"}), tapping("upgrade.engine", 1), true, 1},
    {"a world", reach({"main.map", "map.buy.3", "until visible environment.buy 5"}), tapping("environment.buy", 1),
     true, 1},
    {"the magic box",
     reach({"set int MagicBox 10", "main.store", "until visible store.magicbox 5", "wait 2.5",
            "until visible magicbox.claim 5"}),
     tapping("magicbox.claim", 1), false, 1},
    {"the lucky draw",
     reach({"main.luckydraw", "wheel.spin", "until visible ad.close 10", "wait 6", "until visible wheel.collect 20"}),
     tapping("wheel.collect", 1), false, 1},
    {"the pit lane",
     reach({"set int GameMode 1", "set int AccType 0", "set int FirstTimrPickUp 1", "set int HeliCutScene 1", "load 3",
            "autopilot avoid", "until visible pit.continue 150", "autopilot off", "garage.paint", "paint.5",
            "until visible pit.apply 5"}),
     tapping("pit.apply", 1), true, 1},
    {"a goal", reach({"set string DailyGoal 1111", "main.awards", "until visible goal.claim.0 5"}),
     tapping("goal.claim.0", 1), false, 1},
    {"the booster box", reach({"set string DailyGoal 2222", "main.awards", "until visible box.claim 5"}),
     tapping("box.claim", 1), false, 1},
    {"the results", crashOut({}) + kReviveOffer, tapping("revive.cancel", 6), false, 1},
    {"the card", crashOut({"set int CardAvailable 1"}) + kReviveOffer, tapping("revive.cancel", 12), false, 2},
    {"a level", crashOut({"set int XP 2100"}) + std::vector<std::string>{"until visible levelup.claim 300", "wait 1"},
     tapping("levelup.claim", 1), false, 0},
};

const std::regex kPurse("Currency|AWARDPOINTS|MagicBox|MB_Free.*|WF_Free.*");
const std::regex kGoods(
    ".*Lock|.*(Acc|Speed|Handling|Brakes)|.*TRYNUMBERS|ENV\\d+|DailyAward.*|CardAvailable|"
    "BoosterBoxClaimed|DailyGoal|TotalScore");

int whole(const Json& value) { return value.is_number_integer() ? value.get<int>() : 0; }

// What was done to the wallets and the goods between two saves.
struct Change {
  bool spent = false, gained = false, itemGained = false;

  Change(const Json& before, const Json& after) {
    for (const auto& [name, value] : after.items()) {
      const Json old = before.contains(name) ? before[name] : Json();
      if (old == value) continue;
      if (std::regex_match(name, kPurse)) {
        (whole(value) < whole(old) ? spent : gained) = true;
      } else if (std::regex_match(name, kGoods)) {
        gained = itemGained = true;
      }
    }
  }

  bool any() const { return spent || gained; }
};

class KillSoak : public testing::TestWithParam<Moment> {
 protected:
  // The game's answer to `dump`, as it wrote it: two of them are equal when their saves are.
  using Save = std::string;

  static Save saveOf(GameProcess& game) { return game.answer("dump"); }
  static Json entriesOf(const Save& save) { return Json::parse(save)["entries"]; }

  static void play(GameProcess& game, const std::vector<std::string>& script) {
    for (const std::string& command : script) {
      const Json answer = game.send(command);
      ASSERT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
    }
  }

  // The save after each frame of the moment, the first before it.
  std::vector<Save> playThrough() {
    const TempFolder folder;
    GameProcess game(folder.path());
    play(game, moment().before);
    std::vector<Save> saves{saveOf(game)};
    for (const std::string& command : moment().during + frames(kFramesWhileBusy / 60.f + 0.01f)) {
      play(game, {command});
      saves.push_back(saveOf(game));
    }
    EXPECT_EQ(game.quit(), 0);
    return saves;
  }

  void expectSoundFrames(const std::vector<Save>& saves) const {
    int changing = 0;
    for (size_t frame = 1; frame < saves.size(); ++frame) {
      if (saves[frame] == saves[frame - 1]) continue;
      SCOPED_TRACE(fmt::format("frame {}", frame));
      changing += Change(entriesOf(saves[frame - 1]), entriesOf(saves[frame])).any();
      expectSound(saves[frame - 1], saves[frame]);
    }
    EXPECT_EQ(changing, moment().changingFrames) << "frames that changed the wallets or the goods";
  }

  // Nothing was paid without its item since `before`, and in a purchase nothing was gained without its payment.
  void expectSound(const Save& before, const Save& after) const {
    const Change change(entriesOf(before), entriesOf(after));
    EXPECT_FALSE(change.spent && !change.gained) << "a payment without its item";
    EXPECT_FALSE(moment().purchase && change.itemGained && !change.spent) << "an item without its payment";
    expectWalletsNotNegative(entriesOf(after));
  }

  static void expectWalletsNotNegative(const Json& entries) {
    EXPECT_GE(whole(entries.value("Currency", Json(0))), 0);
    EXPECT_GE(whole(entries.value("AWARDPOINTS", Json(0))), 0);
  }

  // Kills the game after `frame` commands of the moment, or in the middle of the frames after them.
  void killAt(const fs::path& folder, int frame, bool busy) {
    GameProcess game(folder);
    play(game, moment().before);
    for (int command = 0; command < frame; ++command) play(game, {moment().during[command]});
    if (busy) {
      game.start(kWhileBusy);
      std::this_thread::sleep_for(std::chrono::microseconds(dice() % kMostMicrosecondsBusy));
    }
    game.kill();
  }

  // The save is whole and sound, holds what the uninterrupted game held after the same frames (or, for a kill in the
  // middle of more, after some of them), and the game starts again on it.
  void expectSoundRelaunch(const fs::path& folder, const std::vector<Save>& saves, int frame, bool busy) {
    GameProcess game(folder);
    const Save save = saveOf(game);
    const auto first = saves.begin() + frame, last = busy ? first + kFramesWhileBusy + 1 : first + 1;
    EXPECT_NE(std::find(first, last, save), last) << "a save that the frames before the kill did not make";
    expectSound(saves.front(), save);
    play(game, {"until visible main.play 60"});
    const std::string shown = game.send("ui")["texts"].dump();
    EXPECT_EQ(shown.find("damaged"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("cannot"), std::string::npos) << shown;
    EXPECT_EQ(game.quit(), 0);
    for (const auto& file : fs::directory_iterator(folder)) {
      EXPECT_EQ(file.path().filename().string().find("damaged"), std::string::npos) << file.path();
    }
  }

  // Anywhere in the moment; half the kills land beside a frame that changed the save, where a torn payment would show.
  int killFrame(const std::vector<Save>& saves) {
    const int last = int(moment().during.size());
    std::vector<int> changed;
    for (int frame = 1; frame <= last; ++frame) {
      if (saves[frame] != saves[frame - 1]) changed.push_back(frame);
    }
    if (changed.empty() || dice() % 2 == 0) return int(dice() % unsigned(last + 1));
    return std::clamp(changed[dice() % changed.size()] + int(dice() % 3) - 1, 0, last);
  }

  const Moment& moment() const { return GetParam(); }

  std::mt19937 dice{std::random_device()()};
};

TEST_P(KillSoak, NeverLeavesAPaymentWithoutItsItem) {
  const std::vector<Save> saves = playThrough();
  ASSERT_FALSE(HasFailure());
  expectSoundFrames(saves);
  const int kills = soakSize(1, 200 / int(std::size(kMoments)) + 1);
  for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
    const int frame = killFrame(saves);
    const bool busy = dice() % 2 == 0;
    SCOPED_TRACE(fmt::format("killed after {} frames{}", frame, busy ? " and in the middle of more" : ""));
    const TempFolder folder;
    killAt(folder.path(), frame, busy);
    expectSoundRelaunch(folder.path(), saves, frame, busy);
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, KillSoak, testing::ValuesIn(kMoments), [](const auto& moment) {
  std::string name;
  for (const char* c = moment.param.name; *c; ++c) {
    if (*c != ' ') name += c == moment.param.name || c[-1] == ' ' ? char(std::toupper(*c)) : *c;
  }
  return name;
});

}  // namespace
}  // namespace cc
