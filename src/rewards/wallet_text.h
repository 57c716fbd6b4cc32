#pragma once

#include "platform/store/store.h"
#include "platform/ui/text.h"

namespace cc {

// Keeps its object's text at a saved number.
class WalletText : public Component {
 public:
  explicit WalletText(SavedKey<int> wallet) : wallet_(wallet) {}

 private:
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override { get<Text>()->text = std::to_string(wallet_.get()); }

  SavedKey<int> wallet_;
};

}  // namespace cc
