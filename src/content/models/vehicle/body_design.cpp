/*
 * Reads a body's table, with the files that it includes, into a BodyDesign, and evaluates the
 * profiles and measures that the mesh code asks of it. Layers loads the files and settles which
 * one answers for a key; the read functions turn tables into structs and check them;
 * loadBodyDesign puts the parts together. Single values are overridden from file to file, while
 * lists of marks and blocks add up. The checks on a profile's keys are what lets Profile divide by
 * their distances later.
 */
#include "content/models/vehicle/body_design.h"

#include "platform/store/table.h"

namespace cc {
namespace {

// A body's file on top of those that it includes.
class Layers {
 public:
  // Loads the body's file and, depth first, those that it includes, so files_ is never empty and
  // with() can fall back on its last entry.
  explicit Layers(const std::string& name) { add(name); }

  // The uppermost file that has the key; else the body's own, which then reports it as missing.
  const Table& with(std::string_view key) const {
    const auto found = std::find_if(files_.rbegin(), files_.rend(), [&](const Table& file) { return file.has(key); });
    return found == files_.rend() ? files_.back() : *found;
  }

  // When no file has the key, with() gives the body's own file, which lacks it too, so the answer
  // is false.
  bool has(std::string_view key) const { return with(key).has(key); }
  float number(std::string_view key) const { return with(key).number(key); }
  float number(std::string_view key, float fallback) const { return with(key).number(key, fallback); }
  bool flag(std::string_view key) const { return with(key).flag(key, false); }

  // Joins the rows of every file that has the key, included files first. A body can thus add marks
  // to those it includes, but not remove them.
  template <class Row>
  std::vector<Row> gather(std::string_view key, Row (*read)(const Table&)) const {
    std::vector<Row> rows;
    for (const Table& file : files_) {
      if (file.has(key)) std::ranges::transform(file.tables(key), std::back_inserter(rows), read);
    }
    return rows;
  }

 private:
  void add(const std::string& name) {
    const Table file = Table::load("bodies/" + name + ".toml");
    if (file.has("include")) {
      // Included files go in before the file itself. As with() searches from the back, a body
      // overrides its includes, and a later include overrides an earlier one.
      for (const std::string& included : file.texts("include")) add(included);
    }
    files_.push_back(file);
  }

  std::vector<Table> files_;
};

// A missing key gives (0, 0), so callers that need the pair must check the values themselves.
vec2 readPair(const Table& table, std::string_view key) {
  if (!table.has(key)) return vec2(0);
  const auto numbers = table.numbers(key);
  table.expect(numbers.size() == 2, key, "two numbers");
  return {numbers[0], numbers[1]};
}

Profile readProfile(const Table& table, std::string_view key) {
  const auto keys = table.pairs(key);
  // Equal places are refused as well: keys at 0, 0.5 and 0.5 would make Profile divide by zero.
  const bool rising = std::ranges::adjacent_find(keys, [](vec2 a, vec2 b) { return a.x >= b.x; }) == keys.end();
  table.expect(keys.size() >= 2 && rising, key, "two or more keys in rising order");
  return {keys};
}

Mark readMark(const Table& row) {
  // The names must stay in the order of Mark::Style, since the choice is cast to it: "red_lens" is
  // number 10, as is RedLens.
  const auto style =
      Mark::Style(row.choice("is", {"color", "trim", "black", "seam", "chrome", "mesh", "bars", "slats", "glass",
                                    "lens", "red_lens", "led", "brake", "signal", "projector", "plate"}));
  const auto points = row.pairs("at");
  row.expect(!points.empty(), "at", "at least one point");
  // The colour and the text are read for the styles that use them, so other marks may leave those
  // keys out.
  return {.style = style,
          .points = points,
          .round = row.number("round", 0.02f),
          .width = row.number("width", 0),
          .radius = row.number("radius", 0),
          .repeat = row.integer("repeat", 1),
          .step = readPair(row, "step"),
          .color = style == Mark::Style::Color ? row.color("color") : Color(0),
          .text = style == Mark::Style::Plate ? row.text("text") : ""};
}

Block readBlock(const Table& row) {
  // As with marks, the names must follow the order of the enum, here Finish.
  const auto finish = Finish(row.choice(
      "is", {"paint", "cabin_paint", "rubber", "matte", "satin", "gloss", "alloy", "chrome", "glow", "beacon"}));
  // Painted blocks need no colour key and get black as a filler. Without a "twin" key the other
  // side takes the same colour.
  const Color color = finish == Finish::Paint ? rgb(0) : row.color("color");
  return {.finish = finish,
          .color = color,
          .twinColor = row.has("twin") ? row.color("twin") : color,
          .center = row.point("at"),
          .size = row.point("size"),
          .turn = row.has("turn") ? row.point("turn") : vec3(0),
          .round = row.number("round", 0),
          .repeat = row.integer("repeat", 1),
          .step = row.has("step") ? row.point("step") : vec3(0),
          .marked = row.flag("marked", false)};
}

CabinDesign readCabin(const Table& table) {
  const vec2 span = readPair(table, "span");
  // Also catches a missing span, which readPair gives as (0, 0).
  table.expect(span.x < span.y, "span", "the cabin's rear z, then its front z");
  return {.rearZ = span.x,
          .frontZ = span.y,
          .roof = readProfile(table, "roof"),
          .tumble = table.number("tumble"),
          .inset = table.number("inset"),
          .taper = table.number("taper", 0),
          .rearBulge = table.number("rear_bulge", 0.2f),
          .rearScreen = readPair(table, "rear_screen"),
          .windscreenTop = table.number("windscreen"),
          .sideGlassStart = table.number("side_glass"),
          .sideGlassKick = table.number("kick", 0.22f),
          .pillars = table.numbers("pillars"),
          .chromeFrames = table.flag("chrome_frames", false),
          .doors = table.integer("doors", 1)};
}

Wing readWing(const Table& table) {
  return {readPair(table, "at"), table.number("half_span"), table.number("chord"), table.number("strut"),
          table.flag("painted", false)};
}

void readHull(const Layers& files, BodyDesign& design) {
  design.length = files.number("length");
  // Files give the full width, while the design is built from the centre line outward: 1.8 becomes
  // 0.9.
  design.halfWidth = files.number("width") / 2;
  design.sill = files.number("sill");
  design.wheelRadius = files.number("wheel_radius");
  design.rearAxle = files.number("rear_axle");
  design.frontAxle = files.number("front_axle");
  design.belt = readProfile(files.with("belt"), "belt");
  design.plan = readProfile(files.with("plan"), "plan");
  design.crown = readProfile(files.with("crown"), "crown");
  design.rearSweep = files.number("rear_sweep");
  design.frontSweep = files.number("front_sweep");
  design.noseRake = files.number("nose_rake", 0.22f);
  design.nosePeak = files.number("nose_peak", 0.4f);
  design.shoulder = files.number("shoulder");
  design.scoop = files.number("scoop");
  design.flare = files.number("flare");
  design.cladding = files.number("cladding", 0.05f);
  design.blackArches = files.flag("black_arches");
  design.skirts = files.flag("skirts");
}

}  // namespace

// A cubic whose tangent at a key is the harmonic mean of the slopes beside it, or flat at a peak.
float Profile::operator()(float x) const {
  // Finds the stretch between two keys that holds x, stopping at the last one. Needs at least two
  // keys.
  const size_t last = keys.size() - 1;
  size_t i = 0;
  while (i + 1 < last && x > keys[i + 1].x) ++i;
  const auto slope = [&](size_t j) { return (keys[j + 1].y - keys[j].y) / (keys[j + 1].x - keys[j].x); };
  // An end key has one slope, which counts as both. Slopes of 1 and 3 give 1.5, nearer the gentler
  // one; opposite or zero slopes give 0, which also keeps the sum below from being zero.
  const auto tangent = [&](size_t j) {
    const float before = slope(j == 0 ? 0 : j - 1), after = slope(std::min(j, last - 1));
    return before * after <= 0 ? 0.f : 2 * before * after / (before + after);
  };
  // The clamp holds the end values outside the keys. With keys (0, 0), (1, 1), (2, 4) and x = 0.5,
  // the tangents are 1 and 1.5, and the result is 0.5 - 0.0625 = 0.4375.
  const float span = keys[i + 1].x - keys[i].x, t = clamp01((x - keys[i].x) / span);
  return glm::mix(keys[i].y, keys[i + 1].y, t * t * (3 - 2 * t)) +
         span * t * (1 - t) * ((1 - t) * tangent(i) - t * tangent(i + 1));
}

// x is a share of the half width at that end, and y runs from 0 at the sill to 1 at the belt. With
// a sill of 0.2 and a belt of 0.8, y = 0.5 lies at 0.5 m.
vec2 BodyDesign::onEnd(float end, vec2 markPoint) const {
  const float place = end > 0 ? 1.f : 0.f;
  return {markPoint.x * halfWidth * plan(place), glm::mix(sill, belt(place), markPoint.y)};
}

// The box starts flat at the sill and grows upward by the roof, or by the belt where there is no
// cabin. Testing the keys is enough, since a profile never rises above them. Wing, wheels and
// unmarked blocks do not count.
Bounds BodyDesign::bounds() const {
  Bounds box{{-halfWidth, sill, -length / 2}, {halfWidth, sill, length / 2}};
  for (const vec2 key : (cabin ? cabin->roof : belt).keys) box.max.y = std::max(box.max.y, key.y + 0.03f);
  for (const Block& block : blocks) {
    if (!block.marked) continue;
    box.min = glm::min(box.min, block.center - block.size / 2.f);
    box.max = glm::max(box.max, block.center + block.size / 2.f);
  }
  return box;
}

BodyDesign loadBodyDesign(const std::string& name) {
  const Layers files(name);
  BodyDesign design{.name = name};
  readHull(files, design);
  // A nested table comes whole from the uppermost file that has it: a body that changes one cabin
  // key must repeat the others it needs.
  if (files.has("cabin")) design.cabin = readCabin(files.with("cabin").table("cabin"));
  if (files.has("wing")) design.wing = readWing(files.with("wing").table("wing"));
  if (files.has("exhausts")) design.exhausts = files.with("exhausts").pairs("exhausts");
  design.exhaustRadius = files.number("exhaust_radius", 0.052f);
  if (files.has("wheels")) design.wheels = files.with("wheels").text("wheels");
  design.front = files.gather("front", readMark);
  design.rear = files.gather("rear", readMark);
  design.side = files.gather("side", readMark);
  design.top = files.gather("top", readMark);
  design.roof = files.gather("roof", readMark);
  design.blocks = files.gather("blocks", readBlock);
  return design;
}

}  // namespace cc
