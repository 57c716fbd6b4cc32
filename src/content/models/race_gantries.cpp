/*
 * Builds the two race gantries as set pieces, each with its painted line at z = 0. The start
 * gantry's own piece carries four dim lamps, while the lit ones are separate, inactive children
 * that cover them, so a lamp is switched through its own object and the gantry stays as built.
 */
#include "content/models/race_gantries.h"

#include "content/models/scenery/furniture.h"
#include "content/models/scenery/set_piece.h"

namespace cc {
namespace {

using namespace scenery;

constexpr float kGantryZ = 14;
constexpr int kLampCount = 4;

// Places the dim lamps and the lit ones alike, so that the two coincide. Indices 0 to 3 give x =
// -1.575, -0.525, 0.525 and 1.575; the first three are red and the last is green.
vec3 lampPlace(int index) { return {1.05f * (float(index) - 1.5f), 4.4f, kGantryZ - 0.25f}; }

void startGantry(Site& site) {
  chequeredLine(site, 0, 2);
  raceArch(site, kGantryZ, Banner::Start, rgb(0x22D8FF));
  site.matt(0x181C28).roundedBox({0, 4.4f, kGantryZ}, {4.6f, 1.3f, 0.5f}, 0.2f, 1);
  for (const float side : kSides)
    strut(site.solid, {side * 1.6f, 4.4f, kGantryZ}, {side * 1.6f, 5.3f, kGantryZ}, 0.14f);
  for (int i = 0; i < kLampCount; ++i)
    site.matt(i + 1 < kLampCount ? 0x582028 : 0x1C4830).sphere(lampPlace(i), {0.4f, 0.4f, 0.1f});
}

void litLamp(Site& site, Color color) {
  // A little wider and thicker than the dim lamp, 0.42 to 0.4 and 0.16 to 0.1, so it hides that
  // one.
  site.shining(glm::mix(color, Color(1), 0.15f)).sphere(vec3(0), {0.42f, 0.42f, 0.16f});
  site.glow(vec3(0), vec2(1.4f), color);
}

void finishGantry(Site& site) {
  chequeredLine(site, 0, 5);
  raceArch(site, 0, Banner::Finish, rgb(0xFFC629));
}

}  // namespace

LoadJobs raceGantryJobs() { return {raceSigns}; }

StartLights buildStartLights(Ref<Object> parent) {
  StartLights lights{addSetPiece(parent, "Start lights", startGantry)};
  for (int i = 0; i < int(lights.red.size()); ++i) {
    lights.red[i] = addSetPiece(
        lights.root, "Red light", [](Site& site) { litLamp(site, rgb(0xFF2020)); }, lampPlace(i));
    lights.red[i]->setActive(false);
  }
  lights.green = addSetPiece(
      lights.root, "Green light", [](Site& site) { litLamp(site, rgb(0x20FF50)); }, lampPlace(kLampCount - 1));
  lights.green->setActive(false);
  return lights;
}

Ref<Object> buildFinishGantry(Ref<Object> parent) { return addSetPiece(parent, "Finish gantry", finishGantry); }

}  // namespace cc
