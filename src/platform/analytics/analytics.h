#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace cc::analytics {

struct Parameter {
  std::string name;
  std::variant<int, float> value;
};

// The game's own channel: send("Internet", {{"internet", 0}}).
void send(std::string name, std::vector<Parameter> parameters = {});

// The analytics service's channel, which takes events once collection is on.
namespace sdk {

enum class DependencyStatus { Available = 0, UnavailableOther = 7 };

inline constexpr const char* kLevelParameter = "level";
inline constexpr const char* kSignUpMethodProperty = "sign_up_method";

// Answers at the start of a later frame.
void checkDependencies(std::function<void(DependencyStatus)> done);
void setCollectionEnabled(bool enabled);
void setUserProperty(std::string name, std::string value);
void setSessionTimeout(int minutes);
void logEvent(std::string name, std::vector<Parameter> parameters = {});

}  // namespace sdk
}  // namespace cc::analytics
