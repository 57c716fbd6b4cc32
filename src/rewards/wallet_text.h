#pragma once

#include <map>

#include "platform/scene/statics.h"
#include "platform/store/store.h"
#include "platform/ui/text.h"

namespace cc {

// Keeps its object's text at a saved number, less what a count on screen is still bringing to it.
class WalletText : public Component {
 public:
  explicit WalletText(SavedKey<int> wallet) : wallet_(wallet) {}

  // Coins banked already that a count on screen has yet to show arriving, by the name of their wallet.
  static inline Static<std::map<std::string, int, std::less<>>> uncounted;

 private:
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override {
    const auto held = uncounted->find(wallet_.name());
    const int64_t shown = int64_t(wallet_.get()) - (held == uncounted->end() ? 0 : held->second);
    get<Text>()->text = std::to_string(shown);
  }

  SavedKey<int> wallet_;
};

}  // namespace cc
