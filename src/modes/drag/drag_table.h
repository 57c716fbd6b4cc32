#pragma once

namespace cc {

// assets/drag.toml, which explains each number.
struct DragTable {
  float length;
  float tierExtra;
  float playerLaunch;
  float opponentLaunch;
  float opponentMass;
  int firstWheelieCar;

  // Where the tachometer's zones meet, in revolutions a minute from the shift mark.
  float earlyFrom, greenFrom, lateFrom, lateTo;
};

const DragTable& dragTable();

}  // namespace cc
