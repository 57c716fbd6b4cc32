/*
 * Loads the coin prices from a file and checks them, so that purchases can count on prices above
 * 0.
 */
#include "garage/price_table.h"

#include "platform/store/table.h"

namespace cc {
namespace {

int readPrice(const Table& file, std::string_view key) {
  const int price = file.integer(key);
  file.expect(price > 0, key, "a price above 0");
  return price;
}

std::vector<int> readTrack(const Table& upgrades, std::string_view key) {
  std::vector<int> prices = upgrades.integers(key);
  // The size is tested first, so a short list is not indexed. Prices of 100 and 250 pass; 250 and
  // 100 do not.
  upgrades.expect(prices.size() == kUpgradeLevels - 1 && 0 < prices[0] && prices[0] < prices[1], key,
                  "two prices above 0, the second dearer");
  return prices;
}

PriceTable readPriceTable() {
  const Table file = Table::load("prices.toml");
  const Table upgrades = file.table("upgrades");
  // The four tracks must stay in the order of the track numbers, since upgradeCost picks a list by
  // index.
  return {.carPaintPrice = readPrice(file, "paint"),
          .carDecalsPrice = readPrice(file, "decal"),
          .carRimsPrice = readPrice(file, "rims"),
          .carModificationPrice = readPrice(file, "tuning"),
          .upgrades = {readTrack(upgrades, "engine"), readTrack(upgrades, "gear"), readTrack(upgrades, "tyres"),
                       readTrack(upgrades, "brakes")}};
}

}  // namespace

const PriceTable& priceTable() {
  // Built once, at the first call; the returned reference stays valid while the program runs.
  static const PriceTable table = readPriceTable();
  return table;
}

}  // namespace cc
