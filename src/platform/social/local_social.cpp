/*
 * Answers social requests from saved values, and passes results on through notifyNextFrame(), so a
 * callback does not run inside the call that asked for it.
 */
#include "platform/bridge/notifications.h"
#include "platform/bridge/presenter.h"
#include "platform/social/social.h"
#include "platform/store/store.h"

// Stands in for the social service with one local profile, whose sign-in and best scores are kept in the save.
namespace cc::social {
namespace {

constexpr SavedKey<int> kSignedIn{"social.signedIn"};

SavedKey<int> bestOn(const std::string& leaderboardId) { return SavedKey<int>("social.best." + leaderboardId); }

}  // namespace

bool isAuthenticated() { return kSignedIn.get() == 1; }
UserProfile localUser() { return {"local", "Local User"}; }

void authenticate(std::function<void(bool)> done) {
  notifyNextFrame([done = std::move(done)] {
    // Set here and not at the request, so isAuthenticated() turns true just before the callback
    // hears of it.
    kSignedIn.set(1);
    done(true);
  });
}

void reportScore(int64_t score, std::string leaderboardId, std::function<void(bool)> done) {
  // The save holds an int, so a score that does not fit is refused: 3000000000 would turn into
  // -1294967296 and fail the comparison.
  const bool accepted = isAuthenticated() && !leaderboardId.empty() && score == int(score);
  if (accepted) {
    const SavedKey<int> best = bestOn(leaderboardId);
    // The score is its own fallback, so a first result of -5 is stored as -5 and not raised to 0.
    best.set(std::max(best.get(int(score)), int(score)));
  }
  notifyNextFrame([done = std::move(done), accepted] { done(accepted); });
}

std::vector<Score> scores(const std::string& leaderboardId) {
  const SavedKey<int> best = bestOn(leaderboardId);
  if (!best.exists()) return {};
  return {{localUser(), 1, best.get()}};
}

void showAchievements() {
  if (const auto& show = engine().system<Presenter>().achievements) show();
}

}  // namespace cc::social
