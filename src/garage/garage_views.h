#pragma once

#include "garage/car_table.h"
#include "garage/purchases.h"
#include "platform/scene/ref.h"

// The pieces of the windows that both garages show, each able to fill itself from the saved state.
namespace cc {

class Image;
class Text;

// The face of a button that may cost something.
struct PriceFace {
  Ref<Text> words;
  Ref<Object> coinIcon;
  Ref<Object> voucherIcon;
  Ref<Object> verb;  // optional; stands before a price

  // The price, in red when the wallet is short, or "FREE" with a voucher.
  void show(const Cost& cost) const;
  void showWords(std::string text) const;
  // "FITTED", "APPLY" for an item that the car owns, or else the cost.
  void showOffer(int car, Look look, int item, const Cost& cost) const;
};

// The items of one look.
struct LookWindow {
  struct Item {
    Ref<Object> button;
    Ref<Object> glow;
    Ref<Object> lock;
    Ref<Object> removeImg;  // marks the factory's item
  };

  Look look = Look::Paint;
  Ref<Object> root;
  std::vector<Item> items;               // from firstItem(look)
  std::vector<Ref<Image>> paintedParts;  // of thumbnails, which take the car's paint

  const Item& item(int number) const;
  // The locks and the factory's mark.
  void showCar(int car) const;
  // Lights that item alone and scrolls to it.
  void showChoice(int number) const;
  // Has that item and the first one change places; all others return to their own.
  void putFirst(int number) const;
};

struct UpgradeWindow {
  struct Track {
    std::array<Ref<Object>, kUpgradeLevels> bars;
    Ref<Text> gain;
    PriceFace price;
  };

  Ref<Object> root;
  std::array<Track, kUpgradeTracks> tracks;

  void showCar(int car) const;
};

// What each upgrade track makes of a car, and beyond it what the next level would add.
struct SpecPanel {
  struct Row {
    Ref<Image> now;
    Ref<Image> next;
    Ref<Text> figure;
  };

  Ref<Object> root;
  std::array<Row, kUpgradeTracks> rows;

  void showCar(int car) const;
};

}  // namespace cc
