/*
 * Plays the whole game inside a test. Set-up launches it on a private save folder, scripts are cut
 * into commands for the driver, and the queries read what is on screen. The options outlive the
 * driver, so a relaunch builds a new game on the same save, while the list of analytics events
 * starts again from empty.
 */
#include "support/journey.h"

#include "platform/base/content_cache.h"
#include "platform/base/log.h"
#include "platform/ui/inspection.h"

namespace cc {

void Journey::SetUp() {
  logging::takeErrors();
  // Journeys in one process share their models and textures, which take longer to make than most take to play.
  contentCache::setKeepsUnused(true);
  options.launch.saveFolder = folder_.path();
  relaunchAt("2026-01-14T12:00:00");
}

void Journey::TearDown() {
  // Quitting comes first so that errors logged while the game shuts down are still collected
  // below.
  quit();
  contentCache::setKeepsUnused(false);
  for (const std::string& error : logging::takeErrors()) ADD_FAILURE() << error;
}

void Journey::relaunch() {
  quit();
  events_.clear();
  driver_.emplace(options);
}

void Journey::relaunchAt(std::string_view clock) {
  options.clock = Date::parse(clock).value();
  relaunch();
}

Json Journey::run(std::string_view script) {
  Json last;
  for (size_t start = 0; start < script.size();) {
    // Without a further separator the search gives npos, which is cut to the script's size; start
    // then passes the end and the loop stops.
    const size_t end = std::min(script.find_first_of(";\n", start), script.size());
    const std::string_view command = script.substr(start, end - start);
    start = end + 1;
    Json answer = attempt(command);
    // A null answer neither fails the script nor replaces the last real answer.
    if (answer.is_null()) continue;
    if (answer["ok"] != true) throw std::runtime_error(fmt::format("{}: {}", command, answer["error"].dump()));
    last = std::move(answer);
  }
  return last;
}

bool Journey::canTap(std::string_view control) const { return inspection::aimAt(control).point.has_value(); }

bool Journey::shows(std::string_view words) const {
  return std::ranges::any_of(inspection::texts(),
                             [&](const auto& shown) { return shown.text.find(words) != std::string::npos; });
}

std::string Journey::textOf(std::string_view name) const {
  for (const auto& shown : inspection::texts()) {
    if (shown.name == name) return shown.text;
  }
  return "(not shown)";
}

std::vector<Json> Journey::sent(std::string_view eventName) {
  const Json news = run("events")["events"];
  // Events of other names are kept too, so a later question about them still finds them.
  events_.insert(events_.end(), news.begin(), news.end());
  std::vector<Json> found;
  for (const Json& event : events_) {
    if (event["name"] == std::string(eventName)) found.push_back(event["params"]);
  }
  return found;
}

}  // namespace cc
