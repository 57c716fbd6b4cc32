/*
 * Reports the controls and texts on screen, and the analytics entries and system calls that the
 * game has made, as JSON that a script can check.
 */
#include "platform/analytics/analytics_log.h"
#include "platform/bridge/system_bridge.h"
#include "platform/ui/inspection.h"
#include "playtest/commands.h"

namespace cc::playtest {
namespace {

Json toJson(const Rect& rect) {
  // Gives x, y, width and height, each rounded by itself: an x range from 10.4 to 20.6 becomes 10
  // and a width of 10, not 11.
  return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.size().x), std::lround(rect.size().y)};
}

void ui(Call call) {
  // Made an array at once, so that a screen with no controls answers [] and not null.
  Json controls = Json::array();
  for (const inspection::ControlInfo& control : inspection::controls()) {
    controls.push_back({{"name", control.name},
                        {"label", control.label},
                        {"enabled", control.enabled},
                        {"rect", toJson(control.rect)},
                        {"reachable", control.reachable}});
  }
  Json texts = Json::array();
  for (const inspection::TextInfo& text : inspection::texts()) {
    texts.push_back({{"name", text.name}, {"text", text.text}, {"rect", toJson(text.rect)}});
  }
  call.answer["controls"] = std::move(controls);
  call.answer["texts"] = std::move(texts);
}

void events(Call call) {
  Json sent = Json::array();
  for (const AnalyticsLog::Entry& entry : engine().system<AnalyticsLog>().takeRecent()) {
    Json parameters = Json::object();
    for (const auto& [name, value] : entry.parameters) {
      // Whole numbers stay whole; other values are read as floats and go through decimal, so that
      // 0.1f prints as 0.1.
      parameters[name] = std::holds_alternative<int>(value) ? Json(get<int>(value)) : decimal(get<float>(value));
    }
    sent.push_back({{"name", entry.name}, {"params", std::move(parameters)}});
  }
  call.answer["events"] = std::move(sent);
  call.answer["links"] = engine().system<SystemBridge>().takeRecorded();
}

}  // namespace

Commands reportCommands() { return {{"ui", ui}, {"events", events}}; }

}  // namespace cc::playtest
