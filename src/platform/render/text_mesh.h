#pragma once

#include "platform/render/font.h"
#include "platform/scene/component.h"

namespace cc {

class SpriteBatch;
struct Texture;

// A line of text in the world, centred on its object and read by a camera that looks along the object's forward axis.
class TextMesh : public Component {
 public:
  std::string text;
  Font font = Font::Heading;
  float height = 1;  // metres
  Color color{1};

  void draw(SpriteBatch& batch);
  const std::shared_ptr<Texture>& picture() const { return picture_; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::string paintedText_;
  std::shared_ptr<Texture> picture_;
};

}  // namespace cc
