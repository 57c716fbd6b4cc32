/*
 * Passes the game's calls for links, sharing, quitting and web view warm-up to the running engine
 * and its systems. Links and texts go to SystemBridge, which in Record mode stores them and
 * otherwise hands them to SDL. The outcome of sharing, or a link that fails to open, reaches the
 * player through showNotice().
 */
#include "platform/bridge/bridge.h"

#include <SDL.h>

#include "platform/base/log.h"
#include "platform/bridge/presenter.h"
#include "platform/bridge/system_bridge.h"

namespace cc {
namespace {

struct WebView : System {
  bool warm = false;
};

}  // namespace

void SystemBridge::openLink(const std::string& link) {
  // Checked before the mode, so Record mode refuses the same links as the desktop does.
  if (!bridge::isSafeLink(link)) {
    logging::error(fmt::format("refused to open the link {}", link));
  } else if (mode_ == Mode::Record) {
    recorded_.push_back(link);
  } else if (SDL_OpenURL(link.c_str()) != 0) {
    showNotice("Nothing on this machine can open " + link);
  }
}

void SystemBridge::shareText(const std::string& text) {
  if (mode_ == Mode::Record) recorded_.push_back(text);
  // Record mode counts as copied and leaves the clipboard alone, so the player sees the notice of
  // a successful copy.
  const bool copied = mode_ == Mode::Record || SDL_SetClipboardText(text.c_str()) == 0;
  showNotice(copied ? "Link copied to the clipboard. Paste it to a friend!" : "The link could not be copied.");
}

namespace bridge {

bool isSafeLink(std::string_view link) {
  const bool knownScheme = link.starts_with("https:") || link.starts_with("http:") || link.starts_with("mailto:");
  // Schemes match in lower case only. The letter is unsigned because bytes above 127 could
  // otherwise be negative and count as control characters.
  return knownScheme && std::ranges::none_of(link, [](unsigned char letter) { return letter < ' '; });
}

void openLink(const std::string& link) { engine().system<SystemBridge>().openLink(link); }
void shareText(const std::string& text) { engine().system<SystemBridge>().shareText(text); }

QuitHelper QuitHelper::Instance() { return {}; }
void QuitHelper::AN_Exit() const { engine().requestQuit(); }

void startWebViewWarmUp() { engine().system<WebView>().warm = true; }
bool isWebViewWarm() { return engine().system<WebView>().warm; }

}  // namespace bridge
}  // namespace cc
