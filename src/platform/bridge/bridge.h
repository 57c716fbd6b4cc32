#pragma once

#include <string>

// What the game asks of the phone's system.
namespace cc::bridge {

// Only https:, http: and mailto: links open.
bool isSafeLink(std::string_view link);
void openLink(const std::string& link);
void shareText(const std::string& text);

struct QuitHelper {
  static QuitHelper Instance();
  void AN_Exit() const;
};

void startWebViewWarmUp();
bool isWebViewWarm();

}  // namespace cc::bridge
