/*
 * Runs the picture carousel against recorded links, then checks which links the bridge agrees to
 * open. No browser is needed, because the system bridge's record is read instead.
 */
#include "services/promotion_carousel.h"

#include "platform/bridge/bridge.h"
#include "platform/bridge/system_bridge.h"
#include "support/engine_test.h"

namespace cc {
namespace {

using Links = EngineTest;

TEST_F(Links, TheCarouselGoesRoundOpensThePictureOnShowAndSurvivesBeingHidden) {
  const auto root = newObject("carousel");
  const auto carousel = root->add<CustomAdsScript>();
  carousel->adsLinks = {"https://example.org/0", "https://example.org/1", "https://example.org/2"};
  for (const std::string& link : carousel->adsLinks) carousel->adsImgs.push_back(root->addChild(link));

  // A round lasts 3.2 seconds, so the checks fall at about 1, 4.2, 7.4 and 10.6 seconds, and the
  // last one proves the wrap back to picture 0.
  for (const int expected : {0, 1, 2, 0}) {
    runFor(1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(carousel->adsImgs[i]->activeSelf(), i == expected);
    carousel->GoToAdsLink();
    EXPECT_EQ(engine().system<SystemBridge>().takeRecorded(), std::vector{carousel->adsLinks[expected]});
    runFor(2.2f);
  }
  root->setActive(false);
  root->setActive(true);
  runFor(3.2f);
  EXPECT_EQ(carousel->adCounter, 2);
}

TEST_F(Links, OnlyWebAndMailLinksOpen) {
  for (const char* link : {"file:///etc/passwd", "--help", "", "https://a\nb", "mailto:a@example.org"}) {
    bridge::openLink(link);
  }
  EXPECT_EQ(engine().system<SystemBridge>().takeRecorded(), std::vector<std::string>{"mailto:a@example.org"});
  // The four refused links log one error each; the mail link logs none.
  EXPECT_EQ(logging::takeErrors().size(), 4u);
}

}  // namespace
}  // namespace cc
