#include "content/screens/menu/mode_pictures.h"

#include <set>

#include "content/kit/brushes.h"
#include "content/kit/sprites.h"
#include "content/models/car_model.h"
#include "content/models/garage_room.h"
#include "content/screens/poster.h"
#include "core/scene_index.h"
#include "platform/render/renderer.h"

namespace cc {
namespace {

const vec3 kStagePlace{0, -1000, 0};  // beyond the reach of every other camera
const ivec2 kWidePixels{720, 540}, kTallPixels{720, 900};
// A photograph in the warm-up is drawn a band at a time, as a whole one can hold a frame up for a tenth of a second.
constexpr int kBands = 3;

struct Actor {
  const char* body;
  CarStyle style;
  vec3 place;
  vec3 angles;
};

// An emblem painted behind the cars.
struct Prop {
  Sprite emblem;
  vec2 place;  // these two are shares of the card
  float width;
};

Sprite impactBurst() {
  const auto paint = [](Painter& pen, vec2 size) {
    const vec2 middle = size / 2.f;
    pen.radialGradient(middle, middle.x, {{0, theme::kWhite}, {0.4f, theme::kGold}, {1, theme::kDanger}});
    pen.polygon(brush::starPoints(middle, middle.x, middle.x * 0.45f, 11)).fill();
  };
  return spriteOf({.key = "impact burst", .paint = paint, .shape = vec2(100)});
}

// The camera stands at the origin, at a driver's height, and looks down +z.
struct Shot {
  ModeButton mode;
  int poster;
  ivec2 pixels;
  std::vector<Actor> cars;
  std::vector<Prop> props;
};

const std::vector<Shot>& shots() {
  const Color red = rgb(0xE0140F), yellow = rgb(0xFFBC0C), blue = rgb(0x1460E0), orange = rgb(0xFF7A14),
              lime = rgb(0x8AD818), white = rgb(0xF0F2F8);
  static const std::vector<Shot> all{
      {ModeButton::Endless,
       sceneIndex::kDay,
       kTallPixels,
       {{"coupe", {red, 3, 1}, {0.15f, 0, 7.2f}, {0, 205, 0}}, {"hatch", {yellow}, {-2.3f, 0, 15}, {0, 185, 0}}},
       {}},
      {ModeButton::Challenges,
       sceneIndex::kCountryside,
       kWidePixels,
       {{"hatch", {blue, 5, 2}, {-0.6f, 0, 6.2f}, {0, 140, 0}}},
       {{sprites::star(), {0.83f, 0.5f}, 0.26f}, {sprites::star(), {0.69f, 0.38f}, 0.13f}}},
      {ModeButton::Drag,
       sceneIndex::kNight,
       kWidePixels,
       {{"muscle", {orange, 7, 1}, {-1.25f, 0, 6.6f}, {0, 176, 0}},
        {"super", {lime, 9}, {1.25f, 0, 6.6f}, {0, 184, 0}}},
       {}},
      {ModeButton::TrafficRace,
       sceneIndex::kMenu,
       kWidePixels,
       {{"super", {yellow, 9, 3}, {-1.1f, 0, 6.8f}, {0, 14, 0}}, {"coupe", {blue, 3}, {1.9f, 0, 8}, {0, -8, 0}}},
       {}},
      {ModeButton::Track,
       sceneIndex::kTrack,
       kWidePixels,
       {{"super", {white, 11, 4}, {0.7f, 0, 6}, {0, 212, 0}}, {"coupe", {red, 3, 1}, {-3.1f, 0, 10.5f}, {0, 160, 0}}},
       {}},
      {ModeButton::Fuel,
       sceneIndex::kSnow,
       kWidePixels,
       {{"muscle", {lime, 7}, {0.8f, 0, 6.6f}, {0, 220, 0}}},
       {{sprites::fuel(), {0.17f, 0.5f}, 0.28f}}},
      {ModeButton::Crash,
       sceneIndex::kCountryside,
       kWidePixels,
       {{"muscle", {red, 7, 5}, {-1.5f, 0, 7.6f}, {0, 130, 0}},
        {"hatch", {yellow}, {1.9f, 0.9f, 8.8f}, {-14, 240, 32}}},
       {{impactBurst(), {0.55f, 0.5f}, 0.52f}}},
  };
  return all;
}

// A shot's cars and camera, far below the scene, for as long as the photograph takes.
struct Sitting {
  Ref<Object> stage;
  Ref<Camera> camera;
};

Sitting setUp(const Shot& shot) {
  const Ref<Object> stage = newObject("Mode picture");
  stage->setPosition(kStagePlace);
  addStudioLight(stage);
  for (const Actor& actor : shot.cars) {
    const CarLooks car = buildCarModel(stage->addChild("Car", actor.place), actor.body, CarDetail::Garage);
    car.root->setLocalEulerAngles(actor.angles);
    car.shadow->setActive(actor.place.y == 0);
    dress(car, actor.style);
  }

  const Ref<Camera> camera = stage->addChild("Camera", {0, 1.35f, 0})->add<Camera>();
  camera->object()->setLocalEulerAngles({1, 0, 0});
  camera->fieldOfView = shot.pixels == kTallPixels ? 44 : 42;
  camera->background = Color(0);
  return {stage, camera};
}

// Keeps the photographs for the launch.
class Album : public System {
 public:
  const Bitmap& pictureOf(const Shot& shot) {
    for (int band = 0; !pictures_.contains(shot.mode); ++band) takeBand(shot, band, 1);
    return pictures_[shot.mode];
  }

  // Draws one of `bands` bands of the shot's photograph, and keeps the picture after the last.
  void takeBand(const Shot& shot, int band, int bands) {
    if (pictures_.contains(shot.mode)) return;
    if (band == 0 || !sitting_.stage) sitting_ = setUp(shot);
    sitting_.stage->setActive(true);
    std::optional<Bitmap> picture =
        engine().system<Renderer>().photographBand(sitting_.camera, shot.pixels, band, bands);
    sitting_.stage->setActive(false);
    if (!picture) return;
    pictures_[shot.mode] = std::move(*picture);
    destroy(std::exchange(sitting_, {}).stage);
  }

 private:
  std::map<ModeButton, Bitmap> pictures_;
  Sitting sitting_;
};

void paintProp(Painter& pen, vec2 card, const Prop& prop) {
  const Drawing& emblem = *prop.emblem.drawing;
  pen.save()
      .translate(prop.place * card)
      .scale(vec2(prop.width * card.x / emblem.shape.x))
      .translate(-emblem.shape / 2.f);
  emblem.paint(pen, emblem.shape);
  pen.restore();
}

void paintShot(Painter& pen, vec2 size, const Shot& shot) {
  pen.rect(vec2(0), size, 10).clip().save();
  // Drawn taller than the card and raised, to bring its horizon up to the camera's and lose its dark foot.
  posterOf(shot.poster).drawing->paint(pen.translate({0, -0.2f * size.y}), size * vec2(1, 1.2f));
  pen.restore();
  for (const Prop& prop : shot.props) paintProp(pen, size, prop);
  const vec2 covering = vec2(shot.pixels) * size.x / float(shot.pixels.x);
  pen.draw(engine().system<Album>().pictureOf(shot), (size - covering) / 2.f, covering);
  brush::downward(pen, 0, 70, withAlpha(theme::kInk, 0.75f), withAlpha(theme::kInk, 0)).paint();
}

}  // namespace

LoadJobs modePictureJobs() {
  std::set<std::string> bodies;
  for (const Shot& shot : shots()) {
    for (const Actor& actor : shot.cars) bodies.insert(actor.body);
  }
  LoadJobs jobs;
  for (const std::string& body : bodies) jobs += carModelJobs(body, CarDetail::Garage);
  return jobs;
}

Sprite modePicture(ModeButton mode) {
  const Shot& shot = *std::ranges::find(shots(), mode, &Shot::mode);
  return spriteOf({.key = fmt::format("mode {}", int(mode)),
                   .paint = [&shot](Painter& pen, vec2 size) { paintShot(pen, size, shot); }});
}

void ModePhotographer::Awake() {
  for (const Shot& shot : shots()) {
    for (int band = 0; band < kBands; ++band) {
      engine().system<Renderer>().warmUpAlso([self = Ref<ModePhotographer>(this), &shot, band] {
        if (self) engine().system<Album>().takeBand(shot, band, kBands);
      });
    }
  }
}

}  // namespace cc
