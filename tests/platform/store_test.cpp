/*
 * Checks that saved values survive quitting, killing, damage and failing disks, using real files
 * in a temporary folder. A launch starts a new engine and opens the same folder again, while a
 * bare relaunch closes the folder without reopening it. Tests use the bare form before they touch
 * the save from outside or hand the folder to another process. Messages meant for the player are
 * gathered in one string that each launch empties.
 */
#include "platform/store/store.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/analytics/analytics_log.h"
#include "platform/bridge/presenter.h"
#include "platform/store/saved_state.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace cc {
namespace {

namespace fs = std::filesystem;

// The tests raise these two together within one frame, so a difference between them after a launch
// would show that half a frame was saved.
constexpr SavedKey<int> kPaid{"paid"};
constexpr SavedKey<int> kBought{"bought"};

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// No file can grow while this lives.
class FullDisk {
 public:
  FullDisk() {
    // Without this, the first write beyond the limit would end the process by signal instead of
    // returning an error.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &usual_);
    // Lowers just the soft limit. The hard one keeps its value, which lets the destructor raise
    // the soft limit again without privileges.
    const rlimit none{0, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

 private:
  rlimit usual_{};
};

// Nothing in the folder can be written while this lives. Root may write anything, so it acts as somebody else.
class ReadOnlyDisk {
 public:
  explicit ReadOnlyDisk(const fs::path& folder) : folder_(folder) {
    constexpr uid_t kNobody = 65534;
    // Comes before the change of user, since only the owner or root may change modes. The
    // destructor goes the other way round for the same reason.
    setModes(fs::perms(0555));
    if (getuid() == 0) std::ignore = seteuid(kNobody);
  }
  ~ReadOnlyDisk() {
    // The real user id was never changed, so it still names the user to return to.
    std::ignore = seteuid(getuid());
    setModes(fs::perms(0755));
  }

 private:
  void setModes(fs::perms mode) const {
    for (const auto& file : fs::directory_iterator(folder_)) fs::permissions(file, mode);
    fs::permissions(folder_, mode);
  }

  fs::path folder_;
};

class StoreTest : public EngineTest {
 protected:
  void SetUp() override { launch(); }

  void launch() {
    // Quitting the old engine comes first, so that anything it still reports is cleared with the
    // old notices. The handler is in place before the folder is opened, to catch what opening
    // reports.
    relaunch();
    notices.clear();
    engine().system<Presenter>().notice = [this](const std::string& text) { notices += text; };
    engine().install<SavedState>(folder);
  }

  void buy(int amount) {
    kPaid.add(amount);
    kBought.add(amount);
    runFrames(2);
  }

  bool told(std::string_view words) const { return notices.find(words) != std::string::npos; }

  // Has to stay above the two paths, which are initialised from it in order of declaration.
  TempFolder temporary;
  const fs::path folder = temporary.path();
  const fs::path save = folder / "save.db";
  std::string notices;
};

TEST_F(StoreTest, EntriesOutliveTheLaunchAndKeepTheirKind) {
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  const std::string awkward("Zoë'); DROP TABLE entries;--\0 7", 32);
  const DateTime moment = *Date::parse("2026-02-28T23:59:59");
  SavedKey<std::string>(awkward).set(awkward);
  SavedKey<std::string>("digits").set("12");
  SavedKey<float>("whole float").set(1);
  SavedKey<float>("step").set(0.027f);
  SavedKey<DateTime>("date").set(moment);
  kPaid.set(INT32_MAX - 1);
  // Stops at the largest int instead of wrapping round to a negative number.
  kPaid.add(5);
  launch();

  EXPECT_EQ(SavedKey<std::string>(awkward).get(), awkward);
  EXPECT_EQ(SavedKey<float>("whole float").get(), 1);
  EXPECT_EQ(SavedKey<float>("step").get(), 0.027f);
  EXPECT_EQ(SavedKey<DateTime>("date").get(), moment);
  EXPECT_EQ(kPaid.get(), INT32_MAX);
  // A value outside the ten choices gives 0, not a remainder, which would be 7 here.
  EXPECT_EQ(kPaid.index(10), 0);
  // A key sees an entry only if the kind matches, so 1 saved as a float does not pass for an int.
  EXPECT_FALSE(SavedKey<int>("digits").exists());
  EXPECT_FALSE(SavedKey<int>("whole float").exists());
  EXPECT_FALSE(SavedKey<DateTime>("digits").exists());
}

TEST_F(StoreTest, AKillLosesAtMostTheFrameInProgressAndNeverHalfOfOne) {
  for (const int framesBeforeKill : {1, 2, 30, 150, 600}) {
    const int before = kPaid.get();
    // Lets go of the folder before the fork, as it can be open in only one process at a time.
    relaunch();
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      engine().install<SavedState>(folder);
      do {
        kPaid.add(1);
        kBought.add(1);
        if (kPaid.get() % 50 == 0) engine().system<SavedState>().sceneChanged();
        runFrames();
      } while (write(channel[1], "f", 1) == 1);
      // Leaves without the destructors and exit handlers that the child copied from the test
      // process.
      _exit(1);
    }
    // While the parent held this end open, its read loop would not see the end of the pipe after
    // the child's death.
    close(channel[1]);
    int finished = 0;
    for (char mark; read(channel[0], &mark, 1) == 1;) {
      if (++finished == framesBeforeKill) kill(game, SIGKILL);
    }
    close(channel[0]);
    waitpid(game, nullptr, 0);

    launch();
    runFrames();
    EXPECT_EQ(notices, "");
    EXPECT_EQ(kPaid.get(), kBought.get());
    // Marks written before the kill landed count too, so finished may exceed the planned number.
    // If the child died early instead, the planned number makes the test fail.
    EXPECT_GE(kPaid.get() - before, std::max(finished, framesBeforeKill));
  }
}

TEST_F(StoreTest, ADamagedSaveIsSetAsideAndTheLastGoodCopyTakesItsPlace) {
  buy(5);
  launch();
  const std::function<std::string(std::string)> damages[] = {
      [](std::string) { return "not a database at all"; },
      [](std::string) { return ""; },
      [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); },
      [](std::string bytes) { return bytes.replace(bytes.size() / 2, 64, 64, '\xFF'); },
  };
  int number = 0;
  for (const auto& damage : damages) {
    SCOPED_TRACE(++number);
    // The save now holds 6 and the good copy still 5, so reading 5 later proves that the copy was
    // used.
    buy(1);
    relaunch();
    const std::string damaged = damage(bytesOf(save));
    std::ofstream(save, std::ios::binary) << damaged;

    launch();
    runFrames();
    EXPECT_EQ(kPaid.get(), 5);
    EXPECT_TRUE(told("restored"));
    // The number rises with each damage, so an earlier file set aside is not overwritten.
    const fs::path aside = folder / fmt::format("save.damaged-{}.db", number);
    EXPECT_TRUE(fs::exists(aside));
    EXPECT_EQ(bytesOf(aside), damaged);

    launch();
    runFrames();
    EXPECT_EQ(kPaid.get(), 5);
    EXPECT_EQ(notices, "");
  }
}

TEST_F(StoreTest, WithNoGoodCopyANewGameBeginsAndIsSaved) {
  relaunch();
  std::ofstream(save) << "rubbish";
  launch();
  buy(3);
  EXPECT_TRUE(told("set aside"));
  launch();
  EXPECT_EQ(kPaid.get(), 3);
  EXPECT_EQ(bytesOf(folder / "save.damaged-1.db"), "rubbish");
}

TEST_F(StoreTest, OnAFullDiskItPlaysOnSaysSoOnceAndCatchesUp) {
  buy(5);
  {
    const FullDisk full;
    buy(1);
    runFor(5);
    buy(1);
  }
  EXPECT_EQ(kPaid.get(), 7);
  EXPECT_TRUE(told("cannot save"));
  // The first and the last place are the same, so the message came exactly once despite two
  // purchases and 5 s of play.
  EXPECT_EQ(notices.find("cannot save"), notices.rfind("cannot save"));
  runFor(3);
  EXPECT_TRUE(told("saved again"));
  // Reads the file itself, since the engine would give 7 from memory even if nothing had been
  // written.
  EXPECT_EQ(SaveFile(save, SaveFile::Access::ReadOnly).readAll().at("bought"), SavedValue(7));
}

TEST_F(StoreTest, AWholeLaunchOnAFailingDiskReadsTheOldSaveAndLeavesItIntact) {
  const auto playAndQuit = [&] {
    launch();
    buy(1);
    const std::pair seen(kPaid.get(), told("cannot save"));
    // Quits while the disk still fails, so the last attempt to save is covered as well.
    relaunch();
    return seen;
  };
  buy(5);
  relaunch();
  // The temporary disk object lives until the end of the whole expression, so it spans the launch,
  // the purchase and the quit. Each line sees 5 + 1 = 6, which also proves that the line before
  // left 5 on disk.
  EXPECT_EQ((FullDisk(), playAndQuit()), std::pair(6, true));
  EXPECT_EQ((ReadOnlyDisk(folder), playAndQuit()), std::pair(6, true));
  fs::remove(SaveFile::logOf(save));
  EXPECT_EQ((ReadOnlyDisk(folder), playAndQuit()), std::pair(6, true));
  EXPECT_EQ(playAndQuit(), std::pair(6, false));
}

TEST_F(StoreTest, ASecondCopyIsRefusedUntilTheFirstQuits) {
  EXPECT_THROW(SaveFolder{folder}, FatalError);
  relaunch();
  EXPECT_NO_THROW(SaveFolder{folder});
}

TEST_F(StoreTest, TheAnalyticsLogIsCappedAndKeepsOneOlderFile) {
  const std::string bulky(100'000, 'x');
  for (int i = 0; i < 35; ++i) analytics::send(bulky);
  analytics::send("say \"hi\"", {{"whole", 2}, {"float", 2.f}});

  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
  for (const auto& file : fs::directory_iterator(folder)) EXPECT_LE(file.file_size(), AnalyticsLog::kMostBytes);
  // Quotes are written as escapes, and a float with a whole value keeps its ".0" so that it stays
  // distinct from an int.
  EXPECT_TRUE(bytesOf(folder / "analytics.jsonl")
                  .ends_with(R"("name":"say \u0022hi\u0022","params":{"whole":2,"float":2.0}})"
                             "\n"));
}

}  // namespace
}  // namespace cc
