#include "content/kit/ui.h"
#include "content/scenes/scene_list.h"
#include "content/screens/poster.h"
#include "core/loading_script.h"
#include "core/saved_keys.h"
#include "core/scene_index.h"

namespace cc {
namespace {

void build() {
  saved::DefaultFixedUpdate.setIfAbsent(Time::fixedStep());
  const Ui ui("Menu");
  ui.image(posterOf(sceneIndex::kMenu), vec2(0)).stretch();
  ui.image(sprites::logo(), {600, 240}).at(0, 170);
  ui.mainButton("main.play", "RACE").at(anchor::kBottom, {0, 60}).onClick([] {
    LoadingScript::load(sceneIndex::kDay);
  });
}

}  // namespace

SceneDefinition menuScene() { return {.buildIndex = sceneIndex::kMenu, .name = "MainMenu", .build = build}; }

}  // namespace cc
