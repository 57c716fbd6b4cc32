#pragma once

#include "menu/mode_selection.h"
#include "platform/scene/scenes.h"
#include "platform/ui/sprite.h"

namespace cc {

LoadJobs modePictureJobs();

// The game's own cars on a painted road, with rounded corners and room for a title along the top.
Sprite modePicture(ModeButton mode);

// Takes the photographs in the menu's warm-up, behind the picture before, so that the mode panel opens without a hitch.
class ModePhotographer : public Component {
  void Awake() override;
};

}  // namespace cc
