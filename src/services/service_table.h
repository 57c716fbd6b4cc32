#pragma once

#include <string>
#include <vector>

namespace cc {

struct ServiceTable {
  struct Promotion {
    std::string title;
    std::string link;
  };

  std::string storeLink;
  std::string privacyLink;
  std::string feedbackAddress;

  std::string rewardedUnit;
  bool testingAds = false;
  bool recordEventsOnce = false;

  std::string totalScoreBoard;
  std::string playerLevelBoard;

  std::vector<Promotion> promotions;
};

// assets/services.toml, read and checked at the first call.
const ServiceTable& serviceTable();

}  // namespace cc
