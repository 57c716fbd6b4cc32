/*
 * Spins a nine-card ring and checks that the lit card, the drawn card and the follower agree. The
 * fixture builds the ring and lists which cards show a given part. One test follows a spin from
 * start to rest, a frame at a time; the other leaves the follower out and expects a single logged
 * error.
 */
#include "rewards/radial_menu.h"

#include "platform/base/log.h"
#include "support/canvas_test.h"

namespace cc {
namespace {

constexpr int kCards = 9;

class RadialMenu : public CanvasTest {
 protected:
  Ref<KDL_RadialMenu> build(bool withFollower = true) {
    const Ui canvas("Cards");
    const Widget ring = canvas.group("ring", vec2(400));
    std::vector<KDL_RadialMenu::Element> elements;
    for (int card = 0; card < kCards; ++card) {
      const Widget item = ring.group(fmt::format("card {}", card), vec2(60));
      elements.push_back(
          {.object = item, .highlight = item.group("lit").hidden(), .selectedRewardObj = item.group("won").hidden()});
    }
    // The component is filled while the ring is inactive, so that its fields are already set when
    // the ring is switched on.
    ring->setActive(false);
    const Ref<KDL_RadialMenu> spinner = ring->add<KDL_RadialMenu>();
    spinner->elements = elements;
    if (withFollower) spinner->selectionFollowerContainer = ring.group("follower");
    ring->setActive(true);
    return spinner;
  }

  static std::vector<int> shown(const KDL_RadialMenu& spinner, Ref<Object> KDL_RadialMenu::Element::*part) {
    std::vector<int> on;
    for (const auto& element : spinner.elements) {
      if ((element.*part)->activeSelf()) on.push_back(element.index);
    }
    return on;
  }
};

TEST_F(RadialMenu, GivesEachCardItsSectorAndStopsOnTheDrawnOneAfterItsTurns) {
  const Ref<KDL_RadialMenu> spinner = build();
  // Nine cards share 360 degrees, 40 each: card 3 is centred on 3 * 40 = 120 and reaches 20 to
  // either side.
  EXPECT_FLOAT_EQ(spinner->elements[3].center, 120);
  EXPECT_FLOAT_EQ(spinner->elements[3].angleMin, 100);
  EXPECT_FLOAT_EQ(spinner->elements[3].angleMax, 140);

  spinner->StartSpin();
  std::vector<int> lit;
  // The step limit turns a spin that never ends into a failure below instead of a hang.
  for (int step = 0; step < 4000 && spinner->isSpinning; ++step) {
    runFrames(1, Time::fixedStep());
    const std::vector<int> now = shown(*spinner, &KDL_RadialMenu::Element::highlight);
    ASSERT_EQ(now.size(), 1u) << "one card lit at a time";
    // Only changes are kept, so a card lit for many frames in a row counts once per pass.
    if (lit.empty() || lit.back() != now[0]) lit.push_back(now[0]);
  }
  ASSERT_FALSE(spinner->isSpinning);
  EXPECT_GE(spinner->ringCycles, 3);
  EXPECT_LE(spinner->ringCycles, 5);
  EXPECT_GE(int(lit.size()), spinner->ringCycles * kCards) << "every card passes the pointer on each turn";
  EXPECT_EQ(spinner->pointedElement(), spinner->selectedCard);
  EXPECT_EQ(shown(*spinner, &KDL_RadialMenu::Element::selectedRewardObj), std::vector<int>{spinner->selectedCard});

  runFor(10);
  const float rest = spinner->selectionFollowerContainer->localEulerAngles().z;
  // The remainder folds whole turns away: 359.8 against 0 gives -0.2, within the half degree
  // allowed.
  EXPECT_NEAR(std::remainder(rest - spinner->angleOf(spinner->selectedCard), 360.f), 0, 0.5f);
  EXPECT_TRUE(spinner->showCollectBtn);
}

TEST_F(RadialMenu, SaysWhichPartIsMissing) {
  build(false);
  const std::vector<std::string> errors = logging::takeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Selection follower container is unassigned on ring"), std::string::npos);
}

}  // namespace
}  // namespace cc
