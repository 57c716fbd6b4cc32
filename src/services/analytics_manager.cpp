/*
 * Sets up the analytics SDK once its dependencies prove available, and sends events by name. Start
 * begins the check and its callback does the rest of the setup, while instance() finds the
 * component on demand and keeps its object across scene loads.
 */
#include "services/analytics_manager.h"

#include "platform/base/log.h"

namespace cc {
namespace {

namespace sdk = analytics::sdk;

constexpr int kSessionTimeoutMinutes = 30;

}  // namespace

Ref<FirebaseAnalyticsManager> FirebaseAnalyticsManager::instance() {
  if (!Instance) {
    Instance = findComponent<FirebaseAnalyticsManager>();
    if (Instance) keepAcrossLoads(Instance->object());
  }
  return Instance;
}

void FirebaseAnalyticsManager::Start() {
  try {
    // The answer may come after this component is gone, so the callback tests its Ref before using
    // it.
    sdk::checkDependencies([self = Ref(this)](sdk::DependencyStatus status) {
      if (self) self->onDependenciesChecked(status);
    });
  } catch (const std::exception&) {
    // The game plays as well without the service.
  }
}

void FirebaseAnalyticsManager::onDependenciesChecked(sdk::DependencyStatus status) {
  if (status != sdk::DependencyStatus::Available) {
    logging::error("Could not resolve all Firebase dependencies: UnavailableOther");
    return;
  }
  sdk::setCollectionEnabled(true);
  sdk::setUserProperty(sdk::kSignUpMethodProperty, "Google");
  sdk::setSessionTimeout(kSessionTimeoutMinutes);
}

void FirebaseAnalyticsManager::ADmobinterstial_impression(int value) {
  // The count is part of the event's name: 3 is logged as Ad_Impression3.
  sdk::logEvent(fmt::format("Ad_Impression{}", value), {{sdk::kLevelParameter, value}});
}

void FirebaseAnalyticsManager::FireBaseClicks(const std::string& name) { sdk::logEvent(name); }

}  // namespace cc
