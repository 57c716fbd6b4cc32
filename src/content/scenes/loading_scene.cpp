/*
 * Shows a poster, name and tip for the scene that comes next, with a progress bar. Everything
 * depends on LoadingScript::target(), which is read twice: once by the job that paints the poster
 * ahead, and again when the screen is built. It must therefore be set before this scene is
 * requested and stay the same until it is up. After that the LoadingScript component has the
 * number and the bar to update.
 */
#include "content/kit/ui.h"
#include "content/scenes/scene_list.h"
#include "content/screens/poster.h"
#include "core/loading_script.h"
#include "core/scene_index.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image_drawing.h"

namespace cc {
namespace {

constexpr float kSecondsBeforeLoad = 0.25f;
constexpr float kSide = 56;  // from the window's edge

// Both point to string literals, so nothing here owns or frees them.
struct Destination {
  const char* name;
  const char* tip;
};

Destination destinationOf(int buildIndex) {
  switch (buildIndex) {
    case sceneIndex::kDay:
      return {"THE COAST", "At a desk: the arrows steer and brake, Space fires the NOS, C changes the camera."};
    case sceneIndex::kCountryside:
      return {"THE COUNTRYSIDE", "Pass within a whisker of the traffic for a close call, and chain them for a combo."};
    case sceneIndex::kNight: return {"THE CITY BY NIGHT", "Flash your high beams, and the car ahead may make way."};
    case sceneIndex::kSnow: return {"THE SNOW PASS", "A glancing blow costs far less than a hit head on."};
    case sceneIndex::kTrack:
      return {"THE RACE TRACK", "Three rivals, one finish line. Keep some NOS for the last straight."};
    // Any index without a case of its own lands here, the menu's included.
    default: return {"THE GARAGE", "Coins buy upgrades, and upgrades buy speed."};
  }
}

void build() {
  const int target = LoadingScript::target();
  const Destination destination = destinationOf(target);
  const Ui ui("Loading");
  ui.image(posterOf(target), vec2(0)).stretch();
  ui.image(sprites::logo(), {300, 120}).at(anchor::kTopLeft, {kSide - 16, -24});
  ui.tag("NEXT STOP", Style::Cyan, {140, 32}).at(anchor::kBottomLeft, {kSide + 4, 172});
  ui.heading(destination.name, theme::kTitleText).at(anchor::kBottomLeft, {kSide, 108}).shadow();
  ui.icon(icon::kBulb, 22).color(theme::kGold).at(anchor::kBottomLeft, {kSide, 38});
  ui.label(destination.tip).color(theme::kPale).at(anchor::kBottomLeft, {kSide + 32, 36});

  const auto script = newObject("LoadingScript")->add<LoadingScript>();
  // A short wait before the load begins, so that this screen can be seen first.
  script->loadingTimer = kSecondsBeforeLoad;
  script->progressText = ui.number("0%", theme::kTitleText)
                             .named("loading.progress")
                             .color(theme::kGold)
                             .at(anchor::kBottomRight, {-kSide, 108})
                             .shadow();
  script->progressBar = ui.bar({1168, 18}, theme::kOrange, theme::kGold).at(anchor::kBottom, {0, 80}).stretchX(kSide);
  // Starts empty, to agree with the "0%" above. From here on the script moves both.
  script->progressBar->setFillAmount(0);
}

}  // namespace

SceneDefinition loadingScene() {
  // The poster fills the screen and takes long to paint: a worker paints it while the scene before is still shown.
  const auto paintPoster = [] {
    // Uses the same poster as build() and the size of the whole canvas, which is what the
    // stretched image there needs. A different drawing or size would make this work useless.
    return LoadJobs{paintingAhead(posterOf(LoadingScript::target()).drawing, Canvas::size())};
  };
  return {.buildIndex = sceneIndex::kLoading,
          .name = sceneIndex::kLoadingName,
          .build = build,
          .firstPicture = paintPoster};
}

}  // namespace cc
