#pragma once

#include "platform/ui/image.h"

namespace cc {

// The frame round a banner slot.
class WrapperScript : public Component {
 public:
  enum class BannerType { Top, Bottom, Large };

  BannerType banner = BannerType::Top;
  Ref<Image> wrapper;

  void SetWrapped(bool wrapped) { wrapper->setEnabled(wrapped); }

 private:
  void OnEnable() override {
    wrapper = get<Image>();
    SetWrapped(true);
  }
};

}  // namespace cc
