#pragma once

#include "menu/main_menu.h"

namespace cc {

class TextEntry;

// Brings the menu up at each visit, and welcomes a new player.
class MenuStartUp : public MenuFeature {
 public:
  Ref<Object> loadingAdScreen;  // the title card of a later launch
  Ref<TextEntry> playerName;

  void UserAgeGroup(int ageGroup) { userAgeGroup = ageGroup; }
  void SaveUserInfo();

 private:
  // The other features find the first values in place when they start.
  int order() const override { return kEarly; }
  void Awake() override;
  void Start() override;

  void showTitleCard();
  void GoToUserInfoPanel();

  int userAgeGroup = 0;
};

}  // namespace cc
