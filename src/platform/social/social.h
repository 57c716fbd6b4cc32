#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Sign-in and leaderboards. Callbacks come at the start of a later frame.
namespace cc::social {

struct UserProfile {
  std::string id;
  std::string userName;
};

struct Score {
  UserProfile user;
  int rank;
  int64_t value;
};

bool isAuthenticated();
UserProfile localUser();
void authenticate(std::function<void(bool success)> done);
void reportScore(int64_t score, std::string leaderboardId, std::function<void(bool success)> done);
// Best first.
std::vector<Score> scores(const std::string& leaderboardId);
void showAchievements();

}  // namespace cc::social
