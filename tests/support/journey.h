#pragma once

#include <gtest/gtest.h>

#include "playtest/driver.h"
#include "support/temp_folder.h"

namespace cc {

using playtest::Json;

// The whole game on a fresh save, played through the playtest driver. It is launched before the test begins, with no
// frame run yet, so saved keys and components can be used directly between commands.
class Journey : public testing::Test {
 protected:
  // What the next relaunch() uses. The clock starts at 2026-01-14T12:00:00.
  playtest::Driver::Options options;

  void SetUp() override;
  void TearDown() override;

  // Quits and starts again on the same save.
  void relaunch();
  void relaunchAt(std::string_view clock);
  void quit() { driver_.reset(); }
  playtest::Driver& driver() { return *driver_; }

  // Runs commands, parted by new lines or semicolons, and gives the last answer. One that fails ends the test.
  Json run(std::string_view script);
  // One command, which may fail.
  Json attempt(std::string_view command) { return driver_->execute(command); }

  Json state() { return run("state"); }
  bool canTap(std::string_view control) const;
  // Some text on screen holds these words.
  bool shows(std::string_view words) const;
  // The text of that name on screen, or "(not shown)".
  std::string textOf(std::string_view name) const;
  // The parameters of each event of that name that this launch has sent so far.
  std::vector<Json> sent(std::string_view eventName);

 private:
  TempFolder folder_;
  std::optional<playtest::Driver> driver_;
  std::vector<Json> events_;
};

}  // namespace cc
