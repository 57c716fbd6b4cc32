#pragma once

#include "content/sounds/catalogue.h"
#include "synth.h"

namespace cc::synth {

struct Recipe {
  Sound sound;
  double level;  // of its loudest twentieth of a second, in decibels below full scale
  Signal samples;
  int channels = 1;
};

using Recipes = std::vector<Recipe>;

Recipes engineRecipes();
Recipes roadRecipes();
Recipes chimeRecipes();
Recipes interfaceRecipes();
Recipes musicRecipes();

}  // namespace cc::synth
