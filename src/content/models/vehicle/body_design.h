#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/models/vehicle/finish.h"

// A file of assets/bodies/. docs/vehicles.md explains each key.
namespace cc {

// A smooth line through its keys that never overshoots them.
struct Profile {
  std::vector<vec2> keys;

  float operator()(float x) const;
};

// A shape drawn on the bodywork.
struct Mark {
  enum class Style {
    Color,
    Trim,
    Black,
    Seam,
    Chrome,
    Mesh,
    Bars,
    Slats,
    Glass,
    Lens,
    RedLens,
    Led,
    Brake,
    Signal,
    Projector,
    Plate
  };

  Style style;
  std::vector<vec2> points;
  float round;   // of the corners
  float width;   // above 0: a line, or rings, in place of a filled shape
  float radius;  // above 0: a circle at each point
  int repeat;
  vec2 step;
  Color color;
  std::string text;
};

// A rounded box fixed to the bodywork. One that is off the centre line has a twin on the other side.
struct Block {
  Finish finish;
  Color color;
  Color twinColor;
  vec3 center;
  vec3 size;
  vec3 turn;
  float round;
  int repeat;
  vec3 step;
  bool marked;  // shows the side and rear marks, and counts as bodywork
};

struct Wing {
  vec2 place;  // z and y
  float halfSpan;
  float chord;
  float strutX;
  bool painted;
};

// Places along the cabin run from 0 at its rear to 1 at the foot of the windscreen.
struct CabinDesign {
  float rearZ, frontZ;
  Profile roof;
  float tumble;  // how far the sides lean in per metre of height
  float inset;
  float taper;  // narrowing toward the rear
  float rearBulge;
  vec2 rearScreen;
  float windscreenTop;
  float sideGlassStart;
  float sideGlassKick;
  std::vector<float> pillars;
  bool chromeFrames;
  int doors;  // on each side
};

// Profiles run from 0 at the tail to 1 at the nose.
struct BodyDesign {
  std::string name;
  float length, halfWidth, sill;
  float wheelRadius, rearAxle, frontAxle;
  Profile belt, plan, crown;
  float rearSweep, frontSweep;
  float noseRake, nosePeak;
  float shoulder, scoop, flare;
  float cladding;
  bool blackArches;
  bool skirts;
  std::optional<CabinDesign> cabin;
  std::optional<Wing> wing;
  std::vector<vec2> exhausts;
  float exhaustRadius;
  std::string wheels;  // a style of rims.toml, for vehicles whose wheels are never changed
  std::vector<Mark> front, rear, side, top, roof;
  std::vector<Block> blocks;

  float archRadius() const { return wheelRadius + 0.04f; }
  // Where z lies on the profiles.
  float along(float z) const { return z / length + 0.5f; }
  // A point of a front (1) or rear (-1) mark, in metres.
  vec2 onEnd(float end, vec2 markPoint) const;
  Bounds bounds() const;
};

BodyDesign loadBodyDesign(const std::string& name);

}  // namespace cc
