#pragma once

#include "core/general.h"

namespace cc {

// The results of a run.
class GUI_GameOver : public Component {
 public:
  void ShowPanel() { General::gameOver = true; }
};

}  // namespace cc
