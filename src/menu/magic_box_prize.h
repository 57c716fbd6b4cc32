#pragma once

#include <string>

namespace cc {

// What the tenth magic box pays: a garage voucher of one kind, or none, and a tier of coins.
struct MagicBoxPrize {
  enum Kind { kNone = 0, kDecal = 2, kRim = 3, kPaint = 4, kUpgrade = 5, kCoins = 6 };
  static constexpr int kFirstKind = kDecal;
  static constexpr int kKinds = kCoins - kFirstKind + 1;
  static constexpr int kSilver = 10;
  static constexpr int kTopTier = 3;

  int kind = kNone;
  int tier = 0;

  // 5000, 7000 or 8000 for tiers 1 to 3; 0 for any other.
  static int goldOf(int tier);
};

// What some garage car still lacks, so that a voucher for it would be of use.
struct PrizeStock {
  bool decal = false;
  bool rim = false;
  bool paint = false;
  bool upgrade = false;
};

PrizeStock savedPrizeStock();

// Draws the prize with the engine's chance: the voucher kinds in turn from a random start, each skipped when it would
// be of no use, and coins alone when none is.
MagicBoxPrize drawMagicBoxPrize(const PrizeStock& stock);

// Adds the voucher and the coins to the saved state and says what was paid.
std::string payMagicBoxPrize(const MagicBoxPrize& prize);

}  // namespace cc
