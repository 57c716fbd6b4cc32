#pragma once

#include <string>

#include "garage/car_looks.h"
#include "platform/scene/scenes.h"

namespace cc {

class LensFlare;
class Light;

// A vehicle whose lamps glow by the intensity of its lights, which all start at 0.
struct TrafficModel {
  CarLooks looks;
  std::vector<Ref<Object>> wheelModels;  // roll them about their x axis
  std::vector<Ref<Light>> headLights;
  std::vector<Ref<LensFlare>> flares;  // one for each head light
  std::vector<Ref<Light>> brakeLights;
  std::vector<Ref<Light>> signalLights;  // the sign of a light's local x is its side
};

// Builds a child "Model" of `parent` in a body such as TrafficSpec::body.
TrafficModel buildTrafficModel(Ref<Object> parent, const std::string& body, Color paint);

// One loose part of a wreck: a child of the wreck's root, centred on its own origin.
struct WreckPiece {
  Ref<Object> object;
  vec3 size;
};

// The vehicle as scorched halves, panels and wheels, each still where it was.
std::vector<WreckPiece> buildWreckPieces(Ref<Object> parent, const std::string& body, Color paint);

struct PoliceModel {
  CarLooks looks;
  Ref<Object> redHalo;  // both start hidden
  Ref<Object> blueHalo;
};

PoliceModel buildPoliceModel(Ref<Object> parent);

// Every entry of the traffic table with its wreck, and the police car.
LoadJobs trafficModelJobs();

}  // namespace cc
