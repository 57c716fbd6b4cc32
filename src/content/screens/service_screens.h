#pragma once

namespace cc {

// Gives the platform the looks of its notices, its ad card and its achievements view.
void addServiceScreens();

}  // namespace cc
