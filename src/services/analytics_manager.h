#pragma once

#include "platform/analytics/analytics.h"
#include "platform/scene/component.h"

namespace cc {

// Starts the analytics service and sends the events of its channel.
class FirebaseAnalyticsManager : public Component {
 public:
  // Empty when no scene holds one.
  static Ref<FirebaseAnalyticsManager> instance();

  void ADmobinterstial_impression(int value);
  void FireBaseClicks(const std::string& name);

 private:
  void Start() override;
  void onDependenciesChecked(analytics::sdk::DependencyStatus status);

  static inline Ref<FirebaseAnalyticsManager> Instance;
};

// Sends an event for a button or an animation.
class CustomEvents : public Component {
 public:
  void AnalyticsCustomEvent(const std::string& name) { analytics::send(name + "_v1292"); }
  void AnalyticsCustomEvent_NoVersionTag(const std::string& name) { analytics::send(name); }
};

}  // namespace cc
