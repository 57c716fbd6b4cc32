#include "content/scenes/scene_list.h"

namespace cc {

void addScenes() {
  scenes::add(splashScene());
  scenes::add(menuScene());
  scenes::add(loadingScene());
}

}  // namespace cc
