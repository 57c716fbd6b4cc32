/*
 * Writes game events, service events and service settings as JSON lines to a file in the save
 * folder. Both event channels meet in AnalyticsLog::record(), which turns the parameters into
 * text, appends a line and then keeps the entry in memory for takeRecent(). Settings go to the
 * file alone. Service events are dropped until setCollectionEnabled(true).
 */
#include <fstream>

#include "platform/analytics/analytics_log.h"
#include "platform/bridge/notifications.h"
#include "platform/store/saved_state.h"

namespace cc {
namespace {

constexpr size_t kMostRecentEvents = 10'000;

AnalyticsLog& analyticsLog() { return engine().system<AnalyticsLog>(); }

std::string jsonText(std::string_view text) {
  std::string json = "\"";
  for (const unsigned char letter : text) {
    const bool plain = letter >= ' ' && letter != '"' && letter != '\\';
    json += plain ? std::string(1, char(letter)) : fmt::format("\\u{:04x}", letter);
  }
  return json + '"';
}

std::string jsonNumber(int value) { return std::to_string(value); }
// JSON has no NaN or infinity, hence null. The # keeps the decimal point, so a whole float still
// reads as a float.
std::string jsonNumber(float value) { return std::isfinite(value) ? fmt::format("{:#}", value) : "null"; }

// A log that cannot be written is not worth troubling the player with, so failures pass in silence.
void appendLine(std::string_view fields) {
  const std::filesystem::path& folder = engine().system<SavedState>().folder();
  if (folder.empty()) return;
  const std::string line = fmt::format("{{\"time\":\"{}\",{}}}\n", Date::toText(Date::now()), fields);
  const auto file = folder / "analytics.jsonl";
  std::error_code failure;
  // Before the first line there is no file, so asking its size fails and nothing is renamed.
  const uintmax_t size = std::filesystem::file_size(file, failure);
  if (!failure && size + line.size() > AnalyticsLog::kMostBytes) {
    // The rename replaces the previous old file, so at most two remain. If it fails the line is
    // dropped, or the file would outgrow its limit.
    std::filesystem::rename(file, folder / "analytics.old.jsonl", failure);
    if (failure) return;
  }
  std::ofstream(file, std::ios::app) << line;
}

}  // namespace

void AnalyticsLog::record(std::string_view channel, Entry entry) {
  std::vector<std::string> parameters;
  for (const auto& [name, value] : entry.parameters) {
    parameters.push_back(jsonText(name) + ':' + std::visit([](auto number) { return jsonNumber(number); }, value));
  }
  appendLine(fmt::format(R"("channel":"{}","name":{},"params":{{{}}})", channel, jsonText(entry.name),
                         fmt::join(parameters, ",")));
  // Dropping the oldest first holds the deque at its limit when nobody takes the events.
  if (recent_.size() == kMostRecentEvents) recent_.pop_front();
  recent_.push_back(std::move(entry));
}

namespace analytics {
namespace {

void recordSetting(std::string_view name, std::string_view value) {
  appendLine(fmt::format(R"("channel":"sdk","setting":{},"value":{})", jsonText(name), jsonText(value)));
}

}  // namespace

void send(std::string name, std::vector<Parameter> parameters) {
  analyticsLog().record("custom", {std::move(name), std::move(parameters)});
}

void sdk::checkDependencies(std::function<void(DependencyStatus)> done) {
  notifyNextFrame([done = std::move(done)] { done(DependencyStatus::Available); });
}

void sdk::setCollectionEnabled(bool enabled) { analyticsLog().sdkCollecting = enabled; }
void sdk::setUserProperty(std::string name, std::string value) { recordSetting(name, value); }
void sdk::setSessionTimeout(int minutes) { recordSetting("session_timeout_minutes", std::to_string(minutes)); }

void sdk::logEvent(std::string name, std::vector<Parameter> parameters) {
  if (analyticsLog().sdkCollecting) analyticsLog().record("sdk", {std::move(name), std::move(parameters)});
}

}  // namespace analytics
}  // namespace cc
