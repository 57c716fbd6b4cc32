#pragma once

#include "platform/store/store.h"

namespace cc {

// The saved entries of one garage car: CarSaveKeys(3).rims().get().
class CarSaveKeys {
 public:
  using Int = SavedKey<int>;
  using Float = SavedKey<float>;

  // An index outside the garage is an error.
  explicit CarSaveKeys(int garageIndex);

  Int owned() const { return named<int>(""); }
  Int rank() const { return numbered("Rank"); }
  Int tries() const { return named<int>("TRYNUMBERS"); }      // left in the pit lane
  Int unlockReported() const { return named<int>("event"); }  // to the analytics

  // 1..3 on track 0 engine, 1 gear, 2 tyres or 3 brakes.
  Int level(int track) const;

  Int paint() const;
  Float colorR() const { return named<float>("ColorR"); }
  Float colorG() const { return named<float>("ColorG"); }
  Float colorB() const { return named<float>("ColorB"); }
  Int rims() const { return named<int>("Rims"); }  // from 1
  Int decal() const { return named<int>("Dacel"); }
  Int neon() const { return numbered("NeonLight"); }
  Int tint() const { return numbered("WindowTintColor"); }

  Float frontSuspension() const { return named<float>("FrontSuspension"); }
  Float backSuspension() const { return named<float>("BackSuspension"); }
  Float frontCamber() const { return named<float>("FrontCamber"); }
  Float rearCamber() const { return named<float>("RearCamber"); }

  // All five are stored as "...Lock", but 1 means locked in the first three and owned in the last two.
  Int rimLocked(int rim) const;
  Int decalLocked(int decal) const;
  Int paintLocked(int paint) const;
  Int neonOwned(int neon) const;
  Int tintOwned(int tint) const;

 private:
  template <class T>
  SavedKey<T> named(std::string_view ending) const {
    return SavedKey<T>(std::string(name_).append(ending));
  }
  Int numbered(std::string_view ending) const;

  int index_;
  std::string_view name_;  // the car table lives as long as the process
};

}  // namespace cc
