#pragma once

// How the process keeps its memory.
namespace cc::heap {

// From now on, freed memory goes back to the system soon after, so that what a scene made and dropped stops counting
// against the game. Call it before the first thread starts.
void returnFreedMemory();

// Gives back at once what is free, as after a scene has dropped its content.
void trim();

}  // namespace cc::heap
