/*
 * Text is painted into a texture when first drawn and again only when the string changes, then
 * shown as one sprite. A change of font alone keeps the old picture; height and colour apply at
 * each draw.
 */
#include "platform/render/text_mesh.h"

#include "platform/render/painter.h"
#include "platform/render/sprite_batch.h"
#include "platform/render/text_outline.h"

namespace cc {
namespace {

constexpr float kEmPixels = 64;
constexpr float kMargin = 12;
constexpr float kCapitalHeight = 0.71f;  // ems

// White letters with a dark rim, which reads against road and sky alike.
TexturePtr paintText(const std::string& text, Font font) {
  const vec2 size = ceil(vec2(outlineText(text, font).advance, 1) * kEmPixels) + kMargin * 2;
  Painter painter{ivec2(size)};
  painter.text(text, size * 0.5f + vec2(0, kCapitalHeight * kEmPixels * 0.5f), kEmPixels, font, 0.5f);
  painter.color({0, 0, 0, 0.6f}).strokeKeep(7).color(Color(1)).fill();
  return std::make_shared<Texture>(Texture{.bitmap = painter.bitmap(), .mipmaps = true});
}

}  // namespace

void TextMesh::draw(SpriteBatch& batch) {
  if (text.empty()) return;
  if (std::exchange(paintedText_, text) != text) picture_ = paintText(text, font);
  // Height measures the em, not the picture with its margins. At height 1 a picture 64 + 24 = 88
  // pixels tall gets a half height of 88 / 64 * 0.5 = 0.6875.
  const vec2 half = vec2(picture_->bitmap.size) * (height / kEmPixels * 0.5f);
  const mat4 model = batch.view().toScene(*object());
  batch.addSprite(model[3], model[0] * half.x, model[1] * half.y, {premultiplied(color, Blend::Alpha)});
}

void TextMesh::OnEnable() { LiveList<TextMesh>::join(this); }
void TextMesh::OnDisable() { LiveList<TextMesh>::leave(this); }

}  // namespace cc
