#pragma once

namespace cc {

// Leaves the menu for a run of the saved mode in the saved environment.
void LoadGamePlay();
// Leaves the menu for the race track.
void loadNewRacingPlay();
// Leaves the menu for a drag race of that tier (1 beginner, 2 expert, 3 pro) with the saved car.
void SelectDragCat(int tier);

}  // namespace cc
