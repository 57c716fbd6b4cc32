/*
 * Plays menu animations on a test canvas and samples them at chosen moments. Each test builds
 * widgets, gives an animation component its settings through a lambda, then advances time with
 * runFor or runFrames and compares transforms, colours, text or active flags. The waits within a
 * test add up, so a check depends on the total time run before it. Some tests hide and show a
 * widget midway, because a component has to cope with being disabled while it plays.
 */
#include "menu/animation/animation_handler.h"
#include "menu/animation/border_flare.h"
#include "menu/animation/color_anim_tween.h"
#include "menu/animation/panel_components_controller.h"
#include "menu/animation/scaling_tween.h"
#include "menu/animation/scroll_view.h"
#include "menu/animation/show_hide.h"
#include "menu/animation/simple_motions.h"
#include "menu/animation/slide_animation.h"
#include "menu/animation/tabs_group.h"
#include "menu/animation/type_writter.h"
#include "platform/audio/audio_source.h"
#include "rewards/count_animation.h"
#include "support/canvas_test.h"
#include "world/fade_pulse.h"

namespace cc {
namespace {

using UiAnimation = CanvasTest;

// The samples fall at 0.2 s and 0.7 s. At the first, one piece is on but not yet at full height
// while the other is still off; at the second, both have settled and each has made one pop.
TEST_F(UiAnimation, APanelsPiecesPopInOneAfterAnother) {
  const Widget panel = ui.group("panel"), first = panel.panel({50, 50}), second = panel.panel({50, 50});
  int pops = 0;
  authored<PanelComonentsController>(panel, [&](auto& controller) {
    // The closing 0.5 of the second entry is the alpha its fade stops at, read back below; the
    // scaled piece has to end at exactly 1.
    controller.components = {{first, AnimType::ScaleY, 0.2f, 0.1f}, {second, AnimType::Fading, 0.2f, 0.3f, 0, 0.5f}};
    controller.playPopSound = [&] { ++pops; };
  });
  runFor(0.2f);
  EXPECT_TRUE(first->activeSelf() && !second->activeSelf());
  EXPECT_LT(first->localScale().y, 1);
  runFor(0.5f);
  EXPECT_EQ(first->localScale(), vec3(1));
  EXPECT_EQ(second.get<Image>()->color.a, 0.5f);
  EXPECT_EQ(pops, 2);
}

// The samples fall at 0.9, 1.7, 2.9 and 3.7 s. With a fade of 0.5 s, a rise from 1 s is over by
// 1.5 s and a fall from 3 s is over by 3.5 s, so no sample lands inside a fade and the alphas can
// be compared exactly.
TEST_F(UiAnimation, AGlowRisesAfterASecondAndFallsTwoSecondsLater) {
  const Widget glow = ui.image(sprites::glow(), 100).color(Color(1, 1, 1, 0));
  const Ref<Image> image = glow;
  // The lambda reads endValue and duration from the component when it is called instead of
  // capturing them, so one component can fade both up and down.
  const auto fade = glow->add<TweenAnimation>(
      [image](TweenAnimation& self) { return tween::fade(image, self.endValue, self.duration); });
  fade->duration = 0.5f;
  authored<NewBehaviourScript>(glow, [&](auto& pulse) { pulse.dt = fade; });
  runFor(0.9f);
  EXPECT_EQ(image->color.a, 0);
  runFor(0.8f);
  EXPECT_EQ(image->color.a, 1);
  runFor(1.2f);
  EXPECT_EQ(image->color.a, 1) << "held until the third second";
  runFor(0.8f);
  EXPECT_EQ(image->color.a, 0);
  EXPECT_FALSE(fade->isPlaying());
}

// With the time scale at 0, anything that followed scaled time would stand still, so this passes
// only if slides and counts use unscaled time.
TEST_F(UiAnimation, ChainedRowsSlideAndCountInTurnWhilePaused) {
  Time::setTimeScale(0);
  const Widget first = ui.panel({300, 50}).at(anchor::kTop, {40, -100}), second = ui.panel({300, 50});
  const Widget score = first.number("7,500");
  score->add<CountAnimation>()->GetNumber();
  const auto lead = authored<SlideAnimation>(first, [](auto& slide) { slide.actWhenEnabled = true; });
  const auto next = authored<SlideAnimation>(second, [&](auto& slide) {
    slide.actWhenEnabled = true;
    slide.slideFrom = SlideAnimation::SlideFrom::Buttom;
    // The second row has its own actWhenEnabled set, yet this link holds it back until the first
    // has ended.
    slide.playWhenThisEnds = lead;
  });
  // The row starts off to the left at its final height. The top edge is at y 360, so the offset of
  // -100 gives 260, and only x changes during the slide.
  EXPECT_EQ(first->position(), vec3(-1000, 260, 0));
  runFor(0.7f);
  EXPECT_EQ(first->position(), vec3(40, 260, 0));
  // By 0.7 s the slide is done and the count is about half way to 7500; the wide tolerance allows
  // for where the frames fall. The second row is still waiting below.
  EXPECT_NEAR(std::stoi(score.get<Text>()->text), 3750, 400);
  EXPECT_EQ(second->position().y, -500);
  runFor(0.8f);
  // The label began as "7,500", so the comma is accepted when the number is read but is not
  // written back.
  EXPECT_EQ(score.get<Text>()->text, "7500");
  EXPECT_TRUE(next->endedAnimation);
  // Hiding and showing a finished row clears its ended flag, so the row can play again and a row
  // chained to it does not see a stale end.
  second.hidden()->setActive(true);
  EXPECT_FALSE(next->endedAnimation);
}

// The sound has to stop when the counting object is hidden, and the interrupted count must not
// leave a partial number: once shown again, the text ends at the label's own 12345678, not at the
// 12340000 passed in.
TEST_F(UiAnimation, ACountThatIsHiddenFallsSilent) {
  const Widget score = ui.number("12345678");
  const Ref<CountAnimation> counter = score->add<CountAnimation>();
  counter->GetNumber02(12340000);
  counter->Count();
  runFor(0.1f);
  EXPECT_TRUE(findComponent<AudioSource>()->isPlaying());
  score.hidden();
  EXPECT_FALSE(findComponent<AudioSource>()->isPlaying());
  score->setActive(true);
  runFor(1);
  EXPECT_EQ(score.get<Text>()->text, "12345678");
}

// Red is the channel to watch: toColor has none, so a value near 0 is the far end of the swing and
// one near 1 is the starting colour. The 6 s and 9 s are counted from the moment the border is
// shown again.
TEST_F(UiAnimation, AColourSwingsAndStartsAgainAfterBeingHidden) {
  const Widget border = ui.panel({50, 50});
  authored<ColorAnimTween>(border, [](auto& swing) { swing.toColor = {0, 1, 1, 1}; });
  runFor(1);
  border.hidden()->setActive(true);
  runFor(6);
  EXPECT_LT(border.get<Image>()->color.r, 0.05f);
  runFor(3);
  EXPECT_GT(border.get<Image>()->color.r, 0.95f);
}

TEST_F(UiAnimation, TabsShowThePageOfTheirSiblingIndex) {
  const Widget bar = ui.row();
  const auto tabs = authored<TabsGroup>(bar, [&](TabsGroup& group) {
    group.tabActive = sprites::plate(Style::Cyan);
    for (const char* name : {"one", "two"}) {
      // Tabs join the row in the same order as pages join objectsToSwap, which keeps a tab's
      // sibling index equal to its page's index. Adding one without the other would open the wrong
      // page.
      const Ref<TabButton> tab = group.tabButtons.emplace_back(bar.tab(name, name)->add<TabButton>());
      tab->tabGroup = &group;
      tab->background = tab->get<Image>();
      group.objectsToSwap.push_back(ui.group(name));
    }
  });
  // The second page was never hidden here; the group does that itself by the end of this frame.
  runFrames();
  EXPECT_FALSE(tabs->objectsToSwap[1]->activeSelf());
  tap(inspection::aimAt("two").point.value());
  EXPECT_TRUE(tabs->objectsToSwap[1]->activeSelf() && !tabs->objectsToSwap[0]->activeSelf());
  EXPECT_TRUE(tabs->tabButtons[1]->background->sprite == tabs->tabActive);
  EXPECT_TRUE(tabs->tabButtons[0]->background->sprite == tabs->tabIdle);
}

// One page per swipe, clamped at both ends. The calls build on each other, since the counter
// carries over from one swipe to the next.
TEST_F(UiAnimation, SwipesInTheMiddleBandTurnOnePageAndStopAtTheEnds) {
  const auto pages = authored<ScrollView>(ui, [&](ScrollView& view) {
    for (int i = 0; i < 3; ++i) view.introImages.push_back(ui.card({400, 300}));
    view.cartoonWindow = view.introImages[0];
  });
  ui.button("dot", "3").at(0, -320).onClick(pages, &ScrollView::GoToDesiredPos, 2);
  // Drags sideways from the middle of the window, waits for the page to settle and returns the
  // page index. A distance of 0 makes it a plain tap.
  const auto swipe = [&](float y, float distance) {
    drag({640, y}, {640 + distance, y});
    runFor(0.4f);
    return pages->counter;
  };
  // The first three leave page 0 in place: a swipe to the right has no page before it, one at y 50
  // is outside the band, and 20 pixels is too short.
  EXPECT_EQ(swipe(360, 200), 0);
  EXPECT_EQ(swipe(50, -200), 0);
  EXPECT_EQ(swipe(360, -20), 0);
  EXPECT_EQ(swipe(360, -200), 1);
  // With page 1 in view, page 2 waits 430 to the right, which is a card's width of 400 and 30
  // more.
  EXPECT_NEAR(pages->introImages[2]->object()->localPosition().x, 430, 1);
  // This is a tap on the dot. The dot sits 320 below the centre at y 360, which is window y 680,
  // and its click goes straight to page 2.
  EXPECT_EQ(swipe(680, 0), 2);
  EXPECT_EQ(swipe(360, -200), 2);
}

TEST_F(UiAnimation, FlaresKeepToTheBorderAndReachEveryEdge) {
  const Widget card = ui.card({200, 100}), fast = card.image({}, 10), slow = card.image({}, 10);
  const Widget star = card.image({}, 10).hidden();
  authored<FlareBorderMovement>(fast, [](auto& flare) { flare.isFirst = flare.clockWiseDirection = true; });
  authored<OccilatorKesh>(slow, [&](OccilatorKesh& flare) {
    // Both slots hold the same hidden star, so whichever slot is used, the star has to be switched
    // on by the end.
    flare.SPEED = 0.05f;
    flare.starsImg = {star, star};
  });
  runFor(0.6f);
  for (const Widget& flare : {fast, slow}) {
    std::map<int, int> edges;
    for (int frame = 0; frame < 100; ++frame, runFrames()) {
      // The card's half size is 100 by 50, so the division gives 1 or -1 on an axis that touches
      // the border and the cast cuts anything less to 0. A flare at (100, 20) gives (1, 0); two
      // zeros would mean it had left the border.
      const ivec2 edge(vec2(flare->localPosition()) / vec2(100, 50));
      ASSERT_NE(edge, ivec2(0));
      // Corners, where both axes are non-zero, are skipped. The key is then 1 or -1 for the sides
      // and 2 or -2 for top and bottom, so four keys mean that every edge was visited.
      if (edge.x * edge.y == 0) ++edges[edge.x + 2 * edge.y];
    }
    EXPECT_EQ(edges.size(), 4u);
  }
  EXPECT_TRUE(star->activeSelf());
}

TEST_F(UiAnimation, ADrawerTradesPlacesWithItsBadge) {
  const Widget holder = ui.group("drawer", {10, 10});
  const auto drawer = authored<ShowHide>(holder, [&](ShowHide& side) {
    side.obj = holder.group("contents");
    side.crossPromoAd = holder.badge().opacity(1);
    side.toggleBtnIcon = holder.image({}, 10);
    side.animEndPoint = 200;
  });
  // The second pass toggles the same drawer back, so position, contents and badge all have to
  // return to where they began.
  for (const bool open : {true, false}) {
    runFrames();
    drawer->ToggleAnim();
    runFor(1.1f);
    EXPECT_EQ(holder->localPosition().x, open ? 200 : 0);
    EXPECT_EQ(drawer->obj->activeSelf(), open);
    EXPECT_EQ(drawer->crossPromoAd->get<CanvasGroup>()->alpha, open ? 0 : 1);
  }
}

TEST_F(UiAnimation, OneShotEffectsRunToTheirEnds) {
  // The first letter takes two bytes in UTF-8, so a typewriter that stepped by bytes would show a
  // broken character; the text is checked after one letter and after both.
  const Widget flicker = ui.group("flicker"), springing = ui.group("spring"), glider = ui.group("glider"),
               story = ui.label("Дa");
  const Screen panel = ui.screen("panel");
  flicker->add<SinScalling>();
  story->add<TypeWritter>();
  authored<ScalingTween>(springing, [](auto& spring) { spring.doScaleY = true; });
  authored<AnimateObject>(glider, [](auto& glide) { glide.valueY = 80; });
  newObject("Handler")->add<AnimationHandler>()->GenericAnimPlayFunc(panel, 900, 0, true);
  EXPECT_EQ(story.get<Text>()->text, "Д");
  EXPECT_EQ(springing->localScale(), vec3(1, 0, 1));
  // The flicker lasts an exact number of frames: it is still on after 18 and off after the 19th.
  runFrames(18);
  EXPECT_TRUE(flicker->activeSelf());
  runFrames();
  EXPECT_FALSE(flicker->activeSelf());
  runFor(0.5f);
  EXPECT_EQ(story.get<Text>()->text, "Дa");
  EXPECT_NEAR(springing->localScale().y, 1, 1e-4f);
  EXPECT_EQ(glider->localPosition().y, 80);
  EXPECT_TRUE(panel.root->activeSelf() && panel.body->localPosition().x == 0);
}

}  // namespace
}  // namespace cc
