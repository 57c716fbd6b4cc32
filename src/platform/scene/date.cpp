/*
 * Reads, prints and parses local wall-clock times held as plain seconds. The current time comes
 * from the system, or from a virtual start plus the engine's unscaled time when the options give
 * one.
 */
#include "platform/scene/date.h"

#include <ctime>

#include "platform/scene/engine.h"

namespace cc::Date {
namespace {

using namespace std::chrono;

constexpr std::string_view kShape = "0000-00-00T00:00:00";

DateTime systemNow() {
  const std::time_t utc = std::time(nullptr);
  std::tm local{};
  localtime_r(&utc, &local);
  // The offset makes the count local: one hour east of UTC adds 3600.
  return DateTime(seconds(utc + local.tm_gmtoff));
}

bool hasDateShape(std::string_view text) {
  // A '0' in the shape accepts any digit; other characters and the length must match exactly.
  return std::ranges::equal(text, kShape,
                            [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; });
}

}  // namespace

DateTime now() {
  const auto& start = engine().options().virtualClockStart;
  // Whole seconds: 59.9 elapsed counts as 59.
  return start ? *start + seconds(int64_t(Time::unscaledTime())) : systemNow();
}

// Rounding down, not towards zero, gives the right day before 1970 too.
int dayOfMonth(DateTime moment) { return int(unsigned(year_month_day(floor<days>(moment)).day())); }

std::string toText(DateTime moment) {
  const year_month_day date(floor<days>(moment));
  const hh_mm_ss time(moment - floor<days>(moment));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<DateTime> parse(std::string_view text) {
  if (!hasDateShape(text)) return std::nullopt;
  // The shape check has left digits here, so stoi cannot throw.
  const auto field = [&](size_t from, size_t length) { return std::stoi(std::string(text.substr(from, length))); };
  const year_month_day date = year(field(0, 4)) / field(5, 2) / field(8, 2);
  const hours hour(field(11, 2));
  const minutes minute(field(14, 2));
  const seconds second(field(17, 2));
  // ok() refuses days such as 2026-02-30. 24:00:00 and a leap second's 60 are refused as well.
  if (!date.ok() || hour >= 24h || minute >= 60min || second >= 60s) return std::nullopt;
  return local_days(date) + hour + minute + second;
}

}  // namespace cc::Date
