#pragma once

#include "core/singleton.h"
#include "platform/scene/statics.h"
#include "platform/social/social.h"

namespace cc {

// One row of the menu's leaderboard panel.
struct CustomLeaderBoardData {
  CustomLeaderBoardData(std::string userName, int64_t score, social::UserProfile user, int rank, bool local)
      : Rank(rank), UserName(std::move(userName)), UserScore(score), User(std::move(user)), isLocal(local) {}

  int Rank;
  std::string UserName;
  int64_t UserScore;
  social::UserProfile User;
  bool isLocal;
};

// Signs in to the social service, and posts the player's level and total score.
class LeaderboardManager : public Singleton<LeaderboardManager> {
 public:
  static inline Static<bool> signIn{false};  // it succeeded in this launch

  std::string leaderboardExperiencepoints;
  std::string leaderboardPlayerLevel;

  void LeaderBoardSigningIn();
  void SignIn();
  void PostScoreLevel();
  void PostScoreXp();
  // The menu draws the boards itself, so these two only answer whether there is anything to draw.
  bool showLeaderboardExperiencePoints();
  bool showLeaderboardPlayerLevel();
  void showAchievement();

 private:
  void Start() override;
};

}  // namespace cc
