/*
 * Drives objects, components, routines, events, scene loads, animators and dates through a running
 * engine, and checks them mostly as text. Probes append a word for each call to one shared trace,
 * and reading the trace also empties it, so an expectation covers just what ran since the last
 * read. That is why several tests take the trace once after their set-up and drop the result.
 * Nothing moves until a test runs frames or seconds, so the order of set-up, run and read matters.
 */
#include "platform/scene/animator.h"
#include "platform/scene/random.h"
#include "platform/scene/scenes.h"
#include "platform/scene/statics.h"
#include "support/engine_test.h"

namespace cc {
namespace {

Static<std::string> trace;
Event<int> ping;

std::string takeTrace() { return std::exchange(*trace, ""); }

// Writes each call that it gets into the trace.
struct Probe : Component {
  // The quoted names are what invoke and startRoutine look up when they are given text, so they
  // have to match the strings used in the tests.
  explicit Probe(std::string label, int rank = 0) : label(std::move(label)), rank(rank) {
    registerCall("mark", &Probe::mark);
    registerRoutine("tick", &Probe::tick);
  }

  std::string label;
  int rank;

  int order() const override { return rank; }
  void note(const char* what) { *trace += label + what + " "; }
  void mark() { note("Call"); }
  void Awake() override { note("Awake"); }
  // Nothing here unsubscribes. The owner-state test relies on disabling to end the subscription,
  // and on enabling again to bring one call for each raise, not two.
  void OnEnable() override {
    note("On");
    listen(ping, &Probe::mark);
  }
  void Start() override { note("Start"); }
  void OnDisable() override { note("Off"); }
  void OnDestroy() override { note("Gone"); }

  // Has no end of its own, so it shows whether a change to the owner stops it. A run of 1.5 s
  // gives one Tick.
  Routine tick() {
    while (true) {
      co_await Seconds(1);
      note("Tick");
    }
  }
};

struct FrameProbe : Probe {
  using Probe::Probe;
  void FixedUpdate() override { note("Fixed"); }
  void Update() override { note("Update"); }
  void LateUpdate() override { note("Late"); }

  Routine waitFor(Wait wait, const char* what) {
    co_await wait;
    note(what);
  }
};

using SceneTest = EngineTest;

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
  const auto object = newObject("probes");
  Ref<FrameProbe> b;
  // Awake and OnEnable are held back until the block ends, hence the empty trace inside it. Then
  // "a" goes first although it was added second, because of its early order.
  assemble([&] {
    b = object->add<FrameProbe>("b");
    object->add<FrameProbe>("a", Component::kEarly);
    EXPECT_EQ(takeTrace(), "");
  });
  EXPECT_EQ(takeTrace(), "aAwake aOn bAwake bOn ");

  b->startRoutine(b->waitFor(EndOfFrame(), "End"));
  b->startRoutine(b->waitFor(NextFrame(), "Next"));
  b->startRoutine(b->waitFor(NextStep(), "Step"));
  b->invoke("mark", 0);
  // Asked for before the frame, yet the object lives through all phases of it and goes only at the
  // end.
  destroy(object);
  runFrames();
  // A call with no delay comes after every Update and before the routines that wait for the next
  // frame. Both components are switched off in order before either is destroyed, and destruction
  // runs in reverse.
  EXPECT_EQ(takeTrace(),
            "aStart bStart aFixed bFixed bStep aUpdate bUpdate bCall bNext aLate bLate bEnd aOff bOff bGone aGone ");
  EXPECT_FALSE(b);
  EXPECT_EQ(engine().objectCount(), 0);
}

TEST_F(SceneTest, StoppedTimeKeepsFramesAndRealWaitsOnly) {
  const auto probe = newObject("probe")->add<FrameProbe>("");
  runFrames();
  takeTrace();
  Time::setTimeScale(0);
  probe->startRoutine(probe->waitFor(Seconds(0.01f), "Scaled"));
  probe->startRoutine(probe->waitFor(RealSeconds(0.15f), "Real"));
  // Two frames of 5 s count as 0.1 s each. The real wait of 0.15 s is therefore still open after
  // the first and ends in the second, at 0.2 s. The scaled wait never ends and no FixedUpdate
  // runs.
  runFrames(2, 5);
  EXPECT_EQ(takeTrace(), "Update Late Update Real Late ") << "a long frame counts as 0.1 s";
}

TEST_F(SceneTest, RoutinesCallsAndHandlersEndWithTheRightOwnerState) {
  struct Case {
    const char* what;
    std::function<void(Probe&)> change;
    const char* expected;
  };
  // Untouched, the call comes at 0.5 s, the tick at 1 s and the ping's call after 1.5 s. Disabling
  // silences just the ping, deactivating also stops the routine, and destroying ends all three.
  const Case cases[] = {
      {"untouched", [](Probe&) {}, "Call Tick Call "},
      {"disabled", [](Probe& probe) { probe.setEnabled(false); }, "Off Call Tick "},
      {"deactivated", [](Probe& probe) { probe.object()->setActive(false); }, "Off Call "},
      {"destroyed", [](Probe& probe) { destroy(probe.object()); }, "Off Gone "},
      {"cancelled", [](Probe& probe) { probe.cancelInvoke("mark"), probe.stopAllRoutines(); }, "Call "},
      {"enabled again", [](Probe& probe) { probe.setEnabled(false), probe.setEnabled(true); },
       "Off On Call Tick Call "},
  };
  for (const Case& test : cases) {
    // A new engine for each case, so that no probe of an earlier case answers the ping.
    relaunch();
    const auto probe = newObject("probe")->add<Probe>("");
    runFrames();
    probe->startRoutine("tick");
    probe->invoke("mark", 0.5f);
    takeTrace();
    test.change(*probe);
    runFor(1.5f);
    ping.raise(1);
    EXPECT_EQ(takeTrace(), test.expected) << test.what;
  }
}

TEST_F(SceneTest, HandlersMayChangeAnEventWhileItIsRaised) {
  const auto first = newObject("first");
  const auto second = newObject("second");
  Event<int> event;
  // Neither the removed handler nor the one added here may run during the first raise. Only the
  // second raise reaches the new handler, which leaves "2" alone in the trace.
  event.subscribe(first, [&](int) {
    event.unsubscribe(second);
    event.unsubscribe(first);
    event.subscribe(second, [](int value) { *trace += std::to_string(value); });
  });
  event.subscribe(second, [] { *trace += "stale"; });
  event.raise(1);
  event.raise(2);
  EXPECT_EQ(takeTrace(), "2");
}

TEST_F(SceneTest, AFaultIsLoggedByNameAndTheFrameGoesOn) {
  struct Clumsy : Component {
    Ref<Object> gone;
    void Start() override { startRoutine(stumble()); }
    void Update() override { gone->setActive(true); }
    Routine stumble() {
      co_await EndOfFrame();
      invoke("unknown", 0);
    }
  };
  const auto clumsy = newObject("clumsy")->add<Clumsy>();
  clumsy->gone = newObject("gone");
  // Takes effect at the end of the frame, so in the first frame Update still finds the object and
  // only the routine fails. Update fails in the second frame, which makes two errors in this
  // order.
  destroy(clumsy->gone);
  runFrames();
  // A handle to the destroyed object must stay dead even when a new object sits in its slot.
  newObject("takes the freed slot")->add<FrameProbe>("");
  runFrames();

  const auto errors = logging::takeErrors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("unknown"), std::string::npos);
  EXPECT_NE(errors[1].find("Clumsy"), std::string::npos);
  EXPECT_TRUE(takeTrace().ends_with("Update Late "));
  EXPECT_THROW(clumsy->object()->sendMessage("unknown"), GameError);
  EXPECT_THROW(clumsy->object()->child(0), GameError);
}

TEST_F(SceneTest, ALoadWaitsForItsActivationAndSparesKeptObjects) {
  scenes::add({0, "first", {}, [] {
                 newObject("passing")->add<Probe>("old");
                 keepAcrossLoads(newObject("kept"));
               }});
  scenes::add({1, "second", [] { return LoadJobs(5, [] {}); }, [] { newObject("fresh")->add<Probe>("new"); }});
  scenes::load(0);
  runFrames();
  takeTrace();

  const auto load = scenes::load("second");
  // Holds the load at its ready progress, with the first scene still active however many frames
  // pass.
  load->allowActivation = false;
  runFrames(3);
  EXPECT_EQ(scenes::activeIndex(), 0);
  EXPECT_EQ(load->progress, SceneLoad::kReadyProgress);

  load->allowActivation = true;
  runFrames();
  EXPECT_TRUE(load->done);
  // The old scene is taken down completely before the new one wakes, all within one frame.
  EXPECT_EQ(takeTrace(), "oldOff oldGone newAwake newOn newStart ");
  EXPECT_TRUE(findObject("kept"));
}

TEST_F(SceneTest, PosesFollowTheHouseConventionsAndStayExactFarOut) {
  EXPECT_NEAR((fromEuler({0, 90, 0}) * kForward).x, 1, 1e-6) << "positive yaw turns right";
  // Angles come back between 0 and 360, so a pitch of -20 reads as 340.
  EXPECT_LT(glm::distance(toEuler(fromEuler({-20, 250, 30})), vec3(340, 250, 30)), 1e-3);

  const auto car = newObject("car");
  car->setPrecisePosition({0, 0, 50000.0001});
  car->setEulerAngles({0, 90, 0});
  const auto wheel = car->addChild("wheel", {0.0005f, 0, 1});
  // With a yaw of 90 the wheel's local x points along -z, so 50000.0001 - 0.0005 = 49999.9996.
  // Floats near 50000 lie about 0.004 apart, so a position kept in floats would miss this.
  EXPECT_NEAR(wheel->precisePosition().z, 49999.9996, 1e-6);
  wheel->setParent({});
  EXPECT_NEAR(wheel->precisePosition().z, 49999.9996, 1e-6);
  EXPECT_NEAR(wheel->eulerAngles().y, 90, 1e-3);
}

TEST_F(SceneTest, AnAnimatorPosesItsTracksAndFiresEachEventOncePerPass) {
  float value = -1;
  const auto animator = newObject("animated")->add<Animator>();
  animator->states["spin"] = {.length = 1,
                              .loop = true,
                              .tracks = {{Curve{{{0, 0}, {1, 10}}}, [&](float v) { value = v; }}},
                              .events = {{0, [] { *trace += "a"; }}, {1, [] { *trace += "z"; }}}};
  animator->play("spin");
  // Two and a half passes: "a" and "z" twice each, then "a" again, with the curve halfway from 0
  // to 10. The end of one pass and the start of the next fall on the same moment and must each
  // fire once.
  runFor(2.5f);
  EXPECT_NEAR(value, 5, 0.01);
  EXPECT_EQ(takeTrace(), "azaza");
}

TEST_F(SceneTest, ChanceAndDatesComeFromTheEngine) {
  const auto draws = [&](uint64_t seed) {
    relaunch({.seed = seed, .virtualClockStart = Date::parse("2026-01-31T23:59:59")});
    std::vector<int> numbers(500);
    // The bounds may run downwards. The first is included and the second is not, so 180 to 175
    // gives 176 up to 180, and 500 draws practically always meet both extremes.
    for (int& number : numbers) number = Random::range(180, 175);
    return numbers;
  };
  const auto numbers = draws(7);
  EXPECT_EQ(numbers, draws(7));
  EXPECT_NE(numbers, draws(8));
  EXPECT_EQ(std::ranges::min(numbers), 176);
  EXPECT_EQ(std::ranges::max(numbers), 180);

  // The last launch set the clock to one second before February, so 2.1 s lead to one second past
  // midnight.
  runFor(2.1f);
  EXPECT_EQ(Date::toText(Date::now()), "2026-02-01T00:00:01");
  for (const char* bad : {"", "yesterday", "2026-02-30T00:00:00", "2026-01-01T24:00:00", "2026-01-01 00:00:00"}) {
    EXPECT_FALSE(Date::parse(bad)) << bad;
  }
}

}  // namespace
}  // namespace cc
