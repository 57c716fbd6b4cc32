#pragma once

#include "menu/mode_selection.h"
#include "platform/scene/scenes.h"
#include "platform/ui/sprite.h"

namespace cc {

LoadJobs modePictureJobs();

// The game's own cars on a painted road, with rounded corners and room for a title along the top.
Sprite modePicture(ModeButton mode);

// Takes the photographs ahead of need, one a frame, so that the mode panel opens without a hitch.
class ModePhotographer : public Component {
  void Update() override;

  size_t next_ = 0;
};

}  // namespace cc
