/*
 * Wraps calls to the social service so that a failed sign-in, score post or authentication check
 * is logged and the game goes on. Start does nothing once a sign-in has succeeded; otherwise it
 * signs in and posts both scores through one helper.
 */
#include "services/leaderboard_manager.h"

#include "core/saved_keys.h"
#include "platform/base/log.h"
#include "platform/device/device.h"

namespace cc {
namespace {

// A failing social service must never stop the game.
void callService(std::string_view operation, const std::function<void()>& call) {
  // This covers the call itself, not a callback that the service runs after the call has returned.
  try {
    call();
  } catch (const std::exception& fault) {
    logging::info(fmt::format("{} exception: {}", operation, fault.what()));
  }
}

void post(std::string_view operation, int score, const std::string& leaderboardId) {
  callService(operation, [&] {
    if (!social::isAuthenticated()) return;
    social::reportScore(score, leaderboardId,
                        [](bool success) { logging::info(success ? "Score post Success" : "Score post Failed"); });
  });
}

// The answer stays false when the query throws, so a failing service reads as not signed in.
bool isAuthenticated(std::string_view operation) {
  bool authenticated = false;
  callService(operation, [&] { authenticated = social::isAuthenticated(); });
  return authenticated;
}

}  // namespace

void LeaderboardManager::Start() {
  if (!signIn) LeaderBoardSigningIn();
}

void LeaderboardManager::LeaderBoardSigningIn() {
  if (!device::isOnline()) return;
  if (!signIn) SignIn();
  // The posts do not wait for the sign-in's answer; post sends nothing while the player is not
  // authenticated.
  PostScoreLevel();
  PostScoreXp();
}

void LeaderboardManager::SignIn() {
  callService("SignIn", [] {
    social::authenticate([](bool success) {
      if (success) signIn = true;
    });
  });
}

void LeaderboardManager::PostScoreLevel() { post("PostScoreLevel", saved::PLAYERLEVEL.get(), leaderboardPlayerLevel); }
void LeaderboardManager::PostScoreXp() { post("PostScoreXp", saved::TotalScore.get(), leaderboardExperiencepoints); }

bool LeaderboardManager::showLeaderboardExperiencePoints() {
  return isAuthenticated("ShowLeaderboardExperiencePoints");
}

bool LeaderboardManager::showLeaderboardPlayerLevel() { return isAuthenticated("ShowLeaderboardPlayerLevel"); }
void LeaderboardManager::showAchievement() { social::showAchievements(); }

}  // namespace cc
