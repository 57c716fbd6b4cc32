/*
 * Reads the services file into one constant table, putting the links and board ids through a check
 * on the way. The first call to serviceTable() does the reading, and later calls return the same
 * table.
 */
#include "services/service_table.h"

#include "platform/bridge/bridge.h"
#include "platform/store/table.h"

namespace cc {
namespace {

constexpr size_t kLongestBoardId = 48;

std::string readLink(const Table& table, std::string_view key) {
  std::string link = table.text(key);
  table.expect(bridge::isSafeLink(link), key, "an https:, http: or mailto: link");
  return link;
}

std::string readBoardId(const Table& table, std::string_view key) {
  std::string id = table.text(key);
  // The length is counted in bytes, so 48 passes, while 0 and 49 do not.
  table.expect(!id.empty() && id.size() <= kLongestBoardId, key, "an id of 1 to 48 letters");
  return id;
}

ServiceTable readServiceTable() {
  const Table file = Table::load("services.toml");
  const Table links = file.table("links");
  const Table ads = file.table("ads");
  const Table boards = file.table("leaderboards");
  // C++ requires these names in the order the struct declares them. The promotions start empty and
  // are added below.
  ServiceTable table{.storeLink = readLink(links, "store"),
                     .privacyLink = readLink(links, "privacy"),
                     .feedbackAddress = links.text("feedback_address"),
                     .rewardedUnit = ads.text("rewarded_unit"),
                     .testingAds = ads.flag("testing"),
                     .recordEventsOnce = ads.flag("record_events_once"),
                     .totalScoreBoard = readBoardId(boards, "total_score"),
                     .playerLevelBoard = readBoardId(boards, "player_level")};
  for (const Table& row : file.tables("promotion")) {
    table.promotions.push_back({row.text("title"), readLink(row, "link")});
  }
  return table;
}

}  // namespace

const ServiceTable& serviceTable() {
  // A local static is built once even if threads race to it, and if the reading throws, the next
  // call tries again.
  static const ServiceTable table = readServiceTable();
  return table;
}

}  // namespace cc
