#pragma once

#include "platform/scene/scenes.h"
#include "platform/ui/sprite.h"

// Small pictures of what the garage offers, made from the same meshes, body curves and decal sheets as the cars.
namespace cc::thumbnails {

// Square. Rims count from 1.
Sprite rim(int number);
LoadJobs rimJobs();

// A car is two layers of one size: white paintwork to tint, and everything else over it.
struct Car {
  Sprite paintwork;
  Sprite details;
};

// 3 : 1. `body` is a file of assets/bodies/.
Car sideView(const std::string& body, int decal = 0);
// 5 : 2.
Car topView(const std::string& body, int decal);

}  // namespace cc::thumbnails
