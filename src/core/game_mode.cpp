/*
 * Reads the chosen mode and car from the saved keys on each call.
 */
#include "core/game_mode.h"

#include "core/saved_keys.h"
#include "garage/car_table.h"

namespace cc {

GameMode savedGameMode() { return GameMode(saved::GameMode.get()); }

int selectedCarIndex() { return saved::SELECTEDCAR.index(kGarageCars); }

}  // namespace cc
