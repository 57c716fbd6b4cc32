/*
 * Injects fingers, keys, wheel, typed text and sensor values, and checks which controls react.
 * Buttons and pedals write into one log, a name for each click and a plus or minus for each hold
 * or release, so one string shows both what happened and in what order. Injected input is taken up
 * when frames run. Some tests therefore inject several things before one frame on purpose, to see
 * that none is lost or handled twice.
 */
#include "platform/ui/needle_trigger.h"
#include "support/canvas_test.h"

namespace cc {
namespace {

namespace inject = input::inject;
using inspection::aimAt;

class Touching : public CanvasTest {
 protected:
  Widget logged(const Widget& button) {
    return button.onClick([this, name = button->name] { log += name + " "; });
  }

  Widget pedal(std::string name) {
    return ui.drivingButton(name, icon::kUp).onHold([this, name](bool held) {
      log += (held ? "+" : "-") + name + " ";
    });
  }

  std::string log;
};

TEST_F(Touching, AClickNeedsTheFingerToLandAndLiftOnTheButton) {
  logged(ui.button("a", "A"));
  // The first drag lands on the button and lifts outside, the second does the reverse. Neither is
  // a click.
  drag(kMiddle, {100, 100});
  drag({100, 100}, kMiddle);
  EXPECT_EQ(log, "");

  // Both taps are injected before any frame runs, so they have to be kept in sequence and not
  // merged into one state.
  inject::fingerDown(0, kMiddle);
  inject::fingerUp(0);
  inject::fingerDown(0, kMiddle);
  inject::fingerUp(0);
  runFrames(4);
  EXPECT_EQ(log, "a a ") << "taps shorter than a frame count, each once";
}

TEST_F(Touching, HitsFollowRotationScaleAndClipping) {
  const Widget holder = ui.group("holder", {400, 400}).turned(90);
  holder->setLocalScale(vec3(2));
  logged(holder.button("a", "A"));  // now 128 wide and 440 tall
  // 100 to the side is beyond half the width of 64, while 200 down is within half the height of
  // 220.
  tap(kMiddle + vec2(100, 0));
  EXPECT_EQ(log, "");
  tap(kMiddle + vec2(0, 200));
  EXPECT_EQ(log, "a ");
  // At scale 2 the clip reaches 100 from the middle, so a tap at 200 now misses a button that is
  // still there.
  holder.size({100, 100}).clipped();
  tap(kMiddle + vec2(0, 200));
  // Squeezed to no width, the button has no area to hit, not even at its centre.
  holder->setLocalScale({0, 1, 1});
  tap(kMiddle);
  EXPECT_EQ(log, "a ");
}

TEST_F(Touching, AimingSaysWhyAControlCannotBePressed) {
  const Widget button = ui.button("a", "Go");
  const Dialog dialog = ui.dialog("quit", "Leave?");
  EXPECT_EQ(aimAt("a").point, kMiddle);
  EXPECT_EQ(inspection::controls().at(0).label, "Go");
  dialog.root->setActive(true);
  EXPECT_EQ(aimAt("a").problem, "covered by quit");
  EXPECT_FALSE(inspection::controls().at(0).reachable);
  EXPECT_EQ(inspection::controls().size(), 1u);
  // The dialog still covers the button. Each step adds a stronger reason on top of the earlier
  // ones, and the strongest is the one reported.
  button.disabled();
  EXPECT_EQ(aimAt("a").problem, "not interactable");
  button.at(2000, 0);
  EXPECT_EQ(aimAt("a").problem, "off screen");
  button.hidden();
  EXPECT_EQ(aimAt("a").problem, "hidden");
}

TEST_F(Touching, FingersAndKeysHoldControlsIndependently) {
  pedal("left").at(-300, 0).key(Key::Left);
  const Widget gas = pedal("gas").at(300, 0);
  // The middle is at 640, so the pedals at -300 and 300 lie at 340 and 940. The left one is held
  // by finger and key together and lets go only after both have.
  down({340, 360}, 0);
  down({940, 360}, 1);
  inject::keyDown(Key::Left);
  runFrames();
  up(0);
  EXPECT_EQ(log, "+left +gas ") << "the key still holds it";
  inject::keyUp(Key::Left);
  runFrames();
  // Finger 1 is still down, so hiding the pedal itself has to release it.
  gas.hidden();
  runFrames();
  EXPECT_EQ(log, "+left +gas -left -gas ");
}

TEST_F(Touching, LosingFocusLetsGoWithoutClicking) {
  pedal("gas").at(300, 0).key(Key::Up);
  logged(ui.button("a", "A"));
  inject::keyDown(Key::Up);
  down(kMiddle);
  // Ends the key's hold and the touch without a real lift, so the pedal is released and the button
  // is not clicked.
  inject::focus(false);
  runFrames(2);
  EXPECT_EQ(log, "+gas -gas ");
  EXPECT_TRUE(input::touches().empty());
}

TEST_F(Touching, AKeyHeldEarlyTakesAPedalButNeverAButton) {
  inject::keyDown(Key::Up);
  inject::keyDown(Key::Enter);
  runFrames(2);
  pedal("gas").at(300, 0).key(Key::Up);
  logged(ui.mainButton("race", "RACE"));
  runFrames();
  // The button came up while Enter was already down. It needs a fresh press, so this release does
  // nothing, whereas the pedal takes a held key at once.
  inject::keyUp(Key::Enter);
  runFrames();
  EXPECT_EQ(log, "+gas ");
}

TEST_F(Touching, EnterPressesTheMainButtonInReachEvenWhileSuspended) {
  logged(ui.mainButton("race", "RACE"));
  const Dialog dialog = ui.dialog("quit", "Leave?");
  const Widget stay = logged(dialog.button("stay", "Stay", Style::Primary));
  strike(Key::Enter);
  dialog.root->setActive(true);
  engine().setSuspended(true);
  strike(Key::Enter);
  stay.disabled();
  // With its only button disabled the dialog still shields the button behind it, so "race" is not
  // added again.
  strike(Key::Enter);
  EXPECT_EQ(log, "race stay ");
}

TEST_F(Touching, OfTwoButtonsLiftedTogetherOnlyTheFirstActsWhenItClosesTheScreen) {
  const Widget screen = ui.group("screen");
  logged(screen.button("a", "A").at(-300, 0)).onClick([=] { screen.hidden(); });
  logged(screen.button("b", "B").at(300, 0));
  down({340, 360}, 0);
  down({940, 360}, 1);
  // Left in the queue so that both lifts are handled together. The first click hides the screen,
  // and "b" must then no longer act.
  inject::fingerUp(0);
  up(1);
  EXPECT_EQ(log, "a ");
}

TEST_F(Touching, AListScrollsByDragAndWheelWithoutClicking) {
  const Widget list = ui.list("list", {300, 300});
  for (int i = 0; i < 20; ++i) logged(list.part("content").button(fmt::format("item{}", i), "Item"));
  const Ref<ScrollRect> scroll = list;
  drag({640, 480}, {640, 240});
  EXPECT_EQ(log, "");
  const float atLift = scroll->position();
  EXPECT_GT(atLift, 0.1f);
  runFor(2);
  EXPECT_GT(scroll->position(), atLift) << "it coasts";

  inject::hover(kMiddle);
  // More than enough to scroll back, and the position stops at 0.
  inject::wheel(100);
  runFrames();
  EXPECT_EQ(scroll->position(), 0);
  // With the list back at its top, item19 lies far below the visible part, so aiming has to bring
  // it into view first.
  for (const char* name : {"item19", "item2"}) tap(aimAt(name).point.value());
  EXPECT_EQ(log, "item19 item2 ");
}

TEST_F(Touching, ASliderFollowsTheFingerWithinItsRange) {
  float heard = 0;
  const Ref<Slider> slider = ui.slider("volume", 430, -1, 1).onChange([&](float value) { heard = value; });
  tap(kMiddle + vec2(100, 0));
  // The value runs over 400 of the 430 units, 200 to each side of the middle, so 100 to the right
  // gives 0.5.
  EXPECT_NEAR(heard, 0.5f, 1e-3f);
  drag(kMiddle, {0, 0});
  EXPECT_EQ(slider->value(), -1);
  EXPECT_EQ(slider->fill->fillAmount(), 0);
}

TEST_F(Touching, TypingEditsWholeCharactersAndPressesNoControls) {
  const Ref<TextEntry> entry = ui.textEntry("name", "Name");
  pedal("left").at(-400, 200).key(Key::A);
  entry->characterLimit = 4;
  inject::text("lost");
  tap(kMiddle);
  // The backspace removes the whole three-byte character before it. The line break and the invalid
  // byte are ignored, and four characters fill the limit, so "more" is dropped.
  inject::text("aЖ日\b\n\xFF本😀more");
  strike(Key::A);
  EXPECT_EQ(entry->text, "aЖ本😀");
  EXPECT_EQ(log, "");
  // Ends the typing, after which the same key reaches the pedal again.
  strike(Key::Enter);
  strike(Key::A);
  EXPECT_EQ(log, "+left -left ");
}

TEST_F(Touching, SteeringKeysLeanTheDeviceUntilASensorSpeaks) {
  inject::keyDown(Key::D);
  runFor(0.5f);
  EXPECT_GT(input::acceleration().x, 0.3f);
  // The key is still down, but from now on the sensor's value counts.
  inject::acceleration({-0.2f, -1, 0});
  runFrames();
  EXPECT_EQ(input::acceleration().x, -0.2f);
}

TEST_F(Touching, ANeedleReportsEveryZoneThatItSweeps) {
  const Widget needle = ui.group("needle").turned(120);
  const Ref<NeedleTrigger> trigger = needle->add<NeedleTrigger>();
  for (const auto& [name, from] : {std::pair{"early", -60}, {"green", 0}, {"late", 60}}) {
    const Ref<DialZone> zone = trigger->zones.emplace_back(newObject(name)->add<DialZone>());
    zone->fromDegrees = float(from);
    zone->toDegrees = float(from + 60);
  }
  trigger->entered.subscribe(trigger, [&](Ref<Object> zone) { log += zone->name + " "; });
  // From -120 to 100 the needle jumps over all three zones in one frame and reports each in order.
  // At 110 it is still in the last one and says nothing. On the way back to -30 it enters green
  // and then early.
  for (const float clockwise : {-120, 100, 110, -30}) {
    // Widgets turn counter-clockwise for positive angles, hence the minus sign.
    needle.turned(-clockwise);
    runFrames();
  }
  EXPECT_EQ(log, "early green late green early ");
}

}  // namespace
}  // namespace cc
