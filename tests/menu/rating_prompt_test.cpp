/*
 * Checks the rating prompt: how touching a star changes the row, when the store link is armed, and
 * when the prompt may show itself. The build helper makes either the menu's prompt or the one on
 * the results screen, which differ in opening by themselves. The row of stars is read as a string
 * such as "**...", so a failure shows the whole row.
 */
#include "core/saved_keys.h"
#include "platform/scene/animator.h"
#include "rewards/rate_us.h"
#include "support/engine_test.h"

namespace cc {
namespace {

class RatingPrompt : public EngineTest {
 protected:
  Ref<GUI_RateUs> prompt;

  // The panel stays inactive, so nothing in it runs until a test or the prompt turns it on. The
  // later button also starts off, because its delayed appearance is what one test waits for.
  void build(bool inTheMenu) {
    const Ref<Object> panel = newObject("Prompt");
    panel->setActive(false);
    prompt = panel->add<GUI_RateUs>();
    prompt->isMainMenu = inTheMenu;
    prompt->animator = panel->add<Animator>();
    prompt->rateUsButton = newObject("Rate", panel);
    prompt->laterButton = newObject("Later", panel);
    prompt->laterButton->setActive(false);
    for (Ref<Object>& fill : prompt->starFills) fill = newObject("Star", panel);
  }

  std::string filled() const {
    std::string stars;
    for (const Ref<Object>& fill : prompt->starFills) stars += fill->activeSelf() ? '*' : '.';
    return stars;
  }

  void fill(int stars) {
    for (int i = 0; i < GUI_RateUs::kStars; ++i) prompt->starFills[i]->setActive(i < stars);
  }
};

// Touching star n gives n stars if it was empty and n - 1 if it was filled. The link is armed when
// four or more remain: 5 stars and a touch on the fifth leave 4 and still arm it, while 4 and a
// touch on the fourth leave 3 and do not.
TEST_F(RatingPrompt, AnEmptyStarFillsUpToItselfAndAFilledOneEmptiesFromItselfOn) {
  build(false);
  struct Case {
    int before, touched;
    std::string after;
    bool opensStore;
  };
  const Case cases[] = {
      {0, 1, "*....", false}, {0, 2, "**...", false}, {0, 3, "***..", false}, {0, 4, "****.", true},
      {0, 5, "*****", true},  {5, 1, ".....", false}, {5, 2, "*....", false}, {5, 3, "**...", false},
      {5, 4, "***..", false}, {5, 5, "****.", true},  {4, 4, "***..", false}, {2, 5, "*****", true},
  };
  // All cases use the same prompt, so IsOpenLink has to be cleared again by a low rating and not
  // just set by a high one.
  for (const Case& c : cases) {
    fill(c.before);
    prompt->StarClick(c.touched);
    EXPECT_EQ(filled(), c.after) << c.before << " then star " << c.touched;
    EXPECT_EQ(prompt->IsOpenLink, c.opensStore) << c.before << " then star " << c.touched;
    EXPECT_TRUE(prompt->rateUsButton->activeSelf());
    EXPECT_FALSE(prompt->animator->enabled());
  }
}

TEST_F(RatingPrompt, TheMenusPromptNeverOpensItselfAndOffersLaterAfterAWhile) {
  build(true);
  // For the menu's prompt this call has no effect; the panel has to be activated from outside.
  prompt->ShowRateUsPanel();
  runFrames();
  EXPECT_FALSE(prompt->object()->activeSelf());

  prompt->object()->setActive(true);
  // The button appears between 2.6 and 2.8 s after the panel is shown.
  runFor(2.6f);
  EXPECT_FALSE(prompt->laterButton->activeSelf());
  runFor(0.2f);
  EXPECT_TRUE(prompt->laterButton->activeSelf());
  prompt->LaterButton();
  EXPECT_TRUE(prompt->object()->activeSelf()) << "the menu's own button closes it";
}

TEST_F(RatingPrompt, NeverAskingAgainKeepsTheResultsPromptShut) {
  build(false);
  // Set before the call, since it is the saved choice alone that keeps this kind of prompt shut.
  saved::DontAskAgain.set(1);
  prompt->ShowRateUsPanel();
  EXPECT_FALSE(prompt->object()->activeSelf());
}

}  // namespace
}  // namespace cc
