#pragma once

#include "platform/render/font.h"
#include "platform/scene/component.h"

namespace cc {

// A line of text in the world, centred on its object and read by a camera that looks along the object's forward axis.
class TextMesh : public Component {
 public:
  std::string text;
  Font font = Font::Heading;
  float height = 1;  // metres
  Color color{1};

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace cc
