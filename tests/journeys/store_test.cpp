#include "core/saved_keys.h"
#include "platform/ui/inspection.h"
#include "support/journey.h"

namespace cc {
namespace {

class Store : public Journey {
 protected:
  void openStore(int boxes) {
    saved::MagicBox.set(boxes);
    run("until visible main.store 20; tap main.store; until visible store.magicbox 5; wait 2.5");
  }

  std::string textOf(std::string_view name) const {
    for (const auto& shown : inspection::texts()) {
      if (shown.name == name) return shown.text;
    }
    return "(not shown)";
  }
};

TEST_F(Store, TenMagicBoxesPayThePrizeThatWasDrawnAheadAndStartTheCountAgain) {
  run("until visible welcome.save 20; tap welcome.save");
  openStore(9);
  EXPECT_EQ(textOf("magicbox.count"), "9/10");
  EXPECT_FALSE(canTap("magicbox.claim"));
  const int kind = saved::MagicBox_Reward01.get(), tier = saved::MagicBox_Reward02.get();
  ASSERT_GE(kind, 2);

  relaunch();
  openStore(12);
  EXPECT_EQ(textOf("magicbox.count"), "12/10");
  EXPECT_EQ(saved::MagicBox_Reward01.get(), kind) << "the prize stays the same until it is claimed";
  EXPECT_EQ(saved::MagicBox_Reward02.get(), tier);
  const int gold = saved::Currency.get(), silver = saved::AWARDPOINTS.get();
  run("tap magicbox.claim; until visible magicbox.close 5");
  EXPECT_TRUE(shows("Silver Coins.."));
  EXPECT_GE(saved::Currency.get(), gold + 5000);
  EXPECT_EQ(saved::AWARDPOINTS.get(), silver + 10);
  EXPECT_EQ(saved::MagicBox.get(), 0);
  EXPECT_EQ(saved::MagicBox_Reward01.get(), 0);
  run("tap magicbox.close; wait 0.5");
  EXPECT_FALSE(canTap("magicbox.claim"));

  run("key back; wait 1");
  openStore(0);
  EXPECT_EQ(textOf("magicbox.count"), "0/10");
  EXPECT_GE(saved::MagicBox_Reward01.get(), 2) << "a new prize is drawn when the tab opens";
}

}  // namespace
}  // namespace cc
